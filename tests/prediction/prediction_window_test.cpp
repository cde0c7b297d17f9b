// The prediction window and its dialogs, offscreen, on a throw-away program
// folder with scripted message boxes, questions and file dialogs.
#include <QChart>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

#include "conditions/frequencytable.h"
#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "prediction/ui/drawingsdisplaywindow.h"
#include "prediction/ui/pickednumberswindow.h"
#include "prediction/ui/predictionchart.h"
#include "prediction/ui/predictionexportwindow.h"
#include "prediction/ui/predictionwindow.h"
#include "support/charttexts.h"
#include "support/drawingdates.h"
#include "support/namedchild.h"
#include "support/screens.h"
#include "support/testprogramfolder.h"
#include "support/textfits.h"

namespace {

using Texts = std::array<std::string, 4>;

// Drawings labelled 1/1/2020 onward with the digits given.
std::vector<std::string> Drawings(const std::vector<std::string>& digits) {
    // Month 1 with the day counting up, so labels go past 31 (1/60/2020, 1/130/2020); they serve
    // only as labels and are never checked as dates.
    std::vector<std::string> lines;
    for (size_t i = 0; i < digits.size(); ++i) lines.push_back("1/" + std::to_string(i + 1) + "/2020 " + digits[i]);
    return lines;
}

// n Pick 3 drawings whose digits cycle so that every line differs from the one before.
std::vector<std::string> Pick3Drawings(int n) {
    std::vector<std::string> digits;
    for (int i = 0; i < n; ++i) {
        // For i = 4 the line is "4 2 8"; the first digit changes with each step, so no two
        // neighbouring lines are alike.
        digits.push_back(std::to_string(i % 10) + " " + std::to_string((i * 3) % 10) + " " +
                         std::to_string((i * 7) % 10));
    }
    return Drawings(digits);
}

// The thirteen drawings whose verification the display-free tests work out by hand.
std::vector<std::string> SmallHistory() {
    // Used by several tests whose predictions and verification rows are written out by hand.
    return Drawings({"3 5 0", "7 5 1", "3 5 2", "1 5 3", "7 5 4", "0 5 5", "3 5 6", "9 5 7", "7 5 8", "2 5 9", "7 0 9",
                     "4 4 4", "7 5 4"});
}

// One prediction window over its own program folder and lottery.
struct Window {
    TestProgramFolder folder;
    DataModule dataMod;
    Lottery lottery;
    std::unique_ptr<PredictionWindow> form;
    std::vector<Texts> handedOver;

    Window(int matchCount, const std::vector<std::string>& lines, int bonusCount = 0,
           const std::string& name = "Test Lottery") {
        // Scripting starts before anything can show a message, so every box, question and file
        // dialog is answered by script.
        Dialogs::StartScripting();
        // Progress pauses are off so long runs do not wait between steps.
        PredictionWindow::setProgressPauses(false);
        lottery.appPath = folder.path();
        lottery.name = name;
        lottery.folder = folder.path() + name + "/";
        lottery.drawingsFile = folder.path() + "Drawings/Test.dat";
        lottery.matchCount = matchCount;
        lottery.bonusCount = bonusCount;
        lottery.fromNumber = 9;
        if (!lines.empty()) folder.writeDrawings("Test.dat", lines);
        Guarded([this] { dataMod.openMainDatabase(); });
    }
    ~Window() {
        // The window is destroyed before scripting stops, so anything it shows while closing is
        // still scripted.
        form.reset();
        Dialogs::StopScripting();
    }

    PredictionWindow& open() {
        // The history is read once per opening, so drawings written after open() are not seen
        // until the next open().
        const auto history = std::make_shared<const DrawingHistory>(DrawingHistory::read(lottery.drawingsFile));
        form = std::make_unique<PredictionWindow>(
            nullptr, lottery, history, dataMod,
            [this](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
                // Records the four texts the window hands over, in order, for the "Add to Panel"
                // tests.
                handedOver.push_back({a, b, c, d});
            });
        form->show();
        // Lets the work the window queues when shown run before the test looks at it.
        QCoreApplication::processEvents();
        return *form;
    }
    // Valid only after open().
    PredictionWindow& w() { return *form; }
    std::string path(const std::string& relative) const { return folder.path() + relative; }
    // The marks file of the next drawing, kept in the lottery folder.
    std::string marksFile() const { return lottery.folder + "Num_Dis_Next.nxt"; }

