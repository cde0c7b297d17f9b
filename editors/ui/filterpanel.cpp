#include "filterpanel.h"

#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "core/ui/shellcontext.h"
#include "editors/defaultconditionsbuilder.h"
#include "editors/filtercommands.h"
#include "editors/filterrows.h"
#include "editors/ui/datasetfieldedit.h"
#include "editors/ui/editorcommands.h"
#include "editors/ui/filtergrid.h"
#include "platform/convert.h"
#include "platform/switchlock.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

namespace {

const QString kConditionField = "Condition";
const QString kCaptionField = "Condition_Caption";
const QString kBaseFiltersSql = "Select * from Filters where Condition_Type = '1'";
const QString kAdvancedFiltersSql = "Select * from Filters where Condition_Type = '2' or Condition_Type = '3'";

// The filter menu's commands that build default conditions, with their number of drawings.
struct GenerateCommand {
    const char* objectName;
    const char* caption;
    int drawings;
    bool namesCurrentDrawing = false;  // its caption names the current drawing as the menu shows
};
constexpr GenerateCommand kGenerateCommands[] = {
    {"Default1", "Generate Default Conditions - Previous 20 Drawings", 20},
    {"GenerateCurrentDrawingsCondition1", "Generate Current Drawings Condition", 1, true},
    {"GenerateDefaultConditionLeast2Drawings1", "Generate Default Conditions - Previous 2 Drawings", 2},
    {"GenerateDefaultConditionLeast3Drawings1", "Generate Default Conditions - Previous 3 Drawings", 3},
    {"GenerateDefaultConditionLeast5Drawings1", "Generate Default Conditions - Previous 5 Drawings", 5},
    {"GenerateDefaultConditionLeast20Drawings1", "Generate Default Conditions - Previous 10 Drawings", 10},
    {"GenerateDefaultConditionLeast30Drawings1", "Generate Default Conditions - Previous 30 Drawings", 30},
    {"GenerateDefaultConditionTheLast50Drawings1", "Generate Default Conditions - Previous 50 Drawings", 50},
};

// Lets the window system map a window that has just been shown, so that the
// repaints that follow reach the screen; gives up after a short while.
void WaitUntilExposed(QWidget* window) {
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    } while (!(window->windowHandle() && window->windowHandle()->isExposed()) && clock.elapsed() < 200);
}

// The builder's progress window: shown for the run, freed at its end or when it fails.
class BuilderProgress {
public:
    explicit BuilderProgress(QWidget* owner) : progress_(owner, 23) {
        ProgressWindow& form = progress_.form();
        form.showMessage("Building filters default value now, please wait...");
        WaitUntilExposed(&form);
        form.repaintLabel();
    }

    void step() { progress_.form().step(); }

private:
    ScopedProgressWindow progress_;
};

// A grid's hint; the status line follows it at once while the mouse is over the grid.
void SetGridHint(FilterGrid* grid, const QString& hint) {
    SetHint(grid, hint);
    if (!grid->underMouse()) return;
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(grid, &tip);
}

// A disabled item standing in the place of a command another part of the program connects.
QAction* AddCommandPlace(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setEnabled(false);
    return action;
}

QWidget* MakePage(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setLayout(new QVBoxLayout);
    return page;
}

}  // namespace

FilterPanel::FilterPanel(ShellContext& shell, QWidget* owner) : QWidget(owner), shell_(shell), owner_(owner) {
    setObjectName("FilterPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    filterPages_ = new QTabWidget(this);
    filterPages_->setObjectName("RzPageControl2");
    filterPages_->setStyleSheet("QTabBar::tab { color: navy; }");
    basePage_ = MakePage("TabSheet4");
    advancedPage_ = MakePage("TabSheet5");
    filterPages_->addTab(basePage_, "Base Filters");
    filterPages_->addTab(advancedPage_, "Advanced Filters");
    connect(filterPages_, &QTabWidget::currentChanged, this,
            [this] { Guarded([this] { loadFiltersOfPageOnShow(); }); });

    buildMenu();
    // The title bar with its "Menu" button, above the pages.
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(new QLabel("  Setup 2: Filter.", bar), 1);
    menuButton_ = new QPushButton("Menu", bar);
    menuButton_->setObjectName("MenuButtonTwo");
    menuButton_->setMenu(filterMenu_);
    row->addWidget(menuButton_);
    column->addWidget(bar);
    column->addWidget(filterPages_, 1);

    baseFiltersGrid_ = makeGrid(basePage_, "DBGridEhFBase");
    advancedFiltersGrid_ = makeGrid(advancedPage_, "DBGridEhAdv1");

    conditionEdit_ = new DatasetFieldEdit(shell_.dataModule().filterRows, kConditionField.toStdString(), basePage_);
    conditionEdit_->setObjectName("condDBEditEh");
    conditionEdit_->setReadOnly(true);
    SetHint(conditionEdit_, "Set Condition");
    conditionEdit_->button()->setAccessibleName("Set Condition");
    conditionEdit_->hide();
    connect(conditionEdit_, &DatasetFieldEdit::buttonClicked, this,
            [this] { Guarded([this] { onConditionEditButtonClicked(); }); });

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        const auto entered = [from, to](const QWidget* page) {
            return to && page->isAncestorOf(to) && !(from && page->isAncestorOf(from));
        };
        if (entered(basePage_)) Guarded([this] { onBasePageEntered(); });
        if (entered(advancedPage_)) Guarded([this] { onAdvancedPageEntered(); });
    });
}

