/*
 * A paged line chart widget: setPoints loads the whole series into the line series and value axis,
 * and showPage rebuilds the category labels and x range for the window of up to kPointsPerPage
 * points starting at the scroll bar's value. The bar's valueChanged drives showPage, and a hover
 * on the series finds the nearest point by x for its tooltip.
 */
#include "predictionchart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

PagedLineChart::PagedLineChart(QWidget* parent)
    : QWidget(parent),
      view_(new QChartView(this)),
      series_(new QLineSeries),
      xAxis_(new QCategoryAxis),
      yAxis_(new QValueAxis),
      pager_(new QScrollBar(Qt::Horizontal, this)) {
    QChart* chart = view_->chart();
    chart->legend()->hide();
    chart->addSeries(series_);
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    series_->attachAxis(xAxis_);
    series_->attachAxis(yAxis_);
    series_->setPointsVisible(true);
    view_->setRenderHint(QPainter::Antialiasing);
    pager_->setObjectName("chartPager");
    pager_->setAccessibleName("Chart pages");
    pager_->setRange(0, 0);
    // The scroll value is the index of the first point on show; one page step moves a full page.
    pager_->setPageStep(kPointsPerPage);
    connect(pager_, &QScrollBar::valueChanged, this, &PagedLineChart::showPage);
    // Hovering a point tells its label and value.
    connect(series_, &QLineSeries::hovered, this, [this](const QPointF& at, bool entered) {
        const ChartPoint* point = nearestPoint(at.x());
        if (!entered || !point) return QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), point->label + ": " + QString::number(point->y), view_);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(pager_);
    showPage(0);
}

QChart* PagedLineChart::chart() const { return view_->chart(); }

void PagedLineChart::setTitle(const QString& title) { chart()->setTitle(title); }

void PagedLineChart::setPoints(std::vector<ChartPoint> points, const QColor& color) {
    points_ = std::move(points);
    QList<QPointF> values;
    values.reserve(static_cast<qsizetype>(points_.size()));
    // The range starts at 0 to 1, so the axis always spans it: values 3 to 8 give 0 to 8 before
    // nice numbers.
    double low = 0, high = 1;
    for (const ChartPoint& p : points_) {
        values.append(QPointF(p.x, p.y));
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    series_->replace(values);
    series_->setColor(color);
    yAxis_->setRange(low, high);
    yAxis_->applyNiceNumbers();
    // Signals are blocked and showPage(0) is called directly, so the first page is drawn once even
    // when the value was already 0. With 120 points the range is 0 to 70, whose last page holds
    // points 70 to 119.
    const QSignalBlocker blocker(pager_);
    pager_->setRange(0, std::max(0, static_cast<int>(points_.size()) - kPointsPerPage));
    pager_->setValue(0);
    pager_->setVisible(points_.size() > static_cast<size_t>(kPointsPerPage));
    showPage(0);
}

void PagedLineChart::showPage(int first) {
    for (const QString& label : xAxis_->categoriesLabels()) xAxis_->remove(label);
    if (points_.empty()) {
        xAxis_->setRange(0, 1);
        return;
    }
    const size_t begin = std::min(static_cast<size_t>(std::max(first, 0)), points_.size() - 1);
    const size_t end = std::min(begin + kPointsPerPage, points_.size());
    // Every point's label would crowd the axis: every step-th one is shown,
    // the newest on show among them. Labels must differ from each other: a
    // repeated one gets zero-width spaces.
    const size_t step = std::max<size_t>(1, (end - begin + kLabelsPerPage - 1) / kLabelsPerPage);
    QSet<QString> seen;
    // Starting at begin plus (count - 1) mod step puts the last label on end - 1: with 50 points
    // on show, step is 5 and labels go to indices 4, 9, ..., 49.
    for (size_t i = begin + (end - 1 - begin) % step; i < end; i += step) {
        QString label = points_[i].label;
        while (seen.contains(label)) label += QChar(0x200B);
        seen.insert(label);
        xAxis_->append(label, points_[i].x);
    }
    xAxis_->setStartValue(points_[begin].x - 0.5);
    // Half a unit of margin on each side keeps the first and last points off the axis ends.
    xAxis_->setRange(points_[begin].x - 0.5, points_[end - 1].x + 0.5);
}

const ChartPoint* PagedLineChart::nearestPoint(double x) const {
    if (points_.empty()) return nullptr;
    const auto after = std::lower_bound(points_.begin(), points_.end(), x,
                                        [](const ChartPoint& p, double value) { return p.x < value; });
    if (after == points_.begin()) return &*after;
    if (after == points_.end()) return &points_.back();
    const auto before = after - 1;
    // lower_bound finds the first point at or after x; a tie goes to the earlier neighbour: points
    // at 0 and 2 with x = 1 give the point at 0.
    return x - before->x <= after->x - x ? &*before : &*after;
}

QStringList PagedLineChart::shownLabels() const { return xAxis_->categoriesLabels(); }
