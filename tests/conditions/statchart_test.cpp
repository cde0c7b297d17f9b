// the chart drawing of ShowStatDistribution / ShowStatHistory (Qt Charts).
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "conditions/ui/pagedchart.h"
#include "conditions/ui/statchart.h"
#include "platform/database.h"
#include "platform/ui/tcolor.h"
#include "support/charttexts.h"
#include "support/namedchild.h"

// Each private slot is a Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name without it.
class StatChartTest : public QObject {
    Q_OBJECT

private slots:
    // Windows colour values are blue-green-red: the charts' red and the digit
    // buttons' orange red come out as these colours on screen.
    void windowsColourValuesBecomeTheirColours_data() {
        QTest::addColumn<int>("tcolor");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red 255") << 255 << QColor(255, 0, 0);
        // 17919 is 0x0045FF: the low byte 0xFF is red, the next byte 0x45 (69) is green, and blue
        // is 0.
        QTest::newRow("orange red 17919") << 17919 << QColor(255, 69, 0);
        // The top byte 0x80 is blue, so 0x800000 gives (0, 0, 128).
        QTest::newRow("navy") << 0x800000 << QColor(0, 0, 128);
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
    }
    // Each row is checked both ways: a Windows value to a colour, and the colour back to the same
    // value.
    void windowsColourValuesBecomeTheirColours() {
        QFETCH(int, tcolor);
        QFETCH(QColor, colour);
        QCOMPARE(TColorToQColor(tcolor), colour);
        QCOMPARE(QColorToTColor(colour), tcolor);
    }

    // Values 3, 10, 3, 2 give one bar set with a bar per distinct value. The bars follow text
    // order "10", "2", "3", with counts 1, 1 and 2.
    void distributionBars() {
        QChart chart;
        DrawStatChart(&chart, BuildStatDistribution({"3", "10", "3", "2"}, "Odd", "Position: 1,2,3").chart);
        QCOMPARE(chart.title(), QString("Odd (Position: 1,2,3)"));
        QCOMPARE(chart.series().size(), 1);
        auto* series = qobject_cast<QBarSeries*>(chart.series().first());
        QVERIFY(series);
        QCOMPARE(series->barSets().size(), 1);
        QBarSet* set = series->barSets().first();
        QCOMPARE(set->count(), 3);
        QCOMPARE(set->at(0), 1.0);
        QCOMPARE(set->at(1), 1.0);
        QCOMPARE(set->at(2), 2.0);
        QCOMPARE(set->color(), QColor(255, 0, 0));
        auto bottom = chart.axes(Qt::Horizontal);
        QCOMPARE(bottom.size(), 1);
        auto* categories = qobject_cast<QCategoryAxis*>(bottom.first());
        QVERIFY(categories);
        QCOMPARE(categories->categoriesLabels(), (QStringList{"10", "2", "3"}));
        // The axis reaches half a bar beyond the first and last bar positions, 0 and 2.
        QCOMPARE(categories->min(), -0.5);  // the bars stand at 0, 1 and 2
        QCOMPARE(categories->max(), 2.5);
        QVERIFY(categories->titleText().isEmpty());

        // A second call clears the first series and redraws; the axes are replaced.
        DrawStatChart(&chart, BuildStatDistribution({"7", "7"}, "AC", "Position: ").chart);
        // The chart keeps the same series object; only its bar set is refilled, now with the
        // single count 2 for "7".
        QCOMPARE(chart.series().size(), 1);
        QCOMPARE(chart.series().first(), static_cast<QAbstractSeries*>(series));
        QCOMPARE(series->barSets().first()->count(), 1);
        QCOMPARE(series->barSets().first()->at(0), 2.0);
        QCOMPARE(chart.axes(Qt::Horizontal).size(), 1);
        QCOMPARE(chart.title(), QString("AC (Position: )"));
    }

