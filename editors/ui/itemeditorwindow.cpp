#include "editors/ui/itemeditorwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include "core/datamod.h"
#include "editors/editorchoices.h"
#include "editors/filtercommands.h"
#include "editors/ui/editorwidgets.h"
#include "editors/ui/filterassistantwindow.h"
#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "tickets/ui/numberselectioncommands.h"

ItemEditorWindow::ItemEditorWindow(QWidget* owner, const EditorContext& context, const char* positionsLabelName,
                                   const QString& positionsLabelText)
    : ConditionListWindow(owner, context, positionsLabelName, positionsLabelText, "Conditions:") {
    onFirstShow([this] { onShowing(); });
    QFont bold = font();
    bold.setBold(true);
    numberLabel = new QLabel("Numbers:", editorPage);
    numberLabel->setObjectName("numberLabel");
    numbersEdit = new QLineEdit(editorPage);
    numbersEdit->setObjectName("RzEdit1");
    numbersEdit->setFont(bold);
    numberLabel->setBuddy(numbersEdit);
    selectNumbersButton = NamedButton("Select Number", "senumberRzBitBtn", editorPage);
    conditionLabel = new QLabel("Condition:", editorPage);
    conditionLabel->setObjectName("tjLabel");
    conditionEdit = new QLineEdit(editorPage);
    conditionEdit->setObjectName("fconditionEdit");
    conditionEdit->setFont(bold);
    conditionLabel->setBuddy(conditionEdit);
    formatLabel = new QLabel("Formate: 1-2 5 7", editorPage);
    formatLabel->setObjectName("Label4");
    assistantButton = NamedButton("Assistant(&A)", "assitBtn", editorPage);
    addItemButton = NamedButton("Add =>", "addBitBtn", editorPage);
    replaceItemButton = NamedButton("Replace >=", "repBitBtn", editorPage);
    logicCheckBox = new QCheckBox("Logical Condition:", this);
    logicCheckBox->setObjectName("CheckRight");
    logicComboBox = new QComboBox(this);
    logicComboBox->setObjectName("ComboRight");
    logicComboBox->setEditable(true);
    logicComboBox->addItems({"AND", "OR"});
    logicComboBox->setCurrentText("AND");
    logicComboBox->setFont(bold);
    SetHint(logicComboBox, "Formate: N1-N2 N3");
    logicComboBox->setAccessibleName("Logical Condition");  // its hint tells the form of what it holds
    // Completion keeps the case typed: "and" left in the box stays "and", as the check reads it.
    logicComboBox->completer()->setCaseSensitivity(Qt::CaseSensitive);
    conditionMenu = new QMenu(this);
    conditionMenu->setObjectName("conditionsPopupMenu");
    ShowMenuWhenRightClicked(conditionEdit, conditionMenu);

    connect(conditionMenu, &QMenu::aboutToShow, this, [this] { Guarded([this] { fillConditionMenu(); }); });
    connect(logicCheckBox, &QCheckBox::toggled, this, [this] { Guarded([this] { followLogicTick(); }); });
    connect(itemList, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { loadItemForEditing(); }); });
    OnClick(selectNumbersButton, this, &ItemEditorWindow::onSelectNumbersClicked);
    OnClick(assistantButton, this, &ItemEditorWindow::onAssistantClicked);
    OnClick(addItemButton, this, &ItemEditorWindow::onAddItemClicked);
    OnClick(replaceItemButton, this, &ItemEditorWindow::onReplaceItemClicked);
}

void ItemEditorWindow::layOutItemPage(QLayout* itemControls) {
    auto* page = new QVBoxLayout;
    page->addLayout(positionsRow());
    auto* body = new QHBoxLayout;
    body->addLayout(itemControls);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button :
         {addItemButton, replaceItemButton, deleteItemButton, deleteAllItemsButton, editItemsButton})
        moves->addWidget(button);
    moves->addStretch();
    body->addLayout(moves);
    body->addLayout(listColumn(), 1);
    page->addLayout(body);
    auto* logic = new QHBoxLayout;
    logic->addWidget(logicCheckBox);
    logic->addWidget(logicComboBox);
    layOut(page, logic);
}

void ItemEditorWindow::chainTabOrderFromItemList() {
    SetTabOrderChain({itemList, logicCheckBox, logicComboBox, saveListButton, loadListButton, okButton, closeButton,
                      videoTutorialButton});
}

void ItemEditorWindow::setKind(int kind) {
    kind_ = kind;
    itemKind_ = ItemKindOf(kind).value_or(ItemKind::SubKind);
}

void ItemEditorWindow::loadConditionMemo(const std::string& memo) {
    const EditorItems loaded = ReadItemMemo(memo);
    SetListItems(itemList, loaded.items);
    logicCheckBox->setChecked(loaded.logicTicked);
    logicComboBox->setCurrentText(QString::fromStdString(loaded.logicText));
}

