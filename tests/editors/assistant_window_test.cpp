// The filter assistant, offscreen, opened by the main window's commands: its
// range of drawings, positions, bar and line charts with their pages, the
// results table, the proposal it hands back, and the chart saved and printed.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "editorrun.h"
#include "editors/ui/editorwidgets.h"
#include "editors/ui/filterassistantwindow.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/launcher.h"
#include "support/charttexts.h"
#include "support/drawingdates.h"
#include "support/namedchild.h"
#include "support/screens.h"
#include "support/textfits.h"

namespace {

// The assistant of the "SUM" page ("Number Sum" at the drawn positions), driven by `drive`.
void OpenSumAssistant(EditorRun& run, std::function<void(FilterAssistantWindow&)> drive) {
    // The handler is registered before the opener runs. The checks that follow each call rely on
    // the window having closed by the time the opener returns.
    WhenShown<FilterAssistantWindow>(std::move(drive));
    OpenNumberSumAssistant(nullptr, run.context());
}

// Reads one field of one record as text, whatever its stored type.
std::string Cell(Dataset& dataset, int row, int field) { return dataset.valueAt(row, field).asString(); }

// The values of the chart's first series: bar heights or line points' y.
QList<qreal> ChartValues(PagedStatChart* view) {
    // An empty list comes back when the chart has no series, a series of another kind, or no bar
    // sets. For bars only the first set is read.
    QList<qreal> values;
    QAbstractSeries* series = view->chart()->series().value(0);
    if (auto* bars = qobject_cast<QBarSeries*>(series)) {
        if (!bars->barSets().isEmpty()) {
            for (int i = 0; i < bars->barSets().first()->count(); ++i) values << bars->barSets().first()->at(i);
        }
    } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
        for (const QPointF& p : line->points()) values << p.y();
    }
    return values;
}

// The number sums of the three digits of drawings first .. last (1-based).
std::pair<int, int> SumSpan(const std::vector<std::string>& lines, size_t first, size_t last) {
    // Both bounds start outside the possible sums of three digits (0..27), so the first drawing
    // sets both.
    int lo = 1000, hi = -1;
    for (size_t i = first - 1; i < last; ++i) {
        // Each line is a label, a blank, then the numbers. Skipping past the first blank drops the
        // label, so "d26 1 x 3" is parsed as "1 x 3".
        const IntList numbers = ParseNumberList(lines[i].substr(lines[i].find(' ') + 1));
        const int sum = numbers[0] + numbers[1] + numbers[2];
        lo = std::min(lo, sum);
        hi = std::max(hi, sum);
    }
    return {lo, hi};
}

}  // namespace

class AssistantWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheLastTwentyDrawingsAndProposesTheirSpan() {
        const auto lines = DigitDrawings(100);
        EditorRun run(lines);
        // With 100 drawings the assistant opens on drawings 81..100, and its proposal is the span
        // of their sums written as "lo-hi".
        const auto [lo, hi] = SumSpan(lines, 81, 100);
        const QString proposal = QString("%1-%2").arg(lo).arg(hi);
        OpenSumAssistant(run, [&run, proposal](FilterAssistantWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Filters Assistant - Number Sum"));
            QCOMPARE(form.filterTag(), 6);
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->currentText(), QString("d81"));
            QCOMPARE(form.findChild<QComboBox*>("toComboBox")->currentText(), QString("d100"));
            QCOMPARE(form.findChild<QLabel*>("Label")->text(), QString("Total: 20 Drawings"));
            QCOMPARE(form.findChild<DataGrid*>("DBGridEhdrawings")->datasetModel()->dataset().recordCount(), 20);
            QCOMPARE(Cell(form.findChild<DataGrid*>("DBGridEhdrawings")->datasetModel()->dataset(), 0, 0),
                     std::string("d81"));
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->itemTexts(),
                     (QStringList{"1", "2", "3"}));  // no bonus position
            QCOMPARE(form.selectedPositions(), (IntList{1, 2, 3}));
            QVERIFY(form.findChild<PagedStatChart*>("Chart")->isVisible());
            QVERIFY(!form.findChild<PagedStatChart*>("Chart2")->isVisible());
            QCOMPARE(form.findChild<PagedStatChart*>("Chart")->chart()->title(),
                     QString("Number Sum (Position: 1,2,3)"));
            QCOMPARE(form.findChild<DataGrid*>("DBGridEhFBase")->model()->headerData(0, Qt::Horizontal).toString(),
                     QString("Number Sum"));
            Dataset& results = form.findChild<DataGrid*>("DBGridEhFBase")->datasetModel()->dataset();
            // The "Total" row sits four records from the end of the results, and its count matches
            // the twenty charted drawings.
            QCOMPARE(Cell(results, results.recordCount() - 4, 0), std::string("Total"));
            QCOMPARE(Cell(results, results.recordCount() - 4, 1), std::string("20"));
            QCOMPARE(form.findChild<QLineEdit*>("EditDefaultValue")->text(), proposal);
            // The proposal reaches the opener while the window is still open, not only on closing.
            QCOMPARE(QString::fromStdString(run.assistantAnswer), proposal);
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
        // "Close" hands the opener the last chart's proposal.
        QCOMPARE(QString::fromStdString(run.assistantAnswer), proposal);
        // The window is gone once the opener returns.
        QCOMPARE(FindWindow<FilterAssistantWindow>(), nullptr);
    }

    void aBadDrawingsLineSaysWhereItStands() {
        auto lines = DigitDrawings(30);
        // Index 25 is the 26th drawing. The error quotes the bad part, the history's path, the
        // 1-based line number and the whole line.
        lines[25] = "d26 1 x 3";
        EditorRun run(lines);
        run.history = std::make_shared<const DrawingHistory>(lines, "/p/Drawings/Test.dat");
        OpenSumAssistant(run, [](FilterAssistantWindow& form) { form.findChild<QToolButton*>("BtnCancel")->click(); });
        // QTRY_VERIFY keeps polling until the window has closed after the click, before the shown
        // error is checked.
        QTRY_VERIFY(FindWindow<FilterAssistantWindow>() == nullptr);
        QCOMPARE(ShownTexts("error"),
                 QStringList{"'x' is not a valid integer value (/p/Drawings/Test.dat, line 26: \"d26 1 x 3\")"});
    }

    void rangeFollowsTheFromAndToLabels() {
        EditorRun run(DigitDrawings(40));
        OpenSumAssistant(run, [](FilterAssistantWindow& form) {
            // Index 4 is d5 and index 9 is d10, an inclusive range of 6 drawings whose last row,
            // index 5, is d10.
            form.findChild<QComboBox*>("fromComboBox")->setCurrentIndex(4);
            form.findChild<QComboBox*>("toComboBox")->setCurrentIndex(9);
            form.chartChosenRange();
            QCOMPARE(form.findChild<QLabel*>("Label")->text(), QString("Total: 6 Drawings"));
            QCOMPARE(Cell(form.findChild<DataGrid*>("DBGridEhdrawings")->datasetModel()->dataset(), 5, 0),
                     std::string("d10"));
            // To before From: to the end of the file.
            form.findChild<QComboBox*>("toComboBox")->setCurrentIndex(1);
            form.chartChosenRange();
            // From stays at d5, so 40 - 5 + 1 = 36 drawings.
            QCOMPARE(form.findChild<QLabel*>("Label")->text(), QString("Total: 36 Drawings"));
            // The same drawing in both boxes: to the end as well.
            form.findChild<QComboBox*>("toComboBox")->setCurrentIndex(4);
            form.chartChosenRange();
            QCOMPARE(form.findChild<QLabel*>("Label")->text(), QString("Total: 36 Drawings"));
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
    }

    void fewerThanTwentyDrawingsLeaveTheRangeEmptyAndTheOldProposal() {
        EditorRun run(DigitDrawings(12));
        run.assistantAnswer = "3-9";
        OpenSumAssistant(run, [&run](FilterAssistantWindow& form) {
            // With only 12 drawings the From box has nothing chosen (index -1) while To still
            // shows the last drawing, and nothing is charted.
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->currentIndex(), -1);
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->currentText(), QString());
            QCOMPARE(form.findChild<QComboBox*>("toComboBox")->currentText(), QString("d12"));
            QCOMPARE(form.findChild<QLabel*>("Label")->text(), QString("Total: 0 Drawings"));
            Dataset& results = form.findChild<DataGrid*>("DBGridEhFBase")->datasetModel()->dataset();
            QCOMPARE(results.recordCount(), 1);  // "Total" alone
            QCOMPARE(Cell(results, 0, 0), std::string("Total"));
            // The proposal field keeps the answer the opener already held, because there is no
            // range to propose from.
            QCOMPARE(form.findChild<QLineEdit*>("EditDefaultValue")->text(), QString("3-9"));
            // This button, unlike BtnCancel, clears the opener's answer.
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        // "Closel(&C)" hands back nothing.
        QCOMPARE(run.assistantAnswer, std::string());
    }

    void positionsAndChartModeRefreshTheChart() {
        EditorRun run(DigitDrawings(30));
        OpenSumAssistant(run, [&run](FilterAssistantWindow& form) {
            // With every position unticked, all twenty sums are equal, so the bar chart holds a
            // single bar counting all twenty drawings.
            form.findChild<CheckList*>("seposCheckList")->setAllTicked(false);
            form.chartTickedPositions();
            QCOMPARE(form.selectedPositions(), IntList{});
            QCOMPARE(form.findChild<PagedStatChart*>("Chart")->chart()->title(), QString("Number Sum (Position: )"));
            QCOMPARE(ChartValues(form.findChild<PagedStatChart*>("Chart")),
                     (QList<qreal>{20}));  // every sum over no position is 0

            // Tick index 1 is position 2, as the refreshed title shows.
            form.findChild<CheckList*>("seposCheckList")->setTicked(1, true);
            form.chartTickedPositions();
            QCOMPARE(form.findChild<PagedStatChart*>("Chart")->chart()->title(), QString("Number Sum (Position: 2)"));

            // Line mode swaps which chart is visible, and the line has one point per drawing in
            // the range: 20 here.
            form.findChild<QToolButton*>("RzToolButtonLine")->click();
            QVERIFY(form.findChild<QToolButton*>("RzToolButtonLine")->isChecked());
            QVERIFY(!form.findChild<QToolButton*>("RzToolButtonBar")->isChecked());
            QVERIFY(form.findChild<PagedStatChart*>("Chart2")->isVisible());
            QVERIFY(!form.findChild<PagedStatChart*>("Chart")->isVisible());
            QCOMPARE(ChartValues(form.findChild<PagedStatChart*>("Chart2")).size(), 20);
            QCOMPARE(form.findChild<PagedStatChart*>("Chart2")->chart()->title(), QString("Number Sum (Position: 2)"));
            // The line chart's table adds the frequencies.
            Dataset& results = form.findChild<DataGrid*>("DBGridEhFBase")->datasetModel()->dataset();
            // In line mode "Max Frequency" sits five records from the end, one row further up than
            // "Total" sits in bar mode.
            QCOMPARE(Cell(results, results.recordCount() - 5, 0), std::string("Max Frequency"));
            form.findChild<QToolButton*>("RzToolButtonBar")->click();
            QVERIFY(form.findChild<PagedStatChart*>("Chart")->isVisible());
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
    }

    void chartsTurnFiftyPointsAPage() {
        // 120 drawings at 50 points a page make 3 pages: 50, 50 and 20. Both arrow buttons stop at
        // the ends instead of wrapping.
        EditorRun run(DigitDrawings(120));
        OpenSumAssistant(run, [](FilterAssistantWindow& form) {
            form.findChild<QToolButton*>("RzToolButtonLine")->click();
            form.findChild<QComboBox*>("fromComboBox")->setCurrentIndex(0);
            form.chartChosenRange();
            QCOMPARE(form.findChild<QLabel*>("Label")->text(), QString("Total: 120 Drawings"));
            QCOMPARE(form.chartPageCount(form.findChild<PagedStatChart*>("Chart2")), 3);
            QCOMPARE(form.chartPage(form.findChild<PagedStatChart*>("Chart2")), 0);
            QCOMPARE(ChartValues(form.findChild<PagedStatChart*>("Chart2")).size(), 50);
            form.findChild<QToolButton*>("BtnLeft")->click();  // already on the first page
            QCOMPARE(form.chartPage(form.findChild<PagedStatChart*>("Chart2")), 0);
            form.findChild<QToolButton*>("BtnRight")->click();
            form.findChild<QToolButton*>("BtnRight")->click();
            QCOMPARE(form.chartPage(form.findChild<PagedStatChart*>("Chart2")), 2);
            QCOMPARE(ChartValues(form.findChild<PagedStatChart*>("Chart2")).size(), 20);
            form.findChild<QToolButton*>("BtnRight")->click();  // already on the last page
            QCOMPARE(form.chartPage(form.findChild<PagedStatChart*>("Chart2")), 2);
            form.findChild<QToolButton*>("BtnLeft")->click();
            QCOMPARE(form.chartPage(form.findChild<PagedStatChart*>("Chart2")), 1);
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
    }

    // At the window's opening size, over a real history's dates, both modes
    // label their axes whole and keep the values over the line's points
    // inside the plot; the grids show their drawings and results whole.
    void chartsAndGridsShowTheirTextsWhole() {
        std::vector<std::string> lines = DigitDrawings(120);
        const std::vector<std::string> dates = DailyDrawingDates(120);
        // Each drawing's label is replaced by a real date, keeping everything from the first blank
        // on.
        for (size_t i = 0; i < lines.size(); ++i) lines[i] = dates[i] + lines[i].substr(lines[i].find(' '));
        EditorRun run(lines);
        OpenSumAssistant(run, [](FilterAssistantWindow& form) {
            const QSize opening = form.size();
            form.findChild<QComboBox*>("fromComboBox")->setCurrentIndex(0);
            form.chartChosenRange();
            QCOMPARE(ChartValues(form.findChild<PagedStatChart*>("Chart")).isEmpty(), false);
            // CutChartTexts lists chart texts that are not shown whole, so an empty list means
            // every label fits.
            QCOMPARE(CutChartTexts(*OnlyChild<QChartView>(*form.findChild<PagedStatChart*>("Chart"))), QStringList());
            SaveScreen(form, "assistant-bar-mode");
            form.findChild<QToolButton*>("RzToolButtonLine")->click();
            QCOMPARE(ChartValues(form.findChild<PagedStatChart*>("Chart2")).size(), 50);
            QCOMPARE(CutChartTexts(*OnlyChild<QChartView>(*form.findChild<PagedStatChart*>("Chart2"))), QStringList());
            QCOMPARE(PointLabelsOutside(*form.findChild<PagedStatChart*>("Chart2")->chart()), QStringList());
            QCOMPARE(PointLabelsOverlapping(*form.findChild<PagedStatChart*>("Chart2")->chart()), QStringList());
            QCOMPARE(PixelsUnlikeAFreshDrawing(*OnlyChild<QChartView>(*form.findChild<PagedStatChart*>("Chart2"))), 0);
            SaveScreen(form, "assistant-line-mode");
            for (DataGrid* grid :
                 {form.findChild<DataGrid*>("DBGridEhdrawings"), form.findChild<DataGrid*>("DBGridEhFBase")})
                QCOMPARE(CutGridTexts(*grid), QStringList());
            // Charting the full range and switching modes leave the window at its opening size.
            QCOMPARE(form.size(), opening);
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
    }

    void theChartIsSavedAsABitmap() {
        EditorRun run;
        QTemporaryDir dir;
        const QString typed = dir.filePath("chart.bmp");
        // This name already ends in ".Bmp", so nothing is appended and the save goes straight to
        // the existing file.
        const QString kept = dir.filePath("kept.Bmp");
        WriteLinesAtomically(kept.toStdString(), {"old"});
        OpenSumAssistant(run, [typed, kept](FilterAssistantWindow& form) {
            // Presets the path that the next save dialog returns.
            Dialogs::ScriptPath(typed);
            form.findChild<QToolButton*>("BtnSave")->click();
            // A name without ".Bmp" gets it appended.
            const std::string saved = ReadWholeFile((typed + ".Bmp").toStdString());
            QVERIFY(saved.size() > 1000);
            // "BM" is the bitmap file signature, and the image must also load back at a usable
            // width.
            QCOMPARE(saved.substr(0, 2), std::string("BM"));
            QVERIFY(QImage(typed + ".Bmp").width() > 100);

            // An existing file is replaced only after a Yes.
            Dialogs::ScriptPath(kept);
            // Answering No leaves the file as it was. WriteLinesAtomically ended its line with
            // CRLF, hence "old\r\n".
            Dialogs::ScriptAnswer(false);
            form.findChild<QToolButton*>("BtnSave")->click();
            QCOMPARE(ReadWholeFile(kept.toStdString()), std::string("old\r\n"));
            QCOMPARE(ShownTexts("question"), QStringList{"File exists replace it? "});
            Dialogs::ScriptPath(kept);
            Dialogs::ScriptAnswer(true);
            form.findChild<QToolButton*>("BtnSave")->click();
            QCOMPARE(ReadWholeFile(kept.toStdString()).substr(0, 2), std::string("BM"));
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
    }

    void theChartIsPrinted() {
        EditorRun run;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("chart.pdf");
        OpenSumAssistant(run, [pdf](FilterAssistantWindow& form) {
            // Printing goes to a PDF file, so no printer device is needed. A non-empty file with
            // no error shown means the chart was printed.
            form.printer().setOutputFormat(QPrinter::PdfFormat);
            form.printer().setOutputFileName(pdf);
            form.findChild<QToolButton*>("BtnPrint")->click();
            QVERIFY(QFileInfo(pdf).size() > 0);
            QVERIFY(ShownTexts("error").isEmpty());
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
    }

    void positionButtonsChartOneDigitWithoutPositions() {
        EditorRun run(DigitDrawings(30), 3, 1);
        WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& form) {
            QCOMPARE(form.filterTag(), 101);  // a three-digit game: position 1 is the hundreds digit
            QVERIFY(!form.findChild<CheckList*>("seposCheckList")->isVisible());
            QVERIFY(!form.findChild<QLabel*>("Label3")->isVisible());
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->count(), 0);
            QCOMPARE(form.windowTitle(), QString("Hundred"));  // retitled by its chart
            QCOMPARE(form.findChild<PagedStatChart*>("Chart")->chart()->title(),
                     QString("Position 2 Number (Position 2)"));
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
        // The same position opens a different assistant depending on the flag. With false, the
        // one-digit chart hides the positions list and retitles the window; with true, the title
        // names the position.
        OpenAssistantForPosition(nullptr, 1, false, run.context());

        WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& form) {
            QCOMPARE(form.filterTag(), 100);
            QCOMPARE(form.windowTitle(), QString("Filters Assistant - Position 1"));
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
        // Called after the first assistant has closed, so the second handler applies only to this
        // window.
        OpenAssistantForPosition(nullptr, 1, true, run.context());
    }

    void baseGridDoubleClickListsEveryPositionAndTicksTheDrawnOnes() {
        EditorRun run(DigitDrawings(30), 3, 1);
        // The filter row given here decides which assistant opens. Its kind is passed on as the
        // tag unchanged.
        run.onRow(43);
        WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& form) {
            QCOMPARE(form.filterTag(), 43);  // a digit kind goes as it is, with its positions shown
            QCOMPARE(form.windowTitle(), QString("Filters Assistant - Tens Digit"));
            // The list shows four positions, and only the three drawn ones come ticked.
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(),
                     (std::vector<bool>{true, true, true, false}));
            // Kind 43 has no chart of its own: the results stay empty.
            QCOMPARE(form.findChild<DataGrid*>("DBGridEhFBase")->model()->rowCount(), 0);
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
        OpenAssistantForFilterRow(nullptr, run.context());
    }

    void helpOpensTheManualOnlyWhenItIsThere() {
        EditorRun run;
        QStringList started;
        // The hook records each launch and reports success, so nothing is really started.
        Launcher::SetHookForTesting([&started](const QString& what, const QStringList& arguments) {
            started << what + " " + arguments.join(" ");
            return true;
        });
        OpenSumAssistant(run, [&run](FilterAssistantWindow& form) {
            // The first click comes before the manual exists and must start nothing, so exactly
            // one launch is recorded afterwards.
            form.findChild<QToolButton*>("BtnHelp")->click();
            run.folder.writeFile("Manual.Chm", "help");
            form.findChild<QToolButton*>("BtnHelp")->click();
            form.findChild<QToolButton*>("BtnCancel")->click();
        });
        Launcher::SetHookForTesting(nullptr);
        // The manual is opened with xdg-open on its full path in the program folder.
        QCOMPARE(started, QStringList{"xdg-open " + QString::fromStdString(run.folder.path()) + "Manual.Chm"});
    }
};

QTEST_MAIN(AssistantWindowTest)
#include "assistant_window_test.moc"
