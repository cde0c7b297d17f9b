#pragma once
// The formatted export dialog "Formate Export...": writes every ticket of the
// tickets file to a chosen text file in one of four line layouts.
#include "core/lottery.h"
#include "platform/ui/widgets.h"

class QLabel;
class QListWidget;

class FormattedExportWindow : public FormDialog {
    Q_OBJECT
public:
    FormattedExportWindow(QWidget* owner, const Lottery& lottery);

    // Chooses the first line layout.
    void onShowing();
    // Exports the tickets in the chosen line layout to a text file the user picks.
    void onExportClicked();
    // Closes the window.
    void onCloseClicked();

private:
    QLabel* layoutLabel_ = nullptr;
    QListWidget* layoutList_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    Lottery lottery_;
};
