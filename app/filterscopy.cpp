/*
 * Copies filter-condition rows between databases. Every row of a source table is read into memory
 * in rowid order, then the target table is emptied and refilled inside one transaction. Before
 * either table is read or written, it must have exactly kFilterFieldCount columns, so the
 * positional insert cannot shift fields. FillFiltersWorkCopy refills the work copy under Data/,
 * and SaveFiltersToLotteryFolder and SaveFilterSet build on it. Filter-set paths come from a
 * chosen name: it gets the ".FLT" extension, and the name without it becomes the set's folder.
 */
#include "filterscopy.h"

#include "app/fileswitch.h"
#include "core/lottery.h"
#include "core/lotterysettings.h"
#include "core/pathnames.h"
#include "platform/database.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

namespace {

// Four characters long, which is why the path helpers below cut or compare the last four
// characters of a set file.
const std::string kFilterSetExtension = ".FLT";

using Rows = std::vector<std::vector<FieldValue>>;

// Closes a connection when the scope ends.
class ClosedAtEnd {
public:
    // Holds a reference only, so the connection must outlive the guard. Copying is deleted so that
    // close runs once per guard.
    explicit ClosedAtEnd(Connection& c) : c_(c) {}
    ~ClosedAtEnd() { c_.close(); }
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

private:
    Connection& c_;
};

int FieldCountOf(Connection& db, const std::string& table) {
    return static_cast<int>(db.query("PRAGMA table_info(\"" + table + "\")").size());
}

// Reading in rowid order makes the refilled target receive its new rows in the same sequence as
// the source.
Rows RowsOf(Connection& db, const std::string& table) {
    return db.query("select * from \"" + table + "\" order by rowid");
}

// Empties the target table and appends every row, field by position, in one transaction.
void ReplaceRows(Connection& db, const std::string& table, const Rows& rows) {
    std::string marks;
    // With kFilterFieldCount = 11 this gives eleven "?" joined by commas; only the first mark has
    // no leading comma.
    for (int i = 0; i < kFilterFieldCount; ++i) marks += i ? ",?" : "?";
    const std::string insert = "insert into \"" + table + "\" values (" + marks + ")";
    // The delete runs inside the transaction, so the table is emptied only together with the
    // inserts that refill it.
    Connection::Transaction transaction(db);
    db.execute("delete from \"" + table + "\"");
    // Each row binds its first kFilterFieldCount values; the rows come from tables already checked
    // to have that many columns.
    for (const auto& row : rows) db.execute(insert, Params(row.begin(), row.begin() + kFilterFieldCount));
    transaction.commit();
}

// Throws DbError naming the file's path, both for a missing table and for a table of another
// width.
void RequireFilterFields(Connection& db, const std::string& table, const std::string& path) {
    if (FieldCountOf(db, table) != kFilterFieldCount) {
        throw DbError("\"" + path + "\" holds no table " + table + " of the filter conditions.");
    }
}

}  // namespace

// appPath is joined without a separator, so it must end in one: "/opt/app/" gives
// "/opt/app/Data/Filters_Data.mdb".
std::string FiltersWorkCopyPath(const std::string& appPath) { return appPath + "Data/" + kFiltersDatabaseName; }

void OpenFiltersDatabase(Connection& filtersDb, const std::string& path) {
    // Anything else at the path (a folder, a loop of links) fails to open as a database that cannot be read.
    if (FileAccessOf(path) == FileAccess::Missing) throw FileError("Cannot find file:  " + path);
    // Closing first lets a connection that is still open on another file be pointed at this path.
    filtersDb.close();
    filtersDb.setDatabasePath(path);
    filtersDb.open();
    try {
        RequireFilterFields(filtersDb, "Filters", path);
    } catch (...) {
        filtersDb.close();
        throw;
    }
}

void CheckFiltersDatabase(Connection& filtersDb, const std::string& path) {
    OpenFiltersDatabase(filtersDb, path);
    filtersDb.close();
}

void FillFiltersWorkCopy(Connection& mainDb, Connection& filtersDb, const std::string& appPath) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    const std::string workCopy = FiltersWorkCopyPath(appPath);
    // The main table is checked and read before the work copy is opened, so a bad main table
    // throws before the work copy is touched.
    RequireFilterFields(mainDb, "filters", mainDb.databasePath());
    const Rows rows = RowsOf(mainDb, "filters");
    OpenFiltersDatabase(filtersDb, workCopy);
    // Declared only after a successful open, because OpenFiltersDatabase already closes the
    // connection when it throws.
    ClosedAtEnd closed(filtersDb);
    ReplaceRows(filtersDb, "Filters", rows);
}

