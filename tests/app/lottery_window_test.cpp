// The lottery selection and creation windows, the "Select Lottery" command,
// and the commands of projects and filter sets (Qt Test, offscreen).
#include "app/filterscopy.h"
#include "app/lotterylist.h"
#include "app/ui/lotteryselectionwindow.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"

#include "shellwindowfixture.h"

#include "support/namedchild.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Rows = std::vector<std::vector<FieldValue>>;

// Calling setCurrentIndex by itself emits only currentIndexChanged, and Qt emits activated only
// for a real user pick. The helper emits activated by hand so that slots connected to it run as
// they would after a click in the list.
void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);  // as the user's choice does
}

struct Fixture : ShellWindowFixture {
    // Rows come back ordered by rowid, so two snapshots taken before and after a window acts can
    // be compared row by row with ==.
    Rows filterRows() { return data.mainConnection.query("select * from filters order by rowid"); }
    // The folder path is joined directly to the file name, so it is expected to end with a
    // separator. The other paths in this file are built the same way.
    std::string ini() const { return folder.path() + "Lottery_Set.ini"; }
    // The lotteries of a group and state, as the table lists them.
    int lotteryCount(const std::string& group, const std::string& state) {
        // Group and state are bound as parameters, so the count is taken straight from the table
        // and does not depend on the window's own query.
        return static_cast<int>(data.mainConnection
                                    .query("select * from lottery where Groups=? and Country_State=?",
                                           {FieldValue(group), FieldValue(state)})
                                    .size());
    }
};

}  // namespace

class LotteryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void groupsListTheirStatesAndLotteries() {
        Fixture f;
        // The settings text is read before the window opens so that the end of the test can check
        // that OK on an empty group left the file unchanged byte for byte.
        const std::string settings = ReadWholeFile(f.ini());
        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Select Lottery"));
        QCOMPARE(Named<QComboBox>(form, "ComboGroups")->currentText(), QString("United States"));
        QCOMPARE(Named<QLabel>(form, "Label1")->text(), QString("State:"));
        QVERIFY(Named<QComboBox>(form, "ComboBoxState")->count() > 0);
        // The first state is current when the window opens, and the grid holds exactly the
        // lotteries of that group and state, as counted independently in the table.
        QCOMPARE(Named<QComboBox>(form, "ComboBoxState")->currentIndex(), 0);
        const std::string firstState = Named<QComboBox>(form, "ComboBoxState")->currentText().toStdString();
        QCOMPARE(Named<QTableView>(form, "DBGridEhFBase")->model()->rowCount(),
                 f.lotteryCount("United States", firstState));

        // Index 1 is the Canada group. Changing the group resets the state list to its first
        // entry, "Atlantic", and refills the grid.
        Choose(Named<QComboBox>(form, "ComboGroups"), 1);
        QCOMPARE(Named<QLabel>(form, "Label1")->text(), QString("State:"));
        QCOMPARE(Named<QComboBox>(form, "ComboBoxState")->currentText(), QString("Atlantic"));
        QCOMPARE(Named<QTableView>(form, "DBGridEhFBase")->model()->rowCount(), f.lotteryCount("Canada", "Atlantic"));
        // Picking the last state checks that the grid follows a state change, and not only a group
        // change.
        Choose(Named<QComboBox>(form, "ComboBoxState"), Named<QComboBox>(form, "ComboBoxState")->count() - 1);
        const std::string lastState = Named<QComboBox>(form, "ComboBoxState")->currentText().toStdString();
        QCOMPARE(Named<QTableView>(form, "DBGridEhFBase")->model()->rowCount(), f.lotteryCount("Canada", lastState));

