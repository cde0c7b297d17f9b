#include "ticketspanel.h"

#include "core/datamod.h"
#include "core/lotterysettings.h"
#include "core/programlocation.h"
#include "core/ui/shellcontext.h"
#include "platform/switchlock.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "tickets/pastdrawings.h"
#include "tickets/rundown.h"
#include "tickets/sumpage.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/ticketsview.h"
#include "tickets/tickettransforms.h"
#include "tickets/ui/gotoform.h"
#include "tickets/ui/onelinepicker.h"
#include "tickets/ui/ticketsgridcopy.h"
#include "tickets/ui/ticketsmenus.h"
#include "tickets/ui/ticketspagebars.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

using Handler = void (TicketsPanel::*)();

constexpr Handler kDigitHandlers[10] = {&TicketsPanel::onDigit0Clicked, &TicketsPanel::onDigit1Clicked,
                                        &TicketsPanel::onDigit2Clicked, &TicketsPanel::onDigit3Clicked,
                                        &TicketsPanel::onDigit4Clicked, &TicketsPanel::onDigit5Clicked,
                                        &TicketsPanel::onDigit6Clicked, &TicketsPanel::onDigit7Clicked,
                                        &TicketsPanel::onDigit8Clicked, &TicketsPanel::onDigit9Clicked};

// In the order of the "Load Drawings..." submenu.
constexpr Handler kPastDrawingsHandlers[] = {&TicketsPanel::Last10Drawings1Click,  &TicketsPanel::Last20Drawings1Click,
                                             &TicketsPanel::Last30Drawings1Click,  &TicketsPanel::Last50Drawings1Click,
                                             &TicketsPanel::Last100Drawings1Click, &TicketsPanel::Last200Drawings1Click,
                                             &TicketsPanel::Last500Drawings1Click, &TicketsPanel::AllDrawings1Click};

// One item of a tickets menu. An item without a name is a separator; one
// without a handler is the command of another window, which binds it.
struct MenuItem {
    const char* name = nullptr;
    const char* caption = nullptr;
    Handler handler = nullptr;
};
constexpr MenuItem kSeparator{};
// Where the "Load Drawings..." submenu goes in the tickets list menu.
constexpr const char* kPastDrawingsMenu = "LoadDrawings1";

// The tickets list menu of the grid and its "Menu" button.
const MenuItem kListMenu[] = {
    {"SaveToTxtFile1", "Save To Txt File", &TicketsPanel::SaveToTxtFile1Click},
    {"LoadFromTxtFile1", "Load From Txt File", &TicketsPanel::LoadFromTxtFile1Click},
    kSeparator,
    {"Goto1", "Goto Specify Page", &TicketsPanel::Goto1Click},
    kSeparator,
    {"SavetoTicketsFile1", "Save Tickets File", &TicketsPanel::SavetoTicketsFile1Click},
    {"LoadTicketsFile1", "Load Tickets File", &TicketsPanel::LoadTicketsFile1Click},
    kSeparator,
    {kPastDrawingsMenu, "Load Drawings...", nullptr},
    // "Formate" is the program's own text, misspelling and all: kept on purpose.
    {"FormateExport1", "Formate Export...", nullptr},
    kSeparator,
    {"ArraySmallBig1", "Array: Low->High", &TicketsPanel::ArraySmallBig1Click},
    {"RemoveDuplicates1", "Remove Duplicates", &TicketsPanel::RemoveDuplicates1Click},
    {"CopySelected1", "Copy Selected...", &TicketsPanel::CopySelected1Click},
    kSeparator,
    {"AddBonusNumber1", "Add Bonus Number", nullptr},
    {"StatNumbersCont1", "Numbers Hits", nullptr},
    kSeparator,
    {"DeleteTagX1", "Delete 'x' Tag Tickets", &TicketsPanel::DeleteTagX1Click},
    {"DeleteTag1", "Delete  ' ' Tag Tickets", &TicketsPanel::DeleteTag1Click},
    {"ClearTickets1", "Clear All Tickets...", &TicketsPanel::ClearTickets1Click},
    kSeparator,
    {"PrintTickets2", "Print Tickets", nullptr},
    {"ShowLastFilteringReport2", "Filters Report", nullptr},
};

