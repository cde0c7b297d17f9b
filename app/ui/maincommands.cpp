/*
 * Builds the main window's menus, tool bar and button rows from static command tables, and
 * connects each command to a handler that calls the open function of its window with the main
 * window and its shell context. The constructor makes the two button rows and the filtering panel
 * with its report window. install() must run after the window is laid out and the panels have
 * filled their menus. It first checks that every panel item exists, then puts the filtering panel
 * in place, then binds the menus, tool bar and buttons. Statistics windows close whenever the
 * shell context signals that the lottery is about to change.
 */
#include "maincommands.h"

#include "app/ui/endpoints.h"
#include "app/ui/mainwindow.h"
#include "app/ui/shellcommands.h"
#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "editors/ui/editorcommands.h"
#include "editors/ui/filterpanel.h"
#include "filtering/ui/filteringpanel.h"
#include "filtering/ui/filterreportwindow.h"
#include "output/ui/outputcommands.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "prediction/ui/predictioncommands.h"
#include "statistics/ui/numbersstatisticswindow.h"
#include "statistics/ui/statisticcommands.h"
#include "tickets/ui/generationpages.h"
#include "tickets/ui/numberselectioncommands.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Handler = void (MainCommands::*)();

// One command of a menu or the tool bar. An item without a name is a separator.
struct Command {
    // A null name marks a separator, so AddCommands reads no other field of that row.
    const char* name = nullptr;
    const char* caption = nullptr;
    // A member pointer called on this MainCommands when the item triggers.
    Handler handler = nullptr;
    // An empty sequence sets no shortcut on the action.
    QKeySequence shortcut = {};
    // Read only by bindToolBar, which uses it as both tool tip and status tip; menu rows leave it
    // null.
    const char* hint = nullptr;
};
// Value-initialised, so its null name makes AddCommands insert a separator wherever it appears in
// a table.
const Command kSeparator{};

// These rows are inserted before the File menu's Exit, so the trailing separator ends up between
// "Save Project" and "Exit".
const Command kFileMenu[] = {
    {"MnuWelcome", "Select Lottery", &MainCommands::selectLottery, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
    {"EditDraings", "Edit Drawings", &MainCommands::onEditDrawingsClicked,
     QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E)},
    {"DrawingsUpdate2", "Drawings Update", &MainCommands::updateDrawings, QKeySequence(Qt::CTRL | Qt::Key_U)},
    kSeparator,
    {"MnuWidgets", "Save Project", &MainCommands::saveProject},
    kSeparator,
};

// The pages of the statistics window, by index, as the "Statistics" menu opens them.
struct StatisticsItem {
    // The object name given to the menu item.
    const char* name;
    const char* caption;
    // Only the first page has a shortcut; the others keep the empty default.
    QKeySequence shortcut = {};
};
// The position in this array is the page number the item passes to openStatisticsPage, so
// reordering rows changes which page each item opens; "Hits && Skip" uses the doubled ampersand Qt
// needs to show one literal "&" in a menu caption.
const StatisticsItem kStatisticsPages[] = {
    {"ComprehensiveAnalyze1", "Base", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"DrawingsDistributing1", "Drawings Distributing"},
    {"DrawingsNumber1", "Drawings"},
    {"HotColdAnalyze1", "Hot-Cold"},
    {"OddEvenAnalyze1", "Odd-Even"},
    {"BigSmallAnalyze1", "Low-High"},
    {"BeJoinedAnalyze1", "Successive"},
    {"SumAnalyze1", "Sum"},
    {"ApartAnalyze1", "Distance"},
    {"IntervalAnalyze1", "Range"},
    {"ACAnalyze1", "AC"},
    {"ResidueAnalyze1", "Divided"},
    {"MultipleAnalyze1", "Multiple"},
    {"SameTheTimeAppearCountAnalyze1", "Locked Number"},
    {"DraingsAnalyze1", "Prior Drawing"},
    {"HitsSkip1", "Hits && Skip"},
};
// Appended after the page items, because bindMenus adds it with no `before` action.
const Command kStatisticsMenuTail[] = {
    kSeparator,
    {"ChartGraph1", "Chart/Graph", &MainCommands::openStatisticsChart},
};

