/*
 * A table view for the statistics pages that can keep its first columns in view by laying a second
 * GridView (the frozen view) over its left side. The overlay shares the grid's model, selection
 * model and delegate, so selection, current cell and cell colours are one across both. Vertical
 * scrolling is mirrored both ways, and the frozen columns' widths and hiding follow the grid's
 * header. keepFocusOffFrozen pushes any current cell in a frozen column back to a free column.
 * Font, title font, palette and geometry changes all end in updateFrozenView, and a model reset
 * restores the form's title font and title-sized widths.
 */
#include "statistics/ui/statisticgrid.h"

#include <QHeaderView>
#include <QScrollBar>

#include "platform/ui/columnfit.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/readablecolours.h"
#include "statistics/ui/widecells.h"

namespace {

// The least width resetColumns gives a column, whatever its title: a title 30 pixels wide gets 30
// + 16 = 46, raised to 64.
constexpr int kNarrowestColumn = 64;

// Draws the focused cell on the grid's focus background and a cell's text in
// the colour the grid gives it, but for the other selected cells, which show
// in the selection colours (long texts as LongTextDelegate draws them).
class CellColourDelegate : public LongTextDelegate {
public:
    explicit CellColourDelegate(StatisticGrid* grid) : LongTextDelegate(grid), grid_(grid) {}

protected:
    // The frozen view uses this same delegate, so grid_ is always the main grid; with the shared
    // selection model its current index is the one current cell of both views.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        LongTextDelegate::initStyleOption(option, index);
        ColourGridCell(*option, index == grid_->currentIndex(), grid_->focusBackground(),
                       grid_->textColourOf(index.column(), option->text));
    }

private:
    StatisticGrid* grid_;
};

// Sizes of 0 or below become 1 point, since a QFont needs a positive point size: zooming down to 0
// draws at 1 point.
QFont FontOf(const QString& name, int size) { return QFont(name, std::max(size, 1)); }

}  // namespace

StatisticGrid::StatisticGrid(QAbstractItemModel* shown, const QString& name, int frozenColumns, QWidget* parent)
    : GridView(parent), frozen_(frozenColumns) {
    setModel(shown);
    fit_ = new ColumnFit(*this);  // before the widths set below, which it takes as minimums
    fit_->fitBeforePainting();    // a refreshed page paints once, its columns fitted
    if (auto* rows = qobject_cast<DatasetModel*>(shown)) KeepCursorInStep(*this, *rows);
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new CellColourDelegate(this));
    auto* titleStyle = new WideTitleStyle;
    titleStyle->setParent(horizontalHeader());
    horizontalHeader()->setStyle(titleStyle);
    QPalette look = palette();
    look.setColor(QPalette::Text, QColor(0, 0, 128));
    setPalette(look);
    // frozenView_ is still null here, so the updateFrozenView these call returns at once; the
    // overlay takes the fonts when a later resize or geometry update calls updateFrozenView.
    applyFont();
    applyTitleFont();
    // Every change of the current cell, by keys, click or code, and on either view, passes through
    // keepFocusOffFrozen.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &StatisticGrid::keepFocusOffFrozen);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) { emit cellClicked(index.column()); });
    // Built after the delegate, palette and selection model are set, because the overlay takes
    // them over.
    if (frozen_ > 0) buildFrozenView();
    // Columns built anew from the dataset's fields take the form's title font and show again.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        // A reset drops any title font the tools set: the form's 9-point title font comes back.
        titleFontSize_ = kFormFontSize;
        titleFontName_ = kFormFontName;
        applyTitleFont();
        resetColumns();
    });
}

