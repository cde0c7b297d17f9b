// The statistics window, offscreen: opening and the single-window rule, page
// switching, the chart of a clicked column, positions, saves, print preview,
// the grid tools and the errors of a refresh.
#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "conditions/frequencytable.h"
#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "core/ui/shellcontext.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/resultrowsmodel.h"
#include "statistics/ui/statisticchart.h"
#include "statistics/ui/statisticcommands.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticswindow.h"
#include "support/charttexts.h"
#include "support/drawingdates.h"
#include "support/namedchild.h"
#include "support/screens.h"
#include "support/statisticscontrols.h"
#include "support/testprogramfolder.h"
#include "support/textfits.h"

namespace {

// Drawings dated d1, d2, ... with the numbers "a b c" cycling through the digits.
std::vector<std::string> Drawings(int count, int numbersPerDrawing = 3) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        std::string line = "d" + std::to_string(i);
        for (int p = 0; p < numbersPerDrawing; ++p) line += " " + std::to_string((i * (p + 3) + p) % 10);
        lines.push_back(line);
    }
    return lines;
}

// Drawings dated as a real history is, one a day.
std::vector<std::string> DatedDrawings(int count, int numbersPerDrawing) {
    std::vector<std::string> lines = Drawings(count, numbersPerDrawing);
    const std::vector<std::string> dates = DailyDrawingDates(count);
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = dates[i] + lines[i].substr(lines[i].find(' '));
    return lines;
}

// A program folder, its data module and the current lottery with its drawings
// file, held by a shell context as the program holds them, with scripted dialogs.
struct StatisticsRun {
    TestProgramFolder folder;
    DataModule data;
    ShellContext shell{data};
    Lottery lottery;
    SharedHistory history;  // as the shell context read it

    explicit StatisticsRun(std::vector<std::string> lines, int matchCount = 3) {
        data.openMainDatabase();
        lottery.appPath = folder.path();
        lottery.name = "Test Pick";
        lottery.folder = folder.path() + "Test Pick/";
        lottery.matchCount = matchCount;
        lottery.bonusCount = 1;
        lottery.fromNumber = 9;
        folder.writeFile("Test Pick/Current_Set.ini",
                         "[LotteryParam]\r\nProgramName=Halvicor\r\nWebsiteurl=https://example.org\r\n");
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        folder.writeFile("Drawings/Test Pick.dat", text);
        useDrawingsFile(folder.path() + "Drawings/Test Pick.dat");
        Dialogs::StartScripting();
        Dialogs::ClearShown();
    }
    ~StatisticsRun() {
        CloseStatistics();
        Dialogs::StopScripting();
    }
    // The lottery's drawings, read by the shell context.
    void useDrawingsFile(const std::string& path) {
        lottery.drawingsFile = path;
        shell.setLottery(lottery);
        shell.readDrawingsFile();
        history = shell.history();
    }
    StatisticsWindow& open(int page) {
        shell.setLottery(lottery);
        OpenStatistics(nullptr, shell, page);
        return *OpenedStatisticsWindow();
    }
    // The table of the page refreshed last, read back from the database.
    std::vector<std::vector<FieldValue>> stored() {
        return data.mainConnection.query("select * from \"" + OpenedStatisticsWindow()->pageTable() + "\"");
    }
    int storedFields() {
        return int(
            data.mainConnection.query("pragma table_info(\"" + OpenedStatisticsWindow()->pageTable() + "\")").size());
    }
    int rows() { return int(stored().size()); }
    std::string cell(int row, int field) { return stored().at(size_t(row)).at(size_t(field)).asString(); }
    // The frequency table the window's side grids show.
    const Dataset& frequencyRows() { return OpenedStatisticsWindow()->frequencyRows(); }
    std::string tmpCell(int row, int field) { return frequencyRows().valueAt(row, field).asString(); }
};

int CountShown(const QString& kind) {
    int n = 0;
    for (const auto& shown : Dialogs::ShownSoFar()) n += shown.kind == kind;
    return n;
}

QLineSeries* SeriesOf(StatisticChart* chart) { return qobject_cast<QLineSeries*>(chart->chart()->series().value(0)); }