// The panel's items of the main menu "&Tickets(&T)"; the commands of other
// windows (print, winnings check, prediction, bonus numbers, numbers
// frequency) are added by their owners.
const MenuItem kMainMenu[] = {
    {"TicketsGenerate1", "Tickets Generate ", &TicketsPanel::onGenerateClicked},
    kSeparator,
    {"SavetoTicketsFile2", "Save Tickets File", &TicketsPanel::SavetoTicketsFile1Click},
    {"LoadTicketsFile2", "Load Tickets File", &TicketsPanel::LoadTicketsFile1Click},
    {"SaveToTxtFile2", "Save To Txt File", &TicketsPanel::SaveToTxtFile1Click},
    {"LoadFromTxtFile2", "Load From Txt File", &TicketsPanel::LoadFromTxtFile1Click},
    kSeparator,
    {"ArraySmallBig2", "Array: Low->High", &TicketsPanel::ArraySmallBig1Click},
    {"DeleteTagX2", "Delete 'x' Tag Tickets", &TicketsPanel::DeleteTagX1Click},
    {"DeleteTag2", "Delete  ' ' Tag Tickets", &TicketsPanel::DeleteTag1Click},
    {"ClearTickets2", "Clear All Tickets...", &TicketsPanel::ClearTickets1Click},
};

const QString kTipCaption = "Tip";

QString q(const std::string& text) { return QString::fromStdString(text); }

// Binds a signal of a control to a handler of the panel, inside the error guard.
template <class Sender, class Signal>
void bind(Sender* sender, Signal signal, TicketsPanel* panel, Handler handler) {
    QObject::connect(sender, signal, panel, [panel, handler] { Guarded([panel, handler] { (panel->*handler)(); }); });
}

void addItems(QMenu* menu, const MenuItem* begin, const MenuItem* end, TicketsPanel* panel) {
    for (const MenuItem* item = begin; item != end; ++item) {
        if (!item->name) {
            menu->addSeparator();
        } else if (item->name == kPastDrawingsMenu) {
            panel->PastDrawings = AddPastDrawingsMenu(menu);
            for (size_t i = 0; i < panel->PastDrawings.size() && i < std::size(kPastDrawingsHandlers); ++i) {
                bind(panel->PastDrawings[i], &QAction::triggered, panel, kPastDrawingsHandlers[i]);
            }
        } else {
            QAction* action = AddMenuItem(menu, item->name, item->caption);
            if (item->handler) bind(action, &QAction::triggered, panel, item->handler);
        }
    }
}

// Runs a command that empties the `Tickets` table before it replaces the
// tickets file. When it fails, the tickets file is the old one, and the page
// on show is loaded from it again so that the grid does not look empty.
void keepPageOnFailure(Dataset& query, const std::string& ticketsFile, int currentPage, TicketsPageIndex& index,
                       const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        try {
            ReloadTicketsPage(query, ticketsFile, currentPage, index);
        } catch (...) {
            // The command's own error is the one to report.
        }
        throw;
    }
}

}  // namespace

TicketsPanel::TicketsPanel(ShellContext& shell, QWidget* owner) : QObject(owner), shell_(shell), owner_(owner) {
    countAhead_.start(TicketsFilePath(ProgramFolder()));
    buildPickerArea();
    buildTicketsArea();
    buildListMenu();
    // The project state of a lottery: its saved page, counted from the tickets file.
    shell_.follow(ShellContext::Follower::TicketsPanel, this, [this](const ShellContext::Change&) { showSavedPage(); });
}

