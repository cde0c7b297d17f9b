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
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Advanced Filters");

    RzBitBtn2 = NamedButton("Watch Video Tutorial", "RzBitBtn2", TabSheet1);
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    positionsLabel = new QLabel(positionsLabelText, TabSheet1);
    positionsLabel->setObjectName(positionsLabelName);
    seposCheckList = new CheckList(TabSheet1);
    seposCheckList->setObjectName("seposCheckList");
    positionsLabel->setBuddy(seposCheckList);
    selallBitBtn = NamedButton("Sel All", "selallBitBtn", TabSheet1);
    clearBitBtn = NamedButton("Clear", "clearBitBtn", TabSheet1);
    Label2 = new QLabel(listLabelText, TabSheet1);
    Label2->setObjectName("Label2");
    conListBox = new QListWidget(TabSheet1);
    conListBox->setObjectName("conListBox");
    QFont bold = conListBox->font();
    bold.setBold(true);
    conListBox->setFont(bold);
    conListBox->setMinimumSize(260, 180);
    Label2->setBuddy(conListBox);
    totalLabel = new QLabel("Total: 0", TabSheet1);
    totalLabel->setObjectName("totalLabel");
    delBitBtn = NamedButton("Delete <=", "delBitBtn", TabSheet1);
    delallBitBtn = NamedButton("Del All", "delallBitBtn", TabSheet1);
    editBitBtn = NamedButton("Edit", "editBitBtn", TabSheet1);
    saveBitBtn = NamedButton("Save", "saveBitBtn", this);
    loadBitBtn = NamedButton("Load", "loadBitBtn", this);
    BitBtnOk = NamedButton("Ok(&O)", "BitBtnOk", this);
    BitBtnCnacel = NamedButton("Closel(&C)", "BitBtnCnacel", this);

    OnClick(RzBitBtn2, this, &ConditionListForm::RzBitBtn2Click);
    OnClick(selallBitBtn, this, &ConditionListForm::selallBitBtnClick);
    OnClick(clearBitBtn, this, &ConditionListForm::clearBitBtnClick);
    OnClick(delBitBtn, this, &ConditionListForm::delBitBtnClick);
    OnClick(delallBitBtn, this, &ConditionListForm::delallBitBtnClick);
    OnClick(editBitBtn, this, &ConditionListForm::editBitBtnClick);
    OnClick(saveBitBtn, this, &ConditionListForm::saveBitBtnClick);
    OnClick(loadBitBtn, this, &ConditionListForm::loadBitBtnClick);
    OnClick(BitBtnOk, this, &ConditionListForm::BitBtnOkClick);
    OnClick(BitBtnCnacel, this, &ConditionListForm::BitBtnCnacelClick);
}

QLayout* ConditionListForm::positionsRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(positionsLabel);
    row->addWidget(seposCheckList);
    row->addWidget(selallBitBtn);
    row->addWidget(clearBitBtn);
    row->addStretch();
    row->addWidget(RzBitBtn2);
    return row;
}

QLayout* ConditionListForm::listColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(Label2);
    column->addWidget(conListBox, 1);
    column->addWidget(totalLabel);
    return column;
}

void ConditionListForm::layOut(QLayout* pageLayout, QLayout* logicRow) {
    TabSheet1->setLayout(pageLayout);
    auto* bottom = new QHBoxLayout;
    if (logicRow) bottom->addLayout(logicRow);
    bottom->addStretch();
    for (QPushButton* button : {saveBitBtn, loadBitBtn, BitBtnOk, BitBtnCnacel}) bottom->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ConditionListForm::fillPositions(const std::vector<bool>& ticks) {
    QStringList positions;
    for (int p = 1; p <= context_.lottery.matchCount + context_.lottery.bonusCount; ++p) positions << QString::number(p);
    seposCheckList->setItemTexts(positions);
    seposCheckList->setTicks(ticks);
}

void ConditionListForm::refreshTotal() { totalLabel->setText(QString("Total: %1").arg(conListBox->count())); }

void ConditionListForm::selallBitBtnClick() {
    seposCheckList->setAllTicked(true);
    positionsChanged();
}

void ConditionListForm::clearBitBtnClick() {
    seposCheckList->setAllTicked(false);
    positionsChanged();
}

void ConditionListForm::delBitBtnClick() {
    DeleteSelectedItem(conListBox);
    refreshTotal();
    listChanged();
}

void ConditionListForm::delallBitBtnClick() {
    conListBox->clear();
    refreshTotal();
    listChanged();
}

void ConditionListForm::editBitBtnClick() {
    if (EditListAsText(this, conListBox)) refreshTotal();
    listChanged();
}

void ConditionListForm::saveBitBtnClick() {
    const auto path = ChooseConditionListToSave(this);
    if (!path) return;
    const std::optional<LogicLine> logic = logicLine();
    WriteConditionListFile(*path, seposCheckList->tickedNumbers(), logic.has_value(), logic ? logic->ticked : false,
                           logic ? logic->text : std::string(), ListItems(conListBox));
}

void ConditionListForm::loadBitBtnClick() {
    const auto path = ChooseConditionListToLoad(this);
    if (!path) return;
    const TextList lines = ReadConditionListLines(*path);
    seposCheckList->tickListedPositions(ConditionListPositions(lines));
    const bool withLogic = logicLine().has_value();
    if (withLogic) applyLogicLine(ConditionListLogic(lines));
    SetListItems(conListBox, ConditionListItems(lines, withLogic ? 3 : 2));
    refreshTotal();
}

void ConditionListForm::BitBtnCnacelClick() { close(); }

void ConditionListForm::RzBitBtn2Click() { OpenVideoTutorial(this, context_.lottery); }
