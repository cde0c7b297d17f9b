#pragma once
// Switching a set of files, and the rows of filter tables, from their old
// contents to their new ones as one step: a project with its folder, a
// filter set with its folder, the work files a project is opened into.
//
// A switch holds the program folder's switch lock (platform/switchlock.h)
// from before it looks at the journal until it ends: while another copy of
// the program holds it, no switch starts and nothing of the other's is
// touched. A journal found with nobody holding the lock is that of a switch
// that ended half way, whatever process it names. A switch starts only where
// this process holds no other hold of the lock: a journal there may be that
// of its own switch at work.
//
// The new files are written beside the old ones and a small journal in the
// program folder, made anew (never over another) and then added to, names
// first what the switch may change (its targets) and then each step, by
// canonical paths. Rows about to be replaced are first kept in a scratch
// database. The journal's completion record, written once every new file is
// whole and every table holds its new rows, is the point from which the
// switch counts as made: the new files are then renamed over the old ones. A
// switch cut short (the process killed) is finished at the next start when
// its journal holds the completion record, and otherwise rolled back: its new
// files removed, the folders it made removed when empty and the kept rows put
// back. Every new file is named in the journal before it is made, and also in
// the process's scratch list where the start-up clean-up would not find it
// (platform/scratchfiles.h).
//
// What a journal names is checked before anything is done: every path must
// be one of its targets' files or folders, or a scratch name beside one of
// them, canonical now; and the folders are acted in without following links.
// A journal of the previous version, which names no targets, is acted on
// only for its scratch files (its removals and folders are passed over). A
// journal that cannot be read (damaged on the disk, not a file, larger than a
// journal can be), that names anything else, or that cannot be settled (the
// rows it kept are gone) would leave every later switch waiting for it: it
// is set aside under a name that says so, never deleted, and the user is
// told once.
#include "platform/ownfiles.h"
#include "platform/scratchfiles.h"
#include "platform/switchlock.h"

#include <string>
#include <string_view>
#include <vector>

inline const std::string kSwitchJournalName = "Switch_Journal.txt";

// What a switch may change, named at the head of its journal.
struct SwitchTargets {
    std::string project = {};                // a ".pr2" file, its folder and the folder's files; "" for none
    std::string filterSet = {};              // a ".FLT" file, its folder and the folder's database; "" for none
    std::vector<std::string> ownFiles = {};  // files of the program's own, where the start-up clean-up looks
};

class FileSetSwitch {
public:
    // Takes the switch lock, then finishes or rolls back a switch left by an
    // earlier run; throws FileError (kAnotherCopyAtWork) when another copy
    // holds the lock, and when it set aside a journal (the message says so;
    // the next switch starts clean). Throws std::invalid_argument for targets
    // that are none of those above, std::logic_error where this process
    // holds the lock already.
    FileSetSwitch(const std::string& programFolder, const SwitchTargets& targets);
    // Without complete(), rolls the switch back; then lets go of the lock.
    ~FileSetSwitch();
    FileSetSwitch(const FileSetSwitch&) = delete;
    FileSetSwitch& operator=(const FileSetSwitch&) = delete;

    // Each step below changes only a file or folder of the targets
    // (std::invalid_argument otherwise).
    // `target` gets `bytes` (FileError when they cannot be written).
    void write(const std::string& target, std::string_view bytes);
    // `target` gets a copy of `from` (FileError when it cannot be made).
    void copy(const std::string& from, const std::string& target);
    // `target` goes away.
    void remove(const std::string& target);
    // Makes `folder` (one level) when it does not exist; a roll back removes
    // it again when it is empty. False when it cannot be made.
    bool makeFolder(const std::string& folder);
    // Keeps the rows of `table` ("Filters" or "filters") of the database at
    // `database` before they change; a roll back puts them back. `shape` is a
    // filters database whose file the kept rows are written into (its own
    // rows are not used).
    void keepFilterRows(const std::string& database, const std::string& table, const std::string& shape);
    // The commit point, then the new files take the old ones' places.
    void complete();

    // One step of a switch as its journal names it.
    struct Record {
        std::string kind;                // see the journal's writer
        std::vector<std::string> paths;  // canonical
    };

private:
    void record(Record r);
    void writeToJournal(const std::string& text);
    void removeJournal();
    std::string newFileFor(const std::string& target);
    std::string folder_;
    std::string journal_;
    SwitchLock lock_;
    std::vector<Record> records_;  // its head (the process and the targets) first
    size_t headSize_ = 0;
    int journalFile_ = -1;                // the journal, once its first step made it
    std::vector<ScratchFileNote> notes_;  // of the new files, where the start would not look
    bool done_ = false;
};

// Before a switch: unless another copy holds the switch lock, finishes or
// rolls back the switch the program folder's journal names, if any. A
// journal it sets aside gives the message for the user that says so ("" otherwise).
std::string FinishInterruptedSwitch(const std::string& programFolder);

// Everything the program does at start before it reads a file, under the
// switch lock: an interrupted switch settled (or its journal set aside), then
// the scratch files of rewrites and saves of runs that ended removed
// (platform/programfolder.h), whether the journal was settled or set aside;
// then this process's run started (its run lock, its scratch list). While
// another copy holds the switch lock, none of that clean-up is done (the
// files may be that copy's, or needed to settle a switch), and the result is
// kAnotherCopyAtWork; where no switch lock can be made, none is done either
// and the result is "". Otherwise the result is the messages for the journal
// and the scratch lists set aside ("" when none was).
std::string CleanUpAtStart(const std::string& programFolder);

// What the user is told of a journal or scratch list set aside.
std::string SetAsideMessage(const SetAsideRecord& setAside);
