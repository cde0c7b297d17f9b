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
    rundownKindBox = new QComboBox(this);
    rundownKindBox->setObjectName("RzComboBox6");
    rundownKindBox->setAccessibleDescription(
        "Rundown Kind");  // no label: read by its item, described by what it chooses
    SetItems(rundownKindBox, InitialRundownKindItems());
    head_->addWidget(rundownKindBox, 1);
    generateButton = new QPushButton("Rundown", this);
    generateButton->setObjectName("BitBtnBuild");
    SetHint(generateButton, "Click Here Generate Tickets Now");
    head_->addWidget(generateButton);
    rows->addLayout(head_);

    auto* digits = new QHBoxLayout;
    digits->setSpacing(1);
    QFont bold = font();
    bold.setBold(true);
    for (int d = 0; d < 10; ++d) {
        auto* button = new DigitButton(QString::number(d), kFirstDigitTag + d, this);
        button->setObjectName(QString("RzButtonOL_%1").arg(d));
        button->setFont(bold);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(24, 24);
        digitButtons[static_cast<size_t>(d)] = button;
        digits->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, d] { Guarded([this, d] { pressDigit(d); }); });
    }
    clearButton = new QPushButton("Clear", this);
    clearButton->setObjectName("RzButton61");
    SetHint(clearButton, kClearHint);
    digits->addWidget(clearButton);
    digits->addStretch();
    ConnectGuarded(clearButton, &QPushButton::clicked, this, &OneLinePicker::clearPicked);
    connect(generateButton, &QPushButton::clicked, this, &OneLinePicker::generateRequested);
    rows->addLayout(digits);

    pickedMemo = SelectedNumbersMemo("MemInfoBOX", 40, this);
    rows->addWidget(pickedMemo);
}

void OneLinePicker::placeGameBox(QComboBox* gameBox) { head_->insertWidget(0, gameBox, 1); }

void OneLinePicker::pressDigit(int digit) {
    DigitButton* button = digitButtons.at(static_cast<size_t>(digit));
    const bool selected = TogglePickedDigit(picked_, button->text().toStdString(), button->isSelectedDigit());
    button->setSelectedDigit(selected);
    showPickedNumbers();
}

void OneLinePicker::clearPicked() {
    picked_.clear();
    for (DigitButton* button : digitButtons) {
        if (button->isSelectedDigit() && !button->isHidden()) button->setSelectedDigit(false);
    }
    showPickedNumbers();
}

void OneLinePicker::pickAll() {
    for (DigitButton* button : digitButtons) {
        if (!button->isSelectedDigit() && !button->isHidden()) button->click();
    }
    showPickedNumbers();
}

void OneLinePicker::showPickedNumbers() { pickedMemo->setPlainText(QString::fromStdString(PickedTicketInfo(picked_))); }

void OneLinePicker::setGame(int gameBoxIndex) { SetItems(rundownKindBox, RundownKindItems(gameBoxIndex)); }

int OneLinePicker::rundownKind() const { return rundownKindBox->currentIndex(); }

void OneLinePicker::setGenerateCaption(const QString& caption) { generateButton->setText(caption); }

void ShowTextAsSelected(QWidget* widget) {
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
    captionLabel = new QLabel("Generate by One Line:", this);
    layout->addWidget(captionLabel);
    clearButton = new QPushButton("Clear", this);
    clearButton->setObjectName("RzButton44");
    SetHint(clearButton, kClearHint);
    layout->addWidget(clearButton);
    allButton = new QPushButton("All", this);
    allButton->setObjectName("RzBitBtn18");
    layout->addWidget(allButton);
    layout->addStretch();
    connect(clearButton, &QPushButton::clicked, this, &OneLineWheelRow::clearRequested);
    connect(allButton, &QPushButton::clicked, this, &OneLineWheelRow::allRequested);
}
