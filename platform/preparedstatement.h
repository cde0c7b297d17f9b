#pragma once
// A statement prepared once and run many times with new parameters: the fast
// way to write many rows (one parse of the SQL text for all of them).
#include <string>
#include <string_view>

#include "platform/database.h"

struct sqlite3_stmt;

class PreparedStatement {
public:
    // Throws DbError when the text is no valid statement.
    PreparedStatement(Connection& connection, const std::string& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Parameters are numbered from 1. A bound text is not copied: it must stay
    // unchanged until run() returns.
    void bindText(int index, std::string_view text);
    // Runs the statement to its end, then makes it ready for the next
    // parameters (every parameter NULL again). Throws DbError on failure.
    void run();

private:
    Connection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
};
