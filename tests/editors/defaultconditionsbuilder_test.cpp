// Default conditions from the previous N drawings: the menu commands, the
// start-up run for a new lottery folder, and a run over a real history.
#include "filterwindow.h"

#include "core/numberlist.h"
#include "core/ui/progresswindow.h"
#include "editors/ui/filtergrid.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "support/namedchild.h"

#include "support/namedchild.h"
#include "support/partof.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>

namespace {

// Five Pick 3 drawings; the current one is line 3 ("7 5 9").
LotteryFixture SmallHistory() {
    LotteryFixture lottery;
    lottery.drawings = {"1/1/2020 1 2 3", "1/2/2020 4 4 0", "1/3/2020 9 0 7", "1/4/2020 7 5 9", "1/5/2020 2 8 6"};
    return lottery;
}

void ShowPage(MainWindow& w, const char* page) {
    // Switches the filter tabs to the page with the given object name, so that a test can check
    // where the builder leaves them.
    FilterPages(w)->setCurrentWidget(FilterPages(w)->findChild<QWidget*>(page));
}

QString ShownFilterPage(MainWindow& w) { return FilterPages(w)->currentWidget()->objectName(); }

// Reads the stored Condition field of the row for that kind as a QString.
QString Condition(FilterWindow& run, int kind) { return QString::fromStdString(run.field(kind, "Condition")); }

// Drops the date label and keeps the numbers text that follows the first space.
std::string Digits(const std::string& line) { return line.substr(line.find(' ') + 1); }

// The smallest and largest digit sum of the drawings, as the span text.
std::string SumSpan(const std::vector<std::string>& lines) {
    std::vector<int> sums;
    for (const auto& line : lines) {
        const IntList numbers = ParseNumberList(Digits(line));
        int sum = 0;
        for (int n : numbers) sum += n;
        sums.push_back(sum);
    }
    const auto [low, high] = std::minmax_element(sums.begin(), sums.end());
    return *low == *high ? std::to_string(*low) : std::to_string(*low) + "-" + std::to_string(*high);
}

// Every plain kind that gets a value, on a lottery of `match` numbers.
std::vector<int> ComputedKinds(int match) {
    std::vector<int> kinds;
    for (int kind : PlainKinds()) {
        // Kind 45 keeps its condition, and kind 41 gets a value only on a four-number lottery, so
        // both are excluded from the non-empty check.
        if (kind != 45 && !(kind == 41 && match != 4)) kinds.push_back(kind);
    }
    return kinds;
}

// Watches the progress window while the builder runs: each step repaints the bar at once.
class ProgressWatch : public QObject {
public:
    struct Seen {
        int barPaints = 0;  // each step, and each change of the bar's value
        int maximum = -1;
        int lastValue = -1;
        QString message;
    };

    // The filter is installed on the whole application so that paints of the progress window's
    // widgets are seen, and it stays only for the watcher's lifetime.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    const Seen& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only paint events on widgets matter, since each step is expected to repaint the bar.
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        // The top-level window of the painted widget identifies the progress window.
        const auto* progress = qobject_cast<ProgressWindow*>(static_cast<QWidget*>(watched)->window());
        if (progress && watched == Named<QProgressBar>(*progress, "ProgressBar")) {
            const auto* bar = static_cast<QProgressBar*>(watched);
            const auto* panel = Named<QLabel>(*progress, "Panel");
            ++seen_.barPaints;
            seen_.maximum = bar->maximum();
            seen_.lastValue = bar->value();
            // The message is recorded only while the panel is visible, and is empty otherwise.
            seen_.message = panel->isVisible() ? panel->text() : QString();
        }
        // Returning false lets the paint go ahead after it has been recorded.
        return false;
    }

private:
    Seen seen_;
};

}  // namespace

class DefaultConditionsBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void conditionTextsForTheChosenDrawings_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("expected");  // kinds 1, 6, 21, 42, 43, 44, 41
        // For current drawing "7 5 9", all three digits are odd, the sum is 21, and positions 1 to
        // 3 hold 7, 5 and 9.
        QTest::newRow("current drawing") << 1 << QStringList{"3", "21", "2", "7", "5", "9", ""};
        // Adding "9 0 7" gives 2 odd digits and a sum of 16, so the spans become 2-3 and 16-21.
        QTest::newRow("2 drawings") << 2 << QStringList{"2-3", "16-21", "2", "7 9", "0 5", "7 9", ""};
        // Adding "4 4 0" gives 0 odd digits and a sum of 8, which widens the spans to 0-3 and
        // 8-21.
        QTest::newRow("3 drawings") << 3 << QStringList{"0-3", "8-21", "1-2", "4 7 9", "0 4 5", "0 7 9", ""};
    }
    void conditionTextsForTheChosenDrawings() {
        QFETCH(int, n);
        QFETCH(QStringList, expected);
        FilterWindow run(SmallHistory());
        // The kind 45 condition and the kind 25 positions are set beforehand, so that they can be
        // checked as untouched.
        run.setField(45, "Condition", "1-2");
        run.setField(25, "IncludePos", "2");
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // Index 3 makes "7 5 9" the current drawing.
        Named<QComboBox>(w, "ComboDrawndata")->setCurrentIndex(3);
        // Starting on TabSheet5 shows that the run ends by switching to TabSheet4.
        ShowPage(w, "TabSheet5");

        // The recorded waits are cleared first, so only this run's pauses are compared.
        MainWindowRun::builderWaits().clear();
        w.buildDefaultConditions(n);
        // 100 ms once the progress window is up, 200 ms before kinds 8 and 19.
        QCOMPARE(MainWindowRun::builderWaits(), (std::vector<int>{100, 200, 200}));

        const int kinds[] = {1, 6, 21, 42, 43, 44, 41};
        QStringList got;
        for (int kind : kinds) got << Condition(run, kind);
        QCOMPARE(got, expected);
        // Each plain row gets the positions 1 to 3 of a three-number lottery.
        for (int kind : PlainKinds()) QCOMPARE(run.field(kind, "IncludePos"), std::string("1 2 3"));
        QCOMPARE(Condition(run, 45), QString("1-2"));
        QCOMPARE(run.field(25, "IncludePos"), std::string("2"));  // only the base rows are visited

        QCOMPARE(ShownFilterPage(w), QString("TabSheet4"));
        // The run leaves the grid on its first record, with its controls enabled and no progress
        // window left open.
        QCOMPARE(run.data().filterRows.recNo(), 0);
        QVERIFY(!run.data().filterRows.controlsDisabled());
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);
        // The grid shows the new kind 6 condition, which confirms that the stored value reaches
        // the display.
        QCOMPARE(BaseFiltersGrid(w)->model()->index(5, 6).data().toString(), Condition(run, 6));
        QVERIFY(run.errorsShown().empty());
    }

    void progressWindowShowsItsMessageAndFillsItsBar() {
        FilterWindow run(SmallHistory());
        QVERIFY(run.show());
        ProgressWatch watch;
        run.window().buildDefaultConditions(2);
        // Each of the 23 steps repaints the bar at least once, and the bar ends full at its
        // maximum.
        QVERIFY(watch.seen().barPaints >= 23);
        QCOMPARE(watch.seen().maximum, 23);
        QCOMPARE(watch.seen().lastValue, 23);
        QCOMPARE(watch.seen().message, QString("Building filters default value now, please wait..."));
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);
    }

    void menuCommandsRunTheirNumberOfDrawings() {
        FilterWindow run(SmallHistory());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        Named<QComboBox>(w, "ComboDrawndata")->setCurrentIndex(3);
        // This command uses two drawings ending at "7 5 9", whose sums are 16 and 21.
        FilterMenuItem(w, "GenerateDefaultConditionLeast2Drawings1")->trigger();
        QCOMPARE(Condition(run, 6), QString("16-21"));
        // Over all five lines, the sums are 6, 8, 16, 21 and 16, which gives "6-21".
        FilterMenuItem(w, "Default1")->trigger();  // 20: every line of the short file
        QCOMPARE(Condition(run, 6), QString("6-21"));
        QVERIFY(run.errorsShown().empty());
    }

    void sameLastDrawnWithoutAnEarlierDrawingIsLeftAsItIs() {
        FilterWindow run(SmallHistory());
        run.setField(21, "Condition", "0-1");
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // Index 0 leaves no earlier drawing for kind 21 to compare.
        Named<QComboBox>(w, "ComboDrawndata")->setCurrentIndex(0);
        w.buildDefaultConditions(1);
        QCOMPARE(Condition(run, 21), QString("0-1"));
        // The positions are still written even when kind 21's condition is kept.
        QCOMPARE(run.field(21, "IncludePos"), std::string("1 2 3"));
        QCOMPARE(Condition(run, 6), QString("6"));
    }

    // A drawings file of one line gives "Same Last Drawn" nothing to compare
    // over N >= 2 drawings: the user's Condition stays.
    void sameLastDrawnOverAOneLineHistoryIsLeftAsItIs() {
        LotteryFixture lottery;
        lottery.drawings = {"1/1/2020 1 2 3"};
        for (const int n : {2, 20}) {
            FilterWindow run(lottery);
            run.setField(21, "Condition", "0-1");
            QVERIFY(run.show());
            run.window().buildDefaultConditions(n);
            QCOMPARE(Condition(run, 21), QString("0-1"));
            QCOMPARE(run.field(21, "IncludePos"), std::string("1 2 3"));
            QCOMPARE(Condition(run, 6), QString("6"));
            QVERIFY(run.errorsShown().empty());
        }
    }

    void missingOrEmptyDrawingsFileChangesNothing() {
        FilterWindow run(SmallHistory());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        ShowPage(w, "TabSheet5");
        for (const bool fileExists : {true, false}) {
            // The first pass empties the drawings file, and the second deletes it.
            if (fileExists) run.folder().writeFile("Drawings/Test_Pick-3.dat", "");
            else std::filesystem::remove(run.drawingsFile());
            w.buildDefaultConditions(20);
            // In both cases the page, conditions and positions stay exactly as they were.
            QCOMPARE(ShownFilterPage(w), QString("TabSheet5"));
            QCOMPARE(Condition(run, 6), QString(""));
            QCOMPARE(run.field(6, "IncludePos"), std::string(""));
        }
    }

    void aBadDrawingsLineSaysWhereItStands() {
        LotteryFixture lottery = SmallHistory();
        lottery.drawings[2] = "1/3/2020 9 x 7";
        FilterWindow run(lottery);
        QVERIFY(run.show());
        FilterMenuItem(run.window(), "Default1")->trigger();
        // The message names the bad value, the file, the line number counted from 1, and the
        // line's text.
        QCOMPARE(run.errorsShown(), std::vector<std::string>{"'x' is not a valid integer value (" + run.drawingsFile() +
                                                             ", line 3: \"1/3/2020 9 x 7\")"});
    }

    void aFailingRowEndsTheRunAndGivesTheGridsBack() {
        FilterWindow run(SmallHistory());
        // The non-numeric tag on row 10 makes that row fail partway through the run.
        run.setField(10, "Condition_Tag", "x");
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // A direct call passes the ConvertError on, but only after the grid and progress window
        // have been restored.
        QVERIFY_THROWS_EXCEPTION(ConvertError, w.buildDefaultConditions(1));
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);
        QVERIFY(!run.data().filterRows.controlsDisabled());
        QCOMPARE(run.data().filterRows.state(), DatasetState::Browse);
        // Rows before the failing one were already written, and kind 6 holds the sum of the last
        // line, 2+8+6.
        QCOMPARE(Condition(run, 6), QString("16"));  // the sum of the current drawing, 2 8 6
        const auto failingRow = run.data().mainConnection.query("select IncludePos from filters where ID = 10");
        // Row 10 and every row after it stay unwritten.
        QCOMPARE(failingRow.at(0).at(0).asString(), std::string(""));
        QCOMPARE(run.field(11, "IncludePos"), std::string(""));

        // From the menu the error is shown once everything is given back.
        FilterMenuItem(w, "Default1")->trigger();
        // Triggered from the menu, the same error is reported as a message instead of escaping.
        QCOMPARE(run.errorsShown(), std::vector<std::string>{"'x' is not a valid integer value"});
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);
        QVERIFY(!run.data().filterRows.controlsDisabled());
    }

    void newLotteryFolderGetsConditionsFromItsPrevious20Drawings() {
        LotteryFixture lottery;
        lottery.name = "Fresh Pick-4";
        lottery.match = 4;
        // The folder does not exist yet, which triggers the start-up build over the last 20
        // drawings.
        lottery.folderExists = false;
        // Five leading "9 9 9 9" lines would stretch every span if they were wrongly included.
        for (int k = 0; k < 5; ++k) lottery.drawings.push_back("1/" + std::to_string(k + 1) + "/2020 9 9 9 9");
        for (int k = 5; k < 25; ++k) {
            lottery.drawings.push_back("2/" + std::to_string(k) + "/2020 " + std::to_string(k % 10) + " " +
                                       std::to_string(k % 3) + " 1 0");
        }
        FilterWindow run(lottery);
        // Kind 28 gets no value, so this text has to survive the run unchanged.
        run.setField(28, "Condition", "......");
        QVERIFY(run.show());
        QVERIFY(DirectoryExists(run.folder().path() + "Fresh Pick-4/"));
        const std::vector<std::string> last20(lottery.drawings.begin() + 5, lottery.drawings.end());
        QCOMPARE(Condition(run, 6).toStdString(), SumSpan(last20));
        // The first digits k % 10 for k = 5 to 24 cover 0 to 9, the second digits k % 3 give "0 1
        // 2", and the fourth digit is always 0.
        QCOMPARE(Condition(run, 41), QString("0 1 2 3 4 5 6 7 8 9"));
        QCOMPARE(Condition(run, 42), QString("0 1 2"));
        QCOMPARE(Condition(run, 44), QString("0"));
        // At start-up every row is visited, the advanced ones too.
        for (int kind : AdvancedKinds()) QCOMPARE(run.field(kind, "IncludePos"), std::string("1 2 3 4"));
        QCOMPARE(Condition(run, 28), QString("......"));
        QCOMPARE(ShownFilterPage(run.window()), QString("TabSheet4"));
        // The grid lists only the plain kinds, although the advanced rows were visited too.
        QCOMPARE(run.data().filterRows.recordCount(), static_cast<int>(PlainKinds().size()));
        QVERIFY(run.errorsShown().empty());
    }

    void realHistory_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("match");
        QTest::addColumn<int>("n");
        QTest::newRow("New York Pick-3, 50") << "New_York_Evening_Pick-3.dat" << 3 << 50;
        QTest::newRow("Virginia Pick-4, 20") << "Virginia_Midday_Pick-4.dat" << 4 << 20;
        QTest::newRow("New York Pick-4, current") << "New_York_Midday_Pick-4.dat" << 4 << 1;
    }
    void realHistory() {
        QFETCH(QString, file);
        QFETCH(int, match);
        QFETCH(int, n);
        LotteryFixture lottery;
        lottery.name = "Real History";
        lottery.match = match;
        lottery.drawings = ReadLines(RealHistoryPath(file.toStdString()));
        FilterWindow run(lottery);
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // The current drawing is set 100 lines before the end, so all n drawings ending at it fall
        // within the file.
        const int current = static_cast<int>(lottery.drawings.size()) - 100;
        Named<QComboBox>(w, "ComboDrawndata")->setCurrentIndex(current);
        w.buildDefaultConditions(n);

        QVERIFY(run.errorsShown().empty());
        // The lines used are the n lines ending at the current one, from current + 1 - n through
        // current.
        const std::vector<std::string> used(lottery.drawings.begin() + current + 1 - n,
                                            lottery.drawings.begin() + current + 1);
        QCOMPARE(Condition(run, 6).toStdString(), SumSpan(used));
        const std::string positions = match == 4 ? "1 2 3 4" : "1 2 3";
        for (int kind : ComputedKinds(match)) {
            const QString condition = Condition(run, kind);
            QVERIFY2(!condition.isEmpty(), qPrintable(QString("kind %1").arg(kind)));
            // Every computed condition must parse as a non-empty number list.
            QVERIFY2(!ParseNumberList(condition.toStdString()).empty(), qPrintable(condition));
            QCOMPARE(run.field(kind, "IncludePos"), positions);
        }
        // A three-number lottery leaves kind 41 empty.
        if (match == 3) QCOMPARE(Condition(run, 41), QString(""));
    }
};

QTEST_MAIN(DefaultConditionsBuilderTest)
#include "defaultconditionsbuilder_test.moc"
