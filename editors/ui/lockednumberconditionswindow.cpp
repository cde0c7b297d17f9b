/*
 * Edits the locked-number, divided-by and multiple kinds on top of ItemEditorWindow. configure
 * shows either the locked-number row or a group of remainder or multiple class check boxes in the
 * same grid cell, and builds one check box per class. Ticking any class rewrites the number box
 * from all ticked classes through ClassNumbersText. itemFields adds the locked number to the
 * shared fields, showItemHead puts a loaded item's head back into the locked box or the number
 * box, and assistantItem gives the assistant the numbers and the ticked classes. configure must
 * run before items are composed, because it sets the kind.
 */
#include "editors/ui/lockednumberconditionswindow.h"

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
#include "editors/numberclasses.h"
#include "editors/ui/editorwidgets.h"
#include "platform/convert.h"
#include "platform/ui/guard.h"
#include "statistics/ui/statisticcommands.h"

namespace {

// Class boxes fill the grid row by row, five per row: the eighth box (index 7) goes to row 1,
// column 2.
constexpr int kResidueColumns = 5;

}  // namespace

LockedNumberConditionsWindow::LockedNumberConditionsWindow(QWidget* owner, const EditorContext& context)
    : ItemEditorWindow(owner, context, "Label3", "Filtering Contain Position:") {
    setObjectName("adv2Form");
    lockedLabel_ = new QLabel("Locked Number:", editorPage_);
    lockedLabel_->setObjectName("Label1");
    lockedComboBox_ = new QComboBox(editorPage_);
    lockedComboBox_->setObjectName("lockedComboBox");
    lockedComboBox_->setMaxVisibleItems(20);
    lockedLabel_->setBuddy(lockedComboBox_);
    residueGroup_ = new QGroupBox(editorPage_);
    residueGroup_->setObjectName("residueCheckGroup");
    residueGroup_->setLayout(new QGridLayout);
    // The group stays hidden until configure shows it for a class kind.
    residueGroup_->hide();
    statisticButton_ = NamedButton("Statistic", "StatisticBitBtn", editorPage_);
    OnClick(statisticButton_, this, &LockedNumberConditionsWindow::onStatisticClicked);
    // Mouse presses on the number box are caught in eventFilter.
    numbersEdit_->installEventFilter(this);

    auto* item = new QGridLayout;
    // The residue group lies over the locked-number box.
    auto* locked = new QHBoxLayout;
    locked->addWidget(lockedLabel_);
    locked->addWidget(lockedComboBox_);
    locked->addStretch();
    auto* lockedRow = new QWidget(editorPage_);
    lockedRow->setLayout(locked);
    // StackAll keeps both widgets in the same cell; configure hides one of the two, so only one is
    // visible at a time.
    auto* over = new QStackedLayout;
    over->setStackingMode(QStackedLayout::StackAll);
    over->addWidget(residueGroup_);
    over->addWidget(lockedRow);
    item->addLayout(over, 0, 0, 1, 4);
    item->addWidget(numberLabel_, 1, 0);
    item->addWidget(numbersEdit_, 1, 1, 1, 2);
    item->addWidget(selectNumbersButton_, 1, 3);
    item->addWidget(conditionLabel_, 2, 0);
    item->addWidget(conditionEdit_, 2, 1, 1, 2);
    item->addWidget(assistantButton_, 2, 3);
    item->addWidget(formatLabel_, 3, 1, 1, 2);
    item->addWidget(statisticButton_, 3, 3);
    item->setRowStretch(4, 1);
    layOutItemPage(item);
    // The chain ends at itemList_, where chainTabOrderFromItemList takes over.
    SetTabOrderChain({numbersEdit_, selectNumbersButton_, conditionEdit_, assistantButton_, positionsList_,
                      selectAllPositionsButton_, clearPositionsButton_, lockedComboBox_, residueGroup_, addItemButton_,
                      replaceItemButton_, deleteItemButton_, deleteAllItemsButton_, editItemsButton_, statisticButton_,
                      itemList_});
    chainTabOrderFromItemList();
    numbersEdit_->setFocus();
}

