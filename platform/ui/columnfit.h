#pragma once
// Column widths that fit their text. The widths a grid's owner sets (and those
// a drag on the column titles leaves) are minimums: a column grows to show its
// title and the text of the cells in view, measured in the grid's fonts, and
// the last column shown takes the room left at the grid's right.
// A column may give way: one whose cells can grow without end (a list that
// lengthens with the data) shows its title whole, and its cells only as far
// as the grid's room goes once the other columns show whole; a cell it cuts
// short shows its whole text as its tool tip.
#include <QHash>
#include <QObject>
#include <QSet>

class QHeaderView;
class QPoint;
class QTableView;
class QWidget;

class ColumnFit : public QObject {
    Q_OBJECT
public:
    // Follows the view's model as it is now; made once the model is set.
    explicit ColumnFit(QTableView& view);

    // The width a column keeps at least: the last one set on it, or the
    // titles' default.
    int minimumWidth(int column) const;
    // Sets the width a column keeps at least (a width set on the view through
    // its header is taken as one too, but only when it changes the column).
    void setMinimumWidth(int column, int width);
    // Forgets the widths set on the columns (their set changes with a model reset).
    void forgetMinimums() { minimums_.clear(); }
    // Makes a column give way to the others (see above).
    void setGivesWay(int column);

    // Fits the columns now, or once control returns to the event loop (many
    // changes in a row then cost one fit).
    void fitNow();
    void fitLater();
    // Makes a fit left for later run just before the view's window paints, if
    // that comes first: the columns then show fitted at once, not first as
    // they were and then again fitted.
    void fitBeforePainting() { beforePainting_ = true; }

    // The width the columns shown need side by side, each at least its
    // minimum and wide enough for its title and for the cells of the first
    // `rows` rows (not only those in view; a column that gives way counts
    // with its title only), as a window opening at its content's size asks it.
    int wholeWidth(int rows) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width the column's title and the text of its cells in view need.
    int neededWidth(int column) const;
    // The least width of a column: its minimum, and its title's width.
    int titledWidth(int column) const;
    // The widest cell of a column among the rows [first, last].
    int cellsWidth(int column, int first, int last) const;
    int fittedWidth(int column) const;
    void noteSetWidth(int column, int width);
    // Shows a cell's whole text as its tool tip when its column cuts it short.
    bool showCutCellTip(const QPoint& at);

    QTableView& view_;
    QWidget* const viewport_;
    QHeaderView* const header_;
    QHash<int, int> minimums_;
    QSet<int> givingWay_;
    bool fitting_ = false;
    bool pending_ = false;
    bool beforePainting_ = false;
};

// The fit of a view's columns, or nullptr when it has none.
ColumnFit* ColumnFitOf(const QTableView& view);
