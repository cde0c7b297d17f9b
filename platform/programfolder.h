#pragma once
// Where the program's own files live: the folder of the running executable.
#include <string>

// The folder of the running executable, with a trailing '/'. Tests may point
// it at a laid-out copy of the program folder.
std::string ExecutableFolder();
void SetExecutableFolderForTesting(const std::string& folder);

// At start: removes the scratch files that rewrites killed half way left in the
// program folder, its Data/ and Drawings/, and the lottery folders (the
// folders directly under it), and those that the scratch lists of killed
// processes name anywhere else (platform/scratchfiles.h), sparing those of
// running processes.
void RemoveStaleScratchFiles(const std::string& programFolder);