void LockedNumberConditionsWindow::configure(int kind) {
    setKind(kind);
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    // Only the Divided and Multiple kinds use class boxes; the other kinds keep the locked-number
    // row and the Select Number button.
    const bool classes = itemKind_ == ItemKind::Divided || itemKind_ == ItemKind::Multiple;
    residueGroup_->setVisible(classes);
    assistantButton_->setVisible(classes);
    selectNumbersButton_->setVisible(!classes);
    // The label's parent is the row widget, so this hides or shows the whole locked-number row.
    lockedLabel_->parentWidget()->setVisible(!classes);
    if (!classes) return;
    residueGroup_->setTitle(QString::fromStdString(ResidueGroupCaption(kind)));
    // The previous set of boxes is deleted first, so a repeated configure does not leave two sets
    // in the grid.
    for (QCheckBox* old : residueItems_) delete old;
    residueItems_.clear();
    auto* grid = static_cast<QGridLayout*>(residueGroup_->layout());
    const TextList items = ResidueGroupItems(kind);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(QString::fromStdString(items[i]), residueGroup_);
        box->setObjectName(QString("residue%1").arg(i));
        grid->addWidget(box, static_cast<int>(i) / kResidueColumns, static_cast<int>(i) % kResidueColumns);
        // Every toggle rebuilds the number text from all ticked boxes, so any hand edit to the
        // number box is replaced.
        connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { fillNumbersFromResidueClasses(); }); });
        residueItems_.push_back(box);
    }
}

void LockedNumberConditionsWindow::showOwnChoices() {
    // The items are appended to whatever the box already holds.
    for (const std::string& number : LockedNumberItems(context_.lottery.fromNumber)) {
        lockedComboBox_->addItem(QString::fromStdString(number));
    }
    // The first item is selected, or nothing (index -1) when the list is empty.
    lockedComboBox_->setCurrentIndex(lockedComboBox_->count() > 0 ? 0 : -1);
}

void LockedNumberConditionsWindow::fillNumbersFromResidueClasses() {
    TextList ticked;
    for (const QCheckBox* box : residueItems_) {
        // The box captions are passed in box order as the class names.
        if (box->isChecked()) ticked.push_back(box->text().toStdString());
    }
    numbersEdit_->setText(QString::fromStdString(ClassNumbersText(kind_, ticked, context_.lottery.fromNumber)));
}

bool LockedNumberConditionsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse press on the number box is acted on; every event is still passed to the base
    // class, so the box receives the click as usual.
    if (watched == numbersEdit_ && event->type() == QEvent::MouseButtonPress)
        Guarded([this] { onNumbersEditClicked(); });
    return ItemEditorWindow::eventFilter(watched, event);
}

// The hint is refreshed at each press, so it shows the text as it is at that moment.
void LockedNumberConditionsWindow::onNumbersEditClicked() { SetHint(numbersEdit_, numbersEdit_->text()); }

void LockedNumberConditionsWindow::onStatisticClicked() {
    OpenStatisticsForCondition(this, windowTitle().toStdString(), context_.lottery, context_.history, context_.data);
}

ItemFields LockedNumberConditionsWindow::itemFields() const {
    ItemFields fields = ItemEditorWindow::itemFields();
    // The locked number is taken from the box's text even for class kinds, where its row is
    // hidden.
    fields.locked = lockedComboBox_->currentText().toStdString();
    return fields;
}

void LockedNumberConditionsWindow::showItemHead(const LoadedItem& item) {
    if (itemKind_ == ItemKind::Locked) {
        // findText returns -1 for a head that is not among the items, which leaves the box with no
        // selection.
        lockedComboBox_->setCurrentIndex(lockedComboBox_->findText(QString::fromStdString(item.head)));
        numbersEdit_->setText(QString::fromStdString(item.numbers));
    } else {
        // For the other kinds, the head is the number list itself.
        numbersEdit_->setText(QString::fromStdString(item.head));
    }
}

std::optional<int> LockedNumberConditionsWindow::panelDisabledNumber() const {
    // The locked number itself is not among the numbers counted with it.
    const int locked = StrToIntDef(lockedComboBox_->currentText().toStdString(), -1);
    return locked >= 0 ? std::optional<int>(locked) : std::nullopt;
}

AssistantItem LockedNumberConditionsWindow::assistantItem() const {
    AssistantItem item;
    item.numbers = numbersEdit_->text().toStdString();
    // The ticked classes are collected by the same rule fillNumbersFromResidueClasses uses.
    for (const QCheckBox* box : residueItems_) {
        if (box->isChecked()) item.checkedResidues.push_back(box->text().toStdString());
    }
    return item;
}
