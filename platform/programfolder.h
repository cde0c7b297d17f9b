#pragma once
// Where the program's own files live: the folder of the running executable,
// and the clean-up at start of what runs that ended left there.
#include "ownfiles.h"

#include <string>
#include <vector>

// The folder of the running executable, with a trailing '/'. Tests may point
// it at a laid-out copy of the program folder.
std::string ExecutableFolder();
void SetExecutableFolderForTesting(const std::string& folder);

// At start, while no other copy is at work on a switch of files: for every
// run that ended (platform/process.h) whose scratch list or run lock is in the
// program folder, removes the scratch files its list names that are still the
// ones it made (see RemoveListedScratchFiles), then the list and the run
// lock; those of copies at work stay. A run lock that is something other than
// a file (a folder, a FIFO, a link), which no copy at work can hold, is set
// aside first. No file is removed for its name alone. The result names what
// was set aside, with the message for the user.
std::vector<SetAsideRecord> RemoveStaleScratchFiles(const std::string& programFolder);
