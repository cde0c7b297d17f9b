#pragma once
// The grid of filter rows: the rows of the filters query with their check
// boxes. Ticking a box does not write the row: the grid reports the new key
// and leaves the update to its owner. Tab and Shift+Tab move between the
// cells and, past the last or the first cell, on to the next or previous
// control; Ctrl+Tab and Ctrl+Shift+Tab go there from any cell, before a page
// control around the grid could take them to turn its pages.
#include "platform/ui/datasetmodel.h"

class FilterGrid : public DataGrid {
    Q_OBJECT
public:
    explicit FilterGrid(Dataset& filters, QWidget* parent = nullptr);

    // Field shown in the current cell's column ("" when no cell is current).
    QString currentField() const;
    // Makes the column of `field` current in the current row.
    void selectField(const QString& field);
    QString columnTitle(int column) const;
    // The current cell in the coordinates of the grid's parent, when it lies
    // in the column of `field` and in view; a null rectangle otherwise.
    QRect currentCellRect(const QString& field) const;
    // A tick or untick of the check box at `index` as the user asks it (a
    // click, Space, or the cell's accessible toggle): the cell becomes current
    // and checkEdited reports the new key; the row itself is not written.
    void toggleCheck(const QModelIndex& index) override;

signals:
    // The user ticked ("1") or unticked ("0") the current row's check box.
    void checkEdited(const QString& newKey);
    // The viewport has been painted (current cell, scroll or size may have changed).
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The cell that Tab (next) or Shift+Tab moves to; invalid past the grid's ends.
    QModelIndex tabTarget(bool next);
    int columnOfField(const QString& field) const;
    void hideDetailColumns();
};
