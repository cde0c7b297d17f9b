#pragma once
// The verification's line chart: the whole series in one line, its horizontal
// axis showing a page of at most fifty points, paged with the scroll bar under
// the chart (shown when there is more than one page); the axis carries the
// labels of the points on show, and hovering a point tells its label and value.
#include <QString>
#include <vector>

#include "conditions/ui/pagedchart.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

class PagedLineChart : public PagedStatChart {
    Q_OBJECT
public:
    static constexpr int kLabelsPerPage = 10;

    explicit PagedLineChart(QWidget* parent = nullptr);

    // Replaces every point (in ascending x); the chart shows the first page.
    void setPoints(std::vector<StatPoint> points, const QColor& color);

    QLineSeries* series() const { return series_; }
    // Labels on the horizontal axis: those of every n-th point on show, ending
    // with the newest; at most kLabelsPerPage of them (every fifth point of a
    // full page), fewer when the chart has no room for them side by side.
    QStringList shownLabels() const;

protected:
    // The axis shows the points first .. first + kPointsPerPage - 1 of the series.
    void drawPage(int first) override;

private:
    // The point whose x lies nearest (the points are in ascending x).
    const StatPoint* nearestPoint(double x) const;

    QLineSeries* series_;
    QCategoryAxis* xAxis_;
    QValueAxis* yAxis_;
};
