/*
 * Holds the part shared by the item editors: the number box, the condition box with its
 * right-click range menu, the Add and Replace buttons, the item list and the logic check box with
 * its text box. To compose an item, itemFields gathers the boxes (subclasses add their own),
 * AddRefusal or ReplaceRefusal may turn it down, and otherwise BuildEditorItem turns it into list
 * text. A double click runs the reverse path through ReadEditorItem and showItemHead. A stored
 * memo comes in through loadConditionMemo, and onOkClicked writes the list and the logic controls
 * back into the current filter row. setKind must run before any item is built or read, because
 * itemKind_ picks the format.
 */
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
    // The set-up in onShowing is deferred to the first show, so positions, total and logic text
    // come from the state at that moment rather than at construction.
    onFirstShow([this] { onShowing(); });
    // One bold font is shared by the number box, the condition box and the logic box.
    QFont bold = font();
    bold.setBold(true);
    numberLabel_ = new QLabel("Numbers:", editorPage_);
    numberLabel_->setObjectName("numberLabel");
    numbersEdit_ = new QLineEdit(editorPage_);
    numbersEdit_->setObjectName("RzEdit1");
    numbersEdit_->setFont(bold);
    numberLabel_->setBuddy(numbersEdit_);
    selectNumbersButton_ = NamedButton("Select Number", "senumberRzBitBtn", editorPage_);
    conditionLabel_ = new QLabel("Condition:", editorPage_);
    conditionLabel_->setObjectName("tjLabel");
    conditionEdit_ = new QLineEdit(editorPage_);
    conditionEdit_->setObjectName("fconditionEdit");
    conditionEdit_->setFont(bold);
    conditionLabel_->setBuddy(conditionEdit_);
    formatLabel_ = new QLabel("Formate: 1-2 5 7", editorPage_);
    formatLabel_->setObjectName("Label4");
    assistantButton_ = NamedButton("Assistant(&A)", "assitBtn", editorPage_);
    addItemButton_ = NamedButton("Add =>", "addBitBtn", editorPage_);
    replaceItemButton_ = NamedButton("Replace >=", "repBitBtn", editorPage_);
    // The logic check box and its box belong to the window itself, not editorPage_; layOutItemPage
    // later places them under the page.
    logicCheckBox_ = new QCheckBox("Logical Condition:", this);
    logicCheckBox_->setObjectName("CheckRight");
    logicComboBox_ = new QComboBox(this);
    logicComboBox_->setObjectName("ComboRight");
    // The box is editable, so any logic text can be typed. "AND" is only the starting text, which
    // loadConditionMemo and onShowing may replace.
    logicComboBox_->setEditable(true);
    logicComboBox_->addItems({"AND", "OR"});
    logicComboBox_->setCurrentText("AND");
    logicComboBox_->setFont(bold);
    SetHint(logicComboBox_, "Formate: N1-N2 N3");
    logicComboBox_->setAccessibleName("Logical Condition");  // its hint tells the form of what it holds
    // Completion keeps the case typed: "and" left in the box stays "and", as the check reads it.
    logicComboBox_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    conditionMenu_ = new QMenu(this);
    conditionMenu_->setObjectName("conditionsPopupMenu");
    // The menu starts empty; the aboutToShow connection below fills it each time before it opens.
    ShowMenuWhenRightClicked(conditionEdit_, conditionMenu_);

    // The menu is rebuilt on every opening, so its ranges follow the current lottery's match
    // count.
    connect(conditionMenu_, &QMenu::aboutToShow, this, [this] { Guarded([this] { fillConditionMenu(); }); });
    connect(logicCheckBox_, &QCheckBox::toggled, this, [this] { Guarded([this] { followLogicTick(); }); });
    connect(itemList_, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { loadItemForEditing(); }); });
    OnClick(selectNumbersButton_, this, &ItemEditorWindow::onSelectNumbersClicked);
    OnClick(assistantButton_, this, &ItemEditorWindow::onAssistantClicked);
    OnClick(addItemButton_, this, &ItemEditorWindow::onAddItemClicked);
    OnClick(replaceItemButton_, this, &ItemEditorWindow::onReplaceItemClicked);
}

