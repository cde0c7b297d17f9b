/*
 * Fits chart axis labels to the current plot size. SetPointLabels and SetValueTicks keep the full
 * label list, or the value bounds, as dynamic properties on the axis and do a first layout.
 * AxisLabelFit, a child of the chart, reacts to plot-area changes: it reads those properties back,
 * thins the point labels and picks value ticks for the new size. Axes without the properties are
 * skipped, so the setters must run first. Label sizes come from LabelRoom, cached per font, angle
 * and text.
 */
#include "conditions/ui/axislabels.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QTextDocument>
#include <QTransform>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The chart keeps this much room on either side of each axis label.
constexpr qreal kLabelPadding = 4;
// The labels of the point axis and the values they were made from.
constexpr const char* kLabelsProperty = "pointLabels";
constexpr const char* kXsProperty = "pointXs";
constexpr const char* kMostShownProperty = "mostPointLabels";
constexpr const char* kLowProperty = "lowValue";
constexpr const char* kHighProperty = "highValue";
// About ten ticks at most, however tall the chart.
constexpr int kMostValueTicks = 11;

// The step that shows at most `mostShown` of `count` labels (at least 1),
// without overflowing when all are to show (`mostShown` the largest int).
int LabelStep(int count, int mostShown) {
    const int most = std::max(mostShown, 1);
    // This is a ceiling division that never forms count + most - 1. For example, 25 labels with at
    // most 10 shown give a step of 3.
    return std::max(1, count / most + (count % most != 0 ? 1 : 0));
}

// Every step-th label, ending with the last.
void ShowEveryStep(QCategoryAxis* axis, const QStringList& labels, const QVariantList& xs, int step) {
    // Every category is removed first, so each call starts from an empty axis.
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    const int count = static_cast<int>(std::min(labels.size(), xs.size()));
    if (count == 0) return;
    // Starting at (count - 1) % step always keeps the last label. With 11 labels and step 3,
    // indices 1, 4, 7 and 10 are shown.
    for (int i = (count - 1) % step; i < count; i += step) axis->append(labels[i], xs[i].toDouble());
}

}  // namespace

QSizeF LabelRoom(const QFont& font, const QString& text, qreal angle) {
    QGraphicsTextItem item;
    item.document()->setDocumentMargin(0.5);
    item.setFont(font);
    item.setHtml(text);
    QRectF box = item.boundingRect();
    // A rotated box is replaced by the bounds of its rotation; at 90 degrees, width and height
    // swap.
    if (angle != 0) box = QTransform().rotate(angle).mapRect(box);
    return box.size();
}

void SetPointLabels(QCategoryAxis* axis, const QStringList& labels, const std::vector<double>& xs, int mostShown) {
    QVariantList positions;
    positions.reserve(static_cast<qsizetype>(xs.size()));
    for (const double x : xs) positions << x;
    axis->setProperty(kLabelsProperty, labels);
    axis->setProperty(kXsProperty, positions);
    axis->setProperty(kMostShownProperty, mostShown);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int count = static_cast<int>(std::min(labels.size(), positions.size()));
    // With no labels, the axis is cleared and given a range of 0 to 1, so it still has one.
    if (count == 0) {
        ShowEveryStep(axis, {}, {}, 1);
        axis->setRange(0, 1);
        return;
    }
    const int step = LabelStep(count, mostShown);
    ShowEveryStep(axis, labels, positions, step);
    // Half a unit of room on either side keeps the end points off the axis edges.
    axis->setStartValue(xs.front() - 0.5);
    axis->setRange(xs.front() - 0.5, xs.back() + 0.5);
}

void SetValueTicks(QValueAxis* axis, double low, double high, int mostTicks, double headroom) {
    axis->setProperty(kLowProperty, low);
    axis->setProperty(kHighProperty, high);
    mostTicks = std::max(mostTicks, 2);
    // A headroom below 1 keeps the while loop below finite, because top - high then grows faster
    // than headroom * (top - bottom).
    headroom = std::clamp(headroom, 0.0, 0.9);
    double step = 1, bottom = low, top = high;
    // Tries steps of 1, 2 and 5 times rising powers of ten and keeps the first that fits. For low
    // 0, high 37 and 11 ticks with no headroom, steps 1 and 2 fail; step 5 gives 0 to 40 with 9
    // ticks.
    for (double scale = 1;; scale *= 10) {
        bool fits = false;
        for (const double factor : {1.0, 2.0, 5.0}) {
            step = factor * scale;
            bottom = std::floor(low / step) * step;
            // A constant series still gets a range: low = high = 4 with step 1 gives 4 to 5.
            top = std::max(std::ceil(high / step) * step, bottom + step);
            while (top - high < headroom * (top - bottom)) top += step;
            // Adding 0.5 absorbs rounding in the tick count.
            fits = (top - bottom) / step + 1 <= mostTicks + 0.5;
            if (fits) break;
        }
        if (fits) break;
    }
    axis->setRange(bottom, top);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(bottom);
    axis->setTickInterval(step);
}

AxisLabelFit::AxisLabelFit(QChart* chart) : QObject(chart), chart_(chart) {
    connect(chart_, &QChart::plotAreaChanged, this, &AxisLabelFit::refit);
}

