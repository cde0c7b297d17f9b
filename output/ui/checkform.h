#pragma once
// The winnings check window "Check Winning": the user picks a drawing by its
// label and a bet type, and "Check " lists every winning ticket of the
// tickets file in the result table `CheckWinning`.
#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "platform/ui/widgets.h"

class DataGrid;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDataMod;

class TcheckForm : public FormDialog {
    Q_OBJECT
public:
    TcheckForm(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataModule);

    // Lists the drawings with the latest chosen, the earlier results and the bet types.
    void FormShow();
    // Puts the chosen drawing's numbers into the winning numbers box.
    void fromComboBoxChange();
    // Explains the chosen bet type.
    void winfhRzComboBoxChange();
    // Checks every ticket against the winning numbers and shows the winners.
    void BtnPostClick();
    // Clears the check results.
    void Clear1Click();
    // Saves the results to an HTML file the user picks.
    void SaveGridToHtmlH1Click();
    // Saves the results to a text file the user picks.
    void SaveGridToTxtT1Click();
    // Saves the results to an Excel file the user picks.
    void SaveToExcel1Click();
    // Closes the window.
    void BtnCancelClick();
    // The check of every ticket against the drawing in the drawing box.
    void CheckTickets();

    QComboBox* fromComboBox = nullptr;
    QLineEdit* winRzEdit = nullptr;
    QComboBox* winfhRzComboBox = nullptr;
    QToolButton* BtnPost = nullptr;
    QToolButton* BtnHelp = nullptr;
    QToolButton* BtnCancel = nullptr;
    QTabWidget* RzPageControl1 = nullptr;
    QWidget* winTabSheet = nullptr;
    DataGrid* checkDBGridEh = nullptr;
    QPlainTextEdit* MemInfo = nullptr;
    QMenu* editPopupMenu = nullptr;

private:
    QWidget* buildToolBar();
    void buildPopupMenu();

    Lottery lottery_;
    SharedHistory history_;
    TDataMod& dataModule_;
};