    // Rows of a dataset as text, every field.
    static std::vector<std::vector<std::string>> rowsOf(const Dataset& d) {
        std::vector<std::vector<std::string>> rows;
        // An inactive dataset gives no rows, so an empty result can mean either nothing was run or
        // no rows were produced.
        if (!d.active()) return rows;
        for (int r = 0; r < d.recordCount(); ++r) {
            std::vector<std::string> row;
            // Every field is compared as text, numbers included.
            for (int c = 0; c < d.fieldCount(); ++c) row.push_back(d.valueAt(r, c).asString());
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::vector<std::string>> trend() const { return rowsOf(form->trendRows()); }
    std::vector<std::vector<std::string>> validation() const { return rowsOf(form->verificationRows()); }
    std::vector<std::vector<std::string>> tmp() const {
        return rowsOf(Named<DataGrid>(*form, "DBGridEh1")->datasetModel()->dataset());
    }

    // The user picks a drawing in a range box.
    void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for the user's
        // choice, so it is emitted here as a user's pick would.
        emit box->activated(index);
    }
    // The user ticks or unticks a position.
    void tick(int item, bool checked) {
        Named<QListWidget>(w(), "seposCheckList")->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    void page(int index) {
        Named<QTabWidget>(w(), "RzPageControl")->setCurrentIndex(index);
        // Lets the page change's queued work run before the test goes on.
        QCoreApplication::processEvents();
    }
    // A click on a trend cell.
    void clickTrend(int row, int column) {
        DataGrid* grid = Named<DataGrid>(w(), "distributingDBGridEh");
        // Emits the grid's clicked signal directly with the model index, as a mouse click on that
        // cell would.
        emit grid->clicked(grid->model()->index(row, column));
    }
    // The last trend row is the "Next Drawing" row that holds the marks.
    int lastTrendRow() const { return form->trendRows().recordCount() - 1; }
    QStringList messages() const {
        QStringList out;
        // Each shown box as "kind|caption|text", matching the strings the tests expect.
        for (const auto& shown : Dialogs::ShownSoFar()) out << shown.kind + "|" + shown.caption + "|" + shown.text;
        return out;
    }
};

// Runs `inside` on the dialog of class W once it is shown.
template <class W>
void WhenShown(std::function<void(W&)> inside) {
    // The zero timer fires once an event loop turns, which the modal dialog's own loop provides,
    // so WhenShown must be called before the click that opens the dialog; a failed check inside
    // returns from the lambda only.
    QTimer::singleShot(0, [inside] {
        W* dialog = FindWindow<W>();
        QVERIFY2(dialog, "the dialog was not shown");
        inside(*dialog);
    });
}

int CountFilled(const std::vector<std::string>& row) {
    int n = 0;
    // Fields 0 and 1 are the label and the numbers; from field 2 on are the digit cells.
    for (size_t f = 2; f < row.size(); ++f) n += !row[f].empty();
    return n;
}

}  // namespace

class PredictionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheLastTwentyDrawings() {
        // With 25 drawings the window opens on the last 20, from index 5, so "1/6/2020" through
        // "1/25/2020".
        Window run(3, Pick3Drawings(25));
        PredictionWindow& w = run.open();
        QCOMPARE(w.windowTitle(), QString("Prediction"));
        QVERIFY(w.width() >= 979 && w.height() >= 550);  // wider where the trend grid needs it
        QCOMPARE(Named<QComboBox>(w, "fromComboBox")->count(), 25);
        QCOMPARE(Named<QComboBox>(w, "fromComboBox")->currentText(), QString("1/6/2020"));
        QCOMPARE(Named<QComboBox>(w, "toComboBox")->currentText(), QString("1/25/2020"));
        QCOMPARE(Named<QLabel>(w, "LabelTotal")->text(), QString("Total Drawings: 20"));
        QCOMPARE(Named<QTabWidget>(w, "RzPageControl")->currentIndex(), 0);
        QVERIFY(Named<QPushButton>(w, "BitBtnBuild")->isHidden());
        QVERIFY(Named<QPushButton>(w, "addRzBitBtn")->isHidden());
        QVERIFY(Named<QComboBox>(w, "formulaComboBox")->isHidden());
        QVERIFY(!Named<QComboBox>(w, "signComboBox")->isEnabled());
        // The shipped settings hold no choice of this window: "Formula-1", and "3" for a missing Precount.
        QCOMPARE(Named<QComboBox>(w, "formulaComboBox")->currentText(), QString("Formula-1"));
        QCOMPARE(Named<QComboBox>(w, "precountComboBox")->currentText(), QString("3"));
        const auto trend = run.trend();
        // Twenty drawing rows and the "Next Drawing" row.
        QCOMPARE(trend.size(), size_t(21));
        QCOMPARE(trend.front()[0], std::string("1/6/2020"));
        QCOMPARE(trend.back()[0], std::string("Next Drawing"));
        QCOMPARE(w.trendRows().recNo(), 20);  // the last row is current
        QVERIFY(DirectoryExists(run.lottery.folder));
        // Shown cells: the label, the numbers and 30 digit columns.
        DataGrid* grid = Named<DataGrid>(w, "distributingDBGridEh");
        // Two text columns plus three positions of ten digits: 2 + 3 * 10 = 32, headed 0 to 9 for
        // each position.
        QCOMPARE(grid->model()->columnCount(), 32);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QString("0"));
        QCOMPARE(grid->model()->headerData(31, Qt::Horizontal).toString(), QString("9"));
    }

    void fewDrawingsOpenWithoutARange() {
        // Twelve drawings are fewer than the twenty the range needs, so no range is chosen and
        // only the marks row is shown, all "=".
        Window run(3, Pick3Drawings(12));
        PredictionWindow& w = run.open();
        QCOMPARE(Named<QComboBox>(w, "fromComboBox")->currentIndex(), -1);
        QCOMPARE(Named<QLabel>(w, "LabelTotal")->text(), QString("Total Drawings: 0"));
        const auto trend = run.trend();
        QCOMPARE(trend.size(), size_t(1));
        QCOMPARE(trend[0][0], std::string("Next Drawing"));
        for (int f = 2; f < 32; ++f) QCOMPARE(trend[0][f], std::string("="));
    }

    void missingDrawingsFileIsCreatedEmpty() {
        Window run(3, {});
        PredictionWindow& w = run.open();
        QCOMPARE(Named<QComboBox>(w, "fromComboBox")->count(), 0);
        // Opening with no drawings file creates it with no bytes.
        QCOMPARE(FileSize(run.lottery.drawingsFile), 0LL);
        QCOMPARE(Named<QLabel>(w, "LabelTotal")->text(), QString("Total Drawings: 0"));
        // The refills after the first find the empty file: the marks row alone.
        QCOMPARE(run.trend().size(), size_t(1));
        // The refill that makes the file leaves the trend empty.
        run.folder.removeFile("Drawings/Test.dat");
        w.fillDrawingsTrend();
        QVERIFY(FileExists(run.lottery.drawingsFile));
        QVERIFY(run.trend().empty());
    }

    void positionsListFollowsTheGame() {
        {
            // Four numbers and one bonus give five positions; the bonus position starts unticked,
            // so only positions 1 to 4 are in the trend.
            Window run(4, Drawings({"1 2 3 4 5"}), 1);
            PredictionWindow& w = run.open();
            QCOMPARE(Named<QListWidget>(w, "seposCheckList")->count(), 5);
            QCOMPARE(Named<QListWidget>(w, "seposCheckList")->item(4)->text(), QString("5"));
            QCOMPARE(Named<QListWidget>(w, "seposCheckList")->item(3)->checkState(), Qt::Checked);
            QCOMPARE(Named<QListWidget>(w, "seposCheckList")->item(4)->checkState(), Qt::Unchecked);
            QCOMPARE(w.trendPositions(), (IntList{1, 2, 3, 4}));
            // Two text columns plus four positions of ten digits: 2 + 4 * 10 = 42.
            QCOMPARE(Named<DataGrid>(w, "distributingDBGridEh")->model()->columnCount(), 42);
        }
        Window run(3, Drawings({"1 2 3"}));
        PredictionWindow& w = run.open();
        QCOMPARE(Named<QListWidget>(w, "seposCheckList")->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Named<QListWidget>(w, "seposCheckList")->item(i)->checkState(), Qt::Checked);
    }

