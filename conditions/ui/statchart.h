#pragma once
// The chart side of ShowStatDistribution and ShowStatHistory with
// Qt Charts: draws the StatChartData that conditions/statistic.h computes, and
// the two routines whole (chart, table `tmp`, the proposed value returned).
#include <string>

#include "conditions/statistic.h"

#include <QStringList>

class QChart;
class QValueAxis;
class Dataset;

// Fills the chart: its first series (a QBarSeries for a
// bar chart, a QLineSeries for a line chart; made and added when the chart has
// none of that type, other series are then removed) is cleared and given one
// point per entry of data.points, coloured red (TColor 255); the bottom axis
// (a QCategoryAxis, the bars standing at 0, 1, 2 ...) carries the point
// labels, as many as it has room for (SetPointLabels); the left axis is a
// plain value axis; no axis title. The title is replaced by the one line
// data.title. Nothing else of the chart is set.
void DrawStatChart(QChart* chart, const StatChartData& data);

// The labels, each made unique with zero-width spaces where it repeats an
// earlier one (an axis's categories must differ).
QStringList UniqueLabels(const QStringList& labels);

// The value axis spans the points' values, 0 and 1 at least, with its ticks on
// whole numbers.
void FitValueAxis(QValueAxis* axis, const std::vector<StatPoint>& points);

// The table side of the routines: refills table `tmp` with the result's rows in
// one transaction on the connection of `shown` (the dataset of the caller's
// results grid), reopens `shown` on "select * from tmp" at its first row. The
// proposed value stays in the result for the caller to take. A DbError while
// writing leaves `tmp` as it was.
void ShowStatTable(Dataset& shown, const StatResult& result);

// The whole routines: build the data, draw the chart, refill table `tmp` in one
// transaction on the connection of `shown`, reopen `shown` on "select * from
// tmp" at its first row. The returned result's conditionText is the value it
// proposes (none for an empty list), its firstColumnCaption the caption the
// caller gives the results grid's first column. Failures (ConvertError, std::out_of_range, DbError)
// pass to the caller before the chart or the table is touched, except a DbError
// while writing, which leaves `tmp` as it was.
StatResult ShowStatDistribution(QChart* chart, Dataset& shown, const TextList& values, const std::string& name,
                                const std::string& detail);
StatResult ShowStatHistory(QChart* chart, Dataset& shown, const TextList& values, const TextList& labels,
                           const std::string& name, const std::string& detail);
