#include "maincommands.h"

#include "app/ui/endpoints.h"
#include "app/ui/mainwindow.h"
#include "app/ui/shellcommands.h"
#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "editors/ui/editorcommands.h"
#include "editors/ui/filterpanel.h"
#include "filtering/ui/filteringpanel.h"
#include "filtering/ui/filterrepform.h"
#include "output/ui/outputcommands.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "prediction/ui/predictioncommands.h"
#include "statistics/ui/numstatform.h"
#include "statistics/ui/statisticcommands.h"
#include "tickets/ui/generationpages.h"
#include "tickets/ui/numberselectioncommands.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspagebars.h"
#include "tickets/ui/ticketspanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include <iterator>

namespace {

using Handler = void (MainCommands::*)();

// One command of a menu or the tool bar. An item without a name is a separator.
struct Command {
    const char* name = nullptr;
    const char* caption = nullptr;
    Handler handler = nullptr;
    QKeySequence shortcut = {};
    const char* hint = nullptr;
};
const Command kSeparator{};

const Command kFileMenu[] = {
    {"MnuWelcome", "Select Lottery", &MainCommands::MnuWelcomeClick, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
    {"EditDraings", "Edit Drawings", &MainCommands::onEditDrawingsClicked,
     QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E)},
    {"DrawingsUpdate2", "Drawings Update", &MainCommands::DrawingsUpdate2Click, QKeySequence(Qt::CTRL | Qt::Key_U)},
    kSeparator,
    {"MnuWidgets", "Save Project", &MainCommands::BtnSaveClick},
    kSeparator,
};

// The pages of the statistics window, by index, as the "Statistics" menu opens them.
struct StatisticsItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut = {};
};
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
const Command kStatisticsMenuTail[] = {
    kSeparator,
    {"ChartGraph1", "Chart/Graph", &MainCommands::ChartGraph1Click},
};

// After the tickets panel's own items.
const Command kTicketsMenu[] = {
    kSeparator,
    // "Bouns" is the program's own text, misspelling and all: kept on purpose.
    {"AddBounsNumber1", "Add Bouns Number", &MainCommands::AddBonusNumber1Click},
    {"NumbersFrequency1", "Numbers Frequency", &MainCommands::StatNumbersCont1Click},
    kSeparator,
    {"PrintTickets1", "Print Tickets", &MainCommands::onPrintTicketsClicked},
    {"CheckWinning1", "Check Winning", &MainCommands::BtnOKClick, QKeySequence(Qt::Key_F12)},
    {"Prediction1", "Prediction", &MainCommands::BttPredictionClick},
};

const Command kSystemMenu[] = {
    {"Notepad1", "Notepad...", &MainCommands::Notepad1Click},
    {"calculatorcounter1", "Counter...", &MainCommands::calculatorcounter1Click},
};

const Command kHelpMenu[] = {
    {"Manual1", "Watch Video Tutorial", &MainCommands::Manual1Click, QKeySequence(Qt::Key_F1)},
    {"DrawingsUpdate1", "Subscribe to my Youtube Channel", &MainCommands::DrawingsUpdate1Click,
     QKeySequence(Qt::Key_F4)},
    kSeparator,
    {"VisitHomepage1", "Visit Homepage", &MainCommands::VisitHomepage1Click},
    {"Share1", "Share", &MainCommands::Share1Click},
    {"VisitUsOnFacebook1", "Visit Us On Facebook", &MainCommands::VisitUsOnFacebook1Click},
    {"VisitUsOnTwitter1", "Visit Us On Twitter", &MainCommands::VisitUsOnTwitter1Click},
    {"VisitUsBlog1", "Visit Us Blog", &MainCommands::VisitUsBlog1Click},
    kSeparator,
    {"ContactUs1", "Contact Us", &MainCommands::ContactUs1Click},
    {"SubmitBug1", "Submit Bug...", &MainCommands::SubmitBug1Click},
    {"CheckUpdate1", "Check Update", &MainCommands::CheckUpdate1Click},
    kSeparator,
    {"About1", "About...", &MainCommands::About1Click},
};