// After the tickets panel's own items.
const Command kTicketsMenu[] = {
    kSeparator,
    // "Bouns" is the program's own text, misspelling and all: kept on purpose.
    {"AddBounsNumber1", "Add Bouns Number", &MainCommands::addBonusNumbers},
    {"NumbersFrequency1", "Numbers Frequency", &MainCommands::showNumbersFrequency},
    kSeparator,
    {"PrintTickets1", "Print Tickets", &MainCommands::onPrintTicketsClicked},
    {"CheckWinning1", "Check Winning", &MainCommands::checkWinnings, QKeySequence(Qt::Key_F12)},
    {"Prediction1", "Prediction", &MainCommands::openPrediction},
};

// Appended to the end of the System menu.
const Command kSystemMenu[] = {
    {"Notepad1", "Notepad...", &MainCommands::openTextEditor},
    {"calculatorcounter1", "Counter...", &MainCommands::openCalculator},
};

// Appended to the end of the Help menu; separators split it into videos, web pages, mail and
// update, and About.
const Command kHelpMenu[] = {
    {"Manual1", "Watch Video Tutorial", &MainCommands::openVideoChannel, QKeySequence(Qt::Key_F1)},
    {"DrawingsUpdate1", "Subscribe to my Youtube Channel", &MainCommands::onSubscribeChannelClicked,
     QKeySequence(Qt::Key_F4)},
    kSeparator,
    {"VisitHomepage1", "Visit Homepage", &MainCommands::openHomePage},
    {"Share1", "Share", &MainCommands::openSharePage},
    {"VisitUsOnFacebook1", "Visit Us On Facebook", &MainCommands::openFacebookPage},
    {"VisitUsOnTwitter1", "Visit Us On Twitter", &MainCommands::openTwitterPage},
    {"VisitUsBlog1", "Visit Us Blog", &MainCommands::openBlog},
    kSeparator,
    {"ContactUs1", "Contact Us", &MainCommands::mailSupport},
    {"SubmitBug1", "Submit Bug...", &MainCommands::mailBugReport},
    {"CheckUpdate1", "Check Update", &MainCommands::checkForUpdate},
    kSeparator,
    {"About1", "About...", &MainCommands::showAbout},
};

// Before "Exit", which ends the tool bar.
const Command kToolBar[] = {
    {"BtnSave", "Save Project", &MainCommands::saveProject},
    {"BtnOpen", "Load Project", &MainCommands::loadProject},
    {"BtnDrawings", "Drawings", &MainCommands::onEditDrawingsClicked, {}, "Edit Drawings"},
    {"BtnInsertImage", "Statistics", &MainCommands::openStatistics, {}, "Statistic Drawings"},
    {"BtnPrint", "Print", &MainCommands::onPrintTicketsClicked, {}, "Print Tickets"},
    {"BtnOK", "Check Win", &MainCommands::checkWinnings, {}, "Check Winnings"},
    {"BttPrediction", "Prediction", &MainCommands::openPrediction},
    {"BtnVideo", "Video", &MainCommands::openVideoList},
    {"onlineToolButton", "Online", &MainCommands::openOnlineHelp, {}, "Onlline Help"},
    {"BtnNew", "Visit Vestara Home Page", &MainCommands::openHomePage, {}, "Visit Vestara Home Page"},
    {"BtnInternet", "Home", &MainCommands::openOtherSite, {}, "Home Page"},
    {"RzToolButton2", "Quorlin", &MainCommands::onProductPageClicked, {}, "Quorlin"},
    {"RzToolButton1",
     "Subscribe Youtube Channel",
     &MainCommands::onSubscribeChannelClicked,
     {},
     "Subscribe Youtube Channel"},
};

// An item a panel hands over, with the command it runs.
struct PanelItem {
    // A readable description that appears only in RequireCommandItems' error message.
    const char* what;
    // Owned and created by the panel; null when the panel did not provide it.
    QAction* item;
    Handler handler;
};

