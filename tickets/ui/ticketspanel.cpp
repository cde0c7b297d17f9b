/*
 * Builds the tickets side of the window on `owner_`: the one-line picker with the game and
 * reduction boxes, the tickets grid with its counters and bars, and the tickets list menu. Menus
 * come from MenuItem tables, which AddItems turns into actions whose handlers run inside the error
 * guard. Each command that rewrites the tickets file ends in takeTicketsView, which takes the
 * view's paging state and page index and refreshes the counters. Commands that empty the Tickets
 * table run inside KeepPageOnFailure, so a failure reloads the page on show before the error is
 * passed on.
 */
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
#include "tickets/ui/gotopagewindow.h"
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

// One item of a tickets menu. An item without a name is a separator; one
// without a handler is the command of another window, which binds it, and
// says which of the panel's command items it is. An item of the list menu
// that needs a ticket on show says what enables it.
struct MenuItem {
    // A null name marks a separator. The name is compared by pointer with kPastDrawingsMenu, so
    // that entry must use the constant itself and not an equal literal.
    const char* name = nullptr;
    const char* caption = nullptr;
    Handler handler = nullptr;
    // The member of TicketsPanelCommandItems that receives the created action, so the window
    // owning the command can bind it.
    QAction* TicketsPanelCommandItems::*commandItem = nullptr;
    // The flag of TicketsMenuState that enables this item each time the list menu opens. A null
    // flag leaves the item out of that enabling.
    bool TicketsMenuState::*enabledBy = nullptr;
    // A Qt::Key value such as Qt::Key_F9; 0 sets no shortcut.
    int shortcutKey = 0;
};
// Every field is null, and a null name is what AddItems takes as a separator.
const MenuItem kSeparator{};
// Where the "Load Drawings..." submenu goes in the tickets list menu.
constexpr const char* kPastDrawingsMenu = "LoadDrawings1";

// The tickets list menu of the grid and its "Menu" button.
const MenuItem kListMenu[] = {
    {"SaveToTxtFile1", "Save To Txt File", &TicketsPanel::saveTicketsToText, nullptr, &TicketsMenuState::saveToTxtFile},
    {"LoadFromTxtFile1", "Load From Txt File", &TicketsPanel::loadTicketsFromText},
    kSeparator,
    {"Goto1", "Goto Specify Page", &TicketsPanel::goToChosenPage, nullptr, &TicketsMenuState::gotoPage},
    kSeparator,
    {"SavetoTicketsFile1", "Save Tickets File", &TicketsPanel::saveTicketsFileCopy, nullptr,
     &TicketsMenuState::saveTicketsFile},
    {"LoadTicketsFile1", "Load Tickets File", &TicketsPanel::loadTicketsFile},
    kSeparator,
    {kPastDrawingsMenu, "Load Drawings...", nullptr},
    // "Formate" is the program's own text, misspelling and all: kept on purpose.
    {"FormateExport1", "Formate Export...", nullptr, &TicketsPanelCommandItems::formattedExport},
    kSeparator,
    {"ArraySmallBig1", "Array: Low->High", &TicketsPanel::sortTicketDigits, nullptr, &TicketsMenuState::sortNumbers},
    {"RemoveDuplicates1", "Remove Duplicates", &TicketsPanel::removeDuplicateTickets},
    {"CopySelected1", "Copy Selected...", &TicketsPanel::copySelectedTickets, nullptr, &TicketsMenuState::copySelected},
    kSeparator,
    {"AddBonusNumber1", "Add Bonus Number", nullptr, &TicketsPanelCommandItems::addBonusNumber,
     &TicketsMenuState::addBonusNumber},
    {"StatNumbersCont1", "Numbers Hits", nullptr, &TicketsPanelCommandItems::numbersHits,
     &TicketsMenuState::numbersHits},
    kSeparator,
    {"DeleteTagX1", "Delete 'x' Tag Tickets", &TicketsPanel::deleteFilteredOutTickets, nullptr,
     &TicketsMenuState::deleteXTag},
    {"DeleteTag1", "Delete  ' ' Tag Tickets", &TicketsPanel::deleteUntaggedTickets, nullptr,
     &TicketsMenuState::deleteBlankTag},
    {"ClearTickets1", "Clear All Tickets...", &TicketsPanel::clearAllTickets, nullptr,
     &TicketsMenuState::clearAllTickets},
    kSeparator,
    {"PrintTickets2", "Print Tickets", nullptr, &TicketsPanelCommandItems::printTickets},
    {"ShowLastFilteringReport2", "Filters Report", nullptr, &TicketsPanelCommandItems::filtersReport},
};