void StatisticGrid::buildFrozenView() {
    // Per-pixel sideways scrolling lets scrollTo move by exactly the pixels a cell lies hidden
    // under the overlay.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    frozenView_ = new GridView(this);
    frozenView_->setObjectName(objectName() + "Frozen");
    frozenView_->setModel(model());
    frozenView_->setSelectionModel(selectionModel());
    frozenView_->setItemDelegate(itemDelegate());
    frozenView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frozenView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the grid as focus proxy, a click on the overlay gives the keyboard focus to the main
    // grid, so key navigation always runs there.
    frozenView_->setFocusPolicy(Qt::ClickFocus);
    frozenView_->setFocusProxy(this);
    frozenView_->verticalHeader()->hide();
    // The overlay's column widths can't be dragged; they only copy the main grid's.
    frozenView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozenView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenView_->setFrameShape(QFrame::NoFrame);
    frozenView_->setContextMenuPolicy(Qt::NoContextMenu);  // the grid's menu
    // Puts the main viewport under the overlay, so the frozen columns paint on top of the grid's
    // first columns.
    viewport()->stackUnder(frozenView_);
    // Mirrored both ways; a scroll bar emits valueChanged only when its value changes, so the pair
    // settles after one round.
    connect(frozenView_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozenView_->verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // resetColumns sets this flag and updates the overlay once at the end rather than at each
        // column.
        if (!resettingColumns_) followFrozenColumn(column);
    });
    connect(frozenView_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.column()); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { updateFrozenView(); });
}

// Sums the widths of the frozen columns that are not hidden, stopping at the model's column count:
// frozen 2, widths 64 and 80, column 1 hidden, gives 64.
int StatisticGrid::frozenWidth() const {
    int width = 0;
    for (int c = 0; c < frozen_ && c < model()->columnCount(); ++c) {
        if (!isColumnHidden(c)) width += columnWidth(c);
    }
    return width;
}

void StatisticGrid::updateFrozenView() {
    if (!frozenView_) return;
    for (int c = 0; c < model()->columnCount(); ++c) {
        // Every column past the frozen ones is hidden in the overlay, so it shows only the frozen
        // columns, and those only where the grid shows them.
        frozenView_->setColumnHidden(c, c >= frozen_ || isColumnHidden(c));
        if (c < frozen_) frozenView_->setColumnWidth(c, columnWidth(c));
    }
    frozenView_->setFont(font());
    frozenView_->setPalette(palette());
    frozenView_->horizontalHeader()->setFont(horizontalHeader()->font());
    // The overlay's title row is as tall as the grid's, so its rows line up with the grid's rows.
    const int headerHeight = horizontalHeader()->sizeHint().height();
    frozenView_->horizontalHeader()->setFixedHeight(headerHeight);
    // (A new default size reaches every row: set only when it changed.)
    if (frozenView_->verticalHeader()->defaultSectionSize() != verticalHeader()->defaultSectionSize()) {
        frozenView_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    }
    // Placed right of the row header and inside the frame, frozenWidth wide, covering titles and
    // viewport: row header 30, frame 1, widths 64 and 80 give x 31, y 1, width 144.
    frozenView_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                             viewport()->height() + headerHeight);
    // After the move the overlay's rows are set back in line with the grid's current scroll
    // position.
    frozenView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void StatisticGrid::followFrozenColumn(int column) {
    // Only a frozen column's width or showing changes the frozen view, and
    // never the height of the titles: measuring them again at every column
    // the form or the fit sets would cost more than the rest of a refresh.
    if (!frozenView_ || column >= frozen_) return;
    frozenView_->setColumnHidden(column, isColumnHidden(column));
    frozenView_->setColumnWidth(column, columnWidth(column));
    // Only the width changes; the overlay's height is left to updateFrozenView.
    frozenView_->resize(frozenWidth(), frozenView_->height());
}

void StatisticGrid::resizeEvent(QResizeEvent* event) {
    GridView::resizeEvent(event);
    updateFrozenView();
}

void StatisticGrid::updateGeometries() {
    GridView::updateGeometries();
    // fit_ is still null while the constructor's setModel runs, hence the check.
    if (fit_) fit_->fitLater();  // columns shown or hidden change the room left
    updateFrozenView();
}

void StatisticGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    GridView::scrollTo(index, hint);
    if (!frozenView_ || !index.isValid() || index.column() < frozen_) return;
    // A cell under the frozen columns scrolls out from under them.
    const int hiddenBy = frozenWidth() - visualRect(index).left();
    if (hiddenBy > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenBy);
}

// Without a current cell, the free column last recorded by keepFocusOffFrozen or
// focusFirstFreeColumn, or -1 if none was.
int StatisticGrid::focusedColumn() const { return currentIndex().isValid() ? currentIndex().column() : focusColumn_; }

void StatisticGrid::focusFirstFreeColumn() {
    // With every column frozen there is no free column, and nothing changes.
    if (model()->columnCount() <= frozen_) return;
    focusColumn_ = frozen_;
    // With no rows only the column is remembered; with no current row (row -1) row 0 is taken.
    if (model()->rowCount() > 0) setCurrentIndex(model()->index(std::max(currentIndex().row(), 0), frozen_));
}

void StatisticGrid::keepFocusOffFrozen(const QModelIndex& current, const QModelIndex& previous) {
    // Records every free column that becomes current, so focusedColumn can give it back once the
    // rows are gone.
    if (current.isValid() && current.column() >= frozen_) focusColumn_ = current.column();
    // Returns for the slot's own nested call (movingFocus_), for no cell, and for a free column.
    if (movingFocus_ || !current.isValid() || current.column() >= frozen_) return;
    const int before = previous.isValid() ? previous.column() : focusColumn_;
    // The previous column when it was free, else the first free one: frozen 2 and previous column
    // 4 give column 4; a first click on column 0 gives column 2.
    const int column = before >= frozen_ ? before : frozen_;
    if (column >= model()->columnCount()) return;
    // setCurrentIndex calls this slot again at once; the flag makes that nested call return.
    movingFocus_ = true;
    setCurrentIndex(model()->index(current.row(), column));
    movingFocus_ = false;
}

std::optional<QColor> StatisticGrid::textColourOf(int column, const QString& text) const {
    // Without a callback every cell keeps the grid's own text colour.
    return textColour_ ? textColour_(column, text) : std::nullopt;
}

void StatisticGrid::setFontSize(int size) {
    fontSize_ = size;
    applyFont();
}

void StatisticGrid::setTitleFontSize(int size) {
    titleFontSize_ = size;
    applyTitleFont();
}

void StatisticGrid::setFontName(const QString& name) {
    fontName_ = name;
    applyFont();
}

void StatisticGrid::setTitleFontName(const QString& name) {
    titleFontName_ = name;
    applyTitleFont();
}

QColor StatisticGrid::background() const { return palette().color(QPalette::Base); }

void StatisticGrid::setBackground(const QColor& colour) {
    QPalette look = palette();
    look.setColor(QPalette::Base, colour);
    setPalette(look);
    // The overlay takes the new palette too, so its background matches.
    updateFrozenView();
}

void StatisticGrid::applyFont() {
    const QFont font = FontOf(fontName_, fontSize_);
    setFont(font);
    // Rows are the font's line height plus 6: a 15-pixel line gives 21-pixel rows.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    updateFrozenView();
}

void StatisticGrid::applyTitleFont() {
    horizontalHeader()->setFont(FontOf(titleFontName_, titleFontSize_));
    updateFrozenView();
}

void StatisticGrid::resetColumns() {
    // The frozen columns follow once, not at every column.
    resettingColumns_ = true;
    const QFontMetrics metrics(horizontalHeader()->font());
    for (int c = 0; c < model()->columnCount(); ++c) {
        setColumnHidden(c, false);
        const QString title = model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Measured with the title font now set, so the reset handler applies its title font first:
        // a title 100 pixels wide gets 116. ColumnFit may widen these later.
        setColumnWidth(c, std::max(kNarrowestColumn, metrics.horizontalAdvance(title) + 16));
    }
    resettingColumns_ = false;
    updateFrozenView();
}
