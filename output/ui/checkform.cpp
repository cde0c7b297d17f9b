/*
 * Builds the "Check Winning" window and runs the check of the tickets file against one drawing.
 * The constructor builds the toolbar (drawing box, read-only numbers box, bet-type box, three
 * buttons) and a grid over the data module's check query, then wires each handler through the
 * error guard. FormShow, registered for showing, refills the drawing list from the shared history,
 * reopens the query on the result table and refills the bet types. Choosing a drawing copies its
 * numbers into the numbers box. Check parses those numbers, scans the tickets file into the result
 * table behind a progress window, and reports how many winners were found.
 */
#include "checkform.h"

#include "core/datamod.h"
#include "core/ui/progressform.h"
#include "core/ui/savegrid.h"
#include "output/bettypes.h"
#include "output/winningscheck.h"
#include "platform/convert.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/readablecolours.h"
#include "platform/ui/tcolor.h"
#include "platform/textfile.h"
#include "tickets/ticketsformat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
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
// The box style plus OrangeRed text, used by the grid and the memo.
QString FieldStyle() { return BoxStyle() + QString(" color: %1;").arg(TColorToQColor(TColors::OrangeRed).name()); }

QLabel* ColouredLabel(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString("color: %1;").arg(colour.name()));
    return label;
}

QToolButton* ToolButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // TabFocus lets the buttons take focus by Tab but not by a click, so a click leaves focus
    // where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

TcheckForm::TcheckForm(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataModule)
    : FormDialog(owner), lottery_(lottery), history_(std::move(history)), dataModule_(dataModule) {
    // Registered first, before any widget exists, so FormShow can rely on the widgets built below.
    onEveryShow([this] { FormShow(); });
    setObjectName("checkForm");
    setWindowTitle("Check Winning");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildToolBar());

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    winTabSheet = new QWidget(RzPageControl1);
    winTabSheet->setObjectName("winTabSheet");
    RzPageControl1->addTab(winTabSheet, "You Win Combinations ");
    auto* page = new QVBoxLayout(winTabSheet);

    // The grid shows the data module's check query directly. Editing is off, and several rows can
    // be selected.
    checkDBGridEh = new DataGrid(dataModule_.checkQuery, {}, winTabSheet);
    checkDBGridEh->setObjectName("checkDBGridEh");
    checkDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    checkDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    checkDBGridEh->setStyleSheet(QString("QTableView { %1 } QHeaderView::section { color: %2; font-weight: bold; }")
                                     .arg(FieldStyle(), TColorToQColor(TColors::Navy).name()));
    checkDBGridEh->horizontalHeader()->setStretchLastSection(true);
    checkDBGridEh->setMinimumSize(520, 300);
    page->addWidget(checkDBGridEh, 1);

    MemInfo = new QPlainTextEdit(winTabSheet);
    MemInfo->setObjectName("MemInfo");
    MemInfo->setReadOnly(true);
    MemInfo->setStyleSheet(FieldStyle());
    MemInfo->setFixedHeight(76);
    SetHint(MemInfo, "Selected Numbers Information");
    page->addWidget(MemInfo);
    layout->addWidget(RzPageControl1, 1);
    // SetFixedSize holds the window at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Built after the grid, because the menu is attached to checkDBGridEh.
    buildPopupMenu();

    // These connections need the pointers set by buildToolBar. QComboBox::activated fires only on
    // a user's choice, not on setCurrentIndex.
    ConnectGuarded(fromComboBox, &QComboBox::activated, this, &TcheckForm::fromComboBoxChange);
    ConnectGuarded(winfhRzComboBox, &QComboBox::activated, this, &TcheckForm::winfhRzComboBoxChange);
    ConnectGuarded(BtnPost, &QToolButton::clicked, this, &TcheckForm::BtnPostClick);
    // The "Clear" button runs the same handler as the menu's "Clear..." entry.
    ConnectGuarded(BtnHelp, &QToolButton::clicked, this, &TcheckForm::Clear1Click);
    ConnectGuarded(BtnCancel, &QToolButton::clicked, this, &TcheckForm::BtnCancelClick);

    SetTabOrderChain({fromComboBox, winfhRzComboBox, BtnPost, BtnHelp, BtnCancel, checkDBGridEh, MemInfo});
}

