// The winnings check, print and formatted export windows, offscreen, on a
// throw-away program folder with scripted message boxes and file dialogs.
#include "core/ui/progresswindow.h"
#include "output/ui/formattedexportwindow.h"
#include "output/ui/outputcommands.h"
#include "output/ui/printwindow.h"
#include "output/ui/winningscheckwindow.h"
#include "platform/inifile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"

#include "outputtestutil.h"
#include "support/lotterywindowrun.h"
#include "support/namedchild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using outputtest::TicketBytes;

namespace {

// Splitting an empty text yields one empty string, so an empty memo maps to an empty list instead;
// otherwise each text line gives one entry.
QStringList MemoLines(const QPlainTextEdit& memo) {
    return memo.toPlainText().isEmpty() ? QStringList() : memo.toPlainText().split('\n');
}

// Runs `inWindow` once the modal window of class Window is up, then closes it.
template <class Window>
void WhenShown(std::function<void(Window&)> inWindow) {
    // A zero-delay timer fires only once an event loop runs, here the modal loop of the window the
    // caller opens next, so WhenShown is called before the opening call; closing the window ends
    // that loop and lets the opener return.
    QTimer::singleShot(0, [inWindow] {
        Window* form = FindWindow<Window>();
        QVERIFY(form);
        QVERIFY(form->isModal());
        QVERIFY(form->isVisible());
        inWindow(*form);
        form->close();
    });
}

void ChooseBet(WinningsCheckWindow& form, const QString& bet) {
    // The handler is called directly after the text is set, as every test here does before it
    // reads the memo or clicks Check.
    Named<QComboBox>(form, "winfhRzComboBox")->setCurrentText(bet);
    form.onBetTypeChosen();
}

// Tickets 1 and 3 hold the same digits in another order and ticket 2 shares none with them, so box
// bets against 1 2 3 tell them apart.
std::string Pick3Tickets() { return TicketBytes({{1, 2, 3}, {4, 5, 6}, {3, 2, 1}}); }

int CountPdfPages(const std::string& pdf) {
    int pages = 0;
    // Each "/Type /Page" match is counted unless the 12 bytes there read "/Type /Pages", the node
    // that groups pages; at + 1 moves the search past the current match.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    return pages;
}

}  // namespace

