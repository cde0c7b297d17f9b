#pragma once
// Projects: a ".pr2" file holding a copy of the lottery folder's
// Current_Set.ini, beside a project folder with copies of the tickets file
// (Tickets.Txt), the random lines (randomlines.txt) and the filter conditions
// (Filters_Data.mdb). The state file is copied line by line, never read as
// settings. A project carries no lottery: it is opened into the current one.
#include <string>
#include <vector>

class Connection;
struct Lottery;

inline const char* const kProjectFilter = "Project file(*.pr2)|*.pr2";
// The random lines of the program folder and of a project folder.
inline const std::string kRandomLinesName = "randomlines.txt";

// The chosen path when the extension at the first "." of its file-name part
// is ".pr2" or ".PR2", otherwise the chosen path + ".pr2".
std::string ProjectFilePath(const std::string& chosenPath);
// The project folder: the path up to the first "." of its file-name part (a
// "." in a folder name does not count), with a trailing '/'.
std::string ProjectFolder(const std::string& projectPath);

// Refuses (FileError, with a message that says why) a project file whose name
// has nothing before its first ".": its folder would be the chosen folder itself.
void CheckProjectName(const std::string& projectFile);

// Whether the path is one ProjectFilePath gives for some chosen path.
bool IsProjectFilePath(const std::string& path);
// The names of the files a project folder holds.
const std::vector<std::string>& ProjectFolderFileNames();

// The project state file of the lottery: its folder's Current_Set.ini.
std::string ProjectStateFile(const Lottery& lottery);

// Saves the project: the lines of the lottery's Current_Set.ini (written just
// before by the caller) into the project file, and the copies into the
// project folder (a file the program folder lacks leaves no copy behind);
// the filters go through the work copy. The project file and its folder's
// files are replaced as one set (see FileSetSwitch). Throws the error of
// CheckProjectName, FileError("Cannot create:" + folder + " directory.") when
// the folder cannot be made, and FileError when a copy fails or an earlier
// switch stands in the way (see FileSetSwitch); nothing is written then, and a
// project folder made for the save goes again.
void SaveProject(const Lottery& lottery, Connection& mainDb, Connection& filtersDb, const std::string& projectFile);

// What a project to open holds, checked before anything changes.
struct ProjectToOpen {
    std::string path;                     // as chosen
    std::string folder;                   // with a trailing '/'
    std::vector<std::string> stateLines;  // the project file's lines
    bool hasTickets = false;              // the folder holds Tickets.Txt
    bool hasRandomLines = false;          // the folder holds randomlines.txt
};
// Refuses the name as CheckProjectName does, reads the project file
// (FileError when it cannot be read) and checks that
// its folder holds a filters database of this program (FileError "Cannot find
// file:  " + path when it is missing, DbError when it is foreign).
ProjectToOpen CheckProject(Connection& filtersDb, const std::string& chosenPath);
// Puts a checked project in place for the lottery, as one set (see
// FileSetSwitch): the filter conditions, the state file, the tickets file
// when the project has one (otherwise the current tickets stay), and its
// random lines in place of the program folder's randomlines.txt when it has
// them.
void ApplyProject(const Lottery& lottery, Connection& mainDb, Connection& filtersDb, const ProjectToOpen& project);