// One list serves both the check in RequireCommandItems and the binding in bindMenus, so an item
// added here is checked and bound alike. Several items share one handler, such as start filtering
// in both the filter menu and the main menu.
std::vector<PanelItem> PanelItems(const FilterPanelCommandItems& filters, const TicketsPanelCommandItems& tickets) {
    // The order of the rows is the order in which missing items are named in the error.
    return {
        {"the filter menu's start of filtering", filters.startFiltering, &MainCommands::onStartFilteringClicked},
        {"the filter menu's filters report", filters.filtersReport, &MainCommands::showLastFilteringReport},
        {"the filter menu's save of the filter set", filters.saveFilterSet, &MainCommands::saveFilterSet},
        {"the filter menu's load of a filter set", filters.loadFilterSet, &MainCommands::loadFilterSet},
        {"the main menu's start of filtering", filters.startFilteringInMainMenu,
         &MainCommands::onStartFilteringClicked},
        {"the main menu's save of the filter set", filters.saveFilterSetInMainMenu, &MainCommands::saveFilterSet},
        {"the main menu's load of a filter set", filters.loadFilterSetInMainMenu, &MainCommands::loadFilterSet},
        {"the tickets menu's filters report", tickets.filtersReport, &MainCommands::showLastFilteringReport},
        {"the tickets menu's formatted export", tickets.formattedExport, &MainCommands::onPrintTicketsClicked},
        {"the tickets menu's print", tickets.printTickets, &MainCommands::onPrintTicketsClicked},
        {"the tickets menu's bonus numbers", tickets.addBonusNumber, &MainCommands::addBonusNumbers},
        {"the tickets menu's numbers hits", tickets.numbersHits, &MainCommands::showNumbersFrequency},
    };
}

// Adds the commands to a menu, before `before` (at the end when null).
template <class Bind>
void AddCommands(QMenu* menu, const Command* begin, const Command* end, QAction* before, Bind&& bind) {
    for (const Command* command = begin; command != end; ++command) {
        QAction* action = nullptr;
        // A separator action carries no caption, name or handler.
        if (!command->name) {
            action = new QAction(menu);
            action->setSeparator(true);
        } else {
            // Parented to the menu, so the menu deletes it.
            action = new QAction(command->caption, menu);
            action->setObjectName(command->name);
            action->setShortcut(command->shortcut);
            // The caller's binder connects the handler; AddCommands itself connects nothing.
            bind(action, command->handler);
        }
        // When `before` is null, Qt appends the action to the end of the menu.
        menu->insertAction(before, action);
    }
}

// A row of buttons, or a column where the pane is narrow.
template <class Layout>
QWidget* ButtonGroup(std::initializer_list<QPushButton*> buttons) {
    // The buttons arrive without a parent; the group becomes their parent below.
    auto* group = new QWidget;
    auto* layout = new Layout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : buttons) {
        button->setParent(group);
        layout->addWidget(button);
    }
    // The stretch packs the buttons at the start of the row or column instead of spreading them
    // out.
    layout->addStretch();
    return group;
}

}  // namespace

// Collects every missing item before throwing, so one error names all of them.
void RequireCommandItems(const FilterPanelCommandItems& filters, const TicketsPanelCommandItems& tickets) {
    std::string missing;
    for (const PanelItem& item : PanelItems(filters, tickets)) {
        // The comma goes in only after the first name; two gaps give, for example, "...no item for
        // the tickets menu's print, the tickets menu's numbers hits".
        if (!item.item) missing += std::string(missing.empty() ? "" : ", ") + item.what;
    }
    if (!missing.empty()) throw std::logic_error("The main commands have no item for " + missing);
}

// Parented to the window, so the commands object is deleted with it.
MainCommands::MainCommands(MainWindow& window, const MainPanels& panels)
    : QObject(&window), window_(window), panels_(panels) {
    // The button rows must exist here, because the window's layout asks for drawingsButtons() and
    // printButtons() before install() runs.
    makeButtons();
    makeFiltering();
    // No statistics window keeps showing the lottery or the drawings a command is about to change.
    connect(&window_.context(), &ShellContext::lotteryChanging, this, &CloseStatistics);
}

void MainCommands::makeButtons() {
    // Made without a parent; ButtonGroup reparents each button into its group.
    editDrawingsButton_ = NamedButton("Edit", "BitBtnEditDrawings", nullptr);
    playOnlineButton_ = NamedButton("Play Online", "playRzBitBtn", nullptr);
    // Edit and Play Online sit side by side, while the two print buttons are stacked in a column.
    drawingsButtons_ = ButtonGroup<QHBoxLayout>({editDrawingsButton_, playOnlineButton_});
    printTicketsButton_ = NamedButton("Print Tickets >>", "BitBtnPrint", nullptr);
    checkWinningButton_ = NamedButton("Check Winning", "BitBtnCheckWinning", nullptr);
    printButtons_ = ButtonGroup<QVBoxLayout>({printTicketsButton_, checkWinningButton_});
}

