#pragma once
// Shared helpers of the output tests: tickets file bytes as the program
// writes them, and the main database of a throw-away program folder.
#include <string>
#include <vector>

#include "core/datamod.h"
#include "platform/database.h"
#include "support/testprogramfolder.h"

namespace outputtest {

// Tickets file bytes: each number followed by "k", the tag ("y" for the
// tickets listed in `tagged`, 0-based), "w", and "p" after every 100th ticket
// and after a partial last page.
inline std::string TicketBytes(const std::vector<std::vector<int>>& tickets, const std::vector<size_t>& tagged = {}) {
    std::string bytes;
    for (size_t i = 0; i < tickets.size(); ++i) {
        for (int n : tickets[i]) bytes += std::to_string(n) + "k";
        bool isTagged = false;
        for (size_t t : tagged) isTagged = isTagged || t == i;
        bytes += isTagged ? "yw" : "tw";
        if ((i + 1) % 100 == 0) bytes += "p";
    }
    if (tickets.size() % 100 != 0) bytes += "p";
    return bytes;
}

// A program folder with its main database open.
struct DatabaseFolder {
    TestProgramFolder folder;
    Connection connection;
    DatabaseFolder() {
        connection.setDatabasePath(MainDatabasePath(folder.path()));
        connection.open();
    }
    std::string path(const std::string& relative) const { return folder.path() + relative; }
    // Every row of a table as texts joined by "|", in insertion order.
    std::vector<std::string> rows(const std::string& table) {
        std::vector<std::string> out;
        for (const auto& row : connection.query("select * from " + table + " order by rowid")) {
            std::string text;
            for (size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + row[i].asString();
            out.push_back(text);
        }
        return out;
    }
};

}  // namespace outputtest
