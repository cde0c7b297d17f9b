/*
 * Shows the filters query as an eight-column grid whose four detail columns stay hidden, in a
 * fixed yellow-and-bold look. Check box toggles never reach the model: the delegate routes them to
 * toggleCheck, which makes the cell current and emits checkEdited with the new key, leaving the
 * write to the owner. Tab and Shift+Tab walk the cells until the view would wrap, then leave the
 * grid. Ctrl+Tab is claimed at ShortcutOverride so it always leaves the grid. Every paint emits
 * painted, so an owner can reposition anything laid over currentCellRect.
 */
#include "filtergrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <utility>

namespace {

// Entries are field, title and width; an empty title marks a column that is hidden anyway.
std::vector<GridColumn> FilterColumns() {
    std::vector<GridColumn> columns = {
        {"ID", "ID", 20},
        {"Checked", "Checked", 48},
        {"Condition_Caption", "Filter Name", 93},
        {"Condition_Name", "", 55},
        {"Condition_Type", "", 0},
        {"Condition_Tag", "", 0},
        {"Condition", "Condition", 70},
        {"Condition_Memo", "", 0},
    };
    // Index 1 is the "Checked" entry, so reordering the list must move these two lines with it.
    columns[1].checkBox = true;
    columns[1].namedAfterField = "Condition_Caption";
    return columns;
}

// The columns hideDetailColumns hides; a new detail field must be added here to stay out of view.
bool IsDetailColumn(const QString& field) {
    return field == "Condition_Name" || field == "Condition_Type" || field == "Condition_Tag" ||
           field == "Condition_Memo";
}

// Reports a check box toggle to the grid instead of writing it into the model.
class CheckReportingDelegate : public QStyledItemDelegate {
public:
    explicit CheckReportingDelegate(FilterGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Overriding this keeps the base delegate from writing the check state into the model. Cells
    // that are not checkable, are disabled, have no check state, or get a non-toggle event return
    // false and go on to the view.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const Qt::ItemFlags flags = model->flags(index);
        if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)) return false;
        const QVariant state = index.data(Qt::CheckStateRole);
        if (!state.isValid()) return false;
        if (!isToggle(event, option, index)) return false;
        // The press goes on to the grid, which makes the clicked cell current.
        if (event->type() == QEvent::MouseButtonPress) return false;
        // A double click on the box is swallowed without toggling; its second release still
        // toggles, so each click counts once.
        if (event->type() == QEvent::MouseButtonDblClick) return true;
        grid_->toggleCheck(index);
        return true;
    }

private:
    // A left click on the check indicator, or Space / Select on the cell.
    bool isToggle(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        // Only releases reach the toggle: presses and double clicks return before it in
        // editorEvent.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                // The indicator rectangle is computed from the same style option used for
                // painting, so the hit area matches the drawn box.
                QStyleOptionViewItem item(option);
                initStyleOption(&item, index);
                const QWidget* widget = option.widget;
                const QStyle* style = widget ? widget->style() : QApplication::style();
                const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
                const auto* mouse = static_cast<QMouseEvent*>(event);
                return mouse->button() == Qt::LeftButton && box.contains(mouse->position().toPoint());
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                return key == Qt::Key_Space || key == Qt::Key_Select;
            }
            default: return false;
        }
    }

    FilterGrid* grid_;
};

// Light yellow cells in bold black, the focused cell sky blue, navy titles.
// Set through palettes and fonts: a style sheet per grid costs more to set up.
void ApplyFilterGridLook(QTableView& grid) {
    QPalette cells = grid.palette();
    cells.setColor(QPalette::Base, QColor(255, 255, 217));
    cells.setColor(QPalette::Text, Qt::black);
    cells.setColor(QPalette::Highlight, QColor(166, 202, 240));
    cells.setColor(QPalette::HighlightedText, Qt::black);
    grid.setPalette(cells);
    QFont cellFont("MS Sans Serif");
    cellFont.setPixelSize(12);
    cellFont.setBold(true);
    grid.setFont(cellFont);
    QHeaderView* titles = grid.horizontalHeader();
    QPalette titleColours = titles->palette();
    titleColours.setColor(QPalette::ButtonText, QColor(Qt::darkBlue));
    titles->setPalette(titleColours);
    QFont titleFont = titles->font();
    titleFont.setPixelSize(11);
    titleFont.setBold(false);
    titles->setFont(titleFont);
}

}  // namespace

