// The drawings editor with its add, insert and split dialogs, and the drawings
// update window against a small HTTP server on 127.0.0.1 (Qt Test, offscreen).
#include "app/ui/drawingentrywindow.h"
#include "app/ui/drawingseditorwindow.h"
#include "app/ui/drawingsfetch.h"
#include "app/ui/drawingsupdatewindow.h"
#include "app/ui/splitdrawingswindow.h"
#include "platform/textfile.h"

#include "shellwindowfixture.h"
#include "support/localhttpserver.h"
#include "support/namedchild.h"
#include "support/partof.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>
#include <filesystem>

namespace {

// Five drawings: 3/7 and 3/14 are Mondays, 3/8 and 3/15 are Tuesdays, and 3/9 is the only
// Wednesday. The split and weekday tests count on this spread, so adding or removing a date
// changes what they expect.
const std::vector<std::string> kLines = {"3/7/2011 1 0 7", "3/8/2011 2 2 2", "3/9/2011 3 3 3", "3/14/2011 4 4 4",
                                         "3/15/2011 5 5 5"};

struct Fixture : ShellWindowFixture {
    Fixture() {
        folder.writeDrawings("Ohio_Midday_Pick-3.dat", kLines);
        // The base is built first and the server member next, so the server already has its
        // address when this body runs.
        folder.writeFile("Lottery_Set.ini", "[DrawingsUpdate]\r\nServer=" + server.address().toStdString() + "\r\n");
    }
    // Reads the file back from disk, so assertions see what was written rather than what the list
    // shows.
    std::vector<std::string> onDisk() const { return ReadLines(lottery.drawingsFile); }
    // An editor on show, as its command shows it.
    std::unique_ptr<DrawingsEditorWindow> editor() {
        // No parent. The caller owns the window, and because it is declared after the Fixture it
        // is destroyed before the Fixture's folder and server are.
        auto form = std::make_unique<DrawingsEditorWindow>(nullptr, shellWith(lottery));
        form->show();
        return form;
    }
    LocalHttpServer server;
};

// Row texts in row order, as the list shows them.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Sets the row and then calls showChosenDrawing itself; the tests then read RzEdit1 for the chosen
// line.
void ClickRow(DrawingsEditorWindow& form, int row) {
    Named<QListWidget>(form, "drawsListBox")->setCurrentRow(row);
    form.showChosenDrawing();
}

// Presses "Update" with no wait and lets the download run to its end.
void DownloadNow(DrawingsUpdateWindow& update) {
    // Without a zero interval the download would start only after the timer's delay (3 seconds,
    // per a later test). The download still needs the event loop, so callers wait with QTRY or a
    // modal loop.
    Named<QTimer>(update, "Timer1")->setInterval(0);
    Named<QPushButton>(update, "RzBitBtn1")->click();
}

}  // namespace

