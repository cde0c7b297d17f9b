/*
 * Edits items of the locked-number and number-class kinds. A locked-number row and a group of
 * class check boxes share one spot in the grid, and Configure shows one of them; for class kinds
 * it also rebuilds the check boxes from ResidueGroupItems. Each toggle rebuilds RzEdit1 from all
 * ticked boxes through ClassNumbersText, so after any toggle the edit holds exactly the ticked
 * classes' numbers. itemFields adds the locked text to the base fields, and panelDisabledNumber
 * passes it on as a number.
 */
#include "editors/ui/adv2form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "editors/conditionkinds.h"
#include "editors/ui/editorwidgets.h"
#include "editors/numberclasses.h"
#include "platform/convert.h"
#include "platform/ui/guard.h"
#include "statistics/ui/statisticcommands.h"

namespace {

// Five boxes to a row: item 7 goes to row 1, column 2.
constexpr int kResidueColumns = 5;

}  // namespace

Tadv2Form::Tadv2Form(QWidget* owner, const EditorContext& context)
    : ItemEditorForm(owner, context, "Label3", "Filtering Contain Position:") {
    setObjectName("adv2Form");
    Label1 = new QLabel("Locked Number:", TabSheet1);
    Label1->setObjectName("Label1");
    lockedComboBox = new QComboBox(TabSheet1);
    lockedComboBox->setObjectName("lockedComboBox");
    lockedComboBox->setMaxVisibleItems(20);
    Label1->setBuddy(lockedComboBox);
    residueCheckGroup = new QGroupBox(TabSheet1);
    residueCheckGroup->setObjectName("residueCheckGroup");
    residueCheckGroup->setLayout(new QGridLayout);
    residueCheckGroup->hide();
    StatisticBitBtn = NamedButton("Statistic", "StatisticBitBtn", TabSheet1);
    OnClick(StatisticBitBtn, this, &Tadv2Form::StatisticBitBtnClick);
    // Filtered so that a mouse press on the edit can show its text as a hint.
    RzEdit1->installEventFilter(this);

    auto* item = new QGridLayout;
    // The residue group lies over the locked-number box.
    auto* locked = new QHBoxLayout;
    locked->addWidget(Label1);
    locked->addWidget(lockedComboBox);
    locked->addStretch();
    auto* lockedRow = new QWidget(TabSheet1);
    lockedRow->setLayout(locked);
    auto* over = new QStackedLayout;
    // StackAll keeps both pages in the same cell, so which one shows depends only on the
    // visibility Configure sets.
    over->setStackingMode(QStackedLayout::StackAll);
    over->addWidget(residueCheckGroup);
    over->addWidget(lockedRow);
    item->addLayout(over, 0, 0, 1, 4);
    item->addWidget(numberLabel, 1, 0);
    item->addWidget(RzEdit1, 1, 1, 1, 2);
    item->addWidget(senumberRzBitBtn, 1, 3);
    item->addWidget(tjLabel, 2, 0);
    item->addWidget(fconditionEdit, 2, 1, 1, 2);
    item->addWidget(assitBtn, 2, 3);
    item->addWidget(Label4, 3, 1, 1, 2);
    item->addWidget(StatisticBitBtn, 3, 3);
    item->setRowStretch(4, 1);
    layOutItemPage(item);
    SetTabOrderChain({RzEdit1, senumberRzBitBtn, fconditionEdit, assitBtn, seposCheckList, selallBitBtn, clearBitBtn,
                      lockedComboBox, residueCheckGroup, addBitBtn, repBitBtn, delBitBtn, delallBitBtn, editBitBtn,
                      StatisticBitBtn, conListBox, CheckRight, ComboRight, saveBitBtn, loadBitBtn, BitBtnOk,
                      BitBtnCnacel, RzBitBtn2});
    RzEdit1->setFocus();
}

