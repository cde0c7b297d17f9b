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
    box->setCurrentIndex(box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

CountConditionsWindow::CountConditionsWindow(QWidget* owner, const EditorContext& context)
    : ItemEditorWindow(owner, context, "Label1", "Filtering Contain Positions:") {
    setObjectName("adv1Form");
    setWindowTitle("adv1Form");
    subKindLabel = new QLabel("Select:", editorPage);
    subKindLabel->setObjectName("seLabel");
    subKindComboBox = new QComboBox(editorPage);
    subKindComboBox->setObjectName("fnameRzComboBox");
    QFont bold = subKindComboBox->font();
    bold.setBold(true);
    subKindComboBox->setFont(bold);
    subKindLabel->setBuddy(subKindComboBox);
    rangeLabel = new QLabel("Rang", editorPage);
    rangeLabel->setObjectName("intervaltcLabel");
    rangeFromComboBox = RangeBox("Intervalt1ComboBox", editorPage);
    rangeDashLabel = new QLabel("----", editorPage);
    rangeDashLabel->setObjectName("intervaltc2Label");
    rangeToComboBox = RangeBox("Intervalt2ComboBox", editorPage);
    rangeLabel->setBuddy(rangeFromComboBox);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{numbersEdit, selectNumbersButton, subKindLabel, subKindComboBox,
                                         rangeDashLabel, rangeFromComboBox, rangeToComboBox}) {
        hidden->hide();
    }
    connect(subKindComboBox, &QComboBox::activated, this, [this] { Guarded([this] { onSubKindActivated(); }); });

    auto* item = new QGridLayout;
    item->addWidget(subKindLabel, 0, 0);
    item->addWidget(subKindComboBox, 0, 1, 1, 3);
    item->addWidget(rangeLabel, 1, 0);
    item->addWidget(rangeFromComboBox, 1, 1);
    item->addWidget(rangeDashLabel, 1, 2);
    item->addWidget(rangeToComboBox, 1, 3);
    item->addWidget(numberLabel, 2, 0);
    item->addWidget(numbersEdit, 2, 1, 1, 2);
    item->addWidget(selectNumbersButton, 2, 3);
    item->addWidget(conditionLabel, 3, 0);
    item->addWidget(conditionEdit, 3, 1, 1, 2);
    item->addWidget(assistantButton, 3, 3);
    item->addWidget(formatLabel, 4, 1, 1, 3);
    item->setRowStretch(5, 1);
    layOutItemPage(item);
    SetTabOrderChain({conditionEdit, positionsList, selectAllPositionsButton, clearPositionsButton, subKindComboBox,
                      rangeFromComboBox, rangeToComboBox, numbersEdit, selectNumbersButton, assistantButton,
                      addItemButton, replaceItemButton, deleteItemButton, deleteAllItemsButton, editItemsButton,
                      itemList});
    chainTabOrderFromItemList();
    conditionEdit->setFocus();
}

void CountConditionsWindow::configure(int kind) {
    setKind(kind);
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    const bool subKinds = kind >= 22 && kind <= 24;
    const bool range = kind == 25;
    const bool numbers = kind == 26 || kind == 27;
    for (QWidget* w : std::initializer_list<QWidget*>{subKindLabel, subKindComboBox}) w->setVisible(subKinds);
    for (QWidget* w : std::initializer_list<QWidget*>{rangeLabel, rangeFromComboBox, rangeDashLabel, rangeToComboBox}) {
        w->setVisible(range);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel, numbersEdit, selectNumbersButton})
        w->setVisible(numbers);
    for (QWidget* w : std::initializer_list<QWidget*>{conditionLabel, conditionEdit, formatLabel, assistantButton})
        w->setVisible(kind != 27);
    if (subKinds) {
        subKindComboBox->clear();
        for (const std::string& name : OfferedSubKindNames(kind, context_.lottery.matchCount)) {
            subKindComboBox->addItem(QString::fromStdString(name));
        }
        subKindComboBox->setCurrentIndex(0);
    }
    if (range) {
        for (QComboBox* box : {rangeFromComboBox, rangeToComboBox}) {
            for (int n = 0; n <= context_.lottery.fromNumber; ++n) box->addItem(QString::number(n));
        }
        rangeFromComboBox->setCurrentIndex(0);
        rangeToComboBox->setCurrentIndex(4);
    }
}

void CountConditionsWindow::onSubKindActivated() { conditionEdit->setFocus(); }

ItemFields CountConditionsWindow::itemFields() const {
    ItemFields fields = ItemEditorWindow::itemFields();
    fields.subKind = subKindComboBox->currentText().toStdString();
    fields.low = rangeFromComboBox->currentText().toStdString();
    fields.high = rangeToComboBox->currentText().toStdString();
    return fields;
}

void CountConditionsWindow::showItemHead(const LoadedItem& item) {
    switch (itemKind_) {
        case ItemKind::SubKind: SelectItemText(subKindComboBox, item.head); break;
        case ItemKind::Range:
            SelectItemText(rangeFromComboBox, item.low);
            SelectItemText(rangeToComboBox, item.high);
            break;
        default: numbersEdit->setText(QString::fromStdString(item.head)); break;
    }
}

AssistantItem CountConditionsWindow::assistantItem() const {
    AssistantItem item;
    item.subKindIndex = subKindComboBox->currentIndex();
    item.rangeLow = rangeFromComboBox->currentText().toStdString();
    item.rangeHigh = rangeToComboBox->currentText().toStdString();
    item.numbers = numbersEdit->text().toStdString();
    return item;
}
