#pragma once
// The page chooser "Goto Specify Page": lists the pages of the tickets file
// and hands the chosen one back through the OK flag.
#include "platform/ui/widgets.h"

class PageNumbersModel;
class QComboBox;
class QLabel;

class GotoPageWindow : public FormDialog {
    Q_OBJECT
public:
    explicit GotoPageWindow(QWidget* owner = nullptr);

    // Lists the pages "1" .. totalPages and selects the current one (none when
    // it lies outside them). The list computes its rows as they are shown.
    void listPages(long long totalPages, int currentPage);

    // Goes to the chosen page, then closes.
    void onOkClicked();
    // Closes the window and stays on the page.
    void onCancelClicked();

    // The page chosen in the list.
    int chosenPage() const;

    // Whether OK was pressed: set by "Ok(&O)", cleared by "Cancel(&C)"; false when closed otherwise.
    bool okPressed() const { return okPressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* pageLabel_ = nullptr;
    QComboBox* pageBox_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* okButton_ = nullptr;

    // Enter in the page list presses "Ok(&O)".
    bool pressOkOnEnter(const QKeyEvent* key);
    PageNumbersModel* pages_ = nullptr;
    bool okPressed_ = false;
};
