/*
 * Builds and runs the "Number Select Panel": a grid of toggling digit buttons, the Random, Input
 * and Clear commands, and an edit that shows the marked numbers. At first show, buttons beyond the
 * lottery's range are hidden and PresetNumbers are pressed. Marks are made by clicking buttons, so
 * RzButton1Click rebuilds the edit after each one; Clear resets marks directly and empties the
 * edit. OK hands the edit's text to WriteNumbers, if one is set, and closes.
 */
#include "numberpanel.h"

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"
#include "randomform.h"
#include "tickets/numberselect.h"
#include "tickets/randompick.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TnumPanelForm::TnumPanelForm(QWidget* owner, const Lottery& lottery) : FormDialog(owner), lottery_(lottery) {
    // FormShow runs at first show, not here, so PresetNumbers and any DisableNumber call made
    // after construction have taken effect when the preset is applied.
    onFirstShow([this] { FormShow(); });
    setObjectName("numPanelForm");
    setWindowTitle("Number Select Panel");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, "Number Select Panel");
    auto* pageLayout = new QVBoxLayout(page);

    auto* commands = new QHBoxLayout;
    RzButton81 = NamedButton("Random", "RzButton81", page);
    SetHint(RzButton81, "Random");
    RzButton82 = NamedButton("Input", "RzButton82", page);
    SetHint(RzButton82, "Input Numbers");
    RzButton83 = NamedButton("Clear", "RzButton83", page);
    SetHint(RzButton83, "Clear Selected All Numbers");
    for (QPushButton* b : {RzButton81, RzButton82, RzButton83}) commands->addWidget(b);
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
        // Slot tag minus 1, the mapping that ButtonOf reverses.
        NumberButtons[static_cast<size_t>(tag - 1)] = button;
        grid->addWidget(button, (tag - 1) / 10, (tag - 1) % 10);
        // Each button's click is guarded on its own and passes that button to the shared handler.
        connect(button, &QPushButton::clicked, this, [this, button] { Guarded([&] { RzButton1Click(button); }); });
    }
    pageLayout->addLayout(grid);
    RzEditSel = new QLineEdit(page);
    RzEditSel->setObjectName("RzEditSel");
    RzEditSel->setAccessibleName("Chosen Numbers");
    pageLayout->addWidget(RzEditSel);

    BitBtnOk = NamedButton("Ok(&O)", "BitBtnOk", this);
    BitBtnCnacel = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    ConnectGuarded(RzButton81, &QPushButton::clicked, this, &TnumPanelForm::RzButton81Click);
    ConnectGuarded(RzButton82, &QPushButton::clicked, this, &TnumPanelForm::RzButton82Click);
    ConnectGuarded(RzButton83, &QPushButton::clicked, this, &TnumPanelForm::RzButton83Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TnumPanelForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TnumPanelForm::BitBtnCnacelClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtnOk);
    bottom->addWidget(BitBtnCnacel);
    layout->addLayout(bottom);
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

DigitButton* TnumPanelForm::ButtonOf(int number) const {
    // A number whose tag falls outside 1 to kNumberButtons gives nullptr, so callers must check
    // the result.
    const int tag = NumberPanelTag(number);
    return tag >= 1 && tag <= kNumberButtons ? NumberButtons[static_cast<size_t>(tag - 1)] : nullptr;
}

void TnumPanelForm::DisableNumber(int number) {
    // A number with no button is ignored.
    if (DigitButton* button = ButtonOf(number)) button->setEnabled(false);
}

bool TnumPanelForm::usable(const DigitButton* button) const {
    // A button is usable when it exists, is shown, and is enabled up to this window. Preset,
    // Input, Random and the marked list all skip buttons that are not usable, including a disabled
    // number.
    return button && !button->isHidden() && button->isEnabledTo(this);
}

void TnumPanelForm::FormShow() {
    // A button is hidden when its tag minus 1 exceeds lottery_.fromNumber; with fromNumber 9, tags
    // 1 to 10 stay shown and tag 11 onward is hidden.
    for (DigitButton* button : NumberButtons) button->setHidden(TagOf(button) - 1 > lottery_.fromNumber);
    // Preset numbers are pressed, so each one toggles through the click handler; a number listed
    // twice ends up unmarked.
    for (const int n : ParseTrimmedNumberList(PresetNumbers)) {
        DigitButton* button = ButtonOf(n);
        if (usable(button)) press(button);
    }
}

void TnumPanelForm::press(DigitButton* button) { button->click(); }

void TnumPanelForm::RzButton1Click(DigitButton* button) {
    // Each toggle rebuilds the edit from all the buttons instead of patching it.
    button->setSelectedDigit(!button->isSelectedDigit(), TColors::Red);
    showMarked();
}

void TnumPanelForm::showMarked() {
    std::vector<std::string> captions;
    for (const DigitButton* button : NumberButtons) {
        // Captions are collected in button order, so the edit lists numbers by tag whatever the
        // click order. Marked buttons that are now hidden or disabled are left out.
        if (button->isSelectedDigit() && usable(button)) captions.push_back(button->text().toStdString());
    }
    RzEditSel->setText(QString::fromStdString(MarkedNumbersText(captions)));
}

void TnumPanelForm::RzButton83Click() {
    for (DigitButton* button : NumberButtons) {
        // Marks are reset directly, not through a click, so showMarked does not run and the edit
        // has to be cleared here.
        if (button->isSelectedDigit()) button->setSelectedDigit(false, TColors::Red);
    }
    RzEditSel->clear();
}

void TnumPanelForm::RzButton82Click() {
    const auto text = AskInputNumbers(this, lottery_, kNumberPanelInputExample);
    // With no text back, the marks and the edit stay as they were.
    if (!text) return;
    const IntList numbers = ParseTrimmedNumberList(*text);
    // Old marks are cleared before the new numbers are pressed, so Input replaces the selection
    // instead of adding to it.
    RzButton83Click();
    for (const int n : numbers) {
        DigitButton* button = ButtonOf(n);
        if (usable(button)) press(button);
    }
    // This runs after the presses and overwrites what showMarked wrote, so the edit shows
    // InputNumbersText of the whole typed list, not only the numbers that had a usable button.
    RzEditSel->setText(QString::fromStdString(InputNumbersText(numbers, lottery_.fromNumber)));
}

void TnumPanelForm::RzButton81Click() {
    IntList free;
    for (const DigitButton* button : NumberButtons) {
        // The free set holds tag minus 1 for each usable button; ReachableCount of this set goes
        // to the count prompt.
        if (usable(button)) free.push_back(TagOf(button) - 1);
    }
    const auto count = AskRandomCount(this, lottery_, ReachableCount(free, lottery_.fromNumber));
    if (!count) return;
    // Clear runs only after a count comes back, so a prompt that returns nothing keeps the old
    // marks.
    RzButton83Click();
    // Each drawn number is pressed, so the marks and the edit come from the click handler.
    for (const int n : DrawDistinctNumbers(*count, lottery_.fromNumber, free)) press(ButtonOf(n));
}

void TnumPanelForm::BitBtnOkClick() {
    // WriteNumbers is optional; without one, OK only closes.
    if (WriteNumbers) WriteNumbers(RzEditSel->text());
    close();
}

void TnumPanelForm::BitBtnCnacelClick() { close(); }
