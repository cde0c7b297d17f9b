#pragma once
// Where the program keeps its own files (AppPath): the folder of the running
// executable when that folder is writable (the build's program folder, a
// portable copy); otherwise, for a program installed under a prefix, the
// user's data folder, filled from the shipped files installed beside the
// executable on first start, never overwriting a file the user has.
#include <functional>
#include <string>

// Whether the current user may create and replace files in a folder.
using WritableCheck = std::function<bool(const std::string& folder)>;
bool FolderWritable(const std::string& folder);

// The user's folder for the program: $XDG_DATA_HOME/Halvicor/, or
// $HOME/.local/share/Halvicor/ when XDG_DATA_HOME is unset or not absolute.
// With a trailing '/'.
std::string UserDataFolder();

// Chooses the program folder for an executable in `executableFolder`; when it
// is the user's folder, copies into it every shipped file (everything beside
// the executable, in subfolders too, but the executable itself) that it lacks.
// Returns the folder with a trailing '/'.
std::string SetUpProgramFolder(const std::string& executableFolder, const std::string& userFolder,
                               const WritableCheck& writable = FolderWritable);

// The program folder of this run: the one chosen at start (UseProgramFolder),
// or else the executable's folder.
std::string ProgramFolder();
void UseProgramFolder(const std::string& folder);
