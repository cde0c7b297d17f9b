#include "statistics/columnchart.h"

#include <algorithm>
#include <iterator>

#include "platform/convert.h"

std::vector<ColumnPoint> ColumnPoints(const std::vector<std::string>& labels, const std::vector<std::string>& cells) {
    std::vector<ColumnPoint> points;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].empty()) points.push_back({StrToIntDef(cells[i], 0), i < labels.size() ? labels[i] : ""});
    }
    return points;
}

std::vector<std::string> NonEmptyCells(const std::vector<std::string>& cells) {
    std::vector<std::string> values;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(values), [](const std::string& c) { return !c.empty(); });
    return values;
}
