// The program's settings file and databases as the start finds them: numbers
// no lottery has, and a file that is there but cannot be read (a folder, a
// loop of links).
#include "app/ui/mainwindow.h"
#include "core/lottery.h"
#include "core/ui/shellcontext.h"
#include "platform/lockfile.h"
#include "platform/process.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "statistics/ui/statisticcommands.h"
#include "tickets/ui/positionpanel.h"

#include "support/mainwindowrun.h"
#include "support/partof.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"
#include "support/ticketscontrols.h"
#include "support/unreadablepath.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

const std::string kOhioSettings =
    "[PlayLottery]\r\nLotteryName=Ohio Midday Pick-3\r\nLotteryFile=Ohio_Midday_Pick-3.dat\r\n";

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class SettingsFilesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void numbersOutOfBoundsGetTheirDefaultsWithAMessage() {
        TestProgramFolder folder;
        const std::string ini = folder.path() + "Lottery_Set.ini";
        folder.writeFile("Lottery_Set.ini", kOhioSettings + "From=9\r\nMatch=3\r\nBouns=0\r\n");
        folder.writeDrawings("Ohio_Midday_Pick-3.dat", {"1/2/2003 1 2 3", "1/3/2003 4 5 6"});
        MainWindowRun run;
        run.show();
        QVERIFY(ShownOfKind("message").empty());
        struct Case {
            const char* key;
            const char* value;
            int Lottery::*member;
            int expected;
        };
        const Case cases[] = {
            {"From", "0", &Lottery::fromNumber, 9},   {"From", "100", &Lottery::fromNumber, 9},
            {"Match", "0", &Lottery::matchCount, 4},  {"Match", "21", &Lottery::matchCount, 4},
            {"Bouns", "-1", &Lottery::bonusCount, 1}, {"Bouns", "21", &Lottery::bonusCount, 1},
        };
        for (const Case& c : cases) {
            const QString what = QString("%1=%2").arg(c.key, c.value);
            folder.writeFile("Lottery_Set.ini", kOhioSettings + c.key + "=" + c.value + "\r\n");
            Dialogs::ClearShown();
            run.window().loadLotterySettings();
            QVERIFY2(run.lottery().*c.member == c.expected, qPrintable(what));
            QCOMPARE(run.lottery().name, std::string("Ohio Midday Pick-3"));
            const auto shown = ShownOfKind("message");
            QVERIFY2(shown.size() == 1, qPrintable(what));
            QVERIFY2(
                shown[0].text.contains(", not " + QString(c.value) + ": the default " + QString::number(c.expected) +
                                       " is used (" + Q(ini) + ", key " + c.key + ")"),
                qPrintable(shown[0].text));
        }
    }

    // The largest lottery the bounds let through keeps every list it sizes
    // small: every statistics page, the random lines and the default
    // conditions come at once.
    void theLargestLotteryTheBoundsAllowStaysWorkable() {
        TestProgramFolder folder;
        folder.writeFile("Lottery_Set.ini", kOhioSettings + "From=99\r\nMatch=20\r\nBouns=20\r\n");
        std::vector<std::string> drawings;
        for (int day = 1; day <= 28; ++day) drawings.push_back("2/" + std::to_string(day) + "/2003 1 2 3");
        folder.writeDrawings("Ohio_Midday_Pick-3.dat", drawings);
        MainWindowRun run;
        run.show();
        MainWindow& w = run.window();
        QCOMPARE(run.lottery().matchCount, 20);
        QVERIFY(ShownOfKind("message").empty());
        RandomCountBox(PartOf<PositionPanel>(w))
            ->setCurrentIndex(RandomCountBox(PartOf<PositionPanel>(w))->count() - 1);  // "200"
        GenerateRandomLinesButton(PartOf<PositionPanel>(w))->click();
        QCOMPARE(RandomLinesList(PartOf<PositionPanel>(w))->count(), 200);
        QCOMPARE(RandomLinesList(PartOf<PositionPanel>(w))->item(0)->text().split(' ').size(), 20);
        w.buildDefaultConditions(20);
        for (int page = 0; page < 16; ++page) {
            OpenStatistics(&w, w.context(), page);
        }
        OpenStatisticsChart(&w, w.context());
        CloseStatistics();
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // A folder, a FIFO or a loop of links in place of Lottery_Set.ini is said
    // to be unreadable, as a file without permission is, naming what it is; the default lottery does
    // not silently take over.
    void aSettingsFileThatCannotBeReadIsSaidSo() {
        for (const Unreadable kind : kUnreadableKinds) {
            TestProgramFolder folder;
            folder.writeFile("Lottery_Set.ini", kOhioSettings);
            const UnreadableAt unreadable(folder.path() + "Lottery_Set.ini", kind);
            MainWindowRun run;
            run.show();
            QVERIFY2(
                ShownTexts("error") == QStringList{Q(SettingsFileUnreadable(folder.path() + "Lottery_Set.ini", kind))},
                Describe(kind));
            QVERIFY2(run.lottery().name != "Delaware Midday Pick-4", Describe(kind));
        }
    }

    // The main database likewise: not "does not exist".
    void aMainDatabaseThatCannotBeReadIsSaidSo() {
        for (const Unreadable kind : kUnreadableKinds) {
            TestProgramFolder folder;
            const std::string path = folder.path() + "Data/Ombrel_data.mdb";
            const UnreadableAt unreadable(path, kind);
            MainWindowRun run;
            const QStringList errors = ShownTexts("error");
            QVERIFY2(errors.size() == 1, Describe(kind));
            QCOMPARE(errors[0], "Cannot open the database \"" + Q(path) + "\": the file cannot be read.");
        }
    }

    // A start that makes the lottery's folder while another copy of the
    // program is at work on the files (it holds the switch lock) shows the
    // lottery all the same; the default conditions it would build are not
    // built, and a message says why.
    void aNewLotteryFolderWhileAnotherCopyIsAtWorkGetsNoConditionsAndSaysWhy() {
        TestProgramFolder folder;
        folder.writeFile("Lottery_Set.ini", kOhioSettings + "From=9\r\nMatch=3\r\nBouns=0\r\n");
        folder.writeDrawings("Ohio_Midday_Pick-3.dat", {"1/2/2003 1 2 3", "1/3/2003 4 5 6"});
        StartRunIn(folder.path());
        const std::optional<LockFile> anotherCopy = LockFile::tryToHold(folder.path() + kSwitchLockName);
        QVERIFY(anotherCopy);
        {
            MainWindowRun run;
            const auto conditions = run.data().mainConnection.query("select Condition from filters order by rowid");
            run.show();
            QCOMPARE(run.lottery().name, std::string("Ohio Midday Pick-3"));
            QVERIFY(DirectoryExists(run.lottery().folder));
            QCOMPARE(ShownTexts("message"), QStringList{Q(kAnotherCopyAtWork)});
            QCOMPARE(MainWindowRun::errorBoxes(), 0);
            QVERIFY(run.data().mainConnection.query("select Condition from filters order by rowid") == conditions);
        }
        StartRunIn("");
    }

    // A main database SQLite cannot read, damaged in its header or in its
    // pages, is reported once at start, naming the file: not once by the data
    // module and again by the main window's first show.
    void aDamagedMainDatabaseIsReportedOnce() {
        const struct {
            const char* name;
            size_t from, to;  // the bytes spoilt
            std::string message;
        } cases[] = {
            {"its header", 0, 100, "Cannot open the database \"%1\": the file is not a database of this program."},
            {"its pages", 4096, std::string::npos,
             "The database \"%1\" is damaged (database disk image is malformed)."},
        };
        for (const auto& c : cases) {
            TestProgramFolder folder;
            const std::string path = folder.path() + "Data/Ombrel_data.mdb";
            std::string bytes = ReadWholeFile(path);
            for (size_t i = c.from; i < std::min(c.to, bytes.size()); ++i) bytes[i] = static_cast<char>(0xA5);
            ReplaceFileAtomically(path, bytes);
            Dialogs::ClearShown();
            MainWindowRun run;
            run.show();
            QVERIFY2(ShownTexts("error") == QStringList{QString::fromStdString(c.message).arg(Q(path))},
                     qPrintable(QString(c.name) + ": " + ShownTexts("error").join(" | ")));
        }
    }
};

QTEST_MAIN(SettingsFilesWindowTest)
#include "settingsfiles_window_test.moc"
