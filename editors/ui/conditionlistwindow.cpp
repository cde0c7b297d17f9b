/*
 * Supplies the common part of a tabbed list-editing dialog: a check list of lottery positions with
 * Sel All and Clear, a bold item list with a total label and Delete <=, Del All and Edit, and
 * Save, Load, Ok and Close under the tab. The constructor creates the widgets and connects the
 * buttons, but lays nothing out; positionsRow, listColumn and layOut let the page be assembled,
 * and layOut must run once. After tick or item edits it calls positionsChanged or listChanged.
 * Save and Load write and read positions, an optional logic line from logicLine and
 * applyLogicLine, and the items.
 */
#include "editors/ui/conditionlistwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/ui/editorwidgets.h"
#include "platform/ui/guard.h"

ConditionListWindow::ConditionListWindow(QWidget* owner, const EditorContext& context, const char* positionsLabelName,
                                         const QString& positionsLabelText, const QString& listLabelText)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      context_(context) {
    editorPages_ = new QTabWidget(this);
    editorPages_->setObjectName("RzPageControl1");
    // The page starts parentless; addTab reparents it under editorPages_.
    editorPage_ = new QWidget;
    editorPage_->setObjectName("TabSheet1");
    editorPages_->addTab(editorPage_, "Advanced Filters");

    videoTutorialButton_ = NamedButton("Watch Video Tutorial", "RzBitBtn2", editorPage_);
    videoTutorialButton_->setCursor(Qt::PointingHandCursor);
    positionsLabel_ = new QLabel(positionsLabelText, editorPage_);
    // The caller names this label and supplies both label texts.
    positionsLabel_->setObjectName(positionsLabelName);
    positionsList_ = new CheckList(editorPage_);
    positionsList_->setObjectName("seposCheckList");
    positionsLabel_->setBuddy(positionsList_);
    selectAllPositionsButton_ = NamedButton("Sel All", "selallBitBtn", editorPage_);
    clearPositionsButton_ = NamedButton("Clear", "clearBitBtn", editorPage_);
    listLabel_ = new QLabel(listLabelText, editorPage_);
    listLabel_->setObjectName("Label2");
    itemList_ = new QListWidget(editorPage_);
    itemList_->setObjectName("conListBox");
    QFont bold = itemList_->font();
    bold.setBold(true);
    itemList_->setFont(bold);
    // Sets a 260 by 180 pixel floor for the list, which the fixed-size layout keeps.
    itemList_->setMinimumSize(260, 180);
    listLabel_->setBuddy(itemList_);
    totalLabel_ = new QLabel("Total: 0", editorPage_);
    totalLabel_->setObjectName("totalLabel");
    deleteItemButton_ = NamedButton("Delete <=", "delBitBtn", editorPage_);
    deleteAllItemsButton_ = NamedButton("Del All", "delallBitBtn", editorPage_);
    editItemsButton_ = NamedButton("Edit", "editBitBtn", editorPage_);
    // These four are children of the dialog rather than the page, since layOut puts them below the
    // tab widget.
    saveListButton_ = NamedButton("Save", "saveBitBtn", this);
    loadListButton_ = NamedButton("Load", "loadBitBtn", this);
    okButton_ = NamedButton("Ok(&O)", "BitBtnOk", this);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton_ = NamedButton("Closel(&C)", "BitBtnCnacel", this);

    OnClick(videoTutorialButton_, this, &ConditionListWindow::onVideoTutorialClicked);
    OnClick(selectAllPositionsButton_, this, &ConditionListWindow::onSelectAllPositionsClicked);
    OnClick(clearPositionsButton_, this, &ConditionListWindow::onClearPositionsClicked);
    OnClick(deleteItemButton_, this, &ConditionListWindow::onDeleteItemClicked);
    OnClick(deleteAllItemsButton_, this, &ConditionListWindow::onDeleteAllItemsClicked);
    OnClick(editItemsButton_, this, &ConditionListWindow::onEditItemsClicked);
    OnClick(saveListButton_, this, &ConditionListWindow::onSaveListClicked);
    OnClick(loadListButton_, this, &ConditionListWindow::onLoadListClicked);
    OnClick(okButton_, this, &ConditionListWindow::onOkClicked);
    OnClick(closeButton_, this, &ConditionListWindow::onCloseClicked);
}

