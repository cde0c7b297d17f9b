#pragma once
// The winnings check window "Check Winning": the user picks a drawing by its
// label and a bet type, and "Check " lists every winning ticket of the
// tickets file in the result table `CheckWinning`.
#include <memory>

#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "platform/ui/widgets.h"

class DataGrid;
class Dataset;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class DataModule;

class WinningsCheckWindow : public FormDialog {
    Q_OBJECT
public:
    WinningsCheckWindow(QWidget* owner, const Lottery& lottery, SharedHistory history, DataModule& dataModule);

    // Lists the drawings with the latest chosen, the earlier results and the bet types.
    void onShowing();
    // Puts the chosen drawing's numbers into the winning numbers box.
    void onDrawingChosen();
    // Explains the chosen bet type.
    void onBetTypeChosen();
    // Checks every ticket against the winning numbers and shows the winners.
    void onCheckClicked();
    // Clears the check results.
    void onClearClicked();
    // Saves the results to an HTML file the user picks.
    void onSaveToHtmlClicked();
    // Saves the results to a text file the user picks.
    void onSaveToTxtClicked();
    // Saves the results to an Excel file the user picks.
    void onSaveToExcelClicked();
    // Closes the window.
    void onCloseClicked();
    // The check of every ticket against the drawing in the drawing box.
    void checkTickets();

private:
    QComboBox* drawingChoiceBox_ = nullptr;
    QLineEdit* winningNumbersEdit_ = nullptr;
    QComboBox* betTypeBox_ = nullptr;
    QToolButton* checkButton_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QTabWidget* resultPages_ = nullptr;
    QWidget* winningsPage_ = nullptr;
    DataGrid* winningTicketsGrid_ = nullptr;
    QPlainTextEdit* betTypeInfoMemo_ = nullptr;
    QMenu* editPopupMenu_ = nullptr;

    QWidget* buildToolBar();
    void buildPopupMenu();

    Lottery lottery_;
    SharedHistory history_;
    DataModule& dataModule_;
    std::shared_ptr<Dataset> winningTickets_;  // the rows of CheckWinning: the last check's winning tickets
};
