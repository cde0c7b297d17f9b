#pragma once
// Whether a chart's texts read whole, as window tests look at them: the
// chart cuts a label with too little room down to "..."; value labels stay
// inside the plot and clear of each other, and what shows on the screen is the
// chart as drawn.
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QScreen>
#include <QStringList>
#include <QTest>

// The texts on show in the chart (axis labels, titles) that end cut short,
// once the chart has been laid out.
inline QStringList CutChartTexts(QChartView& view) {
    QCoreApplication::processEvents();
    QStringList cut;
    for (QGraphicsItem* item : view.scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        const QString shown = text->toPlainText();
        if (shown.endsWith("...") || shown.endsWith(QChar(0x2026))) cut << shown;
    }
    return cut;
}

// The value labels of the chart's labelled lines on show (points within the
// plot area), each with the "x,y" of its point and the rectangle it takes
// above its point.
struct PointLabel {
    QString point;
    QRectF box;
};
inline QList<PointLabel> ShownPointLabels(QChart& chart) {
    QCoreApplication::processEvents();
    QList<PointLabel> labels;
    const QRectF plot = chart.plotArea();
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line || !line->pointLabelsVisible()) continue;
        const QFontMetricsF metrics(line->pointLabelsFont());
        for (const QPointF& point : line->points()) {
            const QPointF at = chart.mapToPosition(point, line);
            if (at.x() < plot.left() || at.x() > plot.right()) continue;  // on another page
            const qreal width = metrics.horizontalAdvance(QString::number(point.y()));
            const QRectF box(at.x() - width / 2, at.y() - line->markerSize() / 2 - 2 - metrics.ascent(), width,
                             metrics.height());
            labels.append({QString("%1,%2").arg(point.x()).arg(point.y()), box});
        }
    }
    return labels;
}

// The point labels of the chart's labelled lines that stick out of the plot
// area, as "x,y" of their points.
inline QStringList PointLabelsOutside(QChart& chart) {
    QStringList outside;
    for (const PointLabel& label : ShownPointLabels(chart)) {
        if (!chart.plotArea().contains(label.box)) outside << label.point;
    }
    return outside;
}

// Neighbouring point labels that cover each other, as "x,y/x,y" of their points.
inline QStringList PointLabelsOverlapping(QChart& chart) {
    const QList<PointLabel> labels = ShownPointLabels(chart);
    QStringList overlapping;
    for (qsizetype i = 1; i < labels.size(); ++i) {
        if (labels[i - 1].box.intersects(labels[i].box)) overlapping << labels[i - 1].point + "/" + labels[i].point;
    }
    return overlapping;
}

// How many pixels of a chart on show differ from the chart drawn afresh.
inline int PixelsOnScreenUnlikeAFreshDrawing(QChartView& view) {
    QWidget* window = view.window();
    const QPoint at = view.mapTo(window, QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), view.width(), view.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != fresh.size()) return view.width() * view.height();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) differing += a[x] != b[x];
    }
    return differing;
}

// The same once the chart's repaints have come (within a few seconds): the
// screen keeps what each repaint left, so a value mark drawn while it moved
// and never erased (a trail of copies), or one that a repaint of part of the
// chart cut short, stays there and never shows in a fresh drawing.
inline int PixelsUnlikeAFreshDrawing(QChartView& view) {
    const QDeadlineTimer deadline(3000);
    int differing = 0;
    do {
        QTest::qWait(20);
        differing = PixelsOnScreenUnlikeAFreshDrawing(view);
    } while (differing > 0 && !deadline.hasExpired());
    return differing;
}
