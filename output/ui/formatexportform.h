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

    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    QLabel* Label1 = nullptr;
    QListWidget* RzListBox = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;

private:
    Lottery lottery_;
};
