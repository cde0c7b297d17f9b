#pragma once
// "Numbers Hits": the digits of all tickets from the most to the least
// frequent, with their counts, in a memo.
#include "platform/ui/widgets.h"

class QPlainTextEdit;
class QTabWidget;

class TfrequencyForm : public FormDialog {
    Q_OBJECT
public:
    explicit TfrequencyForm(QWidget* owner = nullptr);

    // Closes the window.
    void onCloseClicked();

    QTabWidget* pages = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPushButton* closeButton = nullptr;  // "Close(&C)"
};
