// The main window's tickets side: the one-line picker with the game box, the
// rundown, the tickets grid with its paging and the ticket list commands.
// The work on the tickets file is done by the tickets core; the handlers here
// ask the user, call it and show what it returns.
#include "app/mainwindow.h"

#include "app/datamod.h"
#include "app/globals.h"
#include "platform/datasetmodel.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/widgets.h"
#include "tickets/pastdrawings.h"
#include "tickets/rundown.h"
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
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace {

using Handler = void (TfrmMaim::*)();

// Entry d is the handler for digit d. installPicker binds the picker's RzButtonOL[d] to entry d,
// so the order here must follow the digits.
constexpr Handler kDigitHandlers[10] = {
    &TfrmMaim::RzButtonOL_0Click, &TfrmMaim::RzButtonOL_1Click, &TfrmMaim::RzButtonOL_2Click,
    &TfrmMaim::RzButtonOL_3Click, &TfrmMaim::RzButtonOL_4Click, &TfrmMaim::RzButtonOL_5Click,
    &TfrmMaim::RzButtonOL_6Click, &TfrmMaim::RzButtonOL_7Click, &TfrmMaim::RzButtonOL_8Click,
    &TfrmMaim::RzButtonOL_9Click};

// In the order of the "Load Drawings..." submenu.
constexpr Handler kPastDrawingsHandlers[] = {
    &TfrmMaim::Last10Drawings1Click,  &TfrmMaim::Last20Drawings1Click,  &TfrmMaim::Last30Drawings1Click,
    &TfrmMaim::Last50Drawings1Click,  &TfrmMaim::Last100Drawings1Click, &TfrmMaim::Last200Drawings1Click,
    &TfrmMaim::Last500Drawings1Click, &TfrmMaim::AllDrawings1Click};

// The caption of the information messages shown after a rundown, a reduction and a duplicates
// removal.
const QString kTipCaption = "Tip";

// Turns the tickets core's std::string texts into QStrings, reading them as UTF-8.
QString q(const std::string& text) { return QString::fromStdString(text); }

// Binds a signal of a control to a handler of the main window, inside the error guard.
template <class Sender, class Signal>
void bind(Sender* sender, Signal signal, TfrmMaim* window, Handler handler) {
    // The lambda takes no arguments, so the signal's own arguments are dropped, such as the
    // checked flag of clicked or the index of activated. Each emission calls the member through
    // the pointer inside Guarded, so an exception from a handler goes to the guard and not into
    // the Qt event loop.
    QObject::connect(sender, signal, window, [window, handler] { Guarded([window, handler] { (window->*handler)(); }); });
}

// Every handler that reaches the tickets table goes through here. A missing data module throws
// before any dataset or label is touched.
Dataset& ticketsQuery() {
    if (!DataMod) throw DbError("The data module is missing.");
    return DataMod->QueTickets;
}

// Reads the globals, not a view, so callers must set TotalPages and TicketCount first, as
// showTicketsView does.
void showCounts(TfrmMaim& window) {
    window.LabelPage->setText(q(PagesLabelText(TotalPages)));
    window.LabelTotal->setText(q(TicketsLabelText(TicketCount)));
}

// The grid names the page on show and redraws its rows.
void showPageHint(TfrmMaim& window) {
    // Without a tickets grid the paging state and labels are still kept, and only the hint is
    // skipped.
    if (!window.TicketsGrid) return;
    SetHint(window.TicketsGrid, q(PageHintText(CurrentPage)));
    window.TicketsGrid->update();
}

// WhenLoaded shows the page hint only if the view says a page was loaded. The rundown uses it.
enum class PageHint { Always, WhenLoaded };

// The end of the tickets view reload: the paging state, the labels and the hint.
void showTicketsView(TfrmMaim& window, const TicketsView& view, PageHint hint = PageHint::Always) {
    // The globals are set before showCounts and showPageHint run, because both read the globals
    // rather than the view.
    TotalPages = view.totalPages;
    TicketCount = view.ticketCount;
    CurrentPage = view.currentPage;
    showCounts(window);
    if (hint == PageHint::Always || view.pageLoaded) showPageHint(window);
}

// Runs a command that empties the `Tickets` table before it replaces the
// tickets file. When it fails, the tickets file is the old one, and the page
// on show is loaded from it again so that the grid does not look empty.
void keepPageOnFailure(const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        try {
            // No command passed in here changes CurrentPage; the callers assign it only after
            // success, through showTicketsView. So this reloads the page that was on show before
            // the command ran.
            ReloadTicketsPage(ticketsQuery(), TicketsFile, CurrentPage);
        } catch (...) {
            // The command's own error is the one to report.
        }
        // Rethrows the command's exception, so the caller's showTicketsView after it is skipped
        // and the error goes on to the guard.
        throw;
    }
}

