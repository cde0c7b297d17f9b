#pragma once
// What the three advanced editors share: the page "Advanced Filters" with the
// positions list and its "Sel All" and "Clear", the list of condition items
// with its total, "Delete <=", "Del All" and "Edit", the condition list files
// ("Save", "Load"), "Ok(&O)", "Closel(&C)" and "Watch Video Tutorial". Each
// editor lays the controls out and adds its own.
#include <optional>
#include <string>

#include "editors/editorcontext.h"
#include "filtering/conditionmemo.h"
#include "platform/ui/widgets.h"

class CheckList;
class QLabel;
class QListWidget;
class QTabWidget;

class ConditionListWindow : public FormDialog {
    Q_OBJECT
public:
    // Ticks every position.
    void onSelectAllPositionsClicked();
    // Unticks every position.
    void onClearPositionsClicked();
    // Deletes the selected item from the list.
    void onDeleteItemClicked();
    // Empties the item list.
    void onDeleteAllItemsClicked();
    // Opens the item list as text to edit and takes the edited lines back.
    void onEditItemsClicked();
    // Saves the positions, logical condition and items to a condition list file.
    void onSaveListClicked();
    // Loads the positions, logical condition and items from a condition list file.
    void onLoadListClicked();
    // Writes the edited condition into the current filter row and closes.
    virtual void onOkClicked() = 0;
    // Closes the window, leaving the current row as it was.
    void onCloseClicked();
    // Opens the lottery's video tutorial in the browser.
    void onVideoTutorialClicked();

protected:
    QTabWidget* editorPages_;
    QWidget* editorPage_;
    QPushButton* videoTutorialButton_;
    QLabel* positionsLabel_;  // "Label1" or "Label3", as each editor names it
    CheckList* positionsList_;
    QPushButton* selectAllPositionsButton_;
    QPushButton* clearPositionsButton_;
    QLabel* listLabel_;
    QListWidget* itemList_;
    QLabel* totalLabel_;
    QPushButton* deleteItemButton_;
    QPushButton* deleteAllItemsButton_;
    QPushButton* editItemsButton_;
    QPushButton* saveListButton_;
    QPushButton* loadListButton_;
    QPushButton* okButton_;
    QPushButton* closeButton_;

    ConditionListWindow(QWidget* owner, const EditorContext& context, const char* positionsLabelName,
                        const QString& positionsLabelText, const QString& listLabelText);

    // The positions 1 to matchCount + bonusCount, in one row, ticked as given.
    void fillPositions(const std::vector<bool>& ticks);
    // "Total: " + the number of items.
    void refreshTotal();
    // The positions row (the list, "Sel All", "Clear", and "Watch Video Tutorial"
    // at its end) and the item list column (its label, the list and its total).
    QLayout* positionsRow();
    QLayout* listColumn();
    // The page's layout under the page control, with the buttons below it.
    void layOut(QLayout* pageLayout, QLayout* logicRow);

    // Called after "Delete <=", "Del All" and "Edit" changed (or kept) the list.
    virtual void listChanged() {}
    // Called after "Sel All" and "Clear".
    virtual void positionsChanged() {}
    // The logic line of a condition list file; none for an editor without a logic choice.
    virtual std::optional<LogicLine> logicLine() const { return std::nullopt; }
    virtual void applyLogicLine(const LogicLine&) {}

    EditorContext context_;
};
