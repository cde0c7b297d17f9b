#pragma once
// The frequency statistics of the verification: every verified drawing's
// correct count charted in order, and the table `tmp` with one row per
// distinct value (count, share, the skips between its occurrences, the skip
// since its last occurrence) followed by the summary rows.
#include <string>
#include <vector>

class Connection;

// One row of `tmp` as written here: its first six fields, as text; an empty
// text leaves its field empty (NULL). The seventh field is never written.
struct FrequencyRow {
    std::string value, count, percent, skips, averageSkip, currentSkip;
    bool operator==(const FrequencyRow&) const = default;
};

struct FrequencyPoint {
    int x = 0;          // index of the row among all rows of the table
    int y = 0;          // the value as an integer, 0 when it is none
    std::string label;  // the row's first column (the drawing's label)
    bool operator==(const FrequencyPoint&) const = default;
};

struct FrequencyStatistics {
    std::vector<FrequencyPoint> points;
    std::vector<FrequencyRow> rows;  // in the order they go into `tmp`
};

// The table rows of a list of values (oldest first): one row per distinct
// value in byte-wise text order, then "Total" and, when there are values,
// "Max Frequency", "Min Frequency", "Max", "Min" and "Average".
std::vector<FrequencyRow> FrequencyRows(const std::vector<std::string>& values);

// The statistics of one column of the rows of `Validation` as its query shows
// them: a row takes part when its sixth column (index 5) is not empty; a row
// too short for the column is passed over.
FrequencyStatistics BuildFrequencyStatistics(const std::vector<std::vector<std::string>>& rows, int column);

// Refills `tmp` with the rows inside one transaction.
void WriteFrequencyRows(Connection& db, const std::vector<FrequencyRow>& rows);
