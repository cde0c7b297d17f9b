#pragma once
// The lottery selection window "Select Lottery" and the creation window
// "Create a New Lottery" that its "New(&N)" opens.
#include <string>

#include "app/ui/shellcommands.h"
#include "app/ui/shelldialog.h"
#include "platform/database.h"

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
    void onOkClicked();  // Ok(&S)
    // Closes the window without adding a lottery.
    void onCloseClicked();  // Close(&C)

    QComboBox* ComboGroups;
    QLabel* Label1;
    QComboBox* ComboBoxState;
    QComboBox* fromBox;   // From
    QComboBox* matchBox;  // Match
    QLineEdit* Edit1;     // Name
    QPushButton* okButton;
    QPushButton* closeButton;

private:
    // The lottery table as this window reads and extends it: the states of a
    // group, the lookup of a typed name, the appended row.
    Dataset lotteryTable_;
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
    void onNewClicked();  // New(&N)
    // Makes the chosen lottery current with its filters, then closes.
    void onOkClicked();  // Ok(&S)
    // Closes the window without changing the lottery.
    void onCloseClicked();  // Close(&C)
    // Closes the lottery lists.
    void FormClose() override;

    QComboBox* ComboGroups;
    QLabel* Label1;
    QComboBox* ComboBoxState;
    DataGrid* lotteriesGrid;
    QPushButton* newButton;
    QPushButton* okButton;
    QPushButton* closeButton;

private:
    void fillStates();
    std::string iniPath() const;

    std::string appPath_;
    TDataMod& data_;
    ShellHooks hooks_;
};
