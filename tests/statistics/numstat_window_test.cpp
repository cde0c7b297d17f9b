// The tickets numbers statistics window, offscreen, on a throw-away program
// folder: its settings, its picture, the count into `nsStat` and the filter.
#include "core/ui/progresswindow.h"
#include "platform/inifile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"
#include "statistics/ui/numbersstatisticswindow.h"

#include "support/lotterywindowrun.h"
#include "support/namedchild.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// The section name must match the header that the window writes, as the stored-file check in the
// first test shows.
const std::string kSection = "Multi-Number Combination of Stat";

// Packs the three size buttons' states as three digits, then a space and the checkbox state: "010
// 1" means the second size is chosen and the checkbox is ticked.
QString Chosen(const NumbersStatisticsWindow& form) {
    return QString("%1%2%3 %4")
        .arg(int(Named<QRadioButton>(form, "nsRadioButton1")->isChecked()))
        .arg(int(Named<QRadioButton>(form, "nsRadioButton2")->isChecked()))
        .arg(int(Named<QRadioButton>(form, "nsRadioButton3")->isChecked()))
        .arg(int(Named<QCheckBox>(form, "onlyCheckBox")->isChecked()));
}

// Builds tickets text: each number is followed by "k" and each ticket is closed by "tw", or by
// "yw" for the last one when tagLast is set, and the whole is ended by "p"; for example, {{1, 2}}
// gives "1k2ktwp".
std::string Tickets(const std::vector<std::vector<int>>& tickets, bool tagLast = false) {
    std::string bytes;
    for (size_t i = 0; i < tickets.size(); ++i) {
        for (int n : tickets[i]) bytes += std::to_string(n) + "k";
        bytes += tagLast && i + 1 == tickets.size() ? "yw" : "tw";
    }
    return bytes + "p";
}

}  // namespace

// Each slot builds its own LotteryWindowRun, so choices and tickets written by one test never
// reach the next.
class NumstatWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheStoredChoicesAndAnEmptyGrid() {
        LotteryWindowRun run;
        // An earlier result in the table does not show until "Stat. " runs.
        run.dataModule.mainConnection.execute("insert into nsStat values (1, '0', 5, '100.00%')");
        // The window is modal and OpenNumbersStatistics returns only once it closes, so the checks
        // are queued to run from inside that call's event loop, after the window is shown.
        QTimer::singleShot(0, [] {
            NumbersStatisticsWindow* shown = FindWindow<NumbersStatisticsWindow>();
            QVERIFY(shown);
            QVERIFY(shown->isModal());
            NumbersStatisticsWindow& form = *shown;
            QCOMPARE(form.windowTitle(), QString("Tickets Numbers Statistics"));
            QCOMPARE(Chosen(form), QString("010 1"));  // no stored keys
            // The grid stays empty even though nsStat already holds a row.
            QCOMPARE(Named<DataGrid>(form, "nsDBGridEh")->model()->rowCount(), 0);
            QCOMPARE(Named<QTabWidget>(form, "RzPageControl1")->tabText(0),
                     QString("Multi-Number Combination of Stat."));
            QCOMPARE(Named<QRadioButton>(form, "nsRadioButton3")->toolTip(), QString("Full Wheels"));
            QStringList exports;
            // The export menu's actions must keep this order; another test triggers the second one
            // as "Save To Txt".
            for (QAction* a : Named<QPushButton>(form, "MenuButtonOne")->menu()->actions()) exports << a->text();
            QCOMPARE(exports, QStringList({"Save To Html", "Save To Txt", "Save To Excel"}));
            Named<QRadioButton>(form, "nsRadioButton3")->click();
            Named<QCheckBox>(form, "onlyCheckBox")->click();
            // This click closes the window; without it OpenNumbersStatistics would not return and
            // the test would hang.
            Named<QPushButton>(form, "RzBitBtn3")->click();
        });
        OpenNumbersStatistics(nullptr, run.lottery, run.dataModule);
        QVERIFY(!FindWindow<NumbersStatisticsWindow>());

