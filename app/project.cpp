#include "project.h"

#include "app/filterscopy.h"
#include "core/lottery.h"
#include "core/pathnames.h"
#include "core/projectsettings.h"
#include "platform/textfile.h"

namespace {

const std::string kTicketsName = "Tickets.Txt";
const std::string kRandomLinesName = "randomlines.txt";

std::string randomLinesOf(const Lottery& lottery) { return lottery.appPath + kRandomLinesName; }

void copyOrThrow(const std::string& from, const std::string& to) {
    if (!CopyFileReplacing(from, to)) throw FileError("Cannot copy \"" + from + "\" to \"" + to + "\".");
}

// The copy follows its source: a missing source leaves no copy from an earlier save behind.
void mirrorFile(const std::string& from, const std::string& to) {
    if (FileExists(from)) copyOrThrow(from, to);
    else DeleteFileIfExists(to);
}

}  // namespace

std::string ProjectFilePath(const std::string& chosenPath) {
    return PathWithExtension(chosenPath, 4, {".pr2", ".PR2"}, ".pr2");
}

std::string ProjectFolder(const std::string& projectPath) { return PathBeforeFirstDot(projectPath) + "/"; }

std::string ProjectStateFile(const Lottery& lottery) { return ProjectSettingsPath(lottery); }

void SaveProject(const Lottery& lottery, Connection& mainDb, Connection& filtersDb, const std::string& projectFile) {
    const auto stateLines = ReadLines(ProjectStateFile(lottery));
    const std::string folder = ProjectFolder(projectFile);
    if (!MakeDirectory(folder)) {
        throw FileError("Cannot create:" + folder.substr(0, folder.size() - 1) + " directory.");
    }
    WriteLinesAtomically(projectFile, stateLines);
    mirrorFile(lottery.ticketsFile, folder + kTicketsName);
    mirrorFile(randomLinesOf(lottery), folder + kRandomLinesName);
    FillFiltersWorkCopy(mainDb, filtersDb, lottery.appPath);
    copyOrThrow(FiltersWorkCopyPath(lottery.appPath), folder + kFiltersDatabaseName);
}

ProjectToOpen CheckProject(Connection& filtersDb, const std::string& chosenPath) {
    ProjectToOpen project;
    project.path = chosenPath;
    project.stateLines = ReadLines(chosenPath);
    project.folder = ProjectFolder(chosenPath);
    CheckFiltersDatabase(filtersDb, project.folder + kFiltersDatabaseName);
    project.hasTickets = FileExists(project.folder + kTicketsName);
    project.hasRandomLines = FileExists(project.folder + kRandomLinesName);
    return project;
}

void ApplyProject(const Lottery& lottery, Connection& mainDb, Connection& filtersDb, const ProjectToOpen& project) {
    ReplaceFiltersFromFile(mainDb, filtersDb, project.folder + kFiltersDatabaseName);
    WriteLinesAtomically(ProjectStateFile(lottery), project.stateLines);
    if (project.hasTickets) copyOrThrow(project.folder + kTicketsName, lottery.ticketsFile);
    if (project.hasRandomLines) copyOrThrow(project.folder + kRandomLinesName, randomLinesOf(lottery));
}
