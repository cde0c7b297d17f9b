#pragma once
// The base condition editor ("Base Filters"): the allowed values of a plain
// condition row as a number list, and the positions it looks at, written into
// the current row of the filters query on "Ok(&O)".
#include "editors/editorcontext.h"
#include "platform/ui/widgets.h"

class CheckList;
class QLabel;
class QLineEdit;
class QMenu;

class TbasefiltersForm : public FormDialog {
    Q_OBJECT
public:
    TbasefiltersForm(QWidget* owner, const EditorContext& context);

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
    void conditionsPopupMenuPopup();
    // Copies, pastes or puts the picked range into the condition box.
    void conditionsTMenuItem(const QString& caption);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* filterEdit;
    QLabel* Label3;
    CheckList* seposCheckList;
    QPushButton* assistantButton;
    QPushButton* okButton;
    QPushButton* closeButton;
    QPushButton* videoTutorialButton;
    QMenu* conditionsPopupMenu;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorContext context_;
};