// Each private slot is one test case, run by QTest in declaration order.
class OutputWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // ---------------------------------------------------------------- winnings check

    void checkWindowOpensOnTheLatestDrawingAndTheFirstBet() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        WhenShown<WinningsCheckWindow>([](WinningsCheckWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Check Winning"));
            // The run's default drawings give two items, and the window starts on the second,
            // whose numbers fill the read-only edit.
            QCOMPARE(Named<QComboBox>(form, "fromComboBox")->count(), 2);
            QCOMPARE(Named<QComboBox>(form, "fromComboBox")->currentIndex(), 1);
            QCOMPARE(Named<QComboBox>(form, "fromComboBox")->currentText(), QString("1/2/2024"));
            QCOMPARE(Named<QLineEdit>(form, "winRzEdit")->text(), QString("1 2 3"));
            QVERIFY(Named<QLineEdit>(form, "winRzEdit")->isReadOnly());
            // Pick 3 offers six bets, and the memo explains the first one in three lines.
            QCOMPARE(Named<QComboBox>(form, "winfhRzComboBox")->count(), 6);
            QCOMPARE(Named<QComboBox>(form, "winfhRzComboBox")->currentText(), QString("Straight"));
            QCOMPARE(MemoLines(*Named<QPlainTextEdit>(form, "MemInfo")),
                     QStringList({"Straight: 3 digits in exact order,1 way to win Odds: 1 in 1,000",
                                  "Example: If you play: 123",
                                  "You Win if any of these combinations are drawn: 123 only exact match wins"}));
            // The memo cursor rests at the start, so the explanation shows from its top.
            QCOMPARE(Named<QPlainTextEdit>(form, "MemInfo")->textCursor().position(), 0);
            QCOMPARE(form.focusWidget(), Named<QComboBox>(form, "fromComboBox"));
            // A QTabWidget places its pages in an inner stacked widget, so the tab widget is the
            // sheet's grandparent rather than its parent.
            QCOMPARE(Named<QWidget>(form, "winTabSheet")->parentWidget()->parentWidget(),
                     Named<QTabWidget>(form, "RzPageControl1"));
        });
        // This call blocks in the window's modal loop until WhenShown's callback closes it; the
        // window is gone afterwards.
        OpenWinningsCheck(nullptr, run.context());
        QVERIFY(!FindWindow<WinningsCheckWindow>());
    }

    void checkListsCountsAndReplacesTheWinners() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
        form.show();
        // The 6-way box against 1 2 3 wins for tickets 1 and 3 but not for 4 5 6. Each grid row
        // holds the row number, the ticket's ordinal in the tickets file and the ticket text with
        // its trailing blank.
        ChooseBet(form, "6-Way Box");
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Information: Total Win: 2 tickets."));
        QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()), QStringList({"1|1|1 2 3 ", "2|3|3 2 1 "}));
        // No progress window is left open, nor parented to the form, after the check.
        QVERIFY(!FindWindow<ProgressWindow>());
        QVERIFY(form.findChildren<ProgressWindow*>().isEmpty());

        // Another drawing and bet: the second check replaces the rows.
        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(0);
        // The drawing at index 0 is 4 5 6; with Straight only ticket 2 matches, and its row
        // replaces the two earlier ones.
        form.onDrawingChosen();
        QCOMPARE(Named<QLineEdit>(form, "winRzEdit")->text(), QString("4 5 6"));
        ChooseBet(form, "Straight");
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Information: Total Win: 1 tickets."));
        QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()), QStringList({"1|2|4 5 6 "}));

        ChooseBet(form, "Split Pair");
        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(1);
        form.onDrawingChosen();
        // The click checks the tickets as they are at that moment: with only 9 9 9 no ticket wins,
        // and the grid ends empty.
        run.setTickets(TicketBytes({{9, 9, 9}}));
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Information: Total Win: 0 tickets."));
        QVERIFY(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).isEmpty());
    }

    void clearEmptiesTheResultsWithoutAQuestion() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        {
            WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
            form.show();
            Named<QToolButton>(form, "BtnPost")->click();
            // Straight against 1 2 3 leaves one row.
            QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).size(), 1);
            form.close();
        }
        {
            // The results outlive the window until "Clear".
            WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
            form.show();
            // A new window on the same run shows the earlier row, which lives in the CheckWinning
            // table rather than in the closed window.
            QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()), QStringList({"1|1|1 2 3 "}));
            // BtnHelp empties the grid at once, and no question box is recorded.
            Named<QToolButton>(form, "BtnHelp")->click();
            QVERIFY(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).isEmpty());
            QVERIFY(run.shown("question").empty());
            Named<QToolButton>(form, "BtnPost")->click();
            // After a new check, the menu action Clear1 empties the grid the same way.
            Named<QMenu>(form, "editPopupMenu")->findChild<QAction*>("Clear1")->trigger();
            QVERIFY(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).isEmpty());
        }
        // Both ways clear the stored rows as well, leaving the CheckWinning table empty.
        QVERIFY(run.dataModule.mainConnection.query("select * from CheckWinning").empty());
    }

    void checkRefusesWhatItCannotCheck() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        // The first drawing has a double blank between numbers and the second only two numbers;
        // the third, with a trailing blank, is the one selected when the window opens.
        run.setDrawings({"1/1/2024 1  2 3", "1/2/2024 1 2", "1/3/2024 1 2 3 "});
        WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
        form.show();
        Named<QToolButton>(form, "BtnPost")->click();  // trailing blanks are harmless
        QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).size(), 1);

        const struct {
            int drawing;
            QString message;
        } refused[] = {{0, "Error: Win number formate error!"},
                       {1, "Error: The drawing needs 3 numbers to check the tickets!"}};
        // Each refused drawing gives its own message, moves focus to the drawing's edit and keeps
        // the one row of the last good check.
        for (const auto& r : refused) {
            Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(r.drawing);
            form.onDrawingChosen();
            Named<QToolButton>(form, "BtnPost")->click();
            QCOMPARE(run.lastMessage(), r.message);
            QCOMPARE(form.focusWidget(), Named<QLineEdit>(form, "winRzEdit"));
            QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).size(),
                     1);  // the rows of the last check stay
        }

        Named<QComboBox>(form, "fromComboBox")->setCurrentIndex(2);
        form.onDrawingChosen();
        // An empty tickets table and, below, a missing tickets file both give the same information
        // message.
        run.emptyTicketsTable();
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Information: Tickets is emptry!"));

        run.setTickets(Pick3Tickets());
        run.folder.removeFile("Data/Tickets.Txt");
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Information: Tickets is emptry!"));

        // An empty tickets file ends the check without a word.
        Dialogs::ClearShown();
        // Here the file exists with no bytes, unlike the removed file above, and the grid keeps
        // its one row.
        run.setTickets("");
        Named<QToolButton>(form, "BtnPost")->click();
        QVERIFY(run.shown("message").empty());
        QVERIFY(run.shown("error").empty());
        QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()).size(), 1);
    }

    void anEmptyDrawingsFileOpensAnEmptyList() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        run.setDrawings({});
        WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
        form.show();
        // With no drawings the list and the edit stay empty and opening reports no error; Check
        // then refuses for lack of 3 numbers.
        QCOMPARE(Named<QComboBox>(form, "fromComboBox")->count(), 0);
        QVERIFY(Named<QLineEdit>(form, "winRzEdit")->text().isEmpty());
        QVERIFY(run.shown("error").empty());
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Error: The drawing needs 3 numbers to check the tickets!"));

        // A null history likewise gives an empty drawing list.
        WinningsCheckWindow withoutHistory(nullptr, run.lottery, nullptr, run.dataModule);
        withoutHistory.show();
        QCOMPARE(Named<QComboBox>(withoutHistory, "fromComboBox")->count(), 0);
    }

    void pick4BetsAndTheirExplanations() {
        // A Pick 4 run with the single drawing 2 1 2 1 and the first ticket tagged.
        LotteryWindowRun run(4, {"2/1/2024 2 1 2 1"});
        run.setTickets(TicketBytes({{1, 1, 2, 2}, {1, 1, 1, 2}, {2, 1, 2, 1}}, {0}));
        WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
        form.show();
        QStringList bets;
        for (int i = 0; i < Named<QComboBox>(form, "winfhRzComboBox")->count(); ++i)
            bets << Named<QComboBox>(form, "winfhRzComboBox")->itemText(i);
        QCOMPARE(bets, QStringList({"Straight", "4-Way Box", "6-Way Box", "12-Way Box", "24-Way Box"}));
        for (const QString& bet : bets) {
            ChooseBet(form, bet);
            // Each Pick 4 memo holds three lines, the first beginning with the bet's name and a
            // colon.
            QCOMPARE(MemoLines(*Named<QPlainTextEdit>(form, "MemInfo")).size(), 3);
            QVERIFY(MemoLines(*Named<QPlainTextEdit>(form, "MemInfo")).first().startsWith(bet + ":"));
        }
        ChooseBet(form, "6-Way Box");
        // The 6-way box against 2 1 2 1 wins for 1 1 2 2 and 2 1 2 1, each with two 1s and two 2s,
        // but not for 1 1 1 2.
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(GridRows(*Named<DataGrid>(form, "checkDBGridEh")->model()),
                 QStringList({"1|1|1 1 2 2 ", "2|3|2 1 2 1 "}));
    }

    void otherGamesHaveNoBets() {
        LotteryWindowRun run(5, {"1/1/2024 1 2 3 4 5"});
        run.setTickets(TicketBytes({{1, 2, 3, 4, 5}}));
        WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
        form.show();
        // For a five-number game no bets are listed and the memo is empty; Check still runs and
        // finds no winner even though the ticket equals the drawing.
        QCOMPARE(Named<QComboBox>(form, "winfhRzComboBox")->count(), 0);
        QVERIFY(MemoLines(*Named<QPlainTextEdit>(form, "MemInfo")).isEmpty());
        Named<QToolButton>(form, "BtnPost")->click();
        QCOMPARE(run.lastMessage(), QString("Information: Total Win: 0 tickets."));
    }

    void checkResultsSaveAsText() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        WinningsCheckWindow form(nullptr, run.lottery, run.history, run.dataModule);
        form.show();
        ChooseBet(form, "6-Way Box");
        Named<QToolButton>(form, "BtnPost")->click();
        // The scripted name has no extension; the file appears as wins.txt and holds both winning
        // ticket texts.
        Dialogs::ScriptPath(QString::fromStdString(run.path("wins")));
        Named<QMenu>(form, "editPopupMenu")->findChild<QAction*>("SaveGridToTxtT1")->trigger();
        const std::string text = ReadWholeFile(run.path("wins.txt"));
        QVERIFY(text.find("1 2 3 ") != std::string::npos);
        QVERIFY(text.find("3 2 1 ") != std::string::npos);
    }

    // ---------------------------------------------------------------- printing

    void printCommandNeedsTickets() {
        LotteryWindowRun run;
        // With an empty tickets table the print command only shows the message and opens no
        // window.
        run.emptyTicketsTable();
        OpenPrintTickets(nullptr, run.context());
        QCOMPARE(run.lastMessage(), QString("Information: Tickets is emptry!"));
        QVERIFY(!FindWindow<PrintWindow>());

        run.setTickets(Pick3Tickets());
        // With tickets the print window opens modal; WhenShown checks its title and closes it.
        WhenShown<PrintWindow>([](PrintWindow& form) { QCOMPARE(form.windowTitle(), QString("Print to Paper")); });
        OpenPrintTickets(nullptr, run.context());
        QVERIFY(!FindWindow<PrintWindow>());
    }

    void printSettingsFromTheFormOrTheIniFile() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        // Without Print_Set.ini the window starts with no column count, 5 rows per group and all
        // three boxes checked; unchecking CheckBox1 disables ComboBox2.
        run.folder.removeFile("Print_Set.ini");
        {
            PrintWindow form(nullptr, run.lottery);
            form.show();
            QCOMPARE(Named<QComboBox>(form, "ComboBox1")->currentIndex(), -1);
            QCOMPARE(Named<QComboBox>(form, "ComboBox2")->currentText(), QString("5"));
            QVERIFY(Named<QCheckBox>(form, "CheckBox1")->isChecked() &&
                    Named<QCheckBox>(form, "CheckBox4")->isChecked() &&
                    Named<QCheckBox>(form, "CheckBox3")->isChecked());
            QVERIFY(Named<QComboBox>(form, "ComboBox2")->isEnabled());
            Named<QCheckBox>(form, "CheckBox1")->click();
            QVERIFY(!Named<QComboBox>(form, "ComboBox2")->isEnabled());

            // No column count: a clear message, no print file.
            Named<QPushButton>(form, "RzBitBtn1")->click();
            QCOMPARE(run.lastMessage(), QString("Information: Please choose the number of Columns: first."));
            QVERIFY(!FileExists(run.lottery.folder + "Tickets_Print.Txt"));
            form.close();
        }
        // Closing the form writes its settings: list choices as item indexes, so "5" is stored as
        // 4, and check boxes as 1 or 0, in a fixed key order with CRLF line ends.
        IniFile written(run.path("Print_Set.ini"));
        QCOMPARE(written.readInteger("Print_Set", "ComboBox1", 99), -1);
        QCOMPARE(written.readInteger("Print_Set", "ComboBox2", 99), 4);
        QCOMPARE(written.readInteger("Print_Set", "CheckBox1", 99), 0);
        QCOMPARE(written.readInteger("Print_Set", "CheckBox4", 99), 1);
        QCOMPARE(ReadWholeFile(run.path("Print_Set.ini")),
                 std::string("[Print_Set]\r\nComboBox1=-1\r\nComboBox2=4\r\nRzEdit1=\r\nCheckBox1=0\r\nCheckBox4=1\r\n"
                             "CheckBox3=1\r\n"));

        // A section with no keys gives other defaults than a missing file: "1" columns, all boxes
        // unchecked, and ComboBox2 disabled because CheckBox1 is off.
        run.folder.writeFile("Print_Set.ini", "[Print_Set]\r\n");
        PrintWindow form(nullptr, run.lottery);
        form.show();
        QCOMPARE(Named<QComboBox>(form, "ComboBox1")->currentText(), QString("1"));
        QCOMPARE(Named<QComboBox>(form, "ComboBox2")->currentText(), QString("5"));
        QVERIFY(!Named<QCheckBox>(form, "CheckBox1")->isChecked() &&
                !Named<QCheckBox>(form, "CheckBox4")->isChecked() && !Named<QCheckBox>(form, "CheckBox3")->isChecked());
        QVERIFY(!Named<QComboBox>(form, "ComboBox2")->isEnabled());
    }

    // A stored item index past its list falls back to the key's default; a
    // stored -1 for the rows per group keeps the conversion error, which then
    // names the file and the key.
    void storedListIndexesPastTheirListsOrNone() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        run.folder.writeFile("Print_Set.ini", "[Print_Set]\r\nComboBox1=30\r\nComboBox2=20\r\nCheckBox1=1\r\n");
        {
            PrintWindow form(nullptr, run.lottery);
            form.show();
            // Indexes 30 and 20 lie past both lists, so the defaults "1" and "5" are shown.
            QCOMPARE(Named<QComboBox>(form, "ComboBox1")->currentText(), QString("1"));
            QCOMPARE(Named<QComboBox>(form, "ComboBox2")->currentText(), QString("5"));
            form.close();
        }
        run.folder.writeFile("Print_Set.ini", "[Print_Set]\r\nComboBox1=2\r\nComboBox2=-1\r\nCheckBox1=1\r\n");
        PrintWindow form(nullptr, run.lottery);
        form.show();
        // Index 2 is in range and shows "3", while -1 selects nothing in ComboBox2.
        QCOMPARE(Named<QComboBox>(form, "ComboBox1")->currentText(), QString("3"));
        QCOMPARE(Named<QComboBox>(form, "ComboBox2")->currentIndex(), -1);
        Named<QPushButton>(form, "RzBitBtn1")->click();  // Preview
        QCOMPARE(run.lastError(), QString::fromStdString("'' is not a valid integer value (" +
                                                         run.path("Print_Set.ini") + ", key ComboBox2)"));
        // The conversion error stops the preview before any print file is written.
        QVERIFY(!FileExists(run.lottery.folder + "Tickets_Print.Txt"));
    }

    void previewShowsThePrintFile() {
        LotteryWindowRun run;
        std::vector<std::vector<int>> tickets(150, std::vector<int>{1, 2, 3});
        run.setTickets(TicketBytes(tickets));
        PrintWindow form(nullptr, run.lottery);
        form.show();
        Named<QComboBox>(form, "ComboBox1")->setCurrentIndex(0);  // one ticket per row: more than one page
        Named<QLineEdit>(form, "RzEdit1")->setText("Week 23");
        int pages = 0;
        // The preview click blocks in the preview dialog's modal loop, so this timer, set first,
        // reads the page count there and rejects the dialog to let the click return.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            preview->reject();
        });
        Named<QPushButton>(form, "RzBitBtn1")->click();
        QVERIFY(pages > 1);
        const auto lines = ReadLines(run.lottery.folder + "Tickets_Print.Txt");
        // Three title lines, the date line, one empty line, 150 ticket rows and 30 empty lines,
        // one per 5 rows.
        QCOMPARE(lines.size(), size_t(3 + 1 + 1 + 150 + 30));
        // The title is indented by 11 blanks.
        QCOMPARE(lines[1], std::string("           Week 23"));
        // Only 40 bytes are compared: 24 blanks, the 14-byte label and the 2 bytes after it; the
        // date and time that follow change with each run.
        QCOMPARE(lines[3].substr(0, 40), std::string(24, ' ') + "Print datetime\xA3\xBA");
        // Index 5 is the first ticket row, after the five lines above it, with ordinal 1
        // right-aligned in five places.
        QCOMPARE(lines[5], std::string("    1. 1 2 3   "));
        // The ticket text file stays beside the print file until OK deletes both.
        QVERIFY(FileExists(run.lottery.folder + "tmp_print.Txt"));
        QVERIFY(run.shown("error").empty());

        Named<QPushButton>(form, "BitBtnOk")->click();
        QVERIFY(!FileExists(run.lottery.folder + "Tickets_Print.Txt"));
        QVERIFY(!FileExists(run.lottery.folder + "tmp_print.Txt"));
    }

    void printGoesToThePrinterOrSaysThereIsNone() {
        LotteryWindowRun run;
        std::vector<std::vector<int>> tickets(300, std::vector<int>{4, 5, 6});
        run.setTickets(TicketBytes(tickets));
        PrintWindow form(nullptr, run.lottery);
        form.show();
        Named<QComboBox>(form, "ComboBox1")
            ->setCurrentIndex(15);  // 16 tickets per row: the font shrinks, lines continue
        // Without any installed printer, printing shows an error-icon box and writes no print
        // file; with a printer this branch is skipped.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            Named<QPushButton>(form, "RzBitBtn2")->click();
            QCOMPARE(run.lastMessage(), QString("Error!: Please install the printer!"));
            QCOMPARE(run.shown("message").back().icon, Dialogs::Icon::Error);
            QVERIFY(!FileExists(run.lottery.folder + "Tickets_Print.Txt"));
        }
        const std::string pdf = run.path("tickets.pdf");
        // Pointing the printer at a PDF file lets the same button print without a device; the file
        // must start with the PDF header and hold at least one page.
        form.printer().setOutputFormat(QPrinter::PdfFormat);
        form.printer().setOutputFileName(QString::fromStdString(pdf));
        Named<QPushButton>(form, "RzBitBtn2")->click();
        QVERIFY(run.shown("error").empty());
        const std::string bytes = ReadWholeFile(pdf);
        QCOMPARE(bytes.substr(0, 5), std::string("%PDF-"));
        QVERIFY(CountPdfPages(bytes) >= 1);
        // Printing leaves the print file in place.
        QVERIFY(FileExists(run.lottery.folder + "Tickets_Print.Txt"));
    }

    void printOfAMissingTicketsFileSaysSo() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        PrintWindow form(nullptr, run.lottery);
        form.show();
        Named<QComboBox>(form, "ComboBox1")->setCurrentIndex(2);
        // The file is removed after the window opened, so the preview reports the read failure
        // with the path and the system's reason, and writes no print file.
        run.folder.removeFile("Data/Tickets.Txt");
        Named<QPushButton>(form, "RzBitBtn1")->click();
        QCOMPARE(run.lastError(), QString::fromStdString("Read File Error! (" + run.lottery.ticketsFile +
                                                         ": No such file or directory)"));
        QVERIFY(!FileExists(run.lottery.folder + "Tickets_Print.Txt"));
    }

    // ---------------------------------------------------------------- formatted export

    void exportWritesTheChosenLayout() {
        LotteryWindowRun run;
        // The second ticket is tagged, and the export writes it like the first.
        run.setTickets(TicketBytes({{1, 2, 3}, {0, 4, 7}}, {1}));
        WhenShown<FormattedExportWindow>([&run](FormattedExportWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Formate Export..."));
            QCOMPARE(Named<QListWidget>(form, "RzListBox")->count(), 4);
            // The list offers the four layouts, with the first selected and focused.
            QCOMPARE(Named<QListWidget>(form, "RzListBox")->currentRow(), 0);
            QCOMPARE(form.focusWidget(), Named<QListWidget>(form, "RzListBox"));

            // The scripted name "plain" gets ".txt" appended, while "numbered.Txt" below is used
            // as given.
            Dialogs::ScriptPath(QString::fromStdString(run.path("plain")));
            Named<QPushButton>(form, "RzBitBtn2")->click();
            QCOMPARE(ReadWholeFile(run.path("plain.txt")), std::string("1 2 3\r\n0 4 7\r\n"));

            Named<QListWidget>(form, "RzListBox")->setCurrentRow(3);
            Dialogs::ScriptPath(QString::fromStdString(run.path("numbered.Txt")));
            Named<QPushButton>(form, "RzBitBtn2")->click();
            QCOMPARE(ReadWholeFile(run.path("numbered.Txt")), std::string("1. 1-2-3\r\n2. 0-4-7\r\n"));
            // The intermediate copy tmp.Txt stays in the lottery folder after an export.
            QVERIFY(FileExists(run.lottery.folder + "tmp.Txt"));

            // No path is scripted this time, so the save dialog returns none and nothing is
            // written or reported.
            Named<QPushButton>(form, "RzBitBtn2")->click();  // the save dialog cancelled
            QVERIFY(run.shown("error").empty());
        });
        OpenFormattedExport(nullptr, run.context());
        QVERIFY(!FindWindow<FormattedExportWindow>());
        // Three clicks opened three save dialogs, each with this filter text.
        QCOMPARE(run.shown("save").size(), size_t(3));
        QCOMPARE(run.shown("save").front().text, QString("Txt File(*.txt)|*.txt"));
    }

    void exportOfAMissingTicketsFileWritesNothing() {
        LotteryWindowRun run;
        // This run is given no tickets, so copying the tickets file fails and no output is
        // written.
        FormattedExportWindow form(nullptr, run.lottery);
        form.show();
        Dialogs::ScriptPath(QString::fromStdString(run.path("out.txt")));
        Named<QPushButton>(form, "RzBitBtn2")->click();
        QCOMPARE(run.lastError(), QString("Can't copy the tickets file!"));
        QVERIFY(!FileExists(run.path("out.txt")));
    }

    void enterClosesNothingAndEscapeCloses() {
        LotteryWindowRun run;
        run.setTickets(Pick3Tickets());
        FormattedExportWindow form(nullptr, run.lottery);
        form.show();
        // Return on the list neither closes the window nor starts a save; Escape closes it.
        QTest::keyClick(Named<QListWidget>(form, "RzListBox"), Qt::Key_Return);
        QVERIFY(form.isVisible());
        QTest::keyClick(Named<QListWidget>(form, "RzListBox"), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QVERIFY(run.shown("save").empty());
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    // The display name is set before any test window is created.
    QApplication::setApplicationDisplayName("Halvicor");
    OutputWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "output_windows_test.moc"