QWidget* TcheckForm::buildToolBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("RzToolbar1");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const QColor navy = TColorToQColor(TColors::Navy);

    fromComboBox = new QComboBox(bar);
    fromComboBox->setObjectName("fromComboBox");
    fromComboBox->setMaxVisibleItems(20);
    fromComboBox->setMinimumWidth(110);
    fromComboBox->setStyleSheet(BoxStyle());
    auto* checkLabel = ColouredLabel("  Check: ", navy, bar);
    checkLabel->setBuddy(fromComboBox);

    winRzEdit = new QLineEdit(bar);
    winRzEdit->setObjectName("winRzEdit");
    winRzEdit->setReadOnly(true);
    winRzEdit->setFixedWidth(90);
    winRzEdit->setStyleSheet(BoxStyle());
    auto* drawingLabel = ColouredLabel("Drawing: ", navy, bar);
    drawingLabel->setBuddy(winRzEdit);

    winfhRzComboBox = new QComboBox(bar);
    winfhRzComboBox->setObjectName("winfhRzComboBox");
    winfhRzComboBox->setMinimumWidth(110);
    winfhRzComboBox->setStyleSheet(BoxStyle());
    auto* betLabel = ColouredLabel("Bet Types: ", Qt::blue, bar);
    betLabel->setBuddy(winfhRzComboBox);

    BtnPost = ToolButton("Check ", "BtnPost", bar);
    QFont bold = BtnPost->font();
    bold.setBold(true);
    BtnPost->setFont(bold);
    BtnHelp = ToolButton("Clear", "BtnHelp", bar);
    BtnCancel = ToolButton("Close", "BtnCancel", bar);

    for (QWidget* w : std::initializer_list<QWidget*>{checkLabel, fromComboBox, drawingLabel, winRzEdit, betLabel,
                                                      winfhRzComboBox, BtnPost, BtnHelp, BtnCancel}) {
        row->addWidget(w);
    }
    row->addStretch();
    return bar;
}

void TcheckForm::buildPopupMenu() {
    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGuardedAction(editPopupMenu, "Save To Html", "SaveGridToHtmlH1", [this] { SaveGridToHtmlH1Click(); });
    AddGuardedAction(editPopupMenu, "Save To Txt", "SaveGridToTxtT1", [this] { SaveGridToTxtT1Click(); });
    AddGuardedAction(editPopupMenu, "Save To Excel", "SaveToExcel1", [this] { SaveToExcel1Click(); });
    editPopupMenu->addSeparator();
    AddGuardedAction(editPopupMenu, "Clear...", "Clear1", [this] { Clear1Click(); });
    checkDBGridEh->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(checkDBGridEh, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(checkDBGridEh->viewport()->mapToGlobal(at)); });
}

// FormShow reloads the drawings, the result query and the bet types each time it runs, so lists
// filled by an earlier show are cleared first.
void TcheckForm::FormShow() {
    fromComboBox->clear();
    if (history_ && !history_->empty()) {
        for (size_t i = 0; i < history_->size(); ++i)
            fromComboBox->addItem(QString::fromStdString(std::string(history_->label(i))));
        // The last label, the newest drawing, is selected. Its handler is then called directly,
        // because setCurrentIndex does not emit activated. With an empty history, the numbers box
        // keeps its earlier text.
        fromComboBox->setCurrentIndex(fromComboBox->count() - 1);
        fromComboBoxChange();
    }

    Dataset& query = dataModule_.checkQuery;
    // Closing and reopening reruns the select, so the grid shows the table's current rows,
    // including results of earlier checks.
    query.close();
    query.setSql("select * from " + kCheckWinningTable);
    query.open();
    query.first();

    winfhRzComboBox->clear();
    for (const std::string& name : BetTypeNames(lottery_.matchCount))
        winfhRzComboBox->addItem(QString::fromStdString(name));
    if (winfhRzComboBox->count() > 0) winfhRzComboBox->setCurrentIndex(0);
    winfhRzComboBoxChange();
    fromComboBox->setFocus();
}

