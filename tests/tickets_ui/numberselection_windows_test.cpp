// The number-selection windows on a throw-away program folder with scripted
// message boxes: the random and input dialog, the number select panel, the
// numbers hits window and the bonus numbers dialog, each through the command
// that opens it.
#include "core/datamod.h"
#include "core/lottery.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "tickets/ticketsview.h"
#include "tickets/ui/bonusnumberswindow.h"
#include "tickets/ui/numberselectioncommands.h"
#include "tickets/ui/numberselectwindow.h"
#include "tickets/ui/numbersfrequencywindow.h"
#include "tickets/ui/numbersinputwindow.h"

#include "support/digitbuttonchecks.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"
#include "support/ticketscontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// A program folder with a lottery folder, a data module and scripted dialogs.
struct Setup {
    TestProgramFolder folder;
    DataModule data;
    Lottery lottery;

    // Starts the scripted message boxes before any window opens, and clears the record of shown
    // boxes so that Shown() lists only what this test caused. With fromNumber 9 the panel offers
    // the numbers 0 to 9, which is ten numbers, and that is why the tests below call ten the
    // pickable limit.
    Setup() {
        Dialogs::StartScripting();
        Dialogs::ClearShown();
        lottery.appPath = folder.path();
        lottery.name = "Test Pick-4";
        // The folder path is joined directly with relative names here and below, so the lottery
        // folder and the tickets file both end up inside the throw-away folder.
        lottery.folder = folder.path() + "Test Pick-4/";
        lottery.ticketsFile = folder.path() + "Data/Tickets.Txt";
        lottery.fromNumber = 9;
        lottery.matchCount = 4;
        // Current_Set.ini lives in this folder (see ini()), so the folder must exist before any
        // dialog stores its settings there.
        MakeDirectory(lottery.folder);
        // Opens the data module that owns ticketRows, which rows() reads and which the bonus tests
        // reload through ReadTicketsView's callback.
        data.openMainDatabase();
    }
    // Stops scripting in the destructor, so the dialogs are restored even when a QVERIFY or
    // QCOMPARE returns early from the test slot.
    ~Setup() { Dialogs::StopScripting(); }

    std::string ini() const { return lottery.folder + "Current_Set.ini"; }
    std::string setting(const std::string& section, const std::string& key) const {
        return IniFile(ini()).readString(section, key, "<none>");
    }
    // A missing file and an empty file both come back as "", so callers compare contents without
    // checking existence first.
    std::string tickets() const { return FileExists(lottery.ticketsFile) ? ReadWholeFile(lottery.ticketsFile) : ""; }
    // Formats each ticket row as its first three columns joined by colons, for example "1:1 2 3 1
    // 2: ". The list stays empty while the dataset is not active, that is, before any reload has
    // filled it.
    QStringList rows() {
        QStringList out;
        Dataset& t = data.ticketRows;
        if (!t.active()) return out;
        for (int r = 0; r < t.recordCount(); ++r) {
            out << QString::fromStdString(t.valueAt(r, 0).asString() + ":" + t.valueAt(r, 1).asString() + ":" +
                                          t.valueAt(r, 2).asString());
        }
        return out;
    }
};

QStringList Shown(const QString& kind) { return ShownTexts(kind); }

// Runs `inDialog` on a dialog once the command has shown it modally.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> inDialog) {
    // The zero-delay timer only queues the callback, so it runs inside the modal loop of the
    // dialog that the next command opens. It must therefore be scheduled before that command,
    // which blocks until the dialog closes. The callback must close the dialog, or the command
    // never returns. A failing QVERIFY inside it returns from the lambda only, not from the test
    // slot.
    QTimer::singleShot(0, [inDialog] {
        Dialog* form = FindWindow<Dialog>();
        QVERIFY(form);
        QVERIFY(form->isModal());
        inDialog(*form);
    });
}

