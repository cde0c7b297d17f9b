#pragma once
// "Pick Next Drawing Numbers": the digits marked in the trend's "Next Drawing"
// row, one line per shown position, in a memo they can be read or copied from.
#include <string>
#include <vector>

#include "platform/ui/widgets.h"

class QPlainTextEdit;
class QPushButton;

class PickedNumbersWindow : public KeylessDialog {
    Q_OBJECT
public:
    explicit PickedNumbersWindow(QWidget* owner);

    // Empties the memo and shows the lines.
    void showLines(const std::vector<std::string>& lines);
    // Closes the window.
    void onCloseClicked();

private:
    QPlainTextEdit* numbersMemo_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