void AxisLabelFit::refit() {
    // A refit changes ranges and labels, which can move the plot area and emit the signal again.
    // The flag makes such a nested call return at once. An empty plot area has no room to share
    // out.
    if (fitting_ || chart_->plotArea().isEmpty()) return;
    fitting_ = true;
    for (QAbstractAxis* axis : chart_->axes(Qt::Horizontal)) {
        if (auto* points = qobject_cast<QCategoryAxis*>(axis); points && points->property(kLabelsProperty).isValid()) {
            fitPointAxis(points);
        }
    }
    for (QAbstractAxis* axis : chart_->axes(Qt::Vertical)) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        // QCategoryAxis derives from QValueAxis, so point axes must be excluded here explicitly.
        if (values && !qobject_cast<QCategoryAxis*>(axis) && values->property(kHighProperty).isValid()) {
            fitValueAxis(values);
        }
    }
    fitting_ = false;
}

void AxisLabelFit::fitValueAxis(QValueAxis* axis) {
    const qreal height = chart_->plotArea().height();
    const qreal labelHeight = room(axis->labelsFont(), "0", axis->labelsAngle()).height();
    // The chart gives each tick's label the axis's height shared out, less its padding.
    const int mostTicks =
        std::clamp(static_cast<int>(height / (labelHeight + 2 * kLabelPadding + 1)), 2, kMostValueTicks);
    // Headroom is the share of the plot height kept free above the highest value for a point's
    // label.
    const qreal headroom = pointLabelHeight() > 0 ? (pointLabelHeight() + kLabelPadding) / height : 0;
    SetValueTicks(axis, axis->property(kLowProperty).toDouble(), axis->property(kHighProperty).toDouble(), mostTicks,
                  headroom);
}

void AxisLabelFit::fitPointAxis(QCategoryAxis* axis) {
    const QStringList labels = axis->property(kLabelsProperty).toStringList();
    const QVariantList xs = axis->property(kXsProperty).toList();
    const int count = static_cast<int>(std::min(labels.size(), xs.size()));
    if (count == 0) return;
    const qreal width = chart_->plotArea().width();
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, room(axis->labelsFont(), label, axis->labelsAngle()).width());
    // The chart shares the axis's width out among the labels and one more, less their padding.
    const int room = std::max(1, static_cast<int>(width / (widest + 2 * kLabelPadding + 1)) - 1);
    const int mostShown = std::min(room, axis->property(kMostShownProperty).toInt());
    const int step = LabelStep(count, mostShown);
    QStringList shown;
    for (int i = (count - 1) % step; i < count; i += step) shown << labels[i];
    // The axis is rebuilt only when the labels to show differ, which avoids redoing the categories
    // on every resize.
    if (shown != axis->categoriesLabels()) ShowEveryStep(axis, labels, xs, step);
    // A point's value label, centred over it, stays inside the plot area at either end.
    const double first = xs.front().toDouble(), last = xs.back().toDouble();
    double margin = 0.5;
    if (const qreal valueWidth = pointLabelWidth(); valueWidth > 0) {
        // m units on either side of a span s take m * width / (s + 2m) pixels,
        // which must hold half the widest value label.
        const double half = valueWidth / 2 + 2;
        // A width of 500 with half a label of 22 and a span of 99 gives a margin of about 4.78.
        // With a span of 9 the result is 0.43, so the margin stays 0.5.
        if (width > 2 * half) margin = std::max(margin, half * (last - first) / (width - 2 * half));
    }
    // The range is written only when it differs, so an unchanged fit causes no further layout.
    if (axis->min() != first - margin || axis->max() != last + margin) {
        axis->setStartValue(first - margin);
        axis->setRange(first - margin, last + margin);
    }
}

namespace {

QLineSeries* LabelledLine(const QChart& chart) {
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        // Only the first line series that shows point labels and has points is measured.
        if (line && line->pointLabelsVisible() && line->count() > 0) return line;
    }
    return nullptr;
}

}  // namespace

QSizeF AxisLabelFit::room(const QFont& font, const QString& text, qreal angle) const {
    constexpr qsizetype kMostKept = 4096;  // labels of many pages scrolled through: start again
    // The unit-separator character keeps font, angle and text from running together into one
    // ambiguous key.
    const QString key = font.key() + QChar(0x1F) + QString::number(angle) + QChar(0x1F) + text;
    if (const auto it = rooms_.constFind(key); it != rooms_.constEnd()) return *it;
    // The whole cache is dropped at 4096 entries, which bounds its size.
    if (rooms_.size() >= kMostKept) rooms_.clear();
    return *rooms_.insert(key, LabelRoom(font, text, angle));
}

qreal AxisLabelFit::pointLabelHeight() const {
    const QLineSeries* line = LabelledLine(*chart_);
    // The space a point needs above it is one digit's label height plus half the marker.
    return line ? room(line->pointLabelsFont(), "0").height() + line->markerSize() / 2 : 0;
}

qreal AxisLabelFit::pointLabelWidth() const {
    const QLineSeries* line = LabelledLine(*chart_);
    if (!line) return 0;
    qreal widest = 0;
    for (const QPointF& point : line->points()) {
        // Each label is measured as QString::number of the point's y value.
        widest = std::max(widest, room(line->pointLabelsFont(), QString::number(point.y())).width());
    }
    return widest;
}
