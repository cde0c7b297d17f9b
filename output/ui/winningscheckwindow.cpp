/*
 * Builds the modal "Check Winning" dialog and runs a check of the tickets file against one
 * drawing. Each show refills the drawing list from the shared history and reopens the dataset on
 * the result table, so the last check's rows reappear. It also refills the bet types for the
 * lottery's match count. A check reads the drawing from the read-only numbers box and hands it,
 * with the chosen bet type, to CheckTicketsFileIntoTable. That call rewrites the table through the
 * same dataset the grid shows, and the window then reports the row count. The grid's context menu
 * saves those rows or empties the table.
 */
#include "winningscheckwindow.h"

#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "core/ui/savegrid.h"
#include "output/bettypes.h"
#include "output/winningscheck.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/readablecolours.h"
#include "platform/ui/tcolor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The background 14286847 and bold text of the lists, the drawing box, the
// grid and the memo; the grid and the memo write in 17919. A selected entry or
// text shows in the selection colours (a background given in a style sheet
// would otherwise be taken for the selection's too).
QString BoxStyle() {
    return QString("background-color: %1; font-weight: bold; %2")
        .arg(TColorToQColor(14286847).name(), ReadableSelectionRule());
}
// The field style is the box style plus text in TColors::OrangeRed; the result grid and the memo
// use it, the tool bar boxes do not.
QString FieldStyle() { return BoxStyle() + QString(" color: %1;").arg(TColorToQColor(TColors::OrangeRed).name()); }

// The colour goes in through a style sheet on this label alone, so only its text colour changes
// and it keeps the parent's font.
QLabel* ColouredLabel(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString("color: %1;").arg(colour.name()));
    return label;
}

// Tab focus only: a click on the button does not take the focus from the box the user was working
// in.
QToolButton* ToolButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

// The result dataset is built on the main connection over the whole result table and names that
// table as its editable one, so Dataset::open adds the rowid column it needs; it is opened on each
// show, not here.
WinningsCheckWindow::WinningsCheckWindow(QWidget* owner, const Lottery& lottery, SharedHistory history,
                                         DataModule& dataModule)
    : FormDialog(owner),
      lottery_(lottery),
      history_(std::move(history)),
      dataModule_(dataModule),
      winningTickets_(std::make_shared<Dataset>(dataModule.mainConnection, "select * from " + kCheckWinningTable,
                                                EditableTable{kCheckWinningTable})) {
    // onShowing runs on every show, not only the first, so the lists are rebuilt from the current
    // history each time the window appears.
    onEveryShow([this] { onShowing(); });
    setObjectName("checkForm");
    setWindowTitle("Check Winning");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildToolBar());

    resultPages_ = new QTabWidget(this);
    resultPages_->setObjectName("RzPageControl1");
    winningsPage_ = new QWidget(resultPages_);
    winningsPage_->setObjectName("winTabSheet");
    resultPages_->addTab(winningsPage_, "You Win Combinations ");
    auto* page = new QVBoxLayout(winningsPage_);

    // The grid is given the shared dataset, so reopening that dataset after a check is what
    // refreshes it; edits are off because the rows come only from a check.
    winningTicketsGrid_ = new DataGrid(winningTickets_, {}, winningsPage_);
    winningTicketsGrid_->setObjectName("checkDBGridEh");
    winningTicketsGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    winningTicketsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    winningTicketsGrid_->setStyleSheet(
        QString("QTableView { %1 } QHeaderView::section { color: %2; font-weight: bold; }")
            .arg(FieldStyle(), TColorToQColor(TColors::Navy).name()));
    winningTicketsGrid_->horizontalHeader()->setStretchLastSection(true);
    winningTicketsGrid_->setMinimumSize(520, 300);
    page->addWidget(winningTicketsGrid_, 1);

    betTypeInfoMemo_ = new QPlainTextEdit(winningsPage_);
    betTypeInfoMemo_->setObjectName("MemInfo");
    betTypeInfoMemo_->setReadOnly(true);
    betTypeInfoMemo_->setStyleSheet(FieldStyle());
    betTypeInfoMemo_->setFixedHeight(76);
    SetHint(betTypeInfoMemo_, "Selected Numbers Information");
    page->addWidget(betTypeInfoMemo_);
    layout->addWidget(resultPages_, 1);
    // SetFixedSize makes the window take its layout's size hint and keep it; the grid's minimum of
    // 520 by 300 sets most of that size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The menu is built after the grid, whose context menu it becomes.
    buildPopupMenu();

    // Activated, not currentIndexChanged: only a user's choice fires these, so onShowing sets the
    // indices itself and calls the handlers directly.
    ConnectGuarded(drawingChoiceBox_, &QComboBox::activated, this, &WinningsCheckWindow::onDrawingChosen);
    ConnectGuarded(betTypeBox_, &QComboBox::activated, this, &WinningsCheckWindow::onBetTypeChosen);
    ConnectGuarded(checkButton_, &QToolButton::clicked, this, &WinningsCheckWindow::onCheckClicked);
    ConnectGuarded(clearButton_, &QToolButton::clicked, this, &WinningsCheckWindow::onClearClicked);
    ConnectGuarded(closeButton_, &QToolButton::clicked, this, &WinningsCheckWindow::onCloseClicked);

    // Tab moves through the tool bar from left to right, then to the grid and the memo.
    SetTabOrderChain({drawingChoiceBox_, betTypeBox_, checkButton_, clearButton_, closeButton_, winningTicketsGrid_,
                      betTypeInfoMemo_});
}

