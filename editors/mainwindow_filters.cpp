// The main window's filter side: the filter grids, their commands and the
// default-conditions builder.
#include "app/mainwindow.h"

#include "app/datamod.h"
#include "app/drawingsfile.h"
#include "app/globals.h"
#include "app/progressform.h"
#include "conditions/defaultvalues.h"
#include "editors/datasetfieldedit.h"
#include "editors/defaultconditions.h"
#include "editors/filtergrid.h"
#include "editors/filterrows.h"
#include "platform/convert.h"
#include "platform/guard.h"
#include "platform/textfile.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QThread>
#include <QWindow>

namespace {

const QString kConditionField = "Condition";
const QString kCaptionField = "Condition_Caption";

// The filter menu's commands that build default conditions, with their number of drawings.
struct GenerateCommand {
    const char* objectName;
    const char* caption;
    int drawings;
};
constexpr GenerateCommand kGenerateCommands[] = {
    {"Default1", "Generate Default Conditions - Previous 20 Drawings", 20},
    {"GenerateCurrentDrawingsCondition1", "Generate Current Drawings Condition", 1},
    {"GenerateDefaultConditionLeast2Drawings1", "Generate Default Conditions - Previous 2 Drawings", 2},
    {"GenerateDefaultConditionLeast3Drawings1", "Generate Default Conditions - Previous 3 Drawings", 3},
    {"GenerateDefaultConditionLeast5Drawings1", "Generate Default Conditions - Previous 5 Drawings", 5},
    {"GenerateDefaultConditionLeast20Drawings1", "Generate Default Conditions - Previous 10 Drawings", 10},
    {"GenerateDefaultConditionLeast30Drawings1", "Generate Default Conditions - Previous 30 Drawings", 30},
    {"GenerateDefaultConditionTheLast50Drawings1", "Generate Default Conditions - Previous 50 Drawings", 50},
};

bool BaseFiltersOnShow(const TfrmMaim& window) {
    const QWidget* page = window.RzPageControl2->currentWidget();
    return page && page->objectName() == "TabSheet4";
}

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
    explicit BuilderProgress(QWidget* owner) {
        progresForm = new TprogresForm(owner);
        progresForm->ShowMessage("Building filters default value now, please wait...");
        progresForm->show();
        WaitUntilExposed(progresForm);
        progresForm->Label->repaint();
        progresForm->ProgressBar->setRange(0, 23);
    }
    ~BuilderProgress() {
        delete progresForm;
        progresForm = nullptr;
    }
    BuilderProgress(const BuilderProgress&) = delete;
    BuilderProgress& operator=(const BuilderProgress&) = delete;

    void step() { progresForm->Step(); }
};

// One row of the builder's sweep: the positions always, the condition when the kind has one.
void FillDefaultConditionRow(Dataset& filters, const DrawingHistory& history, const DefaultDrawings& chosen, const std::string& positionsText,
                             const IntList& positions, BuilderProgress& progress) {
    const int kind = StrToInt(filters.asString("Condition_Tag"));
    filters.edit();
    filters.setField("IncludePos", positionsText);
    if (DefaultConditionTakesStep(kind, MatchCount)) {
        if (DefaultConditionWaits(kind)) QThread::msleep(200);
        progress.step();
    }
    if (const auto condition = DefaultConditionFor(kind, history, chosen, positions, MatchCount)) {
        filters.setField("Condition", *condition);
    }
}

// Visits every row once; each move posts the row before it. A failing row is
// left as it was, the rows before it keep their new values.
void FillDefaultConditions(Dataset& filters, const DrawingHistory& history, const DefaultDrawings& chosen, const std::string& positionsText,
                           const IntList& positions, BuilderProgress& progress) {
    const int rows = filters.recordCount();
    for (int row = 0; row < rows; ++row) {
        try {
            FillDefaultConditionRow(filters, history, chosen, positionsText, positions, progress);
            filters.next();
        } catch (...) {
            filters.cancel();
            throw;
        }
    }
}

// A grid's hint; the status line follows it at once while the mouse is over the grid.
void SetGridHint(FilterGrid* grid, const QString& hint) {
    SetHint(grid, hint);
    if (!grid->underMouse()) return;
    QStatusTipEvent tip(hint);
    QCoreApplication::sendEvent(grid, &tip);
}

// Rows of the whole table whose Checked is "1".
int CountCheckedFilters() {
    Dataset& query = DataMod->tmpQuery;
    query.close();
    query.setSql("select * from Filters");
    query.open();
    query.first();
    int count = 0;
    for (; !query.eof(); query.next()) {
        if (query.asString("Checked") == "1") ++count;
    }
    return count;
}

// Sets Checked on every row of the page on show. Selecting on the base page
// reads each row's kind, so that a kind the lottery cannot use stays unticked.
void SetCheckedOnPageOnShow(TfrmMaim& window, const std::string& wanted) {
    Dataset& filters = DataMod->QueFilters;
    const bool readKind = wanted == "1" && BaseFiltersOnShow(window);
    ControlsDetached detached(filters);
    window.RzPageControl2Change();
    filters.first();
    while (!filters.eof()) {
        std::string checked = wanted;
        if (readKind) checked = CheckedTextFor(wanted, StrToInt(filters.asString("Condition_Tag")), MatchCount);
        filters.edit();
        filters.setField("Checked", checked);
        filters.next();
    }
    filters.first();
}