void Tadv2Form::Configure(int kind) {
    setKind(kind);
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    const bool classes = itemKind_ == ItemKind::Divided || itemKind_ == ItemKind::Multiple;
    residueCheckGroup->setVisible(classes);
    assitBtn->setVisible(classes);
    senumberRzBitBtn->setVisible(!classes);
    // Label1's parent is the row widget built in the constructor, so this hides the label and the
    // combo box together.
    Label1->parentWidget()->setVisible(!classes);
    if (!classes) return;
    residueCheckGroup->setTitle(QString::fromStdString(ResidueGroupCaption(kind)));
    // Old boxes are deleted before new ones are made, so a second Configure does not leave the
    // first kind's items in the grid.
    for (QCheckBox* old : residueItems_) delete old;
    residueItems_.clear();
    auto* grid = static_cast<QGridLayout*>(residueCheckGroup->layout());
    const TextList items = ResidueGroupItems(kind);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(QString::fromStdString(items[i]), residueCheckGroup);
        box->setObjectName(QString("residue%1").arg(i));
        grid->addWidget(box, static_cast<int>(i) / kResidueColumns, static_cast<int>(i) % kResidueColumns);
        // Any toggle, by the user or by the program, rewrites the whole edit.
        connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { residueCheckGroupChange(); }); });
        residueItems_.push_back(box);
    }
}

void Tadv2Form::showOwnChoices() {
    // Fills the locked box with "01" up to fromNumber, for example "01" to "35" for 35; when
    // fromNumber is below 1 the box stays empty and index -1 is set.
    for (const std::string& number : LockedNumberItems(context_.lottery.fromNumber)) {
        lockedComboBox->addItem(QString::fromStdString(number));
    }
    lockedComboBox->setCurrentIndex(lockedComboBox->count() > 0 ? 0 : -1);
}

void Tadv2Form::residueCheckGroupChange() {
    TextList ticked;
    for (const QCheckBox* box : residueItems_) {
        if (box->isChecked()) ticked.push_back(box->text().toStdString());
    }
    // For a kind whose divisor is 3, with fromNumber 10 and only "1" ticked, the edit gets 1, 4, 7
    // and 10 as JoinNumbers writes them.
    RzEdit1->setText(QString::fromStdString(ClassNumbersText(kind_, ticked, context_.lottery.fromNumber)));
}

bool Tadv2Form::eventFilter(QObject* watched, QEvent* event) {
    // The base class's filter still runs afterwards and decides whether the press goes on to the
    // edit.
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress) Guarded([this] { RzEdit1Click(); });
    return ItemEditorForm::eventFilter(watched, event);
}

void Tadv2Form::RzEdit1Click() { SetHint(RzEdit1, RzEdit1->text()); }

void Tadv2Form::StatisticBitBtnClick() {
    OpenStatisticsForCondition(this, windowTitle().toStdString(), context_.lottery, context_.history, context_.data);
}

ItemFields Tadv2Form::itemFields() const {
    ItemFields fields = ItemEditorForm::itemFields();
    fields.locked = lockedComboBox->currentText().toStdString();
    return fields;
}

void Tadv2Form::showItemHead(const LoadedItem& item) {
    if (itemKind_ == ItemKind::Locked) {
        // A locked item keeps the locked number in head and its numbers apart; a head that is not
        // listed leaves the box unselected.
        lockedComboBox->setCurrentIndex(lockedComboBox->findText(QString::fromStdString(item.head)));
        RzEdit1->setText(QString::fromStdString(item.numbers));
    } else {
        RzEdit1->setText(QString::fromStdString(item.head));
    }
}

std::optional<int> Tadv2Form::panelDisabledNumber() const {
    // The locked number itself is not among the numbers counted with it.
    const int locked = StrToIntDef(lockedComboBox->currentText().toStdString(), -1);
    return locked >= 0 ? std::optional<int>(locked) : std::nullopt;
}

AssistantItem Tadv2Form::assistantItem() const {
    AssistantItem item;
    item.numbers = RzEdit1->text().toStdString();
    // The ticked boxes' texts are passed as they are, without turning them into numbers.
    for (const QCheckBox* box : residueItems_) {
        if (box->isChecked()) item.checkedResidues.push_back(box->text().toStdString());
    }
    return item;
}
