#pragma once
// The grid of filter rows: the rows of the filters query with their check
// boxes. Ticking a box does not write the row: the grid reports the new key
// and leaves the update to its owner.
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

private:
    int columnOfField(const QString& field) const;
    void hideDetailColumns();
};