FilterGrid* MakeFilterGrid(TfrmMaim& window, QWidget* page, const QString& name) {
    auto* grid = new FilterGrid(DataMod->QueFilters, page);
    grid->setObjectName(name);
    SetHint(grid, "Filters");
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    page->layout()->addWidget(grid);
    QObject::connect(grid, &FilterGrid::checkEdited, &window, [&window](const QString& key) {
        Guarded([&] { window.DBGridEhFBaseColumns1UpdateData(key.toStdString()); });
    });
    QObject::connect(grid, &QAbstractItemView::clicked, &window, [&window](const QModelIndex& index) {
        Guarded([&] { window.DBGridEhFBaseCellClick(index.column()); });
    });
    QObject::connect(grid, &FilterGrid::painted, &window, [&window, grid] {
        Guarded([&] { window.DBGridEhFBaseDrawColumnCell(grid); });
    });
    QObject::connect(grid, &QWidget::customContextMenuRequested, &window, [&window, grid](const QPoint& at) {
        window.PopupMenu2->popup(grid->viewport()->mapToGlobal(at));
    });
    return grid;
}

QAction* AddCommand(QMenu* menu, const QString& caption, const QString& name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The filter panel's menu. The commands of other parts of the program stand
// in their places, disabled until those parts connect them.
QMenu* MakeFilterMenu(TfrmMaim& window) {
    auto* menu = new QMenu(&window);
    menu->setObjectName("PopupMenu2");
    const auto guardedCommand = [&window, menu](const QString& caption, const QString& name, auto command) {
        QObject::connect(AddCommand(menu, caption, name), &QAction::triggered, &window,
                         [command] { Guarded(command); });
    };
    const auto laterCommand = [menu](const QString& caption, const QString& name) {
        AddCommand(menu, caption, name)->setEnabled(false);
    };
    guardedCommand("Select All Filters", "SelectAllFilters1", [&window] { window.SelectAllFilters1Click(); });
    guardedCommand("Unselect All Filters", "UnselectAllFilters1", [&window] { window.UnselectAllFilters1Click(); });
    menu->addSeparator();
    laterCommand("Save All Filters ...", "SaveFilters1");
    laterCommand("Load All Filters...", "LoadFilters1");
    menu->addSeparator();
    laterCommand("Clear All Filter Conditions", "ClearFiltersValue1");
    for (const GenerateCommand& command : kGenerateCommands) {
        const int drawings = command.drawings;
        guardedCommand(command.caption, command.objectName,
                       [&window, drawings] { window.BuildDefaultConditions(drawings); });
    }
    menu->addSeparator();
    laterCommand("Start Filtering...", "StartFiltering1");
    menu->addSeparator();
    laterCommand("Filters Report", "ShowLastFilteringReport1");
    QObject::connect(menu, &QMenu::aboutToShow, &window, [&window] { Guarded([&] { window.PopupMenu2Popup(); }); });
    return menu;
}

// The panel's title bar with its "Menu" button, above the page control.
QPushButton* AddTitleBar(TfrmMaim& window) {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(new QLabel("  Setup 2: Filter.", bar), 1);
    auto* menuButton = new QPushButton("Menu", bar);
    menuButton->setObjectName("MenuButtonTwo");
    menuButton->setMenu(window.PopupMenu2);
    row->addWidget(menuButton);
    if (auto* panel = qobject_cast<QBoxLayout*>(window.RzPageControl2->parentWidget()->layout())) {
        panel->insertWidget(0, bar);
    } else {
        bar->setParent(window.RzPageControl2->parentWidget());
    }
    return menuButton;
}

// The condition edit floats over the grid of the page that the focus last entered.
void MoveConditionEditTo(TfrmMaim& window, FilterGrid* grid) {
    QWidget* page = grid->parentWidget();
    if (window.condDBEditEh->parentWidget() == page) return;
    window.condDBEditEh->setParent(page);
    grid->viewport()->update();
}

}  // namespace

