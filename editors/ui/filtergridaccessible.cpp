/*
 * Exposes a FilterGrid to assistive technology as a table. Install registers, once, a factory that
 * answers for widgets of class FilterGrid with a FilterGridAccessible. That interface numbers a
 * header row and a header column before the data cells. It hands out lightweight FilterGridCell
 * objects that cell() creates on demand, registers with QAccessible and caches by (row, column),
 * so repeated requests return the same interface. The cache is emptied, and its interfaces
 * deleted, on any model change and on destruction. A checkable cell offers the toggle action,
 * which goes through FilterGrid::toggleCheck, the same path as a click.
 */
#include "filtergridaccessible.h"

#include "editors/ui/filtergrid.h"

#include <QHeaderView>
#include <QPointer>
#include <QWindow>

namespace {

// One cell of a filter grid; row or column -1 is a header cell, both -1 the corner.
class FilterGridCell : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    // The grid is held by QPointer, so once the grid is destroyed the cell reports itself invalid
    // instead of reaching a deleted widget.
    FilterGridCell(FilterGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    // Only upper bounds are tested, so header cells with -1 pass. A cached cell turns invalid when
    // rows or columns are removed.
    bool isValid() const override {
        return grid_ && row_ < grid_->model()->rowCount() && column_ < grid_->model()->columnCount();
    }
    // Cells are not QObjects; the grid is the only object involved.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    // A cell is named by what it shows (an empty cell has an empty name), a
    // header cell by its title as the grid shows it.
    QString text(QAccessible::Text kind) const override {
        // Only Name and Value are answered, and the corner has no text. Headers and cells alike
        // prefer the accessible text role and fall back to the displayed text.
        if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Value)) return {};
        if (row_ < 0 && column_ < 0) return {};
        QAbstractItemModel* model = grid_->model();
        if (row_ < 0 || column_ < 0) {
            const Qt::Orientation orientation = row_ < 0 ? Qt::Horizontal : Qt::Vertical;
            const int section = row_ < 0 ? column_ : row_;
            const QString spoken = model->headerData(section, orientation, Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? model->headerData(section, orientation, Qt::DisplayRole).toString() : spoken;
        }
        const QString spoken = index().data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index().data(Qt::DisplayRole).toString() : spoken;
    }

