// Windows open at the size that shows their controls whole, never smaller
// than their design size and within the screen: the main window's three panes
// with a long tickets file, the Filters Report's columns, the prediction
// window's verification grids, and the fixed windows, which keep a fixed size
// and offer no maximise box.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include "app/ui/aboutwindow.h"
#include "app/ui/maincommands.h"
#include "conditions/frequencytable.h"
#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"
#include "filtering/filterreport.h"
#include "filtering/ui/filterreportwindow.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "prediction/ui/pickednumberswindow.h"
#include "prediction/ui/predictionwindow.h"
#include "support/drawingdates.h"
#include "support/mainwindowrun.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/screens.h"
#include "support/testprogramfolder.h"
#include "support/textfits.h"
#include "support/ticketsbytes.h"
#include "support/ticketscontrols.h"
#include "support/windowsizes.h"
#include "tickets/ui/bonusnumberswindow.h"
#include "tickets/ui/gotopagewindow.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/ticketspagebars.h"
#include "tickets/ui/ticketspanel.h"

namespace {

bool Within(const QSize& size, const QSize& least, const QSize& most) {
    return size.width() >= least.width() && size.height() >= least.height() && size.width() <= most.width() &&
           size.height() <= most.height();
}

// The scrolled pane a control lies in.
QScrollArea* PaneOf(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* pane = qobject_cast<QScrollArea*>(w)) return pane;
    }
    return nullptr;
}

// The program on a first start's files with a long tickets file, its main window shown.
struct ProgramRun {
    TestProgramFolder folder{TestProgramFolder::Contents::AsShipped};
    std::optional<MainWindowRun> run;

    ProgramRun() {
        folder.writeFile("Data/Tickets.Txt", TicketsBytes(100050));
        run.emplace();
        run->show();
    }
    MainWindow& window() { return run->window(); }
};

// The prediction window over a history of 130 daily drawings of a Pick 3 or
// Pick 4 lottery, shown.
struct PredictionRun {
    TestProgramFolder folder;
    DataModule data;
    std::unique_ptr<PredictionWindow> window;

    explicit PredictionRun(int matchCount) {
        PredictionWindow::setProgressPauses(false);
        const std::vector<std::string> dates = DailyDrawingDates(130);
        std::vector<std::string> lines;
        for (int i = 0; i < 130; ++i) {
            std::string line = dates[static_cast<size_t>(i)];
            for (int p = 0; p < matchCount; ++p) line += " " + std::to_string((i * (p + 3)) % 10);
            lines.push_back(line);
        }
        folder.writeDrawings("Test.dat", lines);
        Lottery lottery;
        lottery.appPath = folder.path();
        lottery.name = "Test Lottery";
        lottery.folder = folder.path() + "Test Lottery/";
        lottery.drawingsFile = folder.path() + "Drawings/Test.dat";
        lottery.matchCount = matchCount;
        lottery.fromNumber = 9;
        data.openMainDatabase();
        auto history = std::make_shared<const DrawingHistory>(DrawingHistory::read(lottery.drawingsFile));
        window = std::make_unique<PredictionWindow>(nullptr, lottery, history, data, ApplySelectedNumbersFn());
        window->show();
        QCoreApplication::processEvents();
    }
};

// A fixed window of the program as the test opens it, with its design size.
struct FixedWindow {
    const char* name;
    QSize designSize;
    std::function<std::unique_ptr<QWidget>(DataModule&, const std::string& folder)> make;
};

