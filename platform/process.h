#pragma once
// The copies of the program at work on a program folder. Each holds its run
// lock there, "Run_Lock-<process id>" (platform/lockfile.h), for its whole
// run; its scratch files and scratch list carry its process id. Nothing but
// that lock says whether the files of a process id belong to a copy at work:
// a process id alone may by now be that of any process, or of a later copy.
#include "lockfile.h"

#include <optional>
#include <string>
#include <string_view>

int CurrentProcessId();

// The process id that a name "<prefix><id>" holds; none for any other name.
std::optional<int> ProcessIdNamed(std::string_view name, std::string_view prefix);

// The name of a process's run lock in the program folder, and the process id
// such a name holds (none for any other name).
std::string RunLockName(int pid);
std::optional<int> RunLockProcess(std::string_view name);

// This process's run in `programFolder` from now on: it holds its run lock
// there and writes its scratch list there. The lock is tried once, never
// waited for: where another process holds it (a copy with the same id in
// another process id space, a start of another copy claiming an ended run
// that had this id) or it cannot be held (something other than a file is at
// its name), no run is started and the result says why; every rewrite of the
// files copies share is then refused (platform/switchlock.h). No other name
// would do for the lock: other copies tell a run, its list and its scratch
// files at work from those of a run that ended by this lock alone, found by
// the process id in their names. One folder at a time; "" ends the run (and
// forgets a start that failed), and so does the end of the process: its lock
// file goes. "" when the run started or ended.
std::string StartRunIn(const std::string& programFolder);
// The canonical folder of this process's run, with a trailing '/' ("" when
// none is started).
std::string RunFolder();
// Why the last start of this process's run failed (as StartRunIn said); ""
// while its run is at work, once it is ended, and where none was tried.
std::string RunStartFailure();

// The run of process `pid` in the program folder has ended when nobody holds
// its run lock: the claim then holds that lock (made when missing), so that
// no copy that gets that id starts its run there while the ended run's files
// are removed, and takes the lock file with it when it goes. None while a
// copy with that id is at work, this process included, and when the lock
// cannot be taken.
std::optional<LockFile> ClaimEndedRun(const std::string& programFolder, int pid);
