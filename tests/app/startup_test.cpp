// Start-up of the main window: the current lottery, its drawings and the
// project state, on a throw-away copy of the program folder.
#include "app/ui/maincommands.h"
#include "app/ui/mainwindow.h"
#include "core/datamod.h"
#include "core/projectsettings.h"
#include "core/ui/progresswindow.h"
#include "core/ui/savegrid.h"
#include "core/ui/shellcontext.h"
#include "filtering/ui/filteringpanel.h"
#include "platform/gbk.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "statistics/ui/statisticswindow.h"
#include "tickets/ticketsfile.h"
#include "tickets/ui/ticketspanel.h"

#include "support/mainwindowrun.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"
#include "support/ticketscontrols.h"
#include "support/unreadablepath.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The lottery's own folder, relative to the program folder; the trailing slash lets tests append a
// file name directly. A start places the lottery's folder at the program folder plus this name,
// and its Current_Set.ini goes there.
const std::string kLotteryFolder = "Ohio Midday Pick-3/";

// One run of the program, shown unless asked not to.
struct ProgramRun : MainWindowRun {
    // The window pointer is taken from the base once the base is built, before any show. A test
    // that passes false can look at the window, or attach spies, before its first show runs.
    explicit ProgramRun(bool showWindow = true) : window(&MainWindowRun::window()) {
        if (showWindow) show();
    }
    // Belongs to the MainWindowRun base, so it is valid only as long as the run.
    MainWindow* window;
};

// Writes only Lottery_Set.ini, with CRLF line ends: three positions (Match=3), From=9, Bouns=0,
// and the drawings file's name. The drawings file itself is left to the caller, and a test that
// writes none gets the missing-file case.
void UsePick3Lottery(const TestProgramFolder& folder) {
    folder.writeFile("Lottery_Set.ini",
                     "[PlayLottery]\r\nLotteryName=Ohio Midday Pick-3\r\nFrom=9\r\nMatch=3\r\n"
                     "Bouns=0\r\nLotteryFile=Ohio_Midday_Pick-3.dat\r\n");
}

