#pragma once
// What the two item editors share (kinds 22 to 27 and 28 to 37): the number
// box with "Select Number", the condition box with its range menu and
// "Assistant(&A)", "Add =>" and "Replace >=", the double click that loads an
// item back, and the logical condition ("Logical Condition:" and its box),
// which "Ok(&O)" writes with the items into the row's Condition_Memo.
#include <optional>

#include "editors/assistantchart.h"
#include "editors/conditionitems.h"
#include "editors/ui/conditionlistwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;

class ItemEditorWindow : public ConditionListWindow, public AssistantItemSource {
    Q_OBJECT
public:
    // The kind the dispatch configured the window for.
    int kind() const { return kind_; }
    // Loads a stored Condition_Memo into the list and the logic controls
    // (ConvertError for a tail without its digit: the window is then not shown).
    void loadConditionMemo(const std::string& memo);

    // Offers the positions, counts the items and ticks the positions the current row uses.
    void onShowing();
    // Adds the composed item to the list, or says what is missing.
    void onAddItemClicked();
    // Replaces the selected list item with the composed one, or says what is missing.
    void onReplaceItemClicked();
    // Loads the double-clicked item back into the boxes for editing.
    void loadItemForEditing();
    // Opens the assistant and puts the condition it returns into the condition box.
    void onAssistantClicked();
    // Opens the number select panel and puts the chosen numbers into the number box.
    void onSelectNumbersClicked();
    // Enables the logical condition box only while "Logical Condition:" is ticked.
    void followLogicTick();
    // Fills the condition box's menu with "Copy", "Past" and the lottery's count ranges.
    void fillConditionMenu();
    // Copies, pastes or puts the picked range into the condition box.
    void applyConditionMenuEntry(const QString& caption);
    // Writes the items and the logical condition into the current row and closes.
    void onOkClicked() override;

protected:
    QLabel* numberLabel_;
    QLineEdit* numbersEdit_;
    QPushButton* selectNumbersButton_;
    QLabel* conditionLabel_;
    QLineEdit* conditionEdit_;
    QLabel* formatLabel_;
    QPushButton* assistantButton_;
    QPushButton* addItemButton_;
    QPushButton* replaceItemButton_;
    QCheckBox* logicCheckBox_;
    QComboBox* logicComboBox_;
    QMenu* conditionMenu_;

    ItemEditorWindow(QWidget* owner, const EditorContext& context, const char* positionsLabelName,
                     const QString& positionsLabelText);

    void setKind(int kind);
    // Continues the tab order from the item list: the logic row, then the window's buttons.
    void chainTabOrderFromItemList();
    // Lays the window out: the positions row, then the editor's own item
    // controls, the list's buttons and the list; the logic row under the page.
    void layOutItemPage(QLayout* itemControls);

    // The controls of the item being composed; each editor adds its own boxes.
    virtual ItemFields itemFields() const;
    // Puts a double-clicked item's head into the editor's own boxes.
    virtual void showItemHead(const LoadedItem& item) = 0;
    // The number the number select panel must not offer.
    virtual std::optional<int> panelDisabledNumber() const { return std::nullopt; }
    // What the editor's own show adds.
    virtual void showOwnChoices() {}

    std::optional<LogicLine> logicLine() const override;
    void applyLogicLine(const LogicLine& line) override;

    int kind_ = 0;
    ItemKind itemKind_ = ItemKind::SubKind;

private:
};
