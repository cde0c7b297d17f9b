// Projects (".pr2" beside a folder of companion files) and filter sets (a
// ".FLT" file beside a folder holding a Filters_Data.mdb). A project or set
// saved from any state opens again and puts back exactly what was saved; one
// whose companions are missing, of another kind, or damaged is either refused
// with the documented error and changes no file and no row, or, when its
// database still reads as ours, opens with what that database holds. No
// scratch or journal file is left.
//   input: a mode byte (bit 0: a filter set; bits 1-3: the damage; bits 4-5:
//   the project's tickets copy, bits 6-7: its random lines: as saved, missing,
//   a folder, other bytes), a flags byte (bit 0: the project file replaced by
//   other bytes), a rows byte, parts: the state file, the tickets file, the
//   random lines, the texts of the rows' fields, then the damage's bytes.
#include "app/filterscopy.h"
#include "app/project.h"
#include "core/lottery.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/database.h"
#include "platform/textfile.h"

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<FieldValue>>;
using Files = std::map<std::string, std::string>;  // relative path -> bytes

// The damage done between saving and opening, read from bits 1-3 of the mode byte so each of the
// eight values can come up; kNoProjectFile acts on the project file or the set's folder, the rest
// on the saved database.
enum Damage {
    kNone,
    kNoProjectFile,
    kNoDatabase,
    kDatabaseFolder,
    kDatabaseBytesChanged,
    kOtherBytes,
    kOtherTable,
    kOtherApplication
};
enum Companion { kAsSaved, kMissing, kFolder, kOtherContent };

// Reads each shipped file once per name into a static map and hands back a reference into it; a
// name whose bytes are empty is read again on the next call, since empty marks it as not yet read.
const std::string& Shipped(const std::string& name) {
    static std::map<std::string, std::string> files;
    auto& bytes = files[name];
    if (bytes.empty()) bytes = fuzz::ReadFileBytes(std::string(HALVICOR_SHIPPED_DIR) + "/Data/" + name);
    return bytes;
}

std::string Describe(const FieldValue& v) {
    if (v.isNull()) return "NULL";
    if (v.isText()) return fuzz::Printable(v.asString(), 30);
    return v.asString();
}

// Gives the row count and the values of at most the first three rows, each value followed by a
// comma: five rows give "5 rows" and three bracketed groups.
std::string Describe(const Rows& rows) {
    std::string s = std::to_string(rows.size()) + " rows";
    for (size_t r = 0; r < rows.size() && r < 3; ++r) {
        s += " (";
        for (const auto& v : rows[r]) s += Describe(v) + ",";
        s += ")";
    }
    return s;
}

// Ordered by rowid so that two reads of the same table compare equal value by value.
Rows RowsOf(Connection& db, const std::string& table) {
    return db.query("select * from \"" + table + "\" order by rowid");
}

// The rows a filters database holds, read as the program's own format asks:
// a database of ours with a Filters table of the eleven fields.
bool ReferenceRows(const std::string& path, Rows& rows) {
    if (!fuzz::FileIsThere(path)) return false;
    try {
        Connection c;
        c.setDatabasePath(path);
        c.open();
        if (c.query("PRAGMA table_info(\"Filters\")").size() != kFilterFieldCount) return false;
        rows = RowsOf(c, "Filters");
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// A value as the main table keeps it: what only its column's affinity could
// change is not compared.
bool KeptAs(const FieldValue& from, const FieldValue& kept, size_t field) {
    // A null must stay null; in the first column an integer must come back equal and anything else
    // is not compared; text must come back equal; an integer elsewhere must come back as text of
    // the same digits, so -5 is kept as "-5"; other kinds are not compared.
    if (from.isNull()) return kept.isNull();
    if (field == 0) return !from.isInteger() || kept == from;
    if (from.isText()) return kept == from;
    if (from.isInteger()) return kept.isText() && kept.asString() == from.asString();
    return true;
}

bool RowsKept(const Rows& from, const Rows& kept) {
    if (from.size() != kept.size()) return false;
    for (size_t r = 0; r < from.size(); ++r) {
        if (from[r].size() != kFilterFieldCount || kept[r].size() != kFilterFieldCount) return false;
        for (size_t f = 0; f < kFilterFieldCount; ++f)
            if (!KeptAs(from[r][f], kept[r][f], f)) return false;
    }
    return true;
}

// Maps every entry under root, at any depth, from its relative path to its bytes, with "<folder>"
// for anything that is not a regular file, so a file turned into a folder shows up as changed.
Files FilesIn(const std::string& root) {
    Files files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(e.path(), root).string();
        files[name] = e.is_regular_file() ? fuzz::ReadFileBytes(e.path().string()) : std::string("<folder>");
    }
    return files;
}

std::string Differences(const Files& before, const Files& after) {
    std::string s;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end()) s += " new " + name;
        else if (was->second != bytes) s += " changed " + name;
    }
    for (const auto& [name, bytes] : before)
        if (!after.count(name)) s += " gone " + name;
    return s;
}

