#include "ticketspanel.h"

#include "core/datamod.h"
#include "core/ui/shellcontext.h"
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

constexpr Handler kDigitHandlers[10] = {
    &TicketsPanel::RzButtonOL_0Click, &TicketsPanel::RzButtonOL_1Click, &TicketsPanel::RzButtonOL_2Click,
    &TicketsPanel::RzButtonOL_3Click, &TicketsPanel::RzButtonOL_4Click, &TicketsPanel::RzButtonOL_5Click,
    &TicketsPanel::RzButtonOL_6Click, &TicketsPanel::RzButtonOL_7Click, &TicketsPanel::RzButtonOL_8Click,
    &TicketsPanel::RzButtonOL_9Click};

// In the order of the "Load Drawings..." submenu.
constexpr Handler kPastDrawingsHandlers[] = {
    &TicketsPanel::Last10Drawings1Click,  &TicketsPanel::Last20Drawings1Click,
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
    {"TicketsGenerate1", "Tickets Generate ", &TicketsPanel::BitBtnBuildClick},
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
    buildPickerArea();
    buildTicketsArea();
    buildListMenu();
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

    ballsRzComboBox = new QComboBox(pickerArea_);
    ballsRzComboBox->setObjectName("ballsRzComboBox");
    ballsRzComboBox->addItems({"Pick 3 Games", "Pick 4 Games"});
    ballsRzComboBox->setCurrentIndex(0);
    ballsRzComboBox->setAccessibleName("Game");  // no label: its items say what it chooses
    Picker->placeGameBox(ballsRzComboBox);

    for (int d = 0; d < 10; ++d) bind(Picker->RzButtonOL[d], &QPushButton::clicked, this, kDigitHandlers[d]);
    bind(Picker->RzButton61, &QPushButton::clicked, this, &TicketsPanel::RzButton83Click);
    bind(Picker->BitBtnBuild, &QPushButton::clicked, this, &TicketsPanel::BitBtnBuildClick);
    bind(ballsRzComboBox, &QComboBox::activated, this, &TicketsPanel::ballsRzComboBoxChange);
    bind(Reduction->wrgRzComboBox, &QComboBox::activated, this, &TicketsPanel::wrgRzComboBoxChange);

    WheelOneLine = new OneLineWheelRow(owner_);
    bind(WheelOneLine->RzButton44, &QPushButton::clicked, this, &TicketsPanel::RzButton44Click);
    bind(WheelOneLine->RzBitBtn18, &QPushButton::clicked, this, &TicketsPanel::RzBitBtn18Click);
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
    DBGridEhTickets = new DataGrid(shell_.dataModule().QueTickets,
                                   {{"ID", "ID", 45}, {"Tickets", "Tickets", 96}, {"Tag", "Tag", 26}}, ticketsArea_);
    DBGridEhTickets->setObjectName("DBGridEhTickets");
    DBGridEhTickets->setAccessibleName("Tickets");  // its hint is the page on show
    DBGridEhTickets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TicketsBottom = new TicketsBottomBar(ticketsArea_);
    column->addWidget(LabelPage);
    column->addWidget(LabelTotal);
    column->addWidget(TicketsTop);
    column->addWidget(DBGridEhTickets, 1);
    column->addWidget(TicketsBottom);

    const std::pair<QPushButton*, Handler> buttons[] = {
        {TicketsBottom->BitBtnPrior, &TicketsPanel::BitBtnPriorClick},
        {TicketsBottom->BitBtnNext, &TicketsPanel::BitBtnNextClick},
        {TicketsBottom->BitBtnSaveTxt, &TicketsPanel::SaveToTxtFile1Click},
        {TicketsBottom->BitBtnLoadTxt, &TicketsPanel::LoadFromTxtFile1Click},
        {TicketsBottom->RzBitBtn14, &TicketsPanel::DeleteTagX1Click},
        {TicketsBottom->BitBtnClearTickets, &TicketsPanel::ClearTickets1Click}};
    for (const auto& [button, handler] : buttons) bind(button, &QPushButton::clicked, this, handler);
    connect(DBGridEhTickets->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &TicketsPanel::ticketsColumnEntered);
}

// The tickets list menu: from the "Menu" button and a right click in the grid.
void TicketsPanel::buildListMenu() {
    PopupMenu3 = new QMenu(owner_);
    PopupMenu3->setObjectName("PopupMenu3");
    addItems(PopupMenu3, std::begin(kListMenu), std::end(kListMenu), this);
    bind(PopupMenu3, &QMenu::aboutToShow, this, &TicketsPanel::PopupMenu3Popup);
    TicketsTop->MenuButtonThree->setMenu(PopupMenu3);
    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEhTickets, &QWidget::customContextMenuRequested, PopupMenu3, [this](const QPoint& at) {
        PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at));
    });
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
    SetHint(DBGridEhTickets, q(PageHintText(paging_.currentPage)));
    DBGridEhTickets->update();
}

