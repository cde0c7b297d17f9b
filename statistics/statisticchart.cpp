/*
 * Shows a line chart of at most kPointsPerPage points at a time, above a horizontal scroll bar
 * whose value is the index of the first point shown. setPoints stores the points, fits the bar's
 * range to them and draws the last page. Every later change of the bar's value, whether by the
 * user or through showFrom, redraws from that index. Each draw rebuilds the chart through
 * DrawStatChart from the shown slice, then restyles the series and axes that call left in the
 * chart.
 */
#include "statistics/statisticchart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScrollBar>
#include <QValueAxis>
#include <QVBoxLayout>

#include "conditions/statchart.h"

StatisticChart::StatisticChart(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    view_ = new QChartView(new QChart, this);
    view_->setObjectName(name + "View");
    view_->setRubberBand(QChartView::HorizontalRubberBand);  // drag to zoom in, right click to zoom out
    view_->setRenderHint(QPainter::Antialiasing);
    view_->chart()->legend()->hide();
    view_->chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumHeight(160);
    view_->chart()->setAnimationOptions(QChart::SeriesAnimations);
    pan_ = new QScrollBar(Qt::Horizontal, this);
    pan_->setObjectName(name + "Pan");
    pan_->setRange(0, 0);
    // One page step of the bar moves by a whole chartful of points.
    pan_->setPageStep(kPointsPerPage);
    pan_->setAccessibleName("Pan the chart");
    // The bar is the only path to draw after setPoints, so the bar's value and the page drawn
    // always agree.
    connect(pan_, &QScrollBar::valueChanged, this, [this](int first) { draw(first); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(pan_);
}

QChart* StatisticChart::chart() const { return view_->chart(); }

void StatisticChart::setTitle(const QString& title) { chart()->setTitle(title); }

QString StatisticChart::title() const { return chart()->title(); }

int StatisticChart::firstShown() const { return pan_->value(); }

void StatisticChart::setPoints(std::vector<ColumnPoint> points) {
    points_ = std::move(points);
    // The highest first index that still fills a page: 120 points give 70 (points 70 to 119
    // shown); 30 points give 0.
    const int last = std::max(0, static_cast<int>(points_.size()) - kPointsPerPage);
    // Blocked so that setRange and setValue draw nothing; the one draw below also covers a value
    // that does not change, when no signal would come anyway.
    const QSignalBlocker quiet(pan_);
    pan_->setRange(0, last);
    pan_->setValue(last);
    draw(last);
}

void StatisticChart::showFrom(int first) { pan_->setValue(first); }

void StatisticChart::draw(int first) {
    // The chart's current title goes into the data drawn.
    const QString title = chart()->title();
    StatChartData data;
    data.bars = false;
    data.title = title.toStdString();
    // A first index past the points gives an empty slice, not a read out of range. With 120 points
    // and first 70: begin 70, end 120. Each x is the point's own index, so the axis numbers follow
    // the pan.
    const size_t begin = static_cast<size_t>(std::clamp(first, 0, static_cast<int>(points_.size())));
    const size_t end = std::min(points_.size(), begin + kPointsPerPage);
    for (size_t i = begin; i < end; ++i) {
        data.points.push_back({static_cast<double>(i), static_cast<double>(points_[i].value), points_[i].label});
    }
    DrawStatChart(chart(), data);
    // series().value(0) gives nullptr when the chart has no series, and the cast then fails, so
    // styling happens only on a line series.
    if (auto* series = qobject_cast<QLineSeries*>(chart()->series().value(0))) {
        series->setMarkerSize(2);
        series->setPointLabelsVisible(true);
        series->setPointLabelsFormat("@yPoint");
        series->setPointLabelsColor(series->color());
        series->setPointLabelsClipping(false);
    }
    QFont small = font();
    small.setPointSize(7);
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) {
        axis->setLabelsAngle(-90);
        axis->setLabelsFont(small);
    }
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) {
        // The value axes show whole numbers.
        if (auto* values = qobject_cast<QValueAxis*>(axis)) values->setLabelFormat("%d");
    }
}
