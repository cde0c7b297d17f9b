#include "mainwindow.h"

#include "app/ui/drawinglabelsmodel.h"
#include "app/ui/maincommands.h"
#include "core/datamod.h"
#include "core/lotterysettings.h"
#include "core/ui/shellcontext.h"
#include "core/weekday.h"
#include "editors/ui/filterpanel.h"
#include "filtering/ui/filteringpanel.h"
#include "platform/convert.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "platform/ui/buttonaccessible.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/widgets.h"
#include "platform/ui/windowfit.h"
#include "platform/ui/windowplace.h"
#include "tickets/randomlines.h"
#include "tickets/ui/generationpages.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

// The window's size in the old layout: it opens at least this large.
constexpr QSize kDesignSize(798, 568);

const QStringList MainWindow::kMenuTitles = {"File",         "Statistics", "&Filters(&F)",
                                             "&Tickets(&T)", "&System(S)", "&Help(H)"};
// The places of the menus of kMenuTitles, in the same order.
constexpr QMenu* CommandPlaces::*kMenuPlaces[] = {&CommandPlaces::fileMenu,    &CommandPlaces::statisticsMenu,
                                                  &CommandPlaces::filtersMenu, &CommandPlaces::ticketsMenu,
                                                  &CommandPlaces::systemMenu,  &CommandPlaces::helpMenu};

MainWindow::MainWindow(DataModule& dataModule, QWidget* owner) : QMainWindow(owner) {
    showHooks_.onFirstShow([this] { onShowing(); });
    // Once the lottery's rows are in its grids, the window takes the size its panes need.
    showHooks_.onFirstShow([this] {
        OpenAtFittingSize(*this, kDesignSize);
        PlaceOpeningWindow(*this, Opening::CentredOnScreen);
    });
    setObjectName("frmMaim");
    setWindowTitle("Halvicor");
    resize(kDesignSize);
    context_ = new ShellContext(dataModule, this);

    buildMenus();
    buildToolBar();
    tickets_ = new TicketsPanel(*context_, this);
    positions_ = new PositionPanel(*context_, this);
    sum_ = new SumPage(*context_, this);
    filters_ = new FilterPanel(*context_, this);
    commands_ = new MainCommands(*this, MainPanels{*tickets_, *positions_, *sum_, *filters_});
    layOutCentralWidget();
    ConnectGenerationPages(*tickets_, *positions_, *sum_, *generationPages_, ticketTypeBox_);
    tickets_->fillTicketsMenu(commandPlaces_.ticketsMenu);
    filters_->fillFiltersMenu(commandPlaces_.filtersMenu);
    commands_->install();
    // Tab goes through the panes as they show, left to right, and round from
    // the last to the tool bar above them, whose every command it reaches.
    const std::vector<QWidget*> paneControls = SetTabOrderByLayout(*centralWidget());
    ReachByTab(*commandPlaces_.toolBar, *paneControls.front());
    connect(tickets_, &TicketsPanel::ticketsColumnEntered, this,
            [this] { Guarded([this] { filters_->steerOffConditionColumn(); }); });
    context_->follow(ShellContext::Follower::Shell, this, [this](const ShellContext::Change& change) {
        if (change.lottery) showCurrentLottery();
        else if (change.drawings) loadDrawnIndexList();
    });
    context_->follow(ShellContext::Follower::ProjectState, this,
                     [this](const ShellContext::Change&) { followProjectState(); });
    connect(context_, &ShellContext::historyChanged, this, &MainWindow::fillDrawnIndexList);
    connect(context_, &ShellContext::projectStateSaving, this, &MainWindow::saveProjectSettings);

    statusLabel_ = new QLabel("Marquessa Pick 3/4", this);
    statusLabel_->setObjectName("RzFieldStatus");
    statusBar()->addWidget(statusLabel_, 1);
}

MainWindow::~MainWindow() = default;

// ------------------------------------------------------------------ layout