// Every test builds its own Fixture, so the folder, files and server are fresh for each case.
class DrawingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The offline check is hooked to "online" for every test, and cleanup empties the hook so no
    // test inherits another's answer.
    void init() {
        SetOfflineCheckForTesting([] { return false; });
    }
    void cleanup() { SetOfflineCheckForTesting({}); }

    // Shows the listing format "weekday date - numbers", the last line chosen on show, and the
    // Previous and Next buttons at both ends of the list.
    void theShowListsEveryDrawingWithItsWeekday() {
        Fixture f;
        auto form = f.editor();
        QCOMPARE(form->windowTitle(), QString("Edit Drawings"));
        // 3/7/2011 is a Monday, so the first row reads "Monday 3/7/2011 - 1 0 7".
        QCOMPARE(Items(Named<QListWidget>(*form, "drawsListBox")).first(), QString("Monday 3/7/2011 - 1 0 7"));
        QCOMPARE(Items(Named<QListWidget>(*form, "drawsListBox")).last(), QString("Tuesday 3/15/2011 - 5 5 5"));
        // The last of the five rows is selected on show, so the edit box holds the last drawing.
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 4);
        QCOMPARE(Named<QLabel>(*form, "totalLabel")->text(), QString("Total Drawings: 5."));
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/15/2011 5 5 5"));
        QCOMPARE(form->initialDrawingsCount(), 5);
        // The dates fall on Monday, Tuesday, Wednesday, Monday and Tuesday, so the set keeps three
        // names.
        QCOMPARE(form->weekdaysSeen(), (std::set<std::string>{"Monday", "Tuesday", "Wednesday"}));
        QVERIFY(!form->drawingsChanged());

        ClickRow(*form, 1);
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/8/2011 2 2 2"));
        Named<QPushButton>(*form, "RzBitBtn8")->click();  // Previous
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/7/2011 1 0 7"));
        Named<QPushButton>(*form, "RzBitBtn8")
            ->click();  // before the first: no line selected, the edit box keeps its text
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), -1);
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/7/2011 1 0 7"));
        Named<QPushButton>(*form, "RzBitBtn9")->click();  // Next selects the first again
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 0);
        ClickRow(*form, 4);
        Named<QPushButton>(*form, "RzBitBtn9")->click();  // Next on the last line stays there
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 4);
        form->close();
        QVERIFY(f.calls.empty());  // nothing changed, nothing reloaded
    }

    // With "garbage" third of four lines, listing stops before it: two rows, no row selected, and
    // an empty total label.
    void aLineThatIsNoDrawingStopsTheListingAtTheShow() {
        Fixture f;
        f.folder.writeDrawings("Ohio_Midday_Pick-3.dat",
                               {"3/7/2011 1 0 7", "3/8/2011 2 2 2", "garbage", "3/9/2011 3 3 3"});
        auto form = f.editor();
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->count(), 2);
        QCOMPARE(form->initialDrawingsCount(), 2);
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), -1);
        QCOMPARE(Named<QLabel>(*form, "totalLabel")->text(), QString());
        // The error box is raised only after the window is laid out, so the check waits for it.
        QTRY_COMPARE(f.shown("error").size(), size_t(1));  // once the window is laid out
        // The message names the file and the 1-based line number 3, and quotes the bad text.
        QCOMPARE(f.shown("error")[0], QString::fromStdString("'' is not a valid integer value (" +
                                                             f.lottery.drawingsFile + ", line 3: \"garbage\")"));
    }

    // The error box of a bad history comes up over the laid-out window, which
    // keeps its size once the box is gone.
    void aListingErrorAtTheShowComesOverTheLaidOutWindow() {
        // Shows that the error box for a bad line is deferred until show() has returned, and that
        // the window keeps its laid-out size under and after the box.
        Fixture f;
        f.folder.writeDrawings("Ohio_Midday_Pick-3.dat", {"3/7/2011 1 0 7", "garbage"});
        Dialogs::StopScripting();  // a real error box, shown modally
        DrawingsEditorWindow form(nullptr, f.shellWith(f.lottery));
        bool shown = false;
        bool showEndedUnderTheBox = false;
        std::optional<QSize> underTheBox;
        QString told;
        // Runs while the box is up. It records whether show() had already returned, the size of
        // the exposed window, and the box's text, then accepts the box so the modal loop ends.
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            showEndedUnderTheBox = shown;
            const QWindow* onScreen = form.windowHandle();
            // An unexposed window stores an empty QSize, which cannot equal laidOut, so the later
            // size comparison fails.
            underTheBox = onScreen && onScreen->isExposed() ? onScreen->geometry().size() : QSize();
            told = box.text();
            box.accept();
        });
        form.show();
        // Set only after show() returns; the handler copies it, so it reads true only if the box
        // came later.
        shown = true;
        const QSize laidOut = form.size();
        QVERIFY(laidOut.width() >= Named<QListWidget>(form, "drawsListBox")->minimumWidth() &&
                laidOut.height() >= Named<QListWidget>(form, "drawsListBox")->minimumHeight());
        QCOMPARE(Named<QListWidget>(form, "drawsListBox")->count(), 1);  // listed up to the bad line at once
        // The box appears from the event loop, so the check waits until the handler has run.
        QTRY_VERIFY(underTheBox.has_value());
        QVERIFY(showEndedUnderTheBox);  // the window's first show ended before the box came
        QCOMPARE(told, QString::fromStdString("'' is not a valid integer value (" + f.lottery.drawingsFile +
                                              ", line 2: \"garbage\")"));
        QCOMPARE(*underTheBox, laidOut);
        QCOMPARE(form.size(), laidOut);
        QCOMPARE(form.initialDrawingsCount(), 1);
        form.close();
    }

    // Shows Modify and Delete writing straight to the file while keeping the list, the selection
    // and the total in step.
    void modifyAndDeleteChangeTheFile() {
        Fixture f;
        auto form = f.editor();
        ClickRow(*form, 1);
        // Leading and trailing blanks and tabs are trimmed before the write: the file then holds
        // "3/8/2011 2 2 9".
        Named<QLineEdit>(*form, "RzEdit1")->setText("  3/8/2011 2 2 9 \t");
        Named<QPushButton>(*form, "RzBitBtn1")->click();
        QCOMPARE(f.onDisk()[1], std::string("3/8/2011 2 2 9"));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->item(1)->text(), QString("Tuesday 3/8/2011 - 2 2 9"));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 1);
        // A Modify writes the file but leaves drawingsChanged false; the close below still reports
        // one "shell" call.
        QVERIFY(!form->drawingsChanged());

        Named<QPushButton>(*form, "RzBitBtn4")->click();  // the question is answered No
        QCOMPARE(f.lastShown()->text, QString("Delete this line?"));
        QCOMPARE(f.lastShown()->caption, QString("Tip"));
        QCOMPARE(f.onDisk().size(), size_t(5));
        // The next question is answered Yes, so this Delete goes through.
        Dialogs::ScriptAnswer(true);
        Named<QPushButton>(*form, "RzBitBtn4")->click();
        QCOMPARE(f.onDisk(), (std::vector<std::string>{kLines[0], kLines[2], kLines[3], kLines[4]}));
        // After row 1 is removed, row 1 holds the line that followed, 3/9/2011, and the edit box
        // shows it.
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 1);  // the line that followed
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/9/2011 3 3 3"));
        QCOMPARE(Named<QLabel>(*form, "totalLabel")->text(), QString("Total Drawings: 4."));
        QVERIFY(form->drawingsChanged());

        ClickRow(*form, 3);
        Dialogs::ScriptAnswer(true);
        Named<QPushButton>(*form, "RzBitBtn4")->click();  // the last line: the edit box shows the new last line
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/14/2011 4 4 4"));
        form->close();
        // Changes that do not add lines end in a single "shell" call on close, unlike the add case
        // further down.
        QCOMPARE(f.calls, (std::vector<std::string>{"shell"}));
    }

    // Even with drawingsChanged false after a Modify, closing still reports the "shell" call.
    void aModifyAloneStillRefreshesTheMainWindowOnClose() {
        Fixture f;
        auto form = f.editor();
        ClickRow(*form, 0);
        Named<QLineEdit>(*form, "RzEdit1")->setText("3/7/2011 1 0 8");
        Named<QPushButton>(*form, "RzBitBtn1")->click();
        form->close();
        QCOMPARE(f.calls, (std::vector<std::string>{"shell"}));
    }

    // Add appends the dialog's line at the end and Insert puts it before the selected row; the
    // dialog's Close adds nothing.
    void addAndInsertTakeTheirLineFromTheDialog() {
        Fixture f;
        auto form = f.editor();
        ClickRow(*form, 2);
        QString caption, page;
        WhenModal<DrawingEntryWindow>([&](DrawingEntryWindow& dialog) {
            caption = dialog.windowTitle();
            page = PartOf<QTabWidget>(dialog).tabText(0);
            Named<QPushButton>(dialog, "RzBitBtn1")->click();  // no numbers yet: nothing happens
            QVERIFY(dialog.isVisible());
            Named<QDateEdit>(dialog, "RzDateTimePicker1")->setDate(QDate(2012, 3, 5));
            // The date 2012-03-05 becomes "3/5/2012" with no leading zeros, and the trimmed
            // numbers follow one blank later: "3/5/2012 4 0 7".
            Named<QLineEdit>(dialog, "RzEdit1")->setText(" 4 0 7 ");
            Named<QPushButton>(dialog, "RzBitBtn1")->click();
        });
        Named<QPushButton>(*form, "RzBitBtn2")->click();  // Add
        QCOMPARE(caption, QString("Insert Drawings"));
        QCOMPARE(page, QString("Insert Drawings"));
        QCOMPARE(f.onDisk().back(), std::string("3/5/2012 4 0 7"));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(),
                 2);  // the line selected before stays selected
        QVERIFY(form->drawingsChanged());

        WhenModal<DrawingEntryWindow>([](DrawingEntryWindow& dialog) {
            Named<QDateEdit>(dialog, "RzDateTimePicker1")->setDate(QDate(2011, 12, 25));
            Named<QLineEdit>(dialog, "RzEdit1")->setText("9 9 9");
            Named<QPushButton>(dialog, "RzBitBtn1")->click();
        });
        Named<QPushButton>(*form, "RzBitBtn7")->click();  // Insert before the selected line
        // Inserting before row 2 puts the new line at index 2; 5 lines, plus one added and one
        // inserted, make 7.
        QCOMPARE(f.onDisk()[2], std::string("12/25/2011 9 9 9"));
        QCOMPARE(f.onDisk().size(), size_t(7));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 2);
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("12/25/2011 9 9 9"));

        WhenModal<DrawingEntryWindow>([](DrawingEntryWindow& dialog) {
            Named<QLineEdit>(dialog, "RzEdit1")->setText("1 1 1");
            Named<QPushButton>(dialog, "RzBitBtn2")->click();  // Close: nothing is added
        });
        Named<QPushButton>(*form, "RzBitBtn2")->click();
        QCOMPARE(f.onDisk().size(), size_t(7));

        form->close();  // the file grew: the whole lottery is reloaded
        // A file that grew ends in the longer kLotteryFollowers list rather than a single "shell".
        QCOMPARE(f.calls, kLotteryFollowers);
    }

    // A write that fails shows one error; the file and the list row keep their old text and the
    // count stays at five.
    void aFailedWriteIsShownAndTheListShowsTheFileAsItIs() {
        Fixture f;
        // A name so long that no new file fits beside it.
        f.lottery.drawingsFile = f.folder.path() + "Drawings/" + std::string(250, 'd') + ".dat";
        // The drawings file is pointed at that long name in the Drawings folder, and the history
        // is written there under the same name.
        f.folder.writeDrawings(std::string(250, 'd') + ".dat", kLines);
        auto form = f.editor();
        ClickRow(*form, 1);
        Named<QLineEdit>(*form, "RzEdit1")->setText("1/1/2000 0 0 0");
        Named<QPushButton>(*form, "RzBitBtn1")->click();
        QCOMPARE(f.shown("error").size(), size_t(1));
        QCOMPARE(f.onDisk(), kLines);
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->item(1)->text(), QString("Tuesday 3/8/2011 - 2 2 2"));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->count(), 5);
    }

    // Add, Insert and Modify refuse a line the download would refuse, before
    // anything is written; the editor keeps its state.
    void aLineThatIsNoDrawingIsRefusedBeforeAnythingIsWritten() {
        // The shared tail of the refusal message; each case puts the quoted line in front of it.
        const std::string refused =
            "is not a drawing. A drawing is its date as month/day/year, one blank, then 3 "
            "single digits separated by single blanks (\"3/7/2011 1 0 7\").";
        // Add and then Insert, each against a fresh Fixture so the first run's state cannot leak
        // into the second.
        for (const bool insert : {false, true}) {
            Fixture f;
            auto form = f.editor();
            ClickRow(*form, 2);
            WhenModal<DrawingEntryWindow>([](DrawingEntryWindow& dialog) {
                Named<QDateEdit>(dialog, "RzDateTimePicker1")->setDate(QDate(2012, 3, 5));
                // "12" has two digits and "x" is no digit, so the line the dialog builds,
                // "3/5/2012 12 3 x", is refused.
                Named<QLineEdit>(dialog, "RzEdit1")->setText("12 3 x");
                Named<QPushButton>(dialog, "RzBitBtn1")->click();
            });
            (insert ? Named<QPushButton>(*form, "RzBitBtn7") : Named<QPushButton>(*form, "RzBitBtn2"))->click();
            QCOMPARE(f.shown("error"), std::vector<QString>{QString::fromStdString("\"3/5/2012 12 3 x\" " + refused)});
            QCOMPARE(f.onDisk(), kLines);
            QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->count(), 5);
            QVERIFY(!form->drawingsChanged());
        }
        Fixture f;
        auto form = f.editor();
        ClickRow(*form, 1);
        // After trimming only two digits remain, so "3/8/2011 2 2" is quoted as refused and
        // nothing is written or reloaded.
        Named<QLineEdit>(*form, "RzEdit1")->setText(" 3/8/2011 2 2 \t");
        Named<QPushButton>(*form, "RzBitBtn1")->click();  // Modify
        QCOMPARE(f.shown("error"), std::vector<QString>{QString::fromStdString("\"3/8/2011 2 2\" " + refused)});
        QCOMPARE(f.onDisk(), kLines);
        form->close();
        QVERIFY(f.calls.empty());
    }

    // Wednesday stays on offer after its only drawing is deleted, and choosing it leaves the file
    // as it was after the delete.
    void aSplitToADayWithoutDrawingsIsRefusedAndKeepsTheFile() {
        Fixture f;
        auto form = f.editor();
        ClickRow(*form, 2);  // the only Wednesday
        // The delete question is answered Yes, which leaves four lines with no Wednesday among
        // them.
        Dialogs::ScriptAnswer(true);
        Named<QPushButton>(*form, "RzBitBtn4")->click();
        WhenModal<SplitDrawingsWindow>([](SplitDrawingsWindow& dialog) {
            Named<QComboBox>(dialog, "SplitRzComboBox")->setCurrentText("Wednesday");  // still offered
            Dialogs::ScriptAnswer(true);
            Named<QPushButton>(dialog, "RzBitBtn1")->click();
        });
        Named<QPushButton>(*form, "splitRzBitBtn1")->click();
        QCOMPARE(f.shown("error"), std::vector<QString>{"No drawing falls on Wednesday; the drawings file is kept."});
        QCOMPARE(f.onDisk(), (std::vector<std::string>{kLines[0], kLines[1], kLines[3], kLines[4]}));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->count(), 4);
    }

    // A failed export or import says why; the drawings file stays as it was.
    void aFailedExportOrImportSaysWhy() {
        // An export to a folder that does not exist, an import of a file that does not exist, and
        // an import into a drawings folder that is gone each show an error and set no change.
        Fixture f;
        auto form = f.editor();
        const std::string nowhere = f.folder.path() + "no such folder/out";
        Dialogs::ScriptPath(QString::fromStdString(nowhere));
        Named<QPushButton>(*form, "RzBitBtn5")->click();
        // The chosen path "out" gets ".Txt" appended, and the system's reason follows the colon.
        QCOMPARE(f.shown("error"), std::vector<QString>{QString::fromStdString("Cannot write the file \"" + nowhere +
                                                                               ".Txt\": No such file or directory")});

        const std::string vanished = f.folder.path() + "vanished.Txt";
        Dialogs::ScriptPath(QString::fromStdString(vanished));
        Named<QPushButton>(*form, "RzBitBtn6")->click();
        QCOMPARE(f.shown("error").back(), QString::fromStdString("File read error! (" + vanished + ")"));
        QCOMPARE(f.onDisk(), kLines);
        QVERIFY(!form->drawingsChanged());

        // A drawings file that cannot be written: its folder is gone.
        f.folder.writeFile("history.Txt", "1/2/2003 1 2 3\r\n");
        // With the Drawings folder removed, an import reads history.Txt but cannot write the
        // drawings file, so the error names that file.
        std::filesystem::remove_all(f.folder.path() + "Drawings");
        DrawingsEditorWindow elsewhere(nullptr, f.shellWith(f.lottery));
        elsewhere.show();
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "history.Txt"));
        Named<QPushButton>(elsewhere, "RzBitBtn6")->click();
        QCOMPARE(f.shown("error").back(), QString::fromStdString("Cannot write the file \"" + f.lottery.drawingsFile +
                                                                 "\": No such file or directory"));
        QVERIFY(!elsewhere.drawingsChanged());
    }

    // Export writes CR LF whatever the source used, and a chosen name is saved with the ".Txt"
    // ending.
    void exportAndImportThroughTheirDialogs() {
        Fixture f;
        // Left by another program with LF line ends; the export writes CR LF.
        f.folder.writeFile("Drawings/Ohio_Midday_Pick-3.dat", "3/7/2011 1 0 7\n3/8/2011 2 2 2\n");
        auto form = f.editor();
        const std::string target = f.folder.path() + "out.Txt";
        // The path is chosen as "out.TXT" but the file read back is out.Txt.
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "out.TXT"));
        Named<QPushButton>(*form, "RzBitBtn5")->click();
        QCOMPARE(ReadWholeFile(target), std::string("3/7/2011 1 0 7\r\n3/8/2011 2 2 2\r\n"));
        // After the export the drawings file reads back with the same CR LF text as the export.
        QCOMPARE(ReadWholeFile(f.lottery.drawingsFile), ReadWholeFile(target));

        f.folder.writeFile("out.Txt", "keep me");
        // With no extension given, ".Txt" is added and hits the out.Txt written just before, which
        // raises the replace question.
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "out"));
        Named<QPushButton>(*form, "RzBitBtn5")->click();  // answered No
        QCOMPARE(f.lastShown()->text, QString("The file already exist, replace? "));
        QCOMPARE(f.lastShown()->caption, QString("Replace?"));
        QCOMPARE(f.lastShown()->icon, Dialogs::Icon::Warning);
        QCOMPARE(ReadWholeFile(target), std::string("keep me"));

        f.folder.writeFile("history.Txt", "1/2/2003 1 2 3\r\n1/3/2003 4 5 6\r\n1/4/2003 7 8 9\r\n");
        Dialogs::ScriptPath(QString::fromStdString(f.folder.path() + "history.Txt"));
        Named<QPushButton>(*form, "RzBitBtn6")->click();
        // An import copies the chosen file as it is; the list then shows its three lines with the
        // last one selected.
        QCOMPARE(ReadWholeFile(f.lottery.drawingsFile), ReadWholeFile(f.folder.path() + "history.Txt"));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->count(), 3);
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 2);
        QVERIFY(form->drawingsChanged());
    }

    // The dialog offers each weekday seen; after a Yes, only the chosen day's drawings are kept.
    void splitKeepsOneWeekdayAfterTheQuestion() {
        Fixture f;
        auto form = f.editor();
        QStringList offered;
        QString question;
        WhenModal<SplitDrawingsWindow>([&](SplitDrawingsWindow& dialog) {
            for (int i = 0; i < Named<QComboBox>(dialog, "SplitRzComboBox")->count(); ++i)
                offered << Named<QComboBox>(dialog, "SplitRzComboBox")->itemText(i);
            // Index 1 of the offered Monday, Tuesday, Wednesday is Tuesday.
            Named<QComboBox>(dialog, "SplitRzComboBox")->setCurrentIndex(1);  // Tuesday
            Named<QPushButton>(dialog, "RzBitBtn1")->click();                 // answered No: the dialog stays
            QVERIFY(dialog.isVisible());
            Dialogs::ScriptAnswer(true);
            Named<QPushButton>(dialog, "RzBitBtn1")->click();
            // Read inside the handler, while the question just answered is still the last one
            // shown.
            question = f.lastShown()->text;
        });
        Named<QPushButton>(*form, "splitRzBitBtn1")->click();
        QCOMPARE(offered, (QStringList{"Monday", "Tuesday", "Wednesday"}));
        QCOMPARE(question, QString("This operation will overwrite the original drawings data, only save the Tuesday "
                                   "drawings\nplease export and backup first, Continue?"));
        // The Tuesdays among the five dates are 3/8 and 3/15, so only those two lines remain.
        QCOMPARE(f.onDisk(), (std::vector<std::string>{"3/8/2011 2 2 2", "3/15/2011 5 5 5"}));
        QCOMPARE(Items(Named<QListWidget>(*form, "drawsListBox")),
                 (QStringList{"Tuesday 3/8/2011 - 2 2 2", "Tuesday 3/15/2011 - 5 5 5"}));
        QCOMPARE(Named<QLabel>(*form, "totalLabel")->text(), QString("Total Drawings: 2."));
        QCOMPARE(Named<QLineEdit>(*form, "RzEdit1")->text(), QString("3/15/2011 5 5 5"));
        QVERIFY(form->drawingsChanged());
        QCOMPARE(form->weekdaysSeen().size(), size_t(3));  // still every weekday seen

        WhenModal<SplitDrawingsWindow>(
            [](SplitDrawingsWindow& dialog) { Named<QPushButton>(dialog, "RzBitBtn2")->click(); });
        Named<QPushButton>(*form, "splitRzBitBtn1")->click();  // Close: nothing happens
        QCOMPARE(f.onDisk().size(), size_t(2));
    }

    // After a delete leaves 4 lines, the download writes the served 7 lines, and the total added
    // reads 7 - 4 = 3.
    void updateFromTheEditorListsTheNewFileWithoutWritingTheOldEditText() {
        Fixture f;
        std::string served;
        for (const auto& line : kLines) served += line + "\r\n";
        served += "3/16/2011 6 6 6\r\n3/17/2011 7 7 7\r\n";
        f.server.answerWith(HttpAnswer("200 OK", QByteArray::fromStdString(served)));
        auto form = f.editor();
        Dialogs::ScriptAnswer(true);
        Named<QPushButton>(*form, "RzBitBtn4")->click();  // a change the download will make up for
        ClickRow(*form, 1);
        // The typed edit text is never written: the file afterwards equals the served text byte
        // for byte.
        Named<QLineEdit>(*form, "RzEdit1")->setText("typed but never saved");
        WhenModal<DrawingsUpdateWindow>([](DrawingsUpdateWindow& update) { DownloadNow(update); });
        Named<QPushButton>(*form, "RzBitBtn10")->click();
        QCOMPARE(ReadWholeFile(f.lottery.drawingsFile), served);
        QCOMPARE(f.shown("message").back(), QString("Total added: 3 drawings."));
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->count(), 7);
        // The last of the seven rows is selected, and drawingsChanged is false again after the
        // download.
        QCOMPARE(Named<QListWidget>(*form, "drawsListBox")->currentRow(), 6);
        QVERIFY(!form->drawingsChanged());
        // The download already reported "shell"; the close then adds the full lottery reload.
        QCOMPARE(f.calls, (std::vector<std::string>{"shell"}));
        form->close();
        QCOMPARE(f.calls, Calls({{"shell"}, kLotteryFollowers}));
    }

    // oldCount is the count passed to openedByEditor. More lines than before report how many were
    // added, the same count asks for manual entry or import, and fewer replace the file without a
    // message.
    void theUpdateWindowReportsWhatTheDownloadBrought() {
        const struct {
            const char* what;
            int oldCount;
            QByteArray answer;
            QString message;  // "" for none
            bool replaced;
            bool refreshed;
        } cases[] = {
            {"from the main window", 0, HttpAnswer("200 OK", "1/2/2003 1 2 3\r\n1/3/2003 4 5 6\r\n"),
             "Total added: 2 drawings.", true, true},
            {"as many as before", 2, HttpAnswer("200 OK", "1/2/2003 1 2 3\r\n1/3/2003 4 5 6\r\n"),
             "You will need either enter past drawings manually or import \npast drawings to bring the lottery "
             "database up-to-date.",
             true, true},
            {"fewer than before", 9, HttpAnswer("200 OK", "1/2/2003 1 2 3\r\n"), "", true, true},
            {"not found", 0, HttpAnswer("404 Not Found", "<html>gone</html>"),
             "Can't find the drawing file, please contact the developer.", false, false},
            {"an HTML page", 0, HttpAnswer("200 OK", "<html><body>Oops</body></html>"),
             "Can't find the drawing file, please contact the developer.", false, false},
            {"an empty body", 0, HttpAnswer("200 OK", ""), "Can't find the drawing file, please contact the developer.",
             false, false},
        };
        for (const auto& c : cases) {
            Fixture f;
            const std::string before = ReadWholeFile(f.lottery.drawingsFile);
            f.server.answerWith(c.answer);
            DrawingsUpdateWindow update(nullptr, f.shellWith(f.lottery));
            update.openedByEditor(c.oldCount, {});
            update.show();
            QCOMPARE(update.windowTitle(), QString("Drawings Update"));
            // The download label stays hidden until a download starts.
            QVERIFY(Named<QLabel>(update, "DownloadLabel")->isHidden());
            DownloadNow(update);
            QVERIFY(!Named<QLabel>(update, "DownloadLabel")->isHidden());
            // The window closes itself when the download ends; the check waits up to 5 seconds for
            // that.
            QTRY_VERIFY_WITH_TIMEOUT(!update.isVisible(), 5000);
            const auto messages = f.shown("message");
            QCOMPARE(messages.empty() ? QString() : messages.back(), c.message);
            if (!messages.empty()) {
                QCOMPARE(f.lastShown()->caption, QString(c.replaced ? "Tip!" : "File Error"));
            }
            QCOMPARE(ReadWholeFile(f.lottery.drawingsFile) != before, c.replaced);
            QCOMPARE(!f.calls.empty(), c.refreshed);
            // The request path uses the drawings file's name with a ".Txt" extension.
            QVERIFY2(f.server.request().startsWith("GET /download2/drawingsdownload/Ohio_Midday_Pick-3.Txt "), c.what);
        }
    }

    // Offline, the window shows the connect error and closes. Online but closed before the timer
    // fires, the pending start is stopped. Either way the server sees no request and the file is
    // untouched.
    void offlineOrClosedEarlyNothingIsRequested() {
        Fixture f;
        f.server.answerWith(HttpAnswer("200 OK", "1/2/2003 1 2 3\r\n"));
        {
            SetOfflineCheckForTesting([] { return true; });
            DrawingsUpdateWindow update(nullptr, f.shellWith(f.lottery));
            update.show();
            DownloadNow(update);
            QTRY_VERIFY_WITH_TIMEOUT(!update.isVisible(), 5000);
            QCOMPARE(f.lastShown()->caption, QString("Connect Error"));
            QCOMPARE(f.lastShown()->text, QString("Unable to connect to remote server!\n\n Please try again later or "
                                                  "check your Internet, ISP, Firewall or Proxy Server settings."));
        }
        {
            SetOfflineCheckForTesting([] { return false; });
            DrawingsUpdateWindow update(nullptr, f.shellWith(f.lottery));
            update.show();
            Named<QPushButton>(update, "RzBitBtn1")->click();  // the download would start 3 seconds later
            QVERIFY(Named<QTimer>(update, "Timer1")->isActive());
            // BitBtnOk stops the pending timer, so the download never starts.
            Named<QPushButton>(update, "BitBtnOk")->click();
            QVERIFY(!Named<QTimer>(update, "Timer1")->isActive());
        }
        // A short wait lets any late request reach the server before the check that none came.
        QTest::qWait(20);
        QVERIFY(f.server.request().isEmpty());
        QCOMPARE(ReadLines(f.lottery.drawingsFile), kLines);
    }

    // The server never answers, so the request stays open; closing the window must still work and
    // leave the old history in place.
    void closingDuringTheDownloadKeepsTheOldHistory() {
        Fixture f;
        f.server.keepSilent();
        DrawingsUpdateWindow update(nullptr, f.shellWith(f.lottery));
        update.show();
        DownloadNow(update);
        // Waits until the server has the request, so the close below happens during the download.
        QTRY_VERIFY_WITH_TIMEOUT(!f.server.request().isEmpty(), 5000);
        Named<QPushButton>(update, "BitBtnOk")->click();  // the window did not freeze: it can be closed
        QVERIFY(!update.isVisible());
        // Gives a late completion the chance to write or show a message, so its absence can be
        // checked.
        QTest::qWait(20);
        QCOMPARE(ReadLines(f.lottery.drawingsFile), kLines);
        QVERIFY(f.shown("message").empty());
    }
};

// QTEST_MAIN creates a full application object, which these windows and message boxes need.
QTEST_MAIN(DrawingsWindowTest)
#include "drawings_window_test.moc"