// Answers the random and input dialog with a text and OK (or Cancel).
void AnswerNumbersInputWindow(const QString& text, bool ok = true) {
    // Also used from inside another WhenShown, just before a panel button that opens the input
    // dialog. This queues a second, nested answer.
    WhenShown<NumbersInputWindow>([text, ok](NumbersInputWindow& form) {
        AnswerEdit(form)->setText(text);
        (ok ? OkButton(form) : CancelButton(form))->click();
    });
}

// Joins the texts of the marked buttons in button order, for example "3,7", and returns an empty
// string when nothing is marked.
QString PanelMarks(const NumberSelectWindow& panel) {
    QStringList marked;
    for (const DigitButton* b : NumberButtons(panel)) {
        if (b->isSelectedDigit()) marked << b->text();
    }
    return marked.join(',');
}

}  // namespace

// Each slot builds its own Setup, so the folder, the settings file and the shown-box record start
// fresh in every test.
class NumberSelectionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ random and input dialog

    void randomDialogRefusesUntilTheCountCanBePicked() {
        // Setup s;
        Setup s;
        // Three bad answers each leave the dialog open. The empty text shows nothing, "three"
        // shows the format message, and "11" exceeds the limit of 10 passed below. That is why
        // exactly two messages are expected afterwards.
        WhenShown<NumbersInputWindow>([](NumbersInputWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Random"));
            QCOMPARE(PromptLabel(form)->text(), QString("Please input random numbers count:"));
            QCOMPARE(ExampleLabel(form)->text(), QString("It's must be integer!"));
            QCOMPARE(form.size(), QSize(409, 174));
            AnswerEdit(form)->setText("");
            OkButton(form)->click();  // empty: nothing happens
            AnswerEdit(form)->setText("three");
            OkButton(form)->click();
            AnswerEdit(form)->setText("11");
            OkButton(form)->click();  // ten digits only
            QVERIFY(form.isVisible());
            QVERIFY(!form.okPressed());
            AnswerEdit(form)->setText("3");
            QTest::keyClick(AnswerEdit(form), Qt::Key_Return);  // Enter in the edit presses OK
        });
        // The third argument is the most numbers that can be picked. The accepted count comes back
        // as the result and is also stored in the settings file.
        QCOMPARE(AskRandomCount(nullptr, s.lottery, 10), std::optional<int>(3));
        QCOMPARE(Shown("message"),
                 QStringList({"Formate error!",
                              "Only 10 numbers can be picked here, so 11 different numbers cannot be picked."}));
        QCOMPARE(s.setting("Ramdom", "RamdomNumbers"), std::string("3"));
        // Once the command returns, the dialog no longer exists, so each opening builds a new
        // window.
        QVERIFY(!FindWindow<NumbersInputWindow>());
    }

    void cancelledDialogStillRemembersItsText() {
        Setup s;
        WhenShown<NumbersInputWindow>([](NumbersInputWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Input Numbers"));
            QCOMPARE(PromptLabel(form)->text(), QString("Please inpute your numbers:"));
            QCOMPARE(ExampleLabel(form)->text(), kPositionInputExample);
            QCOMPARE(AnswerEdit(form)->text(), QString(""));
            AnswerEdit(form)->setText("1,3");
            CancelButton(form)->click();
        });
        // Cancel returns no value, but the typed text is still stored under the Select section,
        // the section of this dialog's mode.
        QCOMPARE(AskInputNumbers(nullptr, s.lottery, kPositionInputExample), std::nullopt);
        QCOMPARE(s.setting("Select", "SelectNumbers"), std::string("1,3"));
        QCOMPARE(s.setting("Ramdom", "RamdomNumbers"), std::string("<none>"));  // the other mode's key is untouched

        // The next opening in that mode starts with it; the close box stores as well.
        WhenShown<NumbersInputWindow>([](NumbersInputWindow& form) {
            QCOMPARE(AnswerEdit(form)->text(), QString("1,3"));
            AnswerEdit(form)->setText(" 9 2 7 ");
            form.close();
        });
        QCOMPARE(AskInputNumbers(nullptr, s.lottery, kPositionInputExample), std::nullopt);
        // The whole file shows the text stored verbatim, surrounding blanks included, with CRLF
        // line ends. The Ramdom section was never written.
        QCOMPARE(ReadWholeFile(s.ini()), std::string("[Select]\r\nSelectNumbers= 9 2 7 \r\n"));
        // And so does Escape, which does what the close box does.
        WhenShown<NumbersInputWindow>([](NumbersInputWindow& form) {
            AnswerEdit(form)->setText("4");
            // Escape hides the dialog, which the command treats as a close: no result is returned,
            // but the text is stored.
            QTest::keyClick(AnswerEdit(form), Qt::Key_Escape);
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(AskInputNumbers(nullptr, s.lottery, kPositionInputExample), std::nullopt);
        QCOMPARE(s.setting("Select", "SelectNumbers"), std::string("4"));
        // Unlike an empty text, a text of blanks passes OK and is returned unchanged, not trimmed.
        AnswerNumbersInputWindow("   ");
        QCOMPARE(AskInputNumbers(nullptr, s.lottery, kPositionInputExample), std::optional<std::string>("   "));
    }

    // ------------------------------------------------------------ number select panel

    void panelMarksThePresetAndHandsTheResultToTheEditor() {
        // Setup s;
        Setup s;
        std::optional<QString> written;
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            QCOMPARE(panel.windowTitle(), QString("Number Select Panel"));
            // The preset " 3 7 " marks 3 and 7, and the edit is rebuilt from the marks as "3 7 ".
            QCOMPARE(PanelMarks(panel), QString("3,7"));
            QCOMPARE(ChosenNumbersEdit(panel)->text(), QString("3 7 "));
            // Each button's tag is its number plus one, so 7 has tag 8. With fromNumber 9 the tags
            // run from 1 to 10, and only buttons with tags above 10 are hidden.
            for (const DigitButton* b : NumberButtons(panel)) QCOMPARE(b->isHidden(), TagOf(b) > 10);
            QCOMPARE(NumberButton(panel, 7)->text(), QString("7"));
            QCOMPARE(TagOf(NumberButton(panel, 7)), 8);
            // Unmarking 7 and marking 0 rebuilds the edit in ascending order, giving "0 3 " and
            // not the order of the presses.
            NumberButton(panel, 7)->click();  // a second press unmarks
            NumberButton(panel, 0)->click();
            QCOMPARE(ChosenNumbersEdit(panel)->text(), QString("0 3 "));
            OkButton(panel)->click();
        });
        // The callback receives the edit text on OK only.
        OpenNumberSelectPanel(nullptr, s.lottery, " 3 7 ", [&](const QString& text) { written = text; });
        QCOMPARE(written, std::optional<QString>("0 3 "));
        QVERIFY(!FindWindow<NumberSelectWindow>());

        // Close hands nothing over.
        written.reset();
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            NumberButton(panel, 5)->click();
            CancelButton(panel)->click();
        });
        // Cancel closes the panel without calling the callback, so written stays empty.
        OpenNumberSelectPanel(nullptr, s.lottery, "", [&](const QString& text) { written = text; });
        QVERIFY(!written);

        // A preset that is no number list shows its error and marks nothing.
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            QCOMPARE(PanelMarks(panel), QString());
            CancelButton(panel)->click();
        });
        // A preset that does not parse as a number list shows the error box and leaves every
        // button unmarked.
        OpenNumberSelectPanel(nullptr, s.lottery, "1,3", [&](const QString& text) { written = text; });
        QCOMPARE(Shown("error"), QStringList({"'1,3' is not a valid integer value"}));
    }

    void panelNumbersAreReachedWithTabAndToldAsChecked() {
        Setup s;
        std::optional<QString> written;
        // Collects the ten visible buttons, 0 to 9, for the shared keyboard and accessibility
        // checks.
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            std::vector<DigitButton*> shown;
            for (DigitButton* b : NumberButtons(panel)) {
                if (!b->isHidden()) shown.push_back(b);
            }
            QCOMPARE(shown.size(), size_t(10));
            CheckDigitButtonsReachedAndTold(shown);
            OkButton(panel)->click();
        });
        // The written result shows that the helper's presses leave 1 marked next to the preset 3.
        OpenNumberSelectPanel(nullptr, s.lottery, " 3 ", [&](const QString& text) { written = text; });
        QCOMPARE(written, std::optional<QString>("1 3 "));
    }

    void panelInput() {
        Setup s;
        struct Case {
            QString typed;
            QString marks;
            QString result;
        };
        // Each typed list replaces the marks. The edit then lists the typed values as two-digit
        // numbers in typed order, with ranges such as 2-4 expanded. Values above fromNumber, such
        // as 12 or 30, are neither marked nor listed.
        const Case cases[] = {
            {"7 3", "3,7", "07 03"},
            {"5 5", "", "05 05"},  // pressed twice: unmarked, listed twice
            {"12", "", ""},        // above FromNumber: neither marked nor listed
            {"2-4 30", "2,3,4", "02 03 04"},
        };
        // Each case opens a fresh panel. Capturing c by reference is fine because the command runs
        // to completion within the same iteration.
        for (const auto& c : cases) {
            WhenShown<NumberSelectWindow>([&c](NumberSelectWindow& panel) {
                NumberButton(panel, 9)->click();  // cleared by the input
                AnswerNumbersInputWindow(c.typed);
                PanelInputButton(panel)->click();
                QCOMPARE(PanelMarks(panel), c.marks);
                QCOMPARE(ChosenNumbersEdit(panel)->text(), c.result);
                CancelButton(panel)->click();
            });
            // An empty callback is enough here, since every case ends with Cancel.
            OpenNumberSelectPanel(nullptr, s.lottery, "", {});
        }
        // The panel's Input button stores under the same Select key as the input dialog, so only
        // the last typed text remains.
        QCOMPARE(s.setting("Select", "SelectNumbers"), std::string("2-4 30"));

        // A typed text that is no number list leaves the panel as it was.
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            NumberButton(panel, 9)->click();
            AnswerNumbersInputWindow("1,3");
            PanelInputButton(panel)->click();
            QCOMPARE(PanelMarks(panel), QString("9"));
            QCOMPARE(ChosenNumbersEdit(panel)->text(), QString("9 "));
            CancelButton(panel)->click();
        });
        OpenNumberSelectPanel(nullptr, s.lottery, "", {});
        QCOMPARE(Shown("error"), QStringList({"'1,3' is not a valid integer value"}));
    }

    void panelRandom() {
        Setup s;
        // The trailing 4 passed to OpenNumberSelectPanel below disables button 4. That leaves nine
        // buttons that random picks can mark.
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            AnswerNumbersInputWindow("3");
            PanelRandomButton(panel)->click();
            // Three random marks are expected, and the edit must list exactly those marks in
            // ascending button order.
            const QStringList marks = PanelMarks(panel).split(',');
            QCOMPARE(marks.size(), 3);
            QString expected;
            for (const QString& m : marks) expected += m + " ";
            QCOMPARE(ChosenNumbersEdit(panel)->text(), expected);  // ascending, each followed by a blank

            // A count of 0 clears every mark and empties the edit.
            AnswerNumbersInputWindow("0");
            PanelRandomButton(panel)->click();
            QCOMPARE(PanelMarks(panel), QString());
            QCOMPARE(ChosenNumbersEdit(panel)->text(), QString());

            // Nine free buttons (one disabled): ten is refused at OK, nine marks them all.
            WhenShown<NumbersInputWindow>([](NumbersInputWindow& form) {
                AnswerEdit(form)->setText("10");
                OkButton(form)->click();
                QVERIFY(form.isVisible());
                AnswerEdit(form)->setText("9");
                OkButton(form)->click();
            });
            PanelRandomButton(panel)->click();
            // Nine marks every enabled button, which is every digit except the disabled 4.
            QCOMPARE(PanelMarks(panel), QString("0,1,2,3,5,6,7,8,9"));
            CancelButton(panel)->click();
        });
        OpenNumberSelectPanel(nullptr, s.lottery, "", {}, 4);
        QCOMPARE(Shown("message"),
                 QStringList({"Only 9 numbers can be picked here, so 10 different numbers cannot be picked."}));
    }

    void panelNeverMarksTheDisabledNumber() {
        Setup s;
        std::optional<QString> written;
        // The trailing 3 passed below disables button 3 for this panel.
        WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
            QVERIFY(!NumberButton(panel, 3)->isEnabled());
            // Of the preset "3 4", only 4 gets marked, because the disabled 3 is skipped.
            QCOMPARE(PanelMarks(panel), QString("4"));  // preset 3 4
            AnswerNumbersInputWindow("3 4");
            PanelInputButton(panel)->click();
            QCOMPARE(PanelMarks(panel), QString("4"));
            QCOMPARE(ChosenNumbersEdit(panel)->text(), QString("03 04"));  // the typed list still names it
            // Pressing any button rebuilds the edit from the marks alone, so the typed 03
            // disappears and "4 5 " is what OK hands over.
            NumberButton(panel, 5)->click();
            QCOMPARE(ChosenNumbersEdit(panel)->text(), QString("4 5 "));
            OkButton(panel)->click();
        });
        OpenNumberSelectPanel(
            nullptr, s.lottery, "3 4", [&](const QString& text) { written = text; }, 3);
        QCOMPARE(written, std::optional<QString>("4 5 "));
    }

    // ------------------------------------------------------------ numbers hits

    void numbersHitsShowsTheRanking() {
        // Setup s;
        Setup s;
        s.folder.writeFile("Data/Tickets.Txt", "1k2k3ktw3k2k1kywp");
        WhenShown<NumbersFrequencyWindow>([](NumbersFrequencyWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Numbers Hits"));
            const QStringList lines = HitsMemo(form)->toPlainText().split('\n');
            // Fourteen lines are expected: a title, a second line, the ranking, a rule of 77 '='
            // signs, and then one count line per number from 0 to 9.
            QCOMPARE(lines.size(), 14);
            QCOMPARE(lines[0], QString("Tickets Store Numbers Hits: "));
            // Hot to cold orders by count. Ties keep ascending number order, so the unplayed 0
            // comes right after 1, 2 and 3.
            QCOMPARE(lines[2], QString("Numbers (Hot->Cold): 1 2 3 0 4 5 6 7 8 9 "));
            QCOMPARE(lines[3], QString(77, '='));
            // The count lines follow the ranking order, so the hottest number comes first and 9
            // comes last.
            QCOMPARE(lines[4], QString("1: 2 times "));
            QCOMPARE(lines[13], QString("9: 0 times "));
            // The cursor is at the start, so the view opens at the top of the text.
            QCOMPARE(HitsMemo(form)->textCursor().position(), 0);
            CloseButton(form)->click();
        });
        OpenNumbersHits(nullptr, s.lottery);
        QVERIFY(!FindWindow<NumbersFrequencyWindow>());

        // Without a tickets file every count is zero, the ranking is plain ascending order, and no
        // error box appears.
        s.folder.removeFile("Data/Tickets.Txt");
        WhenShown<NumbersFrequencyWindow>([](NumbersFrequencyWindow& form) {
            QVERIFY(HitsMemo(form)->toPlainText().contains("Numbers (Hot->Cold): 0 1 2 3 4 5 6 7 8 9 \n"));
            QVERIFY(HitsMemo(form)->toPlainText().endsWith("9: 0 times "));
            form.close();
        });
        OpenNumbersHits(nullptr, s.lottery);
        QVERIFY(Shown("error").isEmpty());
    }

    // ------------------------------------------------------------ bonus numbers

    void bonusCombinationsRewriteTheTicketsAndReloadThePage() {
        Setup s;
        // Setup writes no tickets, so this test writes its own tickets file here.
        s.folder.writeFile("Data/Tickets.Txt", "1k2k3ktw4k5k6kywp");
        {
            // Writes the three settings in one batch, committed once, before the dialog reads
            // them.
            IniFile ini(s.ini());
            IniFile::Batch batch(ini);
            ini.writeString("AddBouns", "Count", "1");
            ini.writeString("AddBouns", "Bumbers", "01 02 10-12 ");
            ini.writeString("AddBouns", "RandomChecked", "0");
            batch.commit();
        }
        // Records the view that the reload callback returns, so the test can check that the
        // callback ran and what it produced.
        std::optional<TicketsView> shown;
        WhenShown<BonusNumbersWindow>([](BonusNumbersWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Add Bouns Numbers"));
            // The stored Count is the combo index, and its text shows the index plus one. Here 1
            // shows as "2", and in the close test a stored 3 shows as "4".
            QCOMPARE(BonusCountBox(form)->currentText(), QString("2"));
            QCOMPARE(BonusNumbersEdit(form)->text(), QString("01 02 10-12"));
            QVERIFY(!BonusRandomCheckBox(form)->isChecked());
            QCOMPARE(form.size(), QSize(348, 193));
            // Return in the edit neither submits nor closes the dialog.
            QTest::keyClick(BonusNumbersEdit(form), Qt::Key_Return);  // no key is bound
            QVERIFY(form.isVisible());
            BonusOkButton(form)->click();
        });
        OpenAddBonusNumbers(nullptr, s.lottery,
                            [&] { shown = ReloadTicketsView(s.data.ticketRows, s.lottery.ticketsFile); });
        QVERIFY(shown);
        // With a count of two, the five listed numbers 01, 02, 10, 11 and 12 give ten pairs per
        // ticket. Two tickets therefore make 20 rows, which fit on one page.
        QCOMPARE(shown->ticketCount, 20);
        QCOMPARE(shown->totalPages, 1);
        QCOMPARE(shown->currentPage, 1);
        const QStringList rows = s.rows();
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.front(), QString("1:1 2 3 1 2: "));
        QCOMPARE(rows[10], QString("11:4 5 6 1 2: "));  // filtered out before, untagged now
        QVERIFY(s.tickets().starts_with("01k02k03k01k02ktw01k02k03k01k10ktw"));
        // Count stays "1", the index, and not the shown "2".
        QCOMPARE(s.setting("AddBouns", "Count"), std::string("1"));
        // The edit showed the stored text as read back (trimmed), and that is written.
        QCOMPARE(ReadWholeFile(s.ini()),
                 std::string("[AddBouns]\r\nCount=1\r\nBumbers=01 02 10-12\r\nRandomChecked=0\r\n"));
    }

    void bonusCloseSavesTheSettingsOnly() {
        Setup s;
        // A one-ticket file that the close test must leave unchanged.
        s.folder.writeFile("Data/Tickets.Txt", "1k2k3ktwp");
        bool reloaded = false;
        WhenShown<BonusNumbersWindow>([](BonusNumbersWindow& form) {
            // With no stored settings the dialog shows count 1, an empty list and random checked.
            QCOMPARE(BonusCountBox(form)->currentText(), QString("1"));  // defaults
            QCOMPARE(BonusNumbersEdit(form)->text(), QString());
            QVERIFY(BonusRandomCheckBox(form)->isChecked());
            // Index 3 means a count of 4.
            BonusCountBox(form)->setCurrentIndex(3);
            BonusNumbersEdit(form)->setText("12 05");
            BonusOkButton(form)->click();  // count 4 above the 2 numbers: refused without a word
            QVERIFY(form.isVisible());
            BonusNumbersEdit(form)->setText("5 5 6 7");
            BonusOkButton(form)->click();  // random: only 3 different values
            QVERIFY(form.isVisible());
            CloseButton(form)->click();
        });
        // Close neither rewrites the tickets nor calls the callback, but it does store the
        // settings.
        OpenAddBonusNumbers(nullptr, s.lottery, [&] { reloaded = true; });
        QVERIFY(!reloaded);
        QCOMPARE(s.tickets(), std::string("1k2k3ktwp"));
        QCOMPARE(Shown("message"),
                 QStringList(
                     {"Only 3 numbers of the list are different, so a ticket cannot get 4 different bonus numbers."}));
        // The next opening shows what was left, a stored Count of 3 showing as "4".
        WhenShown<BonusNumbersWindow>([](BonusNumbersWindow& form) {
            // The stored index 3 shows as "4" again, and the list is kept exactly as typed.
            QCOMPARE(BonusCountBox(form)->currentText(), QString("4"));
            QCOMPARE(BonusNumbersEdit(form)->text(), QString("5 5 6 7"));
            form.close();
        });
        OpenAddBonusNumbers(nullptr, s.lottery, {});
        QCOMPARE(s.setting("AddBouns", "Count"), std::string("3"));
    }

    void bonusRandomModeAndFailures() {
        Setup s;
        s.folder.writeFile("Data/Tickets.Txt", "3k5k7ktwp");
        WhenShown<BonusNumbersWindow>([](BonusNumbersWindow& form) {
            // Index 1 asks for two bonus numbers, and random is left at its checked default.
            BonusCountBox(form)->setCurrentIndex(1);
            BonusNumbersEdit(form)->setText("12 4");
            // Two different values for a count of two means both are used. They are appended in
            // ascending order, 4 before 12.
            BonusOkButton(form)->click();
        });
        OpenAddBonusNumbers(nullptr, s.lottery, [&] { ReloadTicketsView(s.data.ticketRows, s.lottery.ticketsFile); });
        QCOMPARE(s.tickets(), std::string("03k05k07k04k12ktwp"));
        // The reload callback filled the table from the rewritten file.
        QCOMPARE(s.rows(), QStringList({"1:3 5 7 4 12: "}));

        // A numbers text that is no number list: the error box, and the dialog stays open.
        WhenShown<BonusNumbersWindow>([](BonusNumbersWindow& form) {
            // A list that does not parse shows the error box, and the dialog stays open until
            // closed.
            BonusNumbersEdit(form)->setText("1,2");
            BonusOkButton(form)->click();
            QVERIFY(form.isVisible());
            CloseButton(form)->click();
        });
        OpenAddBonusNumbers(nullptr, s.lottery, {});
        QCOMPARE(Shown("error"), QStringList({"'1,2' is not a valid integer value"}));

        // An empty tickets file: the rewrite fails, the file and the table stay as they were.
        s.folder.writeFile("Data/Tickets.Txt", "");
        bool reloaded = false;
        WhenShown<BonusNumbersWindow>([](BonusNumbersWindow& form) {
            BonusNumbersEdit(form)->setText("1 2");
            BonusOkButton(form)->click();
        });
        // On failure the callback is not called, so the table keeps the rows of the earlier
        // reload.
        OpenAddBonusNumbers(nullptr, s.lottery, [&] { reloaded = true; });
        QVERIFY(!reloaded);
        QCOMPARE(Shown("error").last(),
                 QString::fromStdString("Read File Error: " + s.lottery.ticketsFile + " (the file is empty)"));
        QCOMPARE(s.tickets(), std::string());
        QCOMPARE(s.rows(), QStringList({"1:3 5 7 4 12: "}));
    }
};

// QTEST_MAIN provides main, which runs every private slot in order as a separate test.
QTEST_MAIN(NumberSelectionWindowsTest)
#include "numberselection_windows_test.moc"
