#pragma once
// The "SUM" page of the generation pages: a check box for every digit sum 0
// to 36 (sumChecked0 .. sumChecked36, Tag = sum + 1), "Cheked All", "Clear
// All", the "Default" menu of the sums of past drawings, and the memo with the
// count of combinations of the ticked sums. Every operation works on the boxes
// of the game range (the game box's item, read when it runs); the count and the
// generation take the ticked boxes that are shown.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/numberlist.h"
#include "tickets/sumpage.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class ShellContext;

class SumPage : public QWidget {
    Q_OBJECT
public:
    explicit SumPage(ShellContext& shell, QWidget* parent = nullptr);
    // Where the game box's item comes from (0 "Pick 3 Games", 1 "Pick 4 Games").
    void setGameIndex(std::function<int()> gameIndex);

    // Shows the sums of a game box item: 0 to 27 for "Pick 3 Games" (item 0),
    // every sum for "Pick 4 Games"; any other item changes nothing.
    void layOutForGame(int gameIndex);

    // The count of the combinations of the ticked sums: a click on any sum box.
    void countTickedSums();
    // Ticks every sum of the game.
    void onCheckAllClicked();  // "Cheked All"
    // Unticks every sum of the game.
    void onClearAllClicked();  // "Clear All"
    // Ticks exactly the boxes of the sums of the last N drawings of the
    // drawings file (the items of the "Default" menu).
    void tickPreviousDrawingsSums(int n);

    // The ticked sums of the game range whose boxes are shown: what the count
    // and the generation take.
    IntList countedSums() const;

signals:
    // "Assistant": the main window opens the filter assistant on the sums.
    void assistantRequested();

private:
    std::array<QCheckBox*, 37> sumBoxes_{};     // Tags 1 .. 37: sums 0 .. 36
    QLabel* sumsLabel_ = nullptr;               // "[ Numbers SUM]"
    QPushButton* checkAllButton_ = nullptr;     // "Cheked All"
    QPushButton* clearAllButton_ = nullptr;     // "Clear All"
    QPushButton* defaultSumsButton_ = nullptr;  // "Default"
    QPushButton* assistantButton_ = nullptr;    // "Assistant"
    QMenu* previousSumsMenu_ = nullptr;         // the sums of past drawings
    QPlainTextEdit* combinationsMemo_ = nullptr;

    void buildDefaultMenu();
    int gameIndex() const;
    std::vector<SumBox> boxes() const;
    // Ticks the game range's boxes as given (entry k for the sum k); counts
    // once when any tick changed.
    void setTicks(const std::vector<bool>& ticks);

    ShellContext& shell_;
    std::function<int()> gameIndex_;
};
