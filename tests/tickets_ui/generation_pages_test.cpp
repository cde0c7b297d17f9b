// The generation pages of the main window: the position panel (digit rows,
// pick boxes, the random and input dialog, ".Num" files, the picks from the
// drawings), the "SUM" page with its generation, the random lines of the
// "Wheel" page, and the project state of these pages across a close and a
// restart; run on a throw-away program folder with scripted dialogs.
#include "app/ui/mainwindow.h"
#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "platform/inifile.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "tickets/ui/numbersinputwindow.h"
#include "tickets/ui/onelinepicker.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspanel.h"

#include "support/digitbuttonchecks.h"
#include "support/mainwindowrun.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"
#include "support/ticketscontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Three drawings of four numbers each, in the order the file lists them. The last one, 7 8 9 0, is
// the "last drawing" that the SUM page tests use.
const std::vector<std::string> kThreeDrawings = {"1/2/2003 1 2 3 4", "1/3/2003 4 5 6 7", "1/4/2003 7 8 9 0"};

// The program on a program folder whose current lottery is the shipped
// "Delaware Midday Pick-4" (four numbers per drawing); the game box starts on
// "Pick 3 Games".
struct ProgramRun {
    // Outlives each program run, so a restart after close() finds whatever the previous run left
    // in the folder.
    TestProgramFolder folder;
    // Optional so that start() can end one run and begin another in place on the same folder.
    std::optional<MainWindowRun> run;
    // Points into *run, so it must be taken again after every emplace; it dangles once run is
    // reset.
    MainWindow* window = nullptr;

    // The drawings file is written before start(), so the program finds it when it first loads the
    // lottery.
    explicit ProgramRun(const std::vector<std::string>& drawings = kThreeDrawings) {
        folder.writeDrawings("Delaware_Midday_Pick-4.dat", drawings);
        start();
    }
    // A new run of the program on the same folder (after close()).
    void start() {
        // Resetting before emplacing means at most one run exists at a time, and the new run reads
        // the folder only after the old one is gone.
        run.reset();
        run.emplace();
        window = &run->window();
        run->show();
        // Dialogs shown while the program starts up are dropped, so later shown() checks see only
        // those raised by the test's own steps.
        Dialogs::ClearShown();
    }
    // Closing is what writes the pages' state to Current_Set.ini; the restart test reads that file
    // right after close().
    void close() { window->close(); }
    const Lottery& lottery() const { return run->lottery(); }
    // The numbers chosen for a position (1 to 4) and those of the one-line picker.
    const TextList& selected(size_t row) const { return position().selectedNumbers()[row - 1]; }
    const TextList& picked() const { return tickets().pickedDigits(); }

    PositionPanel& position() const { return PartOf<PositionPanel>(*window); }
    SumPage& sum() const { return PartOf<SumPage>(*window); }
    TicketsPanel& tickets() const { return PartOf<TicketsPanel>(*window); }
    QTabWidget& pages() const { return *Named<QTabWidget>(*window, "GenRzPageControl"); }
    std::string path(const std::string& relative) const { return folder.path() + relative; }