// The one-line picker with the game box at its head and the reduction box
// beside it; "Clear" and "All" for the "Wheel" page.
void TicketsPanel::buildPickerArea() {
    pickerArea_ = new QWidget(owner_);
    pickerArea_->setObjectName("PickerArea");
    Picker = new OneLinePicker(pickerArea_);
    Reduction = new TicketsReductionBox(pickerArea_);
    auto* row = new QHBoxLayout(pickerArea_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Picker, 1);
    row->addWidget(Reduction);

    gameBox = new QComboBox(pickerArea_);
    gameBox->setObjectName("ballsRzComboBox");
    gameBox->addItems({"Pick 3 Games", "Pick 4 Games"});
    gameBox->setCurrentIndex(0);
    gameBox->setAccessibleDescription("Game Type");  // no label: read by its item, described by what it chooses
    Picker->placeGameBox(gameBox);

    for (int d = 0; d < 10; ++d) bind(Picker->digitButtons[d], &QPushButton::clicked, this, kDigitHandlers[d]);
    bind(Picker->clearButton, &QPushButton::clicked, this, &TicketsPanel::onPickerClearClicked);
    bind(Picker->generateButton, &QPushButton::clicked, this, &TicketsPanel::onGenerateClicked);
    bind(gameBox, &QComboBox::activated, this, &TicketsPanel::onGameChanged);
    bind(Reduction->reductionBox, &QComboBox::activated, this, &TicketsPanel::onReductionChanged);

    WheelOneLine = new OneLineWheelRow(owner_);
    bind(WheelOneLine->clearButton, &QPushButton::clicked, this, &TicketsPanel::onWheelClearClicked);
    bind(WheelOneLine->allButton, &QPushButton::clicked, this, &TicketsPanel::onWheelAllClicked);
}

QWidget* TicketsPanel::wheelRow() const { return WheelOneLine; }

// The counters, the "Menu" button above the tickets grid, the paging and list
// buttons below it.
void TicketsPanel::buildTicketsArea() {
    ticketsArea_ = new QWidget(owner_);
    ticketsArea_->setObjectName("TicketsArea");
    auto* column = new QVBoxLayout(ticketsArea_);
    column->setContentsMargins(0, 0, 0, 0);
    LabelPage = new QLabel(q(kInitialPagesLabel), ticketsArea_);
    LabelPage->setObjectName("LabelPage");
    LabelTotal = new QLabel(q(kInitialTicketsLabel), ticketsArea_);
    LabelTotal->setObjectName("LabelTotal");
    TicketsTop = new TicketsTopBar(ticketsArea_);
    ticketsGrid = new DataGrid(shell_.dataModule().QueTickets,
                               {{"ID", "ID", 45}, {"Tickets", "Tickets", 96}, {"Tag", "Tag", 26}}, ticketsArea_);
    ticketsGrid->setObjectName("DBGridEhTickets");
    ticketsGrid->setAccessibleName("Tickets");  // its hint is the page on show
    ticketsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TicketsBottom = new TicketsBottomBar(ticketsArea_);
    column->addWidget(LabelPage);
    column->addWidget(LabelTotal);
    column->addWidget(TicketsTop);
    column->addWidget(ticketsGrid, 1);
    column->addWidget(TicketsBottom);

    const std::pair<QPushButton*, Handler> buttons[] = {
        {TicketsBottom->priorPageButton, &TicketsPanel::onPriorPageClicked},
        {TicketsBottom->nextPageButton, &TicketsPanel::onNextPageClicked},
        {TicketsBottom->saveTextButton, &TicketsPanel::SaveToTxtFile1Click},
        {TicketsBottom->loadTextButton, &TicketsPanel::LoadFromTxtFile1Click},
        {TicketsBottom->deleteXTagButton, &TicketsPanel::DeleteTagX1Click},
        {TicketsBottom->clearTicketsButton, &TicketsPanel::ClearTickets1Click}};
    for (const auto& [button, handler] : buttons) bind(button, &QPushButton::clicked, this, handler);
    connect(ticketsGrid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &TicketsPanel::ticketsColumnEntered);
}

