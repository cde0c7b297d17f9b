#pragma once
// The frequency statistics of the verification: every verified drawing's
// correct count charted in order, and the frequency table of those counts for
// table `tmp` (conditions/frequencytable.h).
#include <string>
#include <vector>

#include "conditions/frequencytable.h"

struct FrequencyPoint {
    int x = 0;          // index of the row among all rows of the table
    int y = 0;          // the value as an integer, 0 when it is none
    std::string label;  // the row's first column (the drawing's label)
    bool operator==(const FrequencyPoint&) const = default;
};

struct FrequencyStatistics {
    std::vector<FrequencyPoint> points;
    std::vector<TmpRow> rows;  // in the order they go into `tmp`
};

// The statistics of one column of the rows of `Validation` as its query shows
// them: a row takes part when its sixth column (index 5) is not empty; a row
// too short for the column is passed over.
FrequencyStatistics BuildFrequencyStatistics(const std::vector<std::vector<std::string>>& rows, int column);
