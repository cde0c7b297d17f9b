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

#include "conditions/ui/statchart.h"

PagedLineChart::PagedLineChart(QWidget* parent)
    : PagedStatChart(new QChart, Pager::WhenPaged, parent),
      series_(new QLineSeries),
      xAxis_(new QCategoryAxis),
      yAxis_(new QValueAxis) {
    QChart* chart = this->chart();
    chart->addSeries(series_);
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
        const StatPoint* point = nearestPoint(at.x());
        if (!entered || !point) return QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), QString::fromStdString(point->label) + ": " + QString::number(point->y),
                           view());
    });
    drawPage(0);
}

void PagedLineChart::setPoints(std::vector<StatPoint> points, const QColor& color) {
    QList<QPointF> values;
    values.reserve(static_cast<qsizetype>(points.size()));
    for (const StatPoint& p : points) values.append(QPointF(p.x, p.y));
    series_->replace(values);
    series_->setColor(color);
    FitValueAxis(yAxis_, points);
    StatChartData data;
    data.bars = false;
    data.title = title().toStdString();
    data.points = std::move(points);
    setData(std::move(data));
}

void PagedLineChart::drawPage(int first) {
    for (const QString& label : xAxis_->categoriesLabels()) xAxis_->remove(label);
    const std::vector<StatPoint>& points = data().points;
    if (points.empty()) {
        xAxis_->setRange(0, 1);
        return;
    }
    const size_t begin = std::min(static_cast<size_t>(std::max(first, 0)), points.size() - 1);
    const size_t end = std::min(begin + kPointsPerPage, points.size());
    // Every point's label would crowd the axis: every step-th one is shown,
    // the newest on show among them.
    const size_t step = std::max<size_t>(1, (end - begin + kLabelsPerPage - 1) / kLabelsPerPage);
    QStringList labels;
    std::vector<double> at;
    for (size_t i = begin + (end - 1 - begin) % step; i < end; i += step) {
        labels << QString::fromStdString(points[i].label);
        at.push_back(points[i].x);
    }
    labels = UniqueLabels(labels);
    for (qsizetype i = 0; i < labels.size(); ++i) xAxis_->append(labels[i], at[static_cast<size_t>(i)]);
    xAxis_->setStartValue(points[begin].x - 0.5);
    xAxis_->setRange(points[begin].x - 0.5, points[end - 1].x + 0.5);
}

const StatPoint* PagedLineChart::nearestPoint(double x) const {
    const std::vector<StatPoint>& points = data().points;
    if (points.empty()) return nullptr;
    const auto after =
        std::lower_bound(points.begin(), points.end(), x, [](const StatPoint& p, double value) { return p.x < value; });
    if (after == points.begin()) return &*after;
    if (after == points.end()) return &points.back();
    const auto before = after - 1;
    return x - before->x <= after->x - x ? &*before : &*after;
}

QStringList PagedLineChart::shownLabels() const { return xAxis_->categoriesLabels(); }
