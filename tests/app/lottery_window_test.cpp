// The lottery selection and creation windows, the "Select Lottery" command,
// and the commands of projects and filter sets (Qt Test, offscreen).
#include "app/filterscopy.h"
#include "app/lotterylist.h"
#include "app/ui/lotteryform.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"

#include "shellwindowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

using Rows = std::vector<std::vector<FieldValue>>;

void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);  // as the user's choice does
}

struct Fixture : ShellWindowFixture {
    Rows filterRows() { return data.daConnect.query("select * from filters order by rowid"); }
    std::string ini() const { return folder.path() + "Lottery_Set.ini"; }
    // The lotteries of a group and state, as the table lists them.
    int lotteryCount(const std::string& group, const std::string& state) {
        return static_cast<int>(data.daConnect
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
        const std::string settings = ReadWholeFile(f.ini());
        TLotteryForm form(nullptr, f.folder.path(), f.data, f.hooks());
        form.show();
        QCOMPARE(form.windowTitle(), QString("Select Lottery"));
        QCOMPARE(form.ComboGroups->currentText(), QString("United States"));
        QCOMPARE(form.Label1->text(), QString("State:"));
        QVERIFY(form.ComboBoxState->count() > 0);
        QCOMPARE(form.ComboBoxState->currentIndex(), 0);
        const std::string firstState = form.ComboBoxState->currentText().toStdString();
        QCOMPARE(form.lotteriesGrid->model()->rowCount(), f.lotteryCount("United States", firstState));

        Choose(form.ComboGroups, 1);
        QCOMPARE(form.Label1->text(), QString("State:"));
        QCOMPARE(form.ComboBoxState->currentText(), QString("Atlantic"));
        QCOMPARE(form.lotteriesGrid->model()->rowCount(), f.lotteryCount("Canada", "Atlantic"));
        Choose(form.ComboBoxState, form.ComboBoxState->count() - 1);
        const std::string lastState = form.ComboBoxState->currentText().toStdString();
        QCOMPARE(form.lotteriesGrid->model()->rowCount(), f.lotteryCount("Canada", lastState));

        // A group without lotteries: no state, no lottery, and OK writes nothing.
        Choose(form.ComboGroups, 2);
        QCOMPARE(form.Label1->text(), QString("Country:"));
        QCOMPARE(form.ComboBoxState->count(), 0);
        QCOMPARE(form.lotteriesGrid->model()->rowCount(), 0);
        form.okButton->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(ReadWholeFile(f.ini()), settings);
        QVERIFY(f.calls.empty());
        QVERIFY(!f.data.QueLottery.active());
        QCOMPARE(f.Shown("error").size(), size_t(0));
    }

    void okMakesTheChosenLotteryCurrentWithItsOwnFilters() {
        Fixture f;
        // The chosen lottery's folder keeps filter conditions of its own.
        Connection filtersDb;
        f.data.daConnect.execute("update filters set Checked='1', Condition='7-9' where ID = 6");
        const Rows itsOwn = f.filterRows();
        const std::string chosenFolder = f.folder.path() + "Atlantic Midday Pick-4/";
        MakeDirectory(chosenFolder);
        SaveFilterSet(f.data.daConnect, filtersDb, f.folder.path(), f.folder.path() + "x");
        QVERIFY(CopyFileReplacing(f.folder.path() + "x/Filters_Data.mdb", chosenFolder + kFiltersDatabaseName));
        f.data.daConnect.execute("update filters set Checked='0', Condition=''");

        TLotteryForm form(nullptr, f.folder.path(), f.data, f.hooks());
        form.show();
        Choose(form.ComboGroups, 1);
        form.lotteriesGrid->selectRow(1);
        QCOMPARE(f.data.QueLottery.asString("Lottery_Name"), std::string("Atlantic Midday Pick-4"));
        form.okButton->click();
        QVERIFY(!form.isVisible());

        const LotterySettings chosen = ReadLotterySettings(f.ini());
        QCOMPARE(chosen.name, std::string("Atlantic Midday Pick-4"));
        QCOMPARE(chosen.match, 4);
        QCOMPARE(chosen.bonus, 0);
        QCOMPARE(chosen.file, std::string("Atlantic_Midday_Pick-4.dat"));
        QCOMPARE(ReadSelectFormState(f.ini()), (SelectFormState{1, 0, 2}));
        QCOMPARE(f.filterRows(), itsOwn);
        QCOMPARE(f.calls, (std::vector<std::string>{"refreshFilterGrids", "loadLotterySettings"}));

        // The next show comes back to that choice.
        TLotteryForm again(nullptr, f.folder.path(), f.data, f.hooks());
        again.show();
        QCOMPARE(again.ComboGroups->currentText(), QString("Canada"));
        QCOMPARE(again.ComboBoxState->currentIndex(), 0);
        QCOMPARE(f.data.QueLottery.recNo(), 1);
        QCOMPARE(again.lotteriesGrid->currentIndex().row(), 1);
    }

    void aLotteryWithoutFiltersKeepsTheConditions() {
        Fixture f;
        f.data.daConnect.execute("update filters set Condition='1-2' where ID = 1");
        const Rows before = f.filterRows();
        TLotteryForm form(nullptr, f.folder.path(), f.data, f.hooks());
        form.show();
        form.okButton->click();
        QCOMPARE(f.filterRows(), before);
        QCOMPARE(f.calls, (std::vector<std::string>{"loadLotterySettings"}));
    }

    void aStoredChoiceThatNoLongerFitsLeavesTheWindowUsable() {
        Fixture f;
        f.folder.writeFile("Lottery_Set.ini", "[SelectForm]\r\nGroup=7\r\nState=99\r\nRecNo=500\r\n");
        TLotteryForm form(nullptr, f.folder.path(), f.data, f.hooks());
        form.show();
        QCOMPARE(form.ComboGroups->currentIndex(), 0);
        QCOMPARE(form.ComboBoxState->currentIndex(), 0);
        QCOMPARE(f.data.QueLottery.recNo(), f.data.QueLottery.recordCount() - 1);
        QCOMPARE(f.Shown("error").size(), size_t(0));
    }

    // At a first start the window opens on the lottery the shipped settings
    // make current, not on the first row of the first state.
    void aFirstStartOpensOnTheShippedCurrentLottery() {
        TestProgramFolder folder(TestProgramFolder::Contents::AsShipped);
        TDataMod data;
        data.daConnect.setDatabasePath(MainDatabasePath(folder.path()));
        data.daConnect.open();
        const std::string shipped = ReadLotterySettings(folder.path() + "Lottery_Set.ini").name;
        QCOMPARE(shipped, std::string("New York Evening Pick-3"));
        TLotteryForm form(nullptr, folder.path(), data, {});
        form.show();
        QCOMPARE(form.ComboGroups->currentText(), QString("United States"));
        QCOMPARE(form.ComboBoxState->currentText(), QString("New York"));
        QCOMPARE(data.QueLottery.asString("Lottery_Name"), shipped);
        const QModelIndex current = form.lotteriesGrid->currentIndex();
        QCOMPARE(current.siblingAtColumn(0).data().toString(), QString::fromStdString(shipped));
        form.close();
    }

    void closeWritesNothing() {
        Fixture f;
        const std::string settings = ReadWholeFile(f.ini());
        TLotteryForm form(nullptr, f.folder.path(), f.data, f.hooks());
        form.show();
        Choose(form.ComboGroups, 1);
        form.closeButton->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(ReadWholeFile(f.ini()), settings);
        QVERIFY(f.calls.empty());
        QVERIFY(!f.data.QueLottery.active());
    }

    void selectLotteryCommandKeepsTheFiltersAndReloadsTheProjectStateEitherWay() {
        Fixture f;
        MakeDirectory(f.lottery.folder);
        f.data.daConnect.execute("update filters set Condition='4' where ID = 2");
        WhenModal<TLotteryForm>([](TLotteryForm& form) { form.closeButton->click(); });
        OpenSelectLottery(nullptr, f.lottery, f.data, f.hooks());
        QCOMPARE(f.calls, (std::vector<std::string>{"closeStatisticsWindow", "loadProjectSettings"}));
        Connection saved;
        saved.setDatabasePath(f.lottery.folder + kFiltersDatabaseName);
        saved.open();
        QCOMPARE(saved.query("select * from Filters order by rowid"), f.filterRows());
        QVERIFY(FindWindow<TLotteryForm>() == nullptr);

        f.calls.clear();
        WhenModal<TLotteryForm>([](TLotteryForm& form) { form.okButton->click(); });
        OpenSelectLottery(nullptr, f.lottery, f.data, f.hooks());
        QCOMPARE(f.calls,
                 (std::vector<std::string>{"closeStatisticsWindow", "loadLotterySettings", "loadProjectSettings"}));
    }

    void newCreatesALotteryAfterRefusingBadNames() {
        Fixture f;
        TLotteryForm form(nullptr, f.folder.path(), f.data, f.hooks());
        form.show();
        Choose(form.ComboBoxState, 1);
        const QString state = form.ComboBoxState->currentText();
        const int listed = f.data.QueLottery.recordCount();
        form.lotteriesGrid->selectRow(1);
        const std::string shipped = f.data.QueLottery.asString("Lottery_Name");
        std::vector<QString> seen;
        WhenModal<TNewLotteryForm>([&](TNewLotteryForm& create) {
            seen = {create.windowTitle(),  create.ComboGroups->currentText(), create.ComboBoxState->currentText(),
                    create.Label1->text(), create.fromBox->currentText(),     create.matchBox->currentText()};
            create.okButton->click();  // empty name
            create.Edit1->setText(QString::fromStdString(" " + shipped));
            create.okButton->click();
            create.Edit1->setText("../outside");
            create.okButton->click();
            QVERIFY(create.isVisible());
            create.Edit1->setText("My Pick 4");
            create.matchBox->setCurrentIndex(1);
            create.okButton->click();
        });
        form.newButton->click();
        QCOMPARE(seen, (std::vector<QString>{"Create a New Lottery", "United States", state, "State:", "9", "3"}));
        const auto messages = f.Shown("message");
        QCOMPARE(messages.size(), size_t(3));
        QCOMPARE(messages[0], QString("Lottery Name is empty!"));
        QCOMPARE(messages[1], QString("Lottery Name already exist!"));
        QVERIFY(!messages[2].isEmpty());

        // Listed in its group and state; the list is back on the row it was on.
        QCOMPARE(f.data.QueLottery.recordCount(), listed + 1);
        QCOMPARE(f.data.QueLottery.recNo(), 1);
        f.data.QueLottery.last();
        QCOMPARE(SettingsOfRow(f.data.QueLottery).file, std::string("My Pick 449.dat"));
        QCOMPARE(SettingsOfRow(f.data.QueLottery).bonus, 0);
    }

    void theCreationWindowsLabelFollowsItsGroup() {
        Fixture f;
        TNewLotteryForm create(nullptr, f.data);
        create.ComboGroups->addItems({"United States", "Canada", "Other"});
        Choose(create.ComboGroups, 0);
        QCOMPARE(create.Label1->text(), QString("Satete:"));
        QVERIFY(create.ComboBoxState->count() > 0);
        Choose(create.ComboGroups, 1);
        QCOMPARE(create.Label1->text(), QString("Country:"));
        QCOMPARE(create.ComboBoxState->currentText(), QString("Atlantic"));
        Choose(create.ComboGroups, 2);
        QCOMPARE(create.ComboBoxState->count(), 0);
        create.closeButton->click();
        QCOMPARE(static_cast<int>(f.data.daConnect.query("select * from lottery where Groups='Other'").size()), 0);
    }

    void filterSetsAreSavedAndLoadedThroughTheirDialogs() {
        Fixture f;
        MakeDirectory(f.folder.path() + "sets");
        f.data.daConnect.execute("update filters set Checked='1', Condition='2-4' where ID = 3");
        const Rows saved = f.filterRows();
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "sets/Week1"));
        SaveFilterSetCommand(nullptr, f.lottery, f.data);
        QCOMPARE(Dialogs::ShownSoFar().back().text, QString("Filters (*.FLT)|*.FLT"));
        QVERIFY(FileExists(f.folder.path() + "sets/Week1.FLT"));
        QVERIFY(FileExists(f.folder.path() + "sets/Week1/Filters_Data.mdb"));

