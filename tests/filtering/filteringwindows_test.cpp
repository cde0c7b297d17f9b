// The filtering windows, offscreen with scripted message boxes: the road of
// "Start Filtering  >>" from the checked conditions to the reloaded tickets
// view, the report and the delete question; the filtering dialog's abort; the
// report window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/datamod.h"
#include "filtering/filterreport.h"
#include "filtering/ui/filteringpanel.h"
#include "filtering/ui/filteringwindow.h"
#include "filtering/ui/filterreportwindow.h"
#include "platform/gbk.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "support/namedchild.h"
#include "support/screens.h"
#include "support/testprogramfolder.h"
#include "support/textfits.h"
#include "tickets/ticketsview.h"
#include "tickets/tickettransforms.h"

namespace {

// Built from FullWidth::Question, so it matches the caption and text as they are shown.
const QString kAbortQuestion = QString("Abort filtering") + FullWidth::Question;
const QString kDeleteQuestion = "Delete all Filtered out lines ?";

// Tickets 1 2 3, 4 5 6, 7 8 9, 1 3 5 as an old run left them.
const std::string kTickets = "1k2k3kyw4k5k6ktw7k8k9ktw1k3k5kywp";

// A program folder with its database, the report window and the panel, whose
// host records what the command asks of the main window.
struct Program {
    // Declared first, so the folder outlives every member below it that uses its files.
    TestProgramFolder folder;
    DataModule dataMod;
    Lottery lottery;
    std::unique_ptr<FilterReportWindow> report;
    // Declared after report, so the panel, which is built over *report, is destroyed before it.
    std::unique_ptr<FilteringPanel> panel;
    // Records in order which host callbacks the start made, so tests can compare the sequence as a
    // whole.
    QStringList calls;
    TicketsView view;
    QStringList reportShown;  // the report's rows each time it was shown modally
    QTimer reportCloser;

    // Every host lambda captures this, so the callbacks reach this Program's lottery, tables and
    // view.
    Program() {
        // The main database is opened first: the report window, the panel and the check rows all
        // use its connection.
        dataMod.openMainDatabase();
        lottery.ticketsFile = folder.path() + "Data/Tickets.Txt";
        lottery.matchCount = 3;
        report = std::make_unique<FilterReportWindow>(nullptr, dataMod);
        FilteringHost host;
        host.currentLottery = [this] { return lottery; };
        host.postPendingFilterEdit = [this] { calls << "post"; };
        host.reloadTicketsView = [this] {
            calls << "view";
            // Each reload replaces view, so the test sees the last reload only.
            view = ReloadTicketsView(dataMod.ticketRows, lottery.ticketsFile);
        };
        host.deleteFilteredOutTickets = [this] {
            calls << "delete";
            DeleteTagTicketsCommand(dataMod.ticketRows, lottery.ticketsFile, true);
        };
        host.enableReduction = [this] { calls << "reduction"; };
        panel = std::make_unique<FilteringPanel>(nullptr, dataMod, *report, host);
        // Presses "Close" of the report window whenever it is up modally, noting what it shows.
        QObject::connect(&reportCloser, &QTimer::timeout, [this] {
            if (QApplication::activeModalWidget() != report.get()) return;
            reportShown << rows(report->reportRows()).join("/");
            Named<QPushButton>(*report, "BitBtnCnacel")->click();
        });
        reportCloser.start(5);
        // Message boxes are answered by script from here on, and the list of boxes shown starts
        // empty for each Program.
        Dialogs::StartScripting();
        Dialogs::ClearShown();
    }
    ~Program() { Dialogs::StopScripting(); }

    // Writes the file, empties the tickets table and loads page 1, so the panel sees a page on
    // show. Writing only the file leaves the table empty.
    void writeTickets(const std::string& bytes) {
        ReplaceFileAtomically(lottery.ticketsFile, bytes);
        EmptyTicketsTable(dataMod.ticketRows);
        TicketsPageIndex index;
        LoadTicketsPage(1, dataMod.ticketRows, lottery.ticketsFile, index);
    }
    std::string tickets() const { return ReadWholeFile(lottery.ticketsFile); }
    // Checks the shipped row of a kind with a condition.
    void check(int kind, const std::string& condition, const std::string& positions = "1 2 3") {
        // The kind number is the row ID, and the condition and positions are bound as parameters.
        dataMod.mainConnection.execute("update filters set Checked = '1', Condition = ?, IncludePos = ? where ID = ?",
                                       {condition, positions, kind});
    }
    void start(const QString& logic = "AND") {
        Named<QComboBox>(*panel, "ComboRight")->setCurrentText(logic);
        // Calls the slot directly, as if the button were pressed, with whatever text the combo box
        // now holds.
        panel->onStartFilteringClicked();
    }

