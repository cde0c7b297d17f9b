/*
 * Builds the "Base Filters" dialog, which edits one condition row through a bold line edit for the
 * condition and a check list of lottery positions. The constructor makes the widgets, kept as
 * public members, wires the buttons and the right-click menu, and leaves the position list empty
 * until the first show. Ok, or Enter in the line edit, stores Condition and IncludePos in the
 * current filter row and closes. The assistant and the range menu only rewrite the line edit's
 * text, and nothing reaches the row until Ok.
 */
#include "editors/ui/baseeditorform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "core/datamod.h"
#include "editors/editorchoices.h"
#include "editors/filtercommands.h"
#include "editors/ui/assistantform.h"
#include "editors/ui/editorwidgets.h"
#include "filtering/conditionmemo.h"
#include "platform/convert.h"
#include "platform/ui/guard.h"

TbasefiltersForm::TbasefiltersForm(QWidget* owner, const EditorContext& context)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      context_(context) {
    // The position list depends on the current filter row, so it is filled when the window first
    // shows rather than at construction.
    onFirstShow([this] { onShowing(); });
    setObjectName("basefiltersForm");
    setWindowTitle("Base Filters");

    // "inpute" is the program's own text, misspelling and all: kept on purpose.
    Label1 = new QLabel("Please inpute your condition:", this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("Formate: 1-2 5 7", this);
    Label2->setObjectName("Label2");
    Label2->setStyleSheet("color: navy;");
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName("filterEdit");
    QFont bold = filterEdit->font();
    bold.setBold(true);
    filterEdit->setFont(bold);
    Label1->setBuddy(filterEdit);
    conditionsPopupMenu = new QMenu(this);
    conditionsPopupMenu->setObjectName("conditionsPopupMenu");
    // Rebuilding on each aboutToShow keeps the menu's ranges tied to context_.lottery; the work
    // runs inside Guarded, as the Enter handler does.
    connect(conditionsPopupMenu, &QMenu::aboutToShow, this,
            [this] { Guarded([this] { conditionsPopupMenuPopup(); }); });
    ShowMenuOnRightClick(filterEdit, conditionsPopupMenu);
    // Routes the line edit's events through eventFilter so Enter can act as Ok.
    filterEdit->installEventFilter(this);

    Label3 = new QLabel("Filtering include Postion:", this);
    Label3->setObjectName("Label3");
    seposCheckList = new CheckList(this);
    seposCheckList->setObjectName("seposCheckList");
    Label3->setBuddy(seposCheckList);

    assistantButton = NamedButton("Assistant(&A)", "RzBitBtn1", this);
    SetHint(assistantButton, "Open Assistant");
    okButton = NamedButton("Ok(&O)", "BitBtnOk", this);
    SetHint(okButton, "Save");
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    SetHint(closeButton, "Close");
    videoTutorialButton = NamedButton("Watch Video Tutorial", "RzBitBtn2", this);
    videoTutorialButton->setCursor(Qt::PointingHandCursor);
    OnClick(assistantButton, this, &TbasefiltersForm::onAssistantClicked);
    OnClick(okButton, this, &TbasefiltersForm::onOkClicked);
    OnClick(closeButton, this, &TbasefiltersForm::onCloseClicked);
    OnClick(videoTutorialButton, this, &TbasefiltersForm::onVideoTutorialClicked);

    auto* layout = new QVBoxLayout(this);
    auto* condition = new QHBoxLayout;
    condition->addWidget(Label1);
    condition->addStretch();
    condition->addWidget(videoTutorialButton);
    layout->addLayout(condition);
    layout->addWidget(filterEdit);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(seposCheckList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(assistantButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    // A fixed-size constraint makes the dialog take its layout's size hint, matching the
    // fixed-size hint passed to FormDialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetTabOrderChain({filterEdit, seposCheckList, assistantButton, okButton, closeButton, videoTutorialButton});
    filterEdit->setFocus();
}

// Enter or Return in filterEdit saves through onOkClicked inside Guarded; returning true consumes
// the key so the line edit never sees it, and every other event falls through to FormDialog.
bool TbasefiltersForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { onOkClicked(); });
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

void TbasefiltersForm::onShowing() {
    const Lottery& lottery = context_.lottery;
    QStringList positions;
    // Item texts count from 1 to matchCount + bonusCount; matchCount 6 with bonusCount 1 gives 1
    // to 7.
    for (int p = 1; p <= lottery.matchCount + lottery.bonusCount; ++p) positions << QString::number(p);
    seposCheckList->setItemTexts(positions);
    const std::string includePos = context_.data.filterRows.asString("IncludePos");
    // The ticks come from the row's IncludePos text, read through PositionTicksFor with both
    // counts.
    seposCheckList->setTicks(PositionTicksFor(includePos, lottery.matchCount, lottery.bonusCount));
}

void TbasefiltersForm::onOkClicked() {
    // Only ticked numbers reach IncludePos; the row gets both fields in a single WriteCurrentRow
    // call before the window closes.
    const std::string positions = PositionsText(seposCheckList->tickedNumbers());
    WriteCurrentRow(context_.data.filterRows,
                    {{"Condition", filterEdit->text().toStdString()}, {"IncludePos", positions}});
    close();
}

void TbasefiltersForm::onCloseClicked() { close(); }

void TbasefiltersForm::onAssistantClicked() {
    const Dataset& row = context_.data.filterRows;
    // A digit kind opens the assistant with the tag and suffix from DigitKindAssistantFor and no
    // positions; other kinds pass their own tag, " - " plus Condition_Caption, and the position
    // list with its ticks.
    const int kind = StrToInt(row.asString("Condition_Tag"));
    AssistantOpening opening;
    if (IsDigitKind(kind)) {
        const PositionAssistant digit = DigitKindAssistantFor(kind);
        opening.filterTag = digit.filterTag;
        opening.captionSuffix = QString::fromStdString(digit.captionSuffix);
    } else {
        opening.filterTag = kind;
        opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
        opening.positions = seposCheckList->itemsWithTicks();
    }
    RunAssistant(this, opening, context_);
    // RunAssistant leaves its answer in context_.assistantAnswer; an empty answer keeps the
    // current condition text.
    if (!context_.assistantAnswer.empty()) filterEdit->setText(QString::fromStdString(context_.assistantAnswer));
}

void TbasefiltersForm::onVideoTutorialClicked() { OpenVideoTutorial(this, context_.lottery); }

void TbasefiltersForm::conditionsPopupMenuPopup() {
    // Ranges use matchCount only; each chosen entry is applied through conditionsTMenuItem inside
    // Guarded.
    RebuildRangeMenu(conditionsPopupMenu, context_.lottery.matchCount,
                     [this](const QString& caption) { Guarded([&] { conditionsTMenuItem(caption); }); });
}

void TbasefiltersForm::conditionsTMenuItem(const QString& caption) { ApplyRangeMenuEntry(filterEdit, caption); }
