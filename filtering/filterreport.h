#pragma once
// The report of a finished filtering run, as the FilterReport table keeps it:
// one row per filter with the tickets that did not satisfy it, a separator
// row, then "Total Selected", "Total Tickets", "Total Passed" and
// "Total Filtered Out". Three text fields, written and read by position.
#include <optional>
#include <string>
#include <vector>

#include "filtering/filteringrun.h"

class Connection;

struct FilterReportRow {
    std::optional<std::string> number;  // the filter's number from 1; not set on the total rows
    std::string caption;
    std::string tickets;
    bool operator==(const FilterReportRow&) const = default;
};

std::vector<FilterReportRow> FilterReportRows(const FilteringResult& result);

// Replaces the rows of FilterReport by `rows` in one transaction (a failure
// leaves the previous report).
void WriteFilterReport(Connection& connection, const std::vector<FilterReportRow>& rows);

// The report window's query of the table, rows in the order they were written.
inline const std::string kFilterReportSql = "select * from FilterReport";
