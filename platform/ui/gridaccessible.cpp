/*
 * Exposes a GridView to Qt's accessibility layer as a table whose child numbering leaves hidden
 * columns out. GridAccessible maps child numbers and table coordinates to model rows and columns
 * through ShownColumns, which copies the grid's shown columns each time it is built. It hands out
 * GridCell objects, one per model row and column. Each is registered with QAccessible and cached
 * in cells_ until rows or columns change or the description is destroyed. Each GridCell reads its
 * text, geometry, state and header cells from the live grid and model. GridChildIndex gives
 * GridView the same numbering for the events it sends.
 */
#include "gridaccessible.h"

#include "accessiblefactory.h"
#include "gridview.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// Declared ahead so that GridCell::owner can name the table type before it is defined.
class GridAccessible;

// The grid's shown columns in the table's numbering: the model column of each
// table column, and back.
struct ShownColumns {
    // The columns are copied when this is built, so each use sees the grid's columns as they are
    // at that moment.
    explicit ShownColumns(const GridView& grid) : columns(grid.shownColumns()) {}
    int count() const { return static_cast<int>(columns.size()); }
    // Table columns out of range, -1 included, give -1; with columns {0, 2, 3}, table column 1
    // gives model column 2 and table column 3 gives -1.
    int modelColumn(int tableColumn) const {
        return tableColumn >= 0 && tableColumn < count() ? columns[static_cast<size_t>(tableColumn)] : -1;
    }
    // A hidden or unknown model column gives -1; with columns {0, 2, 3}, model column 3 gives
    // table column 2.
    int tableColumn(int modelColumn) const {
        const auto at = std::find(columns.begin(), columns.end(), modelColumn);
        return at == columns.end() ? -1 : static_cast<int>(at - columns.begin());
    }
    std::vector<int> columns;
};

// Numbers children row by row, with a leading header row (tableRow -1) and a leading indicator
// column (tableColumn -1); with 5 rows and 3 shown columns, tableRow 1 and tableColumn 2 give
// (1+1)*(3+1)+2+1 = 11, and the corner (-1, -1) gives 0.
int ChildIndex(int rows, int tableRow, int shownColumns, int tableColumn) {
    if (tableRow < -1 || tableRow >= rows) return -1;
    return (tableRow + 1) * (shownColumns + 1) + tableColumn + 1;
}

