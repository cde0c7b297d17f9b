#pragma once
// A line chart that shows its points a page at a time (at most 50), with a
// scroll bar below it to page through a long series; the horizontal axis
// carries the labels of the points on show.
#include <QString>
#include <QWidget>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QScrollBar;
class QValueAxis;
class QCategoryAxis;

struct ChartPoint {
    double x = 0;
    double y = 0;
    QString label;
};

class PagedLineChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPointsPerPage = 50;
    static constexpr int kLabelsPerPage = 10;

    explicit PagedLineChart(QWidget* parent = nullptr);

    // Replaces every point; the chart shows the first page.
    void setPoints(std::vector<ChartPoint> points, const QColor& color);
    void setTitle(const QString& title);

    QChart* chart() const;
    QLineSeries* series() const { return series_; }
    QScrollBar* pager() const { return pager_; }
    // Labels on the horizontal axis: those of every fifth point on show (every
    // point's when ten or fewer are on show), ending with the newest.
    QStringList shownLabels() const;

private:
    void showPage(int first);
    // The point whose x lies nearest (the points are in ascending x).
    const ChartPoint* nearestPoint(double x) const;

    QChartView* view_;
    QLineSeries* series_;
    QCategoryAxis* xAxis_;
    QValueAxis* yAxis_;
    QScrollBar* pager_;
    std::vector<ChartPoint> points_;
};
