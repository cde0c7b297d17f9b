#pragma once
// The condition text editor: an editor's item list as lines of text, handed
// back when the user presses "Ok(&O)".
#include <string>
#include <vector>

#include "platform/ui/escapekept.h"
#include "platform/ui/widgets.h"

class QPlainTextEdit;
class QTabWidget;

class ConditionTextWindow : public FormDialog, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the text editor has no cancel button"; }
    explicit ConditionTextWindow(QWidget* owner);

    // Whether OK was pressed: true after "Ok(&O)", false after "Closel(&C)" and in a new window.
    bool okPressed() const { return okPressed_; }

    // The memo's lines: one item per line in, the lines as typed out (empty
    // lines kept, a line end after the last line adds none).
    void setLines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;

    // Keeps the edited lines and closes the window.
    void onOkClicked();
    // Closes the window without keeping the edited lines.
    void onCloseClicked();

private:
    QTabWidget* editorPages_;
    QPlainTextEdit* textMemo_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    bool okPressed_ = false;
};