    void rangeBoxesChooseTheTrendRows() {
        Window run(3, Pick3Drawings(25));
        PredictionWindow& w = run.open();
        struct Case {
            int from, to, total;
        };
        // A range to the end when To is From or lies before it.
        for (const Case& c : {Case{2, 4, 3}, Case{10, 10, 15}, Case{10, 3, 15}, Case{0, 24, 25}}) {
            run.choose(Named<QComboBox>(w, "fromComboBox"), c.from);
            run.choose(Named<QComboBox>(w, "toComboBox"), c.to);
            QCOMPARE(Named<QLabel>(w, "LabelTotal")->text(), "Total Drawings: " + QString::number(c.total));
            // One row per drawing in the range plus the marks row.
            QCOMPARE(run.trend().size(), size_t(c.total + 1));
            QCOMPARE(run.trend().front()[0], Named<QComboBox>(w, "fromComboBox")->currentText().toStdString());
        }
    }

    void trendCellsInDigitAndSignMode() {
        Window run(3, Drawings({"4 0 7", "1 1 1"}));
        PredictionWindow& w = run.open();
        run.choose(Named<QComboBox>(w, "fromComboBox"), 0);
        run.choose(Named<QComboBox>(w, "toComboBox"), 1);
        auto row = run.trend()[0];
        // A digit d at position p lands in field 2 + 10 * (p - 1) + d: 4 at position 1 is field 6,
        // 0 at position 2 is field 12, 7 at position 3 is field 29.
        QCOMPARE(row[6], std::string("4"));
        QCOMPARE(row[12], std::string("0"));
        QCOMPARE(row[29], std::string("7"));
        QCOMPARE(CountFilled(row), 3);

        Named<QRadioButton>(w, "signRadioButton")->click();
        QVERIFY(Named<QComboBox>(w, "signComboBox")->isEnabled());
        Named<QComboBox>(w, "signComboBox")->setCurrentText("c");
        // Setting the text does not emit activated, so the signal is sent by hand for the trend to
        // refill.
        emit Named<QComboBox>(w, "signComboBox")->activated(Named<QComboBox>(w, "signComboBox")->currentIndex());
        row = run.trend()[0];
        QCOMPARE(row[6], std::string("c"));
        QCOMPARE(row[12], std::string("c"));
        QCOMPARE(row[29], std::string("c"));

        Named<QRadioButton>(w, "digitRadioButton")->click();
        QVERIFY(!Named<QComboBox>(w, "signComboBox")->isEnabled());
        // With position 1 unticked the groups shift: 0 at position 2 goes to field 2 + 0 = 2, 7 at
        // position 3 to field 2 + 10 + 7 = 19.
        run.tick(0, false);  // position 2 into the first group, position 3 into the second
        QCOMPARE(w.trendPositions(), (IntList{2, 3}));
        row = run.trend()[0];
        QCOMPARE(row[2], std::string("0"));
        QCOMPARE(row[19], std::string("7"));
        QCOMPARE(CountFilled(row), 2);
    }

    void aBonusPositionBeyondTheDrawingsStopsTheRefill() {
        Window run(4, Drawings({"1 2 3 4", "5 6 7 8"}), 1);
        PredictionWindow& w = run.open();
        run.choose(Named<QComboBox>(w, "fromComboBox"), 0);
        Dialogs::ClearShown();
        // Ticking position 5 asks for a number the four-number drawings do not have.
        run.tick(4, true);
        // The statistics window's message for the same problem, with the place of the line.
        QCOMPARE(run.messages(),
                 QStringList{QString::fromStdString(
                     "error|Halvicor|Position 5 is ticked, but the drawing 1/1/2020 (\"1 2 3 4\") has no number at "
                     "that position. (" +
                     run.lottery.drawingsFile + ", line 1: \"1/1/2020 1 2 3 4\")")});
        const auto trend = run.trend();
        // The refill stops at the first bad drawing, leaving its two rows without marks, while the
        // controls come back enabled.
        QCOMPARE(trend.size(), size_t(2));  // labels and numbers only, no marks row
        QCOMPARE(trend[0][1], std::string("1 2 3 4"));
        QCOMPARE(CountFilled(trend[0]), 0);
        QVERIFY(!w.trendRows().controlsDisabled());
        QCOMPARE(Named<DataGrid>(w, "distributingDBGridEh")->model()->rowCount(), 2);
    }

    void nextDrawingMarks() {
        Window run(3, Pick3Drawings(25));
        PredictionWindow& w = run.open();
        const int next = run.lastTrendRow();
        // Column 15 is group (15 - 2) / 10 = 1 and digit (15 - 2) % 10 = 3, so the cell shows "3"
        // and the marks file has '3' at index 13.
        run.clickTrend(next, 15);
        QCOMPARE(run.trend()[next][15], std::string("3"));
        std::string line = SplitLines(ReadWholeFile(run.marksFile())).at(0);
        QCOMPARE(line.size(), size_t(30));
        QCOMPARE(line[13], '3');
        // A second click on a marked cell clears it back to "=".
        run.clickTrend(next, 15);
        QCOMPARE(run.trend()[next][15], std::string("="));
        QCOMPARE(SplitLines(ReadWholeFile(run.marksFile())).at(0), std::string(30, '='));
        // Space on the current cell marks it as a click does.
        DataGrid* grid = Named<DataGrid>(w, "distributingDBGridEh");
        grid->setCurrentIndex(grid->model()->index(next, 4));
        // Column 4 is group 0, digit 2.
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(run.trend()[next][4], std::string("2"));
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(run.trend()[next][4], std::string("="));

        // Clicks on a drawing row or on the label change nothing.
        const auto before = run.trend();
        run.clickTrend(0, 15);
        run.clickTrend(next, 0);
        QCOMPARE(run.trend(), before);

        // Marks come back with the next refill, and "Clear Next Drawings Numbers" empties the file.
        run.clickTrend(next, 2);
        run.clickTrend(next, 31);
        // The marks are read back from the file on the refill this range change causes.
        run.choose(Named<QComboBox>(w, "fromComboBox"), 3);
        QCOMPARE(run.trend().back()[2], std::string("0"));
        QCOMPARE(run.trend().back()[31], std::string("9"));
        // Clearing empties the marks file and the marks row at once; the next refill then finds no
        // marks.
        w.onClearNextDrawingNumbersClicked();
        QCOMPARE(ReadWholeFile(run.marksFile()), std::string());
        for (int f = 2; f < 32; ++f) QCOMPARE(run.trend().back()[f], std::string("="));
        run.choose(Named<QComboBox>(w, "fromComboBox"), 4);
        QCOMPARE(run.trend().back()[2], std::string("="));
    }