// Before "Exit", which ends the tool bar.
const Command kToolBar[] = {
    {"BtnSave", "Save Project", &MainCommands::BtnSaveClick},
    {"BtnOpen", "Load Project", &MainCommands::BtnOpenClick},
    {"BtnDrawings", "Drawings", &MainCommands::onEditDrawingsClicked, {}, "Edit Drawings"},
    {"BtnInsertImage", "Statistics", &MainCommands::BtnInsertImageClick, {}, "Statistic Drawings"},
    {"BtnPrint", "Print", &MainCommands::onPrintTicketsClicked, {}, "Print Tickets"},
    {"BtnOK", "Check Win", &MainCommands::BtnOKClick, {}, "Check Winnings"},
    {"BttPrediction", "Prediction", &MainCommands::BttPredictionClick},
    {"BtnVideo", "Video", &MainCommands::BtnVideoClick},
    {"onlineToolButton", "Online", &MainCommands::onlineToolButtonClick, {}, "Onlline Help"},
    {"BtnNew", "Visit Vestara Home Page", &MainCommands::BtnNewClick, {}, "Visit Vestara Home Page"},
    {"BtnInternet", "Home", &MainCommands::BtnInternetClick, {}, "Home Page"},
    {"RzToolButton2", "Quorlin", &MainCommands::onProductPageClicked, {}, "Quorlin"},
    {"RzToolButton1",
     "Subscribe Youtube Channel",
     &MainCommands::onSubscribeChannelClicked,
     {},
     "Subscribe Youtube Channel"},
};

// The item of a menu by its object name; added at the menu's end when the
// menu has none of that name.
QAction* ItemOf(QMenu* menu, const char* name, const char* caption) {
    if (auto* item = menu->findChild<QAction*>(name)) return item;
    QAction* added = menu->addAction(caption);
    added->setObjectName(name);
    return added;
}

// Adds the commands to a menu, before `before` (at the end when null).
template <class Bind>
void AddCommands(QMenu* menu, const Command* begin, const Command* end, QAction* before, Bind&& bind) {
    for (const Command* command = begin; command != end; ++command) {
        QAction* action = nullptr;
        if (!command->name) {
            action = new QAction(menu);
            action->setSeparator(true);
        } else {
            action = new QAction(command->caption, menu);
            action->setObjectName(command->name);
            action->setShortcut(command->shortcut);
            bind(action, command->handler);
        }
        menu->insertAction(before, action);
    }
}

// A row of buttons, or a column where the pane is narrow.
template <class Layout>
QWidget* ButtonGroup(std::initializer_list<QPushButton*> buttons) {
    auto* group = new QWidget;
    auto* layout = new Layout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : buttons) {
        button->setParent(group);
        layout->addWidget(button);
    }
    layout->addStretch();
    return group;
}

}  // namespace

MainCommands::MainCommands(TfrmMaim& window) : QObject(&window), window_(window) {
    makeButtons();
    makeFiltering();
    // No statistics window keeps showing the lottery or the drawings a command is about to change.
    connect(&window_.context(), &ShellContext::lotteryChanging, this, &CloseStatistics);
}

void MainCommands::makeButtons() {
    editDrawingsButton = NamedButton("Edit", "BitBtnEditDrawings", nullptr);
    playOnlineButton = NamedButton("Play Online", "playRzBitBtn", nullptr);
    drawingsButtons_ = ButtonGroup<QHBoxLayout>({editDrawingsButton, playOnlineButton});
    printTicketsButton = NamedButton("Print Tickets >>", "BitBtnPrint", nullptr);
    checkWinningButton = NamedButton("Check Winning", "BitBtnCheckWinning", nullptr);
    printButtons_ = ButtonGroup<QVBoxLayout>({printTicketsButton, checkWinningButton});
}

