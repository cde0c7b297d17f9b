#include "conditions/ui/statchart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QSet>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "conditions/ui/axislabels.h"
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
    SetValueTicks(axis, std::floor(lo), std::ceil(hi), 11);
    axis->setLabelFormat("%.0f");
}

// Bars stand at 0, 1, 2 ... on the same kind of point axis as a line's
// points, so that both show only the labels they have room for.
void DrawStatChart(QChart* chart, const StatChartData& data) {
    const QColor red = TColorToQColor(TColors::Red);
    RemoveAxes(chart);
    QAbstractSeries* drawn = nullptr;
    std::vector<double> xs;
    if (data.bars) {
        QBarSeries* series = FirstSeries<QBarSeries>(chart);
        series->clear();
        if (!data.points.empty()) {
            auto* set = new QBarSet(QString());
            set->setColor(red);
            set->setBorderColor(red);
            for (const StatPoint& point : data.points) {
                set->append(point.y);
                xs.push_back(static_cast<double>(xs.size()));
            }
            series->append(set);
        }
        drawn = series;
    } else {
        QLineSeries* series = FirstSeries<QLineSeries>(chart);
        series->clear();
        series->setColor(red);
        series->setPointsVisible(true);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(data.points.size()));
        for (const StatPoint& point : data.points) {
            points.append(QPointF(point.x, point.y));
            xs.push_back(point.x);
        }
        series->replace(points);
        drawn = series;
    }
    if (!data.points.empty()) {
        auto* xAxis = new QCategoryAxis;
        SetPointLabels(xAxis, LabelsOf(data.points), xs);
        chart->addAxis(xAxis, Qt::AlignBottom);
        drawn->attachAxis(xAxis);
        QValueAxis* yAxis = ValueAxis(data.points);
        chart->addAxis(yAxis, Qt::AlignLeft);
        drawn->attachAxis(yAxis);
    }
    chart->setTitle(ToQString(data.title));
}

namespace {

StatResult Show(QChart* chart, Dataset& shown, StatResult result) {
    ShowStatTable(shown, result);
    DrawStatChart(chart, result.chart);
    return result;
}

}  // namespace

void ShowStatTable(Dataset& shown, const StatResult& result) { ShowTmpRows(shown, result.rows); }

StatResult ShowStatDistribution(QChart* chart, Dataset& shown, const TextList& values, const std::string& name,
                                const std::string& detail) {
    return Show(chart, shown, BuildStatDistribution(values, name, detail));
}

StatResult ShowStatHistory(QChart* chart, Dataset& shown, const TextList& values, const TextList& labels,
                           const std::string& name, const std::string& detail) {
    return Show(chart, shown, BuildStatHistory(values, labels, name, detail));
}
