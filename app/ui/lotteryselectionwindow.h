#pragma once
// The lottery selection window "Select Lottery" and the creation window
// "Create a New Lottery" that its "New(&N)" opens.
#include <QStringList>
#include <memory>
#include <string>

#include "app/ui/shelldialog.h"
#include "platform/database.h"

class DataGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ShellContext;
class DataModule;
struct Lottery;

class NewLotteryWindow : public ShellDialog {
    Q_OBJECT
public:
    NewLotteryWindow(QWidget* owner, DataModule& data);

    // Starts from the choice of the selection window: its group, the states
    // or countries it lists with the one chosen, and the caption it gives them.
    void startFromChoice(int group, const QStringList& states, int state, const QString& stateCaption);
    // Lists the states or countries of the chosen group.
    void listStatesOfGroup();
    // Adds the new lottery when its name is accepted, then closes.
    void onOkClicked();  // Ok(&S)
    // Closes the window without adding a lottery.
    void onCloseClicked();  // Close(&C)

private:
    QComboBox* groupBox_;
    QLabel* stateLabel_;
    QComboBox* stateBox_;
    QComboBox* fromBox_;   // From
    QComboBox* matchBox_;  // Match
    QLineEdit* nameEdit_;  // Name
    QPushButton* okButton_;
    QPushButton* closeButton_;
    // The lottery table as this window reads and extends it: the states of a
    // group, the lookup of a typed name, the appended row.
    Dataset lotteryTable_;
};

class LotterySelectionWindow : public ShellDialog {
    Q_OBJECT
public:
    // The OK writes the chosen lottery into the program folder's
    // Lottery_Set.ini and has the shell context make it current, with the
    // filter conditions its folder keeps.
    LotterySelectionWindow(QWidget* owner, const std::string& appPath, ShellContext& shell);

    // Lists the groups, states and lotteries, with the last choice chosen again.
    void onShowing();
    // Lists the states or countries of the chosen group and their lotteries.
    void listStatesOfGroup();
    // Lists the lotteries of the chosen state or country.
    void listLotteriesOfState();
    // Opens the new lottery window and lists the lotteries again.
    void onNewClicked();  // New(&N)
    // Makes the chosen lottery current with its filters, then closes.
    void onOkClicked();  // Ok(&S)
    // Closes the window without changing the lottery.
    void onCloseClicked();  // Close(&C)
    // Closes the lottery lists.
    void onClosing() override;

    // Whether OK made a lottery current (with its project state).
    bool lotteryChosen() const { return lotteryChosen_; }
    // The lottery table as the window reads it: the states of the group, then
    // the lotteries of the state, which the grid shows. Closed with the window.
    Dataset& lotteryList() const { return *lotteryList_; }

private:
    void fillStates();
    std::string iniPath() const;
    // Brings in the filter conditions the chosen lottery's folder keeps; true
    // when it replaced the filter rows.
    bool bringOwnFilters(const Lottery& chosen);

    std::string appPath_;
    ShellContext& shell_;
    DataModule& data_;
    std::shared_ptr<Dataset> lotteryList_;  // shared with its grid, which may outlive the members
    QComboBox* groupBox_;
    QLabel* stateLabel_;
    QComboBox* stateBox_;
    DataGrid* lotteriesGrid_;
    QPushButton* newButton_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    bool lotteryChosen_ = false;
};
