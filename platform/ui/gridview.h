#pragma once
// The table view every grid of the program is made from. Assistive technology
// reads it as the user sees it: a table of the shown columns only (a hidden
// column is not there at all), each column answering its title as its header,
// even while the grid has no row; every cell named by what it shows; a check
// box cell with a toggle action that ticks or unticks it as a click does.
// The focus and selection events name their cell in that same numbering, and
// a check box cell tells when it is ticked or unticked.
// Every grid selects whole rows, lets Tab go on to the next control, and shows
// a narrow row indicator of fixed row heights at its left.
#include <QAccessible>
#include <QTableView>

#include <vector>

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // The model columns shown, left to right as the grid shows them.
    std::vector<int> shownColumns() const;
    // Ticks or unticks the check box at `index` as the user asks it (a click,
    // Space, or the cell's accessible toggle). Here: the model's check state flips.
    virtual void toggleCheck(const QModelIndex& index);

protected:
    // A check box cell whose data changes tells assistive technology its checked state.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    // Tells assistive technology of `kind` at the cell of `index`, in the numbering of the grid's accessible children.
    void tellCell(const QModelIndex& index, QAccessible::Event kind);
    void tellCheckState(const QModelIndex& index);
};
