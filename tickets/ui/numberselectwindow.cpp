/*
 * Builds and runs the "Number Select Panel": a grid of toggling digit buttons, the Random, Input
 * and Clear commands, and an edit that shows the marked numbers. openWith stores the preset and
 * the OK callback before showing. At first show, buttons beyond the lottery's range are hidden and
 * the preset is pressed. Marks are made by clicking buttons, so onNumberClicked rebuilds the edit
 * after each one; Clear resets marks directly and empties the edit. OK hands the edit's text to
 * the callback and closes.
 */
#include "numberselectwindow.h"

#include "numbersinputwindow.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"
#include "tickets/numberselect.h"
#include "tickets/randompick.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

NumberSelectWindow::NumberSelectWindow(QWidget* owner, const Lottery& lottery) : FormDialog(owner), lottery_(lottery) {
    // onShowing runs at first show, not here, so the preset from openWith and any disableNumber
    // call made after construction are in place.
    onFirstShow([this] { onShowing(); });
    setObjectName("numPanelForm");
    setWindowTitle("Number Select Panel");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    pages_->addTab(page, "Number Select Panel");
    auto* pageLayout = new QVBoxLayout(page);

    auto* commands = new QHBoxLayout;
    randomButton_ = NamedButton("Random", "RzButton81", page);
    SetHint(randomButton_, "Random");
    inputButton_ = NamedButton("Input", "RzButton82", page);
    SetHint(inputButton_, "Input Numbers");
    clearButton_ = NamedButton("Clear", "RzButton83", page);
    SetHint(clearButton_, "Clear Selected All Numbers");
    for (QPushButton* b : {randomButton_, inputButton_, clearButton_}) commands->addWidget(b);
    commands->addStretch();
    pageLayout->addLayout(commands);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    // Tag t goes to row (t-1)/10 and column (t-1)%10; for example, tag 23 lands on row 2, column
    // 2.
    for (int tag = 1; tag <= kNumberButtons; ++tag) {
        auto* button = new DigitButton(QString::fromStdString(NumberPanelCaption(tag)), tag, page);
        button->setObjectName(QString("RzButton%1").arg(tag));
        button->setFixedSize(28, 24);
        // Slot tag minus 1, the mapping that buttonOf reverses.
        numberButtons_[static_cast<size_t>(tag - 1)] = button;
        grid->addWidget(button, (tag - 1) / 10, (tag - 1) % 10);
        // Each button's click is guarded on its own and passes that button to the shared handler.
        connect(button, &QPushButton::clicked, this, [this, button] { Guarded([&] { onNumberClicked(button); }); });
    }
    pageLayout->addLayout(grid);
    chosenNumbersEdit_ = new QLineEdit(page);
    chosenNumbersEdit_->setObjectName("RzEditSel");
    chosenNumbersEdit_->setAccessibleName("Chosen Numbers");
    pageLayout->addWidget(chosenNumbersEdit_);

    okButton_ = NamedButton("Ok(&O)", "BitBtnOk", this);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    cancelButton_ = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    ConnectGuarded(randomButton_, &QPushButton::clicked, this, &NumberSelectWindow::onRandomClicked);
    ConnectGuarded(inputButton_, &QPushButton::clicked, this, &NumberSelectWindow::onInputClicked);
    ConnectGuarded(clearButton_, &QPushButton::clicked, this, &NumberSelectWindow::onClearClicked);
    ConnectGuarded(okButton_, &QPushButton::clicked, this, &NumberSelectWindow::onOkClicked);
    ConnectGuarded(cancelButton_, &QPushButton::clicked, this, &NumberSelectWindow::onCancelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton_);
    bottom->addWidget(cancelButton_);
    layout->addLayout(bottom);
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

DigitButton* NumberSelectWindow::buttonOf(int number) const {
    // A number whose tag falls outside 1 to kNumberButtons gives nullptr, so callers must check
    // the result.
    const int tag = NumberPanelTag(number);
    return tag >= 1 && tag <= kNumberButtons ? numberButtons_[static_cast<size_t>(tag - 1)] : nullptr;
}

void NumberSelectWindow::disableNumber(int number) {
    // A number with no button is ignored.
    if (DigitButton* button = buttonOf(number)) button->setEnabled(false);
}

bool NumberSelectWindow::usable(const DigitButton* button) const {
    // A button is usable when it exists, is shown, and is enabled up to this window. Preset,
    // Input, Random and the marked list all skip buttons that are not usable, so a disabled number
    // is never marked or listed.
    return button && !button->isHidden() && button->isEnabledTo(this);
}

void NumberSelectWindow::openWith(const std::string& presetNumbers, std::function<void(const QString&)> writeNumbers) {
    // This must happen before the first show, because onShowing reads the preset only then.
    presetNumbers_ = presetNumbers;
    // The callback is moved in; the window keeps it for onOkClicked.
    writeNumbers_ = std::move(writeNumbers);
}

void NumberSelectWindow::onShowing() {
    // A button is hidden when its tag minus 1 exceeds lottery_.fromNumber; with fromNumber 9, tags
    // 1 to 10 stay shown and tag 11 onward is hidden.
    for (DigitButton* button : numberButtons_) button->setHidden(TagOf(button) - 1 > lottery_.fromNumber);
    // Preset numbers are pressed, so each one toggles through the click handler; a number listed
    // twice ends up unmarked, and a number with no usable button is dropped.
    for (const int n : ParseTrimmedNumberList(presetNumbers_)) {
        DigitButton* button = buttonOf(n);
        if (usable(button)) press(button);
    }
}

void NumberSelectWindow::press(DigitButton* button) { button->click(); }

void NumberSelectWindow::onNumberClicked(DigitButton* button) {
    // Each toggle rebuilds the edit from all the buttons instead of patching it.
    button->setSelectedDigit(!button->isSelectedDigit(), TColors::Red);
    showMarked();
}

void NumberSelectWindow::showMarked() {
    std::vector<std::string> captions;
    for (const DigitButton* button : numberButtons_) {
        // Captions are collected in button order, so the edit lists numbers by tag whatever the
        // click order. Marked buttons that are now hidden or disabled are left out.
        if (button->isSelectedDigit() && usable(button)) captions.push_back(button->text().toStdString());
    }
    chosenNumbersEdit_->setText(QString::fromStdString(MarkedNumbersText(captions)));
}

void NumberSelectWindow::onClearClicked() {
    for (DigitButton* button : numberButtons_) {
        // Marks are reset directly, not through a click, so showMarked does not run and the edit
        // has to be cleared here.
        if (button->isSelectedDigit()) button->setSelectedDigit(false, TColors::Red);
    }
    chosenNumbersEdit_->clear();
}

void NumberSelectWindow::onInputClicked() {
    const auto text = AskInputNumbers(this, lottery_, kNumberPanelInputExample);
    // With no text back, the marks and the edit stay as they were.
    if (!text) return;
    const IntList numbers = ParseTrimmedNumberList(*text);
    // Old marks are cleared before the new numbers are pressed, so Input replaces the selection
    // instead of adding to it.
    onClearClicked();
    for (const int n : numbers) {
        DigitButton* button = buttonOf(n);
        if (usable(button)) press(button);
    }
    // This runs after the presses and overwrites what showMarked wrote, so the edit shows
    // InputNumbersText of the whole typed list, not only the numbers that had a usable button.
    chosenNumbersEdit_->setText(QString::fromStdString(InputNumbersText(numbers, lottery_.fromNumber)));
}

void NumberSelectWindow::onRandomClicked() {
    IntList free;
    for (const DigitButton* button : numberButtons_) {
        // The free set holds tag minus 1 for each usable button; ReachableCount of this set goes
        // to the count prompt.
        if (usable(button)) free.push_back(TagOf(button) - 1);
    }
    const auto count = AskRandomCount(this, lottery_, ReachableCount(free, lottery_.fromNumber));
    if (!count) return;
    // Clear runs only after a count comes back, so a prompt that returns nothing keeps the old
    // marks.
    onClearClicked();
    // Each drawn number is pressed, so the marks and the edit come from the click handler.
    for (const int n : DrawDistinctNumbers(*count, lottery_.fromNumber, free)) press(buttonOf(n));
}

void NumberSelectWindow::onOkClicked() {
    // The callback is optional; without one, OK only closes. Either way the text goes out exactly
    // as the edit holds it, including any manual edits.
    if (writeNumbers_) writeNumbers_(chosenNumbersEdit_->text());
    close();
}

// Closes without calling the callback, so the caller's number box keeps its text.
void NumberSelectWindow::onCancelClicked() { close(); }