// One cell of a grid by its model row and column; row -1 is the header row,
// column -1 the row indicators, both -1 the corner.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    // The grid is held by a QPointer, so a cell that outlives its grid reads as invalid instead of
    // reaching a deleted widget.
    GridCell(GridView* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    // A cell of a column hidden since it was handed out is no longer valid.
    bool isValid() const override {
        // The header row (-1) passes the row test; a row at or past the model's row count fails
        // it, as after rows are removed.
        if (!grid_ || !grid_->model() || row_ >= grid_->model()->rowCount()) return false;
        // Row indicators and the corner (column -1) need only the row test; any other column must
        // still exist in the model and be shown.
        return column_ < 0 || (column_ < grid_->model()->columnCount() && !grid_->isColumnHidden(column_));
    }
    // A cell has no QObject of its own; the grid's description is its parent.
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
        // Name and Value give the same text; every other kind, and any invalid cell, gives an
        // empty string.
        if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Value)) return {};
        if (row_ < 0 && column_ < 0) return {};
        QAbstractItemModel* model = grid_->model();
        if (row_ < 0 || column_ < 0) {
            // A column title is read from the horizontal header by model column, a row indicator
            // from the vertical header by row.
            const Qt::Orientation orientation = row_ < 0 ? Qt::Horizontal : Qt::Vertical;
            const int section = row_ < 0 ? column_ : row_;
            const QString spoken = model->headerData(section, orientation, Qt::AccessibleTextRole).toString();
            // The accessible-text role is used first; when it is empty, the header's shown text is
            // used.
            return spoken.isEmpty() ? model->headerData(section, orientation, Qt::DisplayRole).toString() : spoken;
        }
        const QString spoken = index().data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index().data(Qt::DisplayRole).toString() : spoken;
    }

    QRect rect() const override {
        // Rectangles are in global screen coordinates; the corner has none.
        if (!isValid() || (row_ < 0 && column_ < 0)) return {};
        if (row_ < 0) return sectionRect(grid_->horizontalHeader(), column_);
        if (column_ < 0) return sectionRect(grid_->verticalHeader(), row_);
        // visualRect is relative to the viewport, so its top-left is mapped from the viewport, not
        // from the grid widget.
        const QRect cell = grid_->visualRect(index());
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    // A cell with a check box is a check box: the desktop's accessibility bus
    // carries no "checkable" state, and a plain cell reads as checkable only
    // once it is ticked.
    QAccessible::Role role() const override {
        // The corner (both -1) falls through to checkable(), which is false for it, so it reads as
        // a plain cell.
        if (row_ < 0 && column_ >= 0) return QAccessible::ColumnHeader;
        if (column_ < 0 && row_ >= 0) return QAccessible::RowHeader;
        return checkable() ? QAccessible::CheckBox : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Header and indicator cells carry no selection, focus or check state.
        if (row_ < 0 || column_ < 0) return state;
        const QModelIndex cell = index();
        state.selectable = state.focusable = true;
        // Only MultiSelection and ExtendedSelection mark a cell multi- or extended-selectable;
        // other modes leave both false.
        state.multiSelectable = grid_->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = grid_->selectionMode() == QAbstractItemView::ExtendedSelection;
        state.selected = grid_->selectionModel() && grid_->selectionModel()->isSelected(cell);
        state.focused = grid_->currentIndex() == cell;
        if (checkable()) {
            state.checkable = true;
            // Only a fully checked cell counts as checked; a partially checked one reads as
            // unchecked.
            state.checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        return state;
    }

    // Only the table cell and action interfaces are offered; any other type gives null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    // A cell's headers are the title of its column and the indicator of its row.
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Gives the table column, which differs from the model column once columns are hidden or
    // moved.
    int columnIndex() const override {
        return isValid() && column_ >= 0 ? ShownColumns(*grid_).tableColumn(column_) : -1;
    }
    // Rows need no mapping because no row is left out of the table; the header row reads -1.
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Only a check box cell that is enabled and user-checkable offers the toggle action.
    QStringList actionNames() const override { return checkable() ? QStringList{toggleAction()} : QStringList(); }
    void doAction(const QString& name) override {
        // Goes through GridView::toggleCheck, the same path as a click; any other action name, or
        // a cell that is no longer checkable, does nothing.
        if (name == toggleAction() && checkable()) grid_->toggleCheck(index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Indexes the model's top level; a header or indicator cell, with a row or column of -1, gets
    // an invalid index.
    QModelIndex index() const { return grid_->model()->index(row_, column_); }
    const GridAccessible* owner() const;
    // Builds the section's band across the full thickness of the header, at the offset the header
    // gives it in its viewport, then maps it to global coordinates.
    static QRect sectionRect(const QHeaderView* header, int section) {
        const int at = header->sectionViewportPosition(section);
        const QRect shown = header->orientation() == Qt::Horizontal
                                ? QRect(at, 0, header->sectionSize(section), header->height())
                                : QRect(0, at, header->width(), header->sectionSize(section));
        return QRect(header->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    // Both user-checkable and enabled are needed, so a disabled check box reads as a plain cell
    // and cannot be toggled.
    bool checkable() const {
        if (!isValid() || row_ < 0 || column_ < 0) return false;
        const Qt::ItemFlags flags = index().flags();
        return (flags & Qt::ItemIsUserCheckable) && (flags & Qt::ItemIsEnabled);
    }

    QPointer<GridView> grid_;
    int row_;
    int column_;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(GridView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The registered cells are deleted together with the table that handed them out.
    ~GridAccessible() override { forgetCells(); }

    // One extra row and one extra column for the headers: 2 rows and 3 shown columns give 3*4 = 12
    // children; a grid with no model has none.
    int childCount() const override { return grid()->model() ? (rowCount() + 1) * (columnCount() + 1) : 0; }
    // Reverses ChildIndex: with 3 shown columns, child 11 gives row 11/4-1 = 1 and table column
    // 11%4-1 = 2, which is then mapped to its model column; child 0 is the corner.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const int perRow = columnCount() + 1;
        const int tableColumn = index % perRow - 1;
        const int column = tableColumn < 0 ? -1 : ShownColumns(*grid()).modelColumn(tableColumn);
        return cell(index / perRow - 1, column);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only a valid cell whose parent is this very description gets a number.
        if (!child || !child->isValid() || child->parent() != this) return -1;
        // tableCellInterface is not a const member in Qt, hence the cast.
        const QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        // The cell's table column is used, so the number matches the current column order.
        return cell ? ChildIndex(rowCount(), cell->rowIndex(), columnCount(), cell->columnIndex()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into the viewport and looked up among the grid's items; a hit
        // in a hidden column gives none.
        const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() && !grid()->isColumnHidden(index.column()) ? cell(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = grid()->currentIndex();
        return current.isValid() && !grid()->isColumnHidden(current.column()) ? cell(current.row(), current.column())
                                                                              : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Takes a table column and turns it into a model column, because cells are cached by model
    // column.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount()) return nullptr;
        const int modelColumn = ShownColumns(*grid()).modelColumn(column);
        return modelColumn < 0 ? nullptr : cell(row, modelColumn);
    }
    int columnCount() const override { return grid()->model() ? ShownColumns(*grid()).count() : 0; }
    int rowCount() const override { return grid()->model() ? grid()->model()->rowCount() : 0; }
    // The column title is the model's shown header text for the mapped column; an unknown table
    // column gives an empty string.
    QString columnDescription(int column) const override {
        const int modelColumn = ShownColumns(*grid()).modelColumn(column);
        return modelColumn < 0 ? QString() : grid()->model()->headerData(modelColumn, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }

    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    // Follows the selection model's order and leaves out cells of hidden columns.
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (!grid()->selectionModel()) return cells;
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
            if (!grid()->isColumnHidden(index.column())) cells << cell(index.row(), index.column());
        }
        return cells;
    }
    // Checks every row against every shown column, so the cost grows with rows times shown
    // columns.
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (!grid()->selectionModel()) return rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (isRowSelected(row)) rows << row;
        }
        return rows;
    }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnSelected(column)) columns << column;
        }
        return columns;
    }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    // A row (a column) is selected when every shown cell of it is.
    bool isRowSelected(int row) const override {
        const QItemSelectionModel* selection = grid()->selectionModel();
        // With no shown column, no row counts as selected, instead of every row matching by
        // default.
        if (!selection || row < 0 || row >= rowCount() || columnCount() == 0) return false;
        for (int column : ShownColumns(*grid()).columns) {
            if (!selection->isSelected(grid()->model()->index(row, column))) return false;
        }
        return true;
    }
    bool isColumnSelected(int column) const override {
        const QItemSelectionModel* selection = grid()->selectionModel();
        const int modelColumn = ShownColumns(*grid()).modelColumn(column);
        // With no rows, no column counts as selected; otherwise the selection model checks the
        // whole column under the grid's root index.
        if (!selection || modelColumn < 0 || rowCount() == 0) return false;
        return selection->isColumnSelected(modelColumn, grid()->rootIndex());
    }
    bool selectRow(int row) override {
        return selectLine(row, true, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    bool unselectRow(int row) override {
        return selectLine(row, true, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    bool selectColumn(int column) override {
        return selectLine(column, false, QItemSelectionModel::Select | QItemSelectionModel::Columns);
    }
    bool unselectColumn(int column) override {
        return selectLine(column, false, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    }
    // Forgets the cells it handed out once the grid's rows or columns change;
    // a cell whose data changes stays the same cell.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // Rows or columns coming or going change which (row, column) a cached cell stands for, so
        // every cell is dropped; a plain data change keeps them.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) forgetCells();
    }

    // The title cell of a model column, or the indicator cell of a row.
    QAccessibleInterface* headerCell(int row, int column) const {
        // Exactly one of row and column must be negative; both negative (the corner) or both
        // non-negative give none.
        if ((row >= 0) == (column >= 0)) return nullptr;
        // The column bound is the model's full column count, not the shown columns.
        if (row >= rowCount() || column >= grid()->model()->columnCount()) return nullptr;
        return cell(row, column);
    }

private:
    // The widget given to the base at construction is always the grid.
    GridView* grid() const { return static_cast<GridView*>(widget()); }

    // Selects through one index and lets the Rows or Columns flag widen it to the whole line; a
    // column is first mapped from table to model numbering.
    bool selectLine(int line, bool isRow, QItemSelectionModel::SelectionFlags how) {
        QItemSelectionModel* selection = grid()->selectionModel();
        // A grid that allows no selection refuses every change.
        if (!selection || grid()->selectionMode() == QAbstractItemView::NoSelection) return false;
        const QModelIndex first = isRow ? grid()->model()->index(line, 0)
                                        : grid()->model()->index(0, ShownColumns(*grid()).modelColumn(line));
        // A row or column out of range gives an invalid index, and the call reports false without
        // selecting anything.
        if (!first.isValid()) return false;
        selection->select(first, how);
        return true;
    }

    // A cell by model row and column, made once and kept until the model changes.
    QAccessibleInterface* cell(int row, int column) const {
        const QPair<int, int> key(row, column);
        if (const auto known = cells_.constFind(key); known != cells_.constEnd()) {
            return QAccessible::accessibleInterface(*known);
        }
        // A new cell is registered at once, so that QAccessible owns it and forgetCells can delete
        // it by its Id.
        auto* made = new GridCell(grid(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    void forgetCells() {
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Mutable because cells are made lazily inside const lookups.
    mutable QHash<QPair<int, int>, QAccessible::Id> cells_;
};

// Null when the cell's parent is not a GridAccessible.
const GridAccessible* GridCell::owner() const { return dynamic_cast<const GridAccessible*>(parent()); }

// Only data cells have headers; a header or indicator cell gets an empty list.
QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    if (!isValid() || row_ < 0 || column_ < 0 || !owner()) return {};
    // The title cell is asked for by model column, the same key that cell() caches under.
    return {owner()->headerCell(-1, column_)};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const {
    if (!isValid() || row_ < 0 || column_ < 0 || !owner()) return {};
    return {owner()->headerCell(row_, -1)};
}

}  // namespace

void InstallGridAccessible() { InstallAccessible<GridAccessible, GridView>(); }

// Numbers a model index the way indexOfChild does, for GridView's events; with shown columns {0,
// 2} and 4 rows, index (0, 2) gives table column 1 and child (0+1)*(2+1)+1+1 = 5.
int GridChildIndex(const GridView& grid, const QModelIndex& index) {
    if (!index.isValid() || !grid.model()) return -1;
    const ShownColumns shown(grid);
    const int tableColumn = shown.tableColumn(index.column());
    if (tableColumn < 0) return -1;
    return ChildIndex(grid.model()->rowCount(), index.row(), shown.count(), tableColumn);
}