// The filter report window lives for the whole run; the filtering command
// reaches the rest of the main window through its host.
void MainCommands::makeFiltering() {
    TDataMod& data = window_.context().dataModule();
    filterrepForm = new TfilterrepForm(&window_, data);
    FilteringHost host;
    host.currentLottery = [this] { return window_.context().lottery(); };
    host.postPendingFilterEdit = [&data] {
        const DatasetState state = data.filterRows.state();
        if (state == DatasetState::Edit || state == DatasetState::Insert) data.filterRows.post();
    };
    host.reloadTicketsView = [this] { window_.Tickets->reloadTicketsView(false); };
    host.deleteFilteredOutTickets = [this] { window_.Tickets->DeleteTagX1Click(); };
    host.enableReduction = [this] { window_.Tickets->enableReduction(); };
    Filtering = new FilteringPanel(nullptr, data, *filterrepForm, std::move(host));
}

void MainCommands::install() {
    window_.installFilteringPanel(Filtering, Filtering->ComboRight);
    bindMenus();
    bindToolBar();
    bindButtons();
}

void MainCommands::bind(QAction* action, Handler handler) {
    action->setEnabled(true);
    ConnectGuarded(action, &QAction::triggered, this, handler);
}

void MainCommands::bindMenus() {
    const auto bindTo = [this](QAction* action, Handler handler) { bind(action, handler); };
    QMenu* file = window_.menu("File");
    AddCommands(file, std::begin(kFileMenu), std::end(kFileMenu), file->findChild<QAction*>("Exit1"), bindTo);

    QMenu* statistics = window_.menu("Statistics");
    for (int page = 0; page < static_cast<int>(std::size(kStatisticsPages)); ++page) {
        QAction* item = statistics->addAction(kStatisticsPages[page].caption);
        item->setObjectName(kStatisticsPages[page].name);
        item->setShortcut(kStatisticsPages[page].shortcut);
        connect(item, &QAction::triggered, this, [this, page] { Guarded([this, page] { OpenStatisticsPage(page); }); });
    }
    AddCommands(statistics, std::begin(kStatisticsMenuTail), std::end(kStatisticsMenuTail), nullptr, bindTo);

    AddCommands(window_.menu("&Tickets(&T)"), std::begin(kTicketsMenu), std::end(kTicketsMenu), nullptr, bindTo);
    AddCommands(window_.menu("&System(S)"), std::begin(kSystemMenu), std::end(kSystemMenu), nullptr, bindTo);
    AddCommands(window_.menu("&Help(H)"), std::begin(kHelpMenu), std::end(kHelpMenu), nullptr, bindTo);
    bind(ItemOf(window_.menu("&Filters(&F)"), "FilteringNow2", "Started Filtering..."),
         &MainCommands::onStartFilteringClicked);

    // The items the panels' menus hold for these commands.
    const std::pair<QAction*, Handler> panelItems[] = {
        {window_.Filters->menuItem("FilteringNow1"), &MainCommands::onStartFilteringClicked},
        {window_.Filters->menuItem("FiltersReport1"), &MainCommands::ShowLastFilteringReport1Click},
        {window_.Filters->menuItem("SaveFilters1"), &MainCommands::SaveFilters1Click},
        {window_.Filters->menuItem("LoadFilters1"), &MainCommands::LoadFilters1Click},
        {window_.menu("&Filters(&F)")->findChild<QAction*>("SaveFilters2"), &MainCommands::SaveFilters1Click},
        {window_.menu("&Filters(&F)")->findChild<QAction*>("LoadFilters2"), &MainCommands::LoadFilters1Click},
        {window_.Tickets->menuItem("ShowLastFilteringReport2"), &MainCommands::ShowLastFilteringReport1Click},
        {window_.Tickets->menuItem("FormateExport1"), &MainCommands::onPrintTicketsClicked},
        {window_.Tickets->menuItem("PrintTickets2"), &MainCommands::onPrintTicketsClicked},
        {window_.Tickets->menuItem("AddBonusNumber1"), &MainCommands::AddBonusNumber1Click},
        {window_.Tickets->menuItem("StatNumbersCont1"), &MainCommands::StatNumbersCont1Click},
    };
    for (const auto& [item, handler] : panelItems) {
        if (item) bind(item, handler);
    }
}

