/*
 * Builds the one-line picker and the Wheel page's one-line row, plus two helpers that style memos
 * of selected numbers. In the picker, a digit click goes through pressDigit: TogglePickedDigit
 * updates picked_ and returns the button's new state, then the memo is rewritten from picked_.
 * clearPicked and pickAll work over the ten buttons and end the same way. The kind box is refilled
 * with its signals blocked, so a refill is never reported as a user choice.
 */
#include "onelinepicker.h"

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"
#include "tickets/rundown.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kClearHint = "Clear Selected All Numbers";

void SetItems(QComboBox* box, const std::vector<std::string>& items) {
    // Signals are blocked while the box is cleared, refilled and set to index 0, so none of these
    // steps emits a change signal.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& item : items) box->addItem(QString::fromStdString(item));
    box->setCurrentIndex(0);
}

}  // namespace

OneLinePicker::OneLinePicker(QWidget* parent) : QWidget(parent) {
    setObjectName("OneLinePicker");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);

    head_ = new QHBoxLayout;
    rundownKindBox_ = new QComboBox(this);
    rundownKindBox_->setObjectName("RzComboBox6");
    rundownKindBox_->setAccessibleDescription(
        "Rundown Kind");  // no label: read by its item, described by what it chooses
    SetItems(rundownKindBox_, InitialRundownKindItems());
    head_->addWidget(rundownKindBox_, 1);
    generateButton_ = new QPushButton("Rundown", this);
    generateButton_->setObjectName("BitBtnBuild");
    SetHint(generateButton_, "Click Here Generate Tickets Now");
    head_->addWidget(generateButton_);
    rows->addLayout(head_);

    auto* digits = new QHBoxLayout;
    digits->setSpacing(1);
    QFont bold = font();
    bold.setBold(true);
    for (int d = 0; d < 10; ++d) {
        // Digits 0 to 9 get the Tags 51 to 60.
        auto* button = new DigitButton(QString::number(d), kFirstDigitTag + d, this);
        button->setObjectName(QString("RzButtonOL_%1").arg(d));
        button->setFont(bold);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(24, 24);
        digitButtons_[static_cast<size_t>(d)] = button;
        digits->addWidget(button);
        // d is captured by value, so each button presses its own digit; the press runs inside
        // Guarded.
        connect(button, &QPushButton::clicked, this, [this, d] { Guarded([this, d] { pressDigit(d); }); });
    }
    clearButton_ = new QPushButton("Clear", this);
    clearButton_->setObjectName("RzButton61");
    SetHint(clearButton_, kClearHint);
    digits->addWidget(clearButton_);
    digits->addStretch();
    ConnectGuarded(clearButton_, &QPushButton::clicked, this, &OneLinePicker::clearPicked);
    // Rundown is only forwarded as a signal, and the picker builds nothing itself.
    connect(generateButton_, &QPushButton::clicked, this, &OneLinePicker::generateRequested);
    rows->addLayout(digits);

    pickedMemo_ = SelectedNumbersMemo("MemInfoBOX", 40, this);
    rows->addWidget(pickedMemo_);
}

// The game box goes in at index 0 with stretch 1. It then shares the head's width equally with the
// kind box, ahead of the Rundown button.
void OneLinePicker::placeGameBox(QComboBox* gameBox) { head_->insertWidget(0, gameBox, 1); }

void OneLinePicker::pressDigit(int digit) {
    DigitButton* button = digitButtons_.at(static_cast<size_t>(digit));
    // The button's text is the digit stored in picked_. Its current selected state tells the
    // toggle whether to remove the digit or append it, and the state returned is then shown on the
    // button.
    const bool selected = TogglePickedDigit(picked_, button->text().toStdString(), button->isSelectedDigit());
    button->setSelectedDigit(selected);
    showPickedNumbers();
}

void OneLinePicker::clearPicked() {
    picked_.clear();
    for (DigitButton* button : digitButtons_) {
        // Hidden buttons keep their selected look, but picked_ is emptied anyway, so their digits
        // still leave the list.
        if (button->isSelectedDigit() && !button->isHidden()) button->setSelectedDigit(false);
    }
    showPickedNumbers();
}

void OneLinePicker::pickAll() {
    for (DigitButton* button : digitButtons_) {
        // click() emits clicked, so each press runs pressDigit with its own memo refresh. The
        // final refresh covers the case where no button was pressed.
        if (!button->isSelectedDigit() && !button->isHidden()) button->click();
    }
    showPickedNumbers();
}

void OneLinePicker::showPickedNumbers() {
    pickedMemo_->setPlainText(QString::fromStdString(PickedTicketInfo(picked_)));
}

void OneLinePicker::setGame(int gameBoxIndex) { SetItems(rundownKindBox_, RundownKindItems(gameBoxIndex)); }

// This is an index into the kind box's current items; it is 0 after each setGame or refill.
int OneLinePicker::rundownKind() const { return rundownKindBox_->currentIndex(); }

void OneLinePicker::setGenerateCaption(const QString& caption) { generateButton_->setText(caption); }

void ShowTextAsSelected(QWidget* widget) {
    // Only the Text colour changes; the background stays as the widget had it.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, TColorToQColor(TColors::OrangeRed));
    widget->setPalette(palette);
}

QPlainTextEdit* SelectedNumbersMemo(const QString& objectName, int maximumHeight, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setReadOnly(true);
    memo->setMaximumHeight(maximumHeight);
    SetHint(memo, "Selected Numbers Information");
    ShowTextAsSelected(memo);
    return memo;
}

OneLineWheelRow::OneLineWheelRow(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    captionLabel_ = new QLabel("Generate by One Line:", this);
    layout->addWidget(captionLabel_);
    clearButton_ = new QPushButton("Clear", this);
    clearButton_->setObjectName("RzButton44");
    SetHint(clearButton_, kClearHint);
    layout->addWidget(clearButton_);
    allButton_ = new QPushButton("All", this);
    allButton_->setObjectName("RzBitBtn18");
    layout->addWidget(allButton_);
    layout->addStretch();
    // Both buttons only forward their clicks as signals; the row holds no picker of its own.
    connect(clearButton_, &QPushButton::clicked, this, &OneLineWheelRow::clearRequested);
    connect(allButton_, &QPushButton::clicked, this, &OneLineWheelRow::allRequested);
}
