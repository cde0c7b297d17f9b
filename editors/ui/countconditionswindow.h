#pragma once
// The advanced editor of the kinds 22 "Adv Number Count", 23 "Adv Number
// Sum", 24 "Successive Number Filter", 25 "Range Filter", 26 "Number Groups
// Filter" and 27 "Must Contain the Numbers": items of a sub-kind, a range of
// numbers or a list of numbers, with positions and allowed values.
#include "editors/ui/itemeditorwindow.h"
#include "platform/ui/escapekept.h"

class QComboBox;

class CountConditionsWindow : public ItemEditorWindow, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the advanced editors have no cancel button"; }
    CountConditionsWindow(QWidget* owner, const EditorContext& context);

    // The dispatch's set-up for a kind 22 to 27: caption, the control groups
    // shown, the sub-kinds or the range boxes' numbers.
    void configure(int kind);

    // Moves the focus to the condition box once a sub-kind is picked.
    void onSubKindActivated();
    AssistantItem assistantItem() const override;

protected:
    ItemFields itemFields() const override;
    void showItemHead(const LoadedItem& item) override;

private:
    QLabel* subKindLabel_;
    QComboBox* subKindComboBox_;
    QLabel* rangeLabel_;
    QComboBox* rangeFromComboBox_;
    QLabel* rangeDashLabel_;
    QComboBox* rangeToComboBox_;
};