FilterGrid* FilterPanel::makeGrid(QWidget* page, const QString& name) {
    auto* grid = new FilterGrid(shell_.dataModule().filterRows, page);
    grid->setObjectName(name);
    SetHint(grid, "Filters");
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    page->layout()->addWidget(grid);
    connect(grid, &FilterGrid::checkEdited, this,
            [this](const QString& key) { Guarded([&] { onFilterCheckEdited(key.toStdString()); }); });
    connect(grid, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Guarded([&] { onFilterCellClicked(index.column()); }); });
    connect(grid, &FilterGrid::painted, this, [this, grid] { Guarded([&] { placeConditionEdit(grid); }); });
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { filterMenu_->popup(grid->viewport()->mapToGlobal(at)); });
    if (name == "DBGridEhFBase") {
        connect(grid, &QAbstractItemView::doubleClicked, this,
                [this] { Guarded([this] { onBaseFilterDoubleClicked(); }); });
    }
    return grid;
}

// The panel's menu. The commands of other parts of the program stand in their
// places, disabled until those parts connect them.
void FilterPanel::buildMenu() {
    filterMenu_ = new QMenu(owner_);
    filterMenu_->setObjectName("PopupMenu2");
    AddGuardedAction(filterMenu_, "Select All Filters", "SelectAllFilters1", [this] { selectAllFilters(); });
    AddGuardedAction(filterMenu_, "Unselect All Filters", "UnselectAllFilters1", [this] { unselectAllFilters(); });
    filterMenu_->addSeparator();
    commandItems_.saveFilterSet = AddCommandPlace(filterMenu_, "Save All Filters ...", "SaveFilters1");
    commandItems_.loadFilterSet = AddCommandPlace(filterMenu_, "Load All Filters...", "LoadFilters1");
    filterMenu_->addSeparator();
    AddGuardedAction(filterMenu_, "Clear All Filter Conditions", "ClearFiltersValue1",
                     [this] { clearFilterConditions(); });
    for (const GenerateCommand& generate : kGenerateCommands) {
        const int drawings = generate.drawings;
        QAction* item = AddGuardedAction(filterMenu_, generate.caption, generate.objectName,
                                         [this, drawings] { buildDefaultConditions(drawings); });
        if (generate.namesCurrentDrawing) currentDrawingItem_ = item;
    }
    filterMenu_->addSeparator();
    commandItems_.startFiltering = AddCommandPlace(filterMenu_, "Start Filtering...", "FilteringNow1");
    filterMenu_->addSeparator();
    commandItems_.filtersReport = AddCommandPlace(filterMenu_, "Filters Report", "FiltersReport1");
    connect(filterMenu_, &QMenu::aboutToShow, this, [this] { Guarded([this] { nameCurrentDrawingInMenu(); }); });
    // New rows, or a project state read (which shows the rows again, as it always has).
    shell_.follow(ShellContext::Follower::FilterPanel, this, [this](const ShellContext::Change& change) {
        if (change.filterRows || shell_.projectState()) loadFiltersOfPageOnShow();
    });
}

bool FilterPanel::baseFiltersOnShow() const { return filterPages_->currentWidget() == basePage_; }

// ------------------------------------------------------------------ page change

void FilterPanel::loadFiltersOfPageOnShow() {
    Dataset& filters = shell_.dataModule().filterRows;
    const QWidget* page = filterPages_->currentWidget();
    if (page == basePage_) filters.setSql(kBaseFiltersSql.toStdString());
    else if (page == advancedPage_) filters.setSql(kAdvancedFiltersSql.toStdString());
    else return;
    filters.open();
}

// ------------------------------------------------------------------ grid events

void FilterPanel::onFilterCheckEdited(const std::string& newKey) {
    DataModule& data = shell_.dataModule();
    Dataset& filters = data.filterRows;
    const int kind = StrToIntDef(filters.asString("Condition_Tag"), 0);
    WriteCurrentRow(filters, {{"Checked", CheckedTextFor(newKey, kind, shell_.lottery().matchCount)}});
    const QString hint = QString("Total Selected: %1 Filters").arg(CountCheckedFilters(data.mainConnection));
    SetGridHint(baseFiltersOnShow() ? baseFiltersGrid_ : advancedFiltersGrid_, hint);
}

void FilterPanel::onFilterCellClicked(int column) {
    // Both grids show the same columns.
    if (baseFiltersGrid_->columnTitle(column) != "Filter Name") return;
    const QString caption =
        QString::fromStdString(shell_.dataModule().filterRows.asString(kCaptionField.toStdString()));
    for (FilterGrid* grid : {baseFiltersGrid_, advancedFiltersGrid_}) {
        if (!grid->isHidden()) SetGridHint(grid, "Filter Name: " + caption);
    }
}