// The filter report window lives for the whole run; the filtering command
// reaches the rest of the main window through its host.
void MainCommands::makeFiltering() {
    // The host's callbacks let the filtering panel reach the lottery, the filter rows and the
    // tickets panel without knowing the main window.
    DataModule& data = window_.context().dataModule();
    filterReport_ = new FilterReportWindow(&window_, data);
    FilteringHost host;
    host.currentLottery = [this] { return window_.context().lottery(); };
    host.postPendingFilterEdit = [&data] {
        // Posts the filter row only while it is in Edit or Insert state; in any other state the
        // callback does nothing.
        const DatasetState state = data.filterRows.state();
        if (state == DatasetState::Edit || state == DatasetState::Insert) data.filterRows.post();
    };
    // Passes false to the tickets view reload, unlike addBonusNumbers, which uses the default.
    host.reloadTicketsView = [this] { panels_.tickets.reloadTicketsView(false); };
    host.deleteFilteredOutTickets = [this] { panels_.tickets.deleteFilteredOutTickets(); };
    host.enableReduction = [this] { panels_.tickets.enableReduction(); };
    // Has no parent until installFilteringPanel swaps it in for the placeholder bar.
    filtering_ = new FilteringPanel(nullptr, data, *filterReport_, std::move(host));
}

void MainCommands::install() {
    // Runs before anything is bound, so a throw leaves no command half connected.
    RequireCommandItems(panels_.filters.commandItems(), panels_.tickets.commandItems());
    // Replaces and deletes the placeholder logical-condition bar that the window laid out.
    window_.installFilteringPanel(filtering_);
    bindMenus();
    bindToolBar();
    bindButtons();
}

void MainCommands::bind(QAction* action, Handler handler) {
    // Each bound item is enabled explicitly when it is bound.
    action->setEnabled(true);
    // The handler runs inside the error guard, so an exception in a command is handled there
    // instead of escaping the event loop.
    ConnectGuarded(action, &QAction::triggered, this, handler);
}

void MainCommands::bindMenus() {
    // Adapts the private member bind to the binder that AddCommands expects.
    const auto bindTo = [this](QAction* action, Handler handler) { bind(action, handler); };
    const CommandPlaces& places = window_.commandPlaces();
    AddCommands(places.fileMenu, std::begin(kFileMenu), std::end(kFileMenu), places.fileExit, bindTo);

    QMenu* statistics = places.statisticsMenu;
    // Each item captures its own page index; "Sum", for example, at index 7, calls
    // openStatisticsPage(7).
    for (int page = 0; page < static_cast<int>(std::size(kStatisticsPages)); ++page) {
        QAction* item = statistics->addAction(kStatisticsPages[page].caption);
        item->setObjectName(kStatisticsPages[page].name);
        item->setShortcut(kStatisticsPages[page].shortcut);
        // The handler takes an argument, so it is wrapped in Guarded by hand rather than passed to
        // ConnectGuarded.
        connect(item, &QAction::triggered, this, [this, page] { Guarded([this, page] { openStatisticsPage(page); }); });
    }
    AddCommands(statistics, std::begin(kStatisticsMenuTail), std::end(kStatisticsMenuTail), nullptr, bindTo);

    AddCommands(places.ticketsMenu, std::begin(kTicketsMenu), std::end(kTicketsMenu), nullptr, bindTo);
    AddCommands(places.systemMenu, std::begin(kSystemMenu), std::end(kSystemMenu), nullptr, bindTo);
    AddCommands(places.helpMenu, std::begin(kHelpMenu), std::end(kHelpMenu), nullptr, bindTo);
    // The items the panels' menus hold for these commands, all there (install() checked).
    for (const PanelItem& item : PanelItems(panels_.filters.commandItems(), panels_.tickets.commandItems())) {
        // Bound like the table items, so panel items also run inside the guard.
        bind(item.item, item.handler);
    }
}