void ItemEditorWindow::layOutItemPage(QLayout* itemControls) {
    auto* page = new QVBoxLayout;
    page->addLayout(positionsRow());
    auto* body = new QHBoxLayout;
    body->addLayout(itemControls);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    // The five list buttons sit between two stretches, so they stay centred vertically between the
    // item controls and the list.
    for (QPushButton* button :
         {addItemButton_, replaceItemButton_, deleteItemButton_, deleteAllItemsButton_, editItemsButton_})
        moves->addWidget(button);
    moves->addStretch();
    body->addLayout(moves);
    // Stretch factor 1 gives the list column all the spare width.
    body->addLayout(listColumn(), 1);
    page->addLayout(body);
    auto* logic = new QHBoxLayout;
    logic->addWidget(logicCheckBox_);
    logic->addWidget(logicComboBox_);
    layOut(page, logic);
}

void ItemEditorWindow::chainTabOrderFromItemList() {
    // Subclasses first chain their own controls ending at itemList_; this call continues the chain
    // from there.
    SetTabOrderChain({itemList_, logicCheckBox_, logicComboBox_, saveListButton_, loadListButton_, okButton_,
                      closeButton_, videoTutorialButton_});
}

void ItemEditorWindow::setKind(int kind) {
    kind_ = kind;
    // A kind with no ItemKind mapping falls back to SubKind.
    itemKind_ = ItemKindOf(kind).value_or(ItemKind::SubKind);
}

void ItemEditorWindow::loadConditionMemo(const std::string& memo) {
    // For example, "a[1 ][2]|$1OR" gives the single item "a[1 ][2]", the box ticked and the text
    // "OR". An empty memo gives no items, the box unticked and "AND".
    const EditorItems loaded = ReadItemMemo(memo);
    SetListItems(itemList_, loaded.items);
    // setChecked reaches followLogicTick through toggled, which Qt emits only when the tick
    // actually changes.
    logicCheckBox_->setChecked(loaded.logicTicked);
    logicComboBox_->setCurrentText(QString::fromStdString(loaded.logicText));
}

void ItemEditorWindow::onShowing() {
    const Lottery& lottery = context_.lottery;
    // The positions are offered with nothing ticked; the ticks from IncludePos are applied at the
    // end.
    fillPositions({});
    refreshTotal();
    // A stored "&&" or "##" is shown as "AND" or "OR"; any other text is left as it is.
    logicComboBox_->setCurrentText(
        QString::fromStdString(EditorLogicText(logicComboBox_->currentText().toStdString())));
    // This is the subclass hook, run before the IncludePos ticks are applied; the locked editor
    // fills its locked-number box here.
    showOwnChoices();
    // Last: a stored IncludePos that is no number list leaves every position unticked.
    const std::string includePos = context_.data.filterRows.asString("IncludePos");
    positionsList_->setTicks(PositionTicksFor(includePos, lottery.matchCount, lottery.bonusCount));
}

ItemFields ItemEditorWindow::itemFields() const {
    ItemFields fields;
    fields.numbers = numbersEdit_->text().toStdString();
    fields.positions = positionsList_->tickedNumbers();
    fields.condition = conditionEdit_->text().toStdString();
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
    // On refusal nothing is added: the message is shown, focus moves to the named box, and the
    // list and total stay unchanged.
    if (const auto refusal = AddRefusal(itemKind_, fields)) return Refuse(*refusal, conditionEdit_, numbersEdit_);
    itemList_->addItem(QString::fromStdString(BuildEditorItem(itemKind_, fields)));
    // Adding changes the item count, so the total is refreshed. Replacing keeps the count, so
    // onReplaceItemClicked does not refresh it.
    refreshTotal();
}