const FixedWindow kFixedWindows[] = {
    {"Filters Report",
     {369, 382},
     [](DataModule& data, const std::string&) { return std::make_unique<FilterReportWindow>(nullptr, data); }},
    {"About", {297, 234}, [](DataModule&, const std::string&) { return std::make_unique<AboutWindow>(nullptr); }},
    {"Add Bouns Numbers",
     {348, 193},
     [](DataModule&, const std::string& folder) {
         return std::make_unique<BonusNumbersWindow>(nullptr, folder + "Current_Set.ini");
     }},
    {"Goto Specify Page",
     {0, 0},
     [](DataModule&, const std::string&) { return std::make_unique<GotoPageWindow>(nullptr); }},
    {"Pick Next Drawing Numbers",
     {324, 209},
     [](DataModule&, const std::string&) { return std::make_unique<PickedNumbersWindow>(nullptr); }},
    {"progress", {401, 68}, [](DataModule&, const std::string&) { return std::make_unique<ProgressWindow>(nullptr); }},
};

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Dialogs::StartScripting(); }
    void cleanup() { Dialogs::StopScripting(); }

    // At its opening size the main window shows its three panes whole: the
    // left one with no sideways scroll and its reduction box and "Menu" in
    // view, the filter grid's names and conditions for every shipped row, the
    // "Advanced Filters" tab, and the tickets grid's ID, Tickets and Tag.
    void mainWindowOpensWithItsPanesWhole() {
        ProgramRun p;
        MainWindow& w = p.window();
        const QSize opening = w.size();
        qInfo().noquote() << "main window opens at" << Describe(opening);
        QVERIFY2(Within(opening, {798, 568}, AvailableSize()), qPrintable(Describe(opening)));

        QScrollArea* left = PaneOf(ReductionBox(PartOf<TicketsPanel>(w))->parentWidget());
        QVERIFY(left);
        QCOMPARE(left->horizontalScrollBar()->maximum(), 0);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ReductionBox(PartOf<TicketsPanel>(w))->parentWidget(), WrgLabel(PartOf<TicketsPanel>(w)),
                 NumbersMenuButton(PartOf<PositionPanel>(w)),
                 PartOf<FilterPanel>(w).findChild<QPushButton*>("MenuButtonTwo")}) {
            QVERIFY2(ShownWhole(*control), qPrintable(control->objectName()));
        }
        const QTabBar* pages = PartOf<FilterPanel>(w).findChild<QTabWidget*>("RzPageControl2")->tabBar();
        QCOMPARE(PartOf<FilterPanel>(w).findChild<QTabWidget*>("RzPageControl2")->tabText(1),
                 QString("Advanced Filters"));
        QVERIFY(pages->rect().contains(pages->tabRect(1)));
        QVERIFY(pages->tabRect(1).width() >= pages->fontMetrics().horizontalAdvance("Advanced Filters"));

        QTableView& filters = *PartOf<FilterPanel>(w).findChild<FilterGrid*>("DBGridEhFBase");
        QTRY_VERIFY(ColumnsInView(filters));
        QVERIFY_NONE(TitlesNotShownWhole(filters));
        filters.scrollToBottom();  // the last of the shipped rows
        QTRY_VERIFY(ColumnsInView(filters));
        QVERIFY_NONE(CutGridTexts(filters));

        PartOf<TicketsPanel>(w).reloadTicketsView();
        QTableView& tickets = *TicketsGrid(PartOf<TicketsPanel>(w));
        QCOMPARE(tickets.model()->rowCount(), 100);
        QTRY_VERIFY(tickets.verticalScrollBar()->isVisible());  // the rows are laid out
        QTRY_VERIFY(ColumnsInView(tickets));
        QVERIFY_NONE(TitlesNotShownWhole(tickets));
        QVERIFY_NONE(CutGridTexts(tickets));
        SaveScreen(w, "main-opening-size");
        QCOMPARE(w.size(), opening);
    }

    // The report opens wide enough for its columns, the Tickets column's
    // title and the separator row included, at a fixed size.
    void filtersReportShowsItsColumnsWhole() {
        ProgramRun p;
        WriteFilterReport(p.run->data().mainConnection, {{"1", "Odd", "1-2"},
                                                         {"2", "Number Sum", "6-15"},
                                                         {"3", "Successive Numbers", "0"},
                                                         {std::nullopt, "======", std::string(42, '=')},
                                                         {std::nullopt, "Total Selected", "3"},
                                                         {std::nullopt, "Total Tickets", "100050"},
                                                         {std::nullopt, "Total Passed", "12345"},
                                                         {std::nullopt, "Total Filtered Out", "87705"}});
        PartOf<MainCommands>(p.window()).showLastFilteringReport();
        auto* report = FindWindow<FilterReportWindow>();
        QVERIFY(report && report->isVisible());
        const QSize opening = report->size();
        qInfo().noquote() << "Filters Report opens at" << Describe(opening);
        QVERIFY2(Within(opening, {369, 382}, AvailableSize()), qPrintable(Describe(opening)));
        QCOMPARE(report->minimumSize(), opening);
        QCOMPARE(report->maximumSize(), opening);
        QTableView& grid = *Named<DataGrid>(*report, "DBGridEhFBase");
        QTRY_VERIFY(ColumnsInView(grid));
        QVERIFY_NONE(TitlesNotShownWhole(grid));
        QVERIFY_NONE(CutGridTexts(grid));
        SaveScreen(*report, "filters-report");
        report->close();
    }

    void predictionVerificationShowsBothGridsWhole_data() {
        QTest::addColumn<int>("matchCount");
        QTest::newRow("Pick 3") << 3;
        QTest::newRow("Pick 4") << 4;
    }

    // The prediction window opens wide enough for the verification grids
    // columns, and grows, within the screen, to the grids' needs once a
    // verification has filled them: where the screen has room neither grid
    // scrolls sideways and their titles read whole; short of room the
    // verification grid shows whole and the frequency grid beside it scrolls.
    // A window the user has sized keeps its size.
    void predictionVerificationShowsBothGridsWhole() {
        QFETCH(int, matchCount);
        PredictionRun p(matchCount);
        PredictionWindow& w = *p.window;
        const QSize opening = w.size();
        QVERIFY2(Within(opening, {979, 550}, AvailableSize()), qPrintable(Describe(opening)));
        // The verification of the last 20 drawings runs as its page shows.
        Named<QTabWidget>(w, "RzPageControl")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QVERIFY(w.verificationRows().recordCount() > 0);
        qInfo().noquote() << "Prediction, Pick" << matchCount << "opens at" << Describe(opening)
                          << "and shows its verification at" << Describe(w.size());
        // (A window framed since it opened keeps its frame within the screen.)
        const QSize room = AvailableSize().shrunkBy(w.windowHandle()->frameMargins());
        QVERIFY2(Within(w.size(), opening.boundedTo(room), room), qPrintable(Describe(w.size())));
        const bool roomForBoth = w.width() < room.width();
        QTableView* const frequencies = Named<DataGrid>(w, "DBGridEh1");
        for (QTableView* grid : {static_cast<QTableView*>(Named<DataGrid>(w, "validationDBGridEh")), frequencies}) {
            if (grid == frequencies && !roomForBoth) continue;
            QTRY_VERIFY2(ColumnsInView(*grid), qPrintable(grid->objectName()));
            QVERIFY_NONE(TitlesNotShownWhole(*grid));
            // (The frequency grid's skip lists lengthen with the verification: they may be cut.)
            QVERIFY_NONE(CutGridTexts(*grid, grid == frequencies ? kSkipListField : -1));
        }
        SaveScreen(w, QString("prediction-verification-pick%1").arg(matchCount));

        const QSize sized = opening - QSize(40, 0);
        w.resize(sized);
        Named<QPushButton>(w, "BitBtnBuild")->click();
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), sized);
    }

    void fixedWindowsKeepAFixedSizeWithNoMaximiseBox_data() {
        QTest::addColumn<int>("window");
        for (size_t i = 0; i < std::size(kFixedWindows); ++i) QTest::newRow(kFixedWindows[i].name) << int(i);
    }

    // Each fixed window opens at least at its design size, within the screen,
    // with its captions whole; its size is fixed and its title bar offers no
    // maximise box.
    void fixedWindowsKeepAFixedSizeWithNoMaximiseBox() {
        QFETCH(int, window);
        const FixedWindow& fixed = kFixedWindows[window];
        TestProgramFolder folder;
        DataModule data;
        data.mainConnection.setDatabasePath(MainDatabasePath(folder.path()));
        data.mainConnection.open();
        const std::unique_ptr<QWidget> w = fixed.make(data, folder.path());
        w->show();
        QCoreApplication::processEvents();
        const QSize opening = w->size();
        QVERIFY2(Within(opening, fixed.designSize, AvailableSize()), qPrintable(Describe(opening)));
        QCOMPARE(w->minimumSize(), opening);
        QCOMPARE(w->maximumSize(), opening);
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY_NONE(CutControlTexts(*w));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
