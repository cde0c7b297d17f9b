#include "statistics/resulttables.h"

#include <algorithm>

#include "platform/database.h"

namespace {

// SQLite's smallest limit on the parameters of one statement.
constexpr size_t kParametersPerStatement = 999;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

size_t FieldCount(Connection& db, const std::string& table) {
    const size_t count = db.query("pragma table_info(" + Quoted(table) + ")").size();
    if (count == 0) throw DbError("The table " + table + " is missing from the database.");
    return count;
}

// Inserts rows [first, last) with one statement: each written field a
// parameter, each unwritten one NULL.
void InsertRows(Connection& db, const std::string& insertHead, size_t fieldCount, const TableRows& rows, size_t first,
                size_t last) {
    std::string sql = insertHead;
    Params params;
    for (size_t r = first; r < last; ++r) {
        sql += r == first ? "(" : ",(";
        for (size_t f = 0; f < fieldCount; ++f) {
            if (f > 0) sql += ',';
            const std::string* text = f < rows[r].size() ? &rows[r][f] : nullptr;
            if (text && !text->empty()) {
                sql += '?';
                params.emplace_back(*text);
            } else {
                sql += "NULL";
            }
        }
        sql += ')';
    }
    db.execute(sql, params);
}

}  // namespace

void RefillResultTable(Connection& db, const std::string& table, const TableRows& rows) {
    db.ensureConnected();
    const size_t fieldCount = FieldCount(db, table);
    const std::string insertHead = "insert into " + Quoted(table) + " values ";
    const size_t rowsPerStatement = std::max<size_t>(1, kParametersPerStatement / fieldCount);
    Connection::Transaction transaction(db);
    db.execute("delete from " + Quoted(table));
    for (size_t first = 0; first < rows.size(); first += rowsPerStatement) {
        InsertRows(db, insertHead, fieldCount, rows, first, std::min(rows.size(), first + rowsPerStatement));
    }
    transaction.commit();
}
