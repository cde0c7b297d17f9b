/*
 * Provides the shared body of a tabbed list editor: a check list of lottery positions with Sel All
 * and Clear, a bold list of condition items with a running total, item buttons, and Save, Load, Ok
 * and Close below the tab. The constructor only creates widgets and wires buttons; positionsRow
 * and listColumn hand out layouts of those widgets, and layOut must run once to install the page
 * layout and the dialog's own layout. Tick and item changes are reported through positionsChanged
 * and listChanged. An optional logic line, given by logicLine and applyLogicLine, is saved and
 * loaded with the list.
 */
#include "editors/ui/conditionlistform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/ui/editorwidgets.h"
#include "platform/ui/guard.h"

ConditionListForm::ConditionListForm(QWidget* owner, const EditorContext& context, const char* positionsLabelName,
                                     const QString& positionsLabelText, const QString& listLabelText)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      context_(context) {
    editorPages = new QTabWidget(this);
    editorPages->setObjectName("RzPageControl1");
    // editorPage is created without a parent; addTab reparents it into the tab widget.
    editorPage = new QWidget;
    editorPage->setObjectName("TabSheet1");
    editorPages->addTab(editorPage, "Advanced Filters");

    videoTutorialButton = NamedButton("Watch Video Tutorial", "RzBitBtn2", editorPage);
    videoTutorialButton->setCursor(Qt::PointingHandCursor);
    positionsLabel = new QLabel(positionsLabelText, editorPage);
    // Both label texts and this label's object name come from the constructor's arguments.
    positionsLabel->setObjectName(positionsLabelName);
    seposCheckList = new CheckList(editorPage);
    seposCheckList->setObjectName("seposCheckList");
    positionsLabel->setBuddy(seposCheckList);
    selectAllPositionsButton = NamedButton("Sel All", "selallBitBtn", editorPage);
    clearPositionsButton = NamedButton("Clear", "clearBitBtn", editorPage);
    Label2 = new QLabel(listLabelText, editorPage);
    Label2->setObjectName("Label2");
    conListBox = new QListWidget(editorPage);
    conListBox->setObjectName("conListBox");
    QFont bold = conListBox->font();
    bold.setBold(true);
    conListBox->setFont(bold);
    conListBox->setMinimumSize(260, 180);
    Label2->setBuddy(conListBox);
    totalLabel = new QLabel("Total: 0", editorPage);
    totalLabel->setObjectName("totalLabel");
    deleteItemButton = NamedButton("Delete <=", "delBitBtn", editorPage);
    deleteAllItemsButton = NamedButton("Del All", "delallBitBtn", editorPage);
    editItemsButton = NamedButton("Edit", "editBitBtn", editorPage);
    // Save, Load, Ok and Close belong to the dialog, not the page, because layOut places them in
    // the row beneath the tab widget.
    saveListButton = NamedButton("Save", "saveBitBtn", this);
    loadListButton = NamedButton("Load", "loadBitBtn", this);
    okButton = NamedButton("Ok(&O)", "BitBtnOk", this);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton = NamedButton("Closel(&C)", "BitBtnCnacel", this);

    OnClick(videoTutorialButton, this, &ConditionListForm::onVideoTutorialClicked);
    OnClick(selectAllPositionsButton, this, &ConditionListForm::onSelectAllPositionsClicked);
    OnClick(clearPositionsButton, this, &ConditionListForm::onClearPositionsClicked);
    OnClick(deleteItemButton, this, &ConditionListForm::onDeleteItemClicked);
    OnClick(deleteAllItemsButton, this, &ConditionListForm::onDeleteAllItemsClicked);
    OnClick(editItemsButton, this, &ConditionListForm::onEditItemsClicked);
    OnClick(saveListButton, this, &ConditionListForm::onSaveListClicked);
    OnClick(loadListButton, this, &ConditionListForm::onLoadListClicked);
    OnClick(okButton, this, &ConditionListForm::onOkClicked);
    OnClick(closeButton, this, &ConditionListForm::onCloseClicked);
}