// Places a widget at the top of a page, reusing the page's box layout when it has one.
void placeOnPage(QWidget* page, QWidget* widget) {
    auto* layout = qobject_cast<QBoxLayout*>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop);
    }
    // Index 0 puts the widget above whatever the page already holds.
    layout->insertWidget(0, widget);
}

// Before the "&System(S)" and "&Help(H)" menus when they are there already.
void addToMenuBar(QMenuBar* bar, QMenu* menu) {
    // If neither menu is found, before stays null and insertMenu appends the menu at the end. The
    // match is on the exact text, ampersands included.
    QAction* before = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == "&System(S)" || action->text() == "&Help(H)") {
            before = action;
            break;
        }
    }
    bar->insertMenu(before, menu);
}

// The one-line picker with the game box at its head and the reduction box
// beside it; "Clear" and "All" on the "Wheel" page.
void installPicker(TfrmMaim& w, QWidget* pickerArea) {
    // The picker is given PickedNumbers, the same global that BitBtnBuildClick later checks and
    // hands to the rundown.
    w.Picker = new OneLinePicker(PickedNumbers, pickerArea);
    w.Reduction = new TicketsReductionBox(pickerArea);
    auto* row = new QHBoxLayout(pickerArea);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the picker all spare width. The reduction box keeps its own size.
    row->addWidget(w.Picker, 1);
    row->addWidget(w.Reduction);
    w.Picker->placeGameBox(w.ballsRzComboBox);
    // Digit button d is bound to kDigitHandlers[d], so each button passes its own digit.
    for (int d = 0; d < 10; ++d) bind(w.Picker->RzButtonOL[d], &QPushButton::clicked, &w, kDigitHandlers[d]);
    bind(w.Picker->RzButton61, &QPushButton::clicked, &w, &TfrmMaim::RzButton83Click);
    bind(w.Picker->BitBtnBuild, &QPushButton::clicked, &w, &TfrmMaim::BitBtnBuildClick);
    // activated is emitted only on a user's choice. When code calls setCurrentIndex, for example
    // the reset of the reduction box after a rundown, no handler runs.
    bind(w.ballsRzComboBox, &QComboBox::activated, &w, &TfrmMaim::ballsRzComboBoxChange);
    bind(w.Reduction->wrgRzComboBox, &QComboBox::activated, &w, &TfrmMaim::wrgRzComboBoxChange);

    w.WheelOneLine = new OneLineWheelRow;
    // Widget 1 of the page control is the page that gets the clear and all row, above its other
    // contents.
    placeOnPage(w.GenRzPageControl->widget(1), w.WheelOneLine);
    bind(w.WheelOneLine->RzButton44, &QPushButton::clicked, &w, &TfrmMaim::RzButton44Click);
    bind(w.WheelOneLine->RzBitBtn18, &QPushButton::clicked, &w, &TfrmMaim::RzBitBtn18Click);
}