void TfrmMaim::installFilterUi(QWidget* baseFiltersPage, QWidget* advancedFiltersPage) {
    if (!DataMod) return;
    RzPageControl2->setStyleSheet("QTabBar::tab { color: navy; }");
    PopupMenu2 = MakeFilterMenu(*this);
    MenuButtonTwo = AddTitleBar(*this);
    DBGridEhFBase = MakeFilterGrid(*this, baseFiltersPage, "DBGridEhFBase");
    DBGridEhAdv1 = MakeFilterGrid(*this, advancedFiltersPage, "DBGridEhAdv1");

    condDBEditEh = new DatasetFieldEdit(DataMod->QueFilters, kConditionField.toStdString(), baseFiltersPage);
    condDBEditEh->setObjectName("condDBEditEh");
    condDBEditEh->setReadOnly(true);
    SetHint(condDBEditEh, "Set Condition");
    condDBEditEh->hide();
    connect(condDBEditEh, &DatasetFieldEdit::buttonClicked, this,
            [this] { Guarded([this] { condDBEditEhEditButtons0Click(); }); });

    connect(qApp, &QApplication::focusChanged, this, [this, baseFiltersPage, advancedFiltersPage](QWidget* from, QWidget* to) {
        const auto entered = [from, to](const QWidget* page) {
            return to && page->isAncestorOf(to) && !(from && page->isAncestorOf(from));
        };
        if (entered(baseFiltersPage)) Guarded([this] { TabSheet4Enter(); });
        if (entered(advancedFiltersPage)) Guarded([this] { TabSheet5Enter(); });
    });
    if (auto* tickets = qobject_cast<QAbstractItemView*>(TicketsGrid); tickets && tickets->selectionModel()) {
        connect(tickets->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
                [this] { Guarded([this] { DBGridEhTicketsColEnter(); }); });
    }
}

// ------------------------------------------------------------------ grid events

void TfrmMaim::DBGridEhFBaseColumns1UpdateData(const std::string& newKey) {
    Dataset& filters = DataMod->QueFilters;
    filters.edit();
    const int kind = StrToIntDef(filters.asString("Condition_Tag"), 0);
    filters.setField("Checked", CheckedTextFor(newKey, kind, MatchCount));
    filters.post();
    const QString hint = QString("Total Selected: %1 Filters").arg(CountCheckedFilters());
    SetGridHint(BaseFiltersOnShow(*this) ? DBGridEhFBase : DBGridEhAdv1, hint);
}

void TfrmMaim::DBGridEhFBaseCellClick(int column) {
    // Both grids show the same columns.
    if (DBGridEhFBase->columnTitle(column) != "Filter Name") return;
    const QString hint = "Filter Name: " + QString::fromStdString(DataMod->QueFilters.asString(kCaptionField.toStdString()));
    for (FilterGrid* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        if (!grid->isHidden()) SetGridHint(grid, hint);
    }
}

void TfrmMaim::DBGridEhFBaseDrawColumnCell(FilterGrid* grid) {
    // Both grids fill their pages at the same origin, so a cell's place serves on either page.
    const QRect cell = grid->currentCellRect(kConditionField);
    if (cell.isNull()) {
        condDBEditEh->hide();
        return;
    }
    if (condDBEditEh->geometry() != cell) condDBEditEh->setGeometry(cell);
    if (!condDBEditEh->isVisible()) {
        condDBEditEh->show();
        condDBEditEh->raise();
    }
}

void TfrmMaim::TabSheet4Enter() { MoveConditionEditTo(*this, DBGridEhFBase); }

void TfrmMaim::TabSheet5Enter() { MoveConditionEditTo(*this, DBGridEhAdv1); }

void TfrmMaim::DBGridEhTicketsColEnter() {
    for (FilterGrid* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        if (!grid->isHidden() && grid->currentField() == kConditionField) grid->selectField(kCaptionField);
    }
}

void TfrmMaim::condDBEditEhEditButtons0Click() {
    const Dataset& filters = DataMod->QueFilters;
    if (!filters.active() || filters.isEmpty()) return;
    // The row is checked as its editor will need it; no editor window opens yet.
    ConditionEditorForRow(filters.asString("Condition_Type"), filters.asString("Condition_Tag"), MatchCount);
}

void TfrmMaim::PopupMenu2Popup() {
    if (auto* item = PopupMenu2->findChild<QAction*>("GenerateCurrentDrawingsCondition1")) {
        item->setText("Generate Current Drawings Conditions(" + ComboDrawndata->currentText() + ")");
    }
}

// ------------------------------------------------------------------ commands

void TfrmMaim::SelectAllFilters1Click() { SetCheckedOnPageOnShow(*this, "1"); }

void TfrmMaim::UnselectAllFilters1Click() { SetCheckedOnPageOnShow(*this, "0"); }

void TfrmMaim::BuildDefaultConditions(int n) {
    if (!DataMod || !FileExists(DrawingsFile)) return;
    const DrawingHistory history = DrawingHistory::Read(DrawingsFile);
    if (history.empty()) return;
    const std::string positionsText = DefaultPositionsText(MatchCount);
    const IntList positions = ParseNumberList(positionsText);
    // Switching to the base page reloads the base rows; on that page already,
    // the rows stay as they are (at start-up: every row of the table).
    RzPageControl2->setCurrentWidget(RzPageControl2->findChild<QWidget*>("TabSheet4"));
    const DefaultDrawings chosen = ChooseDefaultDrawings(history, ComboDrawndata->currentIndex(), n);

    Dataset& filters = DataMod->QueFilters;
    filters.first();
    {
        // The window is up before the grids are detached, so that they stay
        // painted while the window system shows it.
        BuilderProgress progress(this);
        ControlsDetached detached(filters);
        QThread::msleep(100);
        FillDefaultConditions(filters, history, chosen, positionsText, positions, progress);
    }
    filters.first();
}
