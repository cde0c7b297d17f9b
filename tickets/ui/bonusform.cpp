/*
 * Builds a fixed-size dialog for bonus numbers. In it the user picks a count from 1 to 10, types
 * numbers such as "01 02 10-12" and turns random mode on or off. ShowSettings fills the three
 * fields from a saved BonusSettings, and Settings reads them back in the same form. BonusList,
 * BonusCount and RandomMode turn the fields into the values that CheckBonusRequest judges. The Ok
 * handler sets OkFlag and closes only when that check accepts, and FormClose writes the fields to
 * settingsFile_.
 */
#include "bonusform.h"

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

// Colours the window text, button text and typed text navy. Passing true also fills the Base role,
// which is the entry area of the edit and combo box, so the labels and buttons pass false.
void paint(QWidget* widget, bool background) {
    QPalette palette = widget->palette();
    const QColor navy = TColorToQColor(TColors::Navy);
    palette.setColor(QPalette::WindowText, navy);
    palette.setColor(QPalette::ButtonText, navy);
    palette.setColor(QPalette::Text, navy);
    if (background) palette.setColor(QPalette::Base, TColorToQColor(kInputBackground));
    widget->setPalette(palette);
}

}  // namespace

TbounsForm::TbounsForm(QWidget* owner, std::string settingsFile)
    : FormDialog(owner), settingsFile_(std::move(settingsFile)) {
    setObjectName("bounsForm");
    setWindowTitle("Add Bouns Numbers");
    setToolTip("Add Bouns Numbers");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Add Bouns Numbers");

    Label3 = new QLabel("Add Count:", TabSheet1);
    Label3->setObjectName("Label3");
    Label1 = new QLabel("Add Number:", TabSheet1);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("Example: 01 02 10-12", TabSheet1);
    Label2->setObjectName("Label2");
    paint(Label2, false);
    RzEdit1 = new QLineEdit(TabSheet1);
    RzEdit1->setObjectName("RzEdit1");
    paint(RzEdit1, true);
    RzComboBox1 = new QComboBox(TabSheet1);
    RzComboBox1->setObjectName("RzComboBox1");
    // Item k sits at index k-1, so the index 0 chosen below shows a count of 1; BonusCount reads
    // this text, not the index.
    for (int k = 1; k <= 10; ++k) RzComboBox1->addItem(QString::number(k));
    RzComboBox1->setMaxVisibleItems(10);
    RzComboBox1->setCurrentIndex(0);
    paint(RzComboBox1, true);
    RzCheckBox1 = new QCheckBox("Random ", TabSheet1);
    RzCheckBox1->setObjectName("RzCheckBox1");
    RzCheckBox1->setChecked(true);
    Label1->setBuddy(RzEdit1);
    Label3->setBuddy(RzComboBox1);

    auto* grid = new QGridLayout(TabSheet1);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(RzComboBox1, 0, 1);
    grid->addWidget(RzCheckBox1, 0, 2);
    grid->addWidget(Label1, 1, 0);
    // The edit and the example under it span columns 1 and 2, and row 3 takes the spare height so
    // the filled rows stay at the top.
    grid->addWidget(RzEdit1, 1, 1, 1, 2);
    grid->addWidget(Label2, 2, 1, 1, 2);
    grid->setRowStretch(3, 1);

    RzBitBtn1 = NamedButton("Ok(&O)", "RzBitBtn1", this);
    RzBitBtn3 = NamedButton("Close(&C)", "RzBitBtn3", this);
    for (QPushButton* b : {RzBitBtn1, RzBitBtn3}) paint(b, false);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TbounsForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TbounsForm::RzBitBtn3Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(RzBitBtn1);
    bottom->addWidget(RzBitBtn3);
    layout->addLayout(bottom);
    setFixedOpeningSize({348, 193});
    // Tab runs from count to random to numbers to Ok to Close, starting from the count box that
    // gets focus next.
    setTabOrder(RzComboBox1, RzCheckBox1);
    setTabOrder(RzCheckBox1, RzEdit1);
    setTabOrder(RzEdit1, RzBitBtn1);
    setTabOrder(RzBitBtn1, RzBitBtn3);
    RzComboBox1->setFocus();
}

void TbounsForm::ShowSettings(const BonusSettings& settings) {
    // An index outside the ten entries, for example 12, or -1 saved from an empty selection,
    // becomes -1, which selects nothing instead of keeping the default of 1.
    const bool listed = settings.countIndex >= 0 && settings.countIndex < RzComboBox1->count();
    RzComboBox1->setCurrentIndex(listed ? settings.countIndex : -1);
    RzEdit1->setText(QString::fromStdString(settings.numbers));
    RzCheckBox1->setChecked(settings.random);
}

BonusSettings TbounsForm::Settings() const {
    // Stores the combo index, not the count, so a count of 3 is saved as 2; ShowSettings expects
    // it in that form.
    return {RzComboBox1->currentIndex(), RzEdit1->text().toStdString(), RzCheckBox1->isChecked()};
}

// Reads the edit afresh on each call, so the list always matches what is typed at that moment.
IntList TbounsForm::BonusList() const { return ParseTrimmedNumberList(RzEdit1->text().toStdString()); }

// Converts the shown text, so index 4 gives 5; with nothing selected the text is empty and the
// result is whatever StrToInt makes of that.
int TbounsForm::BonusCount() const { return StrToInt(RzComboBox1->currentText().toStdString()); }

bool TbounsForm::RandomMode() const { return RzCheckBox1->isChecked(); }

void TbounsForm::RzBitBtn1Click() {
    const IntList numbers = BonusList();
    // The list, count and mode are all taken at the moment of the click, so the check judges
    // exactly what is on screen.
    const BonusRequestCheck check = CheckBonusRequest(numbers, BonusCount(), RandomMode());
    if (!check.accepted) {
        // A count above the numbers given is refused without a word, as before;
        // what could never be done says why.
        if (!check.reason.empty()) Dialogs::Message(this, QString::fromStdString(check.reason), "Tip");
        return;
    }
    // Set before close() so the code that opened the dialog can tell an accepted Ok from Close,
    // which never sets it.
    OkFlag = true;
    close();
}

void TbounsForm::RzBitBtn3Click() { close(); }

// Saves the fields as they stand, so a refused or cancelled entry still comes back at the next
// ShowSettings.
void TbounsForm::FormClose() { WriteBonusSettings(settingsFile_, Settings()); }
