#pragma once
// The line chart of one column of a statistics page: a point per drawing,
// red, marked with its value and labelled with the drawing; at most fifty
// points at a time, the rest reached by panning along the horizontal axis.
#include <QWidget>
#include <vector>

#include "statistics/columnchart.h"

class QChart;
class QChartView;
class QScrollBar;

class StatisticChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPointsPerPage = 50;

    StatisticChart(const QString& name, QWidget* parent = nullptr);

    // Replaces the points and shows the newest of them.
    void setPoints(std::vector<ColumnPoint> points);
    void setTitle(const QString& title);
    QString title() const;
    const std::vector<ColumnPoint>& points() const { return points_; }

    // Shows the points from index `first` on (at most kPointsPerPage of them).
    void showFrom(int first);
    int firstShown() const;
    QChart* chart() const;
    QScrollBar* panBar() const { return pan_; }

private:
    void draw(int first);
    QChartView* view_;
    QScrollBar* pan_;
    std::vector<ColumnPoint> points_;
};