    void pickedNumbersDialogListsTheMarksPerGroup() {
        Window run(4, Drawings({"1 2 3 4"}));
        PredictionWindow& w = run.open();
        const int next = run.lastTrendRow();
        // Column 5 is digit 3 and column 9 digit 7, both in the first group.
        run.clickTrend(next, 5);  // group 0, digit 3
        run.clickTrend(next, 9);  // group 0, digit 7
        QString shown;
        QString caption;
        WhenShown<PickedNumbersWindow>([&](PickedNumbersWindow& dialog) {
            caption = dialog.windowTitle();
            shown = Named<QPlainTextEdit>(dialog, "Memo")->toPlainText();
            Named<QPushButton>(dialog, "RzBitBtn2")->click();
        });
        // The button opens the dialog modally; the check set up with WhenShown runs inside and
        // closes it with RzBitBtn2.
        Named<QToolButton>(w, "getnumSpeedButton")->click();
        QCOMPARE(caption, QString("Pick Next Drawing Numbers"));
        QCOMPARE(shown, QString("Position 1 Numbers: 3 7 \nPosition 2 Numbers: \nPosition 3 Numbers: \n"
                                "Position 4 Numbers: "));
        QVERIFY(FindWindow<PickedNumbersWindow>() == nullptr);

        // With positions 2 and 3 shown the marks of position 2 are on the first line; the popup item does the same.
        run.tick(0, false);
        run.tick(3, false);
        // Column 3 is digit 1 of the first group; the marks are kept by column, so the earlier 3
        // and 7 stay and the first line lists 1 3 7.
        run.clickTrend(run.lastTrendRow(), 3);
        WhenShown<PickedNumbersWindow>([&](PickedNumbersWindow& dialog) {
            shown = Named<QPlainTextEdit>(dialog, "Memo")->toPlainText();
            Named<QPushButton>(dialog, "RzBitBtn2")->click();
        });
        w.onPickNextDrawingNumbersClicked();
        QVERIFY(shown.startsWith("Position 1 Numbers: 1 3 7 \n"));
    }

    void predictorPageAndPredictNow() {
        Window run(3, SmallHistory());
        PredictionWindow& w = run.open();
        run.page(1);
        QVERIFY(!Named<QPushButton>(w, "BitBtnBuild")->isHidden());
        QCOMPARE(Named<QPushButton>(w, "BitBtnBuild")->text(), QString("Predict Now"));
        QVERIFY(!Named<QPushButton>(w, "addRzBitBtn")->isHidden());
        QVERIFY(!Named<QComboBox>(w, "formulaComboBox")->isHidden());
        QVERIFY(!Named<QComboBox>(w, "fromComboBox")->isEnabled());
        QVERIFY(!Named<QListWidget>(w, "seposCheckList")->isEnabled());
        // Entering the predictor page builds nothing; only "Predict Now" does.
        QVERIFY(run.validation().empty());  // entering the page runs nothing
        QVERIFY(w.predictionRows().active());

        Dialogs::ClearShown();
        // The predictions of the thirteen drawings, three digits per position, are written out by
        // hand below.
        Named<QPushButton>(w, "BitBtnBuild")->click();
        QCOMPARE(Named<QPlainTextEdit>(w, "RzMemo")->toPlainText(), QString("Position 1 Prediction Numbers: 7 0 1 \n"
                                                                            "Position 2 Prediction Numbers: 5 0 4 \n"
                                                                            "Position 3 Prediction Numbers: 4 9 3 "));
        QCOMPARE(run.messages(),
                 QStringList{"message|Congratulations!|Prediction numbers has been generated! \nYou can click   Add "
                             "to Panel   button add the numbers to the numbers panel."});
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);