QWidget* WinningsCheckWindow::buildToolBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("RzToolbar1");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const QColor navy = TColorToQColor(TColors::Navy);

    drawingChoiceBox_ = new QComboBox(bar);
    drawingChoiceBox_->setObjectName("fromComboBox");
    drawingChoiceBox_->setMaxVisibleItems(20);
    drawingChoiceBox_->setMinimumWidth(110);
    drawingChoiceBox_->setStyleSheet(BoxStyle());
    auto* checkLabel = ColouredLabel("  Check: ", navy, bar);
    checkLabel->setBuddy(drawingChoiceBox_);

    winningNumbersEdit_ = new QLineEdit(bar);
    winningNumbersEdit_->setObjectName("winRzEdit");
    // The box is filled only by onDrawingChosen; with no history it keeps what it held, and a
    // check then parses that text.
    winningNumbersEdit_->setReadOnly(true);
    winningNumbersEdit_->setFixedWidth(90);
    winningNumbersEdit_->setStyleSheet(BoxStyle());
    auto* drawingLabel = ColouredLabel("Drawing: ", navy, bar);
    drawingLabel->setBuddy(winningNumbersEdit_);

    betTypeBox_ = new QComboBox(bar);
    betTypeBox_->setObjectName("winfhRzComboBox");
    betTypeBox_->setMinimumWidth(110);
    betTypeBox_->setStyleSheet(BoxStyle());
    auto* betLabel = ColouredLabel("Bet Types: ", Qt::blue, bar);
    betLabel->setBuddy(betTypeBox_);

    checkButton_ = ToolButton("Check ", "BtnPost", bar);
    QFont bold = checkButton_->font();
    bold.setBold(true);
    checkButton_->setFont(bold);
    clearButton_ = ToolButton("Clear", "BtnHelp", bar);
    closeButton_ = ToolButton("Close", "BtnCancel", bar);

    // Each label comes just before the box it names, then the three buttons follow; the stretch
    // keeps them all at the left.
    for (QWidget* w :
         std::initializer_list<QWidget*>{checkLabel, drawingChoiceBox_, drawingLabel, winningNumbersEdit_, betLabel,
                                         betTypeBox_, checkButton_, clearButton_, closeButton_}) {
        row->addWidget(w);
    }
    row->addStretch();
    return bar;
}

void WinningsCheckWindow::buildPopupMenu() {
    editPopupMenu_ = new QMenu(this);
    editPopupMenu_->setObjectName("editPopupMenu");
    AddGuardedAction(editPopupMenu_, "Save To Html", "SaveGridToHtmlH1", [this] { onSaveToHtmlClicked(); });
    AddGuardedAction(editPopupMenu_, "Save To Txt", "SaveGridToTxtT1", [this] { onSaveToTxtClicked(); });
    AddGuardedAction(editPopupMenu_, "Save To Excel", "SaveToExcel1", [this] { onSaveToExcelClicked(); });
    editPopupMenu_->addSeparator();
    AddGuardedAction(editPopupMenu_, "Clear...", "Clear1", [this] { onClearClicked(); });
    winningTicketsGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the request gives a position in viewport coordinates, so it is mapped from
    // the viewport, not the grid, to put the menu under the pointer.
    connect(winningTicketsGrid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu_->popup(winningTicketsGrid_->viewport()->mapToGlobal(at)); });
}

void WinningsCheckWindow::onShowing() {
    // Cleared first so that repeated shows do not pile up duplicate labels.
    drawingChoiceBox_->clear();
    if (history_ && !history_->empty()) {
        for (size_t i = 0; i < history_->size(); ++i)
            drawingChoiceBox_->addItem(QString::fromStdString(std::string(history_->label(i))));
        // The last label, the history's last entry, is chosen. onDrawingChosen is called directly
        // because setCurrentIndex does not fire activated. With 3 drawings, index 2 is shown and
        // its numbers go into the box.
        drawingChoiceBox_->setCurrentIndex(drawingChoiceBox_->count() - 1);
        onDrawingChosen();
    }

    // Close then open rereads the table, so rows of a check done in an earlier showing appear as
    // stored; first() selects the first row if there is one.
    Dataset& winners = *winningTickets_;
    winners.close();
    winners.open();
    winners.first();

    betTypeBox_->clear();
    for (const std::string& name : BetTypeNames(lottery_.matchCount))
        betTypeBox_->addItem(QString::fromStdString(name));
    // With no bet types the index stays -1 and onBetTypeChosen still runs, explaining an empty
    // name.
    if (betTypeBox_->count() > 0) betTypeBox_->setCurrentIndex(0);
    onBetTypeChosen();
    drawingChoiceBox_->setFocus();
}