void ItemEditorWindow::onReplaceItemClicked() {
    QListWidgetItem* selected = itemList_->currentItem();
    // A list can have a current item that is not selected, so both are checked before anything is
    // overwritten.
    if (!selected || !selected->isSelected()) return;
    const ItemFields fields = itemFields();
    if (const auto refusal = ReplaceRefusal(itemKind_, fields)) return Refuse(*refusal, conditionEdit_, numbersEdit_);
    selected->setText(QString::fromStdString(BuildEditorItem(itemKind_, fields)));
}

void ItemEditorWindow::loadItemForEditing() {
    const QListWidgetItem* selected = itemList_->currentItem();
    if (!selected || !selected->isSelected()) return;
    // The text is read back with the same item kind that built it.
    const LoadedItem item = ReadEditorItem(itemKind_, selected->text().toStdString());
    showItemHead(item);
    const IntList positions = ParseTrimmedNumberList(item.positionsText);
    // One tick is set per row of the positions list, from the positions stored in the item.
    positionsList_->setTicks(TicksOf(positions, static_cast<size_t>(positionsList_->count())));
    // When the item has no condition, the condition box keeps its current text.
    if (item.condition) conditionEdit_->setText(QString::fromStdString(*item.condition));
}

void ItemEditorWindow::onAssistantClicked() {
    const Dataset& row = context_.data.filterRows;
    AssistantOpening opening;
    opening.filterTag = StrToInt(row.asString("Condition_Tag"));
    opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
    opening.positions = positionsList_->itemsWithTicks();
    // The assistant reads the item being composed back through AssistantItemSource, which
    // subclasses supply in assistantItem.
    opening.itemSource = this;
    RunAssistant(this, opening, context_);
    // An empty answer leaves the condition box unchanged.
    if (!context_.assistantAnswer.empty()) conditionEdit_->setText(QString::fromStdString(context_.assistantAnswer));
}

void ItemEditorWindow::onSelectNumbersClicked() {
    // The panel starts from the number box's text and writes its choice back through the callback.
    // panelDisabledNumber lets a subclass keep one number out of the panel.
    OpenNumberSelectPanel(
        this, context_.lottery, numbersEdit_->text(),
        [this](const QString& numbers) { numbersEdit_->setText(numbers); }, panelDisabledNumber());
}

void ItemEditorWindow::followLogicTick() { logicComboBox_->setEnabled(logicCheckBox_->isChecked()); }

void ItemEditorWindow::fillConditionMenu() {
    // Each picked entry is passed by its caption to applyConditionMenuEntry.
    RebuildRangeMenu(conditionMenu_, context_.lottery.matchCount,
                     [this](const QString& caption) { Guarded([&] { applyConditionMenuEntry(caption); }); });
}

void ItemEditorWindow::applyConditionMenuEntry(const QString& caption) { ApplyRangeMenuEntry(conditionEdit_, caption); }

void ItemEditorWindow::onOkClicked() {
    // For example, the items "x" and "y", ticked, with "AND" give the memo "x|y|$1AND".
    const std::string memo = ItemConditionMemo(ListItems(itemList_), logicCheckBox_->isChecked(),
                                               logicComboBox_->currentText().toStdString());
    // Condition gets the fixed advanced marker, so the real values are read from Condition_Memo;
    // IncludePos gets the ticked positions as trimmed text.
    WriteCurrentRow(context_.data.filterRows, {{"Condition_Memo", memo},
                                               {"Condition", kAdvancedConditionText},
                                               {"IncludePos", PositionsText(positionsList_->tickedNumbers())}});
    close();
}

std::optional<LogicLine> ItemEditorWindow::logicLine() const {
    // A value is returned even when the box is unticked; the tick state travels in the line
    // itself.
    return LogicLine{logicCheckBox_->isChecked(), logicComboBox_->currentText().toStdString()};
}

void ItemEditorWindow::applyLogicLine(const LogicLine& line) {
    logicCheckBox_->setChecked(line.ticked);
    logicComboBox_->setCurrentText(QString::fromStdString(line.text));
}