// The panel's items of the main menu "&Tickets(&T)"; the commands of other
// windows (print, winnings check, prediction, bonus numbers, numbers
// frequency) are added by their owners.
const MenuItem kMainMenu[] = {
    {"TicketsGenerate1", "Tickets Generate ", &TicketsPanel::onGenerateClicked, nullptr, nullptr, Qt::Key_F9},
    kSeparator,
    {"SavetoTicketsFile2", "Save Tickets File", &TicketsPanel::saveTicketsFileCopy},
    {"LoadTicketsFile2", "Load Tickets File", &TicketsPanel::loadTicketsFile},
    {"SaveToTxtFile2", "Save To Txt File", &TicketsPanel::saveTicketsToText},
    {"LoadFromTxtFile2", "Load From Txt File", &TicketsPanel::loadTicketsFromText},
    kSeparator,
    {"ArraySmallBig2", "Array: Low->High", &TicketsPanel::sortTicketDigits},
    {"DeleteTagX2", "Delete 'x' Tag Tickets", &TicketsPanel::deleteFilteredOutTickets},
    {"DeleteTag2", "Delete  ' ' Tag Tickets", &TicketsPanel::deleteUntaggedTickets},
    {"ClearTickets2", "Clear All Tickets...", &TicketsPanel::clearAllTickets},
};

const QString kTipCaption = "Tip";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Binds a signal of a control to a handler of the panel, inside the error guard.
template <class Sender, class Signal>
void Bind(Sender* sender, Signal signal, TicketsPanel* panel, Handler handler) {
    // The panel is the connection's context, so the connection ends when the panel is destroyed.
    // Each call goes through Guarded, the error guard, and `handler` is captured by value so that
    // each connection calls its own handler.
    QObject::connect(sender, signal, panel, [panel, handler] { Guarded([panel, handler] { (panel->*handler)(); }); });
}

// Adds the items to the menu; keeps the command items and the items a ticket
// on show enables in `commandItems` and `enables`.
void AddItems(QMenu* menu, const MenuItem* begin, const MenuItem* end, TicketsPanel* panel,
              TicketsPanelCommandItems& commandItems, std::vector<TicketsMenuEnable>& enables) {
    for (const MenuItem* item = begin; item != end; ++item) {
        if (!item->name) {
            menu->addSeparator();
        } else if (item->name == kPastDrawingsMenu) {
            for (QAction* action : AddPastDrawingsMenu(menu)) {
                // The count is read back from the action's data, for example 10 for "Last 10
                // Drawings". It is captured by value so that each item loads its own count.
                const int count = action->data().toInt();
                QObject::connect(action, &QAction::triggered, panel,
                                 [panel, count] { Guarded([panel, count] { panel->loadDrawingsAsTickets(count); }); });
            }
        } else {
            QAction* action = AddMenuItem(menu, item->name, item->caption);
            if (item->handler) Bind(action, &QAction::triggered, panel, item->handler);
            // The action is stored in the member of `commandItems` that the item names; another
            // window binds it later.
            if (item->commandItem) commandItems.*item->commandItem = action;
            // Only items with an enabling flag join `enables`, so enableListMenuItems never
            // touches the others.
            if (item->enabledBy) enables.emplace_back(action, item->enabledBy);
            // A key code alone, for example F9 for "Tickets Generate ", becomes the shortcut.
            if (item->shortcutKey) action->setShortcut(QKeySequence(item->shortcutKey));
        }
    }
}

