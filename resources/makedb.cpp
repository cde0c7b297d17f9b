// Build-time tool: makes the shipped databases from schema.sql and the
// combination lists of every Pick 3 / Pick 4 number.
//   makedb database <schema.sql> <Ombrel_data.mdb> <Filters_Data.mdb>
//   makedb combos <digits> <out.Txt>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Runs every statement in `sql`; on failure it prints SQLite's message, or "error" when none came
// back, and frees it.
bool Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << "makedb: " << (error ? error : "error") << "\n";
        sqlite3_free(error);
        return false;
    }
    return true;
}

sqlite3* Create(const std::string& path) {
    // An existing file is removed first so the database starts empty; a file that is not there
    // does no harm.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        std::cerr << "makedb: cannot create " << path << "\n";
        return nullptr;
    }
    return db;
}

int MakeDatabases(const std::string& schemaPath, const std::string& mainPath, const std::string& filtersPath) {
    std::ifstream in(schemaPath, std::ios::binary);
    std::stringstream schema;
    schema << in.rdbuf();
    sqlite3* db = Create(mainPath);
    // The schema runs as one transaction. An unreadable schema file leaves the text empty, so only
    // BEGIN;COMMIT; runs, and the later search for filters returns 1.
    if (!db || !Exec(db, "BEGIN;" + schema.str() + "COMMIT;")) return 1;
    sqlite3_close(db);

    // The filters work copy: one table `Filters` laid out like `filters`.
    sqlite3* fdb = Create(filtersPath);
    if (!fdb) return 1;
    std::string createSql;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open(mainPath.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'filters'", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        createSql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // The first case-sensitive "filters" in the stored CREATE statement is the table name, so
    // CREATE TABLE filters (...) becomes CREATE TABLE Filters (...).
    const auto at = createSql.find("filters");
    if (at == std::string::npos) return 1;
    createSql.replace(at, 7, "Filters");
    const std::string attach = "ATTACH DATABASE '" + mainPath + "' AS shipped;";
    // The && chain stops at the first failing step; rows are copied from the attached main file in
    // rowid order.
    const bool ok = Exec(fdb, "PRAGMA application_id = 1212238934;") && Exec(fdb, createSql + ";") &&
                    Exec(fdb, attach) &&
                    Exec(fdb, "INSERT INTO Filters SELECT * FROM shipped.filters ORDER BY rowid;") &&
                    Exec(fdb, "DETACH DATABASE shipped;");
    sqlite3_close(fdb);
    return ok ? 0 : 1;
}

// Writes 10^digits lines, each giving n as one zero-padded digit per place with blanks between and
// a CRLF ending; with digits 3, n = 47 is divided by 100, 10 and 1, giving "0 4 7".
int MakeCombos(int digits, const std::string& outPath) {
    std::ofstream out(outPath, std::ios::binary);
    int count = 1;
    for (int i = 0; i < digits; ++i) count *= 10;
    for (int n = 0; n < count; ++n) {
        std::string line;
        for (int d = digits - 1; d >= 0; --d) {
            int div = 1;
            for (int i = 0; i < d; ++i) div *= 10;
            line += char('0' + (n / div) % 10);
            if (d) line += ' ';
        }
        out << line << "\r\n";
    }
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "database" && argc == 5) return MakeDatabases(argv[2], argv[3], argv[4]);
    // std::stoi throws on a count that is no number, and nothing here catches it.
    if (mode == "combos" && argc == 4) return MakeCombos(std::stoi(argv[2]), argv[3]);
    std::cerr << "usage: makedb database <schema.sql> <main.mdb> <filters.mdb> | makedb combos <digits> <out>\n";
    return 2;
}