    static QStringList rows(Dataset& d) {
        QStringList out;
        // An inactive dataset gives an empty list instead of reading its cells.
        if (!d.active()) return out;
        for (int r = 0; r < d.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < d.fieldCount(); ++c) cells << QString::fromStdString(d.valueAt(r, c).asString());
            out << cells.join("|");
        }
        return out;
    }
    QStringList shown() const {
        QStringList out;
        for (const Dialogs::Shown& s : Dialogs::ShownSoFar()) out << s.caption + ": " + s.text;
        return out;
    }
};

// Rows are joined with "/" and cells with "|", and the report's NULL first cells show as empty.
// Over kTickets, AND passes only 1 2 3: Passed 1, Filtered Out 3.
const QString kOddAndSumReport =
    "1|Odd|2/2|Number Sum|1/======|==========================================|==================/"
    "|Total Selected|2/|Total Tickets|4/|Total Passed|1/|Total Filtered Out|3";

}  // namespace

class FilteringWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void startFilteringRunsTheWholeRoad();
    void answeringNoKeepsTheFilteredOutTickets();
    void logicalConditionIsCheckedFirst();
    void typedLogicalConditionIsCheckedAsItShows_data();
    void typedLogicalConditionIsCheckedAsItShows();
    void emptyTicketsTableEndsSilently();
    void buildStopNamesTheFilter();
    void failedRunKeepsTheFileAndSaysWhy();
    void dialogAbortKeepsEveryTicket();
    void reportWindow();
    void reportShowsEveryTitleAndRowWhole();
};

void FilteringWindowsTest::startFilteringRunsTheWholeRoad() {
    Program p;
    p.writeTickets(kTickets);
    p.check(1, "2");                     // odd count 2
    p.check(6, "6-15");                  // sum 6 to 15
    // The report is shown before the start; the start must close it before the run's own modal
    // showing.
    ShowLastFilteringReport(*p.report);  // open before: closed by the start
    // Answers Yes to the delete question that comes after the run.
    Dialogs::ScriptAnswer(true);
    // The spaces around AND are accepted.
    p.start(" AND ");
    QVERIFY(!p.report->isVisible());
    QCOMPARE(p.panel->filtersOfLastStart().size(), size_t(2));
    QCOMPARE(p.reportShown, QStringList{kOddAndSumReport});
    // The view is reloaded before the delete, so view still counts 4 tickets on 1 page.
    QCOMPARE(p.calls, (QStringList{"post", "view", "delete", "reduction"}));
    QCOMPARE(p.view.totalPages, 1);
    QCOMPARE(p.view.ticketCount, 4);
    QVERIFY(p.view.pageLoaded);
    QCOMPARE(p.shown(), QStringList{"Tip!: " + kDeleteQuestion});
    QCOMPARE(Dialogs::ShownSoFar().front().icon, Dialogs::Icon::Warning);
    // Only 1 2 3 satisfies both; the others were tagged "y" and deleted.
    QCOMPARE(QString::fromStdString(p.tickets()), QString("1k2k3ktwp"));
    // After the delete, the table holds only the passing ticket.
    QCOMPARE(Program::rows(p.dataMod.ticketRows), QStringList{"1|1 2 3| "});
}

void FilteringWindowsTest::answeringNoKeepsTheFilteredOutTickets() {
    Program p;
    p.writeTickets(kTickets);
    p.check(1, "2");
    p.check(6, "6-15");
    // No keeps the filtered-out tickets, so "delete" is missing from the calls.
    Dialogs::ScriptAnswer(false);
    // 1 2 3 satisfies both filters and is tagged y. Each other ticket satisfies exactly one filter
    // and passes. The table shows the y-tagged ticket as "x".
    p.start("1");  // exactly one filter satisfied
    QCOMPARE(QString::fromStdString(p.tickets()), QString("1k2k3kyw4k5k6ktw7k8k9ktw1k3k5ktwp"));
    QCOMPARE(p.calls, (QStringList{"post", "view", "reduction"}));
    QCOMPARE(Program::rows(p.dataMod.ticketRows).join("/"), QString("1|1 2 3|x/2|4 5 6| /3|7 8 9| /4|1 3 5| "));
}

void FilteringWindowsTest::logicalConditionIsCheckedFirst() {
    // The refused texts are lowercase "and", a letter, a trailing space and a double space.
    for (const QString text : {"and", "x", "1 3 ", "1  3"}) {
        Program p;
        p.check(1, "");  // an empty condition would stop the build: never reached
        p.start(text);
        QCOMPARE(p.shown(), QStringList{"Error: [Logical Condition] formate error!"});
        // The condition is checked before the filters are built and before the empty tickets table
        // is looked at. The run never starts, so no file is made.
        QCOMPARE(p.calls, QStringList{"post"});  // the table was empty too: the error still shows
        QVERIFY(!FileExists(p.lottery.ticketsFile));
    }
}