FilterGrid::FilterGrid(Dataset& filters, QWidget* parent) : DataGrid(filters, FilterColumns(), parent) {
    // The delegate is parented to the grid, which owns and deletes it.
    setItemDelegate(new CheckReportingDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers, cells cannot be edited in place; the delegate is the only way to
    // change a tick.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplyFilterGridLook(*this);
    hideDetailColumns();
    // Re-applied after every reset so the detail columns stay hidden whatever columns the reset
    // brings.
    connect(datasetModel(), &QAbstractItemModel::modelReset, this, &FilterGrid::hideDetailColumns);
}

// Only the check state is read: Checked gives "0"; Unchecked or partly checked gives "1". The cell
// is made current before the signal so a handler reading the current row gets the toggled row. The
// box changes only once the owner updates the row.
void FilterGrid::toggleCheck(const QModelIndex& index) {
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid()) return;
    setCurrentIndex(index);
    emit checkEdited(state.toInt() == Qt::Checked ? "0" : "1");
}

void FilterGrid::hideDetailColumns() {
    const auto& columns = datasetModel()->columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        setColumnHidden(static_cast<int>(c), IsDetailColumn(columns[c].field));
    }
}

// First column bound to `field`, or -1 when none is.
int FilterGrid::columnOfField(const QString& field) const {
    const auto& columns = datasetModel()->columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].field == field) return static_cast<int>(c);
    }
    return -1;
}

QString FilterGrid::currentField() const {
    const QModelIndex current = currentIndex();
    const auto& columns = datasetModel()->columns();
    // Returns "" when no cell is current or its column lies past the column list.
    if (!current.isValid() || current.column() >= static_cast<int>(columns.size())) return {};
    return columns[static_cast<size_t>(current.column())].field;
}

void FilterGrid::selectField(const QString& field) {
    const int column = columnOfField(field);
    const QModelIndex current = currentIndex();
    // Keeps the current row; does nothing when the field is unknown or no cell is current.
    if (column < 0 || !current.isValid()) return;
    setCurrentIndex(datasetModel()->index(current.row(), column));
}

QString FilterGrid::columnTitle(int column) const {
    const auto& columns = datasetModel()->columns();
    return column >= 0 && column < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(column)].title
                                                                    : QString();
}

// Null when `field` is empty or not the current column, or when the cell is not wholly inside the
// viewport, so a partly scrolled-out cell counts as out of view. Without a parent, the rectangle
// is in the grid's own coordinates.
QRect FilterGrid::currentCellRect(const QString& field) const {
    if (currentField() != field || field.isEmpty()) return {};
    const QRect cell = visualRect(currentIndex());
    if (!cell.isValid() || !viewport()->rect().contains(cell)) return {};
    const QWidget* host = parentWidget() ? parentWidget() : this;
    return QRect(viewport()->mapTo(host, cell.topLeft()), cell.size());
}

namespace {

// Ctrl+Tab or Ctrl+Shift+Tab (which some keyboards send as Ctrl+Backtab).
bool IsControlTab(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && key.modifiers().testFlag(Qt::ControlModifier);
}

}  // namespace

bool FilterGrid::event(QEvent* event) {
    // Accepting the override makes Qt deliver Ctrl+Tab as a key press to the grid, instead of
    // firing a shortcut that owns that key.
    if (event->type() == QEvent::ShortcutOverride && IsControlTab(*static_cast<QKeyEvent*>(event))) {
        event->accept();  // the key press comes to the grid, not to a shortcut
        return true;
    }
    return DataGrid::event(event);
}

void FilterGrid::keyPressEvent(QKeyEvent* event) {
    if (!IsControlTab(*event)) {
        DataGrid::keyPressEvent(event);
        return;
    }
    // Backtab, or Tab with Shift, counts as previous.
    const bool next = event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier);
    // Calls the base directly, bypassing this class's override, so focus leaves the grid instead
    // of moving from cell to cell.
    DataGrid::focusNextPrevChild(next);
    event->accept();
}

bool FilterGrid::focusNextPrevChild(bool next) {
    // While the grid has focus, Tab moves within it; at either end tabTarget is invalid and the
    // base moves focus to the next or previous control.
    if (hasFocus()) {
        const QModelIndex target = tabTarget(next);
        if (target.isValid()) {
            setCurrentIndex(target);
            return true;
        }
    }
    return DataGrid::focusNextPrevChild(next);
}

QModelIndex FilterGrid::tabTarget(bool next) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return {};
    // At the last cell, MoveNext wraps to the first cell.
    const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!target.isValid()) return {};
    // The view's own move wraps around at the ends: there the grid is left.
    const auto place = [this](const QModelIndex& index) {
        return std::pair(verticalHeader()->visualIndex(index.row()), horizontalHeader()->visualIndex(index.column()));
    };
    // Pairs compare row first, then column, in on-screen order. Example: current at visual (3, 6),
    // the last cell; MoveNext gives (0, 0), which is not greater, so the result is invalid and
    // focus leaves the grid.
    const bool onward = next ? place(target) > place(current) : place(target) < place(current);
    return onward ? target : QModelIndex();
}

void FilterGrid::paintEvent(QPaintEvent* event) {
    // Emitted after every paint, once the base has drawn.
    DataGrid::paintEvent(event);
    emit painted();
}
