/*
 * Turns a finished run into FilterReport rows and stores them. FilterReportRows builds the rows in
 * memory, and WriteFilterReport replaces the table's whole contents with them inside one
 * transaction.
 */
#include "filterreport.h"

#include "platform/database.h"

std::vector<FilterReportRow> FilterReportRows(const FilteringResult& result) {
    std::vector<FilterReportRow> rows;
    const long long tickets = result.ticketsRead;
    for (size_t i = 0; i < result.filters.size(); ++i) {
        const TFilters_Structure& f = result.filters[i];
        // The third field counts the tickets that did not satisfy the filter: with 1000 tickets
        // read and 740 hits, the first row is {"1", caption, "260"}.
        rows.push_back({std::to_string(i + 1), f.caption, std::to_string(tickets - f.hits)});
    }
    rows.push_back({"======", std::string(42, '='), std::string(18, '=')});
    rows.push_back({std::nullopt, "Total Selected", std::to_string(result.filters.size())});
    rows.push_back({std::nullopt, "Total Tickets", std::to_string(tickets)});
    rows.push_back({std::nullopt, "Total Passed", std::to_string(tickets - result.ticketsFilteredOut)});
    rows.push_back({std::nullopt, "Total Filtered Out", std::to_string(result.ticketsFilteredOut)});
    return rows;
}

void WriteFilterReport(Connection& connection, const std::vector<FilterReportRow>& rows) {
    connection.ensureConnected();
    Connection::Transaction transaction(connection);
    connection.execute("delete from FilterReport");
    for (const FilterReportRow& row : rows) {
        // A total row has no number and stores a default FieldValue in its place.
        connection.execute("insert into FilterReport values (?, ?, ?)",
                           {row.number ? FieldValue(*row.number) : FieldValue(), row.caption, row.tickets});
    }
    transaction.commit();
}