    // Buttons are numbered row by row, ten per row: row 3, digit 7 is button 27.
    DigitButton* digit(size_t row, size_t d) const { return PositionDigitButton(position(), 10 * (row - 1) + d); }
    // Each click toggles its button, and the digits are pressed in the order given. A digit named
    // twice ends up released.
    void click(size_t position, std::initializer_list<size_t> digits) const {
        for (size_t d : digits) digit(position, d)->click();
    }
    // The digits marked on a row, as "0,4,7".
    QString marked(size_t row) const {
        QStringList out;
        for (size_t d = 0; d < 10; ++d) {
            if (digit(row, d)->isSelectedDigit()) out << QString::number(d);
        }
        return out.join(',');
    }
    // A pick box item chosen as a user would.
    void choosePick(size_t row, const QString& item) const {
        // Setting the index in code does not emit activated(), which Qt sends only for user
        // interaction, so the signal is emitted by hand. An item that is not found gives index -1.
        QComboBox* box = PickBox(position(), row - 1);
        box->setCurrentIndex(box->findText(item));
        emit box->activated(box->currentIndex());
    }
    // Index 1 of the game box is the Pick 4 game. loadLotterySettings() then applies it, which
    // shows the fourth row and changes the combination counts.
    void usePick4Game() const {
        GameBox(tickets())->setCurrentIndex(1);
        window->loadLotterySettings();
    }
    QString memo() const { return PositionMemo(position())->toPlainText(); }
    QString sumMemo() const { return CombinationsMemo(sum())->toPlainText(); }
    // Actions are found by object name. A failed QVERIFY2 returns only from this helper, so the
    // calling test carries on but is already marked as failed.
    void trigger(QMenu* menu, const char* name) const {
        QAction* item = menu->findChild<QAction*>(name);
        QVERIFY2(item, name);
        item->trigger();
    }
    QStringList shown(const QString& kind) const { return ShownTexts(kind); }
};

// Answers the random and input dialog once the command has shown it: each
// text in turn is typed and OK pressed while the dialog stays open; the last
// answer is OK, or Cancel when `ok` is false.
void Answer(QStringList texts, bool ok = true, std::function<void(NumbersInputWindow&)> check = {}) {
    // Queued with a zero delay so that it runs inside the modal dialog's own event loop, after the
    // command has blocked on it. Answers that the dialog rejects keep it open for the next text.
    QTimer::singleShot(0, [texts, ok, check] {
        NumbersInputWindow* form = FindWindow<NumbersInputWindow>();
        // A failing QVERIFY here returns only from the lambda. The dialog is then left open and
        // the command keeps waiting.
        QVERIFY(form);
        QVERIFY(form->isModal());
        if (check) check(*form);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            AnswerEdit(*form)->setText(texts[i]);
            const bool last = i + 1 == texts.size();
            (last && !ok ? CancelButton(*form) : OkButton(*form))->click();
        }
    });
}

// Builds a TextList from string literals so that selected lists can be compared in one QCOMPARE.
TextList Texts(std::initializer_list<const char*> items) { return TextList(items.begin(), items.end()); }

}  // namespace

