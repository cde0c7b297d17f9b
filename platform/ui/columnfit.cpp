/*
 * ColumnFit is made as a child of the view and watches its model, scroll bar, header and events.
 * Every change goes through fitLater, which merges a burst of changes into one fitNow run on a
 * zero timer, or on the window's next UpdateRequest when fitBeforePainting was asked. fitNow gives
 * each shown column its minimum or fitted width, shares the viewport's spare room, and resizes the
 * header with fitting_ set. While fitting_ is set, noteSetWidth ignores the resizes, so only
 * widths set by others become minimums.
 */
#include "platform/ui/columnfit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <vector>

ColumnFit::ColumnFit(QTableView& view)
    : QObject(&view), view_(view), viewport_(view.viewport()), header_(view.horizontalHeader()) {
    QHeaderView* header = header_;
    // A resize made by anyone but fitNow becomes that column's minimum (see noteSetWidth).
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { noteSetWidth(column, width); });
    if (QAbstractItemModel* model = view_.model()) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            // The columns may differ after a reset, so widths set on the old ones no longer apply.
            forgetMinimums();
            fitLater();
        });
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
            connect(model, signal, this, &ColumnFit::fitLater);
        }
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::fitLater);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFit::fitLater);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::fitLater);
    }
    // Scrolling brings other rows into view, and their cells may need other widths.
    connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, this, &ColumnFit::fitLater);
    view_.installEventFilter(this);
    view_.viewport()->installEventFilter(this);
    header->installEventFilter(this);
    // Only the rows in view are measured (Qt would measure a thousand rows).
    header->setResizeContentsPrecision(0);
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
    // The window is filtered only while a fit is pending and beforePainting_ is set (fitLater
    // installs the filter, fitNow removes it).
    if (watched == view_.window() && event->type() == QEvent::UpdateRequest) {
        if (pending_) fitNow();  // the window paints next: the columns show fitted at once
    }
    // (Compared with the pointers kept: the view may be half destroyed, its
    // children going, when their last events come.)
    if (watched != &view_ && watched != viewport_ && watched != header_) return QObject::eventFilter(watched, event);
    if (watched == viewport_ && event->type() == QEvent::ToolTip &&
        showCutCellTip(static_cast<QHelpEvent*>(event)->pos())) {
        // Consuming the event keeps Qt from showing its own tip over the one just shown.
        return true;
    }
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show: fitLater(); break;
        case QEvent::Resize:
            // Only the viewport's size changes the room the columns share.
            if (watched == viewport_) fitLater();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

void ColumnFit::noteSetWidth(int column, int width) {
    // Zero widths and hidden columns never become minimums, nor do the resizes fitNow makes
    // itself.
    if (fitting_ || width <= 0 || view_.isColumnHidden(column)) return;
    setMinimumWidth(column, width);
}

void ColumnFit::setMinimumWidth(int column, int width) {
    minimums_.insert(column, width);
    fitLater();
}

void ColumnFit::setGivesWay(int column) {
    givingWay_.insert(column);
    fitLater();
}

int ColumnFit::minimumWidth(int column) const {
    // A column never set falls back to the header's default section size.
    return minimums_.value(column, view_.horizontalHeader()->defaultSectionSize());
}

int ColumnFit::neededWidth(int column) const {
    const QAbstractItemView& items = view_;  // the measure of the cells in view is public there
    return std::max(view_.horizontalHeader()->sectionSizeHint(column), items.sizeHintForColumn(column));
}

int ColumnFit::titledWidth(int column) const {
    return std::max(minimumWidth(column), header_->sectionSizeHint(column));
}

int ColumnFit::cellsWidth(int column, int first, int last) const {
    const QAbstractItemModel* model = view_.model();
    int widest = 0;
    for (int row = first; row <= last; ++row) {
        widest = std::max(widest, view_.sizeHintForIndex(model->index(row, column)).width());
    }
    // The grid line takes a pixel of the cell, as in Qt's own measure.
    return widest > 0 && view_.showGrid() ? widest + 1 : widest;
}

