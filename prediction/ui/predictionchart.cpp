/*
 * Draws the whole series in one QLineSeries with a value axis fitted to every point, while the
 * category axis labels only the page on show. setPoints hands the points to the PagedStatChart
 * base through setData, and the base calls drawPage with the first point of each page.
 * nearestPoint finds, by binary search over the stored points, the point a hover falls on, for the
 * tooltip.
 */
#include "predictionchart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QScrollBar>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

#include "conditions/ui/axislabels.h"
#include "conditions/ui/statchart.h"

PagedLineChart::PagedLineChart(QWidget* parent)
    : PagedStatChart(new QChart, Pager::WhenPaged, parent),
      series_(new QLineSeries),
      xAxis_(new QCategoryAxis),
      yAxis_(new QValueAxis) {
    QChart* chart = this->chart();
    chart->addSeries(series_);
    // Each label is placed at its point's x rather than between category bounds, so it sits under
    // its point.
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    series_->attachAxis(xAxis_);
    series_->attachAxis(yAxis_);
    series_->setPointsVisible(true);
    pager()->setObjectName("chartPager");
    pager()->setAccessibleName("Chart pages");
    // Hovering a point tells its label and value.
    connect(series_, &QLineSeries::hovered, this, [this](const QPointF& at, bool entered) {
        // The hovered position rarely hits a point exactly, so the closest stored point supplies
        // the label and value.
        const StatPoint* point = nearestPoint(at.x());
        if (!entered || !point) return QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), QString::fromStdString(point->label) + ": " + QString::number(point->y),
                           view());
    });
    // No data is set yet, so this only clears the axis labels.
    drawPage(0);
}

void PagedLineChart::setPoints(std::vector<StatPoint> points, const QColor& color) {
    QList<QPointF> values;
    values.reserve(static_cast<qsizetype>(points.size()));
    for (const StatPoint& p : points) values.append(QPointF(p.x, p.y));
    // The series gets every point at once, not just the page; only the axis labels are paged.
    series_->replace(values);
    series_->setColor(color);
    // The value axis is fitted to all points, so its range stays the same from page to page.
    FitValueAxis(yAxis_, points);
    StatChartData data;
    data.bars = false;
    data.title = title().toStdString();
    data.points = std::move(points);
    // The points move into the base's data, which drawPage and nearestPoint read back through
    // data().
    setData(std::move(data));
}

void PagedLineChart::drawPage(int first) {
    const std::vector<StatPoint>& points = data().points;
    if (points.empty()) {
        SetPointLabels(xAxis_, {}, {});
        return;
    }
    // first is clamped to a real index: with 120 points, -5 gives 0 and 300 gives 119, which shows
    // just the last point.
    const size_t begin = std::min(static_cast<size_t>(std::max(first, 0)), points.size() - 1);
    // A page ends kPointsPerPage points later or at the end: begin 100 of 120 points gives end
    // 120.
    const size_t end = std::min(begin + kPointsPerPage, points.size());
    // Every point's label would crowd the axis: every n-th one is shown,
    // the newest on show among them.
    QStringList labels;
    std::vector<double> at;
    for (size_t i = begin; i < end; ++i) {
        labels << QString::fromStdString(points[i].label);
        at.push_back(points[i].x);
    }
    SetPointLabels(xAxis_, UniqueLabels(labels), at, kLabelsPerPage);
    fitLabels();
}

const StatPoint* PagedLineChart::nearestPoint(double x) const {
    const std::vector<StatPoint>& points = data().points;
    if (points.empty()) return nullptr;
    const auto after =
        std::lower_bound(points.begin(), points.end(), x, [](const StatPoint& p, double value) { return p.x < value; });
    // A hover left of the first point or right of the last one takes the end point.
    if (after == points.begin()) return &*after;
    if (after == points.end()) return &points.back();
    const auto before = after - 1;
    // A tie goes to the earlier point: x 2.5 between points at 2 and 3 gives the point at 2.
    return x - before->x <= after->x - x ? &*before : &*after;
}

QStringList PagedLineChart::shownLabels() const { return xAxis_->categoriesLabels(); }