void ReplaceMainRows(Connection& mainDb, const Rows& rows) {
    Connection::Transaction transaction(mainDb);
    mainDb.execute("delete from filters");
    for (const auto& row : rows) mainDb.execute("insert into filters values (?,?,?,?,?,?,?,?,?,?,?)", row);
    transaction.commit();
}

// Splits texts at each 0x1f byte into pieces, never fewer than one, then takes one input byte per
// field: b % 4 of 0 gives a null, 1 the integer b - 128, 2 or 3 the next piece, wrapping round;
// with texts "a\x1fb", byte 5 gives -123 and three text fields in a row give "a", "b", "a".
Rows RowsFrom(fuzz::FuzzInput& input, int count, const std::string& texts) {
    std::vector<std::string> pieces{""};
    for (const char c : texts) {
        if (c == '\x1f') pieces.emplace_back();
        else pieces.back() += c;
    }
    Rows rows;
    size_t next = 0;
    for (int r = 0; r < count; ++r) {
        std::vector<FieldValue> row;
        for (int f = 0; f < kFilterFieldCount; ++f) {
            const std::uint8_t b = input.byte();
            if (b % 4 == 0) row.emplace_back();
            else if (b % 4 == 1) row.emplace_back(static_cast<long long>(b) - 128);
            else row.emplace_back(pieces[next++ % pieces.size()]);
        }
        rows.push_back(row);
    }
    return rows;
}

void DamageDatabase(Damage damage, const std::string& path, const std::string& bytes) {
    switch (damage) {
        case kNoDatabase: fs::remove(path); break;
        case kDatabaseFolder:
            fs::remove(path);
            fs::create_directory(path);
            break;
        case kDatabaseBytesChanged: {
            std::string db = fuzz::ReadFileBytes(path);
            // Each whole group of three damage bytes gives a big-endian offset, taken modulo the
            // file size, and the byte to put there: 0x01 0x02 0x41 on a 4096-byte file writes 0x41
            // at 258; one or two leftover bytes are not used, and an empty file stays unchanged.
            for (size_t i = 0; i + 2 < bytes.size() && !db.empty(); i += 3) {
                const size_t at =
                    (static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1])) % db.size();
                db[at] = bytes[i + 2];
            }
            fuzz::WriteFileBytes(path, db);
            break;
        }
        case kOtherBytes: fuzz::WriteFileBytes(path, bytes); break;
        case kOtherTable: {
            Connection c;
            c.setDatabasePath(path);
            c.open();
            // The file still opens as a database, but its Filters table has three columns, so
            // ReferenceRows reads it as not ours and the open must be refused.
            c.executeScript("drop table Filters; create table Filters (ID INTEGER, Checked TEXT, Remark TEXT);");
            break;
        }
        case kOtherApplication: {
            std::string db = fuzz::ReadFileBytes(path);
            db[68] ^= 0x5a;  // the application id in the header
            fuzz::WriteFileBytes(path, db);
            break;
        }
        default: break;
    }
}