    void historyLine() {
        QChart chart;
        // Point i stands at x = i with the value as y. The label "9/1" is given to two points.
        DrawStatChart(&chart, BuildStatHistory({"4", "6", "4"}, {"9/1", "9/2", "9/1"}, "Sum", "Position: 1,2").chart);
        QCOMPARE(chart.title(), QString("Sum (Position: 1,2)"));
        auto* series = qobject_cast<QLineSeries*>(chart.series().first());
        QVERIFY(series);
        QCOMPARE(series->count(), 3);
        QCOMPARE(series->at(0), QPointF(0, 4));
        QCOMPARE(series->at(1), QPointF(1, 6));
        QCOMPARE(series->at(2), QPointF(2, 4));
        QCOMPARE(series->color(), QColor(255, 0, 0));
        auto* axis = qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).first());
        QVERIFY(axis);
        // A category axis needs distinct labels, so the repeated "9/1" keeps its own category and
        // only its start is checked.
        QCOMPARE(axis->count(), 3);  // a repeated label is kept apart
        QVERIFY(axis->categoriesLabels().at(0).startsWith("9/1"));
        QVERIFY(axis->categoriesLabels().at(2).startsWith("9/1"));
    }

    // Whole values get whole ticks that never read alike: small counts tick at
    // every number, larger ones at 2, 5 or 10 times a power of ten.
    void valueAxisTicksOnWholeNumbers_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("interval");
        QTest::newRow("counts 0 to 2") << QStringList{"0", "2", "1"} << 0.0 << 2.0 << 1.0;
        // Sums from 3 to 27 give an axis from 0 to 30, ticking every 5.
        QTest::newRow("sums up to 27") << QStringList{"3", "27"} << 0.0 << 30.0 << 5.0;
        QTest::newRow("up to 36") << QStringList{"36", "0"} << 0.0 << 40.0 << 5.0;
        // Values up to 141 round up to 160, ticking every 20.
        QTest::newRow("hundreds") << QStringList{"0", "141"} << 0.0 << 160.0 << 20.0;
    }
    // Each value gets the same label "d", because only the vertical value axis is checked here.
    void valueAxisTicksOnWholeNumbers() {
        QFETCH(QStringList, values);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, interval);
        TextList texts, labels;
        for (const QString& v : values) {
            texts.push_back(v.toStdString());
            labels.push_back("d");
        }
        QChart chart;
        DrawStatChart(&chart, BuildStatHistory(texts, labels, "Sum", "Position: 1").chart);
        auto* axis = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).first());
        QVERIFY(axis);
        QCOMPARE(axis->min(), min);
        QCOMPARE(axis->max(), max);
        QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(axis->tickInterval(), interval);
    }

    // An empty list drawn after a non-empty one leaves the line series with no points, but still
    // sets the new title.
    void emptyListClearsAndTitles() {
        QChart chart;
        DrawStatChart(&chart, BuildStatHistory({"1"}, {"a"}, "x", "y").chart);
        DrawStatChart(&chart, BuildStatHistory({}, {}, "Odd", "Position: 1").chart);
        QCOMPARE(qobject_cast<QLineSeries*>(chart.series().first())->count(), 0);
        QCOMPARE(chart.title(), QString("Odd (Position: 1)"));
        // A bar chart drawn into a chart with a line series replaces it.
        DrawStatChart(&chart, BuildStatDistribution({"1"}, "n", "d").chart);
        QCOMPARE(chart.series().size(), 1);
        QVERIFY(qobject_cast<QBarSeries*>(chart.series().first()));
    }

    // The shipped database is copied into a temporary folder, so writing table tmp never changes
    // the shipped file.
    void wholeRoutineFillsTmp() {
        const QString shipped = QString(HALVICOR_SHIPPED_DIR) + "/Data/Ombrel_data.mdb";
        QVERIFY2(QFile::exists(shipped), "shipped database not built");
        QTemporaryDir dir;
        const QString path = dir.filePath("Ombrel_data.mdb");
        QVERIFY(QFile::copy(shipped, path));
        Connection db;
        db.setDatabasePath(path.toStdString());
        db.open();
        Dataset results(db, "select * from filters");
        QChart chart;
        const StatResult r = ShowStatDistribution(&chart, results, {"3", "10", "3", "2"}, "Odd", "Position: 1,2,3");
        QCOMPARE(r.firstColumnCaption, std::string("Odd"));
        QCOMPARE(r.conditionText, std::optional<std::string>("2-10"));
        QVERIFY(results.active());
        // Seven rows: the three distinct values plus Total, Max, Min and Average, with the dataset
        // standing on the first row, "10".
        QCOMPARE(results.recordCount(), 7);
        QCOMPARE(results.recNo(), 0);
        QCOMPARE(results.field(0).asString(), std::string("10"));
        QCOMPARE(chart.title(), QString("Odd (Position: 1,2,3)"));

        // An empty list leaves only the Total row and no proposed condition.
        const StatResult none = ShowStatHistory(&chart, results, {}, {}, "Sum", "Position: ");
        QCOMPARE(results.recordCount(), 1);
        QCOMPARE(results.field(0).asString(), std::string("Total"));
        QVERIFY(!none.conditionText);  // nothing proposed: the caller keeps its answer
    }

    // A long series shows fifty points at a time, from the page it opens on;
    // the scroll bar shows as its owner asks.
    void pagedChartsShowFiftyPointsAPage() {
        StatChartData data;
        data.bars = false;
        // 120 points with values i % 7 and labels d0 to d119.
        for (int i = 0; i < 120; ++i) data.points.push_back({double(i), double(i % 7), "d" + std::to_string(i)});
        const auto shownCount = [](const PagedStatChart& c) {
            return qobject_cast<QLineSeries*>(c.chart()->series().value(0))->count();
        };

        // Pager::Never hides the scroll bar. Fifty points a page gives three pages for 120 points:
        // 50, 50 and 20.
        PagedStatChart byButtons(new QChart, PagedStatChart::Pager::Never);
        byButtons.setData(data);
        QCOMPARE(byButtons.pageCount(), 3);
        QCOMPARE(byButtons.page(), 0);
        QCOMPARE(shownCount(byButtons), 50);
        // Turning five pages from page 0 stops at the last page, 2, which starts at point 100 and
        // shows the remaining 20 points.
        byButtons.turnPages(5);  // no further than the last page
        QCOMPARE(byButtons.page(), 2);
        QCOMPARE(byButtons.firstShown(), 100);
        QCOMPARE(shownCount(byButtons), 20);
        byButtons.turnPages(-1);
        QCOMPARE(byButtons.firstShown(), 50);
        QVERIFY(OnlyChild<QScrollBar>(byButtons)->isHidden());

        // Opening on the newest points shows the last fifty, starting at 120 - 50 = 70 rather than
        // at the last page's start, 100.
        PagedStatChart newest(new QChart, PagedStatChart::Pager::WhenPaged);
        newest.setData(data, PagedStatChart::Opening::NewestPoints);
        QCOMPARE(newest.firstShown(), 70);
        QVERIFY(!OnlyChild<QScrollBar>(newest)->isHidden());
        // The scroll bar's value is the first point shown, so 3 shows points 3 to 52.
        OnlyChild<QScrollBar>(newest)->setValue(3);  // the scroll bar moves the points on show
        QCOMPARE(newest.firstShown(), 3);
        QCOMPARE(qobject_cast<QLineSeries*>(newest.chart()->series().value(0))->at(0).x(), 3.0);
        // Fifty points fill exactly one page, so WhenPaged hides the scroll bar again.
        data.points.resize(50);
        newest.setData(data);
        QVERIFY(OnlyChild<QScrollBar>(newest)->isHidden());  // one page: nothing to page through
        QCOMPARE(newest.pageCount(), 1);
    }

    void repeatedLabelsAreMadeUnique() {
        // All four labels come out distinct, and "b", which is not repeated, stays as it was.
        const QStringList labels = UniqueLabels({"a", "b", "a", "a"});
        QCOMPARE(labels.size(), 4);
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 4);
        QCOMPARE(labels[1], QString("b"));
    }

    // However small the chart, its axes label themselves whole: fewer value
    // ticks, fewer point labels; the values over a line's points stay inside
    // the plot area.
    void axisLabelsReadWholeAtAnySize_data() {
        QTest::addColumn<bool>("bars");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QSize>("size");
        QTest::newRow("50 dated points, 150 high") << false << 50 << 27 << QSize(420, 150);
        QTest::newRow("50 dated points, large values") << false << 50 << 99999 << QSize(300, 200);
        QTest::newRow("28 bars, narrow") << true << 28 << 40 << QSize(250, 160);
        QTest::newRow("a point, roomy") << false << 1 << 3 << QSize(600, 400);
    }
    // Point values are (i * 7919) % (highest + 1), spread over 0 to highest: i = 1 with highest 27
    // gives 7919 % 28 = 23. Lines are labelled with dates and bars with their index.
    void axisLabelsReadWholeAtAnySize() {
        QFETCH(bool, bars);
        QFETCH(int, points);
        QFETCH(int, highest);
        QFETCH(QSize, size);
        StatChartData data;
        data.bars = bars;
        data.title = "Sum";
        for (int i = 0; i < points; ++i) {
            const std::string label = bars ? std::to_string(i) : "12/" + std::to_string(i % 28 + 1) + "/2025";
            data.points.push_back({static_cast<double>(i), static_cast<double>((i * 7919) % (highest + 1)), label});
        }
        PagedStatChart chart(new QChart, PagedStatChart::Pager::Never);
        // The chart gets its size and is shown before the data is set, so its labels are laid out
        // at that size.
        chart.resize(size);
        chart.show();
        chart.setData(data);
        if (!bars) {
            auto* line = qobject_cast<QLineSeries*>(chart.chart()->series().first());
            line->setPointLabelsVisible(true);
            line->setPointLabelsFormat("@yPoint");
            // Showing from point 1 and then from point 0 draws the first page again, now with the
            // point labels turned on.
            chart.showFrom(1);
            chart.showFrom(0);  // drawn again with its labels
        }
        // No axis or point text may be cut short, and no point label may fall outside the plot
        // area.
        QCOMPARE(CutChartTexts(*OnlyChild<QChartView>(chart)), QStringList());
        QCOMPARE(PointLabelsOutside(*chart.chart()).join(" "), QString());
        auto* axis = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).first());
        QVERIFY(!axis->categoriesLabels().isEmpty());
        // However few point labels fit, the last point keeps its label.
        QVERIFY(axis->categoriesLabels().last().startsWith(QString::fromStdString(data.points.back().label)));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this file.
QTEST_MAIN(StatChartTest)
#include "statchart_test.moc"