void MainCommands::bindToolBar() {
    QToolBar* bar = window_.commandPlaces().toolBar;
    QAction* exit = window_.commandPlaces().toolBarExit;
    for (const Command& command : kToolBar) {
        // Parented to the tool bar, which owns the action.
        auto* action = new QAction(command.caption, bar);
        action->setObjectName(command.name);
        if (command.hint) {
            // The status tip reaches MainWindow::event, which shows it in the status bar label.
            action->setToolTip(command.hint);
            action->setStatusTip(command.hint);
        }
        // Inserting before Exit keeps Exit as the last tool button whatever the table holds.
        bar->insertAction(exit, action);
        bind(action, command.handler);
    }
}

void MainCommands::bindButtons() {
    const std::pair<QPushButton*, Handler> buttons[] = {
        {editDrawingsButton_, &MainCommands::onEditDrawingsClicked},
        {playOnlineButton_, &MainCommands::onPlayOnlineClicked},
        {printTicketsButton_, &MainCommands::onPrintTicketsClicked},
        {checkWinningButton_, &MainCommands::onPrintTicketsClicked},
    };
    // Each button's clicked signal runs its handler inside the guard.
    for (const auto& [button, handler] : buttons) ConnectGuarded(button, &QPushButton::clicked, this, handler);
    const TicketsPanel* tickets = &panels_.tickets;
    // The tickets panel raises signals instead of opening these windows itself.
    ConnectGuarded(tickets, &TicketsPanel::printRequested, this, &MainCommands::onPrintTicketsClicked);
    ConnectGuarded(tickets, &TicketsPanel::checkWinningsRequested, this, &MainCommands::checkWinnings);
    ConnectGuarded(tickets, &TicketsPanel::formattedExportRequested, this, &MainCommands::onFormattedExportClicked);
    ConnectGuarded(tickets, &TicketsPanel::numbersStatisticsRequested, this, &MainCommands::onNumbersStatisticsClicked);
    ConnectGuarded(&panels_.sum, &SumPage::assistantRequested, this, &MainCommands::onSumAssistantClicked);
    // The position number comes with the signal, so a lambda forwards it inside the guard.
    connect(&panels_.positions, &PositionPanel::assistantRequested, this,
            [this](int position) { Guarded([&] { openPositionAssistant(position); }); });
}

// ------------------------------------------------------------------ lottery, drawings and projects

void MainCommands::selectLottery() { OpenSelectLottery(&window_, window_.context()); }

// The editor and the other windows reach the lottery and the drawings through the shell context.
void MainCommands::onEditDrawingsClicked() { OpenEditDrawings(&window_, window_.context()); }

void MainCommands::updateDrawings() { OpenDrawingsUpdate(&window_, window_.context()); }

void MainCommands::saveProject() { SaveProjectCommand(&window_, window_.context()); }

void MainCommands::loadProject() {
    // Whether the user opens a project or cancels, the window's showing code runs next.
    OpenProjectCommand(&window_, window_.context());
    // Opened or cancelled, the window shows the project state now in place,
    // its tickets counted from the tickets file now in place.
    window_.onShowing();
}

// ------------------------------------------------------------------ windows of the tickets

void MainCommands::onPrintTicketsClicked() { OpenPrintTickets(&window_, window_.context()); }

// Opens the winnings check with the main window and its shell context.
void MainCommands::checkWinnings() { OpenWinningsCheck(&window_, window_.context()); }

void MainCommands::onFormattedExportClicked() { OpenFormattedExport(&window_, window_.context()); }

void MainCommands::onNumbersStatisticsClicked() {
    // Receives the lottery and the data module rather than the whole shell context.
    OpenNumbersStatistics(&window_, window_.context().lottery(), window_.context().dataModule());
}

void MainCommands::openPrediction() {
    OpenPrediction(&window_, window_.context(),
                   [this](const std::string& firstPosition, const std::string& secondPosition,
                          const std::string& thirdPosition, const std::string& fourthPosition) {
                       // The prediction window's four position strings go straight to the position
                       // rows through the main window.
                       window_.applySelectedNumbers(firstPosition, secondPosition, thirdPosition, fourthPosition);
                   });
}

void MainCommands::addBonusNumbers() {
    // Once the bonus numbers are written, the callback reloads the tickets view so they show.
    OpenAddBonusNumbers(&window_, window_.context().lottery(), [this] { panels_.tickets.reloadTicketsView(); });
}

void MainCommands::showNumbersFrequency() { OpenNumbersHits(&window_, window_.context().lottery()); }

// ------------------------------------------------------------------ filter sets and the assistant

