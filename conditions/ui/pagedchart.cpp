/*
 * Shows a long statistics series a page at a time in a chart view with a horizontal scroll bar
 * under it. setData stores the points, sets the scroll range to the last usable first index and
 * opens a page. showFrom moves the bar to match without echoing its signal, then draws. drawPage
 * draws the page's slice of the points, lets a subclass dress it, then refits the axis labels. The
 * file also gives the chart an accessible name that falls back to its title, and finds the plot's
 * background colour.
 */
#include "conditions/ui/pagedchart.h"

#include <QAccessibleWidget>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "conditions/ui/axislabels.h"
#include "conditions/ui/statchart.h"
#include "platform/ui/accessiblefactory.h"
#include "platform/ui/readablecolours.h"

namespace {

// A chart as assistive technology sees it: a chart named by the name it was
// given, else by its title.
class ChartViewAccessible : public QAccessibleWidget {
public:
    explicit ChartViewAccessible(QChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        // Only the Name of a chart given no accessible name falls back to the title; every other
        // text and any set name come from the base class.
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(kind);
        const QString title = static_cast<QChartView*>(widget())->chart()->title();
        return title.isEmpty() ? QString("Chart") : title;
    }
};

// The colour a brush paints most like: its own, or its gradient's first.
QColor ColourOf(const QBrush& brush) {
    // A gradient with no stops falls through to the brush's plain colour.
    if (const QGradient* gradient = brush.gradient(); gradient && !gradient->stops().isEmpty()) {
        return gradient->stops().first().second;
    }
    return brush.color();
}

}  // namespace

QColor PlotBackground(const QChart& chart) {
    // A hidden plot-area background lets the chart's own background show through, so that one is
    // the colour behind the plot.
    return ColourOf(chart.isPlotAreaBackgroundVisible() ? chart.plotAreaBackgroundBrush() : chart.backgroundBrush());
}

PagedStatChart::PagedStatChart(QChart* chart, Pager pager, QWidget* parent)
    : QWidget(parent),
      view_(new QChartView(chart, this)),
      pager_(new QScrollBar(Qt::Horizontal, this)),
      labelFit_(new AxisLabelFit(chart)),
      pagerShown_(pager) {
    InstallAccessible<ChartViewAccessible, QChartView>();
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::NoFocus);  // the keyboard does nothing in a chart: its pages turn elsewhere
    chart->setAnimationOptions(QChart::NoAnimation);
    setFocusProxy(view_);
    chart->legend()->hide();
    // The bar has no range until setData gives it one.
    pager_->setRange(0, 0);
    pager_->setPageStep(kPointsPerPage);
    pager_->setVisible(pagerShown_ == Pager::Always);
    connect(pager_, &QScrollBar::valueChanged, this, [this](int first) { showFrom(first); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(pager_);
}

QChart* PagedStatChart::chart() const { return view_->chart(); }

void PagedStatChart::setChartAccessibleName(const QString& name) { view_->setAccessibleName(name); }

void PagedStatChart::renderChart(QPainter& painter, const QRectF& target) {
    view_->render(&painter, target, view_->viewport()->rect());
}

void PagedStatChart::setTitle(const QString& title) {
    data_.title = title.toStdString();
    chart()->setTitle(title);
}

QString PagedStatChart::title() const { return chart()->title(); }

void PagedStatChart::setData(StatChartData data, Opening opening) {
    data_ = std::move(data);
    // With 120 points, last is 70, so the newest page shows points 70 to 119. With 30 points, last
    // is 0 and the bar cannot move.
    const int last = std::max(0, static_cast<int>(data_.points.size()) - kPointsPerPage);
    const int first = opening == Opening::NewestPoints ? last : 0;
    {
        // setRange can clamp the bar's value. Its valueChanged would then draw a page of the new
        // points before first_ is reset.
        const QSignalBlocker quiet(pager_);
        pager_->setRange(0, last);
    }
    if (pagerShown_ == Pager::WhenPaged) pager_->setVisible(last > 0);
    // Resetting first_ means showFrom always draws new data, even when the opening index equals
    // the old one.
    first_ = -1;
    showFrom(first);
}

void PagedStatChart::showFrom(int first) {
    first = std::max(first, 0);
    if (first == first_) return;
    first_ = first;
    {
        // Without the blocker, setValue would call back into showFrom through the valueChanged
        // connection.
        const QSignalBlocker quiet(pager_);
        pager_->setValue(first);
    }
    drawPage(first);
}

int PagedStatChart::pageCount() const {
    return static_cast<int>(StatChartPageCount(data_, static_cast<size_t>(kPointsPerPage)));
}

// Scrolling can start a page anywhere. With first_ at 70, page() is 1.
int PagedStatChart::page() const { return first_ / kPointsPerPage; }

void PagedStatChart::turnPages(int by) {
    const int page = std::clamp(this->page() + by, 0, pageCount() - 1);
    // Turning always lands on a page boundary (page * 50), even when the shown points began
    // between boundaries.
    if (page != this->page()) showFrom(page * kPointsPerPage);
}

void PagedStatChart::drawPage(int first) {
    DrawStatChart(chart(), StatChartPage(data_, static_cast<size_t>(std::max(first, 0)), kPointsPerPage));
    dressPage();
    fitLabels();
}

void PagedStatChart::fitLabels() { labelFit_->refit(); }

void PagedStatChart::markPointValues(QLineSeries* line) {
    line->setPointLabelsVisible(true);
    // "@yPoint" writes each point's y value as its label.
    line->setPointLabelsFormat("@yPoint");
    // The values are written in the points' colour, darkened (or lightened)
    // just as far as they need to read on the plot; the points keep theirs.
    line->setPointLabelsColor(ReadableUnder(line->color(), PlotBackground(*line->chart())));
    // Clipping keeps the value labels inside the plot area.
    line->setPointLabelsClipping(true);
}
