#pragma once
// Whether a chart's texts read whole, as window tests look at them: the
// chart cuts a label with too little room down to "...".
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QStringList>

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

// The point labels of the chart's labelled lines that stick out of the plot
// area, as "x,y" of their points.
inline QStringList PointLabelsOutside(QChart& chart) {
    QCoreApplication::processEvents();
    QStringList outside;
    const QRectF plot = chart.plotArea();
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line || !line->pointLabelsVisible()) continue;
        const QFontMetricsF metrics(line->pointLabelsFont());
        for (const QPointF& point : line->points()) {
            const QPointF at = chart.mapToPosition(point, line);
            if (at.x() < plot.left() || at.x() > plot.right()) continue;  // on another page
            const qreal width = metrics.horizontalAdvance(QString::number(point.y()));
            const QRectF label(at.x() - width / 2, at.y() - line->markerSize() / 2 - 2 - metrics.ascent(), width,
                               metrics.height());
            if (!plot.contains(label)) outside << QString("%1,%2").arg(point.x()).arg(point.y());
        }
    }
    return outside;
}
