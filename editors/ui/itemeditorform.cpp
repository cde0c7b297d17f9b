/*
 * Edits a filter row's condition as a list of items: the user fills the numbers box, ticks
 * positions and writes a condition, then adds or replaces list items built from these three, with
 * an optional logical word (AND, OR) tying them together. setKind picks the item kind that the
 * refusal checks and the item building and reading all follow. LoadConditionMemo fills the list
 * and logic controls from a stored memo. OK writes the list and logic back to the current
 * QueFilters row as its Condition_Memo, along with Condition and IncludePos. The assistant and the
 * number selection panel return their results into the condition and numbers boxes.
 */
#include "editors/ui/itemeditorform.h"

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
#include "editors/ui/assistantform.h"
#include "editors/ui/editorwidgets.h"
#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "tickets/ui/numberselectioncommands.h"

ItemEditorForm::ItemEditorForm(QWidget* owner, const EditorContext& context, const char* positionsLabelName,
                               const QString& positionsLabelText)
    : ConditionListForm(owner, context, positionsLabelName, positionsLabelText, "Conditions:") {
    // Filling the positions and normalising the logic text wait for the first show instead of
    // running here in the constructor.
    onFirstShow([this] { FormShow(); });
    QFont bold = font();
    bold.setBold(true);
    numberLabel = new QLabel("Numbers:", editorPage);
    numberLabel->setObjectName("numberLabel");
    numbersEdit = new QLineEdit(editorPage);
    numbersEdit->setObjectName("RzEdit1");
    numbersEdit->setFont(bold);
    numberLabel->setBuddy(numbersEdit);
    selectNumbersButton = NamedButton("Select Number", "senumberRzBitBtn", editorPage);
    tjLabel = new QLabel("Condition:", editorPage);
    tjLabel->setObjectName("tjLabel");
    fconditionEdit = new QLineEdit(editorPage);
    fconditionEdit->setObjectName("fconditionEdit");
    fconditionEdit->setFont(bold);
    tjLabel->setBuddy(fconditionEdit);
    Label4 = new QLabel("Formate: 1-2 5 7", editorPage);
    Label4->setObjectName("Label4");
    assistantButton = NamedButton("Assistant(&A)", "assitBtn", editorPage);
    addItemButton = NamedButton("Add =>", "addBitBtn", editorPage);
    replaceItemButton = NamedButton("Replace >=", "repBitBtn", editorPage);
    // The logic check and combo belong to the form, not to editorPage; layOutItemPage places them
    // in their own row under the list.
    CheckRight = new QCheckBox("Logical Condition:", this);
    CheckRight->setObjectName("CheckRight");
    ComboRight = new QComboBox(this);
    ComboRight->setObjectName("ComboRight");
    // Editable, so any typed word can stay in the box; FormShow passes the text through
    // EditorLogicText on the first show.
    ComboRight->setEditable(true);
    ComboRight->addItems({"AND", "OR"});
    ComboRight->setCurrentText("AND");
    ComboRight->setFont(bold);
    SetHint(ComboRight, "Formate: N1-N2 N3");
    ComboRight->setAccessibleName("Logical Condition");  // its hint tells the form of what it holds
    // Completion keeps the case typed: "and" left in the box stays "and", as the check reads it.
    ComboRight->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The menu opens on a right click in the condition box, and its entries are rebuilt before
    // each showing (see conditionsPopupMenuPopup).
    conditionsPopupMenu = new QMenu(this);
    conditionsPopupMenu->setObjectName("conditionsPopupMenu");
    ShowMenuOnRightClick(fconditionEdit, conditionsPopupMenu);

    connect(conditionsPopupMenu, &QMenu::aboutToShow, this,
            [this] { Guarded([this] { conditionsPopupMenuPopup(); }); });
    connect(CheckRight, &QCheckBox::toggled, this, [this] { Guarded([this] { CheckRightClick(); }); });
    connect(conListBox, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { conListBoxDblClick(); }); });
    OnClick(selectNumbersButton, this, &ItemEditorForm::onSelectNumbersClicked);
    OnClick(assistantButton, this, &ItemEditorForm::onAssistantClicked);
    OnClick(addItemButton, this, &ItemEditorForm::onAddItemClicked);
    OnClick(replaceItemButton, this, &ItemEditorForm::onReplaceItemClicked);
}

// The item controls go on the left, the move buttons sit centred between two stretches, and the
// list column takes all spare width (stretch 1). The delete and edit buttons come from the base
// form.
void ItemEditorForm::layOutItemPage(QLayout* itemControls) {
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
    logic->addWidget(CheckRight);
    logic->addWidget(ComboRight);
    layOut(page, logic);
}

void ItemEditorForm::setKind(int kind) {
    kind_ = kind;
    // A kind that ItemKindOf does not know is handled as ItemKind::SubKind.
    itemKind_ = ItemKindOf(kind).value_or(ItemKind::SubKind);
}

// A memo holds the items, whether the logic check is ticked and the logic word; each restores its
// own control.
void ItemEditorForm::LoadConditionMemo(const std::string& memo) {
    const EditorItems loaded = ReadItemMemo(memo);
    SetListItems(conListBox, loaded.items);
    CheckRight->setChecked(loaded.logicTicked);
    ComboRight->setCurrentText(QString::fromStdString(loaded.logicText));
}

