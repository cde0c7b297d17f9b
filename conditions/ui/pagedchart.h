#pragma once
// A chart of a long series shown a page at a time: at most kPointsPerPage
// points from a first index on, drawn by DrawStatChart (conditions/ui/statchart.h).
// The filter assistant turns its pages with buttons; the statistics window and
// the prediction page through the series with the scroll bar under the chart.
// The points are drawn where they belong at once, never moved into place: a
// value mark that moves leaves copies of itself on the screen.
//
// Assistive technology reads the chart as a chart named by its title; it
// takes no focus, as the keyboard does nothing in it.
#include <QWidget>

#include "conditions/statistic.h"

class AxisLabelFit;
class QColor;
class QChart;
class QChartView;
class QLineSeries;
class QPainter;
class QRectF;
class QScrollBar;

// The colour the plot of `chart` is drawn on.
QColor PlotBackground(const QChart& chart);

class PagedStatChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPointsPerPage = 50;

    // When the scroll bar under the chart shows.
    enum class Pager { Always, WhenPaged, Never };
    // Which page a new series opens on.
    enum class Opening { FirstPoints, NewestPoints };

    PagedStatChart(QChart* chart, Pager pager, QWidget* parent = nullptr);

    // Replaces the points (and the title) and shows the page `opening` names.
    void setData(StatChartData data, Opening opening = Opening::FirstPoints);
    const StatChartData& data() const { return data_; }
    void setTitle(const QString& title);
    QString title() const;

    // Shows the points from index `first` on (within the points).
    void showFrom(int first);
    int firstShown() const { return first_; }
    // Pages of kPointsPerPage points: how many (1 for none), the one whose
    // first point is on show, and turning `by` pages within them.
    int pageCount() const;
    int page() const;
    void turnPages(int by);

    QChart* chart() const;
    // The name assistive tools give the chart.
    void setChartAccessibleName(const QString& name);
    // Paints the chart as it shows into `target` of `painter` (a page to print).
    void renderChart(QPainter& painter, const QRectF& target);

protected:
    // The chart's view and the scroll bar under it, for a kind of chart to dress.
    QChartView* view() const { return view_; }
    QScrollBar* pager() const { return pager_; }
    // Draws the points first .. first + kPointsPerPage - 1: DrawStatChart,
    // then dressPage, then fitLabels.
    virtual void drawPage(int first);
    // The chart's own look of a drawn page (series marks, axis fonts).
    virtual void dressPage() {}
    // Marks every point of `line` with its value, in the line's colour made to
    // read on the plot, kept inside the plot area (the axes leave room for the
    // marks there). The line must be in a chart.
    static void markPointValues(QLineSeries* line);
    // Fits the axes' labels to the chart's size after a page is drawn.
    void fitLabels();

private:
    QChartView* view_;
    QScrollBar* pager_;
    AxisLabelFit* labelFit_;
    Pager pagerShown_;
    StatChartData data_;
    int first_ = 0;
};