void MainWindow::buildMenus() {
    Q_ASSERT(kMenuTitles.size() == static_cast<qsizetype>(std::size(kMenuPlaces)));
    for (qsizetype i = 0; i < kMenuTitles.size(); ++i) {
        const QString& title = kMenuTitles[i];
        QMenu* added = menuBar()->addMenu(title);
        added->setObjectName(QString(title).remove('&').section('(', 0, 0) + "1");
        added->menuAction()->setVisible(false);
        added->installEventFilter(this);
        commandPlaces_.*kMenuPlaces[i] = added;
    }
    QAction* exit = commandPlaces_.fileMenu->addAction("E&xit");
    commandPlaces_.fileExit = exit;
    exit->setObjectName("Exit1");
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, [this] { Guarded([this] { exitProgram(); }); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A menu of the menu bar shows while it holds a command.
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) {
        if (auto* shownMenu = qobject_cast<QMenu*>(watched)) shownMenu->menuAction()->setVisible(!shownMenu->isEmpty());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::buildToolBar() {
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("ToolBar");
    QAction* exit = bar->addAction("Exit");
    commandPlaces_.toolBar = bar;
    commandPlaces_.toolBarExit = exit;
    exit->setObjectName("BtnExit");
    exit->setStatusTip("Exit Program");
    exit->setToolTip("Exit Program");
    connect(exit, &QAction::triggered, this, [this] { Guarded([this] { exitProgram(); }); });
    // The arrow that shows the buttons the bar has no room for shows only a picture.
    InstallButtonAccessibles();
    if (auto* overflow = bar->findChild<QToolButton*>("qt_toolbar_ext_button")) {
        overflow->setAccessibleName("More Tools");
        SetHint(overflow, "More Tools");
    }
}

QWidget* MainWindow::buildLotteryBox() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    lotteryNameLabel_ = new QLabel("Lottery  Name: ", box);
    lotteryNameLabel_->setObjectName("LabelLotteryName");
    SetHint(lotteryNameLabel_, "Lottery Name");
    grid->addWidget(lotteryNameLabel_, 0, 0, 1, 2);

    drawnIndexBox_ = new QComboBox(box);
    drawnIndexBox_->setObjectName("ComboDrawndata");
    drawingLabels_ = new DrawingLabelsModel(drawnIndexBox_);
    drawnIndexBox_->setModel(drawingLabels_);
    // Sized for a date, not measured over every drawing of a long history.
    drawnIndexBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drawnIndexBox_->setMinimumContentsLength(10);
    SetHint(drawnIndexBox_, "Last Drawn Index");
    grid->addWidget(drawnIndexBox_, 1, 0);
    connect(drawnIndexBox_, &QComboBox::currentIndexChanged, context_, &ShellContext::setCurrentDrawing);

    lastDrawnBox_ = new QComboBox(box);
    lastDrawnBox_->setObjectName("RzComboBox5");
    SetHint(lastDrawnBox_, "Select Last Drawn");
    grid->addWidget(lastDrawnBox_, 1, 1);

    ticketTypeBox_ = new QComboBox(box);
    ticketTypeBox_->setObjectName("sdtRzComboBox");
    SetHint(ticketTypeBox_, "Select Last Drawn");
    ticketTypeBox_->setAccessibleDescription("Ticket Type");  // its hint is the drawn-index box's
    grid->addWidget(ticketTypeBox_, 2, 1);

    for (QComboBox* drawn : {drawnIndexBox_, lastDrawnBox_}) {
        connect(drawn, &QComboBox::activated, this, [this] { Guarded([this] { onDrawingChosen(); }); });
    }
    return box;
}

// The logical-condition box and "Start Filtering  >>", until the filtering
// command's own panel takes their place.
QWidget* MainWindow::buildFilteringBar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* logicalCondition = new QComboBox(bar);
    logicalCondition->setObjectName("ComboRight");
    logicalCondition->setEditable(true);
    logicalCondition->addItems({"AND", "OR"});
    SetHint(logicalCondition, "Formate: N1-N2 N3");
    row->addWidget(logicalCondition);
    auto* start = new QPushButton("Start Filtering  >>", bar);
    start->setObjectName("BitBtnFilter");
    row->addWidget(start);
    return bar;
}

void MainWindow::installFilteringPanel(FilteringPanel* panel) {
    auto* column = qobject_cast<QBoxLayout*>(filteringBar_->parentWidget()->layout());
    delete column->replaceWidget(filteringBar_, panel);  // the bar's layout item, now ours
    delete filteringBar_;
    filteringBar_ = panel;
    filteringPanel_ = panel;
}