void TicketsPanel::showPageCounters(bool withHint) {
    LabelPage->setText(q(PagesLabelText(paging_.totalPages)));
    LabelTotal->setText(q(TicketsLabelText(paging_.ticketCount)));
    if (withHint) showPageHint();
}

// The end of a tickets view reload: the paging state, the counters and the hint.
void TicketsPanel::takeTicketsView(const TicketsView& view, bool hintWhenNotLoaded) {
    paging_ = {view.currentPage, view.totalPages, view.ticketCount};
    if (view.pageIndex) pageIndex_ = view.pageIndex;
    showPageCounters(hintWhenNotLoaded || view.pageLoaded);
}

void TicketsPanel::reloadTicketsView(bool hintWhenNotLoaded) {
    takeTicketsView(ReloadTicketsView(ticketsQuery(), shell_.lottery().ticketsFile), hintWhenNotLoaded);
}

void TicketsPanel::showTicketsFileAt(int page) {
    const CountedTicketsView counted = TicketsViewAtPage(ticketsQuery(), shell_.lottery().ticketsFile, page);
    takeTicketsView(counted.view);
    if (!counted.countError.empty()) Dialogs::ErrorBox(q(counted.countError));
}

// ------------------------------------------------------------------ one-line picker and game box

void TicketsPanel::RzButtonOL_0Click() { Picker->pressDigit(0); }
void TicketsPanel::RzButtonOL_1Click() { Picker->pressDigit(1); }
void TicketsPanel::RzButtonOL_2Click() { Picker->pressDigit(2); }
void TicketsPanel::RzButtonOL_3Click() { Picker->pressDigit(3); }
void TicketsPanel::RzButtonOL_4Click() { Picker->pressDigit(4); }
void TicketsPanel::RzButtonOL_5Click() { Picker->pressDigit(5); }
void TicketsPanel::RzButtonOL_6Click() { Picker->pressDigit(6); }
void TicketsPanel::RzButtonOL_7Click() { Picker->pressDigit(7); }
void TicketsPanel::RzButtonOL_8Click() { Picker->pressDigit(8); }
void TicketsPanel::RzButtonOL_9Click() { Picker->pressDigit(9); }

void TicketsPanel::RzButton83Click() { Picker->clearPicked(); }

void TicketsPanel::RzButton44Click() { Picker->clearPicked(); }

void TicketsPanel::RzBitBtn18Click() { Picker->pickAll(); }

void TicketsPanel::ballsRzComboBoxChange() { Picker->setGame(ballsRzComboBox->currentIndex()); }

// ------------------------------------------------------------------ rundown

void TicketsPanel::setSumGeneration(std::function<std::optional<IntList>()> sumsToGenerate) {
    sumsToGenerate_ = std::move(sumsToGenerate);
}

void TicketsPanel::BitBtnBuildClick() {
    const int gameDigits = GameDigitsOfGameIndex(ballsRzComboBox->currentIndex());
    const std::string refusal = RundownRefusal(gameDigits, Picker->picked());
    if (!refusal.empty()) {
        Dialogs::Message(owner_, q(refusal), q(kRundownRefusalCaption), Dialogs::Icon::Information);
        return;
    }
    Dataset& query = ticketsQuery();
    const std::string& ticketsFile = shell_.lottery().ticketsFile;
    TicketsView view;
    keepPageOnFailure(query, ticketsFile, paging_.currentPage, *pageIndex_, [&] {
        EmptyTicketsTable(query);
        BuildRundownTickets(gameDigits, Picker->picked(), ticketsFile, Picker->RzComboBox6->currentIndex());
        if (const auto sums = sumsToGenerate_ ? sumsToGenerate_() : std::nullopt) {
            SumTicketsToTicketsFile(shell_.lottery().appPath, ballsRzComboBox->currentIndex(), *sums, ticketsFile);
        }
        view = ReloadTicketsView(query, ticketsFile);
    });
    takeTicketsView(view, false);
    Dialogs::Message(owner_, q(RundownDoneMessage(paging_.ticketCount)), kTipCaption, Dialogs::Icon::Information);
    enableReduction();
    Reduction->wrgRzComboBox->setCurrentIndex(0);
}

void TicketsPanel::enableReduction() {
    Reduction->wrgRzComboBox->setEnabled(true);
    Reduction->wrgLabel->setEnabled(true);
}

// ------------------------------------------------------------------ paging

void TicketsPanel::BitBtnPriorClick() {
    ShowPriorPage(ticketsQuery(), shell_.lottery().ticketsFile, paging_.currentPage, *pageIndex_);
    showPageHint();
}

void TicketsPanel::BitBtnNextClick() {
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

void TicketsPanel::CopySelected1Click() { CopySelectedTickets(DBGridEhTickets); }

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

void TicketsPanel::wrgRzComboBoxChange() {
    QComboBox* box = Reduction->wrgRzComboBox;
    const ReductionOutcome outcome = ReductionCommand(ticketsQuery(), shell_.lottery().ticketsFile,
                                                      box->currentText().toStdString(), paging_.currentPage,
                                                      *pageIndex_);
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
