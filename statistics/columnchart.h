#pragma once
// The points of a statistics page's column chart, taken from the column's cells.
#include <string>
#include <vector>

// One point of a column chart: the cell read as an integer (0 for a text that
// is no integer), with the drawing's label.
struct ColumnPoint {
    long long value = 0;
    std::string label;
    bool operator==(const ColumnPoint&) const = default;
};

// The column's points, one per non-empty cell in row order; `labels[i]` is row
// i's label.
// (The labels are taken over: pass a copy to keep them.)
std::vector<ColumnPoint> ColumnPoints(std::vector<std::string> labels, const std::vector<std::string>& cells);

// The non-empty cells of a column, in row order.
std::vector<std::string> NonEmptyCells(std::vector<std::string> cells);
