#pragma once
// The lottery selection window "Select Lottery" and the creation window
// "Create a New Lottery" that its "New(&N)" opens.
#include <string>

#include "app/ui/shellcommands.h"
#include "app/ui/shelldialog.h"

class DataGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataMod;

class TNewLotteryForm : public ShellDialog {
    Q_OBJECT
public:
    TNewLotteryForm(QWidget* owner, TDataMod& data);

    // Lists the states or countries of the chosen group.
    void ComboGroupsChange();
    // Adds the new lottery when its name is accepted, then closes.
    void RzBitBtn2Click();  // Ok(&S)
    // Closes the window without adding a lottery.
    void RzBitBtn3Click();  // Close(&C)

    QComboBox* ComboGroups;
    QLabel* Label1;
    QComboBox* ComboBoxState;
    QComboBox* RzComboBox2;  // From
    QComboBox* RzComboBox3;  // Match
    QLineEdit* Edit1;        // Name
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;

private:
    TDataMod& data_;
};

class TLotteryForm : public ShellDialog {
    Q_OBJECT
public:
    // The OK makes the chosen lottery current through the hooks
    // loadLotterySettings and, when its filters are loaded, refreshFilterGrids.
    TLotteryForm(QWidget* owner, const std::string& appPath, TDataMod& data, ShellHooks hooks);

    // Lists the groups, states and lotteries, with the last choice chosen again.
    void FormShow();
    // Lists the states or countries of the chosen group and their lotteries.
    void ComboGroupsChange();
    // Lists the lotteries of the chosen state or country.
    void ComboBoxStateChange();
    // Opens the new lottery window and lists the lotteries again.
    void RzBitBtn1Click();  // New(&N)
    // Makes the chosen lottery current with its filters, then closes.
    void RzBitBtn2Click();  // Ok(&S)
    // Closes the window without changing the lottery.
    void RzBitBtn3Click();  // Close(&C)
    // Closes the lottery lists.
    void FormClose() override;

    QComboBox* ComboGroups;
    QLabel* Label1;
    QComboBox* ComboBoxState;
    DataGrid* DBGridEhFBase;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;

private:
    void fillStates();
    std::string iniPath() const;

    std::string appPath_;
    TDataMod& data_;
    ShellHooks hooks_;
};