void ItemEditorWindow::onShowing() {
    const Lottery& lottery = context_.lottery;
    fillPositions({});
    refreshTotal();
    logicComboBox->setCurrentText(QString::fromStdString(EditorLogicText(logicComboBox->currentText().toStdString())));
    showOwnChoices();
    // Last: a stored IncludePos that is no number list leaves every position unticked.
    const std::string includePos = context_.data.filterRows.asString("IncludePos");
    positionsList->setTicks(PositionTicksFor(includePos, lottery.matchCount, lottery.bonusCount));
}

ItemFields ItemEditorWindow::itemFields() const {
    ItemFields fields;
    fields.numbers = numbersEdit->text().toStdString();
    fields.positions = positionsList->tickedNumbers();
    fields.condition = conditionEdit->text().toStdString();
    return fields;
}

namespace {

// Shows a refusal in the plain message box and puts the focus into the empty box.
void Refuse(const std::string& refusal, QLineEdit* conditionBox, QLineEdit* numberBox) {
    Dialogs::ShowMessage(conditionBox->window(), QString::fromStdString(refusal));
    (RefusedBoxOf(refusal) == RefusedBox::Numbers ? numberBox : conditionBox)->setFocus();
}

}  // namespace

void ItemEditorWindow::onAddItemClicked() {
    const ItemFields fields = itemFields();
    if (const auto refusal = AddRefusal(itemKind_, fields)) return Refuse(*refusal, conditionEdit, numbersEdit);
    itemList->addItem(QString::fromStdString(BuildEditorItem(itemKind_, fields)));
    refreshTotal();
}

void ItemEditorWindow::onReplaceItemClicked() {
    QListWidgetItem* selected = itemList->currentItem();
    if (!selected || !selected->isSelected()) return;
    const ItemFields fields = itemFields();
    if (const auto refusal = ReplaceRefusal(itemKind_, fields)) return Refuse(*refusal, conditionEdit, numbersEdit);
    selected->setText(QString::fromStdString(BuildEditorItem(itemKind_, fields)));
}

void ItemEditorWindow::loadItemForEditing() {
    const QListWidgetItem* selected = itemList->currentItem();
    if (!selected || !selected->isSelected()) return;
    const LoadedItem item = ReadEditorItem(itemKind_, selected->text().toStdString());
    showItemHead(item);
    const IntList positions = ParseTrimmedNumberList(item.positionsText);
    positionsList->setTicks(TicksOf(positions, static_cast<size_t>(positionsList->count())));
    if (item.condition) conditionEdit->setText(QString::fromStdString(*item.condition));
}

void ItemEditorWindow::onAssistantClicked() {
    const Dataset& row = context_.data.filterRows;
    AssistantOpening opening;
    opening.filterTag = StrToInt(row.asString("Condition_Tag"));
    opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
    opening.positions = positionsList->itemsWithTicks();
    opening.itemSource = this;
    RunAssistant(this, opening, context_);
    if (!context_.assistantAnswer.empty()) conditionEdit->setText(QString::fromStdString(context_.assistantAnswer));
}

void ItemEditorWindow::onSelectNumbersClicked() {
    OpenNumberSelectPanel(
        this, context_.lottery, numbersEdit->text(), [this](const QString& numbers) { numbersEdit->setText(numbers); },
        panelDisabledNumber());
}

void ItemEditorWindow::followLogicTick() { logicComboBox->setEnabled(logicCheckBox->isChecked()); }

void ItemEditorWindow::fillConditionMenu() {
    RebuildRangeMenu(conditionMenu, context_.lottery.matchCount,
                     [this](const QString& caption) { Guarded([&] { applyConditionMenuEntry(caption); }); });
}

void ItemEditorWindow::applyConditionMenuEntry(const QString& caption) { ApplyRangeMenuEntry(conditionEdit, caption); }

void ItemEditorWindow::onOkClicked() {
    const std::string memo =
        ItemConditionMemo(ListItems(itemList), logicCheckBox->isChecked(), logicComboBox->currentText().toStdString());
    WriteCurrentRow(context_.data.filterRows, {{"Condition_Memo", memo},
                                               {"Condition", kAdvancedConditionText},
                                               {"IncludePos", PositionsText(positionsList->tickedNumbers())}});
    close();
}

std::optional<LogicLine> ItemEditorWindow::logicLine() const {
    return LogicLine{logicCheckBox->isChecked(), logicComboBox->currentText().toStdString()};
}

void ItemEditorWindow::applyLogicLine(const LogicLine& line) {
    logicCheckBox->setChecked(line.ticked);
    logicComboBox->setCurrentText(QString::fromStdString(line.text));
}
