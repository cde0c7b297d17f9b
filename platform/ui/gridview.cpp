#include "gridview.h"

#include "gridaccessible.h"

#include <QHeaderView>

GridView::GridView(QWidget* parent) : QTableView(parent) {
    InstallGridAccessible();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);           // Tab goes on to the next control; the arrow keys move in the grid
    verticalHeader()->setFixedWidth(12);  // a row indicator, not row numbers
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

std::vector<int> GridView::shownColumns() const {
    std::vector<int> shown;
    if (!model()) return shown;
    const QHeaderView* titles = horizontalHeader();
    for (int visual = 0; visual < titles->count(); ++visual) {
        const int column = titles->logicalIndex(visual);
        if (column >= 0 && !titles->isSectionHidden(column)) shown.push_back(column);
    }
    return shown;
}

void GridView::toggleCheck(const QModelIndex& index) {
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid()) return;
    setCurrentIndex(index);
    model()->setData(index, state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// Qt's table view numbers a cell among every column of the model, hidden ones
// included, where the grid's children leave hidden columns out: the grid tells
// these events itself and skips the table view's own handlers, which do
// nothing else.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    tellCell(current, QAccessible::Focus);
    QAbstractItemView::currentChanged(current, previous);
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    tellCell(selected.indexes().value(0), QAccessible::SelectionAdd);
    tellCell(deselected.indexes().value(0), QAccessible::SelectionRemove);
    QAbstractItemView::selectionChanged(selected, deselected);
}

void GridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (!QAccessible::isActive() || !(roles.isEmpty() || roles.contains(Qt::CheckStateRole))) return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const QModelIndex cell = model()->index(row, column, topLeft.parent());
            if (cell.flags().testFlag(Qt::ItemIsUserCheckable)) tellCheckState(cell);
        }
    }
}

void GridView::tellCheckState(const QModelIndex& index) {
    const int child = GridChildIndex(*this, index);
    if (child < 0) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void GridView::tellCell(const QModelIndex& index, QAccessible::Event kind) {
    if (!QAccessible::isActive() || !index.isValid()) return;
    const int child = GridChildIndex(*this, index);
    if (child < 0) return;
    QAccessibleEvent event(this, kind);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}
