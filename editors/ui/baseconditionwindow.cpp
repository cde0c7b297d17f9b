#include "editors/ui/baseconditionwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "core/datamod.h"
#include "editors/editorchoices.h"
#include "editors/filtercommands.h"
#include "editors/ui/editorwidgets.h"
#include "editors/ui/filterassistantwindow.h"
#include "filtering/conditionmemo.h"
#include "platform/convert.h"
#include "platform/ui/guard.h"

BaseConditionWindow::BaseConditionWindow(QWidget* owner, const EditorContext& context)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      context_(context) {
    onFirstShow([this] { onShowing(); });
    setObjectName("basefiltersForm");
    setWindowTitle("Base Filters");

    // "inpute" is the program's own text, misspelling and all: kept on purpose.
    conditionLabel = new QLabel("Please inpute your condition:", this);
    conditionLabel->setObjectName("Label1");
    formatLabel = new QLabel("Formate: 1-2 5 7", this);
    formatLabel->setObjectName("Label2");
    formatLabel->setStyleSheet("color: navy;");
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName("filterEdit");
    QFont bold = filterEdit->font();
    bold.setBold(true);
    filterEdit->setFont(bold);
    conditionLabel->setBuddy(filterEdit);
    conditionMenu = new QMenu(this);
    conditionMenu->setObjectName("conditionsPopupMenu");
    connect(conditionMenu, &QMenu::aboutToShow, this, [this] { Guarded([this] { fillConditionMenu(); }); });
    ShowMenuWhenRightClicked(filterEdit, conditionMenu);
    filterEdit->installEventFilter(this);

    positionsLabel = new QLabel("Filtering include Postion:", this);
    positionsLabel->setObjectName("Label3");
    positionsList = new CheckList(this);
    positionsList->setObjectName("seposCheckList");
    positionsLabel->setBuddy(positionsList);

    assistantButton = NamedButton("Assistant(&A)", "RzBitBtn1", this);
    SetHint(assistantButton, "Open Assistant");
    okButton = NamedButton("Ok(&O)", "BitBtnOk", this);
    SetHint(okButton, "Save");
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    SetHint(closeButton, "Close");
    videoTutorialButton = NamedButton("Watch Video Tutorial", "RzBitBtn2", this);
    videoTutorialButton->setCursor(Qt::PointingHandCursor);
    OnClick(assistantButton, this, &BaseConditionWindow::onAssistantClicked);
    OnClick(okButton, this, &BaseConditionWindow::onOkClicked);
    OnClick(closeButton, this, &BaseConditionWindow::onCloseClicked);
    OnClick(videoTutorialButton, this, &BaseConditionWindow::onVideoTutorialClicked);

    auto* layout = new QVBoxLayout(this);
    auto* condition = new QHBoxLayout;
    condition->addWidget(conditionLabel);
    condition->addStretch();
    condition->addWidget(videoTutorialButton);
    layout->addLayout(condition);
    layout->addWidget(filterEdit);
    layout->addWidget(formatLabel);
    layout->addWidget(positionsLabel);
    layout->addWidget(positionsList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(assistantButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetTabOrderChain({filterEdit, positionsList, assistantButton, okButton, closeButton, videoTutorialButton});
    filterEdit->setFocus();
}

bool BaseConditionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { onOkClicked(); });
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

void BaseConditionWindow::configure(int kind, const std::string& filterName, const std::string& condition) {
    positionsList->setEnabled(!IsDigitKind(kind));
    setWindowTitle(windowTitle() + ": " + QString::fromStdString(filterName));
    filterEdit->setText(QString::fromStdString(condition));
}

void BaseConditionWindow::onShowing() {
    const Lottery& lottery = context_.lottery;
    QStringList positions;
    for (int p = 1; p <= lottery.matchCount + lottery.bonusCount; ++p) positions << QString::number(p);
    positionsList->setItemTexts(positions);
    const std::string includePos = context_.data.filterRows.asString("IncludePos");
    positionsList->setTicks(PositionTicksFor(includePos, lottery.matchCount, lottery.bonusCount));
}

void BaseConditionWindow::onOkClicked() {
    const std::string positions = PositionsText(positionsList->tickedNumbers());
    WriteCurrentRow(context_.data.filterRows,
                    {{"Condition", filterEdit->text().toStdString()}, {"IncludePos", positions}});
    close();
}

void BaseConditionWindow::onCloseClicked() { close(); }

void BaseConditionWindow::onAssistantClicked() {
    const Dataset& row = context_.data.filterRows;
    const int kind = StrToInt(row.asString("Condition_Tag"));
    AssistantOpening opening;
    if (IsDigitKind(kind)) {
        const PositionAssistant digit = DigitKindAssistantFor(kind);
        opening.filterTag = digit.filterTag;
        opening.captionSuffix = QString::fromStdString(digit.captionSuffix);
    } else {
        opening.filterTag = kind;
        opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
        opening.positions = positionsList->itemsWithTicks();
    }
    RunAssistant(this, opening, context_);
    if (!context_.assistantAnswer.empty()) filterEdit->setText(QString::fromStdString(context_.assistantAnswer));
}

void BaseConditionWindow::onVideoTutorialClicked() { OpenVideoTutorial(this, context_.lottery); }

void BaseConditionWindow::fillConditionMenu() {
    RebuildRangeMenu(conditionMenu, context_.lottery.matchCount,
                     [this](const QString& caption) { Guarded([&] { applyConditionMenuEntry(caption); }); });
}

void BaseConditionWindow::applyConditionMenuEntry(const QString& caption) { ApplyRangeMenuEntry(filterEdit, caption); }