// The tickets list menu: from the "Menu" button and a right click in the grid.
void TicketsPanel::buildListMenu() {
    PopupMenu3 = new QMenu(owner_);
    PopupMenu3->setObjectName("PopupMenu3");
    addItems(PopupMenu3, std::begin(kListMenu), std::end(kListMenu), this);
    bind(PopupMenu3, &QMenu::aboutToShow, this, &TicketsPanel::PopupMenu3Popup);
    TicketsTop->MenuButtonThree->setMenu(PopupMenu3);
    ticketsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ticketsGrid, &QWidget::customContextMenuRequested, PopupMenu3,
            [this](const QPoint& at) { PopupMenu3->popup(ticketsGrid->viewport()->mapToGlobal(at)); });
}

void TicketsPanel::fillTicketsMenu(QMenu* menu) {
    mainMenu_ = menu;
    addItems(menu, std::begin(kMainMenu), std::end(kMainMenu), this);
    if (QAction* generate = menuItem("TicketsGenerate1")) generate->setShortcut(QKeySequence(Qt::Key_F9));
}

QAction* TicketsPanel::menuItem(const QString& objectName) const {
    for (const QMenu* menu : {PopupMenu3, mainMenu_}) {
        if (!menu) continue;
        if (auto* action = menu->findChild<QAction*>(objectName)) return action;
    }
    return nullptr;
}

Dataset& TicketsPanel::ticketsQuery() const { return shell_.dataModule().QueTickets; }

// ------------------------------------------------------------------ the tickets view

void TicketsPanel::showPageHint() {
    SetHint(ticketsGrid, q(PageHintText(paging_.currentPage)));
    ticketsGrid->update();
}

void TicketsPanel::showPageCounters(bool withHint) {
    LabelPage->setText(q(PagesLabelText(paging_.totalPages)));
    LabelTotal->setText(q(TicketsLabelText(paging_.ticketCount)));
    if (withHint) showPageHint();
}

// The end of a tickets view reload: the paging state, the counters and the hint.
void TicketsPanel::takeTicketsView(const TicketsView& view, bool hintWhenNotLoaded) {
    paging_ = {view.currentPage, view.totalPages, view.ticketCount};
    pageIndex_ = view.pageIndex;
    showPageCounters(hintWhenNotLoaded || view.pageLoaded);
}

void TicketsPanel::reloadTicketsView(bool hintWhenNotLoaded) {
    takeTicketsView(ReloadTicketsView(ticketsQuery(), shell_.lottery().ticketsFile), hintWhenNotLoaded);
}

// The saved ones may be those of another lottery or of a run that was killed:
// the counters come from the tickets file. Without a saved state, the page on
// show stays, counted all the same.
void TicketsPanel::showSavedPage() {
    const std::optional<ProjectSettings>& state = shell_.projectState();
    showTicketsFileAt(state ? state->currentPage : paging_.currentPage);
}

void TicketsPanel::showTicketsFileAt(int page) {
    const CountedTicketsView counted =
        TicketsViewAtPage(ticketsQuery(), shell_.lottery().ticketsFile, page, countAhead_);
    takeTicketsView(counted.view);
    if (!counted.countError.empty()) Dialogs::ErrorBox(q(counted.countError));
}

// ------------------------------------------------------------------ one-line picker and game box

void TicketsPanel::onDigit0Clicked() { Picker->pressDigit(0); }
void TicketsPanel::onDigit1Clicked() { Picker->pressDigit(1); }
void TicketsPanel::onDigit2Clicked() { Picker->pressDigit(2); }
void TicketsPanel::onDigit3Clicked() { Picker->pressDigit(3); }
void TicketsPanel::onDigit4Clicked() { Picker->pressDigit(4); }
void TicketsPanel::onDigit5Clicked() { Picker->pressDigit(5); }
void TicketsPanel::onDigit6Clicked() { Picker->pressDigit(6); }
void TicketsPanel::onDigit7Clicked() { Picker->pressDigit(7); }
void TicketsPanel::onDigit8Clicked() { Picker->pressDigit(8); }
void TicketsPanel::onDigit9Clicked() { Picker->pressDigit(9); }

void TicketsPanel::onPickerClearClicked() { Picker->clearPicked(); }

