/*
 * Builds a fixed-size dialog in which the user picks a bonus count from 1 to 10, enters numbers
 * like "01 02 10-12" and sets random mode. showSettings loads a saved BonusSettings into the
 * fields, and settings() returns them in the same shape for WriteBonusSettings. bonusList,
 * bonusCount and randomMode convert the fields for CheckBonusRequest. onOkClicked closes with
 * okPressed_ set only when that check accepts the request, while onClosing stores the fields under
 * settingsFile_.
 */
#include "bonusnumberswindow.h"

#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "tickets/bonusnumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kInputBackground = 14286847;  // pale yellow

// Applies navy to the three text roles. Only input widgets pass true, which also paints the Base
// role they draw their entry area with.
void Paint(QWidget* widget, bool background) {
    QPalette palette = widget->palette();
    const QColor navy = TColorToQColor(TColors::Navy);
    palette.setColor(QPalette::WindowText, navy);
    palette.setColor(QPalette::ButtonText, navy);
    palette.setColor(QPalette::Text, navy);
    if (background) palette.setColor(QPalette::Base, TColorToQColor(kInputBackground));
    widget->setPalette(palette);
}

}  // namespace

BonusNumbersWindow::BonusNumbersWindow(QWidget* owner, std::string settingsFile)
    : FormDialog(owner), settingsFile_(std::move(settingsFile)) {
    setObjectName("bounsForm");
    // "Bouns" is the program's own text, misspelling and all: kept on purpose.
    setWindowTitle("Add Bouns Numbers");
    setToolTip("Add Bouns Numbers");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    pages_ = new QTabWidget(this);
    // Object names keep the strings RzPageControl1, TabSheet1 and so on rather than the member
    // names, so any lookup by name must use these strings.
    pages_->setObjectName("RzPageControl1");
    bonusPage_ = new QWidget;
    bonusPage_->setObjectName("TabSheet1");
    pages_->addTab(bonusPage_, "Add Bouns Numbers");

    countLabel_ = new QLabel("Add Count:", bonusPage_);
    countLabel_->setObjectName("Label3");
    numbersLabel_ = new QLabel("Add Number:", bonusPage_);
    numbersLabel_->setObjectName("Label1");
    exampleLabel_ = new QLabel("Example: 01 02 10-12", bonusPage_);
    exampleLabel_->setObjectName("Label2");
    Paint(exampleLabel_, false);
    numbersEdit_ = new QLineEdit(bonusPage_);
    numbersEdit_->setObjectName("RzEdit1");
    Paint(numbersEdit_, true);
    countBox_ = new QComboBox(bonusPage_);
    countBox_->setObjectName("RzComboBox1");
    // Entry k is at index k-1, so the initial index 0 means a count of 1.
    for (int k = 1; k <= 10; ++k) countBox_->addItem(QString::number(k));
    countBox_->setMaxVisibleItems(10);
    countBox_->setCurrentIndex(0);
    Paint(countBox_, true);
    randomCheckBox_ = new QCheckBox("Random ", bonusPage_);
    randomCheckBox_->setObjectName("RzCheckBox1");
    randomCheckBox_->setChecked(true);
    numbersLabel_->setBuddy(numbersEdit_);
    countLabel_->setBuddy(countBox_);

    auto* grid = new QGridLayout(bonusPage_);
    grid->addWidget(countLabel_, 0, 0);
    grid->addWidget(countBox_, 0, 1);
    grid->addWidget(randomCheckBox_, 0, 2);
    grid->addWidget(numbersLabel_, 1, 0);
    grid->addWidget(numbersEdit_, 1, 1, 1, 2);
    // The numbers edit and the example line below it share columns 1 and 2; the stretch on row 3
    // keeps the rows pinned to the top.
    grid->addWidget(exampleLabel_, 2, 1, 1, 2);
    grid->setRowStretch(3, 1);

    okButton_ = NamedButton("Ok(&O)", "RzBitBtn1", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    for (QPushButton* b : {okButton_, closeButton_}) Paint(b, false);
    ConnectGuarded(okButton_, &QPushButton::clicked, this, &BonusNumbersWindow::onOkClicked);
    ConnectGuarded(closeButton_, &QPushButton::clicked, this, &BonusNumbersWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton_);
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);
    setFixedOpeningSize({348, 193});
    // Focus moves from the count box, which gets first focus below, to random, numbers, Ok and
    // Close.
    setTabOrder(countBox_, randomCheckBox_);
    setTabOrder(randomCheckBox_, numbersEdit_);
    setTabOrder(numbersEdit_, okButton_);
    setTabOrder(okButton_, closeButton_);
    countBox_->setFocus();
}

void BonusNumbersWindow::showSettings(const BonusSettings& settings) {
    // Any index outside 0 to 9 becomes -1, for example 15 or a saved -1; this leaves the box empty
    // rather than showing the default 1.
    const bool listed = settings.countIndex >= 0 && settings.countIndex < countBox_->count();
    countBox_->setCurrentIndex(listed ? settings.countIndex : -1);
    numbersEdit_->setText(QString::fromStdString(settings.numbers));
    randomCheckBox_->setChecked(settings.random);
}

BonusSettings BonusNumbersWindow::settings() const {
    // The count is kept as its combo index, so a count of 3 is stored as 2, which is the form
    // showSettings takes back.
    return {countBox_->currentIndex(), numbersEdit_->text().toStdString(), randomCheckBox_->isChecked()};
}

// Parses the edit's current text on every call; nothing is cached between calls.
IntList BonusNumbersWindow::bonusList() const { return ParseTrimmedNumberList(numbersEdit_->text().toStdString()); }

// Takes the visible text, so index 9 yields 10. An empty selection gives StrToInt an empty string,
// and the result is whatever it returns for that.
int BonusNumbersWindow::bonusCount() const { return StrToInt(countBox_->currentText().toStdString()); }

bool BonusNumbersWindow::randomMode() const { return randomCheckBox_->isChecked(); }

void BonusNumbersWindow::onOkClicked() {
    const IntList numbers = bonusList();
    // The request is judged on values read at click time, never on those loaded by showSettings.
    const BonusRequestCheck check = CheckBonusRequest(numbers, bonusCount(), randomMode());
    if (!check.accepted) {
        // A count above the numbers given is refused without a word, as before;
        // what could never be done says why.
        if (!check.reason.empty()) Dialogs::Message(this, QString::fromStdString(check.reason), "Tip");
        return;
    }
    // Set before close() so the caller can tell that Ok was accepted; onCloseClicked closes
    // without setting it.
    okPressed_ = true;
    close();
}

void BonusNumbersWindow::onCloseClicked() { close(); }

// Saves the fields whether or not Ok was accepted, so the next showSettings restores even a
// refused entry.
void BonusNumbersWindow::onClosing() { WriteBonusSettings(settingsFile_, settings()); }
