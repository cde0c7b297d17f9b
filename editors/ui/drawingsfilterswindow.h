#pragma once
// The drawings filters editor of the kinds 38 "Delete History Drawings" and 39
// "Hot-Cold Filter": a range of past drawings chosen by From and To, the
// positions that count, and for kind 39 the hot and cold numbers of that
// range with a condition each. The range and positions are kept per lottery
// in the kind's settings file.
#include "editors/ui/conditionlistwindow.h"
#include "platform/ui/escapekept.h"

class QComboBox;
class QLineEdit;

class DrawingsFiltersWindow : public ConditionListWindow, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the advanced editors have no cancel button"; }
    DrawingsFiltersWindow(QWidget* owner, const EditorContext& context);

    // The dispatch's set-up for kind 38 or 39 with the row's memo: kind 38 lists
    // the stored drawings (replaced by the stored range when shown; ConvertError
    // for positions that are no number list), kind 39 shows its hot and cold
    // controls filled from the memo.
    void configure(int kind, const std::string& memo);
    int kind() const { return kind_; }

    // Fills From and To with the drawings, restores the stored range and positions, lists the range.
    void onShowing();
    // Lists the drawings of the chosen range and, for hot-cold, ranks its hot and cold numbers.
    void listChosenRange();
    // Ranks the hot and cold numbers again for the ticked positions.
    void rankTickedPositions();
    // Ranks the hot and cold numbers of the listed drawings at the ticked positions.
    void refreshHotColdNumbers();
    // Shows the hot numbers box's whole text as its hint.
    void onHotNumbersEditClicked();
    // Shows the cold numbers box's whole text as its hint.
    void onColdNumbersEditChanged();
    // Opens the statistics page that fits this condition.
    void onStatisticClicked();
    // Stores the range and positions, writes the condition into the current row and closes.
    void onOkClicked() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ranks the hot and cold numbers again after the drawings list changed.
    void listChanged() override;
    // Ranks the hot and cold numbers again after all positions were ticked or unticked.
    void positionsChanged() override;

private:
    QLabel* fromLabel_;
    QComboBox* fromComboBox_;
    QLabel* toLabel_;
    QComboBox* toComboBox_;
    QLabel* deleteNoteLabel_;
    QLabel* hotNumbersLabel_;
    QLineEdit* hotNumbersEdit_;
    QLabel* hotConditionLabel_;
    QLineEdit* hotConditionEdit_;
    QLabel* coldNumbersLabel_;
    QLineEdit* coldNumbersEdit_;
    QLabel* coldConditionLabel_;
    QLineEdit* coldConditionEdit_;
    QPushButton* statisticButton_;

    bool hotCold() const;
    std::string settingsPath() const;
    // Lists the drawings of the range the boxes name.
    void listRange();

    int kind_ = 0;
};