void TicketsPanel::onWheelClearClicked() { Picker->clearPicked(); }

void TicketsPanel::onWheelAllClicked() { Picker->pickAll(); }

void TicketsPanel::onGameChanged() { Picker->setGame(gameBox->currentIndex()); }

// ------------------------------------------------------------------ rundown

void TicketsPanel::setSumGeneration(std::function<std::optional<IntList>()> sumsToGenerate) {
    sumsToGenerate_ = std::move(sumsToGenerate);
}

void TicketsPanel::onGenerateClicked() {
    const int gameDigits = GameDigitsOfGameIndex(gameBox->currentIndex());
    const std::string refusal = RundownRefusal(gameDigits, Picker->picked());
    if (!refusal.empty()) {
        Dialogs::Message(owner_, q(refusal), q(kRundownRefusalCaption), Dialogs::Icon::Information);
        return;
    }
    Dataset& query = ticketsQuery();
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    TicketsView view;
    const SwitchLock lock = SwitchLock::HoldForCommand();  // the rundown and the sums as one rewrite
    keepPageOnFailure(query, ticketsFile, paging_.currentPage, *pageIndex_, [&] {
        EmptyTicketsTable(query);
        BuildRundownTickets(gameDigits, Picker->picked(), ticketsFile, Picker->rundownKindBox->currentIndex());
        if (const auto sums = sumsToGenerate_ ? sumsToGenerate_() : std::nullopt) {
            SumTicketsToTicketsFile(shell_.lottery().appPath, gameBox->currentIndex(), *sums, ticketsFile);
        }
        view = ReloadTicketsView(query, ticketsFile);
    });
    takeTicketsView(view, false);
    Dialogs::Message(owner_, q(RundownDoneMessage(paging_.ticketCount)), kTipCaption, Dialogs::Icon::Information);
    enableReduction();
    Reduction->reductionBox->setCurrentIndex(0);
}

void TicketsPanel::enableReduction() {
    Reduction->reductionBox->setEnabled(true);
    Reduction->wrgLabel->setEnabled(true);
}

// ------------------------------------------------------------------ paging

void TicketsPanel::onPriorPageClicked() {
    ShowPriorPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    showPageHint();
}

void TicketsPanel::onNextPageClicked() {
    ShowNextPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, paging_.totalPages, *pageIndex_);
    showPageHint();
}

void TicketsPanel::Goto1Click() {
    TgotoForm form(owner_);
    form.ListPages(paging_.totalPages, paging_.currentPage);
    form.exec();
    if (!form.OkPressed) return;
    paging_.currentPage = PageFromChooserText(form.ComboPage->currentText().toStdString());
    ReloadTicketsPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    showPageHint();
}

// ------------------------------------------------------------------ ticket list files

void TicketsPanel::SavetoTicketsFile1Click() {
    const QString chosen = Dialogs::SaveFileName(owner_, QString(), q(kTckFilter));
    if (chosen.isEmpty()) return;
    SaveTicketsFileCopy(shell_.lottery().ticketsFile, chosen.toStdString());
}

void TicketsPanel::LoadTicketsFile1Click() {
    const QString chosen = Dialogs::OpenFileName(owner_, QString(), q(kTckFilter));
    if (chosen.isEmpty()) return;
    const LoadOutcome outcome =
        LoadTicketsFileCommand(ticketsQuery(), chosen.toStdString(), shell_.lottery().ticketsFile);
    takeTicketsView(outcome.view);
    if (!outcome.copyError.empty()) {
        Dialogs::Message(owner_, q(outcome.copyError), "File Error", Dialogs::Icon::Information);
    }
}

void TicketsPanel::SaveToTxtFile1Click() {
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    if (!SaveToTextAvailable(ticketsFile)) return;
    const QString chosen = Dialogs::SaveFileName(owner_, QString(), q(kTxtFilter));
    if (chosen.isEmpty()) return;
    SaveTicketsToTextFile(ticketsFile, chosen.toStdString());
}

