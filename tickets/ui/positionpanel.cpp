/*
 * Builds and runs the Position page. It has four rows of ten digit buttons, one row per position,
 * each with a pick box, Input, Clear, All and an assistant button. Above the rows sits a top bar,
 * below them the selected-numbers memo with its menu, plus a random-lines area. selected_ holds
 * one text list per row and feeds the memo. Toggles rebuild a row's list from its buttons, while
 * picks, Input, loading and drawing picks set the list directly. Neighbours supplies the game
 * index and callbacks into the one-line picker, the sums and ticket generation; each callback is
 * checked before it is called.
 */
#include "positionpanel.h"

#include "core/ui/shellcontext.h"
#include "platform/convert.h"
#include "platform/switchlock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "tickets/numbersfile.h"
#include "tickets/randomlines.h"
#include "tickets/randompick.h"
#include "tickets/ui/generationpages.h"
#include "tickets/ui/numbersinputwindow.h"
#include "tickets/ui/onelinepicker.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Four rows cover Pick 4, and Pick 3 hides the last one. Digit button Tags are 10 * row + d + 1,
// so they run from 1 to 40.
constexpr size_t kRows = 4;
constexpr size_t kDigits = 10;

// The object names of each row's controls, rows 1 to 4.
struct RowNames {
    const char* pickBox;
    const char* input;
    const char* clear;
    const char* all;
    const char* assistant;
};
// Entry i holds the object names of row i + 1, in the field order pick box, Input, Clear, All,
// assistant.
constexpr RowNames kRowNames[kRows] = {{"RzComboBox1", "RzButton82", "RzButton83", "charRzBitBtn", "gensteRzBitBtn"},
                                       {"RzComboBox2", "RzButton42", "RzButton43", "RzBitBtn2", "RzBitBtn15"},
                                       {"RzComboBox3", "RzButton45", "RzButton46", "RzBitBtn3", "RzBitBtn16"},
                                       {"RzComboBox4", "RzButton48", "RzButton49", "RzBitBtn4", "RzBitBtn17"}};

using Handler = void (PositionPanel::*)();
using DigitHandler = void (PositionPanel::*)(DigitButton*);

// Each row's handlers, rows 1 to 4.
struct RowHandlers {
    DigitHandler digit;
    Handler pickBox, input, clear, all;
};
// buildRow wires row r to entry r, so each numbered slot is a thin wrapper over a shared row
// method.
constexpr RowHandlers kRowHandlers[kRows] = {
    {&PositionPanel::onPosition1DigitClicked, &PositionPanel::onPosition1PickChanged,
     &PositionPanel::onPosition1InputClicked, &PositionPanel::onPosition1ClearClicked,
     &PositionPanel::onPosition1AllClicked},
    {&PositionPanel::onPosition2DigitClicked, &PositionPanel::onPosition2PickChanged,
     &PositionPanel::onPosition2InputClicked, &PositionPanel::onPosition2ClearClicked,
     &PositionPanel::onPosition2AllClicked},
    {&PositionPanel::onPosition3DigitClicked, &PositionPanel::onPosition3PickChanged,
     &PositionPanel::onPosition3InputClicked, &PositionPanel::onPosition3ClearClicked,
     &PositionPanel::onPosition3AllClicked},
    {&PositionPanel::onPosition4DigitClicked, &PositionPanel::onPosition4PickChanged,
     &PositionPanel::onPosition4InputClicked, &PositionPanel::onPosition4ClearClicked,
     &PositionPanel::onPosition4AllClicked}};

// The hot and cold items of the "Pick" menu, in menu order; a null name is a separator.
struct HotColdItem {
    const char* name;
    const char* caption;
    HotCold kind;
    int drawings;
};
// buildPickMenu walks this table in order; the entry with a null name adds the separator between
// the hot and cold items.
constexpr HotColdItem kHotColdItems[] = {
    {"PickHotNumbersLast10Drawings1", "Pick Hot Numbers (Previous 10 Drawings)", HotCold::Hot, 10},
    {"PickHotNumbersLast20Drawings1", "Pick Hot Numbers (Previous 20 Drawings)", HotCold::Hot, 20},
    {"PickHotNumbersLast30Drawings1", "Pick Hot Numbers (Previous 30 Drawings)", HotCold::Hot, 30},
    {"PickHotNumbersLast50Drawings1", "Pick Hot Numbers (Previous 50 Drawings)", HotCold::Hot, 50},
    {nullptr, nullptr, HotCold::Hot, 0},
    {"PickColdNumbersLast10Drawings1", "Pick Cold Numbers (Previous 10 Drawings)", HotCold::Cold, 10},
    {"PickColdNumbersLast20Drawings1", "Pick Cold Numbers (Previous 20 Drawings)", HotCold::Cold, 20},
    {"PickColdNumbersLast30Drawings1", "Pick Cold Numbers (Previous 30 Drawings)", HotCold::Cold, 30},
    {"PickColdNumbersLast50Drawings1", "Pick Cold Numbers (Previous 50 Drawings)", HotCold::Cold, 50},
};

