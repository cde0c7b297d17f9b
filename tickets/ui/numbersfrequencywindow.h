#pragma once
// "Numbers Hits": the digits of all tickets from the most to the least
// frequent, with their counts, in a memo.
#include <string>
#include <vector>

#include "platform/ui/widgets.h"

class QPlainTextEdit;
class QTabWidget;

class NumbersFrequencyWindow : public FormDialog {
    Q_OBJECT
public:
    explicit NumbersFrequencyWindow(QWidget* owner = nullptr);

    // Shows the lines of the counts in the memo, from its first line.
    void showHitsLines(const std::vector<std::string>& lines);

    // Closes the window.
    void onCloseClicked();

private:
    QTabWidget* pages_ = nullptr;
    QPlainTextEdit* hitsMemo_ = nullptr;
    QPushButton* closeButton_ = nullptr;  // "Close(&C)"
};