// A logical condition typed into the box and left there is checked as the
// box shows it: completion never changes its case ("and" is refused).
void FilteringWindowsTest::typedLogicalConditionIsCheckedAsItShows_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // Mixed case and lowercase words are refused; "OR" and a range are accepted.
    QTest::newRow("and") << "and" << true;
    QTest::newRow("Or") << "Or" << true;
    QTest::newRow("OR") << "OR" << false;
    QTest::newRow("1-3") << "1-3" << false;
}

void FilteringWindowsTest::typedLogicalConditionIsCheckedAsItShows() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Program p;
    QComboBox& box = *Named<QComboBox>(*p.panel, "ComboRight");
    p.panel->show();
    // The panel must be shown and active for typed keys to reach the combo box's line edit.
    QVERIFY(QTest::qWaitForWindowActive(p.panel.get()));
    box.setFocus(Qt::TabFocusReason);
    // Selects all text so the typed text replaces what the box held.
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), typed);
    QTest::keyClick(box.lineEdit(), Qt::Key_Tab);  // on to "Start Filtering  >>"
    QVERIFY(!box.hasFocus());
    QCOMPARE(box.currentText(), typed);
    p.panel->onStartFilteringClicked();
    // An accepted condition then meets an empty tickets table, which ends without a message.
    QCOMPARE(p.shown(), refused ? QStringList{"Error: [Logical Condition] formate error!"} : QStringList{});
}

void FilteringWindowsTest::emptyTicketsTableEndsSilently() {
    Program p;
    // The file is written directly, so the tickets table stays empty.
    ReplaceFileAtomically(p.lottery.ticketsFile, kTickets);  // a file, but no page on show
    p.check(1, "2");                                         // a start that went on would build its record
    ShowLastFilteringReport(*p.report);
    p.start("OR");
    QVERIFY(p.shown().isEmpty());
    QVERIFY(p.panel->filtersOfLastStart().empty());
    // Even a start that ends silently has closed the report shown just before.
    QVERIFY(!p.report->isVisible());
    QCOMPARE(p.tickets(), kTickets);
}

void FilteringWindowsTest::buildStopNamesTheFilter() {
    Program p;
    p.writeTickets(kTickets);
    p.check(1, "");
    p.start();
    QCOMPARE(p.shown(), QStringList{"Tip: Filter Name: [Odd] condition is empty!"});
    // A trailing space in the condition is a format error, and the message names the filter by its
    // caption.
    p.check(1, "1 ");
    Dialogs::ClearShown();
    p.start();
    QCOMPARE(p.shown(), QStringList{"Tip: Filter Name: [Odd] condition formate error!"});
    // Each start posts the pending filter edit before it checks anything.
    QCOMPARE(p.calls, (QStringList{"post", "post"}));
    QCOMPARE(p.tickets(), kTickets);
    QVERIFY(p.reportShown.isEmpty());
}

void FilteringWindowsTest::failedRunKeepsTheFileAndSaysWhy() {
    Program p;
    // 12345 is a number of five characters, so reading fails.
    const std::string damaged = "1k2k3ktw12345k1k1ktwp";
    p.writeTickets(damaged);
    p.check(1, "0-3");
    // Answers No to the delete question, which is still asked after the failure.
    Dialogs::ScriptAnswer(false);
    p.start();
    QCOMPARE(p.tickets(), damaged);
    const QStringList shown = p.shown();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].contains("is damaged: a number of more than 3 characters"), qPrintable(shown[0]));
    QCOMPARE(shown[1], "Tip!: " + kDeleteQuestion);
    QCOMPARE(p.reportShown.size(), 1);  // the report of the run before (none: the shipped empty table)
}

