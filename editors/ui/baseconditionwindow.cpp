/*
 * Builds a fixed-size dialog for editing one plain condition row: a bold line edit holds the
 * condition text and a check list offers the lottery's positions. The constructor creates, wires
 * and lays out the widgets, and the positions are filled only on the first show. configure sets
 * the caption, the text and whether positions can be picked. Ok, or Enter in the line edit, writes
 * Condition and IncludePos into the current filter row and closes; the assistant and the
 * right-click range menu only change the line edit's text.
 */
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
    // Filling on first show means the positions reflect the filter row and lottery as they are
    // when the window opens, not when it was built.
    onFirstShow([this] { onShowing(); });
    setObjectName("basefiltersForm");
    setWindowTitle("Base Filters");

    // "inpute" is the program's own text, misspelling and all: kept on purpose.
    conditionLabel_ = new QLabel("Please inpute your condition:", this);
    conditionLabel_->setObjectName("Label1");
    formatLabel_ = new QLabel("Formate: 1-2 5 7", this);
    formatLabel_->setObjectName("Label2");
    formatLabel_->setStyleSheet("color: navy;");
    filterEdit_ = new QLineEdit(this);
    filterEdit_->setObjectName("filterEdit");
    QFont bold = filterEdit_->font();
    bold.setBold(true);
    filterEdit_->setFont(bold);
    conditionLabel_->setBuddy(filterEdit_);
    conditionMenu_ = new QMenu(this);
    conditionMenu_->setObjectName("conditionsPopupMenu");
    // The menu is rebuilt each time it is about to open, so its ranges follow context_.lottery;
    // the rebuild runs inside Guarded like the Enter handler.
    connect(conditionMenu_, &QMenu::aboutToShow, this, [this] { Guarded([this] { fillConditionMenu(); }); });
    ShowMenuWhenRightClicked(filterEdit_, conditionMenu_);
    filterEdit_->installEventFilter(this);

    positionsLabel_ = new QLabel("Filtering include Postion:", this);
    positionsLabel_->setObjectName("Label3");
    positionsList_ = new CheckList(this);
    positionsList_->setObjectName("seposCheckList");
    positionsLabel_->setBuddy(positionsList_);

    assistantButton_ = NamedButton("Assistant(&A)", "RzBitBtn1", this);
    SetHint(assistantButton_, "Open Assistant");
    okButton_ = NamedButton("Ok(&O)", "BitBtnOk", this);
    SetHint(okButton_, "Save");
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton_ = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    SetHint(closeButton_, "Close");
    videoTutorialButton_ = NamedButton("Watch Video Tutorial", "RzBitBtn2", this);
    videoTutorialButton_->setCursor(Qt::PointingHandCursor);
    OnClick(assistantButton_, this, &BaseConditionWindow::onAssistantClicked);
    OnClick(okButton_, this, &BaseConditionWindow::onOkClicked);
    OnClick(closeButton_, this, &BaseConditionWindow::onCloseClicked);
    OnClick(videoTutorialButton_, this, &BaseConditionWindow::onVideoTutorialClicked);

    auto* layout = new QVBoxLayout(this);
    auto* condition = new QHBoxLayout;
    condition->addWidget(conditionLabel_);
    condition->addStretch();
    condition->addWidget(videoTutorialButton_);
    layout->addLayout(condition);
    layout->addWidget(filterEdit_);
    layout->addWidget(formatLabel_);
    layout->addWidget(positionsLabel_);
    layout->addWidget(positionsList_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(assistantButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, in line with the fixed-size window
    // hint given to FormDialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetTabOrderChain({filterEdit_, positionsList_, assistantButton_, okButton_, closeButton_, videoTutorialButton_});
    filterEdit_->setFocus();
}

// Return and Enter in the line edit run onOkClicked inside Guarded, and returning true keeps the
// line edit from also handling the key; all other events pass to FormDialog.
bool BaseConditionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { onOkClicked(); });
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

void BaseConditionWindow::configure(int kind, const std::string& filterName, const std::string& condition) {
    // For a digit kind the list is only disabled: its ticks stay, and onOkClicked still writes
    // them as IncludePos.
    positionsList_->setEnabled(!IsDigitKind(kind));
    // Appends to the current title, so a filter named X gives "Base Filters: X".
    setWindowTitle(windowTitle() + ": " + QString::fromStdString(filterName));
    filterEdit_->setText(QString::fromStdString(condition));
}

void BaseConditionWindow::onShowing() {
    const Lottery& lottery = context_.lottery;
    QStringList positions;
    // Positions run from 1 to matchCount + bonusCount; with matchCount 5 and bonusCount 2 the list
    // shows 1 to 7.
    for (int p = 1; p <= lottery.matchCount + lottery.bonusCount; ++p) positions << QString::number(p);
    positionsList_->setItemTexts(positions);
    const std::string includePos = context_.data.filterRows.asString("IncludePos");
    // PositionTicksFor turns the row's IncludePos text, with both counts, into the ticks for these
    // items.
    positionsList_->setTicks(PositionTicksFor(includePos, lottery.matchCount, lottery.bonusCount));
}

void BaseConditionWindow::onOkClicked() {
    // Both fields go into the current filter row in one WriteCurrentRow call, and only then does
    // the window close.
    const std::string positions = PositionsText(positionsList_->tickedNumbers());
    WriteCurrentRow(context_.data.filterRows,
                    {{"Condition", filterEdit_->text().toStdString()}, {"IncludePos", positions}});
    close();
}

void BaseConditionWindow::onCloseClicked() { close(); }

void BaseConditionWindow::onAssistantClicked() {
    const Dataset& row = context_.data.filterRows;
    // Condition_Tag picks the set-up: a digit kind takes its tag and caption suffix from
    // DigitKindAssistantFor and sends no positions; any other kind sends its own tag, " - " plus
    // Condition_Caption, and the ticked position list.
    const int kind = StrToInt(row.asString("Condition_Tag"));
    AssistantOpening opening;
    if (IsDigitKind(kind)) {
        const PositionAssistant digit = DigitKindAssistantFor(kind);
        opening.filterTag = digit.filterTag;
        opening.captionSuffix = QString::fromStdString(digit.captionSuffix);
    } else {
        opening.filterTag = kind;
        opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
        opening.positions = positionsList_->itemsWithTicks();
    }
    RunAssistant(this, opening, context_);
    // The answer is read back from context_.assistantAnswer; when it is empty the line edit keeps
    // its text.
    if (!context_.assistantAnswer.empty()) filterEdit_->setText(QString::fromStdString(context_.assistantAnswer));
}

void BaseConditionWindow::onVideoTutorialClicked() { OpenVideoTutorial(this, context_.lottery); }

void BaseConditionWindow::fillConditionMenu() {
    // Ranges are built from matchCount alone, bonus positions aside; each pick reaches
    // applyConditionMenuEntry inside Guarded.
    RebuildRangeMenu(conditionMenu_, context_.lottery.matchCount,
                     [this](const QString& caption) { Guarded([&] { applyConditionMenuEntry(caption); }); });
}

void BaseConditionWindow::applyConditionMenuEntry(const QString& caption) { ApplyRangeMenuEntry(filterEdit_, caption); }
