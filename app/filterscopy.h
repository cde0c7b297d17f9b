#pragma once
// Whole copies of the filter conditions between the main database's `filters`
// table and the `Filters` table of a Filters_Data.mdb: the work copy under
// Data/, a lottery folder's copy, a filter set's and a project's. Rows are
// copied whole, field by position, and the target is replaced in one
// transaction: a failure leaves it as it was. The copies that fill the work
// copy or replace the main table hold the switch lock (platform/switchlock.h)
// and throw FileError (kAnotherCopyAtWork), changing nothing, while another
// copy of the program holds it.
#include <string>

class Connection;
struct Lottery;

inline const std::string kFiltersDatabaseName = "Filters_Data.mdb";
constexpr int kFilterFieldCount = 11;

// The work copy through which every copy out of the main table passes.
std::string FiltersWorkCopyPath(const std::string& appPath);

// Opens `filtersDb` on a filters database, checking that it is one: throws
// FileError("Cannot find file:  " + path) when no file is there, DbError when
// what is there cannot be read (a folder, a loop of links), is not a database
// of this program or has no `Filters` table of the eleven fields. The caller
// closes the connection.
void OpenFiltersDatabase(Connection& filtersDb, const std::string& path);
// The same check, leaving the connection closed.
void CheckFiltersDatabase(Connection& filtersDb, const std::string& path);

// Fills the work copy from the main table.
void FillFiltersWorkCopy(Connection& mainDb, Connection& filtersDb, const std::string& appPath);
// Replaces every row of the main table by the rows of the file's table. The
// errors of OpenFiltersDatabase come before anything has changed.
void ReplaceFiltersFromFile(Connection& mainDb, Connection& filtersDb, const std::string& path);

// Replaces every row of `toTable` in the database at `toPath` by the rows of
// `fromTable` in the database at `fromPath`, on connections of its own. Into a
// scratch copy (`toScratch`), SQLite keeps its rollback journal in memory:
// no file of its own is left beside the copy when it is cut short (the copy,
// named in a journal, is removed then).
void CopyFilterRows(const std::string& fromPath, const std::string& fromTable, const std::string& toPath,
                    const std::string& toTable, bool toScratch = false);

// Fills the work copy and copies it into the lottery's folder (a lottery whose
// name cannot be a folder has none; a failed copy is not reported).
void SaveFiltersToLotteryFolder(Connection& mainDb, Connection& filtersDb, const Lottery& lottery);

// Filter sets: an empty ".FLT" file beside a folder of the same name holding
// a Filters_Data.mdb.
inline const char* const kFilterSetFilter = "Filters (*.FLT)|*.FLT";
struct FilterSetPaths {
    std::string setFile;    // the chosen path, or it + ".FLT"
    std::string setFolder;  // the set file's path less its last four characters, + '/'
};
FilterSetPaths FilterSetPathsForSave(const std::string& chosenPath);
// Whether the path is a set file that FilterSetPathsForSave gives for some chosen path.
bool IsFilterSetFilePath(const std::string& path);
// The database a chosen set file names: its folder + its name less the last
// four characters + "/Filters_Data.mdb".
std::string FilterSetDatabasePath(const std::string& chosenSetFile);
// "Save All Filters ...": refuses a set file whose name has nothing before
// its first "." (FileError), makes the set folder (FileError "Cannot create "
// + folder when it cannot), then fills the work copy and replaces the empty
// set file and the set folder's copy of the work copy as one set (see
// FileSetSwitch; FileError "Cannot write " + target when the copy fails).
// Nothing is written when it fails, and a set folder made for it goes again.
FilterSetPaths SaveFilterSet(Connection& mainDb, Connection& filtersDb, const std::string& appPath,
                             const std::string& chosenPath);
