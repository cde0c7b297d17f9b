/*
 * Turns the rows of the verification table into chart points and the frequency rows of one column;
 * each point keeps its row's index among all rows, skipped ones included.
 */
#include "predictionfrequency.h"

#include <algorithm>

#include "platform/convert.h"

FrequencyStatistics BuildFrequencyStatistics(const std::vector<std::vector<std::string>>& rows, int column) {
    FrequencyStatistics result;
    std::vector<std::string> values;
    // A row must reach both the asked column and index 5, the column that decides whether it takes
    // part: for column 2, needed is 6.
    const size_t needed = static_cast<size_t>(std::max(column, 5)) + 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        if (column < 0 || row.size() < needed || row[5].empty()) continue;
        const std::string& value = row[static_cast<size_t>(column)];
        result.points.push_back({static_cast<int>(i), StrToIntDef(value, 0), row[0]});
        values.push_back(value);
    }
    result.rows = FrequencyRows(values);
    return result;
}