int ColumnFit::wholeWidth(int rows) const {
    const QAbstractItemModel* model = view_.model();
    if (!model) return 0;
    // With rows 50 and 10 model rows, lastRow is 9; with rows 0 it is -1, cellsWidth then measures
    // nothing and the title alone counts.
    const int lastRow = std::min(rows, model->rowCount()) - 1;
    int total = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view_.isColumnHidden(c)) continue;
        total += givingWay_.contains(c) ? titledWidth(c) : std::max(titledWidth(c), cellsWidth(c, 0, lastRow));
    }
    return total;
}

int ColumnFit::fittedWidth(int column) const { return std::max(minimumWidth(column), neededWidth(column)); }

void ColumnFit::fitLater() {
    if (pending_) return;
    pending_ = true;
    // A view that is its own window already has this filter, so it is not installed twice.
    if (QWidget* window = view_.window(); beforePainting_ && window != &view_) window->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        // fitNow may already have run before painting, which clears pending_, so the timer then
        // does nothing.
        if (pending_) fitNow();
    });
}

void ColumnFit::fitNow() {
    pending_ = false;
    if (QWidget* window = view_.window(); window != &view_) window->removeEventFilter(this);
    const QAbstractItemModel* model = view_.model();
    // A grid out of sight is fitted when it shows: its cells in view are not known before.
    if (!model || !view_.isVisible()) return;
    const int count = model->columnCount();
    // The width stays 0 for hidden columns, and fitNow leaves their sections untouched.
    std::vector<int> widths(static_cast<size_t>(std::max(count, 0)), 0);
    int total = 0;
    int last = -1;
    for (int c = 0; c < count; ++c) {
        if (view_.isColumnHidden(c)) continue;
        widths[static_cast<size_t>(c)] = givingWay_.contains(c) ? titledWidth(c) : fittedWidth(c);
        total += widths[static_cast<size_t>(c)];
        last = c;
    }
    // Example: viewport 500, a fixed column fitted at 100, and a giving-way column titled at 80
    // whose cells need 300. Total is 180 and the room left is 320. The giving-way column takes
    // min(220, 320) = 220, leaving 100, which goes to the last shown column.
    int freeRoom = view_.viewport()->width() - total;
    // The columns that give way take what their cells need of the room left, in turn.
    for (int c = 0; c < count && freeRoom > 0; ++c) {
        if (!givingWay_.contains(c) || view_.isColumnHidden(c)) continue;
        const int more = std::min(fittedWidth(c) - widths[static_cast<size_t>(c)], freeRoom);
        if (more <= 0) continue;
        widths[static_cast<size_t>(c)] += more;
        freeRoom -= more;
    }
    // When the columns need more than the viewport, freeRoom is negative and no column is narrowed
    // below its width.
    if (last >= 0 && freeRoom > 0) widths[static_cast<size_t>(last)] += freeRoom;
    QHeaderView* header = view_.horizontalHeader();
    // Set around the resizes so that sectionResized, through noteSetWidth, records none of them as
    // a minimum.
    fitting_ = true;
    for (int c = 0; c < count; ++c) {
        const int width = widths[static_cast<size_t>(c)];
        if (width > 0 && header->sectionSize(c) != width) header->resizeSection(c, width);
    }
    fitting_ = false;
}

bool ColumnFit::showCutCellTip(const QPoint& at) {
    const QModelIndex index = view_.indexAt(at);
    if (!index.isValid() || !givingWay_.contains(index.column())) return false;
    // A tip shows only for a giving-way column whose cell needs more width than the column has.
    if (view_.sizeHintForIndex(index).width() <= view_.columnWidth(index.column())) return false;
    const QRect cell = view_.visualRect(index);
    // Passing the cell's rectangle makes the tip go once the pointer leaves that cell.
    QToolTip::showText(viewport_->mapToGlobal(at), index.data(Qt::DisplayRole).toString(), viewport_, cell);
    return true;
}

ColumnFit* ColumnFitOf(const QTableView& view) {
    // The constructor makes the fit a direct child of the view, so only direct children are
    // searched.
    return view.findChild<ColumnFit*>(QString(), Qt::FindDirectChildrenOnly);
}