        f.data.daConnect.execute("update filters set Checked='0'");
        f.data.QueFilters.open();
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "sets/Week1.FLT"));
        LoadFilterSetCommand(nullptr, f.data, f.hooks());
        QCOMPARE(f.filterRows(), saved);
        QCOMPARE(f.calls, (std::vector<std::string>{"refreshFilterGrids"}));

        // A set whose folder lacks its database: the error, and nothing changed.
        f.calls.clear();
        f.data.daConnect.execute("update filters set Checked='0'");
        const Rows before = f.filterRows();
        const std::string missing = f.folder.path() + "sets/Week2.FLT";
        Dialogs::ScriptPath(QString::fromStdString(missing));
        QVERIFY(!Guarded([&] { LoadFilterSetCommand(nullptr, f.data, f.hooks()); }));
        QCOMPARE(f.Shown("error").back(),
                 QString::fromStdString("Cannot find file:  " + f.folder.path() + "sets/Week2/Filters_Data.mdb"));
        QCOMPARE(f.filterRows(), before);
        QVERIFY(f.calls.empty());
    }

    void projectsAreSavedAndOpenedThroughTheirDialogs() {
        Fixture f;
        MakeDirectory(f.lottery.folder);
        MakeDirectory(f.folder.path() + "projects");
        const std::string state = "[LotteryParam]\r\ni_TotalPage=1\r\n";
        f.folder.writeFile(f.lottery.name + "/Current_Set.ini", state);
        f.folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
        const QString chosen = QString::fromStdString(f.folder.path() + "projects/Week1");
        Dialogs::ScriptPath(chosen);
        SaveProjectCommand(nullptr, f.lottery, f.data, f.hooks());
        QCOMPARE(f.calls, (std::vector<std::string>{"saveProjectSettings"}));
        QCOMPARE(f.Shown("message").back(), "Project has been saved to: " + chosen);
        const std::string file = f.folder.path() + "projects/Week1.pr2";
        QCOMPARE(ReadWholeFile(file), state);

        // Saving over it asks once; No leaves the project as it was.
        f.folder.writeFile(f.lottery.name + "/Current_Set.ini", "[LotteryParam]\r\ni_TotalPage=5\r\n");
        Dialogs::ScriptPath(chosen + ".pr2");
        Dialogs::ScriptAnswer(false);
        SaveProjectCommand(nullptr, f.lottery, f.data, f.hooks());
        QCOMPARE(f.Shown("question").back(), QString("File already exists, overwrite\uFF1F"));
        QCOMPARE(Dialogs::ShownSoFar().back().icon, Dialogs::Icon::Warning);
        QCOMPARE(ReadWholeFile(file), state);

        // Opening puts it back and reloads the main window.
        f.calls.clear();
        f.folder.writeFile("Data/Tickets.Txt", "9k9k9ktw");
        Dialogs::ScriptPath(QString::fromStdString(file));
        OpenProjectCommand(nullptr, f.lottery, f.data, f.hooks());
        QCOMPARE(ReadWholeFile(f.lottery.folder + "Current_Set.ini"), state);
        QCOMPARE(ReadWholeFile(f.lottery.ticketsFile), std::string("1k2k3ktw"));
        QCOMPARE(f.Shown("message").back(), QString::fromStdString("Project has been open from: " + file));
        QCOMPARE(f.calls, (std::vector<std::string>{"refreshFilterGrids", "formShow"}));

        // A cancel still reloads the main window.
        f.calls.clear();
        OpenProjectCommand(nullptr, f.lottery, f.data, f.hooks());
        QCOMPARE(f.calls, (std::vector<std::string>{"formShow"}));

        // Without its filters database nothing changes and the main window is not reloaded.
        f.calls.clear();
        DeleteFileIfExists(f.folder.path() + "projects/Week1/Filters_Data.mdb");
        f.folder.writeFile("Data/Tickets.Txt", "9k9k9ktw");
        Dialogs::ScriptPath(QString::fromStdString(file));
        QVERIFY(!Guarded([&] { OpenProjectCommand(nullptr, f.lottery, f.data, f.hooks()); }));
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
        const struct {
            const char* name;
            std::string chosen;
            std::function<void()> run;
            QString done;  // the command's own message, "" when it shows none
            std::string made;
        } commands[] = {
            {"Save Project", project, [&] { SaveProjectCommand(nullptr, f.lottery, f.data, f.hooks()); },
             QString::fromStdString("Project has been saved to: " + project),
             f.folder.path() + "projects/Week1/Tickets.Txt"},
            {"Load Project", project, [&] { OpenProjectCommand(nullptr, f.lottery, f.data, f.hooks()); },
             QString::fromStdString("Project has been open from: " + project), ""},
            {"Save All Filters", f.folder.path() + "projects/Set1",
             [&] { SaveFilterSetCommand(nullptr, f.lottery, f.data); }, "",
             f.folder.path() + "projects/Set1/Filters_Data.mdb"},
        };
        for (const auto& c : commands) {
            f.folder.writeFile("Switch_Journal.txt", std::string("\x01\xfe\0garbage", 10));
            Dialogs::ClearShown();
            Dialogs::ScriptPath(QString::fromStdString(c.chosen));
            QVERIFY2(Guarded(c.run), c.name);
            const std::vector<QString> messages = f.Shown("message");
            QVERIFY2(!messages.empty() && messages.front().contains(QString::fromStdString(
                                              "set aside as \"" + f.folder.path() + "Switch_Journal.damaged.txt\"")),
                     c.name);
            QCOMPARE(messages.size(), c.done.isEmpty() ? size_t(1) : size_t(2));
            if (!c.done.isEmpty()) QCOMPARE(messages.back(), c.done);
            QVERIFY2(c.made.empty() || FileExists(c.made), c.name);
            QVERIFY2(!PathExists(f.folder.path() + "Switch_Journal.txt"), c.name);
            QVERIFY(DeleteFileIfExists(f.folder.path() + "Switch_Journal.damaged.txt"));
        }
    }
};

QTEST_MAIN(LotteryWindowTest)
#include "lottery_window_test.moc"