        // A group without lotteries: no state, no lottery, and OK writes nothing.
        Choose(Named<QComboBox>(form, "ComboGroups"), 2);
        // Group index 2 gets the "Country:" label, which matches SelectionStateLabel("Other") in
        // the list tests.
        QCOMPARE(Named<QLabel>(form, "Label1")->text(), QString("Country:"));
        QCOMPARE(Named<QComboBox>(form, "ComboBoxState")->count(), 0);
        QCOMPARE(Named<QTableView>(form, "DBGridEhFBase")->model()->rowCount(), 0);
        // RzBitBtn2 is OK. With no lottery row, the window still closes, but it writes no
        // settings, tells no follower and shows no error.
        Named<QPushButton>(form, "RzBitBtn2")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(ReadWholeFile(f.ini()), settings);
        QVERIFY(f.calls.empty());
        // The lottery list dataset is closed once the window has gone.
        QVERIFY(!form.lotteryList().active());
        QCOMPARE(f.shown("error").size(), size_t(0));
    }

    void okMakesTheChosenLotteryCurrentWithItsOwnFilters() {
        Fixture f;
        // The chosen lottery's folder keeps filter conditions of its own.
        Connection filtersDb;
        // Filter ID 6 gets a checked condition. This makes the chosen lottery's own set differ
        // from the blank set that is put in place before the window opens.
        f.data.mainConnection.execute("update filters set Checked='1', Condition='7-9' where ID = 6");
        const Rows itsOwn = f.filterRows();
        const std::string chosenFolder = f.folder.path() + "Atlantic Midday Pick-4/";
        MakeDirectory(chosenFolder);
        // SaveFilterSet writes a filters database under the folder named "x". Copying that
        // database into the lottery's folder under kFiltersDatabaseName plants the set this
        // lottery should bring back.
        SaveFilterSet(f.data.mainConnection, filtersDb, f.folder.path(), f.folder.path() + "x");
        QVERIFY(CopyFileReplacing(f.folder.path() + "x/Filters_Data.mdb", chosenFolder + kFiltersDatabaseName));
        // Every filter row is cleared. After OK, equality with itsOwn can therefore only come from
        // the database in the lottery's folder.
        f.data.mainConnection.execute("update filters set Checked='0', Condition=''");

        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        Choose(Named<QComboBox>(form, "ComboGroups"), 1);
        // Row 1 of Canada's first state, Atlantic, is "Atlantic Midday Pick-4". Selecting the grid
        // row moves the dataset to that row, as the next line checks.
        Named<QTableView>(form, "DBGridEhFBase")->selectRow(1);
        QCOMPARE(form.lotteryList().asString("Lottery_Name"), std::string("Atlantic Midday Pick-4"));
        Named<QPushButton>(form, "RzBitBtn2")->click();
        QVERIFY(!form.isVisible());

        const LotterySettings chosen = ReadLotterySettings(f.ini());
        QCOMPARE(chosen.name, std::string("Atlantic Midday Pick-4"));
        QCOMPARE(chosen.match, 4);
        QCOMPARE(chosen.bonus, 0);
        QCOMPARE(chosen.file, std::string("Atlantic_Midday_Pick-4.dat"));
        // The stored choice is group 1, state 0 and RecNo 2, while the grid row chosen was 1. On
        // the next show, the stored 2 leads back to recNo 1, as checked below.
        QCOMPARE(ReadSelectFormState(f.ini()), (SelectFormState{1, 0, 2}));
        QCOMPARE(f.filterRows(), itsOwn);
        // One change: the lottery, its project state and the filter rows it brought.
        QCOMPARE(f.calls, Calls({kLotteryFollowers, {"project state", "tickets panel", "filter panel (new rows)"}}));
        QCOMPARE(f.shell.lottery().name, std::string("Atlantic Midday Pick-4"));
        QVERIFY(form.lotteryChosen());

        // The next show comes back to that choice.
        LotterySelectionWindow again(nullptr, f.folder.path(), f.shell);
        // A fresh window reads the stored choice back. It restores the group, the state and row 1
        // in both the dataset and the grid's current index.
        again.show();
        QCOMPARE(Named<QComboBox>(again, "ComboGroups")->currentText(), QString("Canada"));
        QCOMPARE(Named<QComboBox>(again, "ComboBoxState")->currentIndex(), 0);
        QCOMPARE(again.lotteryList().recNo(), 1);
        QCOMPARE(Named<QTableView>(again, "DBGridEhFBase")->currentIndex().row(), 1);
    }

    // The settings file keeps no blank at the ends of a name: the lottery
    // made current, and the folder its conditions are kept in when it is
    // left, is the one without them. Coming back brings those conditions.
    void aLotteryNamedWithABlankAtItsEndGetsItsOwnFiltersBack() {
        Fixture f;
        // The added lottery is the only row of group Other, state Testland, with From 9, Match 3
        // and Bouns 0. Its name ends with a blank.
        f.data.mainConnection.execute(
            "insert into lottery (Groups, Country_State, Lottery_Name, \"From\", \"Match\", Bouns, Lottery_File) "
            "values ('Other', 'Testland', 'Blank Pick 3 ', 9, 3, 0, 'Blank Pick 3 39.dat')");
        Connection filtersDb;
        f.data.mainConnection.execute("update filters set Checked='1', Condition='7-9' where ID = 6");
        const Rows itsOwn = f.filterRows();
        // The left lottery copies the fixture's lottery but takes the trimmed name and folder.
        // Saving its filters there plants conditions as if that lottery had been left earlier.
        Lottery left = f.lottery;
        left.name = "Blank Pick 3";
        left.folder = f.folder.path() + left.name + "/";
        MakeDirectory(left.folder);
        SaveFiltersToLotteryFolder(f.data.mainConnection, filtersDb, left);
        f.data.mainConnection.execute("update filters set Checked='0', Condition=''");

        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        // Group index 2 now lists just this one lottery, so its row is current without any
        // selection. The dataset still holds the name with the trailing blank.
        Choose(Named<QComboBox>(form, "ComboGroups"), 2);
        QCOMPARE(form.lotteryList().asString("Lottery_Name"), std::string("Blank Pick 3 "));
        Named<QPushButton>(form, "RzBitBtn2")->click();
        // The shell's lottery folder is the one under the trimmed name, which is where the planted
        // conditions are found.
        QCOMPARE(f.shell.lottery().folder, left.folder);
        QCOMPARE(f.filterRows(), itsOwn);
        QCOMPARE(f.calls, Calls({kLotteryFollowers, {"project state", "tickets panel", "filter panel (new rows)"}}));
    }

    // Filters of the chosen lottery that cannot be read are reported, and
    // the lottery stays the one the window shows; Close reloads its state.
    void filtersThatCannotBeBroughtLeaveTheLotteryAsItWas() {
        Fixture f;
        // A plain text file takes the place of the chosen lottery's filters database, so reading
        // that lottery's filters fails when OK is pressed.
        f.folder.writeFile("Atlantic Midday Pick-4/" + kFiltersDatabaseName, "no database");
        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        Choose(Named<QComboBox>(form, "ComboGroups"), 1);
        Named<QTableView>(form, "DBGridEhFBase")->selectRow(1);
        Named<QPushButton>(form, "RzBitBtn2")->click();
        // Exactly one error is shown. The window stays open and nothing is chosen. The shell keeps
        // its lottery's name and folder, and no "shell" follower is told.
        QCOMPARE(f.shown("error").size(), size_t(1));
        QVERIFY(form.isVisible());
        QVERIFY(!form.lotteryChosen());
        QCOMPARE(f.shell.lottery().name, f.lottery.name);
        QCOMPARE(f.shell.lottery().folder, f.lottery.folder);
        QVERIFY(std::find(f.calls.begin(), f.calls.end(), "shell") == f.calls.end());
        Named<QPushButton>(form, "RzBitBtn3")->click();
    }

    void aLotteryWithoutFiltersKeepsTheConditions() {
        Fixture f;
        // The current lottery has no filters database in its folder, and OK is pressed without
        // changing the choice.
        f.data.mainConnection.execute("update filters set Condition='1-2' where ID = 1");
        const Rows before = f.filterRows();
        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        Named<QPushButton>(form, "RzBitBtn2")->click();
        QCOMPARE(f.filterRows(), before);
        // The filter panel is not told of new rows here. Only the lottery's followers and those of
        // the project state are called.
        QCOMPARE(f.calls, Calls({kLotteryFollowers, kProjectStateFollowers}));
    }

    void aStoredChoiceThatNoLongerFitsLeavesTheWindowUsable() {
        Fixture f;
        // Every stored index is out of range for the shipped table, and the lines end in CRLF as
        // the program writes them.
        f.folder.writeFile("Lottery_Set.ini", "[SelectForm]\r\nGroup=7\r\nState=99\r\nRecNo=500\r\n");
        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        // The group and state fall back to index 0, and RecNo 500 ends on the last record. No
        // error is shown.
        QCOMPARE(Named<QComboBox>(form, "ComboGroups")->currentIndex(), 0);
        QCOMPARE(Named<QComboBox>(form, "ComboBoxState")->currentIndex(), 0);
        QCOMPARE(form.lotteryList().recNo(), form.lotteryList().recordCount() - 1);
        QCOMPARE(f.shown("error").size(), size_t(0));
    }

    // At a first start the window opens on the lottery the shipped settings
    // make current, not on the first row of the first state.
    void aFirstStartOpensOnTheShippedCurrentLottery() {
        // The folder is built from the shipped contents rather than from Fixture, so the current
        // lottery is the one the shipped settings name.
        TestProgramFolder folder(TestProgramFolder::Contents::AsShipped);
        DataModule data;
        data.mainConnection.setDatabasePath(MainDatabasePath(folder.path()));
        data.mainConnection.open();
        const std::string shipped = ReadLotterySettings(folder.path() + "Lottery_Set.ini").name;
        QCOMPARE(shipped, std::string("New York Evening Pick-3"));
        ShellContext shell(data);
        LotterySelectionWindow form(nullptr, folder.path(), shell);
        form.show();
        QCOMPARE(Named<QComboBox>(form, "ComboGroups")->currentText(), QString("United States"));
        QCOMPARE(Named<QComboBox>(form, "ComboBoxState")->currentText(), QString("New York"));
        QCOMPARE(form.lotteryList().asString("Lottery_Name"), shipped);
        const QModelIndex current = Named<QTableView>(form, "DBGridEhFBase")->currentIndex();
        // Column 0 of the grid shows the lottery name, so the grid's current row is on the same
        // lottery as the dataset.
        QCOMPARE(current.siblingAtColumn(0).data().toString(), QString::fromStdString(shipped));
        form.close();
    }

    void closeWritesNothing() {
        Fixture f;
        const std::string settings = ReadWholeFile(f.ini());
        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        // Changing the group before Close checks that a choice made in the window is still dropped
        // when the window is closed.
        Choose(Named<QComboBox>(form, "ComboGroups"), 1);
        Named<QPushButton>(form, "RzBitBtn3")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(ReadWholeFile(f.ini()), settings);
        QVERIFY(f.calls.empty());
        QVERIFY(!form.lotteryChosen());
        QVERIFY(!form.lotteryList().active());
    }

    void selectLotteryCommandKeepsTheFiltersAndReloadsTheProjectStateEitherWay() {
        Fixture f;
        // The lottery's folder is made first, so the command has a folder to write its filters
        // database into.
        MakeDirectory(f.lottery.folder);
        f.data.mainConnection.execute("update filters set Condition='4' where ID = 2");
        // WhenModal arranges for the callback to run on the window once the command shows it
        // modally. Here the callback presses Close.
        WhenModal<LotterySelectionWindow>(
            [](LotterySelectionWindow& form) { Named<QPushButton>(form, "RzBitBtn3")->click(); });
        OpenSelectLottery(nullptr, f.shell);
        // Even after Close, the command announces lotteryChanging and reloads the project state.
        QCOMPARE(f.calls, Calls({{"lotteryChanging"}, kProjectStateFollowers}));
        Connection saved;
        saved.setDatabasePath(f.lottery.folder + kFiltersDatabaseName);
        saved.open();
        // The filters database in the lottery's folder now matches the live filter rows, including
        // the condition set above. The command therefore saved the current filters before the
        // window ran.
        QCOMPARE(saved.query("select * from Filters order by rowid"), f.filterRows());
        // No selection window is left behind once the command returns.
        QVERIFY(FindWindow<LotterySelectionWindow>() == nullptr);

        f.calls.clear();
        WhenModal<LotterySelectionWindow>(
            [](LotterySelectionWindow& form) { Named<QPushButton>(form, "RzBitBtn2")->click(); });
        OpenSelectLottery(nullptr, f.shell);
        // Pressing OK adds the lottery's followers between lotteryChanging and the project-state
        // followers.
        QCOMPARE(f.calls, Calls({{"lotteryChanging"}, kLotteryFollowers, kProjectStateFollowers}));
    }

    // The context tells its followers kind by kind in its own order, those of
    // one kind in the order they began to follow, none that is gone, each
    // only what it follows; it reads the project state after the lottery's
    // followers and before its own.
    void theShellContextTellsItsFollowersInItsOwnOrder() {
        Fixture f;
        // The journal names the fixture's lottery, and its project state has current page 7.
        // Followers that run before the state is read print "-", and those that run after print 7.
        f.folder.writeFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + f.lottery.name + "\r\n");
        f.folder.writeFile(f.lottery.name + "/Current_Set.ini", "[LotteryParam]\r\ng_iCurrentPage=7\r\n");
        ShellContext shell(f.data);
        QStringList told;
        QObject followers;
        auto gone = std::make_unique<QObject>();
        // Each callback records its own name and the current page, or "-" while no project state
        // is loaded. It captures told and shell by reference and the name by value.
        const auto note = [&](const char* name) {
            return [&, name](const ShellContext::Change&) {
                const auto& state = shell.projectState();
                told << QString("%1 %2").arg(name, state ? QString::number(state->currentPage) : "-");
            };
        };
        using Follower = ShellContext::Follower;
        shell.follow(Follower::FilterPanel, &followers, note("filters"));
        shell.follow(Follower::TicketsPanel, &followers, note("tickets"));
        shell.follow(Follower::ProjectState, &followers, note("state"));
        // The "gone" follower's object is destroyed before any change. Its name never appears in
        // any expected list, so followers of a destroyed object are dropped.
        shell.follow(Follower::Shell, gone.get(), note("gone"));
        shell.follow(Follower::Shell, &followers, note("shell"));
        shell.follow(Follower::SumPage, &followers, note("sums"));
        shell.follow(Follower::PositionPanel, &followers, note("positions"));
        // A second follower of the same kind on the same object is kept and told after the first
        // one.
        shell.follow(Follower::PositionPanel, &followers, note("positions again"));
        gone.reset();
        QSignalSpy changed(&shell, &ShellContext::lotteryChanged);
        shell.startWithLottery();
        // The filter panel follower was registered first but is told last. The order follows the
        // kind of follower, not the order of registration. The state is read between "shell" and
        // "state".
        QCOMPARE(told, (QStringList{"positions -", "positions again -", "sums -", "shell -", "state 7", "tickets 7",
                                    "filters 7"}));
        QCOMPARE(changed.count(), 1);
        const struct {
            std::function<void()> change;
            QStringList told;
        } changes[] = {
            {[&] { shell.reloadProjectState(); }, {"state 7", "tickets 7", "filters 7"}},
            {[&] { shell.makeLotteryCurrent(); }, {"positions 7", "positions again 7", "sums 7", "shell 7"}},
            {[&] { shell.drawingsFileChanged(); }, {"shell 7"}},
            {[&] { shell.filterRowsReplaced(); }, {"filters 7"}},
        };
        for (const auto& c : changes) {
            told.clear();
            // told is emptied before each change, so each comparison covers only the followers
            // reached by that one change.
            c.change();
            QCOMPARE(told, c.told);
        }
        QCOMPARE(changed.count(), 2);  // only a lottery made current says so
    }

    void newCreatesALotteryAfterRefusingBadNames() {
        Fixture f;
        LotterySelectionWindow form(nullptr, f.folder.path(), f.shell);
        form.show();
        // The second state of the default group is picked. The row count and the name in row 1 are
        // kept, to check the list afterwards and to serve as a name that already exists.
        Choose(Named<QComboBox>(form, "ComboBoxState"), 1);
        const QString state = Named<QComboBox>(form, "ComboBoxState")->currentText();
        const int listed = form.lotteryList().recordCount();
        Named<QTableView>(form, "DBGridEhFBase")->selectRow(1);
        const std::string shipped = form.lotteryList().asString("Lottery_Name");
        std::vector<QString> seen;
        WhenModal<NewLotteryWindow>([&](NewLotteryWindow& create) {
            // The creation window's first values are recorded: its title, the group and state it
            // took from the selection window, the label, From "9" and Match "3".
            seen = {create.windowTitle(),
                    Named<QComboBox>(create, "ComboGroups")->currentText(),
                    Named<QComboBox>(create, "ComboBoxState")->currentText(),
                    Named<QLabel>(create, "Label1")->text(),
                    Named<QComboBox>(create, "RzComboBox2")->currentText(),
                    Named<QComboBox>(create, "RzComboBox3")->currentText()};
            Named<QPushButton>(create, "RzBitBtn2")->click();  // empty name
            // A leading blank in front of an existing name is still refused as a duplicate,
            // because names are trimmed when they are looked up.
            Named<QLineEdit>(create, "Edit1")->setText(QString::fromStdString(" " + shipped));
            Named<QPushButton>(create, "RzBitBtn2")->click();
            // A name that leads out of the program folder is refused with a message of its own
            // wording. The window stays open after all three refusals.
            Named<QLineEdit>(create, "Edit1")->setText("../outside");
            Named<QPushButton>(create, "RzBitBtn2")->click();
            QVERIFY(create.isVisible());
            Named<QLineEdit>(create, "Edit1")->setText("My Pick 4");
            // Index 1 of RzComboBox3 is Match "4". The file name checked below puts together the
            // name, the Match and the From: "My Pick 4" + "4" + "9" + ".dat" gives "My Pick
            // 449.dat".
            Named<QComboBox>(create, "RzComboBox3")->setCurrentIndex(1);
            Named<QPushButton>(create, "RzBitBtn2")->click();
        });
        // RzBitBtn1 opens the creation window modally, and the scripted callback above runs inside
        // it.
        Named<QPushButton>(form, "RzBitBtn1")->click();
        QCOMPARE(seen, (std::vector<QString>{"Create a New Lottery", "United States", state, "State:", "9", "3"}));
        const auto messages = f.shown("message");
        QCOMPARE(messages.size(), size_t(3));
        QCOMPARE(messages[0], QString("Lottery Name is empty!"));
        QCOMPARE(messages[1], QString("Lottery Name already exist!"));
        // The third message is the path refusal. Only its presence is checked, not its wording.
        QVERIFY(!messages[2].isEmpty());

        // Listed in its group and state; the list is back on the row it was on.
        Dataset& listedNow = form.lotteryList();
        // The selection list gains one row, yet stays on row 1, the row selected before the window
        // opened. The new lottery is the last row.
        QCOMPARE(listedNow.recordCount(), listed + 1);
        QCOMPARE(listedNow.recNo(), 1);
        listedNow.last();
        QCOMPARE(SettingsOfRow(listedNow).file, std::string("My Pick 449.dat"));
        QCOMPARE(SettingsOfRow(listedNow).bonus, 0);
    }

    void theCreationWindowsLabelFollowsItsGroup() {
        Fixture f;
        // The window is built directly on the data module and is not shown. Its group list is
        // filled by hand, because no selection window fills it here.
        NewLotteryWindow create(nullptr, f.data);
        Named<QComboBox>(create, "ComboGroups")->addItems({"United States", "Canada", "Other"});
        Choose(Named<QComboBox>(create, "ComboGroups"), 0);
        // In the creation window, United States takes the label "Satete:", unlike the selection
        // window, as CreationStateLabel also gives.
        QCOMPARE(Named<QLabel>(create, "Label1")->text(), QString("Satete:"));
        QVERIFY(Named<QComboBox>(create, "ComboBoxState")->count() > 0);
        Choose(Named<QComboBox>(create, "ComboGroups"), 1);
        QCOMPARE(Named<QLabel>(create, "Label1")->text(), QString("Country:"));
        QCOMPARE(Named<QComboBox>(create, "ComboBoxState")->currentText(), QString("Atlantic"));
        Choose(Named<QComboBox>(create, "ComboGroups"), 2);
        QCOMPARE(Named<QComboBox>(create, "ComboBoxState")->count(), 0);
        // RzBitBtn3 closes the window, and no row is added to group Other.
        Named<QPushButton>(create, "RzBitBtn3")->click();
        QCOMPARE(static_cast<int>(f.data.mainConnection.query("select * from lottery where Groups='Other'").size()), 0);
    }

    void filterSetsAreSavedAndLoadedThroughTheirDialogs() {
        Fixture f;
        MakeDirectory(f.folder.path() + "sets");
        f.data.mainConnection.execute("update filters set Checked='1', Condition='2-4' where ID = 3");
        const Rows saved = f.filterRows();
        // ScriptPath sets the path the next file dialog returns. Saving produces both Week1.FLT
        // and a Week1 folder holding the filters database.
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "sets/Week1"));
        SaveFilterSetCommand(nullptr, f.lottery, f.data);
        QCOMPARE(Dialogs::ShownSoFar().back().text, QString("Filters (*.FLT)|*.FLT"));
        QVERIFY(FileExists(f.folder.path() + "sets/Week1.FLT"));
        QVERIFY(FileExists(f.folder.path() + "sets/Week1/Filters_Data.mdb"));

        f.data.mainConnection.execute("update filters set Checked='0'");
        // The filter rows dataset is reopened after the checks are cleared, so the load has an
        // open set of rows to replace.
        f.data.filterRows.open();
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "sets/Week1.FLT"));
        LoadFilterSetCommand(nullptr, f.shell);
        QCOMPARE(f.filterRows(), saved);
        // Loading tells only the filter panel that its rows are new.
        QCOMPARE(f.calls, (std::vector<std::string>{"filter panel (new rows)"}));

        // A set whose folder lacks its database: the error, and nothing changed.
        f.calls.clear();
        f.data.mainConnection.execute("update filters set Checked='0'");
        const Rows before = f.filterRows();
        const std::string missing = f.folder.path() + "sets/Week2.FLT";
        Dialogs::ScriptPath(QString::fromStdString(missing));
        // Guarded returns false when the command fails. Week2.FLT and its folder were never made,
        // so the error names the database the set's folder should hold.
        QVERIFY(!Guarded([&] { LoadFilterSetCommand(nullptr, f.shell); }));
        QCOMPARE(f.shown("error").back(),
                 QString::fromStdString("Cannot find file:  " + f.folder.path() + "sets/Week2/Filters_Data.mdb"));
        // The failed load leaves the rows as they were and tells no follower.
        QCOMPARE(f.filterRows(), before);
        QVERIFY(f.calls.empty());
    }

    void projectsAreSavedAndOpenedThroughTheirDialogs() {
        Fixture f;
        MakeDirectory(f.lottery.folder);
        MakeDirectory(f.folder.path() + "projects");
        const std::string state = "[LotteryParam]\r\ni_TotalPage=1\r\n";
        f.folder.writeFile(f.lottery.name + "/Current_Set.ini", state);
        // The tickets file is part of what a project saves. It is opened again later, compared
        // with newer contents.
        f.folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
        const QString chosen = QString::fromStdString(f.folder.path() + "projects/Week1");
        Dialogs::ScriptPath(chosen);
        SaveProjectCommand(nullptr, f.shell);
        // Saving first asks the followers to store the project state, and no other follower is
        // told.
        QCOMPARE(f.calls, (std::vector<std::string>{"projectStateSaving"}));
        QCOMPARE(f.shown("message").back(), "Project has been saved to: " + chosen);
        const std::string file = f.folder.path() + "projects/Week1.pr2";
        // The .pr2 file receives the lottery's Current_Set.ini contents as they stood when saved.
        QCOMPARE(ReadWholeFile(file), state);

        // Saving over it asks once; No leaves the project as it was.
        f.folder.writeFile(f.lottery.name + "/Current_Set.ini", "[LotteryParam]\r\ni_TotalPage=5\r\n");
        Dialogs::ScriptPath(chosen + ".pr2");
        // Scripting No as the answer to the overwrite question means the save must stop. The file
        // still holds the first state, not i_TotalPage=5.
        Dialogs::ScriptAnswer(false);
        SaveProjectCommand(nullptr, f.shell);
        QCOMPARE(f.shown("question").back(), QString("File already exists, overwrite\uFF1F"));
        QCOMPARE(Dialogs::ShownSoFar().back().icon, Dialogs::Icon::Warning);
        QCOMPARE(ReadWholeFile(file), state);

        // Opening puts it back and shows the filter rows it brought.
        f.calls.clear();
        f.folder.writeFile("Data/Tickets.Txt", "9k9k9ktw");
        Dialogs::ScriptPath(QString::fromStdString(file));
        OpenProjectCommand(nullptr, f.shell);
        // Opening writes the saved state back into the lottery's folder and the saved tickets over
        // the newer ones. Only the filter panel is told of new rows.
        QCOMPARE(ReadWholeFile(f.lottery.folder + "Current_Set.ini"), state);
        QCOMPARE(ReadWholeFile(f.lottery.ticketsFile), std::string("1k2k3ktw"));
        QCOMPARE(f.shown("message").back(), QString::fromStdString("Project has been open from: " + file));
        QCOMPARE(f.calls, (std::vector<std::string>{"filter panel (new rows)"}));

        // A cancel changes nothing (the main window shows its state again all the same).
        f.calls.clear();
        // No new path is scripted for this call, so the dialog answers as cancelled and no
        // follower is told.
        OpenProjectCommand(nullptr, f.shell);
        QVERIFY(f.calls.empty());

        // Without its filters database nothing changes and the command fails.
        f.calls.clear();
        // The project's own filters database is removed and the tickets are changed. The failed
        // open then leaves the tickets untouched, so nothing of the project is restored.
        DeleteFileIfExists(f.folder.path() + "projects/Week1/Filters_Data.mdb");
        f.folder.writeFile("Data/Tickets.Txt", "9k9k9ktw");
        Dialogs::ScriptPath(QString::fromStdString(file));
        QVERIFY(!Guarded([&] { OpenProjectCommand(nullptr, f.shell); }));
        QCOMPARE(ReadWholeFile(f.lottery.ticketsFile), std::string("9k9k9ktw"));
        QVERIFY(f.calls.empty());
    }

    // A switch journal damaged since the start: each command sets it aside,
    // says so once, and does its work.
    void aJournalThatCannotBeReadIsSetAsideAndEachCommandGoesOn() {
        Fixture f;
        MakeDirectory(f.lottery.folder);
        MakeDirectory(f.folder.path() + "projects");
        f.folder.writeFile(f.lottery.name + "/Current_Set.ini", "[LotteryParam]\r\ni_TotalPage=1\r\n");
        f.folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
        const std::string project = f.folder.path() + "projects/Week1.pr2";
        // Each entry gives the command, the path its dialog returns, the message it shows itself
        // and a file its work must leave. An empty made means nothing is checked.
        const struct {
            const char* name;
            std::string chosen;
            std::function<void()> run;
            QString done;  // the command's own message, "" when it shows none
            std::string made;
        } commands[] = {
            {"Save Project", project, [&] { SaveProjectCommand(nullptr, f.shell); },
             QString::fromStdString("Project has been saved to: " + project),
             f.folder.path() + "projects/Week1/Tickets.Txt"},
            {"Load Project", project, [&] { OpenProjectCommand(nullptr, f.shell); },
             QString::fromStdString("Project has been open from: " + project), ""},
            {"Save All Filters", f.folder.path() + "projects/Set1",
             [&] { SaveFilterSetCommand(nullptr, f.lottery, f.data); }, "",
             f.folder.path() + "projects/Set1/Filters_Data.mdb"},
        };
        for (const auto& c : commands) {
            // The explicit length of ten keeps the embedded zero byte and everything after it. A
            // plain const char* constructor would stop at that byte.
            f.folder.writeFile("Switch_Journal.txt", std::string("\x01\xfe\0garbage", 10));
            // The shown dialogs are cleared, so the message count below covers only this command.
            Dialogs::ClearShown();
            Dialogs::ScriptPath(QString::fromStdString(c.chosen));
            QVERIFY2(Guarded(c.run), c.name);
            const std::vector<QString> messages = f.shown("message");
            // The first message names the path the damaged journal was renamed to, and only the
            // command's own message may follow it.
            QVERIFY2(!messages.empty() && messages.front().contains(QString::fromStdString(
                                              "set aside as \"" + f.folder.path() + "Switch_Journal.damaged.txt\"")),
                     c.name);
            QCOMPARE(messages.size(), c.done.isEmpty() ? size_t(1) : size_t(2));
            if (!c.done.isEmpty()) QCOMPARE(messages.back(), c.done);
            QVERIFY2(c.made.empty() || FileExists(c.made), c.name);
            // The original journal is gone. The set-aside copy is deleted, and the check that the
            // delete succeeded proves the copy existed, before the next command writes a fresh
            // damaged journal.
            QVERIFY2(!PathExists(f.folder.path() + "Switch_Journal.txt"), c.name);
            QVERIFY(DeleteFileIfExists(f.folder.path() + "Switch_Journal.damaged.txt"));
        }
    }
};

QTEST_MAIN(LotteryWindowTest)
#include "lottery_window_test.moc"