void ClickCell(StatisticGrid* grid, int row, int column) {
    grid->scrollTo(grid->model()->index(row, column));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The page grids show the rows of the page's table as the database gives them
// back: the same rows, and in every cell the stored text ("" for NULL).
void ShownAsStored(StatisticsRun& run, StatisticsWindow& form) {
    const auto stored = run.stored();
    const QAbstractItemModel& shown = form.shownRows();
    QCOMPARE(shown.rowCount(), int(stored.size()));
    QCOMPARE(shown.columnCount(), run.storedFields());
    for (int r = 0; r < shown.rowCount(); ++r) {
        for (int c = 0; c < shown.columnCount(); ++c) {
            const QString cell = shown.data(shown.index(r, c), Qt::DisplayRole).toString();
            if (cell != QString::fromStdString(stored[size_t(r)][size_t(c)].asString())) {
                QFAIL(qPrintable(QString("%1: row %2, column %3 shows \"%4\"")
                                     .arg(QString::fromStdString(form.pageTable()))
                                     .arg(r)
                                     .arg(c)
                                     .arg(cell)));
            }
        }
    }
}

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheLastThirtyDrawingsAndStaysSingle() {
        StatisticsRun run(Drawings(100));
        StatisticsWindow& form = run.open(kBasePage);
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(form.windowTitle(), QString("Statistics"));
        QCOMPARE(Named<QComboBox>(form, "fromComboBox")->currentText(), QString("d71"));
        QCOMPARE(Named<QComboBox>(form, "toComboBox")->currentText(), QString("d100"));
        QCOMPARE(Named<QComboBox>(form, "fromComboBox")->count(), 100);
        QCOMPARE(Named<QLabel>(form, "totalLabel")->text(), QString("Total: 30 Drawings"));
        QCOMPARE(form.pageTable(), std::string("ComprehensiveAnalyze"));
        QCOMPARE(run.rows(), 30);
        QCOMPARE(run.cell(0, 0), std::string("d71"));
        QCOMPARE(form.refreshedPositions(), (IntList{1, 2, 3}));
        QCOMPARE(Named<QListWidget>(form, "seposCheckList")->count(), 4);  // three numbers and one bonus number
        QCOMPARE(Named<QListWidget>(form, "seposCheckList")->item(3)->checkState(), Qt::Unchecked);
        QVERIFY(form.staysOnTop());
        QCOMPARE(FindWindow<ProgressWindow>(), nullptr);
        // The third column is charted: 30 points, the frequency table in `tmp`.
        QCOMPARE(PageChart(form, kBasePage)->title(), QString("Base (Digit0)"));
        QCOMPARE(PageChart(form, kBasePage)->points().size(), size_t{30});
        QCOMPARE(run.frequencyRows().sql(), std::string("select * from tmp"));
        QVERIFY(SideGrid(form, kBasePage)->isColumnHidden(6));
        QVERIFY(PageGrid(form, kBasePage)->columnWidth(1) >= 60);

        // A second command uses the same window and only switches the page.
        StatisticsWindow* first = OpenedStatisticsWindow();
        run.open(kSumPage);
        QCOMPARE(OpenedStatisticsWindow(), first);
        QCOMPARE(Named<QTabWidget>(form, "RzPageControl")->currentIndex(), int(kSumPage));
        QCOMPARE(form.pageTable(), std::string("SumA"));
        QCOMPARE(PageChart(form, kSumPage)->title(), QString("Sum Analyze (Sum)"));
        OpenStatistics(nullptr, run.shell, -1);  // the tool button keeps the page
        QCOMPARE(Named<QTabWidget>(form, "RzPageControl")->currentIndex(), int(kSumPage));

        CloseStatistics();
        QVERIFY(!OpenedStatisticsWindow());
    }

    // Every page's grids and chart read whole at the window's opening size:
    // dates, titles and values in the grids (but the side grid's skip lists),
    // the chart's axis labels and the values over its points.
    void pagesShowTheirTextsWhole_data() {
        QTest::addColumn<int>("page");
        for (int page : {kBasePage, kDrawingsDistributingPage, kDrawingsPage, kHotColdPage, kSumPage, kRangePage,
                         kAppearCountPage, kPriorDrawingsPage}) {
            QTest::newRow(qPrintable(QString("page %1").arg(page))) << page;
        }
    }
    void pagesShowTheirTextsWhole() {
        QFETCH(int, page);
        StatisticsRun run(DatedDrawings(120, 4), 4);
        StatisticsWindow& form = run.open(page);
        const QSize opening = form.size();
        QCOMPARE(CutGridTexts(*PageGrid(form, page)), QStringList());
        // The skip lists lengthen with the range: they may be cut, each whole in its tool tip.
        if (StatisticGrid* side = SideGrid(form, page)) QCOMPARE(CutGridTexts(*side, kSkipListField), QStringList());
        if (IsChartedPage(page)) {
            StatisticChart* chart = PageChart(form, page);
            QVERIFY(chart->points().size() > 0);
            QCOMPARE(CutChartTexts(*OnlyChild<QChartView>(*chart)), QStringList());
            QCOMPARE(PointLabelsOutside(*chart->chart()), QStringList());
            QCOMPARE(PointLabelsOverlapping(*chart->chart()), QStringList());
        }
        SaveScreen(form, QString("statistics-page-%1").arg(page));
        QCOMPARE(form.size(), opening);
    }

    void fewerThanThirtyDrawingsStartEmpty() {
        StatisticsRun run(Drawings(10));
        StatisticsWindow& form = run.open(kBasePage);
        QCOMPARE(Named<QComboBox>(form, "fromComboBox")->currentText(), QString());
        QCOMPARE(Named<QLabel>(form, "totalLabel")->text(), QString("Total: 0 Drawings"));
        QCOMPARE(run.rows(), 0);
        // The chart of an empty column: no point, the "Total" row alone.
        QCOMPARE(PageChart(form, kBasePage)->points().size(), size_t{0});
        QCOMPARE(run.frequencyRows().recordCount(), 1);
        QCOMPARE(run.tmpCell(0, 0), std::string("Total"));
        // Choosing a From drawing by hand loads the range.
        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(7);
        emit Named<QComboBox>(form, "fromComboBox")->activated(7);
        QCOMPARE(Named<QLabel>(form, "totalLabel")->text(), QString("Total: 3 Drawings"));
        QCOMPARE(run.rows(), 3);
    }

    // The tabs of the "Hot-Cold " and "Same The Time Appear Count Analyze"
    // pages are hidden; each "Switch" item still shows its page, those two
    // included, whatever page was on show before, and the page control keeps
    // it current.
    void switchShowsPagesWhoseTabsAreHidden() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        QTabWidget& pages = *Named<QTabWidget>(form, "RzPageControl");
        for (int page = 0; page < kStatisticPageCount; ++page) {
            const bool hidden = page == kHotColdPage || page == kAppearCountPage;
            QCOMPARE(pages.isTabVisible(page), !hidden);
        }
        for (int before : {int(kBasePage), int(kAppearCountPage), int(kHotColdPage), int(kHitsSkipPage)}) {
            for (int page = 0; page < kStatisticPageCount; ++page) {
                Named<QMenu>(form, "PopupMenu")->actions().at(before)->trigger();
                Named<QMenu>(form, "PopupMenu")->actions().at(page)->trigger();
                QCoreApplication::processEvents();
                QCOMPARE(pages.currentIndex(), page);
                QVERIFY2(pages.widget(page)->isVisible(),
                         qPrintable(QString("page %1 after %2").arg(page).arg(before)));
                QCOMPARE(pages.tabBar()->currentIndex(), page);
            }
        }
        Named<QMenu>(form, "PopupMenu")->actions().at(kHotColdPage)->trigger();
        QVERIFY(PageGrid(form, kHotColdPage)->isVisible());
        QCOMPARE(form.pageTable(), std::string("hotcold"));
        // No tab shows as current while a page without a tab is: the tab bar
        // looks the same whichever of the two is on show.
        const QImage hotCold = pages.tabBar()->grab().toImage();
        Named<QMenu>(form, "PopupMenu")->actions().at(kAppearCountPage)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(pages.tabBar()->grab().toImage(), hotCold);
    }

    // The arrows on the tabs, the wheel and Ctrl+Tab turn the pages past the
    // two without a tab, both ways; from one of them (shown by its command)
    // they turn to the next page with a tab.
    void theKeysPassThePagesWithoutATab() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        QTabWidget& pages = *Named<QTabWidget>(form, "RzPageControl");
        QTabBar& tabs = *pages.tabBar();
        QList<int> withTabs;
        for (int page = 0; page < kStatisticPageCount; ++page) {
            if (page != kHotColdPage && page != kAppearCountPage) withTabs << page;
        }
        const auto turned = [&](const std::function<void()>& turn, int from) {
            Named<QMenu>(form, "PopupMenu")->actions().at(from)->trigger();
            QList<int> shown;
            for (int press = 0; press < kStatisticPageCount; ++press) {
                turn();
                if (shown.isEmpty() || shown.last() != pages.currentIndex()) shown << pages.currentIndex();
            }
            return shown;
        };
        const auto key = [&](QWidget& target, Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
            return [&target, pressed, modifiers] { QTest::keyClick(&target, pressed, modifiers); };
        };
        QList<int> back = withTabs;
        std::reverse(back.begin(), back.end());
        QCOMPARE(turned(key(tabs, Qt::Key_Right), kBasePage), withTabs.mid(1));
        QCOMPARE(turned(key(tabs, Qt::Key_Left), kHitsSkipPage), back.mid(1));
        QCOMPARE(turned(key(tabs, Qt::Key_Right), kHotColdPage).first(), int(kOddEvenPage));
        QCOMPARE(turned(key(tabs, Qt::Key_Left), kAppearCountPage).first(), int(kMultiplePage));
        const auto wheel = [&](int angle) {
            return [&tabs, angle] {
                QWheelEvent turn(QPointF(5, 5), tabs.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(&tabs, &turn);
            };
        };
        QCOMPARE(turned(wheel(-120), kBasePage), withTabs.mid(1));
        QCOMPARE(turned(wheel(120), kHitsSkipPage), back.mid(1));
        // Ctrl+Tab goes round.
        const QList<int> round = turned(key(pages, Qt::Key_Tab, Qt::ControlModifier), kBasePage);
        QVERIFY(!round.contains(kHotColdPage) && !round.contains(kAppearCountPage));
        QCOMPARE(round.mid(0, withTabs.size() - 1), withTabs.mid(1));
        const QList<int> roundBack =
            turned(key(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), kHitsSkipPage);
        QCOMPARE(roundBack.mid(0, back.size() - 1), back.mid(1));
    }

    void everyPageFillsItsTable() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        for (int page = 0; page < kStatisticPageCount; ++page) {
            Named<QMenu>(form, "PopupMenu")->actions().at(page)->trigger();
            QCOMPARE(Named<QTabWidget>(form, "RzPageControl")->currentIndex(), page);
            if (page == kHitsSkipPage) break;
            QCOMPARE(form.pageTable(), std::string(PageInfo(page).table));
            QCOMPARE(run.storedFields(), int(PageInfo(page).fieldCount));
            const int expectedRows = page == kAppearCountPage ? 9 : page == kHotColdPage ? 31 : 30;
            QCOMPARE(run.rows(), expectedRows);
            QCOMPARE(PageGrid(form, page)->model()->rowCount(), expectedRows);
            if (IsChartedPage(page)) QCOMPARE(PageChart(form, page)->points().size(), size_t{30});
        }
        // "Hits && Skip" after "Prior Drawings": the report, and the table of the page before holds the bare drawings.
        QCOMPARE(form.pageTable(), std::string("BeforeDrawings"));
        QCOMPARE(run.rows(), 30);
        QVERIFY(run.stored()[0][2].isNull());
        const QStringList report = Named<QPlainTextEdit>(form, "HitsMemo")->toPlainText().split('\n');
        QCOMPARE(report.size(), 20);
        QCOMPARE(report[2], QString("Numbers Appear Times(Hits): "));
        QCOMPARE(report[9], QString(130, '-'));
        QCOMPARE(Named<QPlainTextEdit>(form, "HitsMemo")->textCursor().position(), 0);
        QCOMPARE(Named<QLabel>(form, "totalLabel")->text(), QString("Total: 30 Drawings"));
        QCOMPARE(CountShown("error"), 0);
    }

    void everyPageShowsItsTableAsStored_data() {
        QTest::addColumn<int>("matchCount");
        QTest::addColumn<int>("drawings");
        QTest::newRow("Pick 3, the last 30 drawings") << 3 << 40;
        QTest::newRow("Pick 4, every drawing") << 4 << 250;
    }
    void everyPageShowsItsTableAsStored() {
        QFETCH(int, matchCount);
        QFETCH(int, drawings);
        StatisticsRun run(Drawings(drawings, matchCount), matchCount);
        StatisticsWindow& form = run.open(kBasePage);
        if (drawings > 200) {
            Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(0);
            emit Named<QComboBox>(form, "fromComboBox")->activated(0);
        }
        for (int page = 0; page < kStatisticPageCount; ++page) {
            form.setActivePage(page);
            if (page != kHitsSkipPage) QVERIFY(PageGrid(form, page)->model() == &form.shownRows());
            ShownAsStored(run, form);
            if (QTest::currentTestFailed()) return;
        }
    }

    void pageSettingsOfTheGrids() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kRangePage);
        StatisticGrid* range = PageGrid(form, kRangePage);
        QCOMPARE(range->model()->headerData(2, Qt::Horizontal).toString(), QString("0-4"));
        QCOMPARE(range->model()->headerData(3, Qt::Horizontal).toString(), QString("5-9"));
        QVERIFY(range->isColumnHidden(4) && range->isColumnHidden(5));
        QCOMPARE(PageChart(form, kRangePage)->title(), QString("Interval Analyze (0-4)"));
        Named<QComboBox>(form, "IntervalRzComboBox")->setCurrentIndex(2);
        emit Named<QComboBox>(form, "IntervalRzComboBox")->activated(2);
        QVERIFY(!range->isColumnHidden(5));
        QCOMPARE(range->model()->headerData(5, Qt::Horizontal).toString(), QString("6-9"));

        run.open(kDividedPage);
        Named<QComboBox>(form, "divRzComboBox")->setCurrentIndex(1);  // 4
        emit Named<QComboBox>(form, "divRzComboBox")->activated(1);
        StatisticGrid* divided = PageGrid(form, kDividedPage);
        QVERIFY(!divided->isColumnHidden(6));
        for (int c = 7; c <= 12; ++c) QVERIFY(divided->isColumnHidden(c));

        run.open(kDrawingsDistributingPage);
        StatisticGrid* distributing = PageGrid(form, kDrawingsDistributingPage);
        QCOMPARE(distributing->model()->headerData(2, Qt::Horizontal).toString(), QString("0"));
        QCOMPARE(distributing->model()->headerData(31, Qt::Horizontal).toString(), QString("9"));
        QVERIFY(!distributing->isColumnHidden(31));
        QVERIFY(distributing->isColumnHidden(32));
        QCOMPARE(*distributing->textColourOf(2, "1"), QColor(128, 0, 0));
        QCOMPARE(*distributing->textColourOf(12, "1"), QColor(0, 128, 0));

        run.open(kAppearCountPage);
        StatisticGrid* appear = PageGrid(form, kAppearCountPage);
        QVERIFY(appear->columnWidth(1) >= 300);
        QVERIFY(appear->isColumnHidden(6) && appear->isColumnHidden(8));

        run.open(kDrawingsPage);
        StatisticGrid* drawings = PageGrid(form, kDrawingsPage);
        QVERIFY(!drawings->isColumnHidden(4));
        QVERIFY(drawings->isColumnHidden(5));

        // Cells coloured by value on the Odd-Even grid only from column 4 to 7.
        StatisticGrid* oddEven = PageGrid(form, kOddEvenPage);
        QCOMPARE(*oddEven->textColourOf(4, "1"), QColor(0, 128, 0));
        QCOMPARE(*oddEven->textColourOf(7, "x"), QColor(128, 0, 0));
        QVERIFY(!oddEven->textColourOf(8, "1"));
        QVERIFY(!oddEven->textColourOf(4, "7"));
    }

    void chartOfAClickedColumn() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        StatisticGrid* grid = PageGrid(form, kBasePage);
        const int sum = 17;
        ClickCell(grid, 3, sum);
        QCOMPARE(grid->focusedColumn(), sum);
        StatisticChart* chart = PageChart(form, kBasePage);
        QCOMPARE(chart->title(), QString("Base (Sum)"));
        QCOMPARE(chart->points().size(), size_t{30});
        QCOMPARE(chart->points().front().label, std::string("d11"));
        QCOMPARE(chart->points().front().value, std::stoll(run.cell(0, sum)));
        QLineSeries* series = SeriesOf(chart);
        QVERIFY(series);
        QCOMPARE(series->count(), 30);
        QCOMPARE(series->color(), QColor(255, 0, 0));
        // The frequency table of the column ends with the summary rows.
        const int tmpRows = run.frequencyRows().recordCount();
        QCOMPARE(run.tmpCell(tmpRows - 6, 0), std::string("Total"));
        QCOMPARE(run.tmpCell(tmpRows - 6, 1), std::string("30"));
        QCOMPARE(run.tmpCell(tmpRows - 1, 0), std::string("Average"));
        QVERIFY(SideGrid(form, kBasePage)->columnWidth(3) >= 70);
        // A click on the frozen label column (shown over the grid's left side)
        // leaves the focus and charts the column focused before.
        auto* frozen = grid->findChild<QTableView*>("comDBGridEhFrozen");
        QVERIFY(frozen && frozen->isVisible());
        QVERIFY(frozen->isColumnHidden(2) && !frozen->isColumnHidden(1));
        chart->setTitle("none");
        QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {},
                          frozen->visualRect(frozen->model()->index(5, 0)).center());
        QCOMPARE(grid->currentIndex().row(), 5);
        QCOMPARE(grid->focusedColumn(), sum);
        QCOMPARE(chart->title(), QString("Base (Sum)"));
        // "Chart" charts the focused column too.
        ClickCell(grid, 1, 13);
        form.chartFocusedColumn();
        QCOMPARE(chart->title(), QString("Base (Even)"));
    }

    void chartShowsFiftyPointsAtATime() {
        StatisticsRun run(Drawings(200));
        StatisticsWindow& form = run.open(kSumPage);
        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(0);
        emit Named<QComboBox>(form, "fromComboBox")->activated(0);
        StatisticChart* chart = PageChart(form, kSumPage);
        QCOMPARE(chart->points().size(), size_t{200});
        QCOMPARE(SeriesOf(chart)->count(), StatisticChart::kPointsPerPage);
        QCOMPARE(chart->firstShown(), 150);  // the newest drawings
        chart->showFrom(0);
        QCOMPARE(SeriesOf(chart)->at(0).x(), 0.0);
        QCOMPARE(SeriesOf(chart)->count(), StatisticChart::kPointsPerPage);
    }

    void positionsNeverFewerThanTwo() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kDrawingsPage);
        // Through the list's change signal.
        Named<QListWidget>(form, "seposCheckList")->item(2)->setCheckState(Qt::Unchecked);
        QCOMPARE(form.refreshedPositions(), (IntList{1, 2}));
        QVERIFY(run.stored()[0][4].isNull());
        QVERIFY(PageGrid(form, kDrawingsPage)->isColumnHidden(4));
        const int before = run.rows();
        Named<QListWidget>(form, "seposCheckList")->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(Named<QListWidget>(form, "seposCheckList")->item(1)->checkState(), Qt::Checked);
        QCOMPARE(Dialogs::ShownSoFar().back().text, QString("Contain Positions must >=2. "));
        QCOMPARE(Dialogs::ShownSoFar().back().caption, QString("Tip"));
        QCOMPARE(form.refreshedPositions(), (IntList{1, 2}));
        QCOMPARE(run.rows(), before);
    }

    void bonusPositionPastTheDrawingsIsAClearError() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kOddEvenPage);
        Dialogs::ClearShown();
        Named<QListWidget>(form, "seposCheckList")->item(3)->setCheckState(Qt::Checked);
        QCOMPARE(CountShown("error"), 1);
        QVERIFY(Dialogs::ShownSoFar().back().text.contains("Position 4 is ticked"));
        QCOMPARE(FindWindow<ProgressWindow>(), nullptr);
        QVERIFY(!form.frequencyRows().controlsDisabled());
        // The table keeps the drawings of the range, without values.
        QCOMPARE(run.rows(), 30);
        QVERIFY(run.stored()[0][2].isNull());
        QCOMPARE(PageGrid(form, kOddEvenPage)->model()->rowCount(), 30);
        ShownAsStored(run, form);
    }

    // A failed refresh names the drawing and its line of the drawings file and
    // leaves no figure of the refresh before it in the side table.
    void aFailedRefreshSaysWhereAndEmptiesTheSideTable() {
        StatisticsRun run({});
        std::string text;
        for (const auto& line : Drawings(40)) text += line + "\r\n";
        run.folder.writeFile("Drawings/Test.dat", text);
        const std::string path = run.folder.path() + "Drawings/Test.dat";
        run.useDrawingsFile(path);
        StatisticsWindow& form = run.open(kBasePage);
        ClickCell(PageGrid(form, kBasePage), 3, 17);
        QVERIFY(run.frequencyRows().recordCount() > 0);
        Dialogs::ClearShown();
        Named<QListWidget>(form, "seposCheckList")->item(3)->setCheckState(Qt::Checked);  // past the drawings' numbers
        QCOMPARE(CountShown("error"), 1);
        QCOMPARE(Dialogs::ShownSoFar().back().text,
                 QString::fromStdString("Position 4 is ticked, but the drawing d11 (\"" +
                                        run.history->line(10).substr(4) + "\") has no number at that position. (" +
                                        path + ", line 11: \"" + run.history->line(10) + "\")"));
        QCOMPARE(run.frequencyRows().recordCount(), 0);
    }

    // The page's table is written while the window shows the page: its grid
    // shows the rows at once. A table that refuses them keeps its rows; its
    // grid then shows none and the error shows once, whether the window's
    // thread is free first or the next refresh comes first. The window's
    // closing waits for the writing.
    void aTableThatCannotBeWrittenKeepsItsRowsAndIsSaidOnce_data() {
        QTest::addColumn<bool>("nextRefreshFirst");
        QTest::newRow("the window free first") << false;
        QTest::newRow("the next refresh first") << true;
    }
    void aTableThatCannotBeWrittenKeepsItsRowsAndIsSaidOnce() {
        QFETCH(bool, nextRefreshFirst);
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kOddEvenPage);
        QCOMPARE(run.rows(), 30);
        run.data.mainConnection.execute(
            "create trigger refuse before insert on OddEven begin select raise(abort, 'the disk is full'); end");
        Dialogs::ClearShown();
        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(0);
        emit Named<QComboBox>(form, "fromComboBox")->activated(0);  // every drawing
        QCOMPARE(PageGrid(form, kOddEvenPage)->model()->rowCount(), 40);
        if (nextRefreshFirst) emit Named<QComboBox>(form, "fromComboBox")->activated(0);
        else run.data.mainConnection.waitForBackgroundWork();
        QCoreApplication::processEvents();
        QCOMPARE(CountShown("error"), 1);
        QVERIFY(Dialogs::ShownSoFar().back().text.contains("the disk is full"));
        QCOMPARE(PageGrid(form, kOddEvenPage)->model()->rowCount(), 0);
        QCOMPARE(run.rows(), 30);
        QCOMPARE(run.cell(0, 0), std::string("d11"));

        run.data.mainConnection.execute("drop trigger refuse");
        emit Named<QComboBox>(form, "fromComboBox")->activated(0);
        form.close();  // before the table is written
        // Read apart from the window's connection, which would wait for the writing.
        Connection apart;
        apart.setDatabasePath(run.data.mainConnection.databasePath());
        QCOMPARE(int(apart.query("select * from OddEven").size()), 40);
        QCoreApplication::processEvents();
        QCOMPARE(CountShown("error"), 1);
    }

    void savesTheFocusedGrid() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTemporaryDir out;
        // No grid focused: the saves take the last grid of the window (the side
        // grid of "Prior Drawings"), which shows the frequency table.
        Named<QTabWidget>(form, "RzPageControl")->setFocus();
        Dialogs::ScriptPath(out.filePath("last"));
        form.saveGridToTxt();
        QVERIFY(ReadWholeFile(out.filePath("last.txt").toStdString()).find("Total") != std::string::npos);
        // "Save To Excel" with the focus on a side grid saves the frequency table.
        SideGrid(form, kBasePage)->setFocus();
        // A tool leaves the focus on the grid.
        QTest::mouseClick(Named<QPushButton>(form, "BtnInsertRecord"), Qt::LeftButton);
        QVERIFY(SideGrid(form, kBasePage)->hasFocus());
        Dialogs::ScriptPath(out.filePath("frequencies"));
        form.saveGridToExcel();
        const std::string xls = ReadWholeFile(out.filePath("frequencies.xls").toStdString());
        QCOMPARE(xls.substr(0, 2), std::string("\x09\x00", 2));  // a BIFF record: BOF
        QVERIFY(xls.find("Total") != std::string::npos);

        PageGrid(form, kBasePage)->setFocus();
        Dialogs::ScriptPath(out.filePath("base"));
        form.saveGridToTxt();
        const std::string text = ReadWholeFile(out.filePath("base.txt").toStdString());
        QVERIFY(text.find("Digit0") != std::string::npos);
        QVERIFY(text.find("\r\nd11\t") != std::string::npos);
        Dialogs::ScriptPath(out.filePath("base.html"));
        form.saveGridToHtml();
        QVERIFY(ReadWholeFile(out.filePath("base.html").toStdString()).find("d40") != std::string::npos);
        // A cancelled dialog writes nothing; a refused replacement neither.
        form.saveGridToTxt();
        Dialogs::ScriptPath(out.filePath("base.txt"));
        Dialogs::ScriptAnswer(false);
        PageGrid(form, kBasePage)->setFocus();
        run.open(kSumPage);
        PageGrid(form, kSumPage)->setFocus();
        form.saveGridToTxt();
        QCOMPARE(ReadWholeFile(out.filePath("base.txt").toStdString()), text);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 4);
    }

    void printsThePageOnShow() {
        StatisticsRun run(Drawings(120));
        StatisticsWindow& form = run.open(kSumPage);
        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(0);
        emit Named<QComboBox>(form, "fromComboBox")->activated(0);
        QTemporaryDir out;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(out.filePath("sum.pdf"));
        QVERIFY(form.printActivePage(pdf) >= 2);  // 120 rows do not fit one page
        QCOMPARE(ReadWholeFile(out.filePath("sum.pdf").toStdString()).substr(0, 4), std::string("%PDF"));

        run.open(kHitsSkipPage);
        QPrinter memo(QPrinter::HighResolution);
        memo.setOutputFormat(QPrinter::PdfFormat);
        memo.setOutputFileName(out.filePath("hits.pdf"));
        QCOMPARE(form.printActivePage(memo), 1);
        QVERIFY(FileSize(out.filePath("hits.pdf").toStdString()) > 0);

        // "Print": the window stops staying on top, and the preview comes up.
        QVERIFY(form.staysOnTop());
        bool previewShown = false;
        QTimer::singleShot(0, [&] {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                previewShown = true;
                preview->reject();
            }
        });
        form.previewAndPrint();
        QVERIFY(previewShown);
        QVERIFY(!form.staysOnTop());
    }

    void gridToolsZoomFontColourUndo() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        StatisticGrid* grid = PageGrid(form, kBasePage);
        QCOMPARE(grid->fontSize(), 9);
        QCOMPARE(grid->background(), QColor(255, 255, 217));
        QCOMPARE(PageGrid(form, kHotColdPage)->background(), QColor(Qt::white));
        for (int i = 0; i < 16; ++i) form.zoomIn();
        QCOMPARE(grid->fontSize(), 126);
        QCOMPARE(grid->titleFontSize(), 126);
        form.zoomIn();
        form.zoomOut();
        QCOMPARE(grid->fontSize(), 126);  // above 105: the zoom leaves it
        form.restoreGridLooks();
        QCOMPARE(grid->fontSize(), 9);
        QCOMPARE(grid->background(), QColor(Qt::white));
        form.zoomOut();
        QCOMPARE(SideGrid(form, kSumPage)->fontSize(), 7);

        Named<QComboBox>(form, "RzColorComboBox1")
            ->setCurrentIndex(Named<QComboBox>(form, "RzColorComboBox1")->findText("Yellow"));
        emit Named<QComboBox>(form, "RzColorComboBox1")
            ->activated(Named<QComboBox>(form, "RzColorComboBox1")->currentIndex());
        for (StatisticGrid* g : StatisticGrids(form)) QCOMPARE(g->background(), QColor(255, 255, 0));
        form.onGridFontChosen();
        QCOMPARE(grid->fontName(), Named<QFontComboBox>(form, "RzFontComboBox1")->currentFont().family());
        // A refresh builds the columns anew with the form's title font; the grid's font stays.
        form.zoomOut();
        const int zoomed = grid->fontSize();
        form.refreshStatistics();
        QCOMPARE(grid->titleFontSize(), 9);
        QCOMPARE(grid->fontSize(), zoomed);
    }

    void stayOnTopAndExit() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        QVERIFY(form.staysOnTop());
        Named<QCheckBox>(form, "stayRzCheckBox")->click();
        QVERIFY(form.staysOnTop());
        Named<QCheckBox>(form, "stayRzCheckBox")->click();
        QVERIFY(!form.staysOnTop());
        QPointer<StatisticsWindow> alive(&form);
        Named<QPushButton>(form, "BtnExit")->click();
        QVERIFY(!OpenedStatisticsWindow());
        QTRY_VERIFY(alive.isNull());
    }

    void helpOpensTheManualOnlyWhenPresent() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kBasePage);
        QStringList started;
        Launcher::SetHookForTesting([&](const QString& what, const QStringList& arguments) {
            started << what + " " + arguments.join(' ');
            return true;
        });
        form.openUserManual();
        QVERIFY(started.isEmpty());
        run.folder.writeFile("Manual.Chm", "help");
        form.openUserManual();
        QCOMPARE(started, QStringList{"xdg-open " + QString::fromStdString(run.folder.path()) + "Manual.Chm"});
        Launcher::SetHookForTesting({});
    }

    void editorOpensThePageOfItsCondition() {
        StatisticsRun run(Drawings(40));
        OpenStatisticsForCondition(nullptr, "Divided by 7", run.lottery, run.history, run.data);
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl")->currentIndex(), int(kDividedPage));
        QCOMPARE(Named<QComboBox>(*OpenedStatisticsWindow(), "divRzComboBox")->currentText(), QString("7"));
        QCOMPARE(run.cell(0, 2).size(), size_t{7});  // seven remainder counts
        // Already on the page: the new divisor refreshes it all the same.
        OpenStatisticsForCondition(nullptr, "Divided by 4", run.lottery, run.history, run.data);
        QCOMPARE(run.cell(0, 2).size(), size_t{4});
        OpenStatisticsForCondition(nullptr, "Locked Numbers", run.lottery, run.history, run.data);
        QCOMPARE(Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl")->currentIndex(), int(kAppearCountPage));
        OpenStatisticsForCondition(nullptr, "Multiple Filter", run.lottery, run.history, run.data);
        QCOMPARE(Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl")->currentIndex(), int(kMultiplePage));
    }

    void openedFromAModalEditorOutlivesIt() {
        StatisticsRun run(Drawings(40));
        QWidget owner;
        owner.show();
        auto* editor = new QDialog(&owner);
        StatisticsWindow* opened = nullptr;
        QTimer::singleShot(0, [&] {
            OpenStatisticsForCondition(editor, "Multiple Filter", run.lottery, run.history, run.data);
            opened = OpenedStatisticsWindow();
            editor->accept();
        });
        editor->exec();
        delete editor;
        QVERIFY(opened);
        QCOMPARE(OpenedStatisticsWindow(), opened);
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(opened->parentWidget(), &owner);
        QVERIFY(opened->isVisible());
    }

    void hotColdChartOfAHitsColumn() {
        StatisticsRun run(Drawings(40));
        StatisticsWindow& form = run.open(kHotColdPage);
        StatisticGrid* grid = PageGrid(form, kHotColdPage);
        QCOMPARE(run.rows(), 31);
        QCOMPARE(run.cell(30, 0), std::string("Next Drawing"));
        QVERIFY(grid->columnWidth(2) >= 270);
        QCOMPARE(grid->frozenColumns(), 0);
        QCOMPARE(grid->toolTip(), QString("Double Click Show Chart"));
        ClickCell(grid, 4, 2);  // a group column: nothing to chart
        form.chartFocusedColumn();
        QVERIFY(!form.findChild<QDialog*>("hotcoldChartWindow"));
        ClickCell(grid, 4, 5);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(4, 5)).center());
        auto* window = form.findChild<QDialog*>("hotcoldChartWindow");
        QVERIFY(window);
        // Owned by the statistics window, which stays on top, as a window the
        // window system keeps above its owner: on X11 Qt writes the owner
        // (WM_TRANSIENT_FOR) of a dialog, not of a plain window.
        QCOMPARE(window->windowHandle()->transientParent(), form.windowHandle());
        QCOMPARE(window->windowType(), Qt::Dialog);
        auto* chart = window->findChild<StatisticChart*>();
        QCOMPARE(chart->title(), QString("Hot-Cold (Hot_Hits)"));
        QCOMPARE(chart->points().size(), size_t{30});  // the drawings, not the "Next Drawing" row
    }

    // Each point of a chart is marked once, with its value, at its point: the
    // points do not move into place (a moving value mark left copies of itself
    // along its way, and repaints cut the peaks' marks short), so that the
    // screen shows the chart as drawn, at the opening size, on a large screen
    // and after another column is charted.
    void chartMarksEachPointOnceAtItsValue() {
        StatisticsRun run(DatedDrawings(120, 4), 4);
        StatisticsWindow& form = run.open(kBasePage);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        StatisticChart* chart = PageChart(form, kBasePage);
        QCOMPARE(chart->chart()->animationOptions(), QChart::AnimationOptions(QChart::NoAnimation));
        QCOMPARE(PixelsUnlikeAFreshDrawing(*OnlyChild<QChartView>(*chart)), 0);
        QCOMPARE(PointLabelsOverlapping(*chart->chart()), QStringList());
        form.resize(1900, 1000);
        QCOMPARE(PixelsUnlikeAFreshDrawing(*OnlyChild<QChartView>(*chart)), 0);
        QCOMPARE(PointLabelsOutside(*chart->chart()), QStringList());
        ClickCell(PageGrid(form, kBasePage), 0, 5);
        QCOMPARE(chart->title(), QString("Base (Digit3)"));
        QCOMPARE(PixelsUnlikeAFreshDrawing(*OnlyChild<QChartView>(*chart)), 0);
    }

    void chartGraphCommand() {
        StatisticsRun run(Drawings(40));
        OpenStatisticsChart(nullptr, run.shell);
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(PageGrid(*OpenedStatisticsWindow(), kBasePage)->focusedColumn(), 2);
        QCOMPARE(PageChart(*OpenedStatisticsWindow(), kBasePage)->title(), QString("Base (Digit0)"));
    }
};

}  // namespace

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