// Each form but kAsSaved first removes the saved copy; kFolder then puts an empty folder at its
// path, kOtherContent writes the damage bytes there, and kMissing leaves nothing.
void PlaceCompanion(Companion form, const std::string& path, const std::string& bytes) {
    if (form == kAsSaved) return;
    fs::remove(path);
    if (form == kFolder) fs::create_directory(path);
    if (form == kOtherContent) fuzz::WriteFileBytes(path, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    const bool filterSet = mode & 1;
    // With mode 0xB5, bit 0 is 1 so a filter set, (0xB5 >> 1) & 7 is 2 so kNoDatabase, (0xB5 >> 4)
    // & 3 is 3 so kOtherContent, and (0xB5 >> 6) & 3 is 2 so kFolder.
    const auto damage = static_cast<Damage>(mode >> 1 & 7);
    const auto ticketsForm = static_cast<Companion>(mode >> 4 & 3);
    const auto randomForm = static_cast<Companion>(mode >> 6 & 3);
    const bool otherProjectFile = input.flag();
    const int rowCount = input.pick(0, 6);
    const std::string state = input.part();
    const std::string tickets = input.part();
    const std::string randomLines = input.part();
    const std::string texts = input.part();
    const Rows rows = RowsFrom(input, rowCount, texts);
    const std::string bytes = input.rest();

    // Each run starts from a cleared tree; the lottery, its state file, the tickets file and the
    // random lines all lie under it, which lets FilesIn see every file an open could touch.
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string root = scratch.path("");
    Lottery lottery;
    lottery.appPath = root;
    lottery.name = "L";
    lottery.folder = root + "L/";
    lottery.ticketsFile = root + "Data/Tickets.Txt";
    fs::create_directories(root + "Data");
    fs::create_directories(lottery.folder);
    fuzz::WriteFileBytes(root + "Data/Ombrel_data.mdb", Shipped("Ombrel_data.mdb"));
    fuzz::WriteFileBytes(FiltersWorkCopyPath(root), Shipped(kFiltersDatabaseName));
    fuzz::WriteFileBytes(ProjectStateFile(lottery), state);
    fuzz::WriteFileBytes(lottery.ticketsFile, tickets);
    fuzz::WriteFileBytes(root + "randomlines.txt", randomLines);

    Connection mainDb, filtersDb;
    mainDb.setDatabasePath(root + "Data/Ombrel_data.mdb");
    mainDb.open();
    // saved is read back from the table rather than taken from rows, so it holds the values as the
    // columns kept them; the saved database must match it exactly.
    ReplaceMainRows(mainDb, rows);
    const Rows saved = RowsOf(mainDb, "filters");

    // Save, and check what was saved.
    const std::string projectFile = root + "p.pr2";
    const std::string database = filterSet ? FilterSetDatabasePath(root + "s.FLT") : root + "p/" + kFiltersDatabaseName;
    if (filterSet) {
        const FilterSetPaths paths = SaveFilterSet(mainDb, filtersDb, root, root + "s");
        FUZZ_CHECK(paths.setFile == root + "s.FLT" && fuzz::ReadFileBytes(paths.setFile).empty() &&
                       paths.setFolder + kFiltersDatabaseName == database,
                   "the filter set's files");
    } else {
        SaveProject(lottery, mainDb, filtersDb, projectFile);
        // The project file must hold the state file's lines with CR LF ends, and both companions
        // must be copied byte for byte into p.
        const std::string lines = fuzz::CrLfText(fuzz::ReferenceLines(state));
        FUZZ_CHECK(fuzz::ReadFileBytes(projectFile) == lines, "the saved project file " + fuzz::Printable(lines));
        FUZZ_CHECK(fuzz::ReadFileBytes(root + "p/Tickets.Txt") == tickets, "the saved tickets");
        FUZZ_CHECK(fuzz::ReadFileBytes(root + "p/randomlines.txt") == randomLines, "the saved random lines");
    }
    Rows inFile;
    FUZZ_CHECK(ReferenceRows(database, inFile) && inFile == saved,
               "the saved database holds " + Describe(inFile) + ", the table " + Describe(saved));
    FUZZ_CHECK(!filtersDb.connected(), "the filters database was left open");

    // Another state, then the damage.
    fuzz::WriteFileBytes(ProjectStateFile(lottery), "[LotteryParam]\r\ni_TotalPage=9\r\n");
    fuzz::WriteFileBytes(lottery.ticketsFile, "9k9k9ktwp");
    fuzz::WriteFileBytes(root + "randomlines.txt", "7 7 7\r\n");
    ReplaceMainRows(mainDb, {{1, "0", "Odd", "", "1", "1", "", " ", "1", "Odd", ""}});
    DamageDatabase(damage, database, bytes);
    if (!filterSet) {
        // For a project, kNoProjectFile removes p.pr2; otherwise the flag may fill it with the
        // damage bytes, a file that is still there and so must still open. For a filter set it
        // removes the whole s folder with its database.
        if (damage == kNoProjectFile) fs::remove(projectFile);
        else if (otherProjectFile) fuzz::WriteFileBytes(projectFile, bytes);
        PlaceCompanion(ticketsForm, root + "p/Tickets.Txt", bytes);
        PlaceCompanion(randomForm, root + "p/randomlines.txt", bytes);
    } else if (damage == kNoProjectFile) {
        fs::remove_all(root + "s");
    }
    // The snapshots are taken after all damage, so before is the tree the open meets, and readable
    // decides whether the open must succeed.
    const Files before = FilesIn(root);
    const Rows rowsBefore = RowsOf(mainDb, "filters");
    Rows expectedRows;
    const bool readable = ReferenceRows(database, expectedRows);

    bool refused = false;
    std::string message;
    // Only FileError and DbError count as refusals; any other exception leaves this function
    // uncaught.
    try {
        if (filterSet) {
            ReplaceFiltersFromFile(mainDb, filtersDb, FilterSetDatabasePath(root + "s.FLT"));
        } else {
            // ApplyProject runs only when CheckProject returned, so a project refused by the check
            // is never applied.
            const ProjectToOpen project = CheckProject(filtersDb, projectFile);
            ApplyProject(lottery, mainDb, filtersDb, project);
        }
    } catch (const FileError& e) {
        refused = true;
        message = e.what();
    } catch (const DbError& e) {
        refused = true;
        message = e.what();
    }
    const std::string context = std::string(filterSet ? "filter set" : "project") + " damage " +
                                std::to_string(damage) + ", tickets " + std::to_string(ticketsForm) +
                                ", random lines " + std::to_string(randomForm) + ": " +
                                (refused ? "refused, " + message : "opened");
    FUZZ_CHECK(!filtersDb.connected(), "the filters database was left open: " + context);
    const bool projectFileThere = filterSet || fuzz::FileIsThere(projectFile);
    // A refusal is expected exactly when the database does not read as ours or the project file is
    // gone; a filter set has no project file, so only its database decides, and
    // kDatabaseBytesChanged may go either way with the bytes it changed.
    FUZZ_CHECK(refused == !(readable && projectFileThere),
               "opened or refused otherwise than its files say: " + context);

    const Files after = FilesIn(root);
    const Rows rowsAfter = RowsOf(mainDb, "filters");
    if (refused) {
        FUZZ_CHECK(after == before && rowsAfter == rowsBefore, "a refused open changed" + Differences(before, after) +
                                                                   (rowsAfter == rowsBefore ? "" : " rows") + ": " +
                                                                   context);
        // The missing-database message is fixed, with two blanks before the path.
        if (damage == kNoDatabase) FUZZ_CHECK(message == "Cannot find file:  " + database, context);
        return 0;
    }
    FUZZ_CHECK(RowsKept(expectedRows, rowsAfter),
               "the table holds " + Describe(rowsAfter) + ", the file " + Describe(expectedRows) + ": " + context);
    if (damage == kNone) FUZZ_CHECK(rowsAfter == saved, "the saved rows did not come back: " + context);

    // For a project the state file must become the project file's lines with CR LF ends and each
    // companion still present in p must be copied back; the main database is taken from after, so
    // its bytes are not compared, and any other difference, such as a leftover journal file,
    // fails.
    Files expected = before;
    if (!filterSet) {
        expected["L/Current_Set.ini"] = fuzz::CrLfText(fuzz::ReferenceLines(before.at("p.pr2")));
        if (fuzz::FileIsThere(root + "p/Tickets.Txt")) expected["Data/Tickets.Txt"] = before.at("p/Tickets.Txt");
        if (fuzz::FileIsThere(root + "p/randomlines.txt")) expected["randomlines.txt"] = before.at("p/randomlines.txt");
    }
    expected["Data/Ombrel_data.mdb"] = after.at("Data/Ombrel_data.mdb");
    FUZZ_CHECK(after == expected, "the open left" + Differences(expected, after) + ": " + context);
    return 0;
}
