#pragma once
// The base condition editor ("Base Filters"): the allowed values of a plain
// condition row as a number list, and the positions it looks at, written into
// the current row of the filters query on "Ok(&O)".
#include <string>

#include "editors/editorcontext.h"
#include "platform/ui/widgets.h"

class CheckList;
class QLabel;
class QLineEdit;
class QMenu;

class BaseConditionWindow : public FormDialog {
    Q_OBJECT
public:
    BaseConditionWindow(QWidget* owner, const EditorContext& context);

    // The dispatch's set-up for a plain row of `kind`: the filter's name in the
    // caption, its condition in the box, and the positions list, disabled for
    // a digit kind.
    void configure(int kind, const std::string& filterName, const std::string& condition);
    // Offers the lottery's positions and ticks the ones the current row already uses.
    void onShowing();
    // Writes the condition and the ticked positions into the current row and closes.
    void onOkClicked();
    // Closes the window, leaving the current row as it was.
    void onCloseClicked();
    // Opens the assistant and puts the condition it returns into the condition box.
    void onAssistantClicked();      // "Assistant(&A)"
    void onVideoTutorialClicked();  // "Watch Video Tutorial"
    // Fills the condition box's menu with "Copy", "Past" and the lottery's count ranges.
    void fillConditionMenu();
    // Copies, pastes or puts the picked range into the condition box.
    void applyConditionMenuEntry(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* conditionLabel_;
    QLabel* formatLabel_;
    QLineEdit* filterEdit_;
    QLabel* positionsLabel_;
    CheckList* positionsList_;
    QPushButton* assistantButton_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    QPushButton* videoTutorialButton_;
    QMenu* conditionMenu_;

    EditorContext context_;
};