        const std::string ini = run.lottery.folder + "Current_Set.ini";
        // The keys are written in button order, then the checkbox, with CRLF line ends.
        QCOMPARE(ReadWholeFile(ini), std::string("[Multi-Number Combination of Stat]\r\nnsRadioButton1=0\r\n"
                                                 "nsRadioButton2=0\r\nnsRadioButton3=1\r\nonlyCheckBox=0\r\n"));
        // A fresh window reads the file back, so the choices made above come back.
        NumbersStatisticsWindow again(nullptr, run.lottery, run.dataModule);
        again.show();
        QCOMPARE(Chosen(again), QString("001 0"));
    }

    void radioButtonsFormOneGroupAndStoredKeysApplyInOrder() {
        LotteryWindowRun run;
        IniFile ini(run.lottery.folder + "Current_Set.ini");
        ini.writeBool(kSection, "nsRadioButton1", true);
        ini.writeBool(kSection, "nsRadioButton2", true);
        ini.writeBool(kSection, "nsRadioButton3", false);
        {
            NumbersStatisticsWindow form(nullptr, run.lottery, run.dataModule);
            form.show();
            // Both first keys are stored true, and applying them in order lets the second uncheck
            // the first; the absent checkbox key opens ticked.
            QCOMPARE(Chosen(form), QString("010 1"));  // the later key wins
            Named<QRadioButton>(form, "nsRadioButton1")->click();
            QCOMPARE(Chosen(form), QString("100 1"));
            // The first button gives a chosen size of 1, and the third gives 3, as a later test
            // shows.
            QCOMPARE(form.chosenSize(), 1);
        }
        ini.writeBool(kSection, "nsRadioButton2", false);
        ini.writeBool(kSection, "nsRadioButton1", false);
        NumbersStatisticsWindow form(nullptr, run.lottery, run.dataModule);
        form.show();
        // With every size key false, no size is chosen.
        QCOMPARE(form.chosenSize(), 0);
        run.setTickets(Tickets({{1, 2, 3}}));
        Named<QPushButton>(form, "statBitBtn")->click();  // no size chosen: nothing to count
        QCOMPARE(Named<DataGrid>(form, "nsDBGridEh")->model()->rowCount(), 0);
        QVERIFY(run.shown("error").empty());
    }

    // Assistive technology hears three radio buttons of one group; the arrow
    // keys move the choice within it, and the stored "none chosen" still opens.
    void sizeChoicesAreOneRadioGroupToAssistiveTechnology() {
        // All three keys are stored false, so the window opens with no size chosen and no error.
        LotteryWindowRun run;
        IniFile ini(run.lottery.folder + "Current_Set.ini");
        for (const char* key : {"nsRadioButton1", "nsRadioButton2", "nsRadioButton3"})
            ini.writeBool(kSection, key, false);
        NumbersStatisticsWindow form(nullptr, run.lottery, run.dataModule);
        form.show();
        QCOMPARE(Chosen(form), QString("000 1"));
        // Each button must report the radio-button role and be checkable, and none is checked yet.
        for (QRadioButton* button :
             {Named<QRadioButton>(form, "nsRadioButton1"), Named<QRadioButton>(form, "nsRadioButton2"),
              Named<QRadioButton>(form, "nsRadioButton3")}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(spoken->role(), QAccessible::RadioButton);
            QVERIFY(spoken->state().checkable);
            QVERIFY(!spoken->state().checked);
        }
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Named<QRadioButton>(form, "nsRadioButton2"))->text(QAccessible::Name),
            QString("2 Number: 100 lines"));

        Named<QRadioButton>(form, "nsRadioButton2")->click();
        QCOMPARE(Chosen(form), QString("010 1"));
        QVERIFY(QAccessible::queryAccessibleInterface(Named<QRadioButton>(form, "nsRadioButton2"))->state().checked);
        // The arrow key reaches the button only in an active window with the button focused, so
        // these steps come first.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Named<QRadioButton>(form, "nsRadioButton2")->setFocus();
        // Right arrow moves the check to the next button of the group: from size 2 to size 3.
        QTest::keyClick(Named<QRadioButton>(form, "nsRadioButton2"), Qt::Key_Right);
        QCOMPARE(Chosen(form), QString("001 1"));
        QCOMPARE(form.chosenSize(), 3);
        Named<QRadioButton>(form, "nsRadioButton3")->click();  // the chosen one stays chosen
        QCOMPARE(Chosen(form), QString("001 1"));
        // Checking from code still unchecks the others of the group.
        Named<QRadioButton>(form, "nsRadioButton1")->setChecked(true);
        QCOMPARE(Chosen(form), QString("100 1"));
    }

    void statCountsTheTicketsAndTheFilterKeepsRowNumbers() {
        LotteryWindowRun run;
        // The counts below total 8, not the 9 numbers written, because the first ticket's repeated
        // 1 counts once; so 2 appears 3 times, and 3 / 8 gives 37.50%.
        run.setTickets(Tickets({{1, 1, 2}, {2, 3, 4}, {1, 2, 3}}, true));
        NumbersStatisticsWindow form(nullptr, run.lottery, run.dataModule);
        form.show();
        Named<QRadioButton>(form, "nsRadioButton1")->click();
        const std::vector<std::string> filesBefore = run.folder.files();
        Named<QPushButton>(form, "statBitBtn")->click();
        QVERIFY(run.shown("error").empty());
        // Fields are row number, number, count and share; the rows begin at 2 because number 0,
        // never drawn, is filtered out.
        QCOMPARE(GridRows(*Named<DataGrid>(form, "nsDBGridEh")->model()),
                 QStringList({"2|1|2|25.00%", "3|2|3|37.50%", "4|3|2|25.00%", "5|4|1|12.50%"}));
        // Counting must leave no progress window open, either as a top-level window or as a child
        // of the form.
        QVERIFY(!FindWindow<ProgressWindow>());
        QVERIFY(form.findChildren<ProgressWindow*>().isEmpty());

        const QAbstractItemModel& model = *Named<DataGrid>(form, "nsDBGridEh")->model();
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Appear Count"));
        QVERIFY(Named<DataGrid>(form, "nsDBGridEh")->columnWidth(0) >= 40);
        QVERIFY(Named<DataGrid>(form, "nsDBGridEh")->columnWidth(3) >= 110);

        // Unticking the checkbox shows all ten numbers, 0 to 9, under their own row numbers,
        // including those with a count of 0.
        Named<QCheckBox>(form, "onlyCheckBox")->click();
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(GridRows(*Named<DataGrid>(form, "nsDBGridEh")->model()).first(), QString("1|0|0|0.00%"));
        Named<QCheckBox>(form, "onlyCheckBox")->click();
        QCOMPARE(model.rowCount(), 4);

        // The run reads the tickets file where it is: it leaves no copy behind.
        QCOMPARE(run.folder.files(), filesBefore);

        // The saved file takes this path plus ".txt", as the read below expects.
        Dialogs::ScriptPath(QString::fromStdString(run.path("stat")));
        Named<QMenu>(form, "editPopupMenu")->actions()[1]->trigger();  // "Save To Txt"
        QVERIFY(ReadWholeFile(run.path("stat.txt")).find("37.50%") != std::string::npos);
    }

    // With no tickets every share is 0.00%, so the count must not divide by the zero total.
    void noTicketsGiveZeroCountsAndNoDivisionByZero() {
        LotteryWindowRun run;
        NumbersStatisticsWindow form(nullptr, run.lottery, run.dataModule);
        form.show();
        Named<QCheckBox>(form, "onlyCheckBox")->click();  // the query is still closed: nothing happens
        QCOMPARE(Named<DataGrid>(form, "nsDBGridEh")->model()->rowCount(), 0);
        Named<QPushButton>(form, "statBitBtn")->click();
        QVERIFY(run.shown("error").empty());
        const QStringList rows = GridRows(*Named<DataGrid>(form, "nsDBGridEh")->model());
        // With the default size of 2 there are 100 pairs, from "0 0" to "9 9", each counted 0
        // times.
        QCOMPARE(rows.size(), 100);
        QCOMPARE(rows.first(), QString("1|0 0|0|0.00%"));
        QCOMPARE(rows.last(), QString("100|9 9|0|0.00%"));
    }

    void thePictureIsDecodedFromTheBuiltInJpeg() {
        LotteryWindowRun run;
        NumbersStatisticsWindow form(nullptr, run.lottery, run.dataModule);
        form.show();
        // The label must hold a decoded 168 by 72 picture, not an empty pixmap.
        const QPixmap picture = Named<QLabel>(form, "Image1")->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(168, 72));
        const QColor corner = picture.toImage().pixelColor(2, 2);
        // A pixel near the top left corner must be clearly bluer than red.
        QVERIFY(corner.blue() > corner.red() + 60);  // the dark blue sky at the top left
    }
};

int main(int argc, char** argv) {
    // GuardedApplication must exist before any widget, and qExec then runs every private slot in
    // declaration order.
    GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Halvicor");
    NumstatWindowTest test;
    // qExec returns nonzero if any test failed, and that becomes the process exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "numstat_window_test.moc"