void ItemEditorForm::FormShow() {
    const Lottery& lottery = context_.lottery;
    fillPositions({});
    refreshTotal();
    // Normalises whatever the combo holds, including a word typed or loaded from a memo.
    ComboRight->setCurrentText(QString::fromStdString(EditorLogicText(ComboRight->currentText().toStdString())));
    showOwnChoices();
    // Last: a stored IncludePos that is no number list leaves every position unticked.
    const std::string includePos = context_.data.QueFilters.asString("IncludePos");
    seposCheckList->setTicks(PositionTicksFor(includePos, lottery.matchCount, lottery.bonusCount));
}

// The three inputs that the refusal checks take and that a new or replacing item is built from;
// positions are the ticked numbers only.
ItemFields ItemEditorForm::itemFields() const {
    ItemFields fields;
    fields.numbers = numbersEdit->text().toStdString();
    fields.positions = seposCheckList->tickedNumbers();
    fields.condition = fconditionEdit->text().toStdString();
    return fields;
}

namespace {

// Shows a refusal in the plain message box and puts the focus into the empty box.
void Refuse(const std::string& refusal, QLineEdit* conditionBox, QLineEdit* numberBox) {
    // RefusedBoxOf chooses the focus: the numbers box for a refusal about numbers, the condition
    // box for any other.
    Dialogs::ShowMessage(conditionBox->window(), QString::fromStdString(refusal));
    (RefusedBoxOf(refusal) == RefusedBox::Numbers ? numberBox : conditionBox)->setFocus();
}

}  // namespace

void ItemEditorForm::onAddItemClicked() {
    const ItemFields fields = itemFields();
    // A refused item leaves the list untouched; after an add the total is refreshed, which a
    // replace does not need since the count stays the same.
    if (const auto refusal = AddRefusal(itemKind_, fields)) return Refuse(*refusal, fconditionEdit, numbersEdit);
    conListBox->addItem(QString::fromStdString(BuildEditorItem(itemKind_, fields)));
    refreshTotal();
}

void ItemEditorForm::onReplaceItemClicked() {
    QListWidgetItem* selected = conListBox->currentItem();
    // The current item must also be selected; a current item whose selection was cleared is
    // ignored.
    if (!selected || !selected->isSelected()) return;
    const ItemFields fields = itemFields();
    if (const auto refusal = ReplaceRefusal(itemKind_, fields)) return Refuse(*refusal, fconditionEdit, numbersEdit);
    selected->setText(QString::fromStdString(BuildEditorItem(itemKind_, fields)));
}

void ItemEditorForm::conListBoxDblClick() {
    const QListWidgetItem* selected = conListBox->currentItem();
    if (!selected || !selected->isSelected()) return;
    // The reverse of adding: the item's parts go back into the boxes. Position ticks are sized to
    // the check list, and an item without a condition leaves the condition box as it was.
    const LoadedItem item = ReadEditorItem(itemKind_, selected->text().toStdString());
    showItemHead(item);
    const IntList positions = ParseTrimmedNumberList(item.positionsText);
    seposCheckList->setTicks(TicksOf(positions, static_cast<size_t>(seposCheckList->count())));
    if (item.condition) fconditionEdit->setText(QString::fromStdString(*item.condition));
}

// The assistant opens with the row's tag and caption and the positions with their ticks; an empty
// answer leaves the condition box unchanged.
void ItemEditorForm::onAssistantClicked() {
    const Dataset& row = context_.data.QueFilters;
    AssistantOpening opening;
    opening.filterTag = StrToInt(row.asString("Condition_Tag"));
    opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
    opening.positions = seposCheckList->itemsWithTicks();
    opening.itemSource = this;
    RunAssistant(this, opening, context_);
    if (!context_.assistantAnswer.empty()) fconditionEdit->setText(QString::fromStdString(context_.assistantAnswer));
}

void ItemEditorForm::onSelectNumbersClicked() {
    // The panel starts from the numbers now typed, and its choice replaces the box's text.
    OpenNumberSelectPanel(
        this, context_.lottery, numbersEdit->text(), [this](const QString& numbers) { numbersEdit->setText(numbers); },
        panelDisabledNumber());
}

// The combo can be used only while the logic check is ticked.
void ItemEditorForm::CheckRightClick() { ComboRight->setEnabled(CheckRight->isChecked()); }

void ItemEditorForm::conditionsPopupMenuPopup() {
    RebuildRangeMenu(conditionsPopupMenu, context_.lottery.matchCount,
                     [this](const QString& caption) { Guarded([&] { conditionsTMenuItem(caption); }); });
}

void ItemEditorForm::conditionsTMenuItem(const QString& caption) { ApplyRangeMenuEntry(fconditionEdit, caption); }

// Condition gets the fixed advanced-condition text, and the real content goes to Condition_Memo;
// IncludePos holds the ticked positions.
void ItemEditorForm::onOkClicked() {
    const std::string memo =
        ItemConditionMemo(ListItems(conListBox), CheckRight->isChecked(), ComboRight->currentText().toStdString());
    WriteCurrentRow(context_.data.QueFilters, {{"Condition_Memo", memo},
                                               {"Condition", kAdvancedConditionText},
                                               {"IncludePos", PositionsText(seposCheckList->tickedNumbers())}});
    close();
}

std::optional<LogicLine> ItemEditorForm::logicLine() const {
    // This form always has a logic line, ticked or not.
    return LogicLine{CheckRight->isChecked(), ComboRight->currentText().toStdString()};
}

void ItemEditorForm::applyLogicLine(const LogicLine& line) {
    CheckRight->setChecked(line.ticked);
    ComboRight->setCurrentText(QString::fromStdString(line.text));
}
