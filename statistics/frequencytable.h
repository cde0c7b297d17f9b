#pragma once
// The chart of one column of a statistics page and its frequency table `tmp`:
// one row per distinct value with its count, share and skips, then the
// summary rows. The prediction window fills `tmp` in the same layout.
#include <string>
#include <vector>

#include "statistics/resulttables.h"

// One point of a column chart: the cell read as an integer (0 for a text that
// is no integer), with the drawing's label.
struct ColumnPoint {
    long long value = 0;
    std::string label;
    bool operator==(const ColumnPoint&) const = default;
};

// The column's points, one per non-empty cell in row order; `labels[i]` is row
// i's label.
std::vector<ColumnPoint> ColumnPoints(const std::vector<std::string>& labels, const std::vector<std::string>& cells);

// The non-empty cells of a column, in row order.
std::vector<std::string> NonEmptyCells(const std::vector<std::string>& cells);

// The rows of `tmp` for the values (oldest first), six fields each (the
// seventh is never written):
// - per distinct value v in text order (byte by byte, so "10" before "2"): v,
//   its count c, its share c / n as "75.00%", the gaps between its occurrences
//   newest first joined by "-" ("-" when c is 1), their mean ("0.50", "-" when
//   c is 1), and the values after its last occurrence (the current skip);
// - "Total" with n and "100%"; then, when n > 0, "Max Frequency", "Min
//   Frequency", "Max" and "Min" (in text order) and "Average" (the mean of the
//   distinct values read as integers, a text that is no integer as 0).
ResultRows FrequencyTableRows(const std::vector<std::string>& values);

// A number with two decimals whatever the user's locale ("0.50").
std::string TwoDecimals(double value);