// Each slot builds its own ProgramRun on a fresh folder, so no state carries over from one slot to
// the next.
class GenerationPagesTest : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ position panel

    void digitRowsKeepTheirListsInDigitOrderAndTheMemoCountsTheCombinations() {
        ProgramRun run;
        // Only three rows are listed because the game box starts on Pick 3 and the fourth row is
        // hidden.
        QCOMPARE(run.memo(), QString("Position 1: \nPosition 2: \nPosition 3: \nTotal: 0 Combinations."));
        run.click(2, {5, 0});
        run.click(3, {7, 3, 4});
        // Lists are kept in digit order whatever the order of the clicks, as the {5, 0} clicks
        // show.
        QCOMPARE(run.selected(2), Texts({"0", "5"}));
        QCOMPARE(run.selected(3), Texts({"3", "4", "7"}));
        QCOMPARE(run.memo(), QString("Position 1: \nPosition 2:  0 5\nPosition 3:  3 4 7\nTotal: 0 Combinations."));
        run.click(1, {2, 1});
        QCOMPARE(run.selected(1), Texts({"1", "2"}));
        // The total is the product of the row sizes: 2 × 2 × 3 = 12.
        QVERIFY(run.memo().endsWith("Total: 12 Combinations."));
        run.click(2, {5});  // a second press releases the digit
        QCOMPARE(run.selected(2), Texts({"0"}));
        QCOMPARE(run.marked(2), QString("0"));
        QCOMPARE(TagOf(run.digit(3, 7)), 28);

        // The All and Clear buttons take a 0-based index, so 2 here is row 3.
        PositionAllButton(run.position(), 2)->click();
        QCOMPARE(run.selected(3).size(), size_t{10});
        PositionClearButton(run.position(), 2)->click();  // row clear: the memo waits for the next refresh
        QVERIFY(run.selected(3).empty());
        QCOMPARE(run.marked(3), QString());
        // The memo is not refreshed by the row clear and still counts row 3 as full: 2 × 1 × 10 =
        // 20.
        QVERIFY(run.memo().endsWith("Total: 20 Combinations."));

        // "Select All" presses the shown buttons only: the fourth row is hidden under "Pick 3 Games".
        SelectAllPositionsButton(run.position())->click();
        // 10 × 10 × 10 = 1000 combinations. Row 4 stays empty because only buttons that are shown
        // are pressed.
        for (size_t p = 1; p <= 3; ++p) QCOMPARE(run.marked(p), QString("0,1,2,3,4,5,6,7,8,9"));
        QCOMPARE(run.marked(4), QString());
        QVERIFY(run.selected(4).empty());
        QVERIFY(run.memo().endsWith("Total: 1000 Combinations."));
    }

    // Runs the keyboard and accessibility check on the first row and on a later one.
    void positionDigitsAreReachedWithTabAndToldAsChecked_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("Position 1") << 1;
        QTest::newRow("Position 3") << 3;
    }
    void positionDigitsAreReachedWithTabAndToldAsChecked() {
        QFETCH(int, row);
        ProgramRun run;
        run.click(static_cast<size_t>(row), {4});
        std::vector<DigitButton*> digits;
        for (size_t d = 0; d < 10; ++d) digits.push_back(run.digit(static_cast<size_t>(row), d));
        CheckDigitButtonsReachedAndTold(digits);
        // Skips the final check once the shared check has failed, so only one failure is reported.
        if (QTest::currentTestFailed()) return;
        // Digit 1 is pressed along with the clicked 4, so the shared check leaves its own press in
        // place.
        QCOMPARE(run.marked(static_cast<size_t>(row)), QString("1,4"));
    }

    void thePick4GameShowsAndCountsTheFourthRow() {
        ProgramRun run;
        run.usePick4Game();
        QVERIFY(!PositionRow(run.position(), 3)->isHidden());
        SelectAllPositionsButton(run.position())->click();
        QCOMPARE(run.selected(4).size(), size_t{10});
        QVERIFY(run.memo().contains("Position 4:  0 1 2 3 4 5 6 7 8 9"));
        // With the fourth row shown and all ten digits in every row: 10⁴ = 10000.
        QVERIFY(run.memo().endsWith("Total: 10000 Combinations."));
    }

    void fixedPicksReplaceTheRowAndClearAllLeavesHiddenMarks() {
        ProgramRun run;
        run.click(3, {0, 2});
        PickerDigitButton(run.tickets(), 6)->click();
        // A fixed pick replaces the row's earlier digits, 0 and 2, instead of adding to them.
        run.choosePick(3, "Odd");
        QCOMPARE(run.marked(3), QString("1,3,5,7,9"));
        QCOMPARE(run.selected(3), Texts({"1", "3", "5", "7", "9"}));
        QCOMPARE(PickBox(run.position(), 2)->currentText(), QString("Odd"));
        run.choosePick(1, "High");  // the first row has digit buttons too
        QCOMPARE(run.marked(1), QString("5,6,7,8,9"));
        QCOMPARE(run.selected(1), Texts({"5", "6", "7", "8", "9"}));
        QCOMPARE(run.picked(), Texts({"6"}));  // the one-line picker is not touched

        // Takes one text per position, 1 to 4, so it reaches row 4 even while that row is hidden.
        run.window->applySelectedNumbers("", "", "2", "3");  // marks the hidden fourth row
        QCOMPARE(run.marked(4), QString("3"));
        SumTickBox(run.sum(), 13)->click();
        ClearAllPositionsButton(run.position())->click();
        for (const TextList& list : run.position().selectedNumbers()) QVERIFY(list.empty());
        QCOMPARE(run.marked(3), QString());
        // Clear All leaves the hidden row's buttons pressed, although every list, the hidden row's
        // included, is emptied.
        QCOMPARE(run.marked(4), QString("3"));  // hidden: keeps its mark
        QVERIFY(!SumTickBox(run.sum(), 13)->isChecked());
        // Clear All also unticks the SUM page and resets its memo.
        QCOMPARE(run.sumMemo(), QString("Checked SUM Value: \nTotal: 0 Combinations."));
        QCOMPARE(run.memo(), QString("Position 1: \nPosition 2: \nPosition 3: \nTotal: 0 Combinations."));
    }

    void theRandomPickAsksForACountAndSelectsThatManyDigits() {
        ProgramRun run;
        run.window->applySelectedNumbers("", "0-4", "", "");
        // Seeding the program's random source makes the three digits the same on every run. The
        // test checks only how many there are and that the buttons match them.
        ProgramRandom::Seed(7);
        Answer({"11", "3"}, true, [](NumbersInputWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Random"));
            QCOMPARE(PromptLabel(form)->text(), QString("Please input random numbers count:"));
        });
        run.choosePick(2, "Random");
        // "11" is refused with a message while the dialog stays open, and then "3" is accepted.
        QCOMPARE(run.shown("message"),
                 QStringList{"Only 10 numbers can be picked here, so 11 different numbers cannot be picked."});
        QCOMPARE(run.selected(2).size(), size_t{3});
        // The buttons match the list joined with commas, so the picked digits are kept in
        // ascending order.
        QCOMPARE(run.marked(2),
                 QString::fromStdString(run.selected(2)[0] + "," + run.selected(2)[1] + "," + run.selected(2)[2]));
        // The section and key are spelled as the file stores them. The last accepted count, 3, is
        // saved there.
        QCOMPARE(IniFile(run.lottery().folder + "Current_Set.ini").readString("Ramdom", "RamdomNumbers", ""),
                 std::string("3"));

        // A count of zero empties the row.
        Answer({"0"});
        run.choosePick(2, "Random");
        QVERIFY(run.selected(2).empty());
        QCOMPARE(run.marked(2), QString());
    }

    void typedNumbersGoIntoTheRowInTheTypedOrder() {
        ProgramRun run;
        struct Case {
            size_t row;
            QString typed;
            QString marked;
            TextList list;
        };
        // Each case first presses 5 and then types. Since 5 never stays pressed, typed numbers
        // replace the row instead of adding to it.
        const Case cases[] = {
            {3, "9 2 7", "2,7,9", Texts({"9", "2", "7"})},
            {2, "3 3", "", Texts({"3", "3"})},  // the second press releases the button
            {2, "12", "", Texts({"12"})},
            {4, " 1-3 ", "1,2,3", Texts({"1", "2", "3"})},
            {3, "   ", "", Texts({})},
        };
        // The list keeps the typed order, while the buttons show digit order. Ranges such as "1-3"
        // are expanded, the hidden row 4 is marked too, and text that is only spaces empties the
        // row.
        for (const Case& c : cases) {
            run.click(c.row, {5});
            Answer({c.typed}, true, [](NumbersInputWindow& form) {
                QCOMPARE(form.windowTitle(), QString("Input Numbers"));
                QCOMPARE(PromptLabel(form)->text(), QString("Please inpute your numbers:"));
                QCOMPARE(ExampleLabel(form)->text(), QString("Formate: 0 4 7 9"));
            });
            PositionInputButton(run.position(), c.row - 1)->click();
            QCOMPARE(run.marked(c.row), c.marked);
            QCOMPARE(run.selected(c.row), c.list);
        }
        // None of the typed texts above, "12" included, raises an error.
        QCOMPARE(run.shown("error"), QStringList());

        // Row 1's "Input" (and the menu item) clears the one-line picker as well.
        PickerDigitButton(run.tickets(), 4)->click();
        run.click(1, {8});
        Answer({"4 12"});
        run.trigger(NumbersMenu(run.position()), "Input1");
        // Input on row 1, here reached through the menu item, clears the one-line picker's digits
        // too.
        QVERIFY(run.picked().empty());
        QCOMPARE(run.marked(1), QString("4"));
        QCOMPARE(run.selected(1), Texts({"4", "12"}));
        QVERIFY(run.memo().startsWith("Position 1:  4 12\n"));
    }

    void aTypedTextThatIsNoListChangesNothingYetIsOfferedAgain() {
        ProgramRun run;
        run.click(2, {1, 6});
        Answer({"1,3"});
        PositionInputButton(run.position(), 1)->click();
        // "1,3" is not a list the dialog accepts, so one error is shown and row 2 keeps 1 and 6.
        QCOMPARE(run.shown("error").size(), 1);
        QCOMPARE(run.marked(2), QString("1,6"));
        QCOMPARE(run.selected(2), Texts({"1", "6"}));

        // The dialog opens again holding the refused text. A cancelled answer changes nothing.
        Answer({"7"}, false, [](NumbersInputWindow& form) { QCOMPARE(AnswerEdit(form)->text(), QString("1,3")); });
        PositionInputButton(run.position(), 1)->click();  // cancelled: nothing changes
        QCOMPARE(run.selected(2), Texts({"1", "6"}));
        // Even a cancelled text is offered the next time the dialog opens.
        Answer({"8"}, false, [](NumbersInputWindow& form) { QCOMPARE(AnswerEdit(form)->text(), QString("7")); });
        PositionInputButton(run.position(), 1)->click();
    }

    void numbersFilesAndTheClipboardKeepEveryPosition() {
        ProgramRun run;
        // Row 3 is left empty so that the file shows its empty line.
        run.window->applySelectedNumbers("1 3 5", "2", "", "12");
        Dialogs::ScriptPath(QString::fromStdString(run.path("picks")));
        run.trigger(NumbersMenu(run.position()), "SaveSelectedNumbers1");
        // One CRLF line per position, with a space after each number. The scripted name "picks"
        // gets ".Num" added.
        QCOMPARE(ReadWholeFile(run.path("picks.Num")), std::string("1 3 5 \r\n2 \r\n\r\n12 \r\n"));
        QCOMPARE(Dialogs::ShownSoFar().back().kind, QString("save"));
        // Copies as many lines as the lottery has numbers, four here, whatever the game box says.
        run.trigger(NumbersMenu(run.position()), "CopySelected2");  // a lottery of four numbers: four lines
        QCOMPARE(QApplication::clipboard()->text(), QString("1 3 5 \r\n2 \r\n\r\n12 \r\n"));

        PickerDigitButton(run.tickets(), 3)->click();
        run.folder.writeFile("two.Num", "4 6\r\n7\r\n");
        Dialogs::ScriptPath(QString::fromStdString(run.path("two.Num")));
        run.trigger(NumbersMenu(run.position()), "LoadSelectedNumbers1");
        // Loading fills rows from the file's lines in order and empties the rows the file does not
        // reach.
        QCOMPARE(run.selected(1), Texts({"4", "6"}));
        QCOMPARE(run.selected(2), Texts({"7"}));
        QVERIFY(run.selected(3).empty());
        QVERIFY(run.selected(4).empty());
        QCOMPARE(run.marked(1), QString("4,6"));
        QCOMPARE(run.marked(2), QString("7"));
        QVERIFY(run.picked().empty());  // row 1's "Clear" is the one-line picker's too
        // Row 3 is empty, so 2 × 1 × 0 = 0.
        QVERIFY(run.memo().endsWith("Total: 0 Combinations."));

        run.folder.writeFile("bad.Num", "1\r\n2  3\r\n4\r\n");
        Dialogs::ScriptPath(QString::fromStdString(run.path("bad.Num")));
        run.trigger(NumbersMenu(run.position()), "LoadSelectedNumbers1");
        // With the double space on the second line, only the first line is loaded and no error is
        // shown.
        QCOMPARE(run.selected(1), Texts({"1"}));
        QVERIFY(run.selected(2).empty());
        QVERIFY(run.selected(3).empty());
        QCOMPARE(run.shown("error"), QStringList());
    }

    void thePickMenuFillsThePanelFromTheDrawings() {
        // Twenty drawings with 7 first, then ten with 3 first.
        std::vector<std::string> drawings;
        // Drawings 1–20 start with 7 and drawings 21–30 with 3; every drawing goes on with 1 2 3.
        for (int i = 0; i < 30; ++i)
            drawings.push_back("1/" + std::to_string(i + 1) + "/2003 " + (i < 20 ? "7" : "3") + " 1 2 3");
        ProgramRun run(drawings);
        // Row 2's pressed 9 is replaced by the pick below.
        run.click(2, {9});
        run.trigger(PicksMenu(run.position()), "Before3Numbers1");  // "Previous 2 Drawings Numbers"
        QCOMPARE(run.selected(1), Texts({"3"}));
        // Row 4 is filled from the drawings' fourth numbers even though it is hidden.
        QCOMPARE(run.selected(4), Texts({"3"}));
        QCOMPARE(run.marked(2), QString("1"));
        QCOMPARE(run.marked(4), QString("3"));  // hidden, marked all the same

        run.trigger(PicksMenu(run.position()), "PickHotNumbersLast10Drawings1");
        // The list comes hottest first: within the last ten drawings every first number is 3.
        QCOMPARE(run.selected(1), Texts({"3", "0", "1", "2"}));
        Named<QComboBox>(*run.window, "ComboDrawndata")
            ->setCurrentIndex(19);  // the hot window ends at the chosen drawing
        run.trigger(PicksMenu(run.position()), "PickHotNumbersLast10Drawings1");
        QCOMPARE(run.selected(1), Texts({"7", "0", "1", "2"}));
        run.trigger(PicksMenu(run.position()), "PickColdNumbersLast10Drawings1");
        QCOMPARE(run.selected(2), Texts({"9", "8", "7", "6"}));
        QCOMPARE(run.marked(2), QString("6,7,8,9"));

        run.trigger(PicksMenu(run.position()), "Before10Numbers2");  // "Previous 10 Drawings Numbers"
        QCOMPARE(run.selected(1), Texts({"3"}));
        run.folder.writeDrawings("Delaware_Midday_Pick-4.dat", {"1/1/2003 5 6 7 8"});
        run.trigger(PicksMenu(run.position()), "Before3Numbers1");  // the file holds one drawing now
        // With too few drawings, the menu item shows an error and row 1 keeps its earlier list.
        QCOMPARE(run.shown("error"), QStringList{"The drawings file holds 1 drawings, fewer than 2."});
        QCOMPARE(run.selected(1), Texts({"3"}));
    }

    // ------------------------------------------------------------ "SUM" page

    void theSumPageCountsTheTickedSumsOfTheGame() {
        ProgramRun run;
        SumTickBox(run.sum(), 13)->click();
        // Under Pick 3, 75 three-digit combinations sum to 13.
        QCOMPARE(run.sumMemo(), QString("Checked SUM Value: 13 \nTotal: 75 Combinations."));
        CheckAllSumsButton(run.sum())->click();
        QVERIFY(run.sumMemo().endsWith("Total: 1000 Combinations."));
        // Pick 3 sums run from 0 to 27, so Check All leaves box 28 clear while counting all 1000
        // combinations.
        QVERIFY(!SumTickBox(run.sum(), 28)->isChecked());  // outside the Pick 3 range
        ClearAllSumsButton(run.sum())->click();
        QCOMPARE(run.sumMemo(), QString("Checked SUM Value: \nTotal: 0 Combinations."));

        // The last drawing, 7 8 9 0, sums to 24 over the lottery's four numbers; the game box counts.
        run.trigger(PreviousSumsMenu(run.sum()), "Least1DrawingsSUMValue1");
        // 7 + 8 + 9 + 0 = 24, the sum of all four numbers of the drawing. Under the Pick 3 game,
        // 10 combinations sum to 24.
        QCOMPARE(run.sumMemo(), QString("Checked SUM Value: 24 \nTotal: 10 Combinations."));
        run.usePick4Game();
        SumTickBox(run.sum(), 24)->click();
        run.trigger(PreviousSumsMenu(run.sum()), "Least1DrawingsSUMValue1");
        // The same sum under Pick 4 counts four-digit combinations instead: 415.
        QCOMPARE(run.sumMemo(), QString("Checked SUM Value: 24 \nTotal: 415 Combinations."));
        run.trigger(PreviousSumsMenu(run.sum()), "Least3DrawingsSUMValue1");  // sums 10, 22 and 24
        // The three drawings sum to 10, 22 and 24, and their Pick 4 counts add up to 1237.
        QCOMPARE(run.sumMemo(), QString("Checked SUM Value: 10 22 24 \nTotal: 1237 Combinations."));
        ClearAllSumsButton(run.sum())->click();
        SumTickBox(run.sum(), 18)->click();
        // Under Pick 4, 670 combinations sum to 18.
        QVERIFY(run.sumMemo().endsWith("Total: 670 Combinations."));
    }

    void generatingOnTheSumPageGivesTheTicketsOfTheTickedSums() {
        ProgramRun run;
        SumTickBox(run.sum(), 0)->click();
        for (int d : {1, 2, 3}) PickerDigitButton(run.tickets(), d)->click();
        run.pages().setCurrentIndex(2);
        // Page 2 is the SUM page. The only combination with sum 0, 000, is written, so the
        // picker's digits do not enter this result.
        RundownButton(run.tickets())->click();
        QCOMPARE(ReadWholeFile(run.lottery().ticketsFile), std::string("0k0k0ktwp"));
        QCOMPARE(run.shown("message"), QStringList{"Total generated: 1 lines!"});
        QCOMPARE(TicketsLabel(run.tickets())->text(), QString("Total: 1 Tickets."));

        SumTickBox(run.sum(), 0)->click();
        SumTickBox(run.sum(), 13)->click();
        run.trigger(NumbersMenu(run.position()), "TicketsGenerate3");
        QCOMPARE(run.shown("message").last(), QString("Total generated: 75 lines!"));
        // The menu item's 75 tickets also reach the tickets table, row for row.
        QCOMPARE(run.run->data().ticketRows.recordCount(), 75);

        run.pages().setCurrentIndex(0);  // the rundown again
        RundownButton(run.tickets())->click();
        QCOMPARE(run.shown("message").last(), QString("Total generated: 9 lines!"));

        // A missing combination list stops the generation with its error.
        run.folder.removeFile("Data/1000.Txt");
        run.pages().setCurrentIndex(2);
        RundownButton(run.tickets())->click();
        QCOMPARE(run.shown("error").size(), 1);
        QCOMPARE(run.shown("message").last(), QString("Total generated: 9 lines!"));
    }

    // ------------------------------------------------------------ "Wheel" page and the page change

    void randomLinesHaveOneDigitPerNumberOfTheLottery() {
        ProgramRun run;
        // The box offers seven counts, and the project state's default item 0 shows "1". Index 2
        // is "10".
        QComboBox* counts = RandomCountBox(run.position());
        QCOMPARE(counts->count(), 7);
        QCOMPARE(counts->itemText(6), QString("200"));
        QCOMPARE(counts->currentText(), QString("1"));  // the project state's default item, 0
        // Page 1 is the Wheel page, holding the random lines list.
        QVERIFY(run.pages().widget(1)->isAncestorOf(RandomLinesList(run.position())));
        RandomCountBox(run.position())->setCurrentIndex(2);  // "10"
        GenerateRandomLinesButton(run.position())->click();
        QCOMPARE(RandomLinesList(run.position())->count(), 10);
        const QRegularExpression fourDigits("^\\d \\d \\d \\d$");
        std::vector<std::string> listed;
        for (int i = 0; i < 10; ++i) {
            const QString line = RandomLinesList(run.position())->item(i)->text();
            // Each line has four digits because the lottery has four numbers, although the game
            // box still says Pick 3.
            QVERIFY2(fourDigits.match(line).hasMatch(), qPrintable(line));  // the lottery decides, not the game box
            listed.push_back(line.toStdString());
        }
        // The same lines are written to randomlines.txt, one per CRLF line, in list order.
        QCOMPARE(ReadWholeFile(run.path("randomlines.txt")), JoinLinesCrLf(listed));

        RandomCountBox(run.position())->setCurrentIndex(0);
        GenerateRandomLinesButton(run.position())->click();
        QCOMPARE(RandomLinesList(run.position())->count(), 1);
        // A new generation rewrites the file instead of adding to it.
        QCOMPARE(ReadLines(run.path("randomlines.txt")).size(), size_t{1});
    }

    void thePageChangeShowsTheTicketTypeBoxOnPositionOnly() {
        ProgramRun run;
        QWidget* typeBox = Named<QComboBox>(*run.window, "sdtRzComboBox");
        // The type box is shown only on page 0, and the rundown button keeps its text on every
        // page.
        for (int page : {1, 2, 0}) {
            run.pages().setCurrentIndex(page);
            QCOMPARE(typeBox->isHidden(), page != 0);
            QCOMPARE(RundownButton(run.tickets())->text(), QString("Generate Tickets >>"));
        }
    }

    // ------------------------------------------------------------ project state

    void closeAndRestartRestoreThePagesState() {
        ProgramRun run;
        run.click(1, {0, 4, 7});
        run.click(2, {3});
        // Even digits fill row 3, giving a saved list of 0 2 4 6 8.
        run.choosePick(3, "Even");
        run.pages().setCurrentIndex(2);
        RandomCountBox(run.position())->setCurrentIndex(4);
        GenerateRandomLinesButton(run.position())->click();
        QStringList lines;
        for (int i = 0; i < RandomLinesList(run.position())->count(); ++i)
            lines << RandomLinesList(run.position())->item(i)->text();
        // Index 1 of the drawings box is chosen so that its restore can be told apart from the
        // default.
        Named<QComboBox>(*run.window, "ComboDrawndata")->setCurrentIndex(1);
        run.close();
        // The file is read only after close(), since closing is what writes the positions.
        const std::string saved = ReadWholeFile(run.lottery().folder + "Current_Set.ini");
        QVERIFY(saved.find("SelectedNumbers_1=0 4 7 \r\n") != std::string::npos);
        QVERIFY(saved.find("SelectedNumbers_3=0 2 4 6 8 \r\n") != std::string::npos);

        run.start();
        QCOMPARE(run.selected(1), Texts({"0", "4", "7"}));
        QCOMPARE(run.selected(2), Texts({"3"}));
        QCOMPARE(run.selected(3), Texts({"0", "2", "4", "6", "8"}));
        QCOMPARE(run.marked(1), QString("0,4,7"));
        QCOMPARE(run.marked(3), QString("0,2,4,6,8"));
        // Restored lists recount at once: 3 × 1 × 5 = 15.
        QVERIFY(run.memo().endsWith("Total: 15 Combinations."));
        QCOMPARE(run.pages().currentIndex(), 2);
        // The restored page, the SUM page, also hides the type box, just as a page change does.
        QVERIFY(Named<QComboBox>(*run.window, "sdtRzComboBox")->isHidden());
        QCOMPARE(RandomCountBox(run.position())->currentIndex(), 4);
        QStringList restored;
        for (int i = 0; i < RandomLinesList(run.position())->count(); ++i)
            restored << RandomLinesList(run.position())->item(i)->text();
        QCOMPARE(restored, lines);
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->currentIndex(), 1);
        QCOMPARE(QApplication::applicationDisplayName(), QString("Tavrin"));

        // The oldest drawing chosen is not restored: the list keeps the last one.
        Named<QComboBox>(*run.window, "ComboDrawndata")->setCurrentIndex(0);
        run.close();
        run.start();
        // Index 0 is not restored; after the restart the box sits on index 2, the last of the
        // three drawings.
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->currentIndex(), 2);
    }
};

QTEST_MAIN(GenerationPagesTest)
#include "generation_pages_test.moc"
