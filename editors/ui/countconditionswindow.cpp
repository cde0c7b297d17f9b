/*
 * Builds the advanced editor for kinds 22 to 27 on the shared item editor, adding a sub-kind box
 * and a pair of range boxes to the item grid. The constructor hides every kind-specific control.
 * configure(kind) then shows the groups that kind uses and fills the boxes, so it must run before
 * the window is used. The base editor reads the boxes back through itemFields and assistantItem,
 * and writes a loaded item into them through showItemHead.
 */
#include "editors/ui/countconditionswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "editors/conditionkinds.h"
#include "editors/ui/editorwidgets.h"
#include "platform/ui/guard.h"

namespace {

// Editable, so a value can be typed as well as picked; up to 20 entries drop down at once.
QComboBox* RangeBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setMaxVisibleItems(20);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

// Selects the item whose text is `text`; no selection (and an empty box) when none is.
void SelectItemText(QComboBox* box, const std::string& text) {
    // The match is exact and case-sensitive, so "5" does not select an item "05".
    box->setCurrentIndex(box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

CountConditionsWindow::CountConditionsWindow(QWidget* owner, const EditorContext& context)
    : ItemEditorWindow(owner, context, "Label1", "Filtering Contain Positions:") {
    setObjectName("adv1Form");
    setWindowTitle("adv1Form");
    subKindLabel_ = new QLabel("Select:", editorPage_);
    subKindLabel_->setObjectName("seLabel");
    subKindComboBox_ = new QComboBox(editorPage_);
    subKindComboBox_->setObjectName("fnameRzComboBox");
    QFont bold = subKindComboBox_->font();
    bold.setBold(true);
    subKindComboBox_->setFont(bold);
    subKindLabel_->setBuddy(subKindComboBox_);
    rangeLabel_ = new QLabel("Rang", editorPage_);
    rangeLabel_->setObjectName("intervaltcLabel");
    rangeFromComboBox_ = RangeBox("Intervalt1ComboBox", editorPage_);
    rangeDashLabel_ = new QLabel("----", editorPage_);
    rangeDashLabel_->setObjectName("intervaltc2Label");
    rangeToComboBox_ = RangeBox("Intervalt2ComboBox", editorPage_);
    rangeLabel_->setBuddy(rangeFromComboBox_);
    // These stay hidden until configure shows the groups the chosen kind needs.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{numbersEdit_, selectNumbersButton_, subKindLabel_, subKindComboBox_,
                                         rangeDashLabel_, rangeFromComboBox_, rangeToComboBox_}) {
        hidden->hide();
    }
    // activated fires only when the user picks an item, so configure's setCurrentIndex(0) does not
    // move the focus.
    connect(subKindComboBox_, &QComboBox::activated, this, [this] { Guarded([this] { onSubKindActivated(); }); });

    auto* item = new QGridLayout;
    item->addWidget(subKindLabel_, 0, 0);
    item->addWidget(subKindComboBox_, 0, 1, 1, 3);
    item->addWidget(rangeLabel_, 1, 0);
    item->addWidget(rangeFromComboBox_, 1, 1);
    item->addWidget(rangeDashLabel_, 1, 2);
    item->addWidget(rangeToComboBox_, 1, 3);
    item->addWidget(numberLabel_, 2, 0);
    item->addWidget(numbersEdit_, 2, 1, 1, 2);
    item->addWidget(selectNumbersButton_, 2, 3);
    item->addWidget(conditionLabel_, 3, 0);
    item->addWidget(conditionEdit_, 3, 1, 1, 2);
    item->addWidget(assistantButton_, 3, 3);
    item->addWidget(formatLabel_, 4, 1, 1, 3);
    item->setRowStretch(5, 1);
    layOutItemPage(item);
    SetTabOrderChain({conditionEdit_, positionsList_, selectAllPositionsButton_, clearPositionsButton_,
                      subKindComboBox_, rangeFromComboBox_, rangeToComboBox_, numbersEdit_, selectNumbersButton_,
                      assistantButton_, addItemButton_, replaceItemButton_, deleteItemButton_, deleteAllItemsButton_,
                      editItemsButton_, itemList_});
    chainTabOrderFromItemList();
    conditionEdit_->setFocus();
}

void CountConditionsWindow::configure(int kind) {
    setKind(kind);
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    // Kinds 22 to 24 use the sub-kind box, 25 the range boxes, and 26 and 27 the numbers row.
    // Every kind but 27 keeps the condition row, so kind 27 shows only the numbers, and kind 26
    // shows the numbers with a condition.
    const bool subKinds = kind >= 22 && kind <= 24;
    const bool range = kind == 25;
    const bool numbers = kind == 26 || kind == 27;
    for (QWidget* w : std::initializer_list<QWidget*>{subKindLabel_, subKindComboBox_}) w->setVisible(subKinds);
    for (QWidget* w :
         std::initializer_list<QWidget*>{rangeLabel_, rangeFromComboBox_, rangeDashLabel_, rangeToComboBox_}) {
        w->setVisible(range);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel_, numbersEdit_, selectNumbersButton_})
        w->setVisible(numbers);
    for (QWidget* w : std::initializer_list<QWidget*>{conditionLabel_, conditionEdit_, formatLabel_, assistantButton_})
        w->setVisible(kind != 27);
    if (subKinds) {
        // Cleared first, so the names offered for this kind and the lottery's match count replace
        // any earlier list.
        subKindComboBox_->clear();
        for (const std::string& name : OfferedSubKindNames(kind, context_.lottery.matchCount)) {
            subKindComboBox_->addItem(QString::fromStdString(name));
        }
        subKindComboBox_->setCurrentIndex(0);
    }
    if (range) {
        for (QComboBox* box : {rangeFromComboBox_, rangeToComboBox_}) {
            // Each box gets the numbers 0 to fromNumber as text: with fromNumber 49 that is 50
            // items, "0" to "49".
            for (int n = 0; n <= context_.lottery.fromNumber; ++n) box->addItem(QString::number(n));
        }
        rangeFromComboBox_->setCurrentIndex(0);
        // Index 4 holds "4", so the range starts as 0 to 4.
        rangeToComboBox_->setCurrentIndex(4);
    }
}

void CountConditionsWindow::onSubKindActivated() { conditionEdit_->setFocus(); }

ItemFields CountConditionsWindow::itemFields() const {
    // The three texts are taken whatever the kind; a box the kind never filled gives an empty
    // string.
    ItemFields fields = ItemEditorWindow::itemFields();
    fields.subKind = subKindComboBox_->currentText().toStdString();
    fields.low = rangeFromComboBox_->currentText().toStdString();
    fields.high = rangeToComboBox_->currentText().toStdString();
    return fields;
}

void CountConditionsWindow::showItemHead(const LoadedItem& item) {
    // Any other item kind puts its head into the numbers edit.
    switch (itemKind_) {
        case ItemKind::SubKind: SelectItemText(subKindComboBox_, item.head); break;
        case ItemKind::Range:
            SelectItemText(rangeFromComboBox_, item.low);
            SelectItemText(rangeToComboBox_, item.high);
            break;
        default: numbersEdit_->setText(QString::fromStdString(item.head)); break;
    }
}

AssistantItem CountConditionsWindow::assistantItem() const {
    AssistantItem item;
    // An index, not the text: -1 when the sub-kind box has no selection.
    item.subKindIndex = subKindComboBox_->currentIndex();
    item.rangeLow = rangeFromComboBox_->currentText().toStdString();
    item.rangeHigh = rangeToComboBox_->currentText().toStdString();
    item.numbers = numbersEdit_->text().toStdString();
    return item;
}