// Runs a command that empties the `Tickets` table before it replaces the
// tickets file. When it fails, the tickets file is the old one, and the page
// on show is loaded from it again so that the grid does not look empty.
void KeepPageOnFailure(Dataset& query, const std::string& ticketsFile, int currentPage, TicketsPageIndex& index,
                       const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        try {
            // The failed command left the old tickets file in place, so the page on show is read
            // back from it.
            ReloadTicketsPage(query, ticketsFile, currentPage, index);
        } catch (...) {
            // The command's own error is the one to report.
        }
        // Rethrowing the command's own exception lets the caller's guard report the original
        // error.
        throw;
    }
}

}  // namespace

TicketsPanel::TicketsPanel(ShellContext& shell, QWidget* owner) : QObject(owner), shell_(shell), owner_(owner) {
    // Counting of the tickets file in the program folder starts here; showTicketsFileAt later
    // takes the result through countAhead_.
    countAhead_.start(TicketsFilePath(ProgramFolder()));
    buildPickerArea();
    buildTicketsArea();
    // The list menu is built last because it attaches to ticketsTop_ and ticketsGrid_, which
    // buildTicketsArea creates.
    buildListMenu();
    // The project state of a lottery: its saved page, counted from the tickets file.
    shell_.follow(ShellContext::Follower::TicketsPanel, this, [this](const ShellContext::Change&) { showSavedPage(); });
}

// The one-line picker with the game box at its head and the reduction box
// beside it; "Clear" and "All" for the "Wheel" page.
void TicketsPanel::buildPickerArea() {
    pickerArea_ = new QWidget(owner_);
    pickerArea_->setObjectName("PickerArea");
    picker_ = new OneLinePicker(pickerArea_);
    reduction_ = new TicketsReductionBox(pickerArea_);
    auto* row = new QHBoxLayout(pickerArea_);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the picker all the extra width, and the reduction box keeps its own
    // size.
    row->addWidget(picker_, 1);
    row->addWidget(reduction_);

    gameBox_ = new QComboBox(pickerArea_);
    gameBox_->setObjectName("ballsRzComboBox");
    // Item 0 is Pick 3 and item 1 is Pick 4. gameIndex() and the rundown read these indexes
    // directly.
    gameBox_->addItems({"Pick 3 Games", "Pick 4 Games"});
    gameBox_->setCurrentIndex(0);
    gameBox_->setAccessibleDescription("Game Type");  // no label: read by its item, described by what it chooses
    // The panel creates the box so that it can read its index, and the picker only places it.
    picker_->placeGameBox(gameBox_);

    Bind(picker_, &OneLinePicker::generateRequested, this, &TicketsPanel::onGenerateClicked);
    // activated fires only on a user's choice, so the setCurrentIndex(0) above does not call
    // onGameChanged.
    Bind(gameBox_, &QComboBox::activated, this, &TicketsPanel::onGameChanged);
    Bind(reduction_, &TicketsReductionBox::shareChosen, this, &TicketsPanel::onReductionChanged);

    // The wheel row is made on `owner_`, not in the picker area. It is placed elsewhere through
    // wheelRow().
    wheelOneLine_ = new OneLineWheelRow(owner_);
    Bind(wheelOneLine_, &OneLineWheelRow::clearRequested, this, &TicketsPanel::clearPicker);
    Bind(wheelOneLine_, &OneLineWheelRow::allRequested, this, &TicketsPanel::pickAllDigits);
}

QWidget* TicketsPanel::wheelRow() const { return wheelOneLine_; }