void MainCommands::saveFilterSet() {
    // Saves the filter rows held by the data module for the current lottery.
    SaveFilterSetCommand(&window_, window_.context().lottery(), window_.context().dataModule());
}

void MainCommands::loadFilterSet() { LoadFilterSetCommand(&window_, window_.context()); }

// The game box, not the lottery's matchCount, says which digit a row stands for.
void MainCommands::openPositionAssistant(int position) {
    // Only the Pick 4 game counts here; every other game index gives false.
    const bool pick4Game = window_.gameIndex() == kPick4Game;
    OpenAssistantForPosition(&window_, position, pick4Game, EditorContextOf(window_.context()));
}

// Positions are numbered from 1 here.
void MainCommands::onFirstPositionAssistantClicked() { openPositionAssistant(1); }
void MainCommands::onSecondPositionAssistantClicked() { openPositionAssistant(2); }
void MainCommands::onThirdPositionAssistantClicked() { openPositionAssistant(3); }
void MainCommands::onFourthPositionAssistantClicked() { openPositionAssistant(4); }

// Gets the same editor context as the position assistants.
void MainCommands::onSumAssistantClicked() { OpenNumberSumAssistant(&window_, EditorContextOf(window_.context())); }

// ------------------------------------------------------------------ filtering

void MainCommands::onStartFilteringClicked() { filtering_->onStartFilteringClicked(); }

// The report window was made in the constructor, so it still holds the last filtering's report.
void MainCommands::showLastFilteringReport() { ShowLastFilteringReport(*filterReport_); }

// ------------------------------------------------------------------ statistics

void MainCommands::openStatisticsPage(int page) { OpenStatistics(&window_, window_.context(), page); }

// Passes -1, the page value the statistics window treats as "keep the current page".
void MainCommands::openStatistics() { openStatisticsPage(-1); }

void MainCommands::openStatisticsChart() { OpenStatisticsChart(&window_, window_.context()); }

// ------------------------------------------------------------------ About, videos, links and programs

void MainCommands::openVideoList() {
    // The video list gets the program folder and the tutorial link from the window's links, which
    // the loaded project state sets.
    OpenVideoList(&window_, window_.context().lottery().appPath, window_.links().videoTutorialUrl);
}

void MainCommands::showAbout() { OpenAbout(&window_); }

// Home page, other site, product page and the video channel use fixed Endpoints values; the later
// links come from the window's links instead.
void MainCommands::openHomePage() { OpenLinkCommand(&window_, Endpoints::HomePage); }

void MainCommands::openOtherSite() { OpenLinkCommand(&window_, Endpoints::OtherSite); }

void MainCommands::onProductPageClicked() { OpenLinkCommand(&window_, Endpoints::ProductPage); }

void MainCommands::openVideoChannel() { OpenLinkCommand(&window_, Endpoints::VideoChannel); }

void MainCommands::onSubscribeChannelClicked() { OpenLinkCommand(&window_, Endpoints::VideoChannelSubscription); }

void MainCommands::mailSupport() { OpenMailCommand(&window_, Endpoints::SupportMail); }

// The bug report address comes from the project state's links, while support mail uses a fixed
// endpoint.
void MainCommands::mailBugReport() { OpenMailCommand(&window_, window_.links().mailToUrl); }

// Online help, play online, share and the social pages all open links that the loaded project
// state sets.
void MainCommands::openOnlineHelp() { OpenLinkCommand(&window_, window_.links().onlineHelpUrl); }

void MainCommands::onPlayOnlineClicked() { OpenLinkCommand(&window_, window_.links().playOnlineUrl); }

void MainCommands::openSharePage() { OpenLinkCommand(&window_, window_.links().shareUrl); }

void MainCommands::openFacebookPage() { OpenLinkCommand(&window_, window_.links().facebook); }

void MainCommands::openTwitterPage() { OpenLinkCommand(&window_, window_.links().twitter); }

void MainCommands::openBlog() { OpenLinkCommand(&window_, window_.links().blog); }

// Looks for the updater in the current lottery's program folder.
void MainCommands::checkForUpdate() { CheckUpdateCommand(&window_, window_.context().lottery().appPath); }

// Opens the desktop text editor with only the main window as owner.
void MainCommands::openTextEditor() { OpenTextEditorCommand(&window_); }

void MainCommands::openCalculator() { OpenCalculatorCommand(&window_); }
