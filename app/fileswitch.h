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
// rolled back: its new files removed and the kept rows put back.
#include <string>
#include <string_view>
#include <vector>

inline const std::string kSwitchJournalName = "Switch_Journal.txt";

class FileSetSwitch {
public:
    // Finishes or rolls back a switch left by an earlier run first; throws
    // FileError when another running process is making a switch.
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
    // Keeps the rows of `table` of the database at `database` before they
    // change; a roll back puts them back. `shape` is a filters database whose
    // file the kept rows are written into (its own rows are not used).
    void keepFilterRows(const std::string& database, const std::string& table, const std::string& shape);
    // The commit point, then the new files take the old ones' places.
    void complete();

    // One step of a switch as its journal names it.
    struct Record {
        std::string kind;                // "process", "file", "remove", "scratch", "rows", "complete"
        std::vector<std::string> paths;  // see the journal's writer
    };

private:
    void record(Record r);
    std::string journal_;
    std::vector<Record> records_;
    bool done_ = false;
};

// At start: finishes or rolls back the switch the program folder's journal
// names, if any, unless another process that still runs is making it.
// Throws FileError when the journal cannot be read.
void FinishInterruptedSwitch(const std::string& programFolder);

// Everything the program does at start before it reads a file: an interrupted
// switch settled, then the scratch files of killed rewrites removed (only
// when the switch could be settled, as they may belong to it).
void CleanUpAtStart(const std::string& programFolder);