// The counters, the "Menu" button above the tickets grid, the paging and list
// buttons below it.
void TicketsPanel::buildTicketsArea() {
    ticketsArea_ = new QWidget(owner_);
    ticketsArea_->setObjectName("TicketsArea");
    auto* column = new QVBoxLayout(ticketsArea_);
    column->setContentsMargins(0, 0, 0, 0);
    pagesLabel_ = new QLabel(Q(kInitialPagesLabel), ticketsArea_);
    pagesLabel_->setObjectName("LabelPage");
    ticketsLabel_ = new QLabel(Q(kInitialTicketsLabel), ticketsArea_);
    ticketsLabel_->setObjectName("LabelTotal");
    ticketsTop_ = new TicketsTopBar(ticketsArea_);
    // The grid shows the data module's ticketRows dataset, the same dataset ticketsQuery()
    // returns, in three columns 45, 96 and 26 pixels wide.
    ticketsGrid_ = new DataGrid(shell_.dataModule().ticketRows,
                                {{"ID", "ID", 45}, {"Tickets", "Tickets", 96}, {"Tag", "Tag", 26}}, ticketsArea_);
    ticketsGrid_->setObjectName("DBGridEhTickets");
    ticketsGrid_->setAccessibleName("Tickets");  // its hint is the page on show
    // Extended selection lets several rows be selected for "Copy Selected...".
    ticketsGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ticketsBottom_ = new TicketsBottomBar(ticketsArea_);
    column->addWidget(pagesLabel_);
    column->addWidget(ticketsLabel_);
    column->addWidget(ticketsTop_);
    column->addWidget(ticketsGrid_, 1);
    column->addWidget(ticketsBottom_);

    using BarSignal = void (TicketsBottomBar::*)();
    // These clicks run the panel's own handlers inside the error guard.
    const std::pair<BarSignal, Handler> buttons[] = {
        {&TicketsBottomBar::priorPageClicked, &TicketsPanel::onPriorPageClicked},
        {&TicketsBottomBar::nextPageClicked, &TicketsPanel::onNextPageClicked},
        {&TicketsBottomBar::saveTextClicked, &TicketsPanel::saveTicketsToText},
        {&TicketsBottomBar::loadTextClicked, &TicketsPanel::loadTicketsFromText},
        {&TicketsBottomBar::deleteXTagClicked, &TicketsPanel::deleteFilteredOutTickets},
        {&TicketsBottomBar::clearTicketsClicked, &TicketsPanel::clearAllTickets}};
    for (const auto& [clicked, handler] : buttons) Bind(ticketsBottom_, clicked, this, handler);
    // These clicks only re-emit a request signal of the panel, for the window that owns the
    // command.
    const std::pair<BarSignal, void (TicketsPanel::*)()> otherWindows[] = {
        {&TicketsBottomBar::printClicked, &TicketsPanel::printRequested},
        {&TicketsBottomBar::checkWinningsClicked, &TicketsPanel::checkWinningsRequested},
        {&TicketsBottomBar::formatExportClicked, &TicketsPanel::formattedExportRequested},
        {&TicketsBottomBar::numbersStatisticsClicked, &TicketsPanel::numbersStatisticsRequested}};
    for (const auto& [clicked, request] : otherWindows) connect(ticketsBottom_, clicked, this, request);
    // Moving the current cell to another column calls ticketsColumnEntered.
    connect(ticketsGrid_->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &TicketsPanel::ticketsColumnEntered);
}

// The tickets list menu: from the "Menu" button and a right click in the grid.
void TicketsPanel::buildListMenu() {
    listMenu_ = new QMenu(owner_);
    listMenu_->setObjectName("PopupMenu3");
    // Items of the list menu that need a ticket on show are collected in listMenuEnables_.
    AddItems(listMenu_, std::begin(kListMenu), std::end(kListMenu), this, commandItems_, listMenuEnables_);
    // aboutToShow runs before each opening, so the items follow the rows on show at that moment.
    Bind(listMenu_, &QMenu::aboutToShow, this, &TicketsPanel::enableListMenuItems);
    ticketsTop_->setListMenu(listMenu_);
    // With a custom policy, a right click emits customContextMenuRequested with a point in
    // viewport coordinates.
    ticketsGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ticketsGrid_, &QWidget::customContextMenuRequested, listMenu_,
            [this](const QPoint& at) { listMenu_->popup(ticketsGrid_->viewport()->mapToGlobal(at)); });
}