    // Returns screen coordinates. Header cells measure their header section; data cells map the
    // view's visual rectangle out of the viewport. The corner yields a null rectangle.
    QRect rect() const override {
        if (!isValid() || (row_ < 0 && column_ < 0)) return {};
        if (row_ < 0) return sectionRect(grid_->horizontalHeader(), column_);
        if (column_ < 0) return sectionRect(grid_->verticalHeader(), row_);
        const QRect cell = grid_->visualRect(index());
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override {
        if (row_ < 0 && column_ >= 0) return QAccessible::ColumnHeader;
        if (column_ < 0 && row_ >= 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Hidden columns, such as the detail columns, are reported invisible. Header cells stop
        // here with no selection or check state.
        if (column_ >= 0 && grid_->isColumnHidden(column_)) state.invisible = true;
        if (row_ < 0 || column_ < 0) return state;
        const QModelIndex cell = index();
        state.selectable = state.focusable = true;
        state.selected = grid_->selectionModel()->isSelected(cell);
        state.focused = grid_->currentIndex() == cell;
        if (checkable()) {
            state.checkable = true;
            // Compared with Qt::Checked, so a partly checked box reads as unchecked.
            state.checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        return state;
    }

    // Only the table-cell and action interfaces are offered; any other type yields null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    // A cell's header is the title of its column and the row indicator of its row.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (row_ < 0 || column_ < 0 || !owner()) return {};
        return {owner()->headerCell(-1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (row_ < 0 || column_ < 0 || !owner()) return {};
        return {owner()->headerCell(row_, -1)};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override {
        return checkable() ? QStringList{toggleAction()} : QStringList();
    }
    // The toggle only emits the grid's checkEdited; the row changes when the grid's owner writes
    // it.
    void doAction(const QString& name) override {
        if (name == toggleAction() && checkable()) grid_->toggleCheck(index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QModelIndex index() const { return grid_->model()->index(row_, column_); }
    // Null when the grid's interface is not a FilterGridAccessible, and then the header lists are
    // empty.
    const FilterGridAccessible* owner() const { return dynamic_cast<const FilterGridAccessible*>(parent()); }
    // A section spans the whole header across its orientation. The position is relative to the
    // header's viewport and is mapped to the screen from there.
    static QRect sectionRect(const QHeaderView* header, int section) {
        const int at = header->sectionViewportPosition(section);
        const QRect shown = header->orientation() == Qt::Horizontal
                                ? QRect(at, 0, header->sectionSize(section), header->height())
                                : QRect(0, at, header->width(), header->sectionSize(section));
        return QRect(header->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    // The same flag test the grid's delegate makes before it toggles.
    bool checkable() const {
        return isValid() && row_ >= 0 && column_ >= 0 && (index().flags() & Qt::ItemIsUserCheckable) &&
               (index().flags() & Qt::ItemIsEnabled);
    }

    QPointer<FilterGrid> grid_;
    int row_;
    int column_;
};

QAccessibleInterface* FilterGridFactory(const QString& className, QObject* object) {
    // Only the exact class name matches; the qobject_cast guards against another class reporting
    // that name.
    if (className != QLatin1String("FilterGrid")) return nullptr;
    auto* grid = qobject_cast<FilterGrid*>(object);
    return grid ? new FilterGridAccessible(grid) : nullptr;
}

}  // namespace

FilterGridAccessible::FilterGridAccessible(FilterGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// Deletes every cell interface this table registered.
FilterGridAccessible::~FilterGridAccessible() { forgetCells(); }

void FilterGridAccessible::Install() {
    // The static local runs its initializer once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(FilterGridFactory);
        return true;
    }();
    (void)installed;
}

FilterGrid* FilterGridAccessible::grid() const { return static_cast<FilterGrid*>(widget()); }

QAccessible::Role FilterGridAccessible::role() const { return QAccessible::Table; }

// Children as Qt numbers them for a table view: a header row and a header
// column before the cells, row by row.
int FilterGridAccessible::childCount() const { return (rowCount() + 1) * (columnCount() + 1); }

QAccessibleInterface* FilterGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    const int perRow = columnCount() + 1;
    // Example with 8 columns, so perRow 9: index 0 gives (-1, -1), the corner; index 3 gives (-1,
    // 2), column 2's header; index 10 gives (0, 0), the first data cell.
    return cell(index / perRow - 1, index % perRow - 1);
}

int FilterGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // tableCellInterface is not const, hence the cast; only cells whose parent is this table are
    // numbered.
    const QAccessibleTableCellInterface* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                                                      : nullptr;
    if (!cell || child->parent() != this) return -1;
    // The inverse of child(): cell (0, 0) with 8 columns gives 1 × 9 + 0 + 1 = 10.
    return (cell->rowIndex() + 1) * (columnCount() + 1) + cell->columnIndex() + 1;
}

// Hits only data cells: indexAt works on the viewport, which holds no header cells.
QAccessibleInterface* FilterGridAccessible::childAt(int x, int y) const {
    const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = grid()->indexAt(at);
    return index.isValid() ? cell(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* FilterGridAccessible::focusChild() const {
    const QModelIndex current = grid()->currentIndex();
    return current.isValid() ? cell(current.row(), current.column()) : nullptr;
}

void* FilterGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* FilterGridAccessible::cellAt(int row, int column) const {
    // Only data cells; header cells come from headerCell.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return cell(row, column);
}

int FilterGridAccessible::columnCount() const { return grid()->model()->columnCount(); }

int FilterGridAccessible::rowCount() const { return grid()->model()->rowCount(); }

int FilterGridAccessible::selectedCellCount() const {
    return static_cast<int>(grid()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> FilterGridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) cells << cell(index.row(), index.column());
    return cells;
}

QString FilterGridAccessible::columnDescription(int column) const { return grid()->columnTitle(column); }

QString FilterGridAccessible::rowDescription(int) const { return {}; }

// Any change drops every cached cell so no interface keeps a stale (row, column); later requests
// create and register fresh ones.
void FilterGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) { forgetCells(); }

QAccessibleInterface* FilterGridAccessible::headerCell(int row, int column) const {
    // Exactly one of row and column must be -1: (-1, 2) is column 2's header and (4, -1) row 4's.
    // The corner and data cells yield null.
    if (row < -1 || column < -1 || row >= rowCount() || column >= columnCount() || (row >= 0) == (column >= 0)) {
        return nullptr;
    }
    return cell(row, column);
}

QAccessibleInterface* FilterGridAccessible::cell(int row, int column) const {
    const QPair<int, int> key(row, column);
    if (const auto known = cells_.constFind(key); known != cells_.constEnd()) {
        return QAccessible::accessibleInterface(*known);
    }
    auto* made = new FilterGridCell(grid(), row, column);
    // The registry owns the new interface and returns its id; the cache keeps the id, and
    // forgetCells deletes the interface through it.
    cells_.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

void FilterGridAccessible::forgetCells() {
    for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}
