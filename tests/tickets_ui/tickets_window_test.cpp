// The tickets side of the main window: the one-line picker, the rundown, the
// tickets grid with its paging and page chooser, and the ticket list commands,
// run on a throw-away program folder with scripted message boxes and file dialogs.
#include "app/ui/mainwindow.h"
#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "platform/lockfile.h"
#include "platform/process.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "tickets/randomlines.h"
#include "tickets/ui/gotopagewindow.h"
#include "tickets/ui/onelinepicker.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/ticketsmenus.h"
#include "tickets/ui/ticketspagebars.h"
#include "tickets/ui/ticketspanel.h"

#include "support/digitbuttonchecks.h"
#include "support/mainwindowrun.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/screens.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"
#include "support/textfits.h"
#include "support/ticketsbytes.h"
#include "support/ticketscontrols.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// One run of the program on its own program folder: data module, main window, scripted dialogs.
struct ProgramRun {
    // Declared first, so it is built before the run and, since members are destroyed in reverse
    // order, still exists while the run and its window are torn down.
    TestProgramFolder folder;
    // Held in an optional so the program starts only inside the constructor body, after the
    // drawings file has been written into the folder.
    std::optional<MainWindowRun> run;
    // Points into `run`, so it is valid only while `run` holds a value.
    MainWindow* window = nullptr;

    // The order matters: the drawings file is written before the run starts so the data module
    // finds three drawings, and ClearShown comes after show() so later checks of shown dialogs see
    // only what the test itself caused.
    ProgramRun() {
        folder.writeDrawings("Delaware_Midday_Pick-4.dat", {"1/2/2003 1 2 3", "1/3/2003 4 5 6", "1/4/2003 7 8 9"});
        run.emplace();
        window = &run->window();
        run->show();
        Dialogs::ClearShown();
    }

    // Every control helper below reaches the tickets controls through this panel inside the main
    // window.
    TicketsPanel& w() const { return PartOf<TicketsPanel>(*window); }
    // An item of the tickets menus, by its object name.
    QAction* item(const char* name) const { return Named<QAction>(*window, name); }
    const TicketsPaging& paging() const { return w().paging(); }
    MainWindow& shell() { return *window; }
    // The dataset behind the grid. The tests find it holds only the page on show, at most 100
    // rows, not the whole tickets file.
    Dataset& tickets() { return run->data().ticketRows; }
    std::string path(const std::string& relative) const { return folder.path() + relative; }
    const std::string& ticketsFile() const { return run->lottery().ticketsFile; }
    std::string ticketsBytes() const { return FileExists(ticketsFile()) ? ReadWholeFile(ticketsFile()) : "<none>"; }

    // The `Tickets` table as "ID:numbers:tag" rows.
    QStringList rows() {
        QStringList out;
        Dataset& t = tickets();
        // An inactive dataset gives an empty list, so a test can compare rows after all tickets
        // are cleared without reading fields of a closed table.
        if (!t.active()) return out;
        for (int r = 0; r < t.recordCount(); ++r) {
            // Columns 0, 1 and 2 are joined with ':', so an untagged first ticket reads "1:2 3 4:
            // ". The tag column holds a single space there, or "x" when tagged.
            out << QString::fromStdString(t.valueAt(r, 0).asString() + ":" + t.valueAt(r, 1).asString() + ":" +
                                          t.valueAt(r, 2).asString());
        }
        return out;
    }
    // Joins the two labels, for example "Total: 3 Pages. Total: 250 Tickets." for 250 tickets.
    QString labels() const { return PagesLabel(w())->text() + " " + TicketsLabel(w())->text(); }
    // The grid's tooltip names the page on show, as "Current Page: 2".
    QString hint() const { return TicketsGrid(w())->toolTip(); }

    void pick(std::initializer_list<int> digits) {
        // Clicks follow the given order, and a second click on a picked digit unpicks it. So {5,
        // 2, 5, 7} leaves 2 and 7 picked.
        for (int d : digits) PickerDigitButton(w(), d)->click();
    }
    // The rundown of 1 2 3 in the first kind: kRundown123.
    void rundown123() {
        pick({1, 2, 3});
        w().onGenerateClicked();
    }
    // Imports a ticket text through "Load From Txt File" and its scripted dialog.
    void importText(const std::string& text) {
        // The file is written and the open dialog is scripted with its full path before the
        // command runs, so the command reads it with no real dialog shown.
        folder.writeFile("import.Txt", text);
        Dialogs::ScriptPath(QString::fromStdString(path("import.Txt")));
        w().loadTicketsFromText();
    }
    // Loads a tickets file's bytes through "Load Tickets File".
    void loadTickets(const std::string& bytes) {
        folder.writeFile("load.Tck", bytes);
        // Same scripting as importText, but for the "Load Tickets File" command, which takes the
        // bytes of a tickets file as they are.
        Dialogs::ScriptPath(QString::fromStdString(path("load.Tck")));
        w().loadTicketsFile();
    }