void TicketsPanel::fillTicketsMenu(QMenu* menu) {
    // kMainMenu entries set no enabling flag and no command member, so this adds nothing to
    // listMenuEnables_ or commandItems_, and the main menu items stay enabled.
    AddItems(menu, std::begin(kMainMenu), std::end(kMainMenu), this, commandItems_, listMenuEnables_);
}

Dataset& TicketsPanel::ticketsQuery() const { return shell_.dataModule().ticketRows; }

// ------------------------------------------------------------------ the tickets view

void TicketsPanel::showPageHint() {
    // The grid's hint names the page on show and is rebuilt from paging_.currentPage.
    SetHint(ticketsGrid_, Q(PageHintText(paging_.currentPage)));
    ticketsGrid_->update();
}

void TicketsPanel::showPageCounters(bool withHint) {
    pagesLabel_->setText(Q(PagesLabelText(paging_.totalPages)));
    ticketsLabel_->setText(Q(TicketsLabelText(paging_.ticketCount)));
    if (withHint) showPageHint();
}

// The end of a tickets view reload: the paging state, the counters and the hint.
void TicketsPanel::takeTicketsView(const TicketsView& view, bool hintWhenNotLoaded) {
    // The whole paging state is replaced, so no counter from an earlier view survives.
    paging_ = {view.currentPage, view.totalPages, view.ticketCount};
    // The paging, sorting, reduction and reload commands use the page index from the latest view.
    pageIndex_ = view.pageIndex;
    // The hint is refreshed when the view loaded a page, or when the caller asks for it anyway;
    // onGenerateClicked passes false.
    showPageCounters(hintWhenNotLoaded || view.pageLoaded);
}

void TicketsPanel::reloadTicketsView(bool hintWhenNotLoaded) {
    // This reloads the view from the tickets file without a page of its own choosing.
    takeTicketsView(ReloadTicketsView(ticketsQuery(), shell_.lottery().ticketsFile), hintWhenNotLoaded);
}

// The saved ones may be those of another lottery or of a run that was killed:
// the counters come from the tickets file. Without a saved state, the page on
// show stays, counted all the same.
void TicketsPanel::showSavedPage() {
    const std::optional<ProjectSettings>& state = shell_.projectState();
    // With a saved state, its page is shown, for example page 3. Without one, the current page is
    // shown again.
    showTicketsFileAt(state ? state->currentPage : paging_.currentPage);
}

void TicketsPanel::showTicketsFileAt(int page) {
    const CountedTicketsView counted =
        TicketsViewAtPage(ticketsQuery(), shell_.lottery().ticketsFile, page, countAhead_);
    takeTicketsView(counted.view);
    // The count error is shown after the view is taken, so the counters already show what was
    // counted.
    if (!counted.countError.empty()) Dialogs::ErrorBox(Q(counted.countError));
}

// ------------------------------------------------------------------ one-line picker and game box

int TicketsPanel::gameIndex() const { return gameBox_->currentIndex(); }

const std::vector<std::string>& TicketsPanel::pickedDigits() const { return picker_->picked(); }

void TicketsPanel::captionGenerateButton(const QString& caption) { picker_->setGenerateCaption(caption); }

void TicketsPanel::clearPicker() { picker_->clearPicked(); }

void TicketsPanel::pickAllDigits() { picker_->pickAll(); }

void TicketsPanel::onGameChanged() { picker_->setGame(gameBox_->currentIndex()); }

// ------------------------------------------------------------------ rundown

void TicketsPanel::setSumGeneration(std::function<std::optional<IntList>()> sumsToGenerate) {
    sumsToGenerate_ = std::move(sumsToGenerate);
}