// The "Menu" button above the tickets grid, the paging and list buttons below it.
void installTicketsBars(TfrmMaim& w, QWidget* ticketsArea) {
    auto* column = qobject_cast<QBoxLayout*>(ticketsArea->layout());
    w.TicketsTop = new TicketsTopBar(ticketsArea);
    w.TicketsBottom = new TicketsBottomBar(ticketsArea);
    // Finds where the grid sits in the column, or uses the end when there is no grid. Example with
    // the grid at index 2: the top bar goes in at 2, which pushes the grid to 3, so the bottom bar
    // at 2 + 2 = 4 lands just below the grid.
    const int gridAt = w.TicketsGrid ? column->indexOf(w.TicketsGrid) : column->count();
    column->insertWidget(gridAt, w.TicketsTop);
    column->insertWidget(gridAt + 2, w.TicketsBottom);
    // These buttons share their handlers with the menu items, so a button and the matching menu
    // item run the same code.
    const std::pair<QPushButton*, Handler> buttons[] = {
        {w.TicketsBottom->BitBtnPrior, &TfrmMaim::BitBtnPriorClick},
        {w.TicketsBottom->BitBtnNext, &TfrmMaim::BitBtnNextClick},
        {w.TicketsBottom->BitBtnSaveTxt, &TfrmMaim::SaveToTxtFile1Click},
        {w.TicketsBottom->BitBtnLoadTxt, &TfrmMaim::LoadFromTxtFile1Click},
        {w.TicketsBottom->RzBitBtn14, &TfrmMaim::DeleteTagX1Click},
        {w.TicketsBottom->BitBtnClearTickets, &TfrmMaim::ClearTickets1Click}};
    for (const auto& [button, handler] : buttons) bind(button, &QPushButton::clicked, &w, handler);
}

// The tickets list menu: from the "Menu" button and a right click in the grid.
void installTicketsListMenu(TfrmMaim& w) {
    // The menu is parented to the window and kept in PopupMenu3. aboutToShow runs PopupMenu3Popup,
    // so its items are enabled anew each time it opens.
    TicketsListMenu* menu = w.PopupMenu3 = new TicketsListMenu(&w);
    bind(menu, &QMenu::aboutToShow, &w, &TfrmMaim::PopupMenu3Popup);
    const std::pair<QAction*, Handler> items[] = {
        {menu->SaveToTxtFile1, &TfrmMaim::SaveToTxtFile1Click},
        {menu->LoadFromTxtFile1, &TfrmMaim::LoadFromTxtFile1Click},
        {menu->Goto1, &TfrmMaim::Goto1Click},
        {menu->SavetoTicketsFile1, &TfrmMaim::SavetoTicketsFile1Click},
        {menu->LoadTicketsFile1, &TfrmMaim::LoadTicketsFile1Click},
        {menu->ArraySmallBig1, &TfrmMaim::ArraySmallBig1Click},
        {menu->RemoveDuplicates1, &TfrmMaim::RemoveDuplicates1Click},
        {menu->CopySelected1, &TfrmMaim::CopySelected1Click},
        {menu->DeleteTagX1, &TfrmMaim::DeleteTagX1Click},
        {menu->DeleteTag1, &TfrmMaim::DeleteTag1Click},
        {menu->ClearTickets1, &TfrmMaim::ClearTickets1Click}};
    for (const auto& [action, handler] : items) bind(action, &QAction::triggered, &w, handler);
    // The i-th submenu action gets the i-th handler. The loop stops at the shorter of the two
    // lists, so a size mismatch binds only the common front.
    for (size_t i = 0; i < menu->PastDrawings.size() && i < std::size(kPastDrawingsHandlers); ++i) {
        bind(menu->PastDrawings[i], &QAction::triggered, &w, kPastDrawingsHandlers[i]);
    }
    // The top bar must already exist, which is why installTicketsUi installs the bars before this
    // menu.
    w.TicketsTop->MenuButtonThree->setMenu(menu);
    // The right-click menu is set up only when the grid is a scroll area.
    auto* grid = qobject_cast<QAbstractScrollArea*>(w.TicketsGrid);
    if (!grid) return;
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, so the viewport maps it
    // to the screen.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
}

