#pragma once
// The line chart of one column of a statistics page: a point per drawing,
// red, marked with its value and labelled with the drawing; at most fifty
// points at a time, the newest first, the rest reached with the scroll bar
// under the chart.
#include <vector>

#include "conditions/ui/pagedchart.h"
#include "statistics/columnchart.h"

class StatisticChart : public PagedStatChart {
    Q_OBJECT
public:
    StatisticChart(const QString& name, QWidget* parent = nullptr);

    // Replaces the points and shows the newest of them.
    void setPoints(std::vector<ColumnPoint> points);
    std::vector<ColumnPoint> points() const;

protected:
    void dressPage() override;
};
