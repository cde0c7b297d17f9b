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
    editorPages = new QTabWidget(this);
    editorPages->setObjectName("RzPageControl1");
    editorPage = new QWidget;
    editorPage->setObjectName("TabSheet1");
    editorPages->addTab(editorPage, "Advanced Filters");

    videoTutorialButton = NamedButton("Watch Video Tutorial", "RzBitBtn2", editorPage);
    videoTutorialButton->setCursor(Qt::PointingHandCursor);
    positionsLabel = new QLabel(positionsLabelText, editorPage);
    positionsLabel->setObjectName(positionsLabelName);
    positionsList = new CheckList(editorPage);
    positionsList->setObjectName("seposCheckList");
    positionsLabel->setBuddy(positionsList);
    selectAllPositionsButton = NamedButton("Sel All", "selallBitBtn", editorPage);
    clearPositionsButton = NamedButton("Clear", "clearBitBtn", editorPage);
    listLabel = new QLabel(listLabelText, editorPage);
    listLabel->setObjectName("Label2");
    itemList = new QListWidget(editorPage);
    itemList->setObjectName("conListBox");
    QFont bold = itemList->font();
    bold.setBold(true);
    itemList->setFont(bold);
    itemList->setMinimumSize(260, 180);
    listLabel->setBuddy(itemList);
    totalLabel = new QLabel("Total: 0", editorPage);
    totalLabel->setObjectName("totalLabel");
    deleteItemButton = NamedButton("Delete <=", "delBitBtn", editorPage);
    deleteAllItemsButton = NamedButton("Del All", "delallBitBtn", editorPage);
    editItemsButton = NamedButton("Edit", "editBitBtn", editorPage);
    saveListButton = NamedButton("Save", "saveBitBtn", this);
    loadListButton = NamedButton("Load", "loadBitBtn", this);
    okButton = NamedButton("Ok(&O)", "BitBtnOk", this);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton = NamedButton("Closel(&C)", "BitBtnCnacel", this);

    OnClick(videoTutorialButton, this, &ConditionListWindow::onVideoTutorialClicked);
    OnClick(selectAllPositionsButton, this, &ConditionListWindow::onSelectAllPositionsClicked);
    OnClick(clearPositionsButton, this, &ConditionListWindow::onClearPositionsClicked);
    OnClick(deleteItemButton, this, &ConditionListWindow::onDeleteItemClicked);
    OnClick(deleteAllItemsButton, this, &ConditionListWindow::onDeleteAllItemsClicked);
    OnClick(editItemsButton, this, &ConditionListWindow::onEditItemsClicked);
    OnClick(saveListButton, this, &ConditionListWindow::onSaveListClicked);
    OnClick(loadListButton, this, &ConditionListWindow::onLoadListClicked);
    OnClick(okButton, this, &ConditionListWindow::onOkClicked);
    OnClick(closeButton, this, &ConditionListWindow::onCloseClicked);
}

QLayout* ConditionListWindow::positionsRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(positionsLabel);
    row->addWidget(positionsList);
    row->addWidget(selectAllPositionsButton);
    row->addWidget(clearPositionsButton);
    row->addStretch();
    row->addWidget(videoTutorialButton);
    return row;
}

QLayout* ConditionListWindow::listColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(listLabel);
    column->addWidget(itemList, 1);
    column->addWidget(totalLabel);
    return column;
}

void ConditionListWindow::layOut(QLayout* pageLayout, QLayout* logicRow) {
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

void ConditionListWindow::fillPositions(const std::vector<bool>& ticks) {
    QStringList positions;
    for (int p = 1; p <= context_.lottery.matchCount + context_.lottery.bonusCount; ++p)
        positions << QString::number(p);
    positionsList->setItemTexts(positions);
    positionsList->setTicks(ticks);
}

void ConditionListWindow::refreshTotal() { totalLabel->setText(QString("Total: %1").arg(itemList->count())); }

void ConditionListWindow::onSelectAllPositionsClicked() {
    positionsList->setAllTicked(true);
    positionsChanged();
}

void ConditionListWindow::onClearPositionsClicked() {
    positionsList->setAllTicked(false);
    positionsChanged();
}

void ConditionListWindow::onDeleteItemClicked() {
    DeleteSelectedItem(itemList);
    refreshTotal();
    listChanged();
}

void ConditionListWindow::onDeleteAllItemsClicked() {
    itemList->clear();
    refreshTotal();
    listChanged();
}

void ConditionListWindow::onEditItemsClicked() {
    if (EditListAsText(this, itemList)) refreshTotal();
    listChanged();
}

void ConditionListWindow::onSaveListClicked() {
    const auto path = ChooseConditionListToSave(this);
    if (!path) return;
    const std::optional<LogicLine> logic = logicLine();
    WriteConditionListFile(*path, positionsList->tickedNumbers(), logic.has_value(), logic ? logic->ticked : false,
                           logic ? logic->text : std::string(), ListItems(itemList));
}

void ConditionListWindow::onLoadListClicked() {
    const auto path = ChooseConditionListToLoad(this);
    if (!path) return;
    const TextList lines = ReadConditionListLines(*path);
    positionsList->tickListedPositions(ConditionListPositions(lines));
    const bool withLogic = logicLine().has_value();
    if (withLogic) applyLogicLine(ConditionListLogic(lines));
    SetListItems(itemList, ConditionListItems(lines, withLogic ? 3 : 2));
    refreshTotal();
}

void ConditionListWindow::onCloseClicked() { close(); }

void ConditionListWindow::onVideoTutorialClicked() { OpenVideoTutorial(this, context_.lottery); }