// Counts the files put in place in a folder (written beside, then renamed over).
class ReplacementsWatch {
public:
    // The descriptor is non-blocking, so the read loop in replacementsOf ends once the queue is
    // drained instead of waiting. Only events after construction are seen, so the watch must be
    // made just before the action it counts.
    explicit ReplacementsWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        // IN_MOVED_TO fires for a file renamed into the folder, and IN_CLOSE_WRITE for one written
        // there and closed. A file written beside under another name and renamed over therefore
        // counts once under its final name.
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ReplacementsWatch() { ::close(fd_); }
    // Drains every queued event and counts those that name `name`. Events read here are gone, so a
    // second call counts only what happened after the first.
    int replacementsOf(const std::string& name) {
        int count = 0;
        // Aligned for inotify_event so the cast below reads a well-aligned header. The kernel
        // hands out whole events, and 4096 bytes hold several of them.
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // len is 0 for an event about the watched folder itself, which carries no name.
                // The name is NUL-padded, so the comparison stops at its end.
                if (event->len && name == event->name) ++count;
                // Each record is the fixed header followed by len bytes of name and padding, so
                // this step lands on the next header.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int fd_;
};

// The last of the three drawings, 1/4/2003 7 8 9, is the one a start makes current: three entries
// in the list, last drawn numbers {7, 8, 9}, current drawing index 2.
void WriteThreeDrawings(const TestProgramFolder& folder) {
    UsePick3Lottery(folder);
    folder.writeDrawings("Ohio_Midday_Pick-3.dat", {"1/2/2003 1 2 3", "1/3/2003 4 5 6", "1/4/2003 7 8 9"});
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test. The project state can change the display name (to "Tavrin" in the
    // normal start), so each test starts again from "Halvicor".
    void init() { QApplication::setApplicationDisplayName("Halvicor"); }

    // A start on the Pick-3 settings with three drawings: titles, labels, position rows, drawing
    // list and the lottery folder, all checked after the first show.
    void normalStartLoadsLotteryDrawingsAndProjectState() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        ProgramRun run;
        MainWindow& w = *run.window;
        QCOMPARE(run.errorBoxes(), 0);
        // The display name is taken from the loaded project state, while the window title keeps
        // the name set before the start. Without a project file the display name is left as
        // "Halvicor".
        QCOMPARE(QApplication::applicationDisplayName(), QString("Tavrin"));
        QCOMPARE(w.windowTitle(), QString("Halvicor"));
        QCOMPARE(Named<QLabel>(w, "RzFieldStatus")->text(), QString("Tavrin"));
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 0)->text(), QString("Positon 1:"));
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 2)->text(), QString("Positon 3:"));
        // Match=3 leaves a fourth position row that the layout keeps hidden.
        QVERIFY(PositionRow(PartOf<PositionPanel>(w), 3)->isHidden());  // "Pick 3 Games" at every start
        QCOMPARE(Named<QLabel>(w, "LabelLotteryName")->text(), QString("Lottery  Name: Ohio Midday Pick-3"));
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->count(), 3);
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentText(), QString("1/4/2003"));
        QCOMPARE(run.lottery().lastDrawnNumbers, (IntList{7, 8, 9}));
        QCOMPARE(Named<QComboBox>(w, "sdtRzComboBox")->count(), 4);
        QVERIFY(w.context().assistantAnswer().empty());
        QVERIFY(!OpenedStatisticsWindow());
        // The start makes the lottery's folder and writes its Current_Set.ini there, even though
        // the test put neither in place.
        QVERIFY(DirectoryExists(folder.path() + kLotteryFolder));
        QVERIFY(FileExists(folder.path() + kLotteryFolder + "Current_Set.ini"));
        QVERIFY(w.width() >= 798 && w.height() >= 568);  // the panes may need more
    }

    // At the opening width the tool bar puts its last buttons behind an arrow,
    // which assistive technology can name and press.
    void theToolBarsOverflowArrowHasAName() {
        // No lottery settings are written here; only the tool bar's overflow at the opening width
        // is checked.
        TestProgramFolder folder;
        ProgramRun run;
        auto* bar = run.window->findChild<QToolBar*>("ToolBar");
        QVERIFY(bar);
        auto* overflow = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        QVERIFY(overflow);
        // The tool bar lays itself out after the window is shown, so the arrow's visibility is
        // polled rather than read once.
        QTRY_VERIFY(overflow->isVisible());
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(overflow);
        QCOMPARE(spoken->text(QAccessible::Name), QString("More Tools"));
        QCOMPARE(overflow->toolTip(), QString("More Tools"));
        // BtnExit is one of the buttons pushed behind the arrow at this width, so it serves as the
        // witness that the extension opened and closed.
        QWidget* exit = bar->widgetForAction(bar->findChild<QAction*>("BtnExit"));
        QVERIFY(!exit->isVisible());
        QVERIFY(spoken->actionInterface());
        const QStringList actions = spoken->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::pressAction()));
        // Pressing through the accessible interface must open the extension just as a click would,
        // and the interface then reports it as checked.
        spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(exit->isVisible());
        QVERIFY(spoken->state().checked);
        spoken->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());  // closes it again
        QTRY_VERIFY(!exit->isVisible());
    }

    // With three positions, only the boxes whose tag is 28 or less are shown; every box tagged
    // above 28 is hidden.
    void pick3LayoutShowsOnlyTheSumsUpTo27() {
        TestProgramFolder folder;
        ProgramRun run;
        for (QCheckBox* box : SumTickBoxes(PartOf<SumPage>(*run.window))) QCOMPARE(box->isHidden(), TagOf(box) > 28);
    }

    // The shipped files alone, as a new user's first start finds them: a real
    // history is current.
    void theFirstStartOpensAShippedHistory() {
        // AsShipped gives the folder only what ships with the program, so the lottery and history
        // below come from the shipped Lottery_Set.ini and drawings.
        TestProgramFolder folder(TestProgramFolder::Contents::AsShipped);
        ProgramRun run;
        MainWindow& w = *run.window;
        QCOMPARE(run.errorBoxes(), 0);
        QCOMPARE(run.lottery().name, std::string("New York Evening Pick-3"));
        QCOMPARE(run.lottery().matchCount, 3);
        QCOMPARE(run.lottery().drawingsFile, folder.path() + "Drawings/New_York_Evening_Pick-3.dat");
        QCOMPARE(Named<QLabel>(w, "LabelLotteryName")->text(), QString("Lottery  Name: New York Evening Pick-3"));
        // The whole shipped history is listed: the first entry is its oldest drawing and the
        // current one is its last.
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->count(), 16357);
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->itemText(0), QString("9/2/1980"));
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentText(), QString("9/29/2025"));
        QCOMPARE(run.lottery().lastDrawnNumbers, (IntList{2, 9, 1}));
        QVERIFY(w.width() >= 798 && w.height() >= 568);  // the panes may need more
    }

    // With no Lottery_Set.ini the built-in lottery is used: Delaware Midday Pick-4, From 9, Match
    // 4, Bouns 1, with its drawings file in the Drawings folder.
    void withoutLotterySetIniTheDefaultLotteryIsCurrent() {
        TestProgramFolder folder;
        folder.removeFile("Lottery_Set.ini");
        ProgramRun run;
        const Lottery& lottery = run.lottery();
        QCOMPARE(lottery.name, std::string("Delaware Midday Pick-4"));
        QCOMPARE(lottery.fromNumber, 9);
        QCOMPARE(lottery.matchCount, 4);
        QCOMPARE(lottery.bonusCount, 1);
        QCOMPARE(lottery.drawingsFile, folder.path() + "Drawings/Delaware_Midday_Pick-4.dat");
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(*run.window), 0)->text(), QString("Positon 1:"));
    }

    // Without the project file the display name stays as set before the start, the status label
    // keeps its own text, and the tickets view starts on page 1.
    void withoutAProjectFileTheProjectStateIsNotLoaded() {
        TestProgramFolder folder;
        folder.removeFile("Current_Set.ini");
        ProgramRun run;
        QCOMPARE(QApplication::applicationDisplayName(), QString("Halvicor"));
        QCOMPARE(Named<QLabel>(*run.window, "RzFieldStatus")->text(), QString("Marquessa Pick 3/4"));
        QCOMPARE(PartOf<TicketsPanel>(*run.window).paging().currentPage, 1);
    }

    // Without the main database the data module reports once when it connects and the first show
    // reports once more: two error boxes. The window is still shown.
    void aMissingMainDatabaseIsReportedAndTheProgramGoesOn() {
        TestProgramFolder folder;
        folder.removeFile("Data/Ombrel_data.mdb");
        ProgramRun run;
        QCOMPARE(run.errorBoxes(), 2);  // once when connecting, once when the window is shown
        QVERIFY(run.window->isVisible());
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(*run.window), 0)->text(), QString("Position 1:"));
        QCOMPARE(QApplication::applicationDisplayName(), QString("Halvicor"));
    }

    // The last drawing has a doubled space, so at start the current drawing yields no numbers.
    // Choosing it again later keeps the numbers of the drawing chosen before ({1, 2, 3}) rather
    // than clearing them.
    void aMalformedCurrentDrawingKeepsTheNumbers() {
        TestProgramFolder folder;
        UsePick3Lottery(folder);
        folder.writeDrawings("Ohio_Midday_Pick-3.dat", {"1/2/2003 1 2 3", "1/4/2003 7  8 9"});
        // The empty project file marks the lottery as already known to the program.
        folder.writeFile(kLotteryFolder + "Current_Set.ini", "");  // a known lottery: no default conditions
        ProgramRun run;
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->count(), 2);
        QVERIFY(run.lottery().lastDrawnNumbers.empty());  // the current (last) drawing is malformed
        Named<QComboBox>(*run.window, "ComboDrawndata")->setCurrentIndex(0);
        // setCurrentIndex only moves the list. The numbers are set by onDrawingChosen, so each
        // choice calls it.
        run.window->onDrawingChosen();
        QCOMPARE(run.lottery().lastDrawnNumbers, (IntList{1, 2, 3}));
        Named<QComboBox>(*run.window, "ComboDrawndata")->setCurrentIndex(1);
        run.window->onDrawingChosen();
        QCOMPARE(run.lottery().lastDrawnNumbers, (IntList{1, 2, 3}));
        QCOMPARE(run.errorBoxes(), 0);
    }

    // A drawings file that is there but empty lists nothing and is not reported.
    void anEmptyDrawingsFileLeavesTheListEmpty() {
        TestProgramFolder folder;
        UsePick3Lottery(folder);
        folder.writeFile("Drawings/Ohio_Midday_Pick-3.dat", "");
        ProgramRun run;
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->count(), 0);
        QCOMPARE(run.errorBoxes(), 0);
    }

    // A real Pick-4 history put in place of the built-in lottery's drawings: every line is listed,
    // from the first date to the last, and the current drawing gives four numbers.
    void aRealHistoryFillsTheDrawnIndex() {
        TestProgramFolder folder;
        folder.writeFile("Drawings/Delaware_Midday_Pick-4.dat",
                         ReadWholeFile(RealHistoryPath("New_York_Midday_Pick-4.dat")));
        ProgramRun run;
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->count(), 8666);
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->itemText(0), QString("12/2/2001"));
        QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->currentText(), QString("9/29/2025"));
        QCOMPARE(run.lottery().lastDrawnNumbers.size(), size_t(4));
        QCOMPARE(run.errorBoxes(), 0);
    }

    // Index 0 is 1/2/2003, whose numbers {1, 2, 3} become the last drawn numbers.
    void choosingAnotherDrawingSetsItsNumbers() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        ProgramRun run;
        Named<QComboBox>(*run.window, "ComboDrawndata")->setCurrentIndex(0);
        run.window->onDrawingChosen();
        QCOMPARE(run.lottery().lastDrawnNumbers, (IntList{1, 2, 3}));
    }

    // The history is shared by pointer, so comparing pointers tells whether it was read again.
    // With the file unchanged the same object stays; once the file is rewritten with four
    // drawings, the next choice reads it again.
    void aChangedDrawingsFileIsReadAgainWhenADrawingIsChosen() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        ProgramRun run;
        MainWindow& w = *run.window;
        const SharedHistory before = w.context().history();
        run.window->onDrawingChosen();
        QVERIFY(w.context().history() == before);  // unchanged file: the history is not read again
        Named<QComboBox>(w, "ComboDrawndata")->setCurrentIndex(1);
        folder.writeDrawings("Ohio_Midday_Pick-3.dat",
                             {"1/2/2003 1 2 3", "1/3/2003 0 0 1", "1/4/2003 7 8 9", "1/5/2003 2 2 2"});
        w.onDrawingChosen();
        QCOMPARE(w.context().history()->size(), size_t(4));
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->count(), 4);
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->itemText(3), QString("1/5/2003"));
        // The chosen index 1 survives the reload and now points at the new second drawing,
        // 1/3/2003 0 0 1.
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentIndex(), 1);
        QCOMPARE(w.context().currentDrawing(), 1);
        QCOMPARE(w.context().lottery().lastDrawnNumbers, (IntList{0, 0, 1}));
    }

    // Menus are checked without showing the window, since they exist from construction on.
    void theMenusAreThereByNameAndShowOnceTheyHoldACommand() {
        TestProgramFolder folder;
        ProgramRun run(false);
        MainWindow& w = *run.window;
        QStringList titles;
        for (QAction* menu : w.menuBar()->actions()) titles << menu->text();
        QCOMPARE(titles, MainWindow::kMenuTitles);
        QCOMPARE(MainWindow::kMenuTitles,
                 (QStringList{"File", "Statistics", "&Filters(&F)", "&Tickets(&T)", "&System(S)", "&Help(H)"}));
        for (QAction* menu : w.menuBar()->actions()) QVERIFY(menu->isVisible());
        // A menu left with nothing to offer hides, and shows again with a command.
        QMenu* help = w.commandPlaces().helpMenu;
        QCOMPARE(help->title(), QString("&Help(H)"));
        const QList<QAction*> items = help->actions();
        // removeAction leaves the actions alive, so the saved list can put one back. With none
        // left, the Help menu's own action hides.
        for (QAction* item : items) help->removeAction(item);
        QVERIFY(!help->menuAction()->isVisible());
        help->addAction(items.front());
        QVERIFY(help->menuAction()->isVisible());
    }

    // The filtering panel brings its own ComboRight, and the window's lookup by that name finds
    // the panel's box, the only one of that name.
    void theFilteringPanelTakesThePlaceOfTheLogicalConditionBox() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        folder.writeFile(kLotteryFolder + "Current_Set.ini", "[LotteryParam]\r\nRightCountValue=OR\r\n");
        ProgramRun run(false);
        MainWindow& w = *run.window;
        // The filtering command's panel is in place from the start.
        QWidget* panel = &PartOf<FilteringPanel>(w);
        QComboBox* logicalCondition = Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight");
        QVERIFY(Named<QComboBox>(w, "ComboRight") == logicalCondition);
        QVERIFY(w.isAncestorOf(panel));
        QVERIFY(w.findChild<QPushButton*>("BitBtnFilter") == nullptr);  // the stand-in is gone
        QCOMPARE(w.findChildren<QComboBox*>("ComboRight").size(), qsizetype(1));
        // The saved RightCountValue=OR reaches the box only at show, so the window is shown after
        // the construction checks and before the value is read.
        run.show();
        QCOMPARE(logicalCondition->currentText(), QString("OR"));  // the project state goes to the new box
        logicalCondition->setCurrentText("1-2 3");
        // Closing writes the box's new text back into the lottery's Current_Set.ini.
        w.close();
        QCOMPARE(IniFile(folder.path() + kLotteryFolder + "Current_Set.ini")
                     .readString("LotteryParam", "RightCountValue", ""),
                 std::string("1-2 3"));
    }

    void theTicketsViewReloadsInOneCall() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        ProgramRun run;
        MainWindow& w = *run.window;
        // The tickets file is replaced after the start. reloadTicketsView must bring the paging,
        // the label and the table's rows up to date by itself.
        folder.writeFile("Data/Tickets.Txt", "1k2k3ktw4k5k6kywp");
        w.reloadTicketsView();
        QCOMPARE(PartOf<TicketsPanel>(w).paging(),
                 (TicketsPaging{.currentPage = 1, .totalPages = 1, .ticketCount = 2}));
        QCOMPARE(TicketsLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 2 Tickets."));
        QCOMPARE(run.data().ticketRows.recordCount(), 2);
    }

    // The spy is attached before the first show so that it catches the single historyChanged the
    // start emits.
    void theContextFollowsTheCurrentLotteryAndItsDrawings() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        ProgramRun run(false);
        MainWindow& w = *run.window;
        QSignalSpy historyChanged(&w.context(), &ShellContext::historyChanged);
        run.show();
        QCOMPARE(historyChanged.count(), 1);
        const Lottery& lottery = w.context().lottery();
        QCOMPARE(lottery.name, std::string("Ohio Midday Pick-3"));
        QCOMPARE(lottery.folder, folder.path() + kLotteryFolder);
        QCOMPARE(lottery.drawingsFile, folder.path() + "Drawings/Ohio_Midday_Pick-3.dat");
        QCOMPARE(lottery.matchCount, 3);
        QCOMPARE(lottery.lastDrawnNumbers, (IntList{7, 8, 9}));
        QCOMPARE(w.context().history()->size(), size_t(3));
        // Index 2 is the last of the three drawings, the one a start makes current.
        QCOMPARE(w.context().currentDrawing(), 2);
        QCOMPARE(w.context().currentDrawingLabel(), QString("1/4/2003"));
        // Moving the list alone updates the context's current drawing and label, without
        // onDrawingChosen.
        Named<QComboBox>(w, "ComboDrawndata")->setCurrentIndex(0);
        QCOMPARE(w.context().currentDrawing(), 0);
        QCOMPARE(w.context().currentDrawingLabel(), QString("1/2/2003"));
    }

    void closingWritesTheProjectState() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        const std::string project = folder.path() + kLotteryFolder + "Current_Set.ini";
        {
            ProgramRun run;
            // The range "3-5" for the second position is saved spread out, as "3 4 5". The first
            // position's raw text keeps a trailing space, so it is checked in the file's text, not
            // through IniFile.
            run.window->applySelectedNumbers("0 4 7", "3-5", "12", "");
            // The watch is made after the selection is applied, so only the writes made by closing
            // are counted.
            ReplacementsWatch watch(folder.path() + kLotteryFolder);
            run.window->close();
            // All keys are written by a single replacement of Current_Set.ini, not one write per
            // key.
            QCOMPARE(watch.replacementsOf("Current_Set.ini"), 1);  // every key in one write
        }
        QVERIFY(FileExists(project));
        const IniFile ini(project);
        const std::string text = ReadWholeFile(project);
        QVERIFY(text.find("SelectedNumbers_1=0 4 7 \r\n") != std::string::npos);
        QCOMPARE(ini.readString("LotteryParam", "SelectedNumbers_2", ""), std::string("3 4 5"));
        QCOMPARE(ini.readString("LotteryParam", "SelectedNumbers_3", ""), std::string("12"));
        // The saved index 2 is the current, last of the three drawings.
        QCOMPARE(ini.readInteger("LotteryParam", "DraingsIndex", -9), 2);
        QCOMPARE(ini.readString("LotteryParam", "RightCountValue", ""), std::string("AND"));
        QCOMPARE(ini.readInteger("LotteryParam", "Run", -1), 0);
        QVERIFY(ini.readInteger("LotteryParam", "Width", 0) >= 798);
    }

    void savedProjectStateIsRestored() {
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        // SelectedNumbers_2 holds a doubled space and is restored as an empty selection. 250
        // tickets at 100 a page make the 3 pages saved, and page 2 is kept.
        folder.writeFile(kLotteryFolder + "Current_Set.ini",
                         "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\nSelectedNumbers_2=1  2\r\nDraingsIndex=1\r\n"
                         "RightCountValue=1-2 3\r\ni_TotalPage=3\r\ng_iCurrentPage=2\r\niz_Count=250\r\n"
                         "Websiteurl=http://example.org\r\n[GenActivePageIndex]\r\nPageIndex=2\r\n");
        TicketLinesToTicketsFile(std::vector<std::string>(250, "4 5 6"), folder.path() + "Data/Tickets.Txt");
        ProgramRun run;
        MainWindow& w = *run.window;
        QCOMPARE(PartOf<PositionPanel>(w).selectedNumbers()[0], (TextList{"0", "4", "7"}));
        QVERIFY(PartOf<PositionPanel>(w).selectedNumbers()[1].empty());
        // Only the digit buttons of the restored selection are marked: 4 is among {0, 4, 7}, and 1
        // is not.
        QVERIFY(PositionDigitButton(PartOf<PositionPanel>(w), 4)->isSelectedDigit());
        QVERIFY(!PositionDigitButton(PartOf<PositionPanel>(w), 1)->isSelectedDigit());
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentIndex(), 1);
        // DraingsIndex=1 makes 1/3/2003 current, so its numbers {4, 5, 6} are the last drawn.
        QCOMPARE(run.lottery().lastDrawnNumbers, (IntList{4, 5, 6}));
        QCOMPARE(Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->currentText(), QString("1-2 3"));
        QCOMPARE(PagesLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 3 Pages."));
        QCOMPARE(TicketsLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 250 Tickets."));
        QCOMPARE(PartOf<TicketsPanel>(*run.window).paging().currentPage, 2);
        QCOMPARE(Named<QTabWidget>(w, "GenRzPageControl")->currentIndex(), 2);
        QCOMPARE(w.links().websiteUrl, std::string("http://example.org"));
    }

    // The counters come from the tickets file, never from those Current_Set.ini
    // saved (another lottery's, or a run killed in the middle of a command):
    // the saved page stays within the pages, the grid shows it in place of the
    // rows the table kept, and the counted state is saved at the end.
    void theTicketCountersAreCountedFromTheTicketsFileNotTakenAsSaved() {
        // Pages hold 100 tickets. For example, 150 tickets with page 20 saved give 2 pages, the
        // saved page limited to 2, IDs from 101 and 50 rows. With page 0 saved, page 1 is shown
        // with 100 rows from ID 1.
        const struct {
            const char* name;
            int tickets;  // -1: no tickets file; -2: a folder in its place
            int savedPage;
            int pages, count, page;
            QString firstId;  // of the grid's rows ("" for none)
            int rows;
            bool error;
        } cases[] = {
            {"fewer tickets than saved", 250, 2, 3, 250, 2, "101", 100, false},
            {"the saved page past the last", 150, 20, 2, 150, 2, "101", 50, false},
            {"no saved page", 150, 0, 2, 150, 1, "1", 100, false},
            {"no tickets file", -1, 20, 0, 0, 1, "", 0, false},
            {"a tickets file that cannot be read", -2, 20, 0, 0, 1, "", 0, true},
        };
        for (const auto& c : cases) {
            const QByteArray name(c.name);
            TestProgramFolder folder;
            WriteThreeDrawings(folder);
            const std::string tickets = folder.path() + "Data/Tickets.Txt";
            // The folder may already hold a tickets file, so it is removed first to make the
            // no-file case real.
            DeleteFileIfExists(tickets);
            if (c.tickets >= 0) TicketLinesToTicketsFile(std::vector<std::string>(size_t(c.tickets), "4 5 6"), tickets);
            if (c.tickets == -2) MakeDirectory(tickets);
            const std::string project = folder.path() + kLotteryFolder + "Current_Set.ini";
            // Saved counters that are deliberately wrong (20 pages, 2000 tickets), so every
            // expected count can only come from counting the file.
            folder.writeFile(kLotteryFolder + "Current_Set.ini",
                             "[LotteryParam]\r\ni_TotalPage=20\r\ng_iCurrentPage=" + std::to_string(c.savedPage) +
                                 "\r\niz_Count=2000\r\n");
            {
                // A stale row with ID 1901 left in the table. The grid must show the file's rows
                // instead, which the first ID and the "4 5 6" text prove. The inner scope closes
                // this connection before the run opens the database.
                Connection table;  // the rows the last run left in the table
                table.setDatabasePath(MainDatabasePath(folder.path()));
                table.open();
                table.execute("insert into Tickets values ('1901', '7 7 7', 'x')");
            }
            // Cleared so that only this case's error box is compared.
            Dialogs::ClearShown();
            {
                ProgramRun run;
                MainWindow& w = *run.window;
                QVERIFY2(PagesLabel(PartOf<TicketsPanel>(w))->text() == QString("Total: %1 Pages.").arg(c.pages), name);
                QVERIFY2(TicketsLabel(PartOf<TicketsPanel>(w))->text() == QString("Total: %1 Tickets.").arg(c.count),
                         name);
                // Fields in order: current page, total pages, ticket count.
                QVERIFY2(PartOf<TicketsPanel>(w).paging() == (TicketsPaging{c.page, c.pages, c.count}), name);
                QVERIFY2(TicketsGrid(PartOf<TicketsPanel>(w))->toolTip() == QString("Current Page: %1").arg(c.page),
                         name);
                Dataset& shown = run.data().ticketRows;
                QVERIFY2(shown.active() && shown.recordCount() == c.rows, name);
                if (c.rows) {
                    shown.first();
                    QVERIFY2(QString::fromStdString(shown.asString("ID")) == c.firstId, name);
                    QVERIFY2(shown.asString("Tickets") == "4 5 6", name);
                }
                const QStringList errors = ShownTexts("error");
                QVERIFY2(errors == (c.error ? QStringList{QString::fromStdString("Failed to create a mapping file! (" +
                                                                                 tickets + ": a folder)")}
                                            : QStringList()),
                         qPrintable(name + ": " + errors.join(" | ")));
                // Closed inside the scope so the counted state is written before the file is read
                // below.
                w.close();
            }
            const IniFile saved(project);
            QVERIFY2(saved.readInteger("LotteryParam", "i_TotalPage", -9) == c.pages, name);
            QVERIFY2(saved.readInteger("LotteryParam", "iz_Count", -9) == c.count, name);
            QVERIFY2(saved.readInteger("LotteryParam", "g_iCurrentPage", -9) == c.page, name);
        }
    }

    // A tickets file of more than 2^31 tickets (handed to the view as its
    // counts, not written): the labels show the true counts, never negative,
    // and Current_Set.ini keeps them as their digits, read back whole.
    void countsPast2To31AreShownAndSavedWhole() {
        // 2999999999 is past the 32-bit signed maximum of 2147483647, and at 100 a page it makes
        // 30000000 pages. The counts are handed straight to the panel, so no file of that size is
        // written.
        TestProgramFolder folder;
        WriteThreeDrawings(folder);
        const std::string project = folder.path() + kLotteryFolder + "Current_Set.ini";
        folder.writeFile(kLotteryFolder + "Current_Set.ini", "[LotteryParam]\r\n");
        {
            ProgramRun run;
            MainWindow& w = *run.window;
            TicketsView view;
            view.totalPages = 30000000;
            view.ticketCount = 2999999999LL;
            view.pageLoaded = true;
            PartOf<TicketsPanel>(w).takeTicketsView(view);
            QCOMPARE(TicketsLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 2999999999 Tickets."));
            QCOMPARE(PagesLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 30000000 Pages."));
            // Saved explicitly before closing, and the values are then read back both as raw
            // strings and through ReadProjectSettings as 64-bit counts.
            w.saveProjectSettings();
            w.close();
        }
        const IniFile saved(project);
        QCOMPARE(saved.readString("LotteryParam", "iz_Count", ""), std::string("2999999999"));
        QCOMPARE(saved.readString("LotteryParam", "i_TotalPage", ""), std::string("30000000"));
        const auto back = ReadProjectSettings(project);
        QVERIFY(back.has_value());
        QCOMPARE(back->ticketCount, 2999999999LL);
        QCOMPARE(back->totalPages, 30000000LL);
    }

    // Drawings that never reach the drawn-index list leave its saved item as it
    // was; a file that cannot be read or is refused is reported, and the rest
    // of the project state still loads and is saved back.
    void aDrawnIndexThatWasNeverListedIsSavedBackUnchanged() {
        // Five such lines hold 5,000,000 numbers, past the 4,000,000 a history can hold, which
        // gives the "past the bound" case.
        const std::string wide = "1/1/2020 0-999999";  // a million numbers a line
        const struct {
            const char* name;
            std::vector<std::string> drawings;  // empty: no drawings file
            std::optional<Unreadable> unreadable;
            std::string error;  // "" : no error box
        } cases[] = {
            {"missing", {}, std::nullopt, ""},
            {"unreadable", {"1/2/2003 1 2 3"}, Unreadable::File, "File read error! (%1)"},
            {"a folder", {"1/2/2003 1 2 3"}, Unreadable::Folder, "File read error! (%1: a folder)"},
            {"a FIFO", {"1/2/2003 1 2 3"}, Unreadable::Fifo, "File read error! (%1: a FIFO)"},
            {"a loop of links",
             {"1/2/2003 1 2 3"},
             Unreadable::LinkLoop,
             "File read error! (%1: a loop of symbolic links)"},
            {"past the bound",
             {wide, wide, wide, wide, wide},
             std::nullopt,
             "The drawings file holds more than 4000000 numbers, more than a history can hold (%1)"},
        };
        for (const auto& c : cases) {
            TestProgramFolder folder;
            UsePick3Lottery(folder);
            const std::string drawings = folder.path() + "Drawings/Ohio_Midday_Pick-3.dat";
            // An empty list of drawings writes no file at all, which gives the "missing" case.
            if (!c.drawings.empty()) folder.writeDrawings("Ohio_Midday_Pick-3.dat", c.drawings);
            std::optional<UnreadableAt> unreadable;
            // Kept in an optional so the unreadable path exists only for the cases that ask for it
            // and stays in place for the whole run.
            if (c.unreadable) unreadable.emplace(drawings, *c.unreadable);
            const std::string project = folder.path() + kLotteryFolder + "Current_Set.ini";
            folder.writeFile(kLotteryFolder + "Current_Set.ini",
                             "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\nDraingsIndex=2\r\ni_TotalPage=3\r\n");
            TicketLinesToTicketsFile(std::vector<std::string>(250, "4 5 6"), folder.path() + "Data/Tickets.Txt");
            Dialogs::ClearShown();
            {
                ProgramRun run;
                QStringList errors;
                for (const auto& shown : Dialogs::ShownSoFar()) {
                    if (shown.kind == "error") errors << shown.text;
                }
                // The expected text names the drawings file in place of %1; an empty text means no
                // error box is expected.
                const QString error = QString::fromStdString(c.error).replace("%1", QString::fromStdString(drawings));
                QVERIFY2(errors == (error.isEmpty() ? QStringList() : QStringList{error}),
                         qPrintable(QString(c.name) + ": " + errors.join(" | ")));
                // In every case nothing reaches the drawn-index list, yet the selection still
                // loads and DraingsIndex=2 is saved back as it was.
                QCOMPARE(Named<QComboBox>(*run.window, "ComboDrawndata")->count(), 0);
                QCOMPARE(PartOf<PositionPanel>(*run.window).selectedNumbers()[0], (TextList{"0", "4", "7"}));
                run.window->close();
            }
            const IniFile ini(project);
            QCOMPARE(ini.readInteger("LotteryParam", "DraingsIndex", -9), 2);
            QCOMPARE(ini.readString("LotteryParam", "SelectedNumbers_1", ""), std::string("0 4 7"));
            QCOMPARE(ini.readInteger("LotteryParam", "i_TotalPage", -9), 3);
        }
    }

    // What cannot be read as the lottery's state file or as randomlines.txt is
    // reported at start, naming the file and what stands there: it is not
    // taken for a missing file.
    void aStateFileOrRandomLinesThatCannotBeReadAreReported() {
        // Each kind of unreadable path is placed in turn on the state file and on randomlines.txt.
        // The other file stays readable, so exactly one error is expected.
        for (const Unreadable kind : kUnreadableKinds) {
            for (const bool stateFile : {true, false}) {
                TestProgramFolder folder;
                UsePick3Lottery(folder);
                folder.writeFile(kLotteryFolder + "Current_Set.ini", "[LotteryParam]\r\ni_TotalPage=3\r\n");
                folder.writeFile("randomlines.txt", "1 2 3\r\n");
                const std::string path =
                    folder.path() + (stateFile ? kLotteryFolder + "Current_Set.ini" : std::string("randomlines.txt"));
                const UnreadableAt unreadable(path, kind);
                Dialogs::ClearShown();
                ProgramRun run;
                QStringList errors;
                for (const auto& shown : Dialogs::ShownSoFar()) {
                    if (shown.kind == "error") errors << shown.text;
                }
                // The state file is reported with the settings-file text, and randomlines.txt with
                // the file-read-error text, each naming the path and what stands there.
                const std::string expected = stateFile ? SettingsFileUnreadable(path, kind) : FileReadError(path, kind);
                QVERIFY2(errors == QStringList{QString::fromStdString(expected)},
                         qPrintable(QString(Describe(kind)) + ": " + errors.join(" | ")));
                run.window->close();
            }
        }
    }

    // The settings are loaded once at start and again here, and across both loads the message is
    // shown exactly once, with no error box.
    void aLotteryFolderThatCannotBeMadeIsReportedOnce() {
        TestProgramFolder folder;
        folder.writeFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Drawings\r\n");
        ProgramRun run;
        run.window->loadLotterySettings();
        int reports = 0;
        for (const auto& s : Dialogs::ShownSoFar()) reports += s.kind == "message";
        QCOMPARE(reports, 1);
        QCOMPARE(run.errorBoxes(), 0);
    }

    void hintsGoToTheStatusLine() {
        TestProgramFolder folder;
        ProgramRun run;
        // A status tip sent to the window lands in the RzFieldStatus label.
        QStatusTipEvent tip("Last Drawn Index");
        QCoreApplication::sendEvent(run.window, &tip);
        QCOMPARE(Named<QLabel>(*run.window, "RzFieldStatus")->text(), QString("Last Drawn Index"));
    }

    void savingAGridWritesTheChosenFileAndAsksBeforeReplacing() {
        TestProgramFolder folder;
        ProgramRun run(false);
        Dataset& tickets = run.data().ticketRows;
        tickets.open();
        tickets.append();
        tickets.setField("ID", 1);
        tickets.setField("Tickets", "1 2 3");
        tickets.setField("Tag", "x");
        tickets.post();
        // A grid of three columns over the one posted row; each pair gives a field name and a
        // column title.
        DataGrid grid(tickets, {{"ID", "ID"}, {"Tickets", "Tickets"}, {"Tag", "Tag"}});

        // The scripted path has no extension, and choice 1 writes report.txt: tab-separated, a
        // header row, CRLF line ends.
        Dialogs::ScriptPath(QString::fromStdString(folder.path() + "report"));
        SaveGridToFile(&grid, true, 1);
        const std::string written = folder.path() + "report.txt";
        QCOMPARE(ReadWholeFile(written), std::string("ID\tTickets\tTag\r\n1\t1 2 3\tx\r\n"));

        ReplaceFileAtomically(written, "keep me");
        Dialogs::ClearShown();
        Dialogs::ScriptPath(QString::fromStdString(written));
        // Answering no to the replace question leaves the file as it was, and the question is a
        // warning captioned "Tip!" that names the file.
        Dialogs::ScriptAnswer(false);
        SaveGridToFile(&grid, true, 1);
        QCOMPARE(ReadWholeFile(written), std::string("keep me"));
        const auto& question = Dialogs::ShownSoFar().back();
        QCOMPARE(question.caption, QString("Tip!"));
        QCOMPARE(question.text, QString("File") + FullWidth::Colon + QString::fromStdString(written) +
                                    "Exists Replace " + FullWidth::Question);
        QVERIFY(question.icon == Dialogs::Icon::Warning);

        Dialogs::ScriptPath(QString::fromStdString(written));
        Dialogs::ScriptAnswer(true);
        SaveGridToFile(&grid, true, 1);
        QVERIFY(ReadWholeFile(written).rfind("ID\t", 0) == 0);

        // An empty scripted path stands for a cancelled dialog, after which no report.html is
        // found.
        Dialogs::ScriptPath("");  // cancelled
        SaveGridToFile(&grid, true, 3);
        QVERIFY(!FileExists(folder.path() + "report.html"));
    }

    // With a range of 0 to 3, the bar stays below its maximum before each of the three steps and
    // reaches 3 only after the last one. A fourth step does not take it past 3.
    void theProgressBarIsFullExactlyAtTheLastStep() {
        ProgressWindow progress(nullptr);
        progress.showMessage("Building filters default value now, please wait...");
        QVERIFY(!Named<QLabel>(progress, "Panel")->isHidden());
        Named<QProgressBar>(progress, "ProgressBar")->setRange(0, 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(Named<QProgressBar>(progress, "ProgressBar")->value() <
                    Named<QProgressBar>(progress, "ProgressBar")->maximum());
            progress.step();
        }
        QCOMPARE(Named<QProgressBar>(progress, "ProgressBar")->value(), 3);
        progress.step();
        QCOMPARE(Named<QProgressBar>(progress, "ProgressBar")->value(), 3);
    }
};

// GuardedApplication stands in for the QApplication that QTEST_MAIN would make. The display name
// is set once before the tests and again by init before each one.
int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Halvicor");
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
