#pragma once
// The formatted export dialog "Formate Export...": writes every ticket of the
// tickets file to a chosen text file in one of four line layouts.
#include "core/lottery.h"
#include "platform/ui/widgets.h"

class QLabel;
class QListWidget;

class TforexpForm : public FormDialog {
    Q_OBJECT
public:
    TforexpForm(QWidget* owner, const Lottery& lottery);

    // Chooses the first line layout.
    void FormShow();
    // Exports the tickets in the chosen line layout to a text file the user picks.
    void RzBitBtn2Click();
    // Closes the window.
    void RzBitBtn3Click();

    QLabel* Label1 = nullptr;
    QListWidget* RzListBox = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;

private:
    Lottery lottery_;
};