void TicketsPanel::onGenerateClicked() {
    // The game box index is turned into the number of digits of a ticket.
    const int gameDigits = GameDigitsOfGameIndex(gameBox_->currentIndex());
    const std::string refusal = RundownRefusal(gameDigits, picker_->picked());
    // A non-empty refusal stops the command before the tickets table or file is touched.
    if (!refusal.empty()) {
        Dialogs::Message(owner_, Q(refusal), Q(kRundownRefusalCaption), Dialogs::Icon::Information);
        return;
    }
    Dataset& query = ticketsQuery();
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    TicketsView view;
    // The lock lives until the method returns, so the rundown, the sums and the reload are one
    // rewrite.
    const SwitchLock lock = SwitchLock::holdForCommand();  // the rundown and the sums as one rewrite
    KeepPageOnFailure(query, ticketsFile, paging_.currentPage, *pageIndex_, [&] {
        // The table is emptied before the file is rewritten, which is why a failure needs the page
        // reloaded by KeepPageOnFailure.
        EmptyTicketsTable(query);
        BuildRundownTickets(gameDigits, picker_->picked(), ticketsFile, picker_->rundownKind());
        // Sum tickets are added only when a sum source is set and it returns a list; nullopt skips
        // them.
        if (const auto sums = sumsToGenerate_ ? sumsToGenerate_() : std::nullopt) {
            SumTicketsToTicketsFile(shell_.lottery().appPath, gameBox_->currentIndex(), *sums, ticketsFile);
        }
        // The view is read only after the file holds both the rundown and the sum tickets.
        view = ReloadTicketsView(query, ticketsFile);
    });
    // Passing false refreshes the hint only if the view actually loaded a page.
    takeTicketsView(view, false);
    Dialogs::Message(owner_, Q(RundownDoneMessage(paging_.ticketCount)), kTipCaption, Dialogs::Icon::Information);
    // A reduction disables the box, so generation enables it again and resets it to "100%" without
    // emitting shareChosen.
    enableReduction();
    reduction_->chooseWholeList();
}

void TicketsPanel::enableReduction() { reduction_->setReductionEnabled(true); }

// ------------------------------------------------------------------ paging

void TicketsPanel::onPriorPageClicked() {
    ShowPriorPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    // Only the hint is refreshed here; the page and ticket counts stay as they are.
    showPageHint();
}

void TicketsPanel::onNextPageClicked() {
    ShowNextPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, paging_.totalPages, *pageIndex_);
    showPageHint();
}

void TicketsPanel::goToChosenPage() {
    GotoPageWindow form(owner_);
    form.listPages(paging_.totalPages, paging_.currentPage);
    form.exec();
    // A cancelled window leaves the page on show unchanged.
    if (!form.okPressed()) return;
    // The chosen page is stored before the reload so that the reload and the hint use it.
    paging_.currentPage = form.chosenPage();
    ReloadTicketsPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    showPageHint();
}

// ------------------------------------------------------------------ ticket list files

void TicketsPanel::saveTicketsFileCopy() {
    const QString chosen = Dialogs::SaveFileName(owner_, QString(), Q(kTckFilter));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) return;
    SaveTicketsFileCopy(shell_.lottery().ticketsFile, chosen.toStdString());
}

void TicketsPanel::loadTicketsFile() {
    const QString chosen = Dialogs::OpenFileName(owner_, QString(), Q(kTckFilter));
    if (chosen.isEmpty()) return;
    const LoadOutcome outcome =
        LoadTicketsFileCommand(ticketsQuery(), chosen.toStdString(), shell_.lottery().ticketsFile);
    // The view is taken even when the copy reported an error, so the counters match whatever the
    // table now holds.
    takeTicketsView(outcome.view);
    if (!outcome.copyError.empty()) {
        Dialogs::Message(owner_, Q(outcome.copyError), "File Error", Dialogs::Icon::Information);
    }
}

void TicketsPanel::saveTicketsToText() {
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    // When saving is not available, the command returns silently before any dialog opens.
    if (!SaveToTextAvailable(ticketsFile)) return;
    const QString chosen = Dialogs::SaveFileName(owner_, QString(), Q(kTxtFilter));
    if (chosen.isEmpty()) return;
    SaveTicketsToTextFile(ticketsFile, chosen.toStdString());
}

