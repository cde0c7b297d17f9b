/*
 * Turns a chart column's cell texts into chart points, dropping empty cells but keeping each value
 * with its own row's label.
 */
#include "statistics/columnchart.h"

#include <algorithm>

#include "platform/convert.h"

std::vector<ColumnPoint> ColumnPoints(std::vector<std::string> labels, const std::vector<std::string>& cells) {
    std::vector<ColumnPoint> points;
    points.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // A row past the end of `labels` gets an empty label.
        if (!cells[i].empty())
            points.push_back({StrToIntDef(cells[i], 0), i < labels.size() ? std::move(labels[i]) : ""});
    }
    return points;
}

std::vector<std::string> NonEmptyCells(std::vector<std::string> cells) {
    std::erase_if(cells, [](const std::string& c) { return c.empty(); });
    return cells;
}