void MainCommands::bindToolBar() {
    auto* bar = window_.findChild<QToolBar*>("ToolBar");
    QAction* exit = bar->findChild<QAction*>("BtnExit");
    for (const Command& command : kToolBar) {
        auto* action = new QAction(command.caption, bar);
        action->setObjectName(command.name);
        if (command.hint) {
            action->setToolTip(command.hint);
            action->setStatusTip(command.hint);
        }
        bar->insertAction(exit, action);
        bind(action, command.handler);
    }
}

void MainCommands::bindButtons() {
    const TicketsBottomBar* ticketsPage = window_.Tickets->TicketsBottom;
    const std::pair<QPushButton*, Handler> buttons[] = {
        {editDrawingsButton, &MainCommands::onEditDrawingsClicked},
        {playOnlineButton, &MainCommands::onPlayOnlineClicked},
        {printTicketsButton, &MainCommands::onPrintTicketsClicked},
        {checkWinningButton, &MainCommands::onPrintTicketsClicked},
        {ticketsPage->printButton, &MainCommands::onPrintTicketsClicked},
        {ticketsPage->checkWinningsButton, &MainCommands::BtnOKClick},
        {ticketsPage->formatExportButton, &MainCommands::onFormattedExportClicked},
        {ticketsPage->numbersStatisticsButton, &MainCommands::onNumbersStatisticsClicked},
        {window_.Position->AssistantButtons[0], &MainCommands::onFirstPositionAssistantClicked},
        {window_.Position->AssistantButtons[1], &MainCommands::onSecondPositionAssistantClicked},
        {window_.Position->AssistantButtons[2], &MainCommands::onThirdPositionAssistantClicked},
        {window_.Position->AssistantButtons[3], &MainCommands::onFourthPositionAssistantClicked},
        {window_.Sum->assistantButton, &MainCommands::onSumAssistantClicked},
    };
    for (const auto& [button, handler] : buttons) ConnectGuarded(button, &QPushButton::clicked, this, handler);
}

// ------------------------------------------------------------------ lottery, drawings and projects

void MainCommands::MnuWelcomeClick() { OpenSelectLottery(&window_, window_.context()); }

void MainCommands::onEditDrawingsClicked() { OpenEditDrawings(&window_, window_.context()); }

void MainCommands::DrawingsUpdate2Click() { OpenDrawingsUpdate(&window_, window_.context()); }

void MainCommands::BtnSaveClick() { SaveProjectCommand(&window_, window_.context()); }

void MainCommands::BtnOpenClick() {
    OpenProjectCommand(&window_, window_.context());
    // Opened or cancelled, the window shows the project state now in place,
    // its tickets counted from the tickets file now in place.
    window_.onShowing();
}

// ------------------------------------------------------------------ windows of the tickets

void MainCommands::onPrintTicketsClicked() { OpenPrintTickets(&window_, window_.context()); }

void MainCommands::BtnOKClick() { OpenWinningsCheck(&window_, window_.context()); }

void MainCommands::onFormattedExportClicked() { OpenFormattedExport(&window_, window_.context()); }

void MainCommands::onNumbersStatisticsClicked() {
    OpenNumbersStatistics(&window_, window_.context().lottery(), window_.context().dataModule());
}

void MainCommands::BttPredictionClick() {
    OpenPrediction(&window_, window_.context(),
                   [this](const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4) {
                       window_.ApplySelectedNumbers(p1, p2, p3, p4);
                   });
}

void MainCommands::AddBonusNumber1Click() {
    OpenAddBonusNumbers(&window_, window_.context().lottery(), [this] { window_.Tickets->reloadTicketsView(); });
}

void MainCommands::StatNumbersCont1Click() { OpenNumbersHits(&window_, window_.context().lottery()); }

// ------------------------------------------------------------------ filter sets and the assistant