void FilterPanel::placeConditionEdit(FilterGrid* grid) {
    // Both grids fill their pages at the same origin, so a cell's place serves on either page.
    const QRect cell = grid->currentCellRect(kConditionField);
    if (cell.isNull()) {
        conditionEdit_->hide();
        return;
    }
    if (conditionEdit_->geometry() != cell) conditionEdit_->setGeometry(cell);
    if (!conditionEdit_->isVisible()) {
        conditionEdit_->show();
        conditionEdit_->raise();
    }
}

// The condition edit floats over the grid of the page that the focus last entered.
void FilterPanel::moveConditionEditTo(FilterGrid* grid) {
    QWidget* page = grid->parentWidget();
    if (conditionEdit_->parentWidget() == page) return;
    conditionEdit_->setParent(page);
    grid->viewport()->update();
}

void FilterPanel::onBasePageEntered() { moveConditionEditTo(baseFiltersGrid_); }

void FilterPanel::onAdvancedPageEntered() { moveConditionEditTo(advancedFiltersGrid_); }

void FilterPanel::steerOffConditionColumn() {
    for (FilterGrid* grid : {baseFiltersGrid_, advancedFiltersGrid_}) {
        if (!grid->isHidden() && grid->currentField() == kConditionField) grid->selectField(kCaptionField);
    }
}

void FilterPanel::onConditionEditButtonClicked() {
    OpenConditionEditorForCurrentRow(owner_, EditorContextOf(shell_));
    // The edit shows what the editor stored.
    conditionEdit_->refresh();
}

void FilterPanel::onBaseFilterDoubleClicked() { OpenAssistantForFilterRow(owner_, EditorContextOf(shell_)); }

void FilterPanel::clearFilterConditions() { ClearFiltersValue(owner_, shell_.dataModule(), !baseFiltersOnShow()); }

void FilterPanel::fillFiltersMenu(QMenu* menu) {
    AddGuardedAction(menu, "Select All Filters", "SelectAllFilters2", [this] { selectAllFilters(); });
    AddGuardedAction(menu, "Unselect All Filters", "UnselectAllFilters2", [this] { unselectAllFilters(); });
    menu->addSeparator();
    commandItems_.saveFilterSetInMainMenu = AddCommandPlace(menu, "Save Filters ...", "SaveFilters2");
    commandItems_.loadFilterSetInMainMenu = AddCommandPlace(menu, "Load Filters...", "LoadFilters2");
    menu->addSeparator();
    AddGuardedAction(menu, "Clear All Filter Condition", "ClearFiltersValue2", [this] { clearFilterConditions(); });
    AddGuardedAction(menu, "Generate Default Condition", "BuildDefaultValue1", [this] { buildDefaultConditions(20); });
    menu->addSeparator();
    commandItems_.startFilteringInMainMenu = AddCommandPlace(menu, "Started Filtering...", "FilteringNow2");
}

void FilterPanel::nameCurrentDrawingInMenu() {
    currentDrawingItem_->setText("Generate Current Drawings Conditions(" + shell_.currentDrawingLabel() + ")");
}

// ------------------------------------------------------------------ commands

// Sets Checked on every row of the page on show. Selecting on the base page
// reads each row's kind, so that a kind the lottery cannot use stays unticked.
void FilterPanel::setCheckedOnPageOnShow(const std::string& wanted) {
    Dataset& filters = shell_.dataModule().filterRows;
    ControlsDetached detached(filters);
    loadFiltersOfPageOnShow();
    SetCheckedOnRows(filters, wanted, wanted == "1" && baseFiltersOnShow(), shell_.lottery().matchCount);
}

void FilterPanel::selectAllFilters() { setCheckedOnPageOnShow("1"); }

void FilterPanel::unselectAllFilters() { setCheckedOnPageOnShow("0"); }

void FilterPanel::buildDefaultConditions(int n) {
    if (!shell_.followDrawingsFile()) return;
    const SharedHistory shared = shell_.history();  // held for the run
    const DrawingHistory& history = *shared;
    if (history.empty()) return;
    // Held before anything shows: nothing changes while another copy is at work.
    const SwitchLock lock = SwitchLock::holdForCommand();
    // Switching to the base page reloads the base rows; on that page already,
    // the rows stay as they are (at start-up: every row of the table).
    filterPages_->setCurrentWidget(basePage_);
    const DefaultDrawings chosen = ChooseDefaultDrawings(history, shell_.currentDrawing(), n);

    Dataset& filters = shell_.dataModule().filterRows;
    filters.first();
    {
        // The window is up before the grids are detached, so that they stay
        // painted while the window system shows it.
        BuilderProgress progress(owner_);
        ControlsDetached detached(filters);
        BuilderWait(100);
        FillDefaultConditions(filters, history, chosen, shell_.lottery().matchCount, [&progress] { progress.step(); });
    }
    filters.first();
}