        // A longer window than the history: the message, and the memo stays.
        Named<QComboBox>(w, "formulaComboBox")->setCurrentIndex(1);
        Dialogs::ClearShown();
        Named<QPushButton>(w, "BitBtnBuild")->click();
        QCOMPARE(run.messages(), QStringList{"message|Halvicor|Drawings data must >=20."});
        QVERIFY(Named<QPlainTextEdit>(w, "RzMemo")->toPlainText().startsWith("Position 1 Prediction Numbers: 7 0 1 "));
        // Six digits per position with "Prediction Count:" 6.
        Named<QComboBox>(w, "formulaComboBox")->setCurrentIndex(0);
        // The prediction count decides how many digits each position lists.
        Named<QComboBox>(w, "precountComboBox")->setCurrentText("6");
        Named<QPushButton>(w, "BitBtnBuild")->click();
        QVERIFY(Named<QPlainTextEdit>(w, "RzMemo")
                    ->toPlainText()
                    .startsWith("Position 1 Prediction Numbers: 7 0 1 2 3 4 \n"));
    }

    void addToPanelHandsOverTheMemo() {
        Window run(3, SmallHistory());
        PredictionWindow& w = run.open();
        run.page(1);
        Named<QPushButton>(w, "BitBtnBuild")->click();
        Dialogs::ClearShown();
        // No is scripted for the question that follows, so the window stays open.
        Dialogs::ScriptAnswer(false);
        Named<QPushButton>(w, "addRzBitBtn")->click();
        QCOMPARE(run.handedOver.size(), size_t(1));
        // Each memo line is handed over without its "Position n Prediction Numbers:" text, keeping
        // the spaces; a game of three positions leaves the fourth text empty.
        QCOMPARE(run.handedOver[0], (Texts{" 7 0 1 ", " 5 0 4 ", " 4 9 3 ", ""}));
        QCOMPARE(run.messages(), QStringList{"question|Information!|The prediction numbers has been add to the "
                                             "picking number panel. \nGo to main windows now ?"});
        QVERIFY(w.isVisible());

        // Yes goes back to the main window.
        Dialogs::ScriptAnswer(true);
        Named<QPushButton>(w, "addRzBitBtn")->click();
        QVERIFY(!w.isVisible());

        // An empty memo hands over nothing.
        Window empty(3, SmallHistory());
        // Without the settings file no memo is restored, so the memo is empty and nothing is
        // handed over.
        empty.folder.removeFile("Current_Set.ini");
        empty.open();
        empty.page(1);
        Named<QPushButton>(empty.w(), "addRzBitBtn")->click();
        QVERIFY(empty.handedOver.empty());
    }

    void verificationPageVerifiesAtOnce() {
        Window run(3, SmallHistory());
        PredictionWindow& w = run.open();
        // From index 10 to 12: the last three drawings, verified at once when the page is entered.
        run.choose(Named<QComboBox>(w, "fromComboBox"), 10);
        run.choose(Named<QComboBox>(w, "toComboBox"), 12);
        run.page(2);
        QCOMPARE(Named<QPushButton>(w, "BitBtnBuild")->text(), QString("Verification"));
        QVERIFY(Named<QComboBox>(w, "fromComboBox")->isEnabled());
        QVERIFY(!Named<QListWidget>(w, "seposCheckList")->isEnabled());
        // The match field marks each drawn digit found in its position's prediction or X: for "7 0
        // 9", 7 is in "3 7 0", 0 is in "5 0 1", 9 is not in "0 1 2", so "7 0 X" with 2 correct.
        const std::vector<std::vector<std::string>> expected{
            {"1/11/2020", "7 0 9", "3 7 0", "5 0 1", "0 1 2", "7 0 X", "2"},
            {"1/12/2020", "4 4 4", "7 3 0", "5 0 1", "9 1 2", "X X X", "0"},
            {"1/13/2020", "7 5 4", "7 3 0", "5 0 4", "4 9 2", "7 5 4", "3"}};
        QCOMPARE(run.validation(), expected);
        QVERIFY(Named<DataGrid>(w, "validationDBGridEh")->columnWidth(0) >= 70);
        QVERIFY(Named<DataGrid>(w, "validationDBGridEh")->columnWidth(6) >= 80);
        QVERIFY(Named<DataGrid>(w, "DBGridEh1")->columnWidth(3) >= 70);
        // Seven fields, of which six are shown.
        QCOMPARE(Named<DataGrid>(w, "DBGridEh1")->model()->columnCount(), 6);  // the seventh field is hidden

        // Frequency table and chart of the correct counts 2 0 3.
        const auto tmp = run.tmp();
        // Frequency rows over the correct counts 2, 0 and 3: the count 0 occurs once in three,
        // 33.33%, and their mean is 5 / 3 = 1.67.
        QCOMPARE(tmp.size(), size_t(9));
        QCOMPARE(tmp[0][0], std::string("0"));
        QCOMPARE(tmp[0][2], std::string("33.33%"));
        QCOMPARE(tmp[3][0], std::string("Total"));
        QCOMPARE(tmp[3][1], std::string("3"));
        QCOMPARE(tmp[8][1], std::string("1.67"));
        QLineSeries* series = Named<PagedLineChart>(w, "comChart2")->series();
        QCOMPARE(series->count(), 3);
        // The third point is at x 2 with the third drawing's correct count, 3.
        QCOMPARE(series->at(2), QPointF(2, 3));
        QCOMPARE(series->color(), TColorToQColor(16711680));
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->chart()->title(), QString("Correct Count"));
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().size(), 3);
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);

        // From before the W-th drawing: the message at once, and no row.
        run.page(0);
        // From the tenth drawing (index 9) there are not enough earlier drawings to predict from,
        // so entering the page shows the message and verifies nothing.
        run.choose(Named<QComboBox>(w, "fromComboBox"), 9);
        Dialogs::ClearShown();
        run.page(2);
        QCOMPARE(run.messages(), QStringList{"message|Halvicor|Drawings data must >=10."});
        QVERIFY(run.validation().empty());

        // From after To: nothing verified, the statistics over no rows.
        run.page(0);
        run.choose(Named<QComboBox>(w, "fromComboBox"), 12);
        run.choose(Named<QComboBox>(w, "toComboBox"), 11);
        Dialogs::ClearShown();
        // The button text is set as the verification page would set it, and the run is started
        // directly without entering the page.
        Named<QPushButton>(w, "BitBtnBuild")->setText("Verification");
        w.onRunClicked();
        QVERIFY(run.messages().isEmpty());
    }

    void verificationWithoutAFirstDrawing() {
        // Twelve drawings leave the range unset, so the verification has no first drawing.
        Window run(3, Pick3Drawings(12));
        run.open();
        Dialogs::ClearShown();
        run.page(2);
        QCOMPARE(run.messages(), QStringList{"message|Halvicor|Drawings data must >=10."});
        QVERIFY(run.validation().empty());
    }

    void verificationOverALongHistoryPagesItsChart() {
        Window run(4, [] {
            std::vector<std::string> digits;
            // Four positions give eight verification fields: label, numbers, four predictions,
            // match and count.
            for (int i = 0; i < 130; ++i) digits.push_back(std::to_string(i % 10) + " 1 2 " + std::to_string(i % 7));
            return Drawings(digits);
        }());
        PredictionWindow& w = run.open();
        run.choose(Named<QComboBox>(w, "fromComboBox"), 10);
        run.page(2);
        // From index 10 to the end of 130 drawings: 120 rows.
        QCOMPARE(run.validation().size(), size_t(120));
        QCOMPARE(run.validation()[0].size(), size_t(8));
        QVERIFY(Named<DataGrid>(w, "validationDBGridEh")->columnWidth(5) >= 85);
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->series()->count(), 120);
        // A page of 50 points: at most every fifth labelled, fewer when the
        // labels have no room side by side, the page's newest among them.
        QVERIFY(Named<PagedLineChart>(w, "comChart2")->shownLabels().size() <= 10);
        // The first page holds 50 points, the drawings from 1/11 to 1/60, so its newest label is
        // "1/60/2020".
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().last(), QString("1/60/2020"));
        QVERIFY(!OnlyChild<QScrollBar>(*Named<PagedLineChart>(w, "comChart2"))->isHidden());
        // Wide enough for every fifth of the 50 labels, so ten labels, the first being the fifth
        // point, 1/15.
        w.resize(1400, w.height());  // room for every fifth
        QCoreApplication::processEvents();
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().size(), 10);
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().first(), QString("1/15/2020"));
        OnlyChild<QScrollBar>(*Named<PagedLineChart>(w, "comChart2"))
            ->setValue(OnlyChild<QScrollBar>(*Named<PagedLineChart>(w, "comChart2"))->maximum());
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().size(), 10);
        // Scrolled to the end, the page ends at the last drawing.
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().last(), QString("1/130/2020"));
    }

    // The trend grid, the verification grids and chart read whole at the
    // window's opening size over a real history's dates.
    void gridsAndChartShowTheirTextsWhole() {
        // Real dates are wider than the made-up labels, so the fit checks are harder.
        const std::vector<std::string> dates = DailyDrawingDates(130);
        std::vector<std::string> lines;
        for (int i = 0; i < 130; ++i)
            lines.push_back(dates[static_cast<size_t>(i)] + " " + std::to_string(i % 10) + " 1 2 " +
                            std::to_string(i % 7));
        Window run(4, lines);
        PredictionWindow& w = run.open();
        const QSize opening = w.size();
        // An empty list means no cell text is cut.
        QCOMPARE(CutGridTexts(*Named<DataGrid>(w, "distributingDBGridEh")), QStringList());
        SaveScreen(w, "prediction-trend");
        run.choose(Named<QComboBox>(w, "fromComboBox"), 10);
        run.page(2);
        QCOMPARE(run.validation().size(), size_t(120));
        QCOMPARE(CutGridTexts(*Named<DataGrid>(w, "validationDBGridEh")), QStringList());
        // The skip lists lengthen with the verification: they may be cut, each whole in its tool tip.
        QCOMPARE(CutGridTexts(*Named<DataGrid>(w, "DBGridEh1"), kSkipListField), QStringList());
        // The verification titles ("PerdictionPos1" .. "PerdictionPos4", "CorrectNumbers") read whole in
        // the bold font of a header with a selected row.
        const QStringList cutTitles = TitlesNotShownWhole(*Named<DataGrid>(w, "validationDBGridEh"), false);
        QVERIFY2(cutTitles.isEmpty(), qPrintable(cutTitles.join("; ")));
        QVERIFY(!Named<PagedLineChart>(w, "comChart2")->shownLabels().isEmpty());
        QCOMPARE(CutChartTexts(*OnlyChild<QChartView>(*Named<PagedLineChart>(w, "comChart2"))), QStringList());
        SaveScreen(w, "prediction-verification");
        OnlyChild<QScrollBar>(*Named<PagedLineChart>(w, "comChart2"))
            ->setValue(OnlyChild<QScrollBar>(*Named<PagedLineChart>(w, "comChart2"))->maximum());
        QCOMPARE(Named<PagedLineChart>(w, "comChart2")->shownLabels().last(), QString::fromStdString(dates.back()));
        QCOMPARE(CutChartTexts(*OnlyChild<QChartView>(*Named<PagedLineChart>(w, "comChart2"))), QStringList());
        // The chart after the page turn is drawn exactly as a freshly made chart of that page.
        QCOMPARE(PixelsUnlikeAFreshDrawing(*OnlyChild<QChartView>(*Named<PagedLineChart>(w, "comChart2"))),
                 0);  // the page turned in place
        // Neither the verification nor the page turn resizes the window.
        QCOMPARE(w.size(), opening);
    }

    void anErrorDuringTheVerificationRestoresTheWindow() {
        std::vector<std::string> lines = SmallHistory();
        // The twelfth drawing has two numbers, so the verification fails on it.
        lines[11] = "1/12/2020 4  4";
        Window run(3, lines);
        PredictionWindow& w = run.open();
        run.choose(Named<QComboBox>(w, "fromComboBox"), 10);
        run.choose(Named<QComboBox>(w, "toComboBox"), 12);
        Dialogs::ClearShown();
        run.page(2);
        QCOMPARE(run.messages().size(), 1);
        QVERIFY(run.messages()[0].startsWith("error|"));
        QVERIFY(FindWindow<ProgressWindow>() == nullptr);
        // The row of the drawing before the bad one is kept; the progress window is gone and the
        // grid is usable again.
        QCOMPARE(run.validation().size(), size_t(1));  // the rows before the bad drawing stay
        QVERIFY(!w.verificationRows().controlsDisabled());
        QCOMPARE(Named<DataGrid>(w, "validationDBGridEh")->model()->rowCount(), 1);
    }

    void displayDialogSetsTheTrendGridLook() {
        Window run(3, Pick3Drawings(25));
        PredictionWindow& w = run.open();
        const TrendGridLook before = w.trendGridLook();
        QVERIFY(before.titleFont.bold());

        // "Default(&D)" then "Close(&C)" leaves the grid as it was.
        WhenShown<DrawingsDisplayWindow>([](DrawingsDisplayWindow& dialog) {
            // RzBitBtn1 is "Default(&D)" and RzBitBtn3 "Close(&C)"; closing drops the defaults.
            Named<QPushButton>(dialog, "RzBitBtn1")->click();
            Named<QPushButton>(dialog, "RzBitBtn3")->click();
        });
        Named<QToolButton>(w, "setSpeedButton")->click();
        QCOMPARE(w.trendGridLook().cellColor, before.cellColor);
        QCOMPARE(w.trendGridLook().cellFont, before.cellFont);

        // "Default(&D)" then "Ok(&S)": red 8-point cells, regular window-text titles, the box colour.
        QColor sampleTitleColor;
        WhenShown<DrawingsDisplayWindow>([&](DrawingsDisplayWindow& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Drawings Display"));
            // The samples start from the grid.
            QCOMPARE(Named<SamplePanel>(dialog, "dfPanel")->fontChoice().color, before.cellColor);
            Named<QPushButton>(dialog, "RzBitBtn1")->click();
            sampleTitleColor = Named<SamplePanel>(dialog, "tfPanel")->fontChoice().color;
            // RzBitBtn2 is "Ok(&S)", which applies the samples to the grid.
            Named<QPushButton>(dialog, "RzBitBtn2")->click();
        });
        Named<QToolButton>(w, "setSpeedButton")->click();
        TrendGridLook look = w.trendGridLook();
        QCOMPARE(look.cellColor, TColorToQColor(255));
        QCOMPARE(look.cellFont.pointSize(), 8);
        QCOMPARE(look.cellFont.family(), QString("MS Sans Serif"));
        QVERIFY(!look.titleFont.bold());
        QCOMPARE(look.titleColor, sampleTitleColor);
        QCOMPARE(look.background, TColorToQColor(14286847));
        QCOMPARE(Named<DataGrid>(w, "distributingDBGridEh")->font().pointSize(), 8);
        QCOMPARE(Named<DataGrid>(w, "distributingDBGridEh")->palette().color(QPalette::Text), TColorToQColor(255));

        // The font and colour dialogs: a cancel keeps the sample, an answer replaces it.
        int fontCalls = 0;
        const auto realFontDialog = DrawingsDisplayWindow::replaceFontChooser(
            [&](QWidget*, const FontChoice& start) -> std::optional<FontChoice> {
                // The first call answers cancel, the second a 14-point italic blue font.
                if (++fontCalls == 1) return std::nullopt;
                QFont font = start.font;
                font.setPointSize(14);
                font.setItalic(true);
                return FontChoice{font, QColor(0, 0, 255)};
            });
        const auto realColorDialog = DrawingsDisplayWindow::replaceColorChooser(
            [](QWidget*, const QColor&) -> std::optional<QColor> { return QColor(1, 2, 3); });
        WhenShown<DrawingsDisplayWindow>([](DrawingsDisplayWindow& dialog) {
            // The title font is asked first, so it gets the cancel and the cell font the answer.
            dialog.onTitleFontClicked();
            dialog.onCellFontClicked();
            dialog.onBackgroundClicked();
            Named<QPushButton>(dialog, "RzBitBtn2")->click();
        });
        Named<QToolButton>(w, "setSpeedButton")->click();
        look = w.trendGridLook();
        QVERIFY(!look.titleFont.bold());  // cancelled: unchanged
        QCOMPARE(look.cellFont.pointSize(), 14);
        QVERIFY(look.cellFont.italic());
        QCOMPARE(look.cellColor, QColor(0, 0, 255));
        QCOMPARE(look.background, QColor(1, 2, 3));
        DrawingsDisplayWindow::replaceFontChooser(realFontDialog);
        DrawingsDisplayWindow::replaceColorChooser(realColorDialog);

        // Sizes, names and colours last to the next opening; the styles do not.
        w.close();
        // Read after close, so these are the values the window saved.
        const IniFile ini(run.path("Current_Set.ini"));
        QCOMPARE(ini.readInteger("LotteryParam", "DBGridEh-Font-Size", 0), 14);
        QCOMPARE(ini.readInteger("LotteryParam", "DBGridEh-Color", 0), QColorToTColor(QColor(1, 2, 3)));
        // Italic is a style and is not kept; the title font is bold again as it opens.
        PredictionWindow& again = run.open();
        QCOMPARE(again.trendGridLook().cellFont.pointSize(), 14);
        QVERIFY(!again.trendGridLook().cellFont.italic());
        QVERIFY(again.trendGridLook().titleFont.bold());
        QCOMPARE(again.trendGridLook().background, QColor(1, 2, 3));
    }

    // The font dialog of "Drawings Display" closes on one Escape, as its
    // Cancel, wherever the focus is in it: in the font lists and their edits
    // as on its buttons. Each of its controls is tried in a dialog of its own.
    void oneEscapeClosesTheFontDialog() {
        QWidget owner;
        owner.show();
        QStringList faults;
        // The true number is only known once the dialog is open; the first run sets it, and the
        // loop then tries each tab stop.
        int controls = 1;  // at least one: the control the dialog opens with
        for (int tried = 0; tried < controls; ++tried) {
            QString focusedName;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QList<QWidget*> stops;
                for (QWidget* control : dialog->findChildren<QWidget*>()) {
                    if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
                        stops << control;
                }
                controls = int(stops.size());
                // The first try keeps the focus the dialog opens with; later tries take the tab
                // stop with that index.
                QWidget* focused = tried == 0 ? QApplication::focusWidget() : stops.value(tried);
                QVERIFY(focused);
                focused->setFocus(Qt::TabFocusReason);
                focusedName = QString(focused->metaObject()->className()) + " " + focused->objectName();
                QTest::keyClick(focused, Qt::Key_Escape);
                // The dialog is rejected here so chooseFont returns and the next try can run.
                if (dialog->isVisible()) {
                    faults << "Escape on " + focusedName + " leaves the dialog open";
                    dialog->reject();
                }
            });
            // Runs the font dialog modally; the timer set just above fires inside its loop.
            const std::optional<FontChoice> answer =
                DrawingsDisplayWindow::chooseFont(&owner, FontChoice{QFont(), Qt::black});
            // A font answered means Escape acted as an accept instead of a cancel.
            if (answer) faults << "Escape on " + focusedName + " answers a font";
        }
        QVERIFY(controls > 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void exportDialogSavesTheTrendGrid() {
        Window run(3, Pick3Drawings(25));
        PredictionWindow& w = run.open();
        // The scripted file dialog answers a path without an extension; the chosen format adds
        // ".xls" or ".html".
        Dialogs::ScriptPath(QString::fromStdString(run.path("trend")));
        WhenShown<PredictionExportWindow>([](PredictionExportWindow& dialog) {
            QVERIFY(Named<QRadioButton>(dialog, "htmlRadioButton")->isChecked());
            Named<QRadioButton>(dialog, "excelRadioButton")->setChecked(true);
            Named<QPushButton>(dialog, "RzBitBtn2")->click();
        });
        Named<QToolButton>(w, "expSpeedButton")->click();
        // The dialog closes once it has saved.
        QVERIFY(FileExists(run.path("trend.xls")));
        QVERIFY(FindWindow<PredictionExportWindow>() == nullptr);

        Dialogs::ScriptPath(QString::fromStdString(run.path("trend")));
        WhenShown<PredictionExportWindow>(
            [](PredictionExportWindow& dialog) { Named<QPushButton>(dialog, "RzBitBtn2")->click(); });
        Named<QToolButton>(w, "expSpeedButton")->click();
        const std::string html = ReadWholeFile(run.path("trend.html"));
        QVERIFY(html.find("Next Drawing") != std::string::npos);
        QVERIFY(html.find("1/25/2020") != std::string::npos);

        // "Close(&C)" saves nothing.
        Dialogs::ClearShown();
        WhenShown<PredictionExportWindow>(
            [](PredictionExportWindow& dialog) { Named<QPushButton>(dialog, "RzBitBtn3")->click(); });
        Named<QToolButton>(w, "expSpeedButton")->click();
        // Closing writes nothing and shows no message.
        QVERIFY(run.messages().isEmpty());
    }

    void popupSavesTheFocusedGrid() {
        Window run(3, SmallHistory());
        PredictionWindow& w = run.open();
        run.choose(Named<QComboBox>(w, "fromComboBox"), 10);
        run.choose(Named<QComboBox>(w, "toComboBox"), 12);
        run.page(2);
        Named<DataGrid>(w, "validationDBGridEh")->setFocus();
        Dialogs::ScriptPath(QString::fromStdString(run.path("verification.txt")));
        // The verification grid has the focus, so its rows are saved.
        w.onSaveToTxtClicked();
        std::string text = ReadWholeFile(run.path("verification.txt"));
        QVERIFY(text.find("Verification") != std::string::npos);
        QVERIFY(text.find("7 0 X") != std::string::npos);

        run.page(0);
        Named<DataGrid>(w, "distributingDBGridEh")->setFocus();
        Dialogs::ScriptPath(QString::fromStdString(run.path("trend.txt")));
        w.onSaveToTxtClicked();
        text = ReadWholeFile(run.path("trend.txt"));
        QVERIFY(text.find("Next Drawing") != std::string::npos);

        // No grid focused: the verification grid is saved.
        Named<QComboBox>(w, "fromComboBox")->setFocus();
        Dialogs::ScriptPath(QString::fromStdString(run.path("none")));
        // No grid has the focus, so the verification grid is saved.
        w.onSaveToExcelClicked();
        QVERIFY(FileExists(run.path("none.xls")));
    }

    void settingsCarryOverToTheNextOpening() {
        Window run(3, SmallHistory());
        PredictionWindow& w = run.open();
        run.page(1);
        // Index 2 is "Formula-3" and precount index 4 is "7", as the reopened window shows.
        Named<QComboBox>(w, "formulaComboBox")->setCurrentIndex(2);
        Named<QComboBox>(w, "precountComboBox")->setCurrentIndex(4);
        Named<QPlainTextEdit>(w, "RzMemo")
            ->setPlainText("Position 1 Prediction Numbers: 1 2 \nPosition 2 Prediction Numbers: 3 \n ");
        run.page(0);
        Named<QRadioButton>(w, "signRadioButton")->click();
        Named<QComboBox>(w, "signComboBox")->setCurrentIndex(9);  // "c"
        w.close();
        const IniFile ini(run.path("Current_Set.ini"));
        // Keys this window does not write are left as they were.
        QCOMPARE(ini.readString("LotteryParam", "ProgramName", ""), std::string("Halvicor"));  // others' keys stay
        // With thirteen drawings the range is unset, so From saves -1 and To saves the last index,
        // 12.
        QCOMPARE(ini.readInteger("LotteryParam", "DraingsIndex1", 0), -1);                     // fewer than 20 drawings
        QCOMPARE(ini.readInteger("LotteryParam", "DraingsIndex2", 0), 12);
        QCOMPARE(ini.readString("LotteryParam", "Pre_3", "x"), std::string());

        PredictionWindow& again = run.open();
        QCOMPARE(Named<QComboBox>(again, "formulaComboBox")->currentText(), QString("Formula-3"));
        QCOMPARE(Named<QComboBox>(again, "precountComboBox")->currentText(), QString("7"));
        QVERIFY(Named<QRadioButton>(again, "signRadioButton")->isChecked());
        QVERIFY(Named<QComboBox>(again, "signComboBox")->isEnabled());
        QCOMPARE(Named<QComboBox>(again, "signComboBox")->currentText(), QString("c"));
        QCOMPARE(Named<QPlainTextEdit>(again, "RzMemo")->toPlainText(),
                 QString("Position 1 Prediction Numbers: 1 2\nPosition 2 Prediction Numbers: 3\n"));

        // The restored memo is handed over as it stands; a line of one blank hands over nothing.
        run.page(1);
        Dialogs::ScriptAnswer(false);
        Named<QPushButton>(again, "addRzBitBtn")->click();
        // The restored memo hands over its two lines as they stand, and the two missing positions
        // hand over nothing.
        QCOMPARE(run.handedOver.back(), (Texts{" 1 2", " 3", "", ""}));
    }

    void signSavedOpensWithTheSavedLetter() {
        Window run(3, Drawings({"4 0 7"}));
        run.folder.writeFile("Current_Set.ini",
                             "[LotteryParam]\r\ndigitRadioButton=0\r\nsignRadioButton=1\r\nsignComboBox=2\r\n");
        PredictionWindow& w = run.open();
        QVERIFY(Named<QComboBox>(w, "signComboBox")->isEnabled());
        run.choose(Named<QComboBox>(w, "fromComboBox"), 0);
        // Field 6 is digit 4 of position 1, which the saved sign mode fills with "C".
        QCOMPARE(run.trend()[0][6], std::string("C"));
    }

    void lotteryFolderOutsideTheProgramFolderIsRefused() {
        Window run(3, Pick3Drawings(25), 0, "../Escaped");
        Dialogs::ClearShown();
        PredictionWindow& w = run.open();
        // The lottery folder would lie outside the program folder, so the window refuses to make
        // it and shows one message.
        QCOMPARE(run.messages().size(), 1);  // the folder is not made
        QVERIFY(!DirectoryExists(run.folder.path() + "../Escaped"));
        QCOMPARE(run.trend().size(), size_t(21));  // the trend works without marks
        run.clickTrend(run.lastTrendRow(), 5);
        // Marking needs the folder, so the click shows a second message and writes no marks file.
        QCOMPARE(run.messages().size(), 2);
        QVERIFY(!FileExists(run.folder.path() + "../Escaped/Num_Dis_Next.nxt"));
        // Clearing with no marks file shows nothing more.
        w.onClearNextDrawingNumbersClicked();
        QCOMPARE(run.messages().size(), 2);
    }

    void enterClosesNothingAndEscapeCloses() {
        Window run(3, Pick3Drawings(25));
        PredictionWindow& w = run.open();
        // Return leaves the window open; Escape closes it as the close box would.
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    // The message captions the tests expect match the display name set here.
    QApplication::setApplicationDisplayName("Halvicor");
    PredictionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "prediction_window_test.moc"