void ReplaceFiltersFromFile(Connection& mainDb, Connection& filtersDb, const std::string& path) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    Rows rows;
    {
        // The file is read whole and its connection closed at the end of this block, before the
        // main table is checked or written.
        OpenFiltersDatabase(filtersDb, path);
        ClosedAtEnd closed(filtersDb);
        rows = RowsOf(filtersDb, "Filters");
    }
    RequireFilterFields(mainDb, "filters", mainDb.databasePath());
    ReplaceRows(mainDb, "filters", rows);
}

void CopyFilterRows(const std::string& fromPath, const std::string& fromTable, const std::string& toPath,
                    const std::string& toTable, bool toScratch) {
    Rows rows;
    {
        Connection from;
        from.setDatabasePath(fromPath);
        from.open();
        RequireFilterFields(from, fromTable, fromPath);
        rows = RowsOf(from, fromTable);
    }
    Connection to;
    to.setDatabasePath(toPath);
    to.open();
    // Runs before any write, so the transaction in ReplaceRows keeps its rollback journal in
    // memory.
    if (toScratch) to.query("PRAGMA journal_mode=MEMORY");
    RequireFilterFields(to, toTable, toPath);
    ReplaceRows(to, toTable, rows);
}

void SaveFiltersToLotteryFolder(Connection& mainDb, Connection& filtersDb, const Lottery& lottery) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    FillFiltersWorkCopy(mainDb, filtersDb, lottery.appPath);
    // The work copy is refreshed even for a lottery whose folder cannot be used; only the copy
    // into that folder is skipped.
    if (!LotteryFolderProblem(lottery).empty()) return;
    CopyFileReplacing(FiltersWorkCopyPath(lottery.appPath), LotteryFolderFile(lottery, kFiltersDatabaseName));
}

FilterSetPaths FilterSetPathsForSave(const std::string& chosenPath) {
    FilterSetPaths paths;
    paths.setFile = PathWithExtension(chosenPath, 4, {".Flt", ".flt", ".FLT"}, kFilterSetExtension);
    // A chosen "sets/Week1" gives setFile "sets/Week1.FLT" and setFolder "sets/Week1/".
    paths.setFolder = paths.setFile.substr(0, paths.setFile.size() - 4) + "/";
    return paths;
}

bool IsFilterSetFilePath(const std::string& path) {
    // A name such as ".FLT" has nothing before its first dot and is never a set file.
    if (NothingBeforeFirstDot(path)) return false;
    // Accepts the path if FilterSetPathsForSave keeps it as chosen, or if removing ".FLT" gives a
    // stem that maps back to it.
    return FilterSetPathsForSave(path).setFile == path ||
           (path.ends_with(kFilterSetExtension) &&
            FilterSetPathsForSave(path.substr(0, path.size() - kFilterSetExtension.size())).setFile == path);
}

std::string FilterSetDatabasePath(const std::string& chosenSetFile) {
    const std::string name = FileNamePart(chosenSetFile);
    // "C:/sets/Week1.FLT" gives name "Week1.FLT", stem "Week1" and folder "C:/sets/", so the
    // result is "C:/sets/Week1/Filters_Data.mdb". A name of four characters or fewer gives an
    // empty stem.
    const std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    const std::string folder = chosenSetFile.substr(0, chosenSetFile.size() - name.size());
    return folder + stem + "/" + kFiltersDatabaseName;
}

FilterSetPaths SaveFilterSet(Connection& mainDb, Connection& filtersDb, const std::string& appPath,
                             const std::string& chosenPath) {
    const FilterSetPaths paths = FilterSetPathsForSave(chosenPath);
    // Checked before FileSetSwitch exists, so this refusal creates nothing.
    if (NothingBeforeFirstDot(paths.setFile)) throw FileError(NothingBeforeFirstDotMessage(paths.setFile));
    // The set file, its folder's database and the work copy switch as one.
    const std::string workCopy = FiltersWorkCopyPath(appPath);
    FileSetSwitch files(appPath, {.filterSet = paths.setFile, .ownFiles = {workCopy}});
    if (!files.makeFolder(paths.setFolder)) throw FileError("Cannot create " + paths.setFolder);
    files.write(paths.setFile, "");
    files.keepFilterRows(workCopy, "Filters", workCopy);
    FillFiltersWorkCopy(mainDb, filtersDb, appPath);
    const std::string target = paths.setFolder + kFiltersDatabaseName;
    try {
        // The switch's FileError is replaced by one naming the target, which is the message the
        // header documents.
        files.copy(workCopy, target);
    } catch (const FileError&) {
        throw FileError("Cannot write " + target);
    }
    // Reached only when every step above succeeded; an exception before this line leaves complete
    // uncalled.
    files.complete();
    return paths;
}
