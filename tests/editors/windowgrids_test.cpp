// Each window's grid shows its own rows: the statistics window's frequency
// grid, the prediction window's verification frequencies and the filter
// assistant's results stay as their window filled them while the main
// window's filters are ticked, a filtering run starts or another window
// refills the same table.
#include "filterwindow.h"

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QtTest>

#include "app/ui/maincommands.h"
#include "core/ui/shellcontext.h"
#include "editorrun.h"
#include "editors/ui/filterassistantwindow.h"
#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"
#include "platform/ui/datasetmodel.h"
#include "prediction/ui/predictionwindow.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/statisticcommands.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticswindow.h"
#include "support/drawingdates.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/statisticscontrols.h"

namespace {

// A Pick 3 lottery with 40 dated drawings: the statistics window opens on the
// last 30, the prediction window on the last 20.
LotteryFixture FortyDrawings() {
    LotteryFixture lottery;
    const std::vector<std::string> dates = DailyDrawingDates(40);
    for (int i = 0; i < 40; ++i) {
        lottery.drawings.push_back(dates[size_t(i)] + " " + std::to_string(i % 10) + " " + std::to_string(i * 3 % 10) +
                                   " " + std::to_string(i * 7 % 10));
    }
    return lottery;
}

// What a grid's model shows: the column titles, then one line per row.
QStringList Shown(const QAbstractItemModel& model) {
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c) cells << model.headerData(c, Qt::Horizontal).toString();
    lines << cells.join('|');
    for (int r = 0; r < model.rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < model.columnCount(); ++c) cells << model.data(model.index(r, c)).toString();
        lines << cells.join('|');
    }
    return lines;
}

// What the statistics window's frequency grid of the Base page shows.
QStringList BaseFrequencies() {
    StatisticsWindow* statistics = OpenedStatisticsWindow();
    return statistics ? Shown(*SideGrid(*statistics, kBasePage)->model()) : QStringList{};
}

// A frequency table as the windows show it: the value and frequency columns
// first, a row per value and the summary rows.
bool IsFrequencyTable(const QStringList& shown) {
    return shown.size() > 6 && shown.front().section('|', 1, 2) == "Frequency|Percent" &&
           !shown.filter(QRegularExpression("^Total\\|")).isEmpty();
}

// The main window on the forty drawings with the statistics window opened on
// Base, and what its frequency grid showed then.
struct StatisticsOpen {
    FilterWindow run{FortyDrawings()};
    QStringList frequencies;

    // False when a window did not come up or the grid shows no frequency table.
    bool open() {
        if (!run.show()) return false;
        PartOf<MainCommands>(run.window()).openStatisticsPage(kBasePage);
        frequencies = BaseFrequencies();
        return IsFrequencyTable(frequencies);
    }
    MainWindow& w() { return run.window(); }
};

}  // namespace

class WindowGridsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CloseStatistics(); }

    void tickingAFilterLeavesTheStatisticsGrid() {
        StatisticsOpen s;
        QVERIFY2(s.open(), qPrintable(s.frequencies.join('\n')));

        ClickCheckBox(BaseFiltersGrid(s.w()), 1);
        QCOMPARE(s.run.field(1, "Checked"), std::string("1"));
        QCOMPARE(BaseFiltersGrid(s.w())->toolTip(), QString("Total Selected: 1 Filters"));
        QCOMPARE(BaseFrequencies(), s.frequencies);
        QVERIFY(s.run.errorsShown().empty());
    }

    // The filtering run reads the ticked rows on its own: here it stops at a
    // ticked row without a condition, after reading them.
    void aFilteringRunLeavesTheStatisticsGrid() {
        StatisticsOpen s;
        QVERIFY(s.open());
        s.run.setField(1, "Checked", "1");
        s.run.setField(1, "Condition", "");
        s.run.data().mainConnection.execute("insert into Tickets values (1, '1 2 3', ' ')");

        PartOf<MainCommands>(s.w()).onStartFilteringClicked();
        QCOMPARE(LastMessage(), QString("Tip: Filter Name: [Odd] condition is empty!"));
        QCOMPARE(BaseFrequencies(), s.frequencies);
    }

    // The prediction window's verification and the statistics window both
    // refill `tmp`; each grid keeps the rows of its own window.
    void predictionAndStatisticsKeepTheirOwnFrequencies() {
        StatisticsOpen s;
        QVERIFY(s.open());

        PredictionWindow prediction(&s.w(), s.w().context().lottery(), s.w().context().history(), s.run.data(), {});
        prediction.show();
        Named<QTabWidget>(prediction, "RzPageControl")->setCurrentIndex(2);  // Verification: verifies at once
        QCoreApplication::processEvents();
        const QStringList verified = Shown(*Named<DataGrid>(prediction, "DBGridEh1")->model());
        QVERIFY2(IsFrequencyTable(verified), qPrintable(verified.join('\n')));
        QVERIFY(verified != s.frequencies);
        QCOMPARE(BaseFrequencies(), s.frequencies);

        OpenedStatisticsWindow()->setActivePage(kSumPage);  // refills `tmp` with the sums' frequencies
        QVERIFY(IsFrequencyTable(Shown(*SideGrid(*OpenedStatisticsWindow(), kSumPage)->model())));
        QCOMPARE(Shown(*Named<DataGrid>(prediction, "DBGridEh1")->model()), verified);

        ClickCheckBox(BaseFiltersGrid(s.w()), 1);
        QCOMPARE(Shown(*Named<DataGrid>(prediction, "DBGridEh1")->model()), verified);
        QVERIFY(s.run.errorsShown().empty());
    }

    // The assistant, opened over the statistics window, fills its own results grid.
    void theAssistantLeavesTheStatisticsGrid() {
        StatisticsOpen s;
        QVERIFY(s.open());

        QStringList results;
        QStringList statisticsMeanwhile;
        WhenShown<FilterAssistantWindow>([&](FilterAssistantWindow& assistant) {
            results = Shown(*assistant.findChild<DataGrid*>("DBGridEhFBase")->model());
            statisticsMeanwhile = BaseFrequencies();
        });
        PartOf<MainCommands>(s.w()).onFirstPositionAssistantClicked();
        QVERIFY2(IsFrequencyTable(results), qPrintable(results.join('\n')));
        QCOMPARE(statisticsMeanwhile, s.frequencies);
        QCOMPARE(BaseFrequencies(), s.frequencies);
        QVERIFY(s.run.errorsShown().empty());
    }
};

QTEST_MAIN(WindowGridsTest)
#include "windowgrids_test.moc"