void TicketsPanel::LoadFromTxtFile1Click() {
    const QString chosen = Dialogs::OpenFileName(owner_, QString(), q(kTxtFilter));
    if (chosen.isEmpty()) return;
    Dataset& query = ticketsQuery();
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    TicketsView view;
    keepPageOnFailure(query, ticketsFile, paging_.currentPage, *pageIndex_,
                      [&] { view = LoadTicketsFromTextCommand(query, chosen.toStdString(), ticketsFile); });
    takeTicketsView(view);
}

void TicketsPanel::CopySelected1Click() { CopySelectedTickets(ticketsGrid); }

void TicketsPanel::ClearTickets1Click() {
    if (!Dialogs::Ask(owner_, q(kClearAllQuestion), q(kClearAllCaption), Dialogs::Icon::Information)) return;
    takeTicketsView(ClearAllTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile));
}

void TicketsPanel::PopupMenu3Popup() {
    const Dataset& query = ticketsQuery();
    const int rowsOnPage = query.active() ? query.recordCount() : 0;
    ApplyTicketsMenuEnabled(*PopupMenu3, TicketsMenuEnabled(rowsOnPage, shell_.lottery().bonusCount));
}

// ------------------------------------------------------------------ transformations

void TicketsPanel::ArraySmallBig1Click() {
    SortTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    showPageHint();
}

void TicketsPanel::DeleteTagX1Click() {
    if (const auto view = DeleteTagTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile, true)) {
        takeTicketsView(*view);
    }
}

void TicketsPanel::DeleteTag1Click() {
    if (const auto view = DeleteTagTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile, false)) {
        takeTicketsView(*view);
    }
}

void TicketsPanel::onReductionChanged() {
    QComboBox* box = Reduction->reductionBox;
    const ReductionOutcome outcome =
        ReductionCommand(ticketsQuery(), shell_.lottery().ticketsFile, box->currentText().toStdString(),
                         paging_.currentPage, *pageIndex_);
    if (outcome.ticketCount >= 0) paging_.ticketCount = outcome.ticketCount;
    if (!outcome.reduced) return;
    paging_.totalPages = outcome.totalPages;
    showPageCounters();
    box->setEnabled(false);
    Reduction->wrgLabel->setEnabled(false);
    Dialogs::Message(owner_, q(outcome.message), kTipCaption, Dialogs::Icon::Information);
}

void TicketsPanel::RemoveDuplicates1Click() {
    const DuplicatesOutcome outcome = RemoveDuplicatesCommand(ticketsQuery(), shell_.lottery().ticketsFile);
    takeTicketsView(outcome.view);
    Dialogs::Message(owner_, q(outcome.message), kTipCaption, Dialogs::Icon::Information);
}

// ------------------------------------------------------------------ past drawings as tickets

void TicketsPanel::LoadDrawingsAsTickets(int n) {
    Dataset& query = ticketsQuery();
    const Lottery& lottery = shell_.lottery();
    std::optional<TicketsView> view;
    keepPageOnFailure(query, lottery.ticketsFile, paging_.currentPage, *pageIndex_,
                      [&] { view = ::LoadDrawingsAsTickets(query, lottery.drawingsFile, lottery.ticketsFile, n); });
    if (view) takeTicketsView(*view);
}

void TicketsPanel::Last10Drawings1Click() { LoadDrawingsAsTickets(10); }
void TicketsPanel::Last20Drawings1Click() { LoadDrawingsAsTickets(20); }
void TicketsPanel::Last30Drawings1Click() { LoadDrawingsAsTickets(30); }
void TicketsPanel::Last50Drawings1Click() { LoadDrawingsAsTickets(50); }
void TicketsPanel::Last100Drawings1Click() { LoadDrawingsAsTickets(100); }
void TicketsPanel::Last200Drawings1Click() { LoadDrawingsAsTickets(200); }
void TicketsPanel::Last500Drawings1Click() { LoadDrawingsAsTickets(500); }
void TicketsPanel::AllDrawings1Click() { LoadDrawingsAsTickets(kAllDrawings); }