void FilteringWindowsTest::dialogAbortKeepsEveryTicket() {
    Program p;
    p.writeTickets(kTickets);
    const std::vector<FilterReportRow> previous{{"1", "Even", "3"}};
    WriteFilterReport(p.dataMod.mainConnection, previous);
    FilteringSnapshot snapshot;
    // No filters and AND: a run that reached any ticket would tag every ticket 't'.
    snapshot.logicRule = {LogicAnd};
    snapshot.lottery = p.lottery;
    // A run that waits to be aborted before it reads the file.
    const auto run = [](const FilteringSnapshot& s, const std::atomic<bool>& aborted) {
        while (!aborted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return RunFiltering(s, aborted);
    };
    FilteringWindow form(nullptr, snapshot, p.dataMod.mainConnection, run);
    QCOMPARE(form.windowTitle(), QString("Filtering..."));
    bool stayedAfterNo = false, stayedAfterEscape = false;
    // A zero-time timer fires once exec has started the dialog's event loop.
    QTimer::singleShot(0, &form, [&] {
        // No to the abort question keeps the dialog open, and Escape closes it neither.
        Dialogs::ScriptAnswer(false);
        Named<QPushButton>(form, "BitBtnBuild")->click();
        stayedAfterNo = form.isVisible();
        QTest::keyClick(&form, Qt::Key_Escape);
        stayedAfterEscape = form.isVisible();
        // Yes aborts. The dialog closes only after the worker has returned.
        Dialogs::ScriptAnswer(true);
        Named<QPushButton>(form, "BitBtnBuild")->click();  // closes once the worker has ended
    });
    form.exec();
    QVERIFY(stayedAfterNo);
    QVERIFY(stayedAfterEscape);
    QCOMPARE(form.outcome(), FilteringOutcome::Aborted);
    QVERIFY(form.workerEnded());
    QCOMPARE(p.tickets(), kTickets);
    const QString question = QString("Tip") + FullWidth::Exclamation + ": " + kAbortQuestion;
    // The question was shown once for No and once for Yes; Escape asked nothing.
    QCOMPARE(p.shown(), (QStringList{question, question}));
    QCOMPARE(Dialogs::ShownSoFar().front().icon, Dialogs::Icon::Question);
    const auto stored = p.dataMod.mainConnection.query(kFilterReportSql);
    // An aborted run writes no report, so only the stored row remains.
    QCOMPARE(stored.size(), size_t(1));  // no report: the previous one stays
}

void FilteringWindowsTest::reportWindow() {
    Program p;
    WriteFilterReport(p.dataMod.mainConnection, {{"1", "Odd", "2"}, {std::nullopt, "Total Tickets", "4"}});
    QCOMPARE(p.report->windowTitle(), QString("Filters Report"));
    ShowLastFilteringReport(*p.report);
    QVERIFY(p.report->isVisible());
    // ShowLastFilteringReport shows the report non-modal, and Escape does not hide it.
    QVERIFY(!p.report->isModal());
    QCOMPARE(Named<DataGrid>(*p.report, "DBGridEhFBase")->model()->rowCount(), 2);
    QCOMPARE(Named<DataGrid>(*p.report, "DBGridEhFBase")->model()->headerData(1, Qt::Horizontal).toString(),
             QString("Filter_Name"));
    QTest::keyClick(p.report.get(), Qt::Key_Escape);
    QVERIFY(p.report->isVisible());

    const QString saved = QString::fromStdString(p.folder.path() + "report");
    // The save dialog is answered with this path, and ".txt" is added to it.
    Dialogs::ScriptPath(saved);
    p.report->onSaveToTxtClicked();
    const std::string text = ReadWholeFile(saved.toStdString() + ".txt");
    QVERIFY2(text.find("Total Tickets") != std::string::npos, text.c_str());
    QCOMPARE(Named<QMenu>(*p.report, "editPopupMenu")->actions().size(), 3);
    // The button name is used as it stands. Clicking it hides the window.
    Named<QPushButton>(*p.report, "BitBtnCnacel")->click();
    QVERIFY(!p.report->isVisible());
}

// A long run's report in the platform's font: titles, names, separators and
// counts show whole in the window's fixed size.
void FilteringWindowsTest::reportShowsEveryTitleAndRowWhole() {
    Program p;
    // Seven-digit totals and a long caption test the column widths.
    WriteFilterReport(p.dataMod.mainConnection, {{"1", "Odd", "1-2"},
                                                 {"2", "Number Sum", "6-15"},
                                                 {"3", "Successive Numbers", "0"},
                                                 {std::nullopt, "======", std::string(42, '=')},
                                                 {std::nullopt, "Total Selected", "3"},
                                                 {std::nullopt, "Total Tickets", "1000000"},
                                                 {std::nullopt, "Total Passed", "123456"},
                                                 {std::nullopt, "Total Filtered Out", "876544"}});
    ShowLastFilteringReport(*p.report);
    const QSize opening = p.report->size();
    // An empty list means that no cell's text is cut in the grid.
    QCOMPARE(CutGridTexts(*Named<DataGrid>(*p.report, "DBGridEhFBase")), QStringList());
    SaveScreen(*p.report, "filters-report");
    // Showing the report does not resize its fixed-size window.
    QCOMPARE(p.report->size(), opening);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(FilteringWindowsTest)
#include "filteringwindows_test.moc"