// "&Tickets(&T)" on the main menu.
void installTicketsMainMenu(TfrmMaim& w) {
    // Same handlers as the tickets list menu, under the main menu bar.
    TicketsMainMenu* menu = w.TicketsMenu = new TicketsMainMenu(&w);
    const std::pair<QAction*, Handler> items[] = {
        {menu->TicketsGenerate1, &TfrmMaim::BitBtnBuildClick},
        {menu->SavetoTicketsFile2, &TfrmMaim::SavetoTicketsFile1Click},
        {menu->LoadTicketsFile2, &TfrmMaim::LoadTicketsFile1Click},
        {menu->SaveToTxtFile2, &TfrmMaim::SaveToTxtFile1Click},
        {menu->LoadFromTxtFile2, &TfrmMaim::LoadFromTxtFile1Click},
        {menu->ArraySmallBig2, &TfrmMaim::ArraySmallBig1Click},
        {menu->DeleteTagX2, &TfrmMaim::DeleteTagX1Click},
        {menu->DeleteTag2, &TfrmMaim::DeleteTag1Click},
        {menu->ClearTickets2, &TfrmMaim::ClearTickets1Click}};
    for (const auto& [action, handler] : items) bind(action, &QAction::triggered, &w, handler);
    addToMenuBar(w.menuBar(), menu);
}

}  // namespace

// The order matters: installTicketsListMenu attaches to the top bar made by installTicketsBars.
// The picker and the main menu do not depend on the others.
void TfrmMaim::installTicketsUi(QWidget* pickerArea, QWidget* ticketsArea) {
    installPicker(*this, pickerArea);
    installTicketsBars(*this, ticketsArea);
    installTicketsListMenu(*this);
    installTicketsMainMenu(*this);
}

// ------------------------------------------------------------------ one-line picker and game box

void TfrmMaim::RzButtonOL_0Click() { Picker->pressDigit(0); }
// Ten separate members exist so that kDigitHandlers can hold a member pointer per digit.
void TfrmMaim::RzButtonOL_1Click() { Picker->pressDigit(1); }
void TfrmMaim::RzButtonOL_2Click() { Picker->pressDigit(2); }
void TfrmMaim::RzButtonOL_3Click() { Picker->pressDigit(3); }
void TfrmMaim::RzButtonOL_4Click() { Picker->pressDigit(4); }
void TfrmMaim::RzButtonOL_5Click() { Picker->pressDigit(5); }
void TfrmMaim::RzButtonOL_6Click() { Picker->pressDigit(6); }
void TfrmMaim::RzButtonOL_7Click() { Picker->pressDigit(7); }
void TfrmMaim::RzButtonOL_8Click() { Picker->pressDigit(8); }
void TfrmMaim::RzButtonOL_9Click() { Picker->pressDigit(9); }

void TfrmMaim::ShowPickedNumbersInfo() { Picker->showPickedNumbers(); }

// Bound to the picker's RzButton61. The Wheel row's RzButton44 below clears the same way.
void TfrmMaim::RzButton83Click() { Picker->clearPicked(); }

void TfrmMaim::RzButton44Click() { Picker->clearPicked(); }

// Bound to the Wheel row's RzBitBtn18.
void TfrmMaim::RzBitBtn18Click() { Picker->pickAll(); }

void TfrmMaim::ballsRzComboBoxChange() { Picker->setGame(ballsRzComboBox->currentIndex()); }

// ------------------------------------------------------------------ rundown

void TfrmMaim::BitBtnBuildClick() {
    // A non-empty refusal text stops the build before the tickets table is emptied.
    const int gameDigits = GameDigitsOfGameIndex(ballsRzComboBox->currentIndex());
    const std::string refusal = RundownRefusal(gameDigits, PickedNumbers);
    if (!refusal.empty()) {
        Dialogs::Message(this, q(refusal), q(kRundownRefusalCaption), Dialogs::Icon::Information);
        return;
    }
    Dataset& query = ticketsQuery();
    TicketsView view;
    keepPageOnFailure([&] {
        EmptyTicketsTable(query);
        // Runs inside keepPageOnFailure: if building or reloading throws after the table was
        // emptied, the old page is loaded again.
        BuildRundownTickets(gameDigits, PickedNumbers, TicketsFile, Picker->RzComboBox6->currentIndex());
        view = ReloadTicketsView(query, TicketsFile);
    });
    showTicketsView(*this, view, PageHint::WhenLoaded);
    // TicketCount here is the count that showTicketsView has just copied from the new view.
    Dialogs::Message(this, q(RundownDoneMessage(TicketCount)), kTipCaption, Dialogs::Icon::Information);
    // A new rundown enables the reduction box and resets it to its first entry.
    // wrgRzComboBoxChange disables both again after a reduction. The reset does not emit
    // activated.
    Reduction->wrgRzComboBox->setEnabled(true);
    Reduction->wrgLabel->setEnabled(true);
    Reduction->wrgRzComboBox->setCurrentIndex(0);
}

