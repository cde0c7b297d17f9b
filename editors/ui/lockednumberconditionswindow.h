#pragma once
// The advanced editor of the kinds 28 "Locked Numbers", 29 to 36 "Divided by
// 3" to "Divided by 10" and 37 "Multiple Filter": items of a number list (for
// kind 28 with its locked number), built by hand, on the number select panel
// or from ticked remainder or multiple classes, with positions and allowed counts.
#include <vector>

#include "editors/ui/itemeditorwindow.h"
#include "platform/ui/escapekept.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

class LockedNumberConditionsWindow : public ItemEditorWindow, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the advanced editors have no cancel button"; }
    LockedNumberConditionsWindow(QWidget* owner, const EditorContext& context);

    // The dispatch's set-up for a kind 28 to 37: caption, the residue group
    // with its caption and items, "Select Number" and "Assistant(&A)".
    void configure(int kind);

    // Puts the numbers of the ticked remainder or multiple classes into the number box.
    void fillNumbersFromResidueClasses();
    // Shows the number box's whole text as its hint.
    void onNumbersEditClicked();
    // Opens the statistics page that fits this condition.
    void onStatisticClicked();
    AssistantItem assistantItem() const override;

protected:
    ItemFields itemFields() const override;
    void showItemHead(const LoadedItem& item) override;
    std::optional<int> panelDisabledNumber() const override;
    void showOwnChoices() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lockedLabel_;
    QComboBox* lockedComboBox_;
    QGroupBox* residueGroup_;
    QPushButton* statisticButton_;

    std::vector<QCheckBox*> residueItems_;
};