// The previous-drawings items of the "Pick" menu; the Tag of each is its N.
struct PreviousDrawingsItem {
    const char* name;
    const char* caption;
};
// Tags come from each entry's place in this table, 1 to 10, and the Tag is the N passed to
// pickPreviousDrawingsNumbers. The object names play no part in choosing N.
constexpr PreviousDrawingsItem kPreviousDrawingsItems[] = {
    {"Before1Numbers1", "Previous 1 Drawing Numbers"},   {"Before3Numbers1", "Previous 2 Drawings Numbers"},
    {"Before5Numbers1", "Previous 3 Drawings Numbers"},  {"Before10Numbers1", "Previous 4 Drawings Numbers"},
    {"Before20Numbers1", "Previous 5 Drawings Numbers"}, {"Before30Numbers1", "Previous 6 Drawings Numbers"},
    {"Before6Numbers1", "Previous 7 Drawings Numbers"},  {"Before6Numbers2", "Previous 8 Drawings Numbers"},
    {"Before6Numbers3", "Previous 9 Drawings Numbers"},  {"Before10Numbers2", "Previous 10 Drawings Numbers"},
};

const QString kClearHint = "Clear Selected All Numbers";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The controls of a row repeat in every row: assistive technology tells
// them apart by the position they are in, said after their hint if they have one.
void DescribeRow(QWidget& row, int position) {
    // Example: row 2's Clear, which has no hint, gets "Position 2". Row 1's Clear gets "Position
    // 1: Clear Selected All Numbers". Controls that take no focus, such as the labels and the
    // separator frame, are skipped.
    const QString where = QString("Position %1").arg(position);
    for (QWidget* control : row.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() == Qt::NoFocus) continue;
        control->setAccessibleDescription(control->toolTip().isEmpty() ? where : where + ": " + control->toolTip());
    }
}

}  // namespace

PositionPanel::PositionPanel(ShellContext& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName("PositionPage");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    // The top bar, the rows and the memo are added in that order to the layout made above.
    // buildRandomLines comes after the stretch and adds nothing to this layout, because its area
    // is a separate widget.
    buildTopBar();
    for (size_t row = 0; row < kRows; ++row) buildRow(row);
    buildMemo();
    rows->addStretch();
    buildRandomLines();
    // Another lottery: the rows of the game the game box names.
    shell_.follow(ShellContext::Follower::PositionPanel, this, [this](const ShellContext::Change&) {
        layOutForGame(gameIndex());
        captionPositionLabels("Position", gameIndex());
    });
}

void PositionPanel::setNeighbours(Neighbours neighbours) { neighbours_ = std::move(neighbours); }

// "Clear All", "Select All" and the "Pick" menu across the top of the page.
void PositionPanel::buildTopBar() {
    auto* bar = new QHBoxLayout;
    clearAllButton_ = NamedButton("Clear All", "RzButton41", this);
    selectAllButton_ = NamedButton("Select All", "RzButton51", this);
    pickMenuButton_ = NamedButton("Pick", "pickRzMenuButton", this);
    for (QPushButton* button : {clearAllButton_, selectAllButton_, pickMenuButton_}) bar->addWidget(button);
    bar->addStretch();
    // Each builder reaches the constructor's QVBoxLayout through layout(), so it must run after
    // that layout is set on the panel.
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);
    ConnectGuarded(clearAllButton_, &QPushButton::clicked, this, &PositionPanel::onClearAllClicked);
    ConnectGuarded(selectAllButton_, &QPushButton::clicked, this, &PositionPanel::selectAllNumbers);
    buildPickMenu();
}