void WinningsCheckWindow::onDrawingChosen() {
    const int index = drawingChoiceBox_->currentIndex();
    // An empty list gives index -1 and leaves the numbers box as it was.
    if (!history_ || index < 0 || static_cast<size_t>(index) >= history_->size()) return;
    winningNumbersEdit_->setText(
        QString::fromStdString(std::string(history_->numbersText(static_cast<size_t>(index)))));
}

void WinningsCheckWindow::onBetTypeChosen() {
    betTypeInfoMemo_->clear();
    // The text is rebuilt whole on each choice; appending leaves the cursor at the end, so it is
    // moved to the start afterwards to keep the first lines in view.
    for (const std::string& line : BetTypeExplanation(lottery_.matchCount, betTypeBox_->currentText().toStdString())) {
        betTypeInfoMemo_->appendPlainText(QString::fromStdString(line));
    }
    betTypeInfoMemo_->moveCursor(QTextCursor::Start);
    betTypeInfoMemo_->ensureCursorVisible();
}

void WinningsCheckWindow::onCheckClicked() { checkTickets(); }

void WinningsCheckWindow::checkTickets() {
    // These tests run in order and each ends the check with a message: no ticket rows in the data
    // module or no tickets file, then a drawing that does not parse, then fewer numbers than the
    // lottery's match count.
    if (dataModule_.ticketRows.recordCount() == 0 || !FileExists(lottery_.ticketsFile)) {
        // "emptry" is the program's own text, misspelling and all: kept on purpose.
        Dialogs::Message(this, "Tickets is emptry!", "Information");
        return;
    }
    IntList drawing;
    try {
        drawing = ParseCheckDrawing(winningNumbersEdit_->text().toStdString());
    } catch (const ConvertError&) {
        Dialogs::Message(this, "Win number formate error!", "Error");
        winningNumbersEdit_->setFocus();
        return;
    }
    // A negative match count is taken as 0, so the cast to size_t cannot wrap; with a match count
    // of 6, the drawing "1 2 3 4 5" is refused.
    if (drawing.size() < static_cast<size_t>(std::max(lottery_.matchCount, 0))) {
        Dialogs::Message(this, QString("The drawing needs %1 numbers to check the tickets!").arg(lottery_.matchCount),
                         "Error");
        winningNumbersEdit_->setFocus();
        return;
    }
    // A tickets file of size 0 or less ends the check without a message and leaves the earlier
    // results in the table.
    if (FileSize(lottery_.ticketsFile) <= 0) return;

    // The bet type in force is the box's text when the check starts; the
    // window is modal and the message loop does not run during the scan.
    const WinTest test(lottery_.matchCount, betTypeBox_->currentText().toStdString(), std::move(drawing));
    {
        // The progress window lives only in this block, so it is gone before the total is shown.
        // Its step count is the number of tickets the scan will read, capped at INT_MAX to fit an
        // int, and each report passes the tickets read so far.
        ScopedProgressWindow shown(this, 0);
        ProgressWindow* progress = &shown.form();
        const long long total = CountCheckedTicketsInFile(lottery_.ticketsFile);
        progress->setSteps(static_cast<int>(std::min<long long>(total, INT_MAX)));
        // An error from reading the file or writing the table propagates out of checkTickets after
        // the rows found so far are kept, and the total message is then not shown.
        CheckTicketsFileIntoTable(*winningTickets_, lottery_.ticketsFile, test,
                                  [&](long long read) { progress->showStepsDone(read); });
    }
    // The total is the reopened dataset's row count, which equals this check's winners because the
    // table was emptied first.
    Dialogs::Message(this, QString("Total Win: %1 tickets.").arg(winningTickets_->recordCount()), "Information");
    winningTickets_->first();
}

// Clearing goes through the same dataset, so the grid empties at once; the menu's "Clear..." runs
// this too, without asking.
void WinningsCheckWindow::onClearClicked() { EmptyCheckWinning(*winningTickets_); }

void WinningsCheckWindow::onSaveToHtmlClicked() { SaveGridToFile(winningTicketsGrid_, true, 3); }

void WinningsCheckWindow::onSaveToTxtClicked() { SaveGridToFile(winningTicketsGrid_, true, 1); }

void WinningsCheckWindow::onSaveToExcelClicked() { SaveGridToFile(winningTicketsGrid_, true, 2); }

void WinningsCheckWindow::onCloseClicked() { close(); }