// Picker and generation pages on the left, the filter panel in the middle,
// the tickets on the right.
void MainWindow::layOutCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* leftPane = new QWidget;
    auto* left = new QVBoxLayout(leftPane);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(buildLotteryBox());
    left->addWidget(commands_->drawingsButtons());
    left->addWidget(tickets_->pickerArea());
    generationPages_ = new QTabWidget(central);
    generationPages_->setObjectName("GenRzPageControl");
    generationPages_->addTab(positions_, "Position");
    auto* wheelPage = new QWidget;
    auto* wheel = new QVBoxLayout(wheelPage);
    wheel->setAlignment(Qt::AlignTop);
    wheel->addWidget(tickets_->wheelRow());
    wheel->addWidget(positions_->randomLinesArea(), 1);
    generationPages_->addTab(wheelPage, "Wheel");
    generationPages_->addTab(sum_, "SUM");
    left->addWidget(generationPages_, 1);

    auto* middlePane = new QWidget;
    auto* middle = new QVBoxLayout(middlePane);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(filters_, 1);
    filteringBar_ = buildFilteringBar();
    middle->addWidget(filteringBar_);
    middle->addWidget(commands_->printButtons());

    // The left pane's controls keep the widths their captions need; where the
    // window is narrower than they are together with the other panes (its
    // opening size in a wide font), the pane scrolls rather than widening
    // the window or cutting a caption.
    auto* leftScroll = new QScrollArea;
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setFocusPolicy(Qt::NoFocus);  // a click on a control that takes no focus leaves it where it was
    leftScroll->setWidgetResizable(true);
    leftScroll->setWidget(leftPane);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(leftScroll);
    splitter->addWidget(middlePane);
    splitter->addWidget(tickets_->ticketsArea());
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({leftPane->minimumSizeHint().width(), middlePane->minimumSizeHint().width(), 180});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 1);
    layout->addWidget(splitter);
    setCentralWidget(central);
}

int MainWindow::gameIndex() const { return tickets_->gameIndex(); }

