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
// The new files are written beside the old ones, under scratch names with a
// random token, and a small journal in the program folder, put in place whole
// with its head (never over another) and then added to, names first what the
// switch may change (its targets) and then each step, by canonical paths,
// with the identity of each file it replaces or removes as it was before, and
// of each new file once made and once whole (app/switchjournal.h). Rows about
// to be replaced are first kept in a scratch database. The journal's
// completion record, written once every new file is whole and every table
// holds its new rows, is the point from which the switch counts as made: the
// new files are then renamed over the old ones. A switch cut short (the
// process killed) is finished at the next start when its journal holds the
// completion record, and otherwise rolled back: its new files removed, the
// folders it made removed when empty and the kept rows put back. Every new
// file is named in the journal before it is made, and also in the process's
// scratch list (platform/scratchfiles.h).
//
// What a journal names is checked before anything is done: it must be of this
// version's form and written in this program folder; every path must be one
// of its targets' files or folders, or a scratch name beside one of them,
// canonical now; its own targets must be the program's own files
// (IsOwnSwitchFile); and every file it would rename, remove or change must
// still be exactly the one it recorded. The folders are acted in without
// following links. A journal that cannot be read (damaged on the disk, not a
// file, larger than a journal can be), of another form (an earlier version's),
// that names anything else or a file that is no longer the one recorded, or
// that cannot be settled (the rows it kept are gone) would leave every later
// switch waiting for it: it is set aside whole under a name that says so,
// never deleted, nothing it names is touched, and the user is told once,
// with the files that may be some old and some new.
#include "app/switchjournal.h"
#include "platform/ownfiles.h"
#include "platform/scratchfiles.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

#include <string>
#include <string_view>
#include <vector>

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

private:
    // Adds the steps to the journal in one write (the first puts the journal
    // in place, with its head), made durable unless no step relies on them yet
    // (the next durable one takes them along). std::invalid_argument for a
    // step its targets do not allow.
    void record(const SwitchRecords& steps, bool durable = true);
    void startJournal(const std::string& text);
    void removeJournal();
    // The record of what is at `path` now, before a step changes it.
    SwitchRecord beforeRecord(const std::string& path) const;
    std::string newFileFor(const std::string& target);
    // Records a new file, made and not yet written, in the journal and the scratch list.
    MadeHook madeHook(const std::string& path);
    void recordWhole(const std::string& path);
    std::string folder_;
    std::string journalPath_;
    SwitchLock lock_;
    SwitchJournal journal_;
    int journalFile_ = -1;                // the journal, once its first step made it
    std::vector<ScratchFileNote> notes_;  // of the new files
    bool done_ = false;
};

// Before a switch: unless another copy holds the switch lock, finishes or
// rolls back the switch the program folder's journal names, if any. A
// journal it sets aside gives the message for the user that says so ("" otherwise).
std::string FinishInterruptedSwitch(const std::string& programFolder);

// Everything the program does at start before it reads a file, under the
// switch lock: an interrupted switch settled (or its journal set aside), then
// the scratch files of rewrites and saves of runs that ended removed
// (platform/programfolder.h), whether the journal was settled or set aside
// (but not while a journal that can be neither stays: the result says why);
// then, whatever came before, this process's run started (its run lock, its
// scratch list). While another copy holds the switch lock, none of that
// clean-up is done (the files may be that copy's, or needed to settle a
// switch), and the result says kAnotherCopyAtWork. Something other than a
// file at the switch lock's name (which nobody can hold) is set aside first;
// where no switch lock can be made even so, none of the clean-up is done and
// the result says so. A run that cannot be started is said too
// (NoRunRegistered): every rewrite is then refused. The result is the
// messages, one each, separated by blank lines ("" when there is none).
std::string CleanUpAtStart(const std::string& programFolder);
