/*
 * Saves and opens projects. SaveProject reads the state file, makes the project folder, mirrors
 * the tickets and random lines into it, refreshes the filters work copy and copies it in. All of
 * this goes through one FileSetSwitch that takes effect at complete(). CheckProject reads and
 * validates a project before anything changes, and ApplyProject then puts it in place through a
 * second switch.
 */
#include "project.h"

#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "core/lottery.h"
#include "core/pathnames.h"
#include "core/projectsettings.h"
#include "platform/database.h"
#include "platform/textfile.h"

namespace {

const std::string kTicketsName = "Tickets.Txt";

std::string RandomLinesOf(const Lottery& lottery) { return lottery.appPath + kRandomLinesName; }

// The copy follows its source: a missing source leaves no copy from an earlier
// save behind. A source that cannot be read as a file (a folder, a FIFO) fails
// the copy, which says why.
void MirrorFile(FileSetSwitch& files, const std::string& from, const std::string& to) {
    if (FileAccessOf(from) != FileAccess::Missing) files.copy(from, to);
    else files.remove(to);
}

}  // namespace

std::string ProjectFilePath(const std::string& chosenPath) {
    return PathWithExtension(chosenPath, 4, {".pr2", ".PR2"}, ".pr2");
}

bool IsProjectFilePath(const std::string& path) {
    const std::string extension = ".pr2";
    if (NothingBeforeFirstDot(path)) return false;
    // Also accepts a path that ProjectFilePath makes by appending ".pr2" to a shorter chosen path,
    // even when that result fed back in would not come out unchanged.
    return ProjectFilePath(path) == path ||
           (path.ends_with(extension) && ProjectFilePath(path.substr(0, path.size() - extension.size())) == path);
}

const std::vector<std::string>& ProjectFolderFileNames() {
    static const std::vector<std::string> names{kTicketsName, kRandomLinesName, kFiltersDatabaseName};
    return names;
}

// For example, "C:/x/game.pr2" gives "C:/x/game/".
std::string ProjectFolder(const std::string& projectPath) { return PathBeforeFirstDot(projectPath) + "/"; }

void CheckProjectName(const std::string& projectFile) {
    if (NothingBeforeFirstDot(projectFile)) throw FileError(NothingBeforeFirstDotMessage(projectFile));
}

std::string ProjectStateFile(const Lottery& lottery) { return ProjectSettingsPath(lottery); }

void SaveProject(const Lottery& lottery, Connection& mainDb, Connection& filtersDb, const std::string& projectFile) {
    CheckProjectName(projectFile);
    // The state lines are read before any switch starts, so an unreadable state file fails with
    // nothing touched.
    const auto stateLines = ReadLines(ProjectStateFile(lottery));
    const std::string folder = ProjectFolder(projectFile);
    const std::string workCopy = FiltersWorkCopyPath(lottery.appPath);
    FileSetSwitch files(lottery.appPath, {.project = projectFile, .ownFiles = {workCopy}});
    // The message drops the trailing '/' of the folder.
    if (!files.makeFolder(folder)) {
        throw FileError("Cannot create:" + folder.substr(0, folder.size() - 1) + " directory.");
    }
    files.write(projectFile, JoinLinesCrLf(stateLines));
    MirrorFile(files, lottery.ticketsFile, folder + kTicketsName);
    MirrorFile(files, RandomLinesOf(lottery), folder + kRandomLinesName);
    files.keepFilterRows(workCopy, "Filters", workCopy);
    // The work copy is filled from both databases before it is copied into the folder, so the
    // project gets the filter conditions as they stand now.
    FillFiltersWorkCopy(mainDb, filtersDb, lottery.appPath);
    files.copy(workCopy, folder + kFiltersDatabaseName);
    files.complete();
}

ProjectToOpen CheckProject(Connection& filtersDb, const std::string& chosenPath) {
    ProjectToOpen project;
    CheckProjectName(chosenPath);
    project.path = chosenPath;
    // The project file is read before the filters database is checked, so an unreadable project
    // file is the first error reported.
    project.stateLines = ReadLines(chosenPath);
    project.folder = ProjectFolder(chosenPath);
    CheckFiltersDatabase(filtersDb, project.folder + kFiltersDatabaseName);
    project.hasTickets = FileExists(project.folder + kTicketsName);
    project.hasRandomLines = FileExists(project.folder + kRandomLinesName);
    return project;
}

void ApplyProject(const Lottery& lottery, Connection& mainDb, Connection& filtersDb, const ProjectToOpen& project) {
    // The files listed here are the ones this switch replaces: the state file, the tickets, the
    // random lines and the main database.
    FileSetSwitch files(lottery.appPath, {.ownFiles = {ProjectStateFile(lottery), lottery.ticketsFile,
                                                       RandomLinesOf(lottery), mainDb.databasePath()}});
    files.write(ProjectStateFile(lottery), JoinLinesCrLf(project.stateLines));
    // A project without its own tickets or random lines leaves the current files as they are.
    if (project.hasTickets) files.copy(project.folder + kTicketsName, lottery.ticketsFile);
    if (project.hasRandomLines) files.copy(project.folder + kRandomLinesName, RandomLinesOf(lottery));
    const std::string projectFilters = project.folder + kFiltersDatabaseName;
    // The main database's filter rows are replaced from the project folder's filters database,
    // inside the same switch as the file copies.
    files.keepFilterRows(mainDb.databasePath(), "filters", projectFilters);
    ReplaceFiltersFromFile(mainDb, filtersDb, projectFilters);
    files.complete();
}
