#pragma once
// The tickets numbers statistics window "Tickets Numbers Statistics": counts
// how many tickets hold each combination of one, two or three consecutive
// digits into `nsStat` and shows that table. Its choices are kept in the
// lottery folder's Current_Set.ini.
#include "core/lottery.h"
#include "platform/ui/widgets.h"

class DataGrid;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTabWidget;
class TDataMod;

class TnumstatForm : public FormDialog {
    Q_OBJECT
public:
    TnumstatForm(QWidget* owner, const Lottery& lottery, TDataMod& dataModule);

    // Restores the combination size and "only" choice kept from the last time.
    void FormShow();
    // Counts the chosen digit combinations over the tickets file and shows the table.
    void statBitBtnClick();
    // Shows the table again with or without the combinations no ticket holds.
    void onlyCheckBoxClick();
    // Saves the table as an HTML file.
    void SaveGridToHtmlH1Click();
    // Saves the table as a text file.
    void SaveGridToTxtT1Click();
    // Saves the table as an Excel file.
    void SaveToExcel1Click();
    // Closes the window.
    void RzBitBtn3Click();
    // "Help": does nothing.
    void RzBitBtn2Click();

    // Digits per combination of the chosen radio button (0 when none is chosen).
    int ChosenSize() const;

    QLabel* Image1 = nullptr;
    QPushButton* statBitBtn = nullptr;
    QPushButton* MenuButtonOne = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    QTabWidget* RzPageControl1 = nullptr;
    QRadioButton* nsRadioButton1 = nullptr;
    QRadioButton* nsRadioButton2 = nullptr;
    QRadioButton* nsRadioButton3 = nullptr;
    QCheckBox* onlyCheckBox = nullptr;
    DataGrid* nsDBGridEh = nullptr;
    QMenu* editPopupMenu = nullptr;

protected:
    // Keeps the combination size and "only" choice for the next time.
    void FormClose() override;

private:
    QWidget* buildTopPanel();
    QWidget* buildOptionsPanel(QWidget* parent);
    void buildGrid(QWidget* parent);
    // Chooses or clears one radio button; choosing clears the others.
    void setSizeChosen(QRadioButton* button, bool chosen);
    std::string settingsPath() const;

    Lottery lottery_;
    TDataMod& dataModule_;
};

// The main window's "Numbers Statistics" command: creates the window, shows
// it modally and destroys it when it closes.
void OpenNumbersStatistics(QWidget* owner, const Lottery& lottery, TDataMod& dataModule);