void PositionPanel::buildPickMenu() {
    picksMenu_ = new QMenu(this);
    picksMenu_->setObjectName("PopupMenu4");
    for (const HotColdItem& item : kHotColdItems) {
        if (!item.name) {
            picksMenu_->addSeparator();
            continue;
        }
        AddGuardedAction(picksMenu_, item.caption, item.name,
                         [this, item] { pickHotColdNumbers(item.kind, item.drawings); });
    }
    picksMenu_->addSeparator();
    int tag = 1;
    for (const PreviousDrawingsItem& item : kPreviousDrawingsItems) {
        QAction* action = picksMenu_->addAction(item.caption);
        action->setObjectName(item.name);
        // tag counts 1 to 10 down the table, and the lambda reads it back with TagOf when the
        // action fires.
        SetTag(action, tag++);
        connect(action, &QAction::triggered, this,
                [this, action] { Guarded([this, action] { pickPreviousDrawingsNumbers(TagOf(action)); }); });
    }
    pickMenuButton_->setMenu(picksMenu_);
}

void PositionPanel::buildRow(size_t row) {
    auto* rowWidget = new QWidget(this);
    auto* line = new QHBoxLayout(rowWidget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(1);
    positionLabels_[row] = new QLabel(QString("Position %1:").arg(row + 1), rowWidget);
    positionLabels_[row]->setObjectName(QString("Label%1").arg(row + 1));
    line->addWidget(positionLabels_[row]);
    auto* separator = new QFrame(rowWidget);
    separator->setObjectName(QString("Panel1%1").arg(row));
    separator->setFrameShape(QFrame::VLine);
    line->addWidget(separator);
    const RowHandlers& handlers = kRowHandlers[row];
    for (size_t d = 0; d < kDigits; ++d) {
        // Example: row index 1 with digit 3 gives Tag 14 and the object name RzButton14, stored at
        // digitButtons_[13].
        const int tag = static_cast<int>(kDigits * row + d + 1);
        auto* button = new DigitButton(QString::number(d), tag, rowWidget);
        button->setObjectName(QString("RzButton%1").arg(tag));
        button->setFixedSize(21, 22);
        digitButtons_[static_cast<size_t>(tag - 1)] = button;
        line->addWidget(button);
        // The button and the row's digit handler are captured by value. The handler is a pointer
        // to member, called on this inside Guarded.
        connect(button, &QPushButton::clicked, this, [this, button, handler = handlers.digit] {
            Guarded([this, button, handler] { (this->*handler)(button); });
        });
    }
    const RowNames& names = kRowNames[row];
    auto* pickBox = new QComboBox(rowWidget);
    pickBox->setObjectName(names.pickBox);
    for (const auto& item : PickBoxItems()) pickBox->addItem(Q(item));
    pickBox->setCurrentIndex(0);
    FixWidthAtLeast(pickBox, 60);
    pickBoxes_[row] = pickBox;
    line->addWidget(pickBox);
    // activated fires whenever the user chooses an item, even the same one again, so choosing
    // Random a second time asks again.
    ConnectGuarded(pickBox, &QComboBox::activated, this, handlers.pickBox);

    inputButtons_[row] = NamedButton("Input", names.input, rowWidget);
    clearButtons_[row] = NamedButton("Clear", names.clear, rowWidget);
    allButtons_[row] = NamedButton("All", names.all, rowWidget);
    // Only row 1's Clear carries the hint, so only its accessible description includes it.
    if (row == 0) SetHint(clearButtons_[row], kClearHint);
    const std::pair<QPushButton*, Handler> commands[] = {
        {inputButtons_[row], handlers.input}, {clearButtons_[row], handlers.clear}, {allButtons_[row], handlers.all}};
    for (const auto& [button, handler] : commands) {
        FixWidthAtLeast(button, 36);
        line->addWidget(button);
        ConnectGuarded(button, &QPushButton::clicked, this, handler);
    }
    auto* assistant = NamedButton("?", names.assistant, rowWidget);
    assistant->setAccessibleName("Assistant");
    assistant->setFixedWidth(18);
    assistantButtons_[row] = assistant;
    // The assistant only emits the 1-based position; the panel does not handle the request itself.
    connect(assistant, &QPushButton::clicked, this,
            [this, row] { emit assistantRequested(static_cast<int>(row) + 1); });
    line->addWidget(assistant);
    if (row == kRows - 1) assistant->hide();
    // This runs after all the row's controls exist, so every focusable one is described. The pick
    // box's description is then extended just below.
    DescribeRow(*rowWidget, static_cast<int>(row) + 1);
    // Read by the pick it shows, described by what it is.
    pickBox->setAccessibleDescription(pickBox->accessibleDescription() + ": Pick box");
    line->addStretch();
    positionRows_[row] = rowWidget;
    static_cast<QVBoxLayout*>(layout())->addWidget(rowWidget);
}

// The selected-numbers memo and its "Menu".
void PositionPanel::buildMemo() {
    auto* box = new QHBoxLayout;
    selectedNumbersMemo_ = SelectedNumbersMemo("MemInfo", 84, this);
    box->addWidget(selectedNumbersMemo_, 1);

    numbersMenuButton_ = NamedButton("Menu", "MenuButtonOne", this);
    numbersMenu_ = new QMenu(this);
    numbersMenu_->setObjectName("PopupMenu1");
    // A null name adds a separator. Input and Clear All in this menu act on row 1 only, through
    // its own slots.
    const std::tuple<const char*, const char*, Handler> items[] = {
        {"Input1", "Input ...", &PositionPanel::onPosition1InputClicked},
        {"ClearNumbers1", "Clear All...", &PositionPanel::onPosition1ClearClicked},
        {"SelectAllNumbers1", "Select All", &PositionPanel::selectAllNumbers},
        {nullptr, nullptr, nullptr},
        {"CopySelected2", "Copy Selected", &PositionPanel::copySelectedNumbers},
        {"SaveSelectedNumbers1", "Save Selected", &PositionPanel::saveSelectedNumbers},
        {"LoadSelectedNumbers1", "Load Selected", &PositionPanel::loadSelectedNumbers},
        {nullptr, nullptr, nullptr},
    };
    for (const auto& [name, caption, handler] : items) {
        if (!name) {
            numbersMenu_->addSeparator();
            continue;
        }
        // handler is copied into the capture, since C++17 lambdas cannot capture a structured
        // binding directly.
        AddGuardedAction(numbersMenu_, caption, name, [this, handler = handler] { (this->*handler)(); });
    }
    AddGuardedAction(numbersMenu_, "Tickets Generate ", "TicketsGenerate3", [this] {
        // Generation belongs to the owner; with no callback set, this item does nothing.
        if (neighbours_.generateTickets) neighbours_.generateTickets();
    });
    numbersMenuButton_->setMenu(numbersMenu_);
    box->addWidget(numbersMenuButton_, 0, Qt::AlignTop);
    static_cast<QVBoxLayout*>(layout())->addLayout(box);
}

// "Random Count:", its box, "Generate" and the list, for the "Wheel" page.
void PositionPanel::buildRandomLines() {
    randomLinesArea_ = new QWidget(this);
    randomLinesArea_->setObjectName("RandomLinesArea");
    auto* column = new QVBoxLayout(randomLinesArea_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Random Count:", randomLinesArea_);
    randomCountBox_ = new QComboBox(randomLinesArea_);
    randomCountBox_->setObjectName("randomRzComboBox");
    for (const auto& item : RandomLinesCountItems()) randomCountBox_->addItem(Q(item));
    // kRandomLinesDefaultItem is an index into the count items, not a count.
    randomCountBox_->setCurrentIndex(kRandomLinesDefaultItem);
    label->setBuddy(randomCountBox_);
    generateRandomLinesButton_ = NamedButton("Generate", "RzButton85", randomLinesArea_);
    ConnectGuarded(generateRandomLinesButton_, &QPushButton::clicked, this,
                   &PositionPanel::onGenerateRandomLinesClicked);
    row->addWidget(label);
    row->addWidget(randomCountBox_);
    row->addWidget(generateRandomLinesButton_);
    row->addStretch();
    column->addLayout(row);
    randomLinesList_ = new QListWidget(randomLinesArea_);
    randomLinesList_->setObjectName("randomRzListBox");
    randomLinesList_->setAccessibleName("Random Lines");
    ShowTextAsSelected(randomLinesList_);
    column->addWidget(randomLinesList_, 1);
}

void PositionPanel::layOutForGame(int gameIndex) {
    // Any other game index leaves the rows as they are.
    if (gameIndex != kPick3Game && gameIndex != kPick4Game) return;
    const bool pick4 = gameIndex == kPick4Game;
    // Row 4 is shown only for Pick 4. For Pick 3 its assistant is hidden as well.
    positionRows_[3]->setVisible(pick4);
    if (!pick4) assistantButtons_[3]->hide();
}

void PositionPanel::captionPositionLabels(const QString& word, int gameIndex) {
    if (gameIndex < 0) return;
    // Example: Pick 4 renames four labels, and any other non-negative index renames three. A row
    // left out keeps its old label text.
    const int shownRows = gameIndex == kPick4Game ? 4 : 3;
    for (int p = 0; p < shownRows; ++p) positionLabels_[p]->setText(QString("%1 %2:").arg(word).arg(p + 1));
}

// Without a gameIndex callback, the panel treats the game as index 0.
int PositionPanel::gameIndex() const { return neighbours_.gameIndex ? neighbours_.gameIndex() : 0; }

// ------------------------------------------------------------------ rows

std::array<DigitButton*, 10> PositionPanel::rowButtons(size_t row) const {
    std::array<DigitButton*, kDigits> buttons{};
    // Row r owns digitButtons_[10r] to digitButtons_[10r + 9], in digit order 0 to 9.
    std::copy_n(digitButtons_.begin() + static_cast<std::ptrdiff_t>(kDigits * row), kDigits, buttons.begin());
    return buttons;
}

// Shown whenever the panel is: a button of a hidden row is not.
bool PositionPanel::shown(const QWidget* widget) const { return widget->isVisibleTo(this); }

IntList PositionPanel::shownDigits(size_t row) const {
    IntList digits;
    for (const DigitButton* button : rowButtons(row)) {
        // The digits come from the button texts, and buttons in a hidden row are left out.
        if (shown(button)) digits.push_back(button->text().toInt());
    }
    return digits;
}

// A press of a digit button: it toggles, and the row's list becomes the
// digits of its selected, shown buttons.
void PositionPanel::toggleDigit(size_t row, DigitButton* button) {
    // The row list is rebuilt from all ten buttons rather than adjusted by one digit, so a
    // selected but hidden button never counts.
    button->setSelectedDigit(!button->isSelectedDigit());
    std::array<bool, kDigits> selected{};
    for (size_t d = 0; d < kDigits; ++d) {
        const DigitButton* b = rowButtons(row)[d];
        selected[d] = b->isSelectedDigit() && shown(b);
    }
    // RowListOfButtons gets the flags indexed by digit, so the list follows digit order, not press
    // order.
    selected_[row] = RowListOfButtons(selected);
    showSelectedNumbersInfo();
}

void PositionPanel::onPosition1DigitClicked(DigitButton* sender) { toggleDigit(0, sender); }
void PositionPanel::onPosition2DigitClicked(DigitButton* sender) { toggleDigit(1, sender); }
void PositionPanel::onPosition3DigitClicked(DigitButton* sender) { toggleDigit(2, sender); }
void PositionPanel::onPosition4DigitClicked(DigitButton* sender) { toggleDigit(3, sender); }

// Presses every button of the row whose digit is `digit`, whatever its colour or visibility.
void PositionPanel::pressDigit(size_t row, int digit) {
    for (DigitButton* button : rowButtons(row)) {
        // Matching is by button text, so a number outside 0 to 9 presses nothing. Each match goes
        // through toggleDigit, which also rebuilds selected_ and the memo.
        if (button->text().toInt() == digit) toggleDigit(row, button);
    }
}

void PositionPanel::applyPick(size_t row) {
    const std::string item = pickBoxes_[row]->currentText().toStdString();
    // An item with fixed numbers replaces the row. Any other item does nothing unless it is the
    // pick box's first item, which opens the random pick.
    const std::optional<IntList> fixed = FixedPickNumbers(item);
    if (!fixed) {
        if (item == PickBoxItems().front()) randomPick(row);
        return;
    }
    clearRow(row);
    for (const int n : *fixed) pressDigit(row, n);
    // The list is set after the presses, which rebuilt it from the buttons, so the row ends with
    // the fixed numbers in their own order.
    selected_[row] = NumbersAsTexts(*fixed);
}

// "Random": a count of different digits among the row's shown buttons.
void PositionPanel::randomPick(size_t row) {
    const Lottery& lottery = shell_.lottery();
    const IntList digits = shownDigits(row);
    // The reachable bound comes from the shown digits, so the dialog can refuse a count the row
    // cannot supply before anything is cleared.
    const std::optional<int> count = AskRandomCount(window(), lottery, ReachableCount(digits, lottery.fromNumber));
    if (!count) return;
    // The row is cleared only once a count is accepted; Cancel leaves it as it was.
    clearRow(row);
    for (const int d : DrawDistinctNumbers(*count, lottery.fromNumber, digits)) pressDigit(row, d);
}

void PositionPanel::onPosition1PickChanged() { applyPick(0); }
void PositionPanel::onPosition2PickChanged() { applyPick(1); }
void PositionPanel::onPosition3PickChanged() { applyPick(2); }
void PositionPanel::onPosition4PickChanged() { applyPick(3); }

// Empties the row's list and releases its selected buttons, hidden ones too;
// the memo keeps its text until the next refresh.
void PositionPanel::clearRow(size_t row) {
    // Unlike onClearAllClicked, this also releases selected buttons that are hidden.
    selected_[row].clear();
    for (DigitButton* button : rowButtons(row)) {
        if (button->isSelectedDigit()) button->setSelectedDigit(false);
    }
}

// A press of the row's "Clear": row 1's clears the one-line picker as well.
void PositionPanel::pressRowClear(size_t row) {
    // The picker is cleared first, then the row.
    if (row == 0 && neighbours_.clearPicker) neighbours_.clearPicker();
    clearRow(row);
}

void PositionPanel::onPosition1ClearClicked() { pressRowClear(0); }
void PositionPanel::onPosition2ClearClicked() { pressRowClear(1); }
void PositionPanel::onPosition3ClearClicked() { pressRowClear(2); }
void PositionPanel::onPosition4ClearClicked() { pressRowClear(3); }

void PositionPanel::pressAll(size_t row) {
    for (DigitButton* button : rowButtons(row)) {
        // Only shown, unselected buttons are toggled. All therefore never unselects anything, and
        // it skips a hidden row 4.
        if (shown(button) && !button->isSelectedDigit()) toggleDigit(row, button);
    }
}

void PositionPanel::onPosition1AllClicked() { pressAll(0); }
void PositionPanel::onPosition2AllClicked() { pressAll(1); }
void PositionPanel::onPosition3AllClicked() { pressAll(2); }
void PositionPanel::onPosition4AllClicked() { pressAll(3); }

void PositionPanel::selectAllNumbers() {
    for (size_t row = 0; row < kRows; ++row) pressAll(row);
}

// "Input": typed numbers for the row, in the typed order, repeats kept. A
// text that is no number list raises before anything changes.
void PositionPanel::inputNumbers(size_t row) {
    // If the dialog is cancelled, only the memo refresh at the end runs.
    if (const auto text = AskInputNumbers(window(), shell_.lottery(), kPositionInputExample)) {
        const IntList numbers = ParseTrimmedNumberList(*text);
        pressRowClear(row);
        for (const int n : numbers) pressDigit(row, n);
        // The list is replaced after the presses, which rebuild it from the buttons in digit
        // order.
        selected_[row] = NumbersAsTexts(numbers);
    }
    showSelectedNumbersInfo();
}

void PositionPanel::onPosition1InputClicked() { inputNumbers(0); }
void PositionPanel::onPosition2InputClicked() { inputNumbers(1); }
void PositionPanel::onPosition3InputClicked() { inputNumbers(2); }
void PositionPanel::onPosition4InputClicked() { inputNumbers(3); }

// ------------------------------------------------------------------ all positions

void PositionPanel::onClearAllClicked() {
    // All four lists are emptied, but only shown buttons are released, so a hidden row 4 keeps its
    // button colours.
    for (TextList& list : selected_) list.clear();
    for (DigitButton* button : digitButtons_) {
        if (button->isSelectedDigit() && shown(button)) button->setSelectedDigit(false);
    }
    // The sums are cleared through the neighbour callback when one is set.
    if (neighbours_.clearSums) neighbours_.clearSums();
    showSelectedNumbersInfo();
}

// Marks the buttons of the numbers (hidden ones too, no press) and makes the
// numbers the position lists, then refreshes the memo.
void PositionPanel::markAndSet(const PositionNumbers& numbers) {
    for (size_t row = 0; row < kRows; ++row) {
        for (const int n : numbers[row]) {
            for (DigitButton* button : rowButtons(row)) {
                // This uses setSelectedDigit, not a toggle, so a button already selected stays
                // selected and no row list is rebuilt while marking.
                if (button->text().toInt() == n) button->setSelectedDigit(true);
            }
        }
        selected_[row] = NumbersAsTexts(numbers[row]);
    }
    showSelectedNumbersInfo();
}

// The numbers of all positions put on the panel after "Clear All".
void PositionPanel::showPositionNumbers(const PositionNumbers& numbers) {
    // Clear All runs first, so numbers from an earlier pick do not stay in the lists or on the
    // shown buttons.
    onClearAllClicked();
    markAndSet(numbers);
}

void PositionPanel::applySelectedNumbers(const std::string& firstPosition, const std::string& secondPosition,
                                         const std::string& thirdPosition, const std::string& fourthPosition) {
    // The four texts, one per position, are parsed together into the numbers of each row.
    showPositionNumbers(ParsePositionTexts({firstPosition, secondPosition, thirdPosition, fourthPosition}));
}

void PositionPanel::showSelectedNumbersInfo() {
    selectedNumbersMemo_->clear();
    // The memo is rebuilt whole each time, from the game index and all four lists.
    for (const auto& line : SelectedNumbersInfoLines(gameIndex(), selected_))
        selectedNumbersMemo_->appendPlainText(Q(line));
}

void PositionPanel::copySelectedNumbers() {
    // The lottery's match count is passed with the lists to shape the copied text.
    QGuiApplication::clipboard()->setText(Q(SelectedNumbersClipboardText(selected_, shell_.lottery().matchCount)));
}

void PositionPanel::saveSelectedNumbers() {
    const QString chosen = Dialogs::SaveFileName(window(), QString(), Q(kNumFilter));
    // An empty name ends here and nothing is saved.
    if (chosen.isEmpty()) return;
    SaveNumbersFile(chosen.toStdString(), selected_);
}

void PositionPanel::loadSelectedNumbers() {
    const QString chosen = Dialogs::OpenFileName(window(), QString(), Q(kNumFilter));
    if (chosen.isEmpty()) return;
    const PositionNumbers numbers = LoadNumbersFile(chosen.toStdString());
    // Every row is cleared through pressRowClear, so row 1's clear also clears the one-line
    // picker. markAndSet then marks buttons, hidden ones too, and refreshes the memo.
    for (size_t row = 0; row < kRows; ++row) pressRowClear(row);
    markAndSet(numbers);
}

// ------------------------------------------------------------------ picks from the drawings

void PositionPanel::pickPreviousDrawingsNumbers(int n) {
    // The drawing history is read on each pick. The numbers pass through PickForPanel, and
    // showPositionNumbers puts them on the panel in place of the current ones.
    const SharedHistory history = DrawingsFileHistory(shell_);
    showPositionNumbers(PickForPanel(GetPreviousDrawingsNumbers(*history, n, shell_.lottery().matchCount)));
}

void PositionPanel::pickHotColdNumbers(HotCold kind, int n) {
    const SharedHistory history = DrawingsFileHistory(shell_);
    const Lottery& lottery = shell_.lottery();
    // Hot and cold picks also depend on the current drawing, the match count and the lottery's
    // first number.
    showPositionNumbers(PickForPanel(
        GetHotColdNumbers(*history, kind, n, shell_.currentDrawing(), lottery.matchCount, lottery.fromNumber)));
}

// ------------------------------------------------------------------ random lines

void PositionPanel::onGenerateRandomLinesClicked() {
    // Nothing changes, on show or in the file, while another copy works on the files.
    const SwitchLock lock = SwitchLock::holdForCommand();
    randomLinesList_->clear();
    // The count is read from the box's text, so each item must read as an integer, or StrToInt
    // raises.
    const int count = StrToInt(randomCountBox_->currentText().toStdString());
    const std::vector<std::string> lines = MakeRandomLines(count, shell_.lottery().matchCount);
    // The lines are shown first, then written, still under the lock, to the lottery's application
    // path.
    showRandomLines(lines);
    WriteRandomLines(shell_.lottery().appPath, lines);
}

void PositionPanel::showRandomLines(const std::vector<std::string>& lines) {
    // The list clears itself, so any caller gets a fresh list, not only Generate.
    randomLinesList_->clear();
    for (const auto& line : lines) randomLinesList_->addItem(Q(line));
}

// This is an index into the count items, the same order setRandomCountIndex expects.
int PositionPanel::randomCountIndex() const { return randomCountBox_->currentIndex(); }

void PositionPanel::setRandomCountIndex(int index) { randomCountBox_->setCurrentIndex(index); }
