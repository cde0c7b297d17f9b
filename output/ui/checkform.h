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

    void FormShow();
    void fromComboBoxChange();
    void winfhRzComboBoxChange();
    void BtnPostClick();
    void Clear1Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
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