void TcheckForm::fromComboBoxChange() {
    const int index = fromComboBox->currentIndex();
    // Also guards against an empty box (index -1) and against a history that has fewer drawings
    // than the list now shows.
    if (!history_ || index < 0 || static_cast<size_t>(index) >= history_->size()) return;
    winRzEdit->setText(QString::fromStdString(std::string(history_->numbersText(static_cast<size_t>(index)))));
}

void TcheckForm::winfhRzComboBoxChange() {
    MemInfo->clear();
    for (const std::string& line :
         BetTypeExplanation(lottery_.matchCount, winfhRzComboBox->currentText().toStdString())) {
        MemInfo->appendPlainText(QString::fromStdString(line));
    }
    // After appending, the memo is scrolled back to its first line.
    MemInfo->moveCursor(QTextCursor::Start);
    MemInfo->ensureCursorVisible();
}

void TcheckForm::BtnPostClick() { CheckTickets(); }

void TcheckForm::CheckTickets() {
    // Checked before the numbers are parsed, so an empty ticket list is reported even when the
    // numbers box is bad.
    if (dataModule_.QueTickets.recordCount() == 0 || !FileExists(lottery_.ticketsFile)) {
        Dialogs::Message(this, "Tickets is emptry!", "Information");
        return;
    }
    IntList drawing;
    try {
        drawing = ParseCheckDrawing(winRzEdit->text().toStdString());
    } catch (const ConvertError&) {
        Dialogs::Message(this, "Win number formate error!", "Error");
        winRzEdit->setFocus();
        return;
    }
    // The drawing must hold at least matchCount numbers; a negative matchCount is treated as 0.
    if (drawing.size() < static_cast<size_t>(std::max(lottery_.matchCount, 0))) {
        Dialogs::Message(this, QString("The drawing needs %1 numbers to check the tickets!").arg(lottery_.matchCount),
                         "Error");
        winRzEdit->setFocus();
        return;
    }
    // An empty tickets file ends the check silently, without a message or changes to the results.
    if (FileSize(lottery_.ticketsFile) <= 0) return;

    // The bet type in force is the box's text when the check starts; the
    // window is modal and the message loop does not run during the scan.
    const WinTest test(lottery_.matchCount, winfhRzComboBox->currentText().toStdString(), std::move(drawing));
    {
        // The progress window lives only in this block, so it is closed before the total is
        // reported.
        ScopedProgressForm shown(this, 0);
        TprogresForm* progress = &shown.form();
        const long long total = CountCheckedTicketsInFile(lottery_.ticketsFile);
        // The progress bar takes int, so a larger ticket count is clamped to INT_MAX.
        progress->ProgressBar->setRange(0, static_cast<int>(std::min<long long>(total, INT_MAX)));
        CheckTicketsFileIntoTable(dataModule_.checkQuery, lottery_.ticketsFile, test, [&](long long read) {
            // The value is clamped to the bar's maximum, which keeps it in range when the read
            // count passes the counted total.
            progress->ProgressBar->setValue(
                static_cast<int>(std::min<long long>(read, progress->ProgressBar->maximum())));
            progress->ProgressBar->repaint();
        });
    }
    // After the scan, the query's record count is the number of winning tickets, and first()
    // returns the grid to the top row.
    Dialogs::Message(this, QString("Total Win: %1 tickets.").arg(dataModule_.checkQuery.recordCount()), "Information");
    dataModule_.checkQuery.first();
}

void TcheckForm::Clear1Click() { EmptyCheckWinning(dataModule_.checkQuery); }

void TcheckForm::SaveGridToHtmlH1Click() { SaveGridToFile(checkDBGridEh, true, 3); }

void TcheckForm::SaveGridToTxtT1Click() { SaveGridToFile(checkDBGridEh, true, 1); }

void TcheckForm::SaveToExcel1Click() { SaveGridToFile(checkDBGridEh, true, 2); }

void TcheckForm::BtnCancelClick() { close(); }