// ------------------------------------------------------------------ paging

void TfrmMaim::BitBtnPriorClick() {
    // Only the hint is redrawn after the page move. The page and ticket counts stay as they were.
    ShowPriorPage(ticketsQuery(), TicketsFile, CurrentPage);
    showPageHint(*this);
}

void TfrmMaim::BitBtnNextClick() {
    ShowNextPage(ticketsQuery(), TicketsFile, CurrentPage, TotalPages);
    showPageHint(*this);
}

void TfrmMaim::Goto1Click() {
    TgotoForm form(this);
    // gotoForm points at a local form. The Forget guard, destroyed before form, sets it back to
    // null on every exit, including the early return and exceptions.
    gotoForm = &form;
    const struct Forget {
        ~Forget() { gotoForm = nullptr; }
    } forget;
    form.ListPages(TotalPages, CurrentPage);
    form.exec();
    // Cancel leaves the page on show unchanged.
    if (!form.OkPressed) return;
    // The new page number is read from the chosen text in the form's page box.
    CurrentPage = PageFromChooserText(form.ComboPage->currentText().toStdString());
    ReloadTicketsPage(ticketsQuery(), TicketsFile, CurrentPage);
    showPageHint(*this);
}

// ------------------------------------------------------------------ ticket list files

void TfrmMaim::SavetoTicketsFile1Click() {
    const QString chosen = Dialogs::SaveFileName(this, QString(), q(kTckFilter));
    // An empty name means the dialog was cancelled. The same holds in the other file handlers.
    if (chosen.isEmpty()) return;
    SaveTicketsFileCopy(TicketsFile, chosen.toStdString());
}

void TfrmMaim::LoadTicketsFile1Click() {
    const QString chosen = Dialogs::OpenFileName(this, QString(), q(kTckFilter));
    if (chosen.isEmpty()) return;
    // The loaded view is shown even when copyError is set; the error message follows it.
    const LoadOutcome outcome = LoadTicketsFileCommand(ticketsQuery(), chosen.toStdString(), TicketsFile);
    showTicketsView(*this, outcome.view);
    if (!outcome.copyError.empty()) {
        Dialogs::Message(this, q(outcome.copyError), "File Error", Dialogs::Icon::Information);
    }
}

void TfrmMaim::SaveToTxtFile1Click() {
    // When saving is not available, no dialog is shown at all.
    if (!SaveToTextAvailable(TicketsFile)) return;
    const QString chosen = Dialogs::SaveFileName(this, QString(), q(kTxtFilter));
    if (chosen.isEmpty()) return;
    SaveTicketsToTextFile(TicketsFile, chosen.toStdString());
}

void TfrmMaim::LoadFromTxtFile1Click() {
    const QString chosen = Dialogs::OpenFileName(this, QString(), q(kTxtFilter));
    if (chosen.isEmpty()) return;
    TicketsView view;
    keepPageOnFailure([&] { view = LoadTicketsFromTextCommand(ticketsQuery(), chosen.toStdString(), TicketsFile); });
    showTicketsView(*this, view);
}

// qobject_cast gives null when the grid is not a DataGrid, and that null is passed on as it is.
void TfrmMaim::CopySelected1Click() { CopySelectedTickets(qobject_cast<DataGrid*>(TicketsGrid)); }

void TfrmMaim::ClearTickets1Click() {
    if (!Dialogs::Ask(this, q(kClearAllQuestion), q(kClearAllCaption), Dialogs::Icon::Information)) return;
    // Runs only after the user confirms.
    showTicketsView(*this, ClearAllTicketsCommand(ticketsQuery(), TicketsFile));
}

