#pragma once
// Shared helpers of the tickets tests: a throw-away folder, byte-exact file
// reads and writes, a database made from resources/schema.sql, and the plain
// reference reader of the tickets file (support/ticketsreference.h).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"

namespace ticketstest {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "halvicor-tickets-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }
    // Names of the files in the folder (to check that no scratch file is left).
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string SchemaScript() { return ReadBytes(HALVICOR_SCHEMA_SQL); }

// A database file made from the schema script, and a connection to it.
class TestDatabase {
public:
    TestDatabase() {
        path_ = folder_ / "Ombrel_data.mdb";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot create the test database");
        }
        char* error = nullptr;
        // One transaction without syncing: the script is hundreds of inserts.
        const std::string script = "PRAGMA synchronous = OFF; BEGIN;\n" + SchemaScript() + "\nCOMMIT;";
        const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        if (rc != SQLITE_OK) throw std::runtime_error("schema.sql failed: " + message);
        connection_.setDatabasePath(path_);
        connection_.open();
    }
    const std::string& path() const { return path_; }

    // The rows of the Tickets table in insertion order, as text.
    std::vector<std::vector<std::string>> ticketRows() {
        std::vector<std::vector<std::string>> rows;
        for (const auto& r : connection_.query("select ID, Tickets, Tag from Tickets order by rowid")) {
            rows.push_back({r[0].asString(), r[1].asString(), r[2].asString()});
        }
        return rows;
    }
    int ticketRowCount() { return connection_.query("select count(*) from Tickets").front().front().asInteger(); }

    Connection& connection() { return connection_; }

private:
    Connection connection_;
    TempFolder folder_;
    std::string path_;
};

// The plain reference reader shared with the fuzz targets.
using ticketsreference::JoinRef;
using ticketsreference::ReferenceRead;
using ticketsreference::RefTicket;

// n tickets of `digits` single digits each, by a simple formula, as tickets-file bytes.
inline std::string MakeTicketsBytes(int n, int digits = 3, bool tagEveryThird = false) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        for (int d = 0; d < digits; ++d) {
            s += static_cast<char>('0' + (i / (d == 0 ? 1 : d * 10) + d) % 10);
            s += 'k';
        }
        s += (tagEveryThird && i % 3 == 2) ? "yw" : "tw";
        if ((i + 1) % 100 == 0) s += 'p';
    }
    if (n % 100 != 0) s += 'p';
    return s;
}

}  // namespace ticketstest