// Returns a new, unparented layout; its widgets keep editorPage as parent and are only placed once
// the layout is nested in the page layout given to layOut.
QLayout* ConditionListForm::positionsRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(positionsLabel);
    row->addWidget(seposCheckList);
    row->addWidget(selectAllPositionsButton);
    row->addWidget(clearPositionsButton);
    row->addStretch();
    row->addWidget(videoTutorialButton);
    return row;
}

// Stretch factor 1 gives the list all the column's spare height, above and below which sit the
// label and the total.
QLayout* ConditionListForm::listColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(Label2);
    column->addWidget(conListBox, 1);
    column->addWidget(totalLabel);
    return column;
}

// Installs pageLayout on editorPage and creates the dialog's QVBoxLayout, so it is to be called
// once. With a null logicRow the bottom row holds only the stretch and the four buttons, pushed
// right.
void ConditionListForm::layOut(QLayout* pageLayout, QLayout* logicRow) {
    editorPage->setLayout(pageLayout);
    auto* bottom = new QHBoxLayout;
    if (logicRow) bottom->addLayout(logicRow);
    bottom->addStretch();
    for (QPushButton* button : {saveListButton, loadListButton, okButton, closeButton}) bottom->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editorPages);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Item texts run from 1 to matchCount + bonusCount, e.g. 6 + 1 gives 1 to 7; ticks goes to
// setTicks as given.
void ConditionListForm::fillPositions(const std::vector<bool>& ticks) {
    QStringList positions;
    for (int p = 1; p <= context_.lottery.matchCount + context_.lottery.bonusCount; ++p)
        positions << QString::number(p);
    seposCheckList->setItemTexts(positions);
    seposCheckList->setTicks(ticks);
}

// Shows the list's current item count, e.g. three items give "Total: 3".
void ConditionListForm::refreshTotal() { totalLabel->setText(QString("Total: %1").arg(conListBox->count())); }

void ConditionListForm::onSelectAllPositionsClicked() {
    seposCheckList->setAllTicked(true);
    positionsChanged();
}

void ConditionListForm::onClearPositionsClicked() {
    seposCheckList->setAllTicked(false);
    positionsChanged();
}

void ConditionListForm::onDeleteItemClicked() {
    DeleteSelectedItem(conListBox);
    refreshTotal();
    listChanged();
}

void ConditionListForm::onDeleteAllItemsClicked() {
    conListBox->clear();
    refreshTotal();
    listChanged();
}

// The total is refreshed only when EditListAsText returns true, yet listChanged is reported either
// way.
void ConditionListForm::onEditItemsClicked() {
    if (EditListAsText(this, conListBox)) refreshTotal();
    listChanged();
}

// Cancelling the file choice returns before anything is written. Without a logic line the file
// gets a false flag, an unticked state and empty text.
void ConditionListForm::onSaveListClicked() {
    const auto path = ChooseConditionListToSave(this);
    if (!path) return;
    const std::optional<LogicLine> logic = logicLine();
    WriteConditionListFile(*path, seposCheckList->tickedNumbers(), logic.has_value(), logic ? logic->ticked : false,
                           logic ? logic->text : std::string(), ListItems(conListBox));
}

// Ticks are set from the file's positions, but whether a logic entry is applied depends on this
// form's logicLine, not on the file; ConditionListItems then gets 3 with a logic line and 2
// without.
void ConditionListForm::onLoadListClicked() {
    const auto path = ChooseConditionListToLoad(this);
    if (!path) return;
    const TextList lines = ReadConditionListLines(*path);
    seposCheckList->tickListedPositions(ConditionListPositions(lines));
    const bool withLogic = logicLine().has_value();
    if (withLogic) applyLogicLine(ConditionListLogic(lines));
    SetListItems(conListBox, ConditionListItems(lines, withLogic ? 3 : 2));
    refreshTotal();
}

void ConditionListForm::onCloseClicked() { close(); }

void ConditionListForm::onVideoTutorialClicked() { OpenVideoTutorial(this, context_.lottery); }
