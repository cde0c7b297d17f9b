#include "conditions/ui/statchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QSet>
#include <QValueAxis>

#include <cmath>
#include <algorithm>

#include "platform/database.h"
#include "platform/ui/tcolor.h"

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The chart's first series when it has the wanted type; otherwise every series
// is removed and a new one of that type is added.
template <class Series>
Series* FirstSeries(QChart* chart) {
    const auto all = chart->series();
    if (!all.isEmpty()) {
        if (auto* series = qobject_cast<Series*>(all.first())) return series;
    }
    chart->removeAllSeries();
    auto* series = new Series(chart);
    chart->addSeries(series);
    return series;
}

void RemoveAxes(QChart* chart) {
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QStringList LabelsOf(const std::vector<StatPoint>& points) {
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(points.size()));
    for (const StatPoint& point : points) labels << ToQString(point.label);
    return UniqueLabels(labels);
}

QValueAxis* ValueAxis(const std::vector<StatPoint>& points) {
    auto* axis = new QValueAxis;
    FitValueAxis(axis, points);
    return axis;
}

}  // namespace

QStringList UniqueLabels(const QStringList& labels) {
    QStringList unique;
    unique.reserve(labels.size());
    QSet<QString> seen;
    for (QString label : labels) {
        while (seen.contains(label)) label += QChar(0x200B);
        seen.insert(label);
        unique << label;
    }
    return unique;
}

// The charted values are whole numbers: the axis runs between whole numbers
// and puts its ticks on whole numbers only (1, 2 or 5 times a power of ten
// apart, at most about ten of them), so that no two ticks read alike.
void FitValueAxis(QValueAxis* axis, const std::vector<StatPoint>& points) {
    double lo = 0, hi = 1;
    for (const StatPoint& point : points) {
        lo = std::min(lo, point.y);
        hi = std::max(hi, point.y);
    }
    lo = std::floor(lo);
    hi = std::ceil(hi);
    double step = 1;
    for (double scale = 1; (hi - lo) / step > 10; scale *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            step = factor * scale;
            if ((hi - lo) / step <= 10) break;
        }
    }
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;
    axis->setRange(lo, hi);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(lo);
    axis->setTickInterval(step);
    axis->setLabelFormat("%.0f");
}

void DrawStatChart(QChart* chart, const StatChartData& data) {
    const QColor red = TColorToQColor(TColors::Red);
    RemoveAxes(chart);
    if (data.bars) {
        QBarSeries* series = FirstSeries<QBarSeries>(chart);
        series->clear();
        if (!data.points.empty()) {
            auto* set = new QBarSet(QString());
            set->setColor(red);
            set->setBorderColor(red);
            for (const StatPoint& point : data.points) set->append(point.y);
            series->append(set);
            auto* xAxis = new QBarCategoryAxis;
            xAxis->append(LabelsOf(data.points));
            chart->addAxis(xAxis, Qt::AlignBottom);
            series->attachAxis(xAxis);
            QValueAxis* yAxis = ValueAxis(data.points);
            chart->addAxis(yAxis, Qt::AlignLeft);
            series->attachAxis(yAxis);
        }
    } else {
        QLineSeries* series = FirstSeries<QLineSeries>(chart);
        series->clear();
        series->setColor(red);
        series->setPointsVisible(true);
        if (!data.points.empty()) {
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(data.points.size()));
            for (const StatPoint& point : data.points) points.append(QPointF(point.x, point.y));
            series->replace(points);
            auto* xAxis = new QCategoryAxis;
            xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            xAxis->setStartValue(data.points.front().x - 0.5);
            const QStringList labels = LabelsOf(data.points);
            for (qsizetype i = 0; i < labels.size(); ++i) xAxis->append(labels[i], data.points[static_cast<size_t>(i)].x);
            xAxis->setRange(data.points.front().x - 0.5, data.points.back().x + 0.5);
            chart->addAxis(xAxis, Qt::AlignBottom);
            series->attachAxis(xAxis);
            QValueAxis* yAxis = ValueAxis(data.points);
            chart->addAxis(yAxis, Qt::AlignLeft);
            series->attachAxis(yAxis);
        }
    }
    chart->setTitle(ToQString(data.title));
}

namespace {

StatResult Show(QChart* chart, Dataset& tmpQuery, StatResult result) {
    ShowStatTable(tmpQuery, result);
    DrawStatChart(chart, result.chart);
    return result;
}

}  // namespace

void ShowStatTable(Dataset& tmpQuery, const StatResult& result) { ShowTmpRows(tmpQuery, result.rows); }

StatResult ShowStatDistribution(QChart* chart, Dataset& tmpQuery, const TextList& values, const std::string& name,
                                const std::string& detail) {
    return Show(chart, tmpQuery, BuildStatDistribution(values, name, detail));
}

StatResult ShowStatHistory(QChart* chart, Dataset& tmpQuery, const TextList& values, const TextList& labels,
                           const std::string& name, const std::string& detail) {
    return Show(chart, tmpQuery, BuildStatHistory(values, labels, name, detail));
}