// ------------------------------------------------------------------ lifecycle

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    showHooks_.shown(*event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Guarded([this] { onClosing(); });
    event->accept();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        displayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::displayHint(const QString& hint) { statusLabel_->setText(hint); }

void MainWindow::exitProgram() { close(); }

void MainWindow::onShowing() {
    DataModule& data = context_->dataModule();
    data.ticketRows.open();
    data.ticketRows.first();
    data.filterRows.open();
    data.filterRows.first();
    // The lottery, its project state and the filter rows of the page on show.
    context_->startWithLottery();
    // "Positon" is the program's own text at start, misspelling and all: kept on purpose.
    positions_->captionPositionLabels("Positon", gameIndex());
    showSelectedNumbersInfo();
    context_->assistantAnswer().clear();
}

void MainWindow::onClosing() {
    // Nothing is known of a lottery whose settings were never loaded, and a
    // refused lottery folder (reported at start) is never written.
    if (LotteryFolderProblem(context_->lottery()).empty()) saveProjectSettings();
}

// ------------------------------------------------------------------ current lottery

// Reads the lottery settings back: the lottery they name becomes current, and
// the window and its panels follow it through the shell context.
void MainWindow::loadLotterySettings() { context_->makeLotteryCurrent(); }

// The shell's part of a lottery change: its messages, the ticket-type box, the
// name, the drawn-index list and the lottery folder. The position panel and
// the "SUM" page have laid themselves out for the game before.
void MainWindow::showCurrentLottery() {
    drawingsShown_ = false;
    loadedDrawingsIndex_ = -1;
    stateLoadPending_ = true;
    // Shown at every load: the file holds them until another lottery is chosen.
    if (const std::vector<std::string>& outOfBounds = context_->settingsOutOfBounds(); !outOfBounds.empty()) {
        QStringList lines;
        for (const std::string& line : outOfBounds) lines << QString::fromStdString(line);
        Dialogs::Message(this, lines.join('\n'), "Error", Dialogs::Icon::Warning);
    }
    ticketTypeBox_->clear();
    const int game = gameIndex();
    if (game == kPick3Game || game == kPick4Game) {
        ticketTypeBox_->addItems({"All", "Single", "Double", "Triple"});
        if (game == kPick4Game) ticketTypeBox_->addItem("Quadruple");
        ticketTypeBox_->setCurrentIndex(0);
    }
    const Lottery& lottery = context_->lottery();
    lotteryNameLabel_->setText("Lottery  Name: " + QString::fromStdString(lottery.name));
    loadDrawnIndexList();
    makeLotteryFolder(context_->lotterySettings());
    if (LotteryFolderProblem(lottery).empty() && DirectoryExists(lottery.folder)) {
        const std::string projectFile = ProjectSettingsPath(lottery);
        // Only a missing state file is made from the template: what stands in
        // its place (a folder, a FIFO) stays, and its reading says what it is.
        if (FileAccessOf(projectFile) == FileAccess::Missing) {
            CopyFileReplacing(lottery.appPath + "Current_Set.ini", projectFile);
        }
    }
}

void MainWindow::makeLotteryFolder(const LotterySettings& settings) {
    const Lottery& lottery = context_->lottery();
    // The paths as the settings name them are shown as text only: a refused name makes no path.
    if (const std::string problem = DrawingsFileNameProblem(settings.file); !problem.empty()) {
        reportSettingsProblem(drawingsProblemReported_, "The drawings file \"" + lottery.appPath + "Drawings/" +
                                                            settings.file + "\" cannot be read. " + problem);
    }
    const std::string problem = LotteryFolderProblem(lottery);
    if (problem.empty() && DirectoryExists(lottery.folder)) return;
    if (problem.empty() && MakeDirectory(lottery.folder)) {
        try {
            buildDefaultConditions(20);
        } catch (const HoldRefused& refused) {
            // The lottery is shown all the same; its conditions can be built from the filters' menu later.
            Dialogs::Message(this, QString::fromStdString(refused.what()), "Error", Dialogs::Icon::Information);
        }
        return;
    }
    // The conditions are built only for a folder that exists.
    reportSettingsProblem(folderProblemReported_,
                          "The lottery folder \"" + lottery.appPath + settings.name + "/\" cannot be made. " + problem);
}

// Each problem of the lottery settings is reported once per run.
void MainWindow::reportSettingsProblem(bool& reported, const std::string& text) {
    if (reported) return;
    reported = true;
    Dialogs::Message(this, QString::fromStdString(text), "Error", Dialogs::Icon::Information);
}

void MainWindow::loadDrawnIndexList() {
    // A drawings file that cannot be read or is refused is reported, and the
    // rest of the load goes on: the lottery's other settings still come in.
    bool read = false;
    Guarded([&] { read = context_->readDrawingsFile(); });
    if (!read) {
        forgetDrawings();
        return;
    }
    chooseDrawing(drawnIndexBox_->count() - 1);
}

// A lottery without drawings it can read shows none, as with an empty drawings
// file: no drawing of the lottery shown before stays in the list, the history
// or the last drawn numbers. The drawn index its state file saved stays as it was.
void MainWindow::forgetDrawings() {
    context_->clearHistory();  // the list follows
    drawingsShown_ = false;
}

// The drawn-index list: one item per drawing of the history, its label; the
// chosen item stays while the history still has it.
void MainWindow::fillDrawnIndexList() {
    const int chosen = drawnIndexBox_->currentIndex();
    {
        const QSignalBlocker quiet(drawnIndexBox_);
        drawingLabels_->setHistory(context_->history());
    }
    drawingsShown_ = true;
    chooseDrawing(chosen);
}

// Chooses an item of the drawn-index list (none when out of range) and takes its numbers.
void MainWindow::chooseDrawing(int index) {
    {
        const QSignalBlocker quiet(drawnIndexBox_);
        drawnIndexBox_->setCurrentIndex(index < drawnIndexBox_->count() ? index : -1);
    }
    context_->setCurrentDrawing(drawnIndexBox_->currentIndex());
    takeCurrentDrawing();
}

void MainWindow::onDrawingChosen() {
    // The history (and with it the list) follows the drawings file when it changed.
    if (!context_->followDrawingsFile()) return;
    takeCurrentDrawing();
}

void MainWindow::takeCurrentDrawing() {
    const DrawingHistory& history = *context_->history();
    const int index = drawnIndexBox_->currentIndex();
    // No drawing is current (no drawings): there are no last drawn numbers.
    if (index < 0 || static_cast<size_t>(index) >= history.size()) {
        context_->setLastDrawnNumbers({});
        return;
    }
    try {
        const std::span<const int> numbers = history.numbersStrict(static_cast<size_t>(index));
        context_->setLastDrawnNumbers({numbers.begin(), numbers.end()});
    } catch (const ConvertError&) {
        // A malformed line leaves the current numbers as they were.
    }
}

std::string MainWindow::getDayOfWeekName(const std::string& date, bool cutAtFirstBlank) {
    return ::GetDayOfWeekName(date, cutAtFirstBlank);
}

// ------------------------------------------------------------------ project state

// The shell's part of the project state the shell context has read: the
// window's own controls and the position numbers. The tickets panel shows the
// saved page and the filter grids their rows after it.
void MainWindow::followProjectState() {
    const Lottery& lottery = context_->lottery();
    if (LotteryFolderProblem(lottery).empty()) stateLoadPending_ = false;
    if (const std::optional<ProjectSettings>& settings = context_->projectState()) showProjectState(*settings);
    std::vector<std::string> randomLines;
    if (!lottery.appPath.empty() && ReadRandomLines(lottery.appPath, randomLines))
        positions_->showRandomLines(randomLines);
}

void MainWindow::showProjectState(const ProjectSettings& s) {
    loadedDrawingsIndex_ = s.drawingsIndex;
    if (const auto chosen = DrawingsIndexToChoose(s.drawingsIndex, drawnIndexBox_->count())) {
        drawnIndexBox_->setCurrentIndex(*chosen);
    }
    links_ = s.links;
    applySelectedNumbers(s.selectedNumbers[0], s.selectedNumbers[1], s.selectedNumbers[2], s.selectedNumbers[3]);
    filteringPanel_->showLogicalCondition(QString::fromStdString(s.rightCountValue));
    onDrawingChosen();
    generationPages_->setCurrentIndex(s.generationPage);
    positions_->setRandomCountIndex(s.randomCountIndex);
    // The application's title changes; the window keeps its own caption.
    statusLabel_->setText("Tavrin");
    QApplication::setApplicationDisplayName("Tavrin");
}

ProjectSettings MainWindow::projectStateOnScreen() const {
    ProjectSettings s;
    const PositionLists& lists = positions_->selectedNumbers();
    for (size_t p = 0; p < s.selectedNumbers.size(); ++p) s.selectedNumbers[p] = SelectedNumbersText(lists[p]);
    s.drawingsIndex = drawnIndexBox_->currentIndex();
    s.rightCountValue = filteringPanel_->logicalConditionText().toStdString();
    const TicketsPaging& paging = tickets_->paging();
    s.totalPages = paging.totalPages;
    s.currentPage = paging.currentPage;
    s.ticketCount = paging.ticketCount;
    s.width = width();
    s.height = height();
    s.generationPage = generationPages_->currentIndex();
    s.randomCountIndex = positions_->randomCountIndex();
    return s;
}

// The state on screen, but for what the window never loaded: the state of a
// lottery whose file was never read stays as the file has it, and so does the
// drawn index when the list never held the lottery's drawings.
ProjectSettings MainWindow::projectStateToSave() const {
    ProjectSettings s = projectStateOnScreen();
    if (stateLoadPending_) {
        const auto saved = ReadProjectSettings(ProjectSettingsPath(context_->lottery()));
        return saved ? WithLoadedKeysOf(s, *saved) : s;
    }
    if (!drawingsShown_) s.drawingsIndex = loadedDrawingsIndex_;
    return s;
}

void MainWindow::saveProjectSettings() {
    WriteProjectSettings(ProjectSettingsPath(context_->lottery()), projectStateToSave());
}

// ------------------------------------------------------------------ forwarders

void MainWindow::applySelectedNumbers(const std::string& firstPosition, const std::string& secondPosition,
                                      const std::string& thirdPosition, const std::string& fourthPosition) {
    positions_->applySelectedNumbers(firstPosition, secondPosition, thirdPosition, fourthPosition);
}

void MainWindow::showSelectedNumbersInfo() { positions_->showSelectedNumbersInfo(); }

void MainWindow::buildDefaultConditions(int n) { filters_->buildDefaultConditions(n); }

void MainWindow::refreshFilterGrids() { filters_->loadFiltersOfPageOnShow(); }

void MainWindow::reloadTicketsView() { tickets_->reloadTicketsView(); }
