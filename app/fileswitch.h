#pragma once
// Switching a set of files, and the rows of filter tables, from their old
// contents to their new ones as one step: a project with its folder, a
// filter set with its folder, the work files a project is opened into.
//
// The new files are written beside the old ones and a small journal in the
// program folder names each of them. Rows about to be replaced are first
// kept in a scratch database. The journal's completion record, written once
// every new file is whole and every table holds its new rows, is the point
// from which the switch counts as made: the new files are then renamed over
// the old ones. A switch cut short (the process killed) is finished at the
// next start when its journal holds the completion record, and otherwise
// rolled back: its new files removed, the folders it made removed when empty
// and the kept rows put back. Every new file is named in the journal before
// it is made, and also in the process's scratch list where the start-up
// clean-up would not find it (platform/scratchfiles.h).
//
// A journal that cannot be read (damaged on the disk, cut short, not a file)
// would leave every later switch waiting for it: it is set aside under a
// name that says so, never deleted, and the user is told once.
#include "platform/scratchfiles.h"

#include <string>
#include <string_view>
#include <vector>

inline const std::string kSwitchJournalName = "Switch_Journal.txt";

class FileSetSwitch {
public:
    // Finishes or rolls back a switch left by an earlier run first; throws
    // FileError when another running process is making a switch, and when it
    // set aside a journal that cannot be read (the message says so; the next
    // switch starts clean).
    explicit FileSetSwitch(const std::string& programFolder);
    // Without complete(), rolls the switch back.
    ~FileSetSwitch();
    FileSetSwitch(const FileSetSwitch&) = delete;
    FileSetSwitch& operator=(const FileSetSwitch&) = delete;

    // `target` gets `bytes` (FileError when they cannot be written).
    void write(const std::string& target, std::string_view bytes);
    // `target` gets a copy of `from` (FileError when it cannot be made).
    void copy(const std::string& from, const std::string& target);
    // `target` goes away.
    void remove(const std::string& target);
    // Makes `folder` (one level) when it does not exist; a roll back removes
    // it again when it is empty. False when it cannot be made.
    bool makeFolder(const std::string& folder);
    // Keeps the rows of `table` of the database at `database` before they
    // change; a roll back puts them back. `shape` is a filters database whose
    // file the kept rows are written into (its own rows are not used).
    void keepFilterRows(const std::string& database, const std::string& table, const std::string& shape);
    // The commit point, then the new files take the old ones' places.
    void complete();

    // One step of a switch as its journal names it.
    struct Record {
        std::string kind;                // "process", "file", "remove", "folder", "scratch", "rows", "complete"
        std::vector<std::string> paths;  // see the journal's writer
    };

private:
    void record(Record r);
    std::string newFileFor(const std::string& target);
    std::string journal_;
    std::vector<Record> records_;
    std::vector<ScratchFileNote> notes_;  // of the new files, where the start would not look
    bool done_ = false;
};

// Before a switch, and at start: finishes or rolls back the switch the
// program folder's journal names, if any, unless another process that still
// runs is making it. A journal that cannot be read is set aside; the result
// is then the message for the user that says so ("" otherwise). Throws the
// error of a switch that cannot be finished or rolled back.
std::string FinishInterruptedSwitch(const std::string& programFolder);

// Everything the program does at start before it reads a file: this process's
// scratch list started, an interrupted switch settled, then the scratch files
// of killed rewrites and saves removed (only when the switch could be settled,
// as they may belong to it). The result is FinishInterruptedSwitch's message.
std::string CleanUpAtStart(const std::string& programFolder);
