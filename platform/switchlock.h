#pragma once
// The switch lock of a program folder. A save or an open of a project or a
// filter set holds it while it switches its files (app/fileswitch.h), and so
// does every command that rewrites one of the files such a switch reads or
// replaces: the tickets file, randomlines.txt, the filter conditions and their
// work copy. A copy of the program that finds another copy holding it changes
// nothing and says so (kAnotherCopyAtWork); it never waits.
//
// It is a flock on the program folder itself, and one on its lock file,
// "Switch_Lock" (lockfile.h), which older copies of the program hold alone.
// No deletion or replacement of that file lets a second copy hold the lock
// while the first does; only where the folder's file system has no locks on
// folders (flock fails there) is the lock file all there is.
//
// The holds of one process nest: a save holds the lock while it fills the
// filters' work copy, which takes it too; the filtering run's worker takes it
// while the command that started the run holds it. The first hold of the
// process takes the locks, the last one to go lets go of them, whatever
// thread each runs on: a flock held on one open of a file refuses every other
// open, in this process too.
#include "textfile.h"

#include <optional>
#include <string>

inline const std::string kSwitchLockName = "Switch_Lock";
// Said while another copy of the program holds the switch lock.
inline const std::string kAnotherCopyAtWork =
    "Another copy of the program is saving or opening a project or a filter set, or changing the tickets or the "
    "filters: try again when it has finished.";

// The FileError of a hold refused: nothing has changed.
class HoldRefused : public FileError {
public:
    using FileError::FileError;
};

// A hold refused while another copy holds the lock.
class AnotherCopyAtWork : public HoldRefused {
public:
    AnotherCopyAtWork() : HoldRefused(kAnotherCopyAtWork) {}
};

// Said where the start of this copy could not register its run (process.h);
// `why` is what the start said.
std::string NoRunRegisteredMessage(const std::string& why);

// A hold for a rewrite or a switch refused because the start of this copy
// could not register its run: NoRunRegisteredMessage(why).
class NoRunRegistered : public HoldRefused {
public:
    explicit NoRunRegistered(const std::string& why);
};

class SwitchLock {
public:
    // Holds the switch lock of `programFolder`; throws AnotherCopyAtWork while
    // another copy holds it, and FileError (the lock file and why) when no
    // lock can be made there. Refused (NoRunRegistered) where the start of
    // this process's run (process.h) tried and failed: no copy could tell
    // what it writes from what a run that ended left, and it holds no lock
    // there. The start's own hold comes before its run starts.
    static SwitchLock hold(const std::string& programFolder);
    // The same; none while another copy holds it.
    static std::optional<SwitchLock> tryToHold(const std::string& programFolder);
    // What a command that rewrites such a file holds: the switch lock of this
    // process's run folder (process.h), as hold(). A process that tried to start
    // no run (a test, a tool working on files) works on no program folder that
    // another copy could share: it holds nothing then. One whose start tried
    // and failed is refused (NoRunRegistered), as by hold().
    static SwitchLock holdForCommand();

    SwitchLock(SwitchLock&& other) noexcept;
    SwitchLock& operator=(SwitchLock&& other) noexcept;
    SwitchLock(const SwitchLock&) = delete;
    SwitchLock& operator=(const SwitchLock&) = delete;
    ~SwitchLock();

    // Whether this hold took the locks: no other hold of this process had them.
    bool first() const { return first_; }

private:
    SwitchLock(std::string folder, bool first) : folder_(std::move(folder)), first_(first) {}
    void release();
    std::string folder_;  // canonical, with a trailing '/'; "" when it holds nothing
    bool first_ = false;
};