    std::vector<Dialogs::Shown> shown(const QString& kind) const { return ShownOfKind(kind); }
    QString lastMessage() const { return LastMessage(); }
    QString lastError() const { return LastError(); }
};

// Line i is "units tens 5" of i. For example, i = 100 gives "0 0 5", the first row of page 2, and
// i = 249 gives "9 4 5", the last of 250 lines.
std::string TicketLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i % 10) + " " + std::to_string((i / 10) % 10) + " 5\r\n";
    return text;
}

// The tickets file bytes expected after a rundown of 1 2 3 in the first kind. Tests also compare
// saved .Tck copies and reloaded files against it.
const std::string kRundown123 = "2k3k4ktw3k4k5ktw4k5k6ktw5k6k7ktw6k7k8ktw7k8k9ktw8k9k0ktw9k0k1ktw0k1k2ktwp";

// Runs `inDialog` on the page chooser once it is shown modally.
void WhenChooserShows(std::function<void(GotoPageWindow&)> inDialog) {
    // Queued with a zero delay so the lambda runs inside the modal event loop of the chooser. It
    // must be set up before the call that opens the chooser, because that call does not return
    // until the chooser closes. A failing QVERIFY here leaves only the lambda, but still marks the
    // test failed.
    QTimer::singleShot(0, [inDialog] {
        GotoPageWindow* chooser = FindWindow<GotoPageWindow>();
        QVERIFY(chooser);
        QVERIFY(chooser->isModal());
        inDialog(*chooser);
    });
}

}  // namespace

