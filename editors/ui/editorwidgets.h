#pragma once
// Controls and steps the condition editors share: check lists of positions,
// the condition box's range menu, the item list's operations, the list edited
// as text, condition list files chosen in a dialog, and the video tutorial.
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/lottery.h"
#include "core/numberlist.h"

#include <QAbstractButton>

#include "platform/ui/guard.h"

class QLineEdit;
class QMenu;

// Runs a window's handler inside the error guard when the button is clicked.
template <class Window, class Handler>
void OnClick(QAbstractButton* button, Window* form, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [form, handler] { Guarded([form, handler] { (form->*handler)(); }); });
}

// A list of check boxes (the positions 1, 2, ...), in one row or in a given number of columns.
class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

    // Replaces the items, all unticked, laid out in `columns` columns (0: one row).
    void setItemTexts(const QStringList& texts, int columns = 0);
    QStringList itemTexts() const;
    bool isTicked(int row) const;
    // Ticks set by code raise no userTicked.
    void setTicked(int row, bool ticked);
    void setTicks(const std::vector<bool>& ticks);
    void setAllTicked(bool ticked);
    std::vector<bool> ticks() const;
    // Every item's text with its tick, in order.
    std::vector<std::pair<QString, bool>> itemsWithTicks() const;
    // The texts of the ticked items, and the same as numbers (ConvertError for a text that is no number).
    QStringList tickedTexts() const;
    IntList tickedNumbers() const;
    // Unticks every item, then ticks the listed positions (1-based) in order;
    // a position the list does not hold stops with std::out_of_range, the
    // positions before it ticked.
    void tickListedPositions(const IntList& positions);

signals:
    // The user ticked or unticked an item.
    void userTicked(int row);

private:
    bool settingByCode_ = false;
};

// Rebuilds the condition box's menu: "Copy", "Past", a separator, then the
// count ranges of the lottery in groups, each followed by a separator. Each
// entry's caption goes to `choose` when it is picked.
void RebuildRangeMenu(QMenu* menu, int matchCount, const std::function<void(const QString&)>& choose);
// What a picked entry does to the box: "Copy" copies the whole text, "Past"
// replaces the whole text with the clipboard's, a range replaces the text.
void ApplyRangeMenuEntry(QLineEdit* box, const QString& caption);
// Shows `menu` (after `aboutToShow`) where the box is right-clicked.
void ShowMenuWhenRightClicked(QLineEdit* box, QMenu* menu);

// The items of a list box, and a list box given new items.
std::vector<std::string> ListItems(const QListWidget* list);
void SetListItems(QListWidget* list, const std::vector<std::string>& items);
// Removes the selected item and selects the one that moves into its row (none
// after the last); false when no item was selected.
bool DeleteSelectedItem(QListWidget* list);
// The list in the condition text editor: true when it closed with Ok and the
// list took its lines.
bool EditListAsText(QWidget* owner, QListWidget* list);

// The condition list file to save to (".Ffl" appended where needed) or to load; std::nullopt when cancelled.
std::optional<std::string> ChooseConditionListToSave(QWidget* owner);
std::optional<std::string> ChooseConditionListToLoad(QWidget* owner);

// "Watch Video Tutorial": the lottery's tutorial link (Current_Set.ini,
// LotteryParam, WatchVideoTutorialurl), opened only when it is an http or https address.
void OpenVideoTutorial(QWidget* owner, const Lottery& lottery);
