#pragma once
// Axis labels that read whole at the chart's size. A chart cuts a label that
// has less room than its text needs down to "...": the value axis ticks only
// as often as its labels have room for, the points' axis shows only as many
// of its labels as fit side by side (every n-th, ending with the last), and
// when the points carry their values, the axes leave room for those labels
// inside the plot area. The chart is refitted whenever its plot area changes.
#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <limits>
#include <vector>

class QCategoryAxis;
class QChart;
class QFont;
class QValueAxis;

// The room a label takes on the chart, as the chart measures it, turned by
// `angle` degrees.
QSizeF LabelRoom(const QFont& font, const QString& text, qreal angle = 0);

// Gives the horizontal axis the labels of the points at `xs` (ascending): at
// most `mostShown` of them and as many as the chart has room for. The axis
// spans the points with half a point's room on either side.
void SetPointLabels(QCategoryAxis* axis, const QStringList& labels, const std::vector<double>& xs,
                    int mostShown = std::numeric_limits<int>::max());

// Ticks the value axis on whole numbers (1, 2 or 5 times a power of ten apart)
// over the values low .. high, with at most `mostTicks` ticks and at least
// `headroom` of the axis's span above `high` (0 .. 1).
void SetValueTicks(QValueAxis* axis, double low, double high, int mostTicks, double headroom = 0);

// Keeps the labels of one chart's axes readable as the chart's size changes.
class AxisLabelFit : public QObject {
    Q_OBJECT
public:
    explicit AxisLabelFit(QChart* chart);
    // Fits the axes to the plot area as it is now (after new points are drawn).
    void refit();

private:
    void fitValueAxis(QValueAxis* axis);
    void fitPointAxis(QCategoryAxis* axis);
    // The height of the point labels when the chart's line shows them, else 0.
    qreal pointLabelHeight() const;
    qreal pointLabelWidth() const;
    // LabelRoom, each label measured once: a refit measures the same labels again.
    QSizeF room(const QFont& font, const QString& text, qreal angle = 0) const;

    QChart* chart_;
    bool fitting_ = false;
    mutable QHash<QString, QSizeF> rooms_;  // by font, angle and text
};
