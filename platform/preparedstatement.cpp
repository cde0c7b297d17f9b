/*
 * Wraps one sqlite3 statement: prepared once in the constructor, bound with SQLITE_STATIC so the
 * caller's bytes are used in place, then run to its end and reset for the next parameters.
 */
#include "preparedstatement.h"

#include <sqlite3.h>

PreparedStatement::PreparedStatement(Connection& connection, const std::string& sql) : connection_(connection) {
    connection_.ensureConnected();
    if (sqlite3_prepare_v2(connection_.handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        ThrowSqliteFailure(connection_.handle(), "SQL error in \"" + sql + "\"");
    }
}

PreparedStatement::~PreparedStatement() { sqlite3_finalize(stmt_); }

void PreparedStatement::bindText(int index, std::string_view text) {
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK) {
        ThrowSqliteFailure(connection_.handle(), "Cannot bind a parameter");
    }
}

void PreparedStatement::run() {
    int rc;
    // Result rows are stepped past and dropped.
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    // The error text is read before sqlite3_reset, which may rewrite the connection's error
    // message.
    const std::string error =
        rc == SQLITE_DONE ? std::string() : SqliteFailureText(connection_.handle(), "Database error");
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE) throw DbError(error);
}
