/*
 * Wraps PagedStatChart as a line chart built from ColumnPoints. setPoints turns each point into
 * one whose x is its index and whose y is its value, keeps its label, and opens on the newest
 * points. points() reads them back with y cast to long long, and dressPage styles each page the
 * base class draws.
 */
#include "statistics/ui/statisticchart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScrollBar>
#include <QValueAxis>

StatisticChart::StatisticChart(const QString& name, QWidget* parent)
    : PagedStatChart(new QChart, Pager::Always, parent) {
    setObjectName(name);
    view()->setObjectName(name + "View");
    view()->setRubberBand(QChartView::HorizontalRubberBand);  // drag to zoom in, right click to zoom out
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumHeight(160);
    pager()->setObjectName(name + "Pan");
    pager()->setAccessibleName("Pan the chart");
}

void StatisticChart::setPoints(std::vector<ColumnPoint> points) {
    StatChartData data;
    data.bars = false;
    data.title = title().toStdString();
    data.points.reserve(points.size());
    // For values 5 and 8 the points are (0, 5) and (1, 8); labels are moved, so the argument is
    // left without them.
    for (size_t i = 0; i < points.size(); ++i) {
        data.points.push_back(
            {static_cast<double>(i), static_cast<double>(points[i].value), std::move(points[i].label)});
    }
    setData(std::move(data), Opening::NewestPoints);
}

std::vector<ColumnPoint> StatisticChart::points() const {
    std::vector<ColumnPoint> points;
    points.reserve(data().points.size());
    for (const StatPoint& p : data().points) points.push_back({static_cast<long long>(p.y), p.label});
    return points;
}

void StatisticChart::dressPage() {
    // Only the first series is styled; with no series, value(0) is null, the cast fails and this
    // step is skipped.
    if (auto* series = qobject_cast<QLineSeries*>(chart()->series().value(0))) {
        series->setMarkerSize(2);
        markPointValues(series);
    }
    QFont small = font();
    small.setPointSize(7);
    // Horizontal axis labels are turned upright in 7 point type; vertical value axes print whole
    // numbers with %d.
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) {
        axis->setLabelsAngle(-90);
        axis->setLabelsFont(small);
    }
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) {
        if (auto* values = qobject_cast<QValueAxis*>(axis)) values->setLabelFormat("%d");
    }
}
