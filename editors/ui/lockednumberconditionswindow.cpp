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

constexpr int kResidueColumns = 5;

}  // namespace

LockedNumberConditionsWindow::LockedNumberConditionsWindow(QWidget* owner, const EditorContext& context)
    : ItemEditorWindow(owner, context, "Label3", "Filtering Contain Position:") {
    setObjectName("adv2Form");
    lockedLabel = new QLabel("Locked Number:", editorPage);
    lockedLabel->setObjectName("Label1");
    lockedComboBox = new QComboBox(editorPage);
    lockedComboBox->setObjectName("lockedComboBox");
    lockedComboBox->setMaxVisibleItems(20);
    lockedLabel->setBuddy(lockedComboBox);
    residueGroup = new QGroupBox(editorPage);
    residueGroup->setObjectName("residueCheckGroup");
    residueGroup->setLayout(new QGridLayout);
    residueGroup->hide();
    statisticButton = NamedButton("Statistic", "StatisticBitBtn", editorPage);
    OnClick(statisticButton, this, &LockedNumberConditionsWindow::onStatisticClicked);
    numbersEdit->installEventFilter(this);

    auto* item = new QGridLayout;
    // The residue group lies over the locked-number box.
    auto* locked = new QHBoxLayout;
    locked->addWidget(lockedLabel);
    locked->addWidget(lockedComboBox);
    locked->addStretch();
    auto* lockedRow = new QWidget(editorPage);
    lockedRow->setLayout(locked);
    auto* over = new QStackedLayout;
    over->setStackingMode(QStackedLayout::StackAll);
    over->addWidget(residueGroup);
    over->addWidget(lockedRow);
    item->addLayout(over, 0, 0, 1, 4);
    item->addWidget(numberLabel, 1, 0);
    item->addWidget(numbersEdit, 1, 1, 1, 2);
    item->addWidget(selectNumbersButton, 1, 3);
    item->addWidget(conditionLabel, 2, 0);
    item->addWidget(conditionEdit, 2, 1, 1, 2);
    item->addWidget(assistantButton, 2, 3);
    item->addWidget(formatLabel, 3, 1, 1, 2);
    item->addWidget(statisticButton, 3, 3);
    item->setRowStretch(4, 1);
    layOutItemPage(item);
    SetTabOrderChain({numbersEdit, selectNumbersButton, conditionEdit, assistantButton, positionsList,
                      selectAllPositionsButton, clearPositionsButton, lockedComboBox, residueGroup, addItemButton,
                      replaceItemButton, deleteItemButton, deleteAllItemsButton, editItemsButton, statisticButton,
                      itemList});
    chainTabOrderFromItemList();
    numbersEdit->setFocus();
}

void LockedNumberConditionsWindow::configure(int kind) {
    setKind(kind);
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    const bool classes = itemKind_ == ItemKind::Divided || itemKind_ == ItemKind::Multiple;
    residueGroup->setVisible(classes);
    assistantButton->setVisible(classes);
    selectNumbersButton->setVisible(!classes);
    lockedLabel->parentWidget()->setVisible(!classes);
    if (!classes) return;
    residueGroup->setTitle(QString::fromStdString(ResidueGroupCaption(kind)));
    for (QCheckBox* old : residueItems_) delete old;
    residueItems_.clear();
    auto* grid = static_cast<QGridLayout*>(residueGroup->layout());
    const TextList items = ResidueGroupItems(kind);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(QString::fromStdString(items[i]), residueGroup);
        box->setObjectName(QString("residue%1").arg(i));
        grid->addWidget(box, static_cast<int>(i) / kResidueColumns, static_cast<int>(i) % kResidueColumns);
        connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { fillNumbersFromResidueClasses(); }); });
        residueItems_.push_back(box);
    }
}

void LockedNumberConditionsWindow::showOwnChoices() {
    for (const std::string& number : LockedNumberItems(context_.lottery.fromNumber)) {
        lockedComboBox->addItem(QString::fromStdString(number));
    }
    lockedComboBox->setCurrentIndex(lockedComboBox->count() > 0 ? 0 : -1);
}

void LockedNumberConditionsWindow::fillNumbersFromResidueClasses() {
    TextList ticked;
    for (const QCheckBox* box : residueItems_) {
        if (box->isChecked()) ticked.push_back(box->text().toStdString());
    }
    numbersEdit->setText(QString::fromStdString(ClassNumbersText(kind_, ticked, context_.lottery.fromNumber)));
}

bool LockedNumberConditionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numbersEdit && event->type() == QEvent::MouseButtonPress)
        Guarded([this] { onNumbersEditClicked(); });
    return ItemEditorWindow::eventFilter(watched, event);
}

void LockedNumberConditionsWindow::onNumbersEditClicked() { SetHint(numbersEdit, numbersEdit->text()); }

void LockedNumberConditionsWindow::onStatisticClicked() {
    OpenStatisticsForCondition(this, windowTitle().toStdString(), context_.lottery, context_.history, context_.data);
}

ItemFields LockedNumberConditionsWindow::itemFields() const {
    ItemFields fields = ItemEditorWindow::itemFields();
    fields.locked = lockedComboBox->currentText().toStdString();
    return fields;
}

void LockedNumberConditionsWindow::showItemHead(const LoadedItem& item) {
    if (itemKind_ == ItemKind::Locked) {
        lockedComboBox->setCurrentIndex(lockedComboBox->findText(QString::fromStdString(item.head)));
        numbersEdit->setText(QString::fromStdString(item.numbers));
    } else {
        numbersEdit->setText(QString::fromStdString(item.head));
    }
}

std::optional<int> LockedNumberConditionsWindow::panelDisabledNumber() const {
    // The locked number itself is not among the numbers counted with it.
    const int locked = StrToIntDef(lockedComboBox->currentText().toStdString(), -1);
    return locked >= 0 ? std::optional<int>(locked) : std::nullopt;
}

AssistantItem LockedNumberConditionsWindow::assistantItem() const {
    AssistantItem item;
    item.numbers = numbersEdit->text().toStdString();
    for (const QCheckBox* box : residueItems_) {
        if (box->isChecked()) item.checkedResidues.push_back(box->text().toStdString());
    }
    return item;
}