void TicketsPanel::loadTicketsFromText() {
    const QString chosen = Dialogs::OpenFileName(owner_, QString(), Q(kTxtFilter));
    if (chosen.isEmpty()) return;
    Dataset& query = ticketsQuery();
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    TicketsView view;
    // Loading replaces the table and the tickets file, so it runs under the same page-keeping
    // guard as generation.
    KeepPageOnFailure(query, ticketsFile, paging_.currentPage, *pageIndex_,
                      [&] { view = LoadTicketsFromTextCommand(query, chosen.toStdString(), ticketsFile); });
    takeTicketsView(view);
}

void TicketsPanel::copySelectedTickets() { CopySelectedTickets(ticketsGrid_); }

void TicketsPanel::clearAllTickets() {
    // Declining the question leaves the tickets untouched.
    if (!Dialogs::Ask(owner_, Q(kClearAllQuestion), Q(kClearAllCaption), Dialogs::Icon::Information)) return;
    takeTicketsView(ClearAllTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile));
}

void TicketsPanel::enableListMenuItems() {
    const Dataset& query = ticketsQuery();
    // A dataset that is not active counts as zero rows on the page.
    const int rowsOnPage = query.active() ? query.recordCount() : 0;
    ApplyTicketsMenuEnabled(listMenuEnables_, TicketsMenuEnabled(rowsOnPage, shell_.lottery().bonusCount));
}

// ------------------------------------------------------------------ transformations

void TicketsPanel::sortTicketDigits() {
    SortTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    showPageHint();
}

void TicketsPanel::deleteFilteredOutTickets() {
    // true deletes the 'x' tagged tickets. An empty result leaves the view as it was.
    if (const auto view = DeleteTagTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile, true)) {
        takeTicketsView(*view);
    }
}

void TicketsPanel::deleteUntaggedTickets() {
    // false deletes the tickets whose tag is blank.
    if (const auto view = DeleteTagTicketsCommand(ticketsQuery(), shell_.lottery().ticketsFile, false)) {
        takeTicketsView(*view);
    }
}

void TicketsPanel::onReductionChanged() {
    const ReductionOutcome outcome = ReductionCommand(ticketsQuery(), shell_.lottery().ticketsFile,
                                                      reduction_->chosenShare(), paging_.currentPage, *pageIndex_);
    // A non-negative count is taken even when no reduction happened; a negative one leaves the old
    // count.
    if (outcome.ticketCount >= 0) paging_.ticketCount = outcome.ticketCount;
    // Without a reduction the box stays enabled and no message is shown.
    if (!outcome.reduced) return;
    paging_.totalPages = outcome.totalPages;
    showPageCounters();
    // After one reduction the box stays disabled until the next generation enables it.
    reduction_->setReductionEnabled(false);
    Dialogs::Message(owner_, Q(outcome.message), kTipCaption, Dialogs::Icon::Information);
}

void TicketsPanel::removeDuplicateTickets() {
    const DuplicatesOutcome outcome = RemoveDuplicatesCommand(ticketsQuery(), shell_.lottery().ticketsFile);
    // The view is taken before the message, so the counters already show the remaining tickets.
    takeTicketsView(outcome.view);
    Dialogs::Message(owner_, Q(outcome.message), kTipCaption, Dialogs::Icon::Information);
}

// ------------------------------------------------------------------ past drawings as tickets

void TicketsPanel::loadDrawingsAsTickets(int n) {
    Dataset& query = ticketsQuery();
    const Lottery& lottery = shell_.lottery();
    // The view stays empty if the command throws, and KeepPageOnFailure then rethrows.
    std::optional<TicketsView> view;
    KeepPageOnFailure(query, lottery.ticketsFile, paging_.currentPage, *pageIndex_,
                      [&] { view = ::LoadDrawingsAsTickets(query, lottery.drawingsFile, lottery.ticketsFile, n); });
    // The view is taken only when the load produced one.
    if (view) takeTicketsView(*view);
}