// Each call builds a fresh unparented layout over the page's existing widgets; it takes effect
// only when nested into the page layout passed to layOut.
QLayout* ConditionListWindow::positionsRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(positionsLabel_);
    row->addWidget(positionsList_);
    row->addWidget(selectAllPositionsButton_);
    row->addWidget(clearPositionsButton_);
    row->addStretch();
    row->addWidget(videoTutorialButton_);
    return row;
}

// With stretch 1 the item list takes all spare height between its label and the total.
QLayout* ConditionListWindow::listColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(listLabel_);
    column->addWidget(itemList_, 1);
    column->addWidget(totalLabel_);
    return column;
}

// Sets pageLayout on editorPage_ and makes the dialog's own QVBoxLayout, so it runs once. A null
// logicRow leaves the bottom row with just the stretch and the four right-aligned buttons.
void ConditionListWindow::layOut(QLayout* pageLayout, QLayout* logicRow) {
    editorPage_->setLayout(pageLayout);
    auto* bottom = new QHBoxLayout;
    if (logicRow) bottom->addLayout(logicRow);
    bottom->addStretch();
    for (QPushButton* button : {saveListButton_, loadListButton_, okButton_, closeButton_}) bottom->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editorPages_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Items are the numbers 1 to matchCount + bonusCount, e.g. 5 + 2 gives 1 to 7; ticks is handed to
// setTicks unchanged.
void ConditionListWindow::fillPositions(const std::vector<bool>& ticks) {
    QStringList positions;
    for (int p = 1; p <= context_.lottery.matchCount + context_.lottery.bonusCount; ++p)
        positions << QString::number(p);
    positionsList_->setItemTexts(positions);
    positionsList_->setTicks(ticks);
}

// Reflects the list's item count, e.g. an empty list shows "Total: 0".
void ConditionListWindow::refreshTotal() { totalLabel_->setText(QString("Total: %1").arg(itemList_->count())); }

void ConditionListWindow::onSelectAllPositionsClicked() {
    positionsList_->setAllTicked(true);
    positionsChanged();
}

void ConditionListWindow::onClearPositionsClicked() {
    positionsList_->setAllTicked(false);
    positionsChanged();
}

void ConditionListWindow::onDeleteItemClicked() {
    DeleteSelectedItem(itemList_);
    refreshTotal();
    listChanged();
}

void ConditionListWindow::onDeleteAllItemsClicked() {
    itemList_->clear();
    refreshTotal();
    listChanged();
}

// refreshTotal runs only when EditListAsText returns true; listChanged runs in both cases.
void ConditionListWindow::onEditItemsClicked() {
    if (EditListAsText(this, itemList_)) refreshTotal();
    listChanged();
}

// A cancelled choice writes nothing. With no logic line the file receives a false flag, false for
// the tick and empty text.
void ConditionListWindow::onSaveListClicked() {
    const auto path = ChooseConditionListToSave(this);
    if (!path) return;
    const std::optional<LogicLine> logic = logicLine();
    WriteConditionListFile(*path, positionsList_->tickedNumbers(), logic.has_value(), logic ? logic->ticked : false,
                           logic ? logic->text : std::string(), ListItems(itemList_));
}

// The file's positions set the ticks; only when this window has a logic line is the file's logic
// entry applied, and ConditionListItems gets 3 in that case and 2 otherwise.
void ConditionListWindow::onLoadListClicked() {
    const auto path = ChooseConditionListToLoad(this);
    if (!path) return;
    const TextList lines = ReadConditionListLines(*path);
    positionsList_->tickListedPositions(ConditionListPositions(lines));
    const bool withLogic = logicLine().has_value();
    if (withLogic) applyLogicLine(ConditionListLogic(lines));
    SetListItems(itemList_, ConditionListItems(lines, withLogic ? 3 : 2));
    refreshTotal();
}

void ConditionListWindow::onCloseClicked() { close(); }

void ConditionListWindow::onVideoTutorialClicked() { OpenVideoTutorial(this, context_.lottery); }
