/*
 * Builds the sum page: 37 check boxes for sums 0 to 36, each tagged sum + 1, and commands that
 * tick them all, clear them, or tick the sums of earlier drawings from the "Default" menu. Each
 * change of ticks ends in countTickedSums. It reads the game's combination list from file and
 * writes to the memo how many combinations have the counted sums. The game comes from the function
 * given to setGameIndex. A shell change lays the boxes out again, so Pick 3 hides the sums above
 * 27.
 */
#include "sumpage.h"

#include "core/ui/shellcontext.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "tickets/ui/generationpages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPick3HighestTag = 28;  // sum 27
// Lays the boxes out four to a row, so sum 13 goes to row 3, column 1.
constexpr int kBoxesPerRow = 4;

}  // namespace

SumPage::SumPage(ShellContext& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName("SumPage");
    // The boxes on the left, the commands and the memo beside them.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    sumsLabel_ = new QLabel("[ Numbers SUM]", this);
    left->addWidget(sumsLabel_);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new QCheckBox(QString::number(sum), this);
        box->setObjectName(QString("sumChecked%1").arg(sum));
        SetTag(box, sum + 1);
        sumBoxes_[static_cast<size_t>(sum)] = box;
        grid->addWidget(box, sum / kBoxesPerRow, sum % kBoxesPerRow);
        // A user click recounts here; setChecked in setTicks does not emit clicked, so setTicks
        // recounts on its own.
        ConnectGuarded(box, &QCheckBox::clicked, this, &SumPage::countTickedSums);
    }
    left->addLayout(grid);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    checkAllButton_ = NamedButton("Cheked All", "sumchekedRzBitBtn", this);
    clearAllButton_ = NamedButton("Clear All", "sumclearRzBitBtn", this);
    defaultSumsButton_ = NamedButton("Default", "RzMenuButton1", this);
    assistantButton_ = NamedButton("Assistant", "assistantRzBitBtn2", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {checkAllButton_, clearAllButton_, defaultSumsButton_}) buttons->addWidget(button);
    right->addLayout(buttons);
    auto* assistantRow = new QHBoxLayout;
    assistantRow->addWidget(assistantButton_);
    assistantRow->addStretch();
    right->addLayout(assistantRow);
    ConnectGuarded(checkAllButton_, &QPushButton::clicked, this, &SumPage::onCheckAllClicked);
    ConnectGuarded(clearAllButton_, &QPushButton::clicked, this, &SumPage::onClearAllClicked);
    connect(assistantButton_, &QPushButton::clicked, this, &SumPage::assistantRequested);
    buildDefaultMenu();
    combinationsMemo_ = new QPlainTextEdit(this);
    combinationsMemo_->setObjectName("sumRzMemo");
    combinationsMemo_->setReadOnly(true);
    right->addWidget(combinationsMemo_, 1);
    columns->addLayout(right, 1);
    // Another lottery: the boxes of the game the game box names.
    shell_.follow(ShellContext::Follower::SumPage, this,
                  [this](const ShellContext::Change&) { layOutForGame(gameIndex()); });
}

void SumPage::buildDefaultMenu() {
    previousSumsMenu_ = new QMenu(this);
    previousSumsMenu_->setObjectName("PopupMenu5");
    for (const PreviousSumsItem& item : PreviousSumsMenuItems()) {
        const int drawings = item.drawings;
        AddGuardedAction(previousSumsMenu_, QString::fromStdString(item.caption), item.name.c_str(),
                         [this, drawings] { tickPreviousDrawingsSums(drawings); });
    }
    defaultSumsButton_->setMenu(previousSumsMenu_);
}

void SumPage::setGameIndex(std::function<int()> gameIndex) { gameIndex_ = std::move(gameIndex); }

// With no function set, the page acts as game item 0.
int SumPage::gameIndex() const { return gameIndex_ ? gameIndex_() : 0; }

void SumPage::layOutForGame(int gameIndex) {
    // Any other item leaves the boxes as they are.
    if (gameIndex != kPick3Game && gameIndex != kPick4Game) return;
    const bool pick4 = gameIndex == kPick4Game;
    // For Pick 3, tag 28 (sum 27) stays shown and tag 29 (sum 28) is hidden.
    for (QCheckBox* box : sumBoxes_) box->setVisible(pick4 || TagOf(box) <= kPick3HighestTag);
}

std::vector<SumBox> SumPage::boxes() const {
    std::vector<SumBox> all;
    // isHidden reports the boxes that layOutForGame hid even while the page is off screen, where
    // isVisible would give false for all; the value is the sum, tag - 1.
    for (const QCheckBox* box : sumBoxes_) all.push_back({TagOf(box) - 1, box->isChecked(), !box->isHidden()});
    return all;
}

IntList SumPage::countedSums() const { return SelectedSums(boxes(), gameIndex()).countedSums; }

void SumPage::countTickedSums() {
    combinationsMemo_->clear();
    const int game = gameIndex();
    const SumSelection selection = SelectedSums(boxes(), game);
    const long long count = CountCombinationsWithSums(
        ReadCombinationList(CombinationListPath(shell_.lottery().appPath, game)), selection.countedSums);
    for (const auto& line : SumMemoLines(selection.tickedCaptions, count)) {
        combinationsMemo_->appendPlainText(QString::fromStdString(line));
    }
}

void SumPage::setTicks(const std::vector<bool>& ticks) {
    bool changed = false;
    // Boxes past the end of ticks keep their state, and ticks past the 37 boxes are ignored.
    for (size_t sum = 0; sum < ticks.size() && sum < sumBoxes_.size(); ++sum) {
        QCheckBox* box = sumBoxes_[sum];
        if (box->isChecked() == ticks[sum]) continue;
        box->setChecked(ticks[sum]);
        changed = true;
    }
    // Only boxes whose state differs are set, and the memo is recounted once rather than per box;
    // with no change it keeps its text.
    if (changed) countTickedSums();
}

void SumPage::onCheckAllClicked() {
    // The vector's length comes from the game, so any box past that length keeps its tick.
    setTicks(std::vector<bool>(static_cast<size_t>(SumGameHighestTag(gameIndex())), true));
}

void SumPage::onClearAllClicked() {
    setTicks(std::vector<bool>(static_cast<size_t>(SumGameHighestTag(gameIndex())), false));
}

void SumPage::tickPreviousDrawingsSums(int n) {
    const SharedHistory history = DrawingsFileHistory(shell_);
    // When no sums come back, the ticks and the memo stay as they were.
    if (const std::optional<IntList> sums = PreviousDrawingsSums(*history, n, shell_.lottery().matchCount)) {
        setTicks(TicksOfSums(*sums, gameIndex()));
    }
}