// Each slot builds its own ProgramRun, so no test sees another test's files, tickets or scripted
// dialogs.
class TicketsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void pickerTogglesDigitsInPickingOrder() {
        ProgramRun run;
        const TicketsPanel& picker = run.w();
        QVERIFY(PickedMemo(picker)->toPlainText().isEmpty());
        // 5 is clicked twice and so ends unpicked. The picked list keeps picking order, 2 then 7,
        // not the order of the buttons.
        run.pick({5, 2, 5, 7});
        QCOMPARE(run.w().pickedDigits(), (TextList{"2", "7"}));
        QCOMPARE(PickedMemo(picker)->toPlainText(), QString("Picked Ticket:  2 7"));
        // Only the two digits still picked show as selected. This checks each of the ten buttons.
        for (int d = 0; d < 10; ++d) QCOMPARE(PickerDigitButton(picker, d)->isSelectedDigit(), d == 2 || d == 7);
        QCOMPARE(TagOf(PickerDigitButton(picker, 7)), 58);
    }

    void pickerDigitsAreReachedWithTabAndToldAsChecked() {
        ProgramRun run;
        run.pick({3});
        const auto& digits = PickerDigitButtons(run.w());
        CheckDigitButtonsReachedAndTold({digits.begin(), digits.end()});
        // Stops here if the helper failed, so the picked-digit check below adds no second,
        // misleading failure.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(run.w().pickedDigits(), (TextList{"3", "1"}));  // Space on 9 and its toggle undone, a click on 1
    }

    void allPicksTheRestAndTheRundownRefusesTooManyDigits() {
        ProgramRun run;
        run.pick({3, 1});
        // "All" appends the digits not yet picked in ascending order after the ones already
        // picked, 3 and 1.
        WheelAllButton(run.w())->click();
        QCOMPARE(run.w().pickedDigits(), (TextList{"3", "1", "0", "2", "4", "5", "6", "7", "8", "9"}));
        for (DigitButton* b : PickerDigitButtons(run.w())) QVERIFY(b->isSelectedDigit());

        // The rundown of the first kind needs exactly 3 digits, so with ten picked it must refuse
        // with an information box and leave the file's bytes as they were.
        const std::string before = run.ticketsBytes();
        RundownButton(run.w())->click();
        QCOMPARE(run.lastMessage(), QString("Information: Please select 3 numbers."));
        QVERIFY(run.shown("message").back().icon == Dialogs::Icon::Information);
        QCOMPARE(run.ticketsBytes(), before);
    }

    void bothClearButtonsEmptyThePicker() {
        ProgramRun run;
        QPushButton* clears[] = {PickerClearButton(run.w()), WheelClearButton(run.w())};
        // Picks again before each button, so each clear button is tried on a picker that is not
        // empty.
        for (QPushButton* clear : clears) {
            run.pick({4, 8});
            QCOMPARE(clear->toolTip(), QString("Clear Selected All Numbers"));
            clear->click();
            QVERIFY(run.w().pickedDigits().empty());
            for (DigitButton* b : PickerDigitButtons(run.w())) QVERIFY(!b->isSelectedDigit());
            // The memo keeps its prefix with a trailing space when nothing is picked.
            QCOMPARE(PickedMemo(run.w())->toPlainText(), QString("Picked Ticket: "));
        }
    }

    void theGameBoxRefillsTheKindsAndKeepsThePickedDigits() {
        ProgramRun run;
        QComboBox* kinds = RundownKindBox(run.w());
        QCOMPARE(kinds->itemText(1), QString("123 Rundown"));
        run.pick({1, 2, 3});
        // Chooses a kind other than the first, so the test can see the game switch reset the kind
        // box to index 0.
        kinds->setCurrentIndex(3);
        GameBox(run.w())->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated in Qt, so the signal is raised by hand as
        // a user's choice would.
        emit GameBox(run.w())->activated(1);
        QCOMPARE(kinds->count(), 4);
        QCOMPARE(kinds->itemText(1), QString("1234  Rundown"));
        QCOMPARE(kinds->currentIndex(), 0);
        // The game switch refills the kinds box but keeps the three picked digits. The second
        // game's rundown then asks for 4 digits and refuses.
        QCOMPARE(run.w().pickedDigits(), (TextList{"1", "2", "3"}));

        const std::string before = run.ticketsBytes();
        RundownButton(run.w())->click();
        QCOMPARE(run.lastMessage(), QString("Information: Please select 4 numbers."));
        QCOMPARE(run.ticketsBytes(), before);

        GameBox(run.w())->setCurrentIndex(0);
        emit GameBox(run.w())->activated(0);
        QCOMPARE(kinds->itemText(1), QString("123  Rundown"));
    }

    void theRundownButtonShowsNineTickets() {
        ProgramRun run;
        run.pick({1, 2, 3});
        // Disabled beforehand so the test can see the rundown enable the box again and reset it to
        // "100%".
        ReductionBox(run.w())->setEnabled(false);
        RundownButton(run.w())->click();
        QCOMPARE(run.lastMessage(), QString("Tip: Total generated: 9 lines!"));
        QCOMPARE(run.ticketsBytes(), kRundown123);
        const QStringList rows = run.rows();
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows.first(), QString("1:2 3 4: "));
        QCOMPARE(rows.last(), QString("9:0 1 2: "));
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 9 Tickets."));
        QCOMPARE(run.hint(), QString("Current Page: 1"));
        // The grid's model holds exactly the 9 rows of the single page.
        QCOMPARE(static_cast<QTableView*>(TicketsGrid(run.w()))->model()->rowCount(), 9);
        QCOMPARE(run.paging().currentPage, 1);
        QCOMPARE(run.paging().ticketCount, 9);
        QVERIFY(ReductionBox(run.w())->isEnabled());
        QCOMPARE(ReductionBox(run.w())->currentText(), QString("100%"));
    }

    void theMenuItemRunsTheChosenKindAndTheSumPageReplacesTheRundown() {
        ProgramRun run;
        run.pick({1, 2, 3});
        RundownKindBox(run.w())->setCurrentIndex(3);  // "317 Rundown"
        QCOMPARE(run.item("TicketsGenerate1")->shortcut(), QKeySequence(Qt::Key_F9));
        // The menu item runs the kind chosen in the box, so the rows differ from the first kind's
        // "2 3 4" to "0 1 2".
        run.item("TicketsGenerate1")->trigger();
        QCOMPARE(run.rows().first(), QString("1:4 3 0: "));
        QCOMPARE(run.rows().last(), QString("9:8 1 6: "));
        QCOMPARE(run.lastMessage(), QString("Tip: Total generated: 9 lines!"));
        // On "SUM" the ticked sums' tickets replace the rundown: none ticked, none left.
        Named<QTabWidget>(run.shell(), "GenRzPageControl")->setCurrentIndex(2);
        run.item("TicketsGenerate1")->trigger();
        QCOMPARE(run.lastMessage(), QString("Tip: Total generated: 0 lines!"));
        QVERIFY(run.rows().isEmpty());
    }

    void theTicketsMenuIsOnTheMenuBar() {
        ProgramRun run;
        QStringList titles;
        // Collects the menu titles shown on the bar, with their accelerator marks as written.
        for (QAction* a : run.shell().menuBar()->actions()) titles << a->text();
        QVERIFY(titles.contains("&Tickets(&T)"));
        // The list button and the grid's context menu share one QMenu object.
        QVERIFY(ListMenuButton(run.w())->menu() == ListMenu(run.w()));
    }

    void pagingStepsWithinThePages() {
        ProgramRun run;
        // 250 lines at 100 per page give 3 pages, the last holding 50.
        run.importText(TicketLines(250));
        QCOMPARE(run.labels(), QString("Total: 3 Pages. Total: 250 Tickets."));
        QCOMPARE(run.rows().size(), 100);
        const TicketsPanel& bar = run.w();
        // Buttons that show only a picture are named for assistive technology.
        const std::pair<QPushButton*, QString> named[] = {{PriorPageButton(bar), "Prior Page"},
                                                          {NextPageButton(bar), "Next Page"},
                                                          {SaveTextButton(bar), "Save Tickets to Txt File"},
                                                          {LoadTextButton(bar), "Load Tickets From Txt File"},
                                                          {DeleteXTagButton(bar), "Delete 'x' Tag Tickets"},
                                                          {ClearTicketsButton(bar), "Clear All Tickets"}};
        // Each of these buttons has empty text, so only its accessible name tells a screen reader
        // what it does.
        for (const auto& [button, name] : named) {
            QVERIFY(button->text().isEmpty());
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
        }

        PriorPageButton(bar)->click();  // already on page 1
        QCOMPARE(run.paging().currentPage, 1);
        QCOMPARE(run.rows().first(), QString("1:0 0 5: "));
        NextPageButton(bar)->click();
        QCOMPARE(run.paging().currentPage, 2);
        QCOMPARE(run.rows().first(), QString("101:0 0 5: "));
        QCOMPARE(run.hint(), QString("Current Page: 2"));
        NextPageButton(bar)->click();
        // A second Next on page 3 does nothing, so the page stays 3 and shows rows 201 to 250.
        NextPageButton(bar)->click();  // stays on the last page
        QCOMPARE(run.paging().currentPage, 3);
        QCOMPARE(run.rows().size(), 50);
        QCOMPARE(run.rows().last(), QString("250:9 4 5: "));
        QCOMPARE(run.hint(), QString("Current Page: 3"));
        PriorPageButton(bar)->click();
        QCOMPARE(run.paging().currentPage, 2);
        QCOMPARE(run.labels(), QString("Total: 3 Pages. Total: 250 Tickets."));
    }

    // Six-digit ticket numbers, the titles and the tags show whole at the
    // window's opening size (the grid scrolls sideways to the Tag column
    // there), and the three columns side by side in a maximised window.
    void theTicketsGridShowsEveryColumnWhole() {
        ProgramRun run;
        // 100050 tickets make the last page run from ticket 100001 to 100050, which gives
        // six-digit IDs. The file is replaced outside the panel, so the view is reloaded
        // explicitly.
        ReplaceFileAtomically(run.ticketsFile(), TicketsBytes(100050));
        run.w().reloadTicketsView();
        WhenChooserShows([](GotoPageWindow& chooser) {
            // Chooses the last page in the chooser, which is the one with the longest ticket
            // numbers.
            PageBox(chooser)->setCurrentIndex(PageBox(chooser)->count() - 1);
            OkButton(chooser)->click();
        });
        run.w().goToChosenPage();
        QVERIFY(run.rows().first().startsWith("100001:"));
        auto* grid = static_cast<QTableView*>(TicketsGrid(run.w()));
        // An empty list means no cell text in the grid is cut short.
        QCOMPARE(CutGridTexts(*grid), QStringList());
        SaveScreen(run.shell(), "main-opening-size-tickets");
        QVERIFY(grid->columnWidth(0) >= 45 && grid->columnWidth(1) >= 96 && grid->columnWidth(2) >= 26);

        run.shell().resize(1400, 1000);
        QCOMPARE(CutGridTexts(*grid), QStringList());
        // Each column's right edge must lie inside the viewport at the large size. A failure names
        // the column by its header.
        for (int c = 0; c < 3; ++c) {
            QVERIFY2(grid->columnViewportPosition(c) + grid->columnWidth(c) <= grid->viewport()->width(),
                     qPrintable(grid->model()->headerData(c, Qt::Horizontal).toString()));
        }
        SaveScreen(run.shell(), "main-maximised-tickets");
    }

    // The window opens at least at its own size with every caption whole, in
    // either game; made that small again, where the panes need more room than
    // that, the left one scrolls.
    void theMainWindowOpensAtItsSizeWithEveryCaptionWhole() {
        ProgramRun run;
        QVERIFY(run.shell().width() >= 798 && run.shell().height() >= 568);
        // Runs for both games, since switching the game refills captions such as the rundown kinds
        // with longer texts.
        for (int game : {0, 1}) {
            GameBox(run.w())->setCurrentIndex(game);
            emit GameBox(run.w())->activated(game);
            // The window must shrink back to exactly this size. The existing comment above says
            // the left pane scrolls rather than cutting captions.
            run.shell().resize(798, 568);
            QCOMPARE(run.shell().size(), QSize(798, 568));
            QCOMPARE(CutControlTexts(run.shell()), QStringList());
            run.shell().resize(1400, 1000);
            QCOMPARE(CutControlTexts(run.shell()), QStringList());
        }
    }

    // While another copy of the program holds the switch lock of the program
    // folder (a save or an open of its at work), a command that would rewrite
    // the tickets or the random lines says so and changes nothing: not the
    // file, not the page on show, not the list of random lines.
    void whileAnotherCopyIsAtWorkTheCommandsChangeNothingAndSaySo() {
        ProgramRun run;
        // Tickets and random lines are made first, so each refused command has something it could
        // have changed.
        run.rundown123();
        PartOf<PositionPanel>(run.shell()).onGenerateRandomLinesClicked();
        StartRunIn(run.folder.path());
        // A separate hold on the folder's switch lock file stands for the other copy. The optional
        // stays in scope until the test ends, so the hold lasts through every command.
        const std::optional<LockFile> anotherCopy = LockFile::tryToHold(run.path(kSwitchLockName));
        QVERIFY(anotherCopy);
        // These snapshots are taken once. Each command is then checked against them, so a change
        // made by any one command shows up on every later check.
        const QStringList rows = run.rows();
        const std::string bytes = run.ticketsBytes();
        const std::string randomLines = ReadWholeFile(run.path(kRandomLinesFile));
        QListWidget* randomList = RandomLinesList(PartOf<PositionPanel>(run.shell()));
        const int randomRows = randomList->count();
        // Each command is paired with its menu caption, which becomes the failure message.
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"Rundown", [&] { run.w().onGenerateClicked(); }},
            {"Array: Low->High", [&] { run.w().sortTicketDigits(); }},
            {"Remove Duplicates", [&] { run.w().removeDuplicateTickets(); }},
            {"Load Drawings...", [&] { run.w().loadDrawingsAsTickets(10); }},
            {"Clear All Tickets...",
             [&] {
                 // A yes is scripted so the command gets past its own question and reaches the
                 // lock check.
                 Dialogs::ScriptAnswer(true);
                 run.w().clearAllTickets();
             }},
            {"random lines", [&] { PartOf<PositionPanel>(run.shell()).onGenerateRandomLinesClicked(); }},
        };
        for (const auto& [name, command] : commands) {
            // Clears the record so lastError refers to this command alone.
            Dialogs::ClearShown();
            // Guarded returns false when the command ends in an error, as each of these commands
            // must here.
            QVERIFY2(!Guarded(command), name);
            QVERIFY2(run.lastError() == QString::fromStdString(kAnotherCopyAtWork), name);
            QVERIFY2(run.rows() == rows && run.ticketsBytes() == bytes, name);
            QVERIFY2(ReadWholeFile(run.path(kRandomLinesFile)) == randomLines && randomList->count() == randomRows,
                     name);
        }
        StartRunIn("");
    }

    void thePageChooserJumpsToTheChosenPage() {
        ProgramRun run;
        run.importText(TicketLines(250));
        // Moves to page 2 first, so the chooser's preselected entry can be checked against the
        // page on show.
        NextPageButton(run.w())->click();

        WhenChooserShows([](GotoPageWindow& chooser) {
            QCOMPARE(chooser.windowTitle(), QString("Goto Specify Page"));
            QCOMPARE(PageBox(chooser)->count(), 3);
            QCOMPARE(PageBox(chooser)->currentText(), QString("2"));  // the page on show
            PageBox(chooser)->setCurrentIndex(2);
            // Return in the page box accepts the choice just as OK does.
            QTest::keyClick(PageBox(chooser), Qt::Key_Return);
        });
        run.w().goToChosenPage();
        QCOMPARE(run.paging().currentPage, 3);
        QCOMPARE(run.rows().first(), QString("201:0 0 5: "));
        QCOMPARE(run.hint(), QString("Current Page: 3"));
        // After accepting, the chooser is gone rather than just hidden.
        QVERIFY(!FindWindow<GotoPageWindow>());

        WhenChooserShows([](GotoPageWindow& chooser) {
            PageBox(chooser)->setCurrentIndex(0);
            // Escape closes the chooser without acting on the chosen index, so page 3 stays on
            // show.
            QTest::keyClick(&chooser, Qt::Key_Escape);  // as the close box: goes nowhere
            QVERIFY(!chooser.isVisible());
        });
        run.w().goToChosenPage();
        QCOMPARE(run.paging().currentPage, 3);

        WhenChooserShows([](GotoPageWindow& chooser) {
            PageBox(chooser)->setCurrentIndex(0);
            OkButton(chooser)->click();
        });
        run.w().goToChosenPage();
        QCOMPARE(run.paging().currentPage, 1);
        QCOMPARE(run.rows().size(), 100);
    }

    // The chooser of a tickets file of 275,000,000 tickets lists its
    // 2,750,000 pages without an item each: the list drops 15 rows under the
    // box, End reaches the last page, and the longest number shows whole.
    void theChooserListsEveryPageOfAHugeTicketsFile() {
        GotoPageWindow chooser;
        // Asks for 2750000 pages with page 1375000 preselected. The box reports one entry per
        // page.
        chooser.listPages(2750000, 1375000);
        QCOMPARE(PageBox(chooser)->count(), 2750000);
        QCOMPARE(PageBox(chooser)->itemText(0), QString("1"));
        QCOMPARE(PageBox(chooser)->currentText(), QString("1375000"));
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        PageBox(chooser)->showPopup();
        QAbstractItemView* list = PageBox(chooser)->view();
        QTRY_VERIFY(list->isVisible());
        // Visible list height divided by one row's height gives the rows shown, which must be 15.
        QCOMPARE(list->height() / list->sizeHintForRow(0), 15);
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(PageBox(chooser)->currentText(), QString("2750000"));
        QCOMPARE(CutControlTexts(chooser), QStringList());
        QTest::keyClick(PageBox(chooser), Qt::Key_Return);
        // Return in the page box accepts the chooser, as shown by okPressed().
        QVERIFY(chooser.okPressed());
    }

    void theChooserWithNoPageRefusesOk() {
        ProgramRun run;
        Dialogs::ScriptAnswer(true);
        // After clearing, there are no pages, so Next stays on page 1 and the chooser lists
        // nothing.
        run.w().clearAllTickets();
        NextPageButton(run.w())->click();
        QCOMPARE(run.paging().currentPage, 1);
        WhenChooserShows([](GotoPageWindow& chooser) {
            QCOMPARE(PageBox(chooser)->count(), 0);
            OkButton(chooser)->click();
        });
        // OK with an empty box makes the page text fail to convert to an integer. The error
        // surfaces through Guarded, and the page on show stays 1.
        QVERIFY(!Guarded([&] { run.w().goToChosenPage(); }));
        QCOMPARE(run.lastError(), QString("'' is not a valid integer value"));
        QCOMPARE(run.paging().currentPage, 1);
    }

    void aTckCopyIsSavedAndLoadedBack() {
        ProgramRun run;
        run.rundown123();

        const struct {
            const char* chosen;
            const char* written;
        } names[] = {{"week1", "week1.Tck"}, {"week1.tck", "week1.tck.Tck"}, {"week2.Tck", "week2.Tck"}};
        for (const auto& name : names) {
            Dialogs::ScriptPath(QString::fromStdString(run.path(name.chosen)));
            run.w().saveTicketsFileCopy();
            QCOMPARE(ReadWholeFile(run.path(name.written)), kRundown123);
        }
        QCOMPARE(run.shown("save").back().text, QString("Tickets file(*.Tck)|*.Tck"));

        Dialogs::ScriptAnswer(true);
        run.w().clearAllTickets();
        QCOMPARE(run.rows().size(), 0);
        Dialogs::ScriptPath(QString::fromStdString(run.path("week1.Tck")));
        run.w().loadTicketsFile();
        QCOMPARE(run.ticketsBytes(), kRundown123);
        QCOMPARE(run.rows().size(), 9);
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 9 Tickets."));
        QCOMPARE(run.shown("open").back().text, QString("Tickets file(*.Tck)|*.Tck"));

        // An empty scripted path acts as a cancelled dialog, so the 9 rows stay.
        Dialogs::ScriptPath("");  // cancelled
        run.w().loadTicketsFile();
        QCOMPARE(run.rows().size(), 9);
    }

    void aTckFileThatCannotBeReadKeepsTheTicketsAndSaysWhy() {
        ProgramRun run;
        run.rundown123();
        Dialogs::ScriptPath(QString::fromStdString(run.path("missing.Tck")));
        // The open fails, yet the file and the rows keep the rundown, and the message names the
        // missing file.
        run.w().loadTicketsFile();
        QCOMPARE(run.ticketsBytes(), kRundown123);
        QCOMPARE(run.rows().size(), 9);
        QCOMPARE(run.shown("message").back().caption, QString("File Error"));
        QVERIFY(run.shown("message").back().text.contains("missing.Tck"));
    }

    void ticketTextIsExportedAndImported() {
        ProgramRun run;
        run.rundown123();
        Dialogs::ScriptPath(QString::fromStdString(run.path("out")));
        // Saving as "out" writes "out.Txt". Each ticket becomes its numbers, each followed by a
        // space, ending in CRLF.
        SaveTextButton(run.w())->click();
        QCOMPARE(run.shown("save").back().text, QString("Txt file(*.Txt)|*.Txt"));
        const std::string text = ReadWholeFile(run.path("out.Txt"));
        QVERIFY(text.rfind("2 3 4 \r\n3 4 5 \r\n", 0) == 0);

        // "12 3" is split into single digits, so the second imported row reads "2:1 2 3: ". The
        // import also replaces the nine rundown tickets.
        run.importText("9 8 7\r\n12 3\r\n");
        QCOMPARE(run.shown("open").back().text, QString("Txt file(*.Txt)|*.Txt"));
        QCOMPARE(run.rows(), (QStringList{"1:9 8 7: ", "2:1 2 3: "}));
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 2 Tickets."));

        Dialogs::ScriptPath(QString::fromStdString(run.path("out.Txt")));
        LoadTextButton(run.w())->click();
        // Importing the exported text brings back all 9 tickets.
        QCOMPARE(run.rows().size(), 9);
    }

    void aFailedImportKeepsTheTicketsOnShow() {
        ProgramRun run;
        run.rundown123();
        // The folder "nowhere" does not exist, so the import fails, and the test checks the
        // tickets on show are kept.
        Dialogs::ScriptPath(QString::fromStdString(run.path("nowhere/none.Txt")));
        QVERIFY(!Guarded([&] { run.w().loadTicketsFromText(); }));
        QVERIFY(!run.lastError().isEmpty());
        QCOMPARE(run.ticketsBytes(), kRundown123);
        QCOMPARE(run.rows().size(), 9);
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 9 Tickets."));
    }

    void withoutATicketsFileTheTextExportAsksNothing() {
        ProgramRun run;
        DeleteFileIfExists(run.ticketsFile());
        // With no tickets file, the text export shows no dialog at all.
        run.w().saveTicketsToText();
        QVERIFY(run.shown("save").empty());
        run.w().saveTicketsFileCopy();  // the dialog is shown, nothing is written
        Dialogs::ScriptPath(QString::fromStdString(run.path("copy")));
        // The copy command shows its dialog, but with no tickets file it writes nothing to the
        // chosen path.
        run.w().saveTicketsFileCopy();
        QVERIFY(!FileExists(run.path("copy.Tck")));
    }

    void clearAllTicketsAsksFirst() {
        ProgramRun run;
        run.rundown123();

        // A no answer must leave both the file and the rows untouched.
        Dialogs::ScriptAnswer(false);
        ClearTicketsButton(run.w())->click();
        const auto question = run.shown("question").back();
        QCOMPARE(question.text, QString("Clear All Tickets? "));
        QCOMPARE(question.caption, QString("Information"));
        QVERIFY(question.icon == Dialogs::Icon::Information);
        QCOMPARE(run.ticketsBytes(), kRundown123);
        QCOMPARE(run.rows().size(), 9);

        Dialogs::ScriptAnswer(true);
        run.item("ClearTickets1")->trigger();
        // A yes removes the tickets file itself. The labels drop to zero while the hint still
        // names page 1.
        QVERIFY(!FileExists(run.ticketsFile()));
        QCOMPARE(run.rows().size(), 0);
        QCOMPARE(run.labels(), QString("Total: 0 Pages. Total: 0 Tickets."));
        QCOMPARE(run.hint(), QString("Current Page: 1"));
    }

    void deletingTaggedTicketsKeepsTheOthersUntagged() {
        ProgramRun run;
        run.loadTickets("1k2k3ktw4k5k6kyw7k8k9kywp");
        // Of the three loaded tickets, the second and third carry the "x" tag.
        QCOMPARE(run.rows(), (QStringList{"1:1 2 3: ", "2:4 5 6:x", "3:7 8 9:x"}));
        DeleteXTagButton(run.w())->click();
        // Deleting tagged tickets rewrites the file with only the untagged one, and the rows are
        // renumbered from 1.
        QCOMPARE(run.ticketsBytes(), std::string("1k2k3ktwp"));
        QCOMPARE(run.rows(), (QStringList{"1:1 2 3: "}));
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 1 Tickets."));

        run.loadTickets("1k2k3ktw4k5k6kyw7k8k9kywp");
        run.item("DeleteTag1")->trigger();
        // This item removes the tags but keeps the tickets, and reports nothing.
        QCOMPARE(run.rows(), (QStringList{"1:4 5 6: ", "2:7 8 9: "}));
        QVERIFY(run.shown("message").empty());
    }

    void theListMenuEnablesItsItemsFromThePageOnShow() {
        ProgramRun run;
        QMenu& menu = *ListMenu(run.w());
        // Looks up each menu item by object name. A null entry means the name was not found, which
        // the two loops below catch.
        const auto items = [&run](std::initializer_list<const char*> names) {
            std::vector<QAction*> actions;
            for (const char* name : names) actions.push_back(run.item(name));
            return actions;
        };
        const auto needRows =
            items({"Goto1", "SavetoTicketsFile1", "SaveToTxtFile1", "ArraySmallBig1", "CopySelected1",
                   "AddBonusNumber1", "StatNumbersCont1", "DeleteTagX1", "DeleteTag1", "ClearTickets1"});
        const auto always = items({"LoadFromTxtFile1", "LoadTicketsFile1", "LoadDrawings1", "FormateExport1",
                                   "RemoveDuplicates1", "PrintTickets2", "ShowLastFilteringReport2"});
        for (QAction* a : needRows) QVERIFY(a);
        for (QAction* a : always) QVERIFY(a);
        // Changes the bonus count on a copy of the lottery and sets it back through the context,
        // because AddBonusNumber1 depends on that count.
        const auto bonusCount = [&run](int count) {
            Lottery lottery = run.shell().context().lottery();
            lottery.bonusCount = count;
            run.shell().context().setLottery(lottery);
        };
        Dialogs::ScriptAnswer(true);
        run.w().clearAllTickets();
        // Raised by hand so the menu updates its items without being popped up.
        emit menu.aboutToShow();
        for (QAction* a : needRows) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QAction* a : always) QVERIFY2(a->isEnabled(), qPrintable(a->text()));

        run.importText("1 2 3\r\n");
        bonusCount(1);
        // Stands for a right click in the grid. It must pop up the list menu with its items
        // refreshed for the one ticket now listed.
        emit TicketsGrid(run.w())->customContextMenuRequested(QPoint(4, 4));  // a right click in the grid
        QVERIFY(menu.isVisible());
        menu.hide();
        for (QAction* a : needRows) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        bonusCount(0);
        // Called directly because no menu is shown. With a bonus count of 0, only the bonus item
        // turns off.
        run.w().enableListMenuItems();
        QVERIFY(!run.item("AddBonusNumber1")->isEnabled());
        QVERIFY(run.item("Goto1")->isEnabled());
    }

    void copySelectedPutsTheSelectedRowsOnTheClipboard() {
        ProgramRun run;
        run.importText("1 2 3\r\n4 5 6\r\n7 8 9\r\n");
        auto* grid = static_cast<QTableView*>(TicketsGrid(run.w()));
        grid->clearSelection();
        // Selects whole rows 1 and 3, skipping row 2, so the clipboard must hold just those two.
        grid->selectionModel()->select(grid->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        grid->selectionModel()->select(grid->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        run.item("CopySelected1")->trigger();
        // Each copied row is ID, numbers and tag separated by tabs and ending in CRLF.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1\t1 2 3\t \r\n3\t7 8 9\t \r\n"));
    }

    void theReductionReportsAndLocksTheBox() {
        ProgramRun run;
        QComboBox* box = ReductionBox(run.w());
        run.importText(TicketLines(9));
        box->setCurrentIndex(1);
        // With only 9 tickets, the reduction neither reports nor locks the box, and the count
        // stays 9.
        emit box->activated(1);
        QVERIFY(run.shown("message").empty());
        QVERIFY(box->isEnabled());
        QCOMPARE(run.paging().ticketCount, 9);

        run.importText(TicketLines(25));
        box->setCurrentIndex(1);  // "80%"
        emit box->activated(1);
        // At "80%", 25 tickets are cut to 21. The box and its label are then disabled.
        QCOMPARE(run.lastMessage(), QString("Tip: After optimization, 21 lines are left!"));
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 21 Tickets."));
        QCOMPARE(run.rows().size(), 21);
        QVERIFY(!box->isEnabled());
        QVERIFY(!WrgLabel(run.w())->isEnabled());
        QCOMPARE(box->toolTip(), QString("Wheel Reduction Guarantee"));

        // A new rundown enables the box again and resets it to "100%".
        run.rundown123();
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentText(), QString("100%"));
    }

    void sortAndDuplicateRemovalRewriteTheList() {
        ProgramRun run;
        run.importText("3 2 1\r\n1 2 3\r\n1 2 3\r\n");
        run.item("RemoveDuplicates1")->trigger();
        // One of the two "1 2 3" lines is dropped, and the remaining rows come back ordered with
        // "1 2 3" first.
        QCOMPARE(run.lastMessage(), QString("Tip: Total Remove Duplicates: 1 lines!"));
        QCOMPARE(run.rows(), (QStringList{"1:1 2 3: ", "2:3 2 1: "}));
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 2 Tickets."));

        // Sorts the digits inside each ticket, so "3 2 1" becomes a second "1 2 3". No duplicate
        // removal follows.
        run.item("ArraySmallBig2")->trigger();
        QCOMPARE(run.rows(), (QStringList{"1:1 2 3: ", "2:1 2 3: "}));
        QCOMPARE(run.hint(), QString("Current Page: 1"));
    }

    void pastDrawingsBecomeTickets() {
        ProgramRun run;
        std::vector<std::string> drawings;
        // Drawing i has first number i % 10, so drawings 6 to 15 give 6, 7, 8, 9, 0 and on to 5.
        for (int i = 1; i <= 15; ++i)
            drawings.push_back("1/" + std::to_string(i) + "/2009 " + std::to_string(i % 10) + " 5 7");
        run.folder.writeDrawings("Delaware_Midday_Pick-4.dat", drawings);
        QCOMPARE(PastDrawingsItems(run.w()).size(), size_t(8));
        // The last 10 drawings are drawings 6 to 15, so the first row reads "6 5 7".
        PastDrawingsItems(run.w())[0]->trigger();  // "Last 10 Drawings"
        QCOMPARE(run.rows().size(), 10);
        QCOMPARE(run.rows().first(), QString("1:6 5 7: "));
        QCOMPARE(run.labels(), QString("Total: 1 Pages. Total: 10 Tickets."));
        // No temporary file is left in the program folder after the load.
        QVERIFY(!FileExists(run.path("tmp.tmp")));
        PastDrawingsItems(run.w()).back()->trigger();  // "All Drawings"
        QCOMPARE(run.rows().size(), 15);

        const std::string before = run.ticketsBytes();
        run.folder.removeFile("Drawings/Delaware_Midday_Pick-4.dat");
        // With the drawings file gone, the load leaves the tickets file and the rows as they were.
        run.w().loadDrawingsAsTickets(20);
        QCOMPARE(run.ticketsBytes(), before);
        QCOMPARE(run.rows().size(), 15);
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Halvicor");
    TicketsWindowTest test;
    // Runs each private slot of the test class in turn, and each builds a fresh program run.
    return QTest::qExec(&test, argc, argv);
}

#include "tickets_window_test.moc"