void TfrmMaim::PopupMenu3Popup() {
    // With no data module, or a closed query, the page counts as having zero rows. The items are
    // then enabled from that count and BonusCount.
    const bool open = DataMod && DataMod->QueTickets.active();
    const int rowsOnPage = open ? DataMod->QueTickets.recordCount() : 0;
    PopupMenu3->ApplyEnabled(TicketsMenuEnabled(rowsOnPage, BonusCount));
}

// ------------------------------------------------------------------ transformations

void TfrmMaim::ArraySmallBig1Click() {
    // Only the hint is redrawn; the counts are not reloaded after the sort.
    SortTicketsCommand(ticketsQuery(), TicketsFile, CurrentPage);
    showPageHint(*this);
}

void TfrmMaim::DeleteTagX1Click() {
    // The flag is the only difference from DeleteTag1Click. The view is shown only when the
    // command returns one.
    if (const auto view = DeleteTagTicketsCommand(ticketsQuery(), TicketsFile, true)) showTicketsView(*this, *view);
}

void TfrmMaim::DeleteTag1Click() {
    if (const auto view = DeleteTagTicketsCommand(ticketsQuery(), TicketsFile, false)) showTicketsView(*this, *view);
}

void TfrmMaim::wrgRzComboBoxChange() {
    QComboBox* box = Reduction->wrgRzComboBox;
    const ReductionOutcome outcome =
        ReductionCommand(ticketsQuery(), TicketsFile, box->currentText().toStdString(), CurrentPage);
    // A negative count means the command gave none. Otherwise TicketCount is updated even when
    // nothing was reduced.
    if (outcome.ticketCount >= 0) TicketCount = outcome.ticketCount;
    if (!outcome.reduced) return;
    // The hint uses only CurrentPage, so it can be drawn before TotalPages changes. showCounts
    // must come after the assignment.
    showPageHint(*this);
    TotalPages = outcome.totalPages;
    showCounts(*this);
    // After a reduction the box stays disabled until BitBtnBuildClick enables it.
    box->setEnabled(false);
    Reduction->wrgLabel->setEnabled(false);
    Dialogs::Message(this, q(outcome.message), kTipCaption, Dialogs::Icon::Information);
}

void TfrmMaim::RemoveDuplicates1Click() {
    const DuplicatesOutcome outcome = RemoveDuplicatesCommand(ticketsQuery(), TicketsFile);
    // The view and the message are shown each time, whatever was removed.
    showTicketsView(*this, outcome.view);
    Dialogs::Message(this, q(outcome.message), kTipCaption, Dialogs::Icon::Information);
}

// ------------------------------------------------------------------ past drawings as tickets

void TfrmMaim::LoadDrawingsAsTickets(int n) {
    std::optional<TicketsView> view;
    // The leading :: calls the free core function, not this member. An empty optional leaves the
    // grid and counts as they were.
    keepPageOnFailure([&] { view = ::LoadDrawingsAsTickets(ticketsQuery(), DrawingsFile, TicketsFile, n); });
    if (view) showTicketsView(*this, *view);
}

void TfrmMaim::Last10Drawings1Click() { LoadDrawingsAsTickets(10); }
void TfrmMaim::Last20Drawings1Click() { LoadDrawingsAsTickets(20); }
void TfrmMaim::Last30Drawings1Click() { LoadDrawingsAsTickets(30); }
void TfrmMaim::Last50Drawings1Click() { LoadDrawingsAsTickets(50); }
void TfrmMaim::Last100Drawings1Click() { LoadDrawingsAsTickets(100); }
void TfrmMaim::Last200Drawings1Click() { LoadDrawingsAsTickets(200); }
void TfrmMaim::Last500Drawings1Click() { LoadDrawingsAsTickets(500); }
// kAllDrawings takes the place of a count.
void TfrmMaim::AllDrawings1Click() { LoadDrawingsAsTickets(kAllDrawings); }
