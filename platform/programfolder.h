#pragma once
// Where the program's own files live: the folder of the running executable,
// and where in it the start-up clean-up looks for scratch files.
#include "ownfiles.h"

#include <string>
#include <vector>

// The folder of the running executable, with a trailing '/'. Tests may point
// it at a laid-out copy of the program folder.
std::string ExecutableFolder();
void SetExecutableFolderForTesting(const std::string& folder);

// Whether the start-up clean-up looks in the folder of the canonical `path`:
// the program folder, or a folder directly under it (the program's Data/ and
// Drawings/, the lottery folders).
bool IsWhereTheStartLooks(const std::string& programFolder, const std::string& path);

// At start, while no other copy is at work on a switch of files: removes the
// scratch files of runs that ended (platform/process.h) that rewrites killed
// half way left where the start looks, and those that their scratch lists
// name anywhere else (platform/scratchfiles.h), then the lists and the run
// locks of those runs; those of copies at work stay. The result names the
// lists set aside instead (see RemoveListedScratchFiles).
std::vector<SetAsideRecord> RemoveStaleScratchFiles(const std::string& programFolder);