void MainCommands::SaveFilters1Click() {
    SaveFilterSetCommand(&window_, window_.context().lottery(), window_.context().dataModule());
}

void MainCommands::LoadFilters1Click() { LoadFilterSetCommand(&window_, window_.context()); }

// The game box, not the lottery's matchCount, says which digit a row stands for.
void MainCommands::openPositionAssistant(int position) {
    const bool pick4Game = window_.Tickets->gameBox->currentIndex() == kPick4Game;
    OpenAssistantForPosition(&window_, position, pick4Game, EditorContextOf(window_.context()));
}

void MainCommands::onFirstPositionAssistantClicked() { openPositionAssistant(1); }
void MainCommands::onSecondPositionAssistantClicked() { openPositionAssistant(2); }
void MainCommands::onThirdPositionAssistantClicked() { openPositionAssistant(3); }
void MainCommands::onFourthPositionAssistantClicked() { openPositionAssistant(4); }

void MainCommands::onSumAssistantClicked() { OpenNumberSumAssistant(&window_, EditorContextOf(window_.context())); }

// ------------------------------------------------------------------ filtering

void MainCommands::onStartFilteringClicked() { Filtering->onStartFilteringClicked(); }

void MainCommands::ShowLastFilteringReport1Click() { ShowLastFilteringReport(*filterrepForm); }

// ------------------------------------------------------------------ statistics

void MainCommands::OpenStatisticsPage(int page) { OpenStatistics(&window_, window_.context(), page); }

void MainCommands::BtnInsertImageClick() { OpenStatisticsPage(-1); }

void MainCommands::ChartGraph1Click() { OpenStatisticsChart(&window_, window_.context()); }

// ------------------------------------------------------------------ About, videos, links and programs

void MainCommands::BtnVideoClick() {
    OpenVideoList(&window_, window_.context().lottery().appPath, window_.Links.WatchVideoTutorialurl);
}

void MainCommands::About1Click() { OpenAbout(&window_); }

void MainCommands::BtnNewClick() { OpenLinkCommand(&window_, Endpoints::HomePage); }

void MainCommands::VisitHomepage1Click() { OpenLinkCommand(&window_, Endpoints::HomePage); }

void MainCommands::BtnInternetClick() { OpenLinkCommand(&window_, Endpoints::OtherSite); }

void MainCommands::onProductPageClicked() { OpenLinkCommand(&window_, Endpoints::ProductPage); }

void MainCommands::Manual1Click() { OpenLinkCommand(&window_, Endpoints::VideoChannel); }

void MainCommands::DrawingsUpdate1Click() { OpenLinkCommand(&window_, Endpoints::VideoChannelSubscription); }

void MainCommands::onSubscribeChannelClicked() { OpenLinkCommand(&window_, Endpoints::VideoChannelSubscription); }

void MainCommands::ContactUs1Click() { OpenMailCommand(&window_, Endpoints::SupportMail); }

void MainCommands::SubmitBug1Click() { OpenMailCommand(&window_, window_.Links.Mailtourl); }

void MainCommands::onlineToolButtonClick() { OpenLinkCommand(&window_, window_.Links.Websitehelpurl); }

void MainCommands::onPlayOnlineClicked() { OpenLinkCommand(&window_, window_.Links.Websitemylotto); }

void MainCommands::Share1Click() { OpenLinkCommand(&window_, window_.Links.Websiteshare); }

void MainCommands::VisitUsOnFacebook1Click() { OpenLinkCommand(&window_, window_.Links.Facebook); }

void MainCommands::VisitUsOnTwitter1Click() { OpenLinkCommand(&window_, window_.Links.Twritter); }

void MainCommands::VisitUsBlog1Click() { OpenLinkCommand(&window_, window_.Links.Blog); }

void MainCommands::CheckUpdate1Click() { CheckUpdateCommand(&window_, window_.context().lottery().appPath); }

void MainCommands::Notepad1Click() { OpenTextEditorCommand(&window_); }

void MainCommands::calculatorcounter1Click() { OpenCalculatorCommand(&window_); }
