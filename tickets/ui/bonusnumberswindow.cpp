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

    pages = new QTabWidget(this);
    pages->setObjectName("RzPageControl1");
    bonusPage = new QWidget;
    bonusPage->setObjectName("TabSheet1");
    pages->addTab(bonusPage, "Add Bouns Numbers");

    countLabel = new QLabel("Add Count:", bonusPage);
    countLabel->setObjectName("Label3");
    numbersLabel = new QLabel("Add Number:", bonusPage);
    numbersLabel->setObjectName("Label1");
    exampleLabel = new QLabel("Example: 01 02 10-12", bonusPage);
    exampleLabel->setObjectName("Label2");
    Paint(exampleLabel, false);
    numbersEdit = new QLineEdit(bonusPage);
    numbersEdit->setObjectName("RzEdit1");
    Paint(numbersEdit, true);
    countBox = new QComboBox(bonusPage);
    countBox->setObjectName("RzComboBox1");
    for (int k = 1; k <= 10; ++k) countBox->addItem(QString::number(k));
    countBox->setMaxVisibleItems(10);
    countBox->setCurrentIndex(0);
    Paint(countBox, true);
    randomCheckBox = new QCheckBox("Random ", bonusPage);
    randomCheckBox->setObjectName("RzCheckBox1");
    randomCheckBox->setChecked(true);
    numbersLabel->setBuddy(numbersEdit);
    countLabel->setBuddy(countBox);

    auto* grid = new QGridLayout(bonusPage);
    grid->addWidget(countLabel, 0, 0);
    grid->addWidget(countBox, 0, 1);
    grid->addWidget(randomCheckBox, 0, 2);
    grid->addWidget(numbersLabel, 1, 0);
    grid->addWidget(numbersEdit, 1, 1, 1, 2);
    grid->addWidget(exampleLabel, 2, 1, 1, 2);
    grid->setRowStretch(3, 1);

    okButton = NamedButton("Ok(&O)", "RzBitBtn1", this);
    closeButton = NamedButton("Close(&C)", "RzBitBtn3", this);
    for (QPushButton* b : {okButton, closeButton}) Paint(b, false);
    ConnectGuarded(okButton, &QPushButton::clicked, this, &BonusNumbersWindow::onOkClicked);
    ConnectGuarded(closeButton, &QPushButton::clicked, this, &BonusNumbersWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    setFixedOpeningSize({348, 193});
    setTabOrder(countBox, randomCheckBox);
    setTabOrder(randomCheckBox, numbersEdit);
    setTabOrder(numbersEdit, okButton);
    setTabOrder(okButton, closeButton);
    countBox->setFocus();
}

void BonusNumbersWindow::showSettings(const BonusSettings& settings) {
    const bool listed = settings.countIndex >= 0 && settings.countIndex < countBox->count();
    countBox->setCurrentIndex(listed ? settings.countIndex : -1);
    numbersEdit->setText(QString::fromStdString(settings.numbers));
    randomCheckBox->setChecked(settings.random);
}

BonusSettings BonusNumbersWindow::settings() const {
    return {countBox->currentIndex(), numbersEdit->text().toStdString(), randomCheckBox->isChecked()};
}

IntList BonusNumbersWindow::bonusList() const { return ParseTrimmedNumberList(numbersEdit->text().toStdString()); }

int BonusNumbersWindow::bonusCount() const { return StrToInt(countBox->currentText().toStdString()); }

bool BonusNumbersWindow::randomMode() const { return randomCheckBox->isChecked(); }

void BonusNumbersWindow::onOkClicked() {
    const IntList numbers = bonusList();
    const BonusRequestCheck check = CheckBonusRequest(numbers, bonusCount(), randomMode());
    if (!check.accepted) {
        // A count above the numbers given is refused without a word, as before;
        // what could never be done says why.
        if (!check.reason.empty()) Dialogs::Message(this, QString::fromStdString(check.reason), "Tip");
        return;
    }
    okPressed_ = true;
    close();
}

void BonusNumbersWindow::onCloseClicked() { close(); }

void BonusNumbersWindow::onClosing() { WriteBonusSettings(settingsFile_, settings()); }
