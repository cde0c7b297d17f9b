#pragma once
// The chart and ranking helpers (unit U_statistic), display-free:
// RankNumbersByFrequency, and the table-and-proposal part of ShowStatDistribution
// and ShowStatHistory. The chart drawing itself is conditions/ui/statchart.h
// (library conditions_ui), which draws the StatChartData built here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/calculators.h"
#include "core/numberlist.h"

class Connection;
class Dataset;

// ---- RankNumbersByFrequency ---------------------------------------------------------

// Ranks the numbers 1 to 80 by how often they stand at the positions (1-based,
// a position listed twice counts twice) of the drawings: count descending, equal
// counts in ascending number order (the stable order that SortHitsDescending
// keeps), numbers never seen last in ascending order. Numbers outside
// 1..80 are not counted. Returns the first `fromNumber` numbers of the ranking.
// Implementer's choices: a `fromNumber` above 80 gives all 80, one of 0 or less
// gives an empty list; a position below 1 or beyond a drawing is skipped.
IntList RankNumbersByFrequency(const std::vector<IntList>& drawings, const IntList& positions, int fromNumber);

// ---- ShowStatDistribution / ShowStatHistory, display-free part ------------------------

// One row of table `tmp`: its first six fields by position, as text; an empty
// text leaves its field empty (NULL). The seventh field is never written.
// ShowStatDistribution and ShowStatHistory write the first three fields only;
// the frequency tables (conditions/frequencytable.h) write all six.
struct TmpRow {
    std::string value;          // [0] the value, or "Total", "Max Frequency", ...
    std::string count;          // [1]
    std::string share;          // [2] "25.00%", "100%" or empty
    std::string skips{};        // [3] the gaps between the value's occurrences, "3-0-2"
    std::string averageSkip{};  // [4] their mean, "1.67"
    std::string currentSkip{};  // [5] the values after its last occurrence
    bool operator==(const TmpRow&) const = default;
};

struct StatPoint {
    double x = 0;
    double y = 0;
    std::string label;
    bool operator==(const StatPoint&) const = default;
};

// What the chart shows: the first series cleared and refilled with `points`,
// every point red (TColor 255), and the title replaced by the one line `title`.
struct StatChartData {
    bool bars = true;  // ShowStatDistribution: bar series; ShowStatHistory: line series
    std::string title;
    std::vector<StatPoint> points;
};

// The points `first` .. `first` + count - 1 of a chart (those that exist),
// with its kind and title: one page of a chart shown page by page.
StatChartData StatChartPage(const StatChartData& data, size_t first, size_t count);
// The number of pages of `pointsPerPage` points a chart needs (1 for none).
size_t StatChartPageCount(const StatChartData& data, size_t pointsPerPage);

struct StatResult {
    StatChartData chart;
    std::vector<TmpRow> rows;  // in the order they are appended to `tmp`
    // The proposed condition value, the filter assistant's new answer: lowest
    // value + "-" + highest value, or the one value when they are equal;
    // std::nullopt (the answer stays as it was) when the value list is empty.
    std::optional<std::string> conditionText;
    std::string firstColumnCaption;  // the results grid's first column caption (the value name)
};

// ShowStatDistribution's data: one bar per distinct value (text order, byte by
// byte: "10" before "2"), x = k, y = its count, label = the value text; rows per
// distinct value (value, count, share "%.2f%"), then "Total", "Max", "Min",
// "Average" (the mean of the distinct values). Title: name + " (" + detail + ")".
// A value text that is no integer (StrToInt) throws ConvertError before anything
// is drawn or written.
StatResult BuildStatDistribution(const TextList& values, const std::string& name, const std::string& detail);

// ShowStatHistory's data: one point per value in list order, x = i, y = the value
// (a text that is no integer plots as 0), label = labels[i]; the rows of
// BuildStatDistribution with "Max Frequency" and "Min Frequency" between
// "Total" and "Max". Fewer labels than values throw std::out_of_range.
StatResult BuildStatHistory(const TextList& values, const TextList& labels, const std::string& name,
                            const std::string& detail);

// Refills table `tmp` with the rows, inside one transaction: "delete from tmp",
// then one insert per row in order (fields [0] to [5], NULL where a text is
// empty). On a failure nothing changes (DbError passes to the caller).
void WriteTmpRows(Connection& db, const std::vector<TmpRow>& rows);

// Refills `tmp` with the rows on the dataset's connection (WriteTmpRows) and
// reopens the dataset on "select * from tmp" at its first row. The dataset is
// the one of the window that shows the rows: it keeps them in memory, so that a
// later refill of `tmp` by another window leaves them as they are.
void ShowTmpRows(Dataset& shown, const std::vector<TmpRow>& rows);

// A dataset of its own for a window that shows `tmp` rows (filled by
// ShowTmpRows); closed until the window's first refill.
std::shared_ptr<Dataset> NewTmpRowsDataset(Connection& db);
