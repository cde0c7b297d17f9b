// The main window's commands driven through its real menus, tool bar, buttons
// and shortcuts: each reaches its window or link; "Select Lottery", the
// drawings editor and the drawings update change what the main window shows,
// once (Qt Test, offscreen, scripted dialogs).
#include "app/ui/maincommands.h"
#include "app/filterscopy.h"
#include "app/ui/drawingseditorwindow.h"
#include "app/ui/drawingsfetch.h"
#include "app/ui/drawingsupdatewindow.h"
#include "app/ui/endpoints.h"
#include "app/ui/lotteryselectionwindow.h"
#include "app/ui/mainwindow.h"
#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "editors/ui/editorcommands.h"
#include "editors/ui/filterassistantwindow.h"
#include "editors/ui/filterpanel.h"
#include "filtering/ui/filteringpanel.h"
#include "filtering/ui/filterreportwindow.h"
#include "output/ui/winningscheckwindow.h"
#include "platform/database.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"
#include "prediction/ui/predictionwindow.h"
#include "statistics/ui/statisticcommands.h"
#include "statistics/ui/statisticswindow.h"
#include "tickets/ticketsfile.h"
#include "tickets/ui/generationpages.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspagebars.h"

#include "commandsrun.h"
#include "shellwindowfixture.h"
#include "support/fakeopener.h"
#include "support/localhttpserver.h"
#include "support/mainwindowrun.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"
#include "support/ticketscontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const std::string kAtlantic = "Atlantic Midday Pick-4";

const std::vector<std::string> kAtlanticDrawings = {"2/1/2010 1 1 1 1", "2/2/2010 2 2 2 2", "2/3/2010 3 3 3 3",
                                                    "2/4/2010 4 5 6 7"};

std::string Lines(const std::vector<std::string>& lines) { return JoinLinesCrLf(lines); }

// Closes every modal window as soon as it is up and records its object name.
class ModalWatch {
public:
    explicit ModalWatch(QStringList& seen) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [&seen] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << "modal:" + modal->objectName();
                modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Everything a command did that a user would see: windows, message boxes,
// file dialogs, links and programs started.
QStringList Effects(CommandsRun& r, const QString& how) {
    QStringList seen;
    const size_t shownBefore = Dialogs::ShownSoFar().size();
    {
        const ModalWatch watch(seen);
        Trigger(r.w(), how);
    }
    const auto& shown = Dialogs::ShownSoFar();
    for (size_t i = shownBefore; i < shown.size(); ++i) seen << shown[i].kind + ":" + shown[i].text;
    for (const QString& what : r.launched) {
        const bool program = !what.contains("://") && !what.startsWith("mailto:");
        seen << (program ? "program:" + QFileInfo(what).fileName() : "link:" + what);
    }
    r.launched.clear();
    if (const StatisticsWindow* statistics = OpenedStatisticsWindow()) {
        // The page chosen shows, whether its tab shows or not.
        const QTabWidget& pages = *Named<QTabWidget>(*statistics, "RzPageControl");
        seen << "statistics:" + QString::number(pages.currentIndex()) +
                    (pages.currentWidget()->isVisible() ? "" : " (page not shown)");
    }
    CloseStatistics();
    if (PartOf<FilterReportWindow>(r.w()).isVisible()) seen << "report";
    if (!r.w().isVisible()) seen << "closed";
    return seen;
}

QString Link(const std::string& address) { return "link:" + QString::fromStdString(address); }

// Chooses "Atlantic Midday Pick-4" in the lottery selection window once it is up.
// Watches one file and tells, for each time it was opened, whether anything
// was read through that opening. The system folds the reads of one opening
// into one event, so a whole-file pass and a single pread look alike: the
// count of openings is what tells passes apart.
class FileOpenings {
public:
    explicit FileOpenings(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) watch_ = ::inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~FileOpenings() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileOpenings(const FileOpenings&) = delete;
    FileOpenings& operator=(const FileOpenings&) = delete;
    bool watching() const { return watch_ >= 0; }

    // "read" or "not read" for each opening since the last call.
    QStringList take() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN) openings_ << "not read";
                if ((event->mask & IN_ACCESS) && !openings_.isEmpty()) openings_.last() = "read";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return std::exchange(openings_, {});
    }

private:
    int fd_;
    int watch_ = -1;
    QStringList openings_;
};

void ChooseAtlantic() {
    WhenModal<LotterySelectionWindow>([](LotterySelectionWindow& form) {
        Named<QComboBox>(form, "ComboGroups")->setCurrentIndex(1);  // "Canada", "Atlantic"
        emit Named<QComboBox>(form, "ComboGroups")->activated(1);
        Named<QTableView>(form, "DBGridEhFBase")->selectRow(1);
        Named<QPushButton>(form, "RzBitBtn2")->click();  // OK
    });
}

}  // namespace

class MainCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        SetOfflineCheckForTesting([] { return false; });
    }
    void cleanup() { SetOfflineCheckForTesting({}); }

    void eachCommandReachesItsWindowOrLink_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ticketsShown");
        QTest::addColumn<QString>("expected");  // the effects, one a line; "" for none
        const auto row = [](const QString& how, const QString& expected, bool ticketsShown = false) {
            QTest::newRow(qPrintable(how + (ticketsShown ? " (tickets shown)" : "")))
                << how << ticketsShown << expected;
        };
        // Lottery, drawings and projects.
        for (const char* how : {"menu:File|MnuWelcome", "key:Ctrl+Alt+S"}) row(how, "modal:LotteryForm");
        for (const char* how :
             {"menu:File|EditDraings", "key:Ctrl+Alt+E", "tool:BtnDrawings", "button:BitBtnEditDrawings"})
            row(how, "modal:DrawingsForm");
        for (const char* how : {"menu:File|DrawingsUpdate2", "key:Ctrl+U"}) row(how, "modal:updateForm");
        for (const char* how : {"menu:File|MnuWidgets", "tool:BtnSave"}) row(how, "save:Project file(*.pr2)|*.pr2");
        row("tool:BtnOpen", "open:Project file(*.pr2)|*.pr2");
        for (const char* how : {"menu:File|Exit1", "tool:BtnExit", "key:Alt+F4"}) row(how, "closed");
        // Statistics: one window, on the command's page.
        const char* pages[] = {"ComprehensiveAnalyze1",
                               "DrawingsDistributing1",
                               "DrawingsNumber1",
                               "HotColdAnalyze1",
                               "OddEvenAnalyze1",
                               "BigSmallAnalyze1",
                               "BeJoinedAnalyze1",
                               "SumAnalyze1",
                               "ApartAnalyze1",
                               "IntervalAnalyze1",
                               "ACAnalyze1",
                               "ResidueAnalyze1",
                               "MultipleAnalyze1",
                               "SameTheTimeAppearCountAnalyze1",
                               "DraingsAnalyze1",
                               "HitsSkip1"};
        for (int page = 0; page < 16; ++page)
            row(QString("menu:Statistics|") + pages[page], "statistics:" + QString::number(page));
        for (const char* how : {"key:Ctrl+A", "tool:BtnInsertImage", "menu:Statistics|ChartGraph1"})
            row(how, "statistics:0");
        // Printing: every print control, also "Check Winning" and "Formate Export..." of the list menu.
        for (const char* how :
             {"menu:&Tickets(&T)|PrintTickets1", "tool:BtnPrint", "button:BitBtnPrint", "button:BitBtnCheckWinning",
              "button:BitBtnPrintPaper", "popup:PopupMenu3|PrintTickets2", "popup:PopupMenu3|FormateExport1"})
            row(how, "modal:printForm", true);
        for (const char* how : {"menu:&Tickets(&T)|PrintTickets1", "popup:PopupMenu3|FormateExport1"})
            row(how, "message:Tickets is emptry!");
        // The other windows of the tickets.
        for (const char* how : {"menu:&Tickets(&T)|CheckWinning1", "key:F12", "tool:BtnOK", "button:BitBtnCheckWin"})
            row(how, "modal:checkForm");
        row("button:RzBitBtn13", "modal:forexpForm");
        row("button:RzBitBtn11", "modal:numstatForm");
        for (const char* how : {"menu:&Tickets(&T)|Prediction1", "tool:BttPrediction"})
            row(how, "modal:PredictionForm");
        for (const char* how : {"menu:&Tickets(&T)|AddBounsNumber1", "popup:PopupMenu3|AddBonusNumber1"})
            row(how, "modal:bounsForm", true);
        for (const char* how : {"menu:&Tickets(&T)|NumbersFrequency1", "popup:PopupMenu3|StatNumbersCont1"})
            row(how, "modal:frequencyForm", true);
        row("key:F9", "message:Please select 3 numbers.");
        // Filtering: the logical condition "x" stops every start of filtering at its check.
        for (const char* how :
             {"menu:&Filters(&F)|FilteringNow2", "popup:PopupMenu2|FilteringNow1", "button:BitBtnFiltering"})
            row(how, "message:[Logical Condition] formate error!");
        for (const char* how : {"popup:PopupMenu2|FiltersReport1", "popup:PopupMenu3|ShowLastFilteringReport2"})
            row(how, "report");
        // Filter sets, from the filter grids' menu and the main menu.
        for (const char* how : {"popup:PopupMenu2|SaveFilters1", "menu:&Filters(&F)|SaveFilters2"})
            row(how, "save:Filters (*.FLT)|*.FLT");
        for (const char* how : {"popup:PopupMenu2|LoadFilters1", "menu:&Filters(&F)|LoadFilters2"})
            row(how, "open:Filters (*.FLT)|*.FLT");
        // The filter assistant beside the position rows and on the "SUM" page.
        for (const char* how :
             {"button:gensteRzBitBtn", "button:RzBitBtn15", "button:RzBitBtn16", "button:assistantRzBitBtn2"})
            row(how, "modal:assistantfilterForm");
        // About, videos, programs and links.
        row("menu:&Help(H)|About1", "modal:aboutForm");
        row("tool:BtnVideo", "modal:FormVideo");
        row("menu:&System(S)|Notepad1", "program:gnome-text-editor");
        row("menu:&System(S)|calculatorcounter1", "program:gnome-calculator");
        row("menu:&Help(H)|CheckUpdate1", "program:update.exe");
        for (const char* how : {"menu:&Help(H)|Manual1", "key:F1"}) row(how, Link(Endpoints::VideoChannel));
        for (const char* how : {"menu:&Help(H)|DrawingsUpdate1", "key:F4", "tool:RzToolButton1"})
            row(how, Link(Endpoints::VideoChannelSubscription));
        for (const char* how : {"menu:&Help(H)|VisitHomepage1", "tool:BtnNew"}) row(how, Link(Endpoints::HomePage));
        row("tool:BtnInternet", Link(Endpoints::OtherSite));
        row("tool:RzToolButton2", Link(Endpoints::ProductPage));
        row("menu:&Help(H)|ContactUs1", Link("mailto:" + Endpoints::SupportMail));
        row("menu:&Help(H)|SubmitBug1", "link:mailto:bugs@example.org");
        row("tool:onlineToolButton", "link:https://help.example/");
        row("button:playRzBitBtn", "link:https://play.example/");
        row("menu:&Help(H)|VisitUsOnFacebook1", "link:https://facebook.example/halvicor");
        row("menu:&Help(H)|VisitUsOnTwitter1", "link:https://twitter.example/halvicor");
        // Stored texts that are no web or mail link open nothing, and say so.
        row("menu:&Help(H)|Share1",
            "message:Cannot open the link \"file:///etc/passwd\": only http, https and mailto links are opened.");
        row("menu:&Help(H)|VisitUsBlog1",
            "message:Cannot open the link \"javascript:alert(1)\": only http, https and mailto links are opened.");
    }

    void eachCommandReachesItsWindowOrLink() {
        QFETCH(QString, how);
        QFETCH(bool, ticketsShown);
        QFETCH(QString, expected);
        CommandsRun r;
        if (ticketsShown) r.showTickets({"1 2 3", "4 5 6"});
        Named<QPushButton>(r.w(), "BitBtnPrint")->setFocus();  // no text box takes the shortcuts' keys
        QCOMPARE(Effects(r, how).join('\n'), expected);
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // The start binds every item the panels hand over; an item a panel did not
    // hand over stops the start, named, before anything is bound.
    void aMissingCommandItemStopsTheStart() {
        CommandsRun r;
        const FilterPanelCommandItems filters = PartOf<FilterPanel>(r.w()).commandItems();
        const TicketsPanelCommandItems tickets = PartOf<TicketsPanel>(r.w()).commandItems();
        RequireCommandItems(filters, tickets);
        FilterPanelCommandItems withoutMainMenuStart = filters;
        withoutMainMenuStart.startFilteringInMainMenu = nullptr;
        TicketsPanelCommandItems withoutPrint = tickets;
        withoutPrint.printTickets = nullptr;
        QString refusal;
        try {
            RequireCommandItems(withoutMainMenuStart, withoutPrint);
        } catch (const std::logic_error& e) {
            refusal = e.what();
        }
        QCOMPARE(refusal, QString("The main commands have no item for the main menu's start of filtering, "
                                  "the tickets menu's print"));
    }

    void commandsWithNothingToOpenStaySilent() {
        const struct {
            const char* what;
            std::function<void(const TestProgramFolder&)> adjust;
            QString how;
            QString expected;
        } cases[] = {
            {"no video list", [](const TestProgramFolder& f) { f.removeFile("read2.ini"); }, "tool:BtnVideo", ""},
            {"no updater", [](const TestProgramFolder& f) { f.removeFile("update.exe"); }, "menu:&Help(H)|CheckUpdate1",
             ""},
            {"no mail address",
             [](const TestProgramFolder& f) { f.writeFile(kOhio + "/Current_Set.ini", ProjectState("")); },
             "menu:&Help(H)|SubmitBug1", "link:mailto:"},
        };
        for (const auto& c : cases) {
            CommandsRun r(c.adjust);
            QVERIFY2(Effects(r, c.how).join('\n') == c.expected, c.what);
        }
    }

    // A link, the help file or a program that cannot be opened is said in one
    // message owned by the window that asked: a launch refused at once, an
    // opener that fails (no browser, say) when it ends.
    void whatCannotBeOpenedIsSaidSo() {
        CommandsRun r([](const TestProgramFolder& f) { f.writeFile("Manual.Chm", "help"); });
        const QString home = QString::fromStdString(Endpoints::HomePage);
        Launcher::SetHookForTesting([](const QString&, const QStringList&) { return false; });
        QCOMPARE(Effects(r, "button:playRzBitBtn"),
                 QStringList{"message:Cannot open the link \"https://play.example/\": xdg-open could not be started."});
        QCOMPARE(Effects(r, "menu:&Help(H)|CheckUpdate1"),
                 QStringList{"message:Cannot open the program \"" + QString::fromStdString(r.folder.path()) +
                             "update.exe\": it could not be started."});
        QCOMPARE(ShownOfKind("message").back().owner.data(), static_cast<QWidget*>(&r.w()));
        Launcher::SetHookForTesting({});
        {
            const FakeOpener opener(3);
            Dialogs::ClearShown();
            Trigger(r.w(), "menu:&Help(H)|VisitHomepage1");
            QTRY_COMPARE(ShownTexts("message"), QStringList{"Cannot open the link \"" + home +
                                                            "\": xdg-open reported failure (exit status 3)."});
            QCOMPARE(opener.arguments(), QStringList{home});
            QCOMPARE(ShownOfKind("message").back().owner.data(), static_cast<QWidget*>(&r.w()));
        }
        {
            const FakeOpener opener(4);
            Dialogs::ClearShown();
            Trigger(r.w(), "menu:Statistics|ComprehensiveAnalyze1");
            QVERIFY(OpenedStatisticsWindow());
            Named<QPushButton>(*OpenedStatisticsWindow(), "BtnHelp")->click();
            const QString manual = QString::fromStdString(r.folder.path()) + "Manual.Chm";
            QTRY_COMPARE(ShownTexts("message"), QStringList{"Cannot open the file \"" + manual +
                                                            "\": xdg-open reported failure (exit status 4)."});
            QCOMPARE(ShownOfKind("message").back().owner.data(), static_cast<QWidget*>(OpenedStatisticsWindow()));
            CloseStatistics();
        }
        {
            const FakeOpener nothing(FakeOpener::Absent::Everything);
            QCOMPARE(Effects(r, "menu:&System(S)|Notepad1"),
                     QStringList{"message:Cannot open a text editor: none is installed."});
            QCOMPARE(Effects(r, "menu:&System(S)|calculatorcounter1"),
                     QStringList{"message:Cannot open a calculator: none is installed."});
        }
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // A stored mail address reaches the mail program alone: whatever follows
    // it could attach files or fill the message.
    void submitBugHandsTheMailProgramTheAddressOnly() {
        const struct {
            std::string stored;
            QString expected;
        } cases[] = {
            {"bugs@example.org?attach=/etc/shadow", "link:mailto:bugs@example.org"},
            {"bugs@example.org?subject=x&body=y&attach=~/.ssh/id_rsa", "link:mailto:bugs@example.org"},
            {"bugs@example.org#?attach=/etc/shadow", "link:mailto:bugs@example.org"},
            {"bugs@example.org%3Fattach=/etc/shadow", "link:mailto:bugs@example.org"},
            {"?attach=/etc/shadow", "link:mailto:"},
        };
        for (const auto& c : cases) {
            CommandsRun r(
                [&](const TestProgramFolder& f) { f.writeFile(kOhio + "/Current_Set.ini", ProjectState(c.stored)); });
            QCOMPARE(Effects(r, "menu:&Help(H)|SubmitBug1").join('\n'), c.expected);
        }
    }

    void theStatisticsCommandsKeepOneWindow() {
        CommandsRun r;
        Trigger(r.w(), "menu:Statistics|SumAnalyze1");
        StatisticsWindow* window = OpenedStatisticsWindow();
        QVERIFY(window && OpenedStatisticsWindow());
        QCOMPARE(Named<QTabWidget>(*window, "RzPageControl")->currentIndex(), 7);
        Trigger(r.w(), "menu:Statistics|DrawingsNumber1");
        QCOMPARE(OpenedStatisticsWindow(), window);
        QCOMPARE(Named<QTabWidget>(*window, "RzPageControl")->currentIndex(), 2);
        Named<QPushButton>(r.w(), "BitBtnPrint")->setFocus();
        QTest::keySequence(&r.w(), QKeySequence("Ctrl+A"));
        QCOMPARE(OpenedStatisticsWindow(), window);
        QCOMPARE(Named<QTabWidget>(*window, "RzPageControl")->currentIndex(), 0);
        Trigger(r.w(), "menu:Statistics|ChartGraph1");  // charts the page on show in the same window
        QCOMPARE(OpenedStatisticsWindow(), window);
        QCOMPARE(Named<QTabWidget>(*window, "RzPageControl")->currentIndex(), 0);
        // The commands that change the lottery or its drawings close it first.
        QString windowWhenUp = "open";
        WhenModal<DrawingsEditorWindow>([&](DrawingsEditorWindow& editor) {
            windowWhenUp = OpenedStatisticsWindow() ? "open" : "closed";
            editor.close();
        });
        Trigger(r.w(), "key:Ctrl+Alt+E");
        QCOMPARE(windowWhenUp, QString("closed"));
        QVERIFY(!OpenedStatisticsWindow());
    }

    // The position buttons chart the decimal place the game box names; the
    // "SUM" page's charts the number sum.
    void theAssistantButtonsChartThePlaceTheGameBoxNames_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("filterTag");
        QTest::newRow("position 1, Pick 4") << "gensteRzBitBtn" << 1 << 100;
        QTest::newRow("position 1, Pick 3") << "gensteRzBitBtn" << 0 << 101;
        QTest::newRow("position 3, Pick 4") << "RzBitBtn16" << 1 << 102;
        QTest::newRow("position 3, Pick 3") << "RzBitBtn16" << 0 << 103;
        QTest::newRow("position 4, Pick 4") << "RzBitBtn17" << 1 << 103;
        QTest::newRow("position 4, Pick 3") << "RzBitBtn17" << 0 << 103;
        QTest::newRow("the SUM page") << "assistantRzBitBtn2" << 0 << 6;
    }
    void theAssistantButtonsChartThePlaceTheGameBoxNames() {
        QFETCH(QString, button);
        QFETCH(int, game);
        QFETCH(int, filterTag);
        CommandsRun r;
        GameBox(PartOf<TicketsPanel>(r.w()))->setCurrentIndex(game);
        int charted = -1;
        WhenModal<FilterAssistantWindow>([&](FilterAssistantWindow& assistant) {
            charted = assistant.filterTag();
            assistant.close();
        });
        if (button == "RzBitBtn17")
            PartOf<MainCommands>(r.w()).onFourthPositionAssistantClicked();  // hidden in both games
        else Trigger(r.w(), "button:" + button);
        QCOMPARE(charted, filterTag);
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    void openingAProjectBringsBackItsStateAndTicketsOnScreen() {
        CommandsRun r;
        MainWindow& w = r.w();
        Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->setCurrentText("OR");
        r.showTickets({"1 2 3", "4 5 6"});
        Dialogs::ScriptPath(QString::fromStdString(r.folder.path() + "Week1"));
        Trigger(w, "tool:BtnSave");
        QVERIFY(FileExists(r.folder.path() + "Week1.pr2"));

        Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->setCurrentText("AND");
        r.showTickets({"7 7 7"});
        QSignalSpy historyChanges(&w.context(), &ShellContext::historyChanged);
        Dialogs::ScriptPath(QString::fromStdString(r.folder.path() + "Week1.pr2"));
        Trigger(w, "tool:BtnOpen");
        QCOMPARE(Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->currentText(), QString("OR"));
        QCOMPARE(TicketsLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 2 Tickets."));
        QCOMPARE(r.data().ticketRows.recordCount(), 2);
        QCOMPARE(r.comboItems(Named<QComboBox>(w, "ComboDrawndata")),
                 (QStringList{"1/2/2003", "1/3/2003", "1/4/2003"}));
        QCOMPARE(historyChanges.count(), 1);
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // "Load Project", opened or cancelled, has the main window show the state
    // now in place as it does at start ("Positon 1:" and the saved logical
    // condition); a project it cannot open leaves the window as it was.
    void loadingAProjectShowsTheStateAgainUnlessItFails() {
        CommandsRun r;
        MainWindow& w = r.w();
        const std::string project = r.folder.path() + "Week1.pr2";
        Dialogs::ScriptPath(QString::fromStdString(r.folder.path() + "Week1"));
        Trigger(w, "tool:BtnSave");
        const struct {
            const char* what;
            std::string chosen;  // "": cancelled
            bool shownAgain;
        } cases[] = {{"cancelled", "", true}, {"opened", project, true}, {"without its filters", project, false}};
        for (const auto& c : cases) {
            if (std::string(c.what) == "without its filters")
                QVERIFY(DeleteFileIfExists(r.folder.path() + "Week1/" + kFiltersDatabaseName));
            PositionLabel(PartOf<PositionPanel>(w), 0)->setText("");
            Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->setCurrentText("OR");  // on screen, never saved
            Dialogs::ScriptPath(QString::fromStdString(c.chosen));
            Trigger(w, "tool:BtnOpen");
            QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 0)->text(), QString(c.shownAgain ? "Positon 1:" : ""));
            QCOMPARE(Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->currentText(),
                     QString(c.shownAgain ? "x" : "OR"));
        }
        QCOMPARE(MainWindowRun::errorBoxes(), 1);  // the missing filters database
    }

    // A project opens at the page it was saved on, with its tickets counted
    // from its tickets file whatever its state file says.
    void aProjectOpensAtItsSavedPageWithItsTicketsCounted() {
        CommandsRun r;
        MainWindow& w = r.w();
        r.showTickets(std::vector<std::string>(250, "4 5 6"));
        Trigger(w, "button:BitBtnNext");
        Dialogs::ScriptPath(QString::fromStdString(r.folder.path() + "Week1"));
        Trigger(w, "tool:BtnSave");
        const std::string project = r.folder.path() + "Week1.pr2";
        IniFile state(project);
        QCOMPARE(state.readInteger("LotteryParam", "g_iCurrentPage", 0), 2);
        state.writeInteger("LotteryParam", "i_TotalPage", 20);
        state.writeInteger("LotteryParam", "iz_Count", 2000);

        r.showTickets({"7 7 7"});
        Dialogs::ScriptPath(QString::fromStdString(project));
        Trigger(w, "tool:BtnOpen");
        r.expectTicketsView(3, 250, 2, "101");
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    void aFilteringRunShowsItsTicketsInTheMainWindow() {
        CommandsRun r;
        MainWindow& w = r.w();
        // Tickets 1 2 3, 4 5 6, 7 8 9 and 1 3 5; only 1 2 3 has two odd digits and a sum of 6 to 15.
        ReplaceFileAtomically(r.run->lottery().ticketsFile, "1k2k3kyw4k5k6ktw7k8k9ktw1k3k5kywp");
        w.reloadTicketsView();
        for (const auto& [id, condition] : {std::pair{1, "2"}, std::pair{6, "6-15"}}) {  // odd count, sum
            r.data().mainConnection.execute(
                "update filters set Checked = '1', Condition = ?, IncludePos = '1 2 3' where ID = ?",
                {FieldValue(condition), FieldValue(id)});
        }
        Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->setCurrentText("AND");
        ReductionBox(PartOf<TicketsPanel>(w))->setEnabled(false);
        WhenModal<FilterReportWindow>(
            [](FilterReportWindow& report) { Named<QPushButton>(report, "BitBtnCnacel")->click(); });
        Dialogs::ScriptAnswer(true);  // delete the filtered-out tickets
        Trigger(w, "menu:&Filters(&F)|FilteringNow2");
        QCOMPARE(ReadWholeFile(r.run->lottery().ticketsFile), std::string("1k2k3ktwp"));
        QCOMPARE(TicketsLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 1 Tickets."));
        QCOMPARE(PagesLabel(PartOf<TicketsPanel>(w))->text(), QString("Total: 1 Pages."));
        QCOMPARE(r.data().ticketRows.recordCount(), 1);
        QVERIFY(ReductionBox(PartOf<TicketsPanel>(w))->isEnabled());
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    void thePredictionHandsItsPicksToThePositionPanel() {
        CommandsRun r;
        WhenModal<PredictionWindow>([](PredictionWindow& prediction) {
            Named<QPlainTextEdit>(prediction, "RzMemo")
                ->setPlainText(
                    "Position 1 Prediction Numbers: 7 0 1 \nPosition 2 Prediction Numbers: 5 \n"
                    "Position 3 Prediction Numbers: 4 9 ");
            Dialogs::ScriptAnswer(true);  // back to the main window
            Named<QPushButton>(prediction, "addRzBitBtn")->click();
        });
        Trigger(r.w(), "tool:BttPrediction");
        QCOMPARE(PartOf<PositionPanel>(r.w()).selectedNumbers()[0], (TextList{"7", "0", "1"}));
        QCOMPARE(PartOf<PositionPanel>(r.w()).selectedNumbers()[1], (TextList{"5"}));
        QCOMPARE(PartOf<PositionPanel>(r.w()).selectedNumbers()[2], (TextList{"4", "9"}));
        QVERIFY(PositionDigitButton(PartOf<PositionPanel>(r.w()), 7)->isSelectedDigit());   // position 1, digit 7
        QVERIFY(PositionDigitButton(PartOf<PositionPanel>(r.w()), 15)->isSelectedDigit());  // position 2, digit 5
        QVERIFY(FindWindow<PredictionWindow>() == nullptr);
    }

    void selectingALotteryMakesItCurrentWithItsDrawingsAndFilters() {
        CommandsRun r([](const TestProgramFolder& f) {
            f.writeDrawings("Atlantic_Midday_Pick-4.dat", kAtlanticDrawings);
            f.writeFile(kAtlantic + "/Current_Set.ini",
                        "[LotteryParam]\r\nRightCountValue=OR\r\nSelectedNumbers_1=5 \r\n");
        });
        MainWindow& w = r.w();
        // The chosen lottery's folder keeps its own conditions; the current one has others.
        Lottery atlantic = w.context().lottery();
        atlantic.name = kAtlantic;
        atlantic.folder = r.folder.path() + kAtlantic + "/";
        r.data().mainConnection.execute("update filters set Condition='7-9' where ID = 6");
        SaveFiltersToLotteryFolder(r.data().mainConnection, r.data().filtersConnection, atlantic);
        r.data().mainConnection.execute("update filters set Condition='1-2' where ID = 6");
        Trigger(w, "key:Ctrl+A");
        QVERIFY(OpenedStatisticsWindow());
        QSignalSpy historyChanges(&w.context(), &ShellContext::historyChanged);

        QString filtersKeptFirst;
        WhenModal<LotterySelectionWindow>([&](LotterySelectionWindow& form) {
            filtersKeptFirst = QString::fromStdString(
                FileExists(r.folder.path() + kOhio + "/" + kFiltersDatabaseName) ? "kept" : "not kept");
            Named<QComboBox>(form, "ComboGroups")->setCurrentIndex(1);  // "Canada", "Atlantic"
            emit Named<QComboBox>(form, "ComboGroups")->activated(1);
            Named<QTableView>(form, "DBGridEhFBase")->selectRow(1);
            Named<QPushButton>(form, "RzBitBtn2")->click();  // OK
        });
        Trigger(w, "menu:File|MnuWelcome");

        QCOMPARE(filtersKeptFirst, QString("kept"));
        QVERIFY(!OpenedStatisticsWindow());
        QCOMPARE(r.run->lottery().name, kAtlantic);
        QCOMPARE(w.context().lottery().name, kAtlantic);
        QCOMPARE(w.context().lottery().matchCount, 4);
        QCOMPARE(Named<QLabel>(w, "LabelLotteryName")->text(), QString("Lottery  Name: Atlantic Midday Pick-4"));
        QCOMPARE(r.comboItems(Named<QComboBox>(w, "ComboDrawndata")),
                 (QStringList{"2/1/2010", "2/2/2010", "2/3/2010", "2/4/2010"}));
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentIndex(), 3);
        QCOMPARE(w.context().history()->size(), size_t(4));
        QCOMPARE(w.context().lottery().lastDrawnNumbers, (std::vector<int>{4, 5, 6, 7}));
        QCOMPARE(historyChanges.count(), 1);  // parsed once for every view
        QCOMPARE(r.filterCondition(6), std::string("7-9"));
        Connection left;
        left.setDatabasePath(r.folder.path() + kOhio + "/" + kFiltersDatabaseName);
        left.open();
        QCOMPARE(left.query("select Condition from Filters where ID = 6")[0][0].asString(), std::string("1-2"));
        // The chosen lottery's project state, with the labels of a lottery load.
        QCOMPARE(Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->currentText(), QString("OR"));
        QCOMPARE(PartOf<PositionPanel>(r.w()).selectedNumbers()[0], (TextList{"5"}));
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 0)->text(), QString("Position 1:"));
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 2)->text(), QString("Position 3:"));
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // A lottery without a drawings file shows none of the lottery left: not in
    // the drawn-index list, the last drawn numbers, the history, nor in the
    // windows opened afterwards.
    void aLotteryWithoutDrawingsLendsTheWindowsNoneOfTheLotteryLeft() {
        CommandsRun r([](const TestProgramFolder& f) {
            f.writeFile(kAtlantic + "/Current_Set.ini", "[LotteryParam]\r\nDraingsIndex=2\r\n");
        });
        MainWindow& w = r.w();
        QCOMPARE(w.context().lottery().lastDrawnNumbers, (IntList{7, 8, 9}));
        ChooseAtlantic();
        Trigger(w, "menu:File|MnuWelcome");
        QCOMPARE(r.run->lottery().name, kAtlantic);
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->count(), 0);
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentIndex(), -1);
        QVERIFY(w.context().lottery().lastDrawnNumbers.empty());
        QCOMPARE(w.context().history()->size(), size_t(0));
        QCOMPARE(w.context().currentDrawing(), -1);
        QCOMPARE(EditorContextOf(w.context()).history->size(), size_t(0));
        int drawingsOffered = -1;
        WhenModal<WinningsCheckWindow>([&](WinningsCheckWindow& check) {
            drawingsOffered = Named<QComboBox>(check, "fromComboBox")->count();
            check.close();
        });
        Trigger(w, "menu:&Tickets(&T)|CheckWinning1");
        QCOMPARE(drawingsOffered, 0);
        Trigger(w, "menu:Statistics|ComprehensiveAnalyze1");
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(Named<QComboBox>(*OpenedStatisticsWindow(), "fromComboBox")->count(), 0);
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
        // The state file of the lottery keeps the drawn index it had.
        w.close();
        QCOMPARE(
            IniFile(r.folder.path() + kAtlantic + "/Current_Set.ini").readInteger("LotteryParam", "DraingsIndex", -9),
            2);
    }

    // After a switch the counters are those of the one tickets file, whatever
    // the chosen lottery saved; its saved page is shown and paging moves, the
    // same after a restart.
    void afterALotterySwitchTheTicketCountersAndTheGridAgree() {
        CommandsRun r([](const TestProgramFolder& f) {
            f.writeDrawings("Atlantic_Midday_Pick-4.dat", kAtlanticDrawings);
            f.writeFile(kAtlantic + "/Current_Set.ini",
                        "[LotteryParam]\r\ni_TotalPage=0\r\ng_iCurrentPage=2\r\niz_Count=0\r\n");
        });
        r.showTickets(std::vector<std::string>(250, "4 5 6"));
        ChooseAtlantic();
        Trigger(r.w(), "menu:File|MnuWelcome");
        QCOMPARE(r.run->lottery().name, kAtlantic);
        r.expectTicketsView(3, 250, 2, "101");
        Trigger(r.w(), "button:BitBtnNext");
        r.expectTicketsView(3, 250, 3, "201");

        r.w().close();  // and start again
        r.run = std::make_unique<MainWindowRun>();
        r.run->show();
        QCOMPARE(r.run->lottery().name, kAtlantic);
        r.expectTicketsView(3, 250, 3, "201");
        Trigger(r.w(), "button:BitBtnPrior");
        r.expectTicketsView(3, 250, 2, "101");
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // Another lottery travels one way: the shell context says a change is
    // coming (the statistics window closes), makes the lottery current and
    // says so, and the shell and its panels follow that signal; a statistics
    // window opened again shows the new lottery's drawings.
    void anotherLotteryReachesThePanelsThroughTheShellContext() {
        CommandsRun r(
            [](const TestProgramFolder& f) { f.writeDrawings("Atlantic_Midday_Pick-4.dat", kAtlanticDrawings); });
        MainWindow& w = r.w();
        ShellContext& shell = w.context();
        Trigger(w, "key:Ctrl+A");
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(Named<QComboBox>(*OpenedStatisticsWindow(), "fromComboBox")->count(), int(kOhioDrawings.size()));

        QSignalSpy changing(&shell, &ShellContext::lotteryChanging);
        QSignalSpy changed(&shell, &ShellContext::lotteryChanged);
        QSignalSpy historyChanges(&shell, &ShellContext::historyChanged);
        QStringList seen;  // what the signals found on screen, in order
        QObject listener;
        connect(&shell, &ShellContext::lotteryChanging, &listener,
                [&] { seen << QString("changing: statistics ") + (OpenedStatisticsWindow() ? "open" : "closed"); });
        connect(&shell, &ShellContext::lotteryChanged, &listener, [&] {
            seen << "changed: " + Named<QLabel>(w, "LabelLotteryName")->text() + ", " +
                        PositionLabel(PartOf<PositionPanel>(w), 0)->text() + " " +
                        QString::number(Named<QComboBox>(w, "ComboDrawndata")->count()) + " drawings";
        });
        PositionLabel(PartOf<PositionPanel>(w), 0)->setText("");
        r.showTickets(std::vector<std::string>(250, "4 5 6"));
        FileOpenings ticketsFile(r.run->lottery().ticketsFile);
        QVERIFY(ticketsFile.watching());
        ChooseAtlantic();
        Trigger(w, "menu:File|MnuWelcome");
        // The tickets view is reloaded once for the change: one opening counts
        // the file whole in one pass and keeps where each page starts, one
        // more reads the page on show with a single pread.
        QCOMPARE(ticketsFile.take(), (QStringList{"read", "read"}));
        r.expectTicketsView(3, 250, 1, "1");
        QCOMPARE(seen, (QStringList{"changing: statistics closed",
                                    "changed: Lottery  Name: Atlantic Midday Pick-4, Position 1: 4 drawings"}));
        QCOMPARE(changing.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(historyChanges.count(), 1);
        QVERIFY(!OpenedStatisticsWindow());

        // The panels lay themselves out on the signal alone: with Pick 4 in the
        // game box, making the lottery current again shows the fourth row and
        // the sums above 27.
        GameBox(PartOf<TicketsPanel>(w))->setCurrentIndex(kPick4Game);
        QVERIFY(PositionRow(PartOf<PositionPanel>(w), 3)->isHidden());
        QVERIFY(SumTickBox(PartOf<SumPage>(w), 36)->isHidden());
        shell.makeLotteryCurrent();
        QVERIFY(!PositionRow(PartOf<PositionPanel>(w), 3)->isHidden());
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 3)->text(), QString("Position 4:"));
        QVERIFY(!SumTickBox(PartOf<SumPage>(w), 36)->isHidden());
        QCOMPARE(r.comboItems(Named<QComboBox>(w, "sdtRzComboBox")).last(), QString("Quadruple"));

        Trigger(w, "menu:Statistics|ComprehensiveAnalyze1");
        QVERIFY(OpenedStatisticsWindow());
        QCOMPARE(Named<QComboBox>(*OpenedStatisticsWindow(), "fromComboBox")->count(), int(kAtlanticDrawings.size()));
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // "Select Lottery" in one path: OK has the shell context make the chosen
    // lottery current, and each panel and window that shows its data follows
    // once, in the context's order (not the order the main window made them
    // in: the tickets panel first); Close without OK reads the project state
    // again, and nothing more.
    void aLotteryChangeReachesEachFollowerOnceInTheContextsOrder() {
        CommandsRun r([](const TestProgramFolder& f) {
            f.writeDrawings("Atlantic_Midday_Pick-4.dat", kAtlanticDrawings);
            f.writeFile(kAtlantic + "/Current_Set.ini", "[LotteryParam]\r\nRightCountValue=OR\r\ng_iCurrentPage=2\r\n");
        });
        MainWindow& w = r.w();
        ShellContext& shell = w.context();
        Lottery atlantic = shell.lottery();
        atlantic.name = kAtlantic;
        atlantic.folder = r.folder.path() + kAtlantic + "/";
        SaveFiltersToLotteryFolder(r.data().mainConnection, r.data().filtersConnection, atlantic);  // its own filters
        r.showTickets(std::vector<std::string>(250, "4 5 6"));
        PositionLabel(PartOf<PositionPanel>(w), 0)->setText("");
        SumTickBox(PartOf<SumPage>(w), 36)->setVisible(true);

        // What the followers have shown so far, noted as each kind of follower is told.
        const auto onScreen = [&] {
            return QStringList{PositionLabel(PartOf<PositionPanel>(w), 0)->text(),
                               SumTickBox(PartOf<SumPage>(w), 36)->isHidden() ? "sum 36 hidden" : "sum 36 shown",
                               Named<QLabel>(w, "LabelLotteryName")->text(),
                               Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->currentText(),
                               QString("page %1").arg(PartOf<TicketsPanel>(w).paging().currentPage),
                               r.data().filterRows.active() ? "filters open" : "filters closed"}
                .join(", ");
        };
        QStringList told;
        QObject probes;
        using Follower = ShellContext::Follower;
        const std::pair<Follower, QString> followers[] = {
            {Follower::FilterPanel, "filter panel"},   {Follower::TicketsPanel, "tickets panel"},
            {Follower::ProjectState, "project state"}, {Follower::Shell, "shell"},
            {Follower::SumPage, "SUM page"},           {Follower::PositionPanel, "position panel"}};
        // Each told after the real follower of its kind, which began to
        // follow when the main window was made, and only what that one is told.
        for (const auto& [follower, name] : followers) {
            shell.follow(follower, &probes,
                         [&, name = name](const ShellContext::Change&) { told << name + ": " + onScreen(); });
        }
        int filterOpenings = 0;
        const int observer = r.data().filterRows.addObserver([&](DatasetEvent event) {
            if (event == DatasetEvent::Opened) ++filterOpenings;
        });
        QSignalSpy changed(&shell, &ShellContext::lotteryChanged);
        QSignalSpy historyChanges(&shell, &ShellContext::historyChanged);
        FileOpenings ticketsFile(r.run->lottery().ticketsFile);
        QVERIFY(ticketsFile.watching());

        ChooseAtlantic();
        Trigger(w, "menu:File|MnuWelcome");
        const QString name = "Lottery  Name: " + QString::fromStdString(kAtlantic);
        QCOMPARE(told, (QStringList{
                           "position panel: Position 1:, sum 36 shown, Lottery  Name: Ohio Midday Pick-3, x, page 1, "
                           "filters closed",
                           "SUM page: Position 1:, sum 36 hidden, Lottery  Name: Ohio Midday Pick-3, x, page 1, "
                           "filters closed",
                           "shell: Position 1:, sum 36 hidden, " + name + ", x, page 1, filters closed",
                           "project state: Position 1:, sum 36 hidden, " + name + ", OR, page 1, filters closed",
                           "tickets panel: Position 1:, sum 36 hidden, " + name + ", OR, page 2, filters closed",
                           "filter panel: Position 1:, sum 36 hidden, " + name + ", OR, page 2, filters open"}));
        // One refresh each: the tickets file counted in one pass and one page
        // read, the filter rows loaded once, the drawings parsed once.
        QCOMPARE(ticketsFile.take(), (QStringList{"read", "read"}));
        QCOMPARE(filterOpenings, 1);
        QCOMPARE(historyChanges.count(), 1);
        QCOMPARE(changed.count(), 1);
        r.expectTicketsView(3, 250, 2, "101");

        // Close without OK: the statistics window closes, the filters are kept
        // in the lottery's folder, its project state is read again; the
        // lottery and its drawings stay as they are.
        Trigger(w, "menu:Statistics|ComprehensiveAnalyze1");
        QVERIFY(OpenedStatisticsWindow());
        Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->setCurrentText("AND");  // on screen, never saved
        PositionLabel(PartOf<PositionPanel>(w), 0)->setText("");
        const std::string keptFilters = r.folder.path() + kAtlantic + "/" + kFiltersDatabaseName;
        QVERIFY(DeleteFileIfExists(keptFilters));
        told.clear();
        filterOpenings = 0;
        ticketsFile.take();
        WhenModal<LotterySelectionWindow>(
            [](LotterySelectionWindow& form) { Named<QPushButton>(form, "RzBitBtn3")->click(); });
        Trigger(w, "menu:File|MnuWelcome");
        QCOMPARE(told, (QStringList{"project state: , sum 36 hidden, " + name + ", OR, page 2, filters open",
                                    "tickets panel: , sum 36 hidden, " + name + ", OR, page 2, filters open",
                                    "filter panel: , sum 36 hidden, " + name + ", OR, page 2, filters open"}));
        QVERIFY(!OpenedStatisticsWindow());
        QVERIFY(FileExists(keptFilters));
        QCOMPARE(ticketsFile.take(), (QStringList{"read", "read"}));
        QCOMPARE(filterOpenings, 1);
        QCOMPARE(historyChanges.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shell.lottery().name, kAtlantic);
        r.data().filterRows.removeObserver(observer);
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    void closingSelectLotteryWithoutOkKeepsTheLotteryAndReloadsItsProjectState() {
        CommandsRun r;
        MainWindow& w = r.w();
        r.data().mainConnection.execute("update filters set Condition='1-2' where ID = 6");
        Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")
            ->setCurrentText("OR");  // changed on screen, never saved
        r.folder.writeFile(kOhio + "/Current_Set.ini", ProjectState() + "SelectedNumbers_1=4 \r\n");
        Trigger(w, "key:Ctrl+A");
        QSignalSpy historyChanges(&w.context(), &ShellContext::historyChanged);

        bool filtersKeptFirst = false;
        WhenModal<LotterySelectionWindow>([&](LotterySelectionWindow& form) {
            filtersKeptFirst = FileExists(r.folder.path() + kOhio + "/" + kFiltersDatabaseName);
            Named<QPushButton>(form, "RzBitBtn3")->click();  // Close
        });
        Trigger(w, "key:Ctrl+Alt+S");

        QVERIFY(filtersKeptFirst);
        QVERIFY(!OpenedStatisticsWindow());
        QCOMPARE(r.run->lottery().name, kOhio);
        QCOMPARE(w.context().lottery().name, kOhio);
        QCOMPARE(r.comboItems(Named<QComboBox>(w, "ComboDrawndata")),
                 (QStringList{"1/2/2003", "1/3/2003", "1/4/2003"}));
        QCOMPARE(historyChanges.count(), 0);
        QCOMPARE(r.filterCondition(6), std::string("1-2"));
        // The project state of the lottery, as its file now holds it.
        QCOMPARE(Named<QComboBox>(PartOf<FilteringPanel>(w), "ComboRight")->currentText(), QString("x"));
        QCOMPARE(PartOf<PositionPanel>(r.w()).selectedNumbers()[0], (TextList{"4"}));
        QCOMPARE(PositionLabel(PartOf<PositionPanel>(w), 0)->text(), QString("Positon 1:"));
    }

    // The drawings editor reached by its controls: when it closes, the list of
    // drawings and the history follow the file once, whether it shrank or grew.
    void theDrawingsEditorsChangesReachTheMainWindowOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("import");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("a line deleted") << "key:Ctrl+Alt+E" << false << QStringList{"1/2/2003", "1/3/2003"};
        QTest::newRow("a longer history imported")
            << "button:BitBtnEditDrawings" << true << QStringList{"1/2/2003", "1/3/2003", "1/4/2003", "1/5/2003"};
    }

    void theDrawingsEditorsChangesReachTheMainWindowOnce() {
        QFETCH(QString, how);
        QFETCH(bool, import);
        QFETCH(QStringList, labels);
        CommandsRun r;
        MainWindow& w = r.w();
        const std::string imported = r.folder.path() + "imported.Txt";
        r.folder.writeFile("imported.Txt",
                           Lines({"1/2/2003 1 2 3", "1/3/2003 4 5 6", "1/4/2003 7 8 9", "1/5/2003 0 0 1"}));
        QSignalSpy historyChanges(&w.context(), &ShellContext::historyChanged);
        WhenModal<DrawingsEditorWindow>([&](DrawingsEditorWindow& editor) {
            if (import) {
                Dialogs::ScriptPath(QString::fromStdString(imported));
                Named<QPushButton>(editor, "RzBitBtn6")->click();
            } else {
                Dialogs::ScriptAnswer(true);
                Named<QPushButton>(editor, "RzBitBtn4")->click();  // delete the selected (last) line
            }
            Named<QPushButton>(editor, "RzBitBtn3")->click();  // Close
        });
        Trigger(w, how);
        QCOMPARE(r.comboItems(Named<QComboBox>(w, "ComboDrawndata")), labels);
        QCOMPARE(Named<QComboBox>(w, "ComboDrawndata")->currentIndex(), labels.size() - 1);
        QCOMPARE(w.context().history()->size(), size_t(labels.size()));
        QCOMPARE(r.run->lottery().lastDrawnNumbers, import ? (IntList{0, 0, 1}) : (IntList{4, 5, 6}));
        QCOMPARE(historyChanges.count(), 1);
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    void theDrawingsUpdateReplacesTheHistoryTheMainWindowShows() {
        CommandsRun r;
        MainWindow& w = r.w();
        const std::string served = Lines({"1/2/2003 1 2 3", "1/3/2003 4 5 6", "1/4/2003 7 8 9", "1/5/2003 2 4 6"});
        r.server.answerWith(HttpAnswer("200 OK", QByteArray::fromStdString(served)));
        QSignalSpy historyChanges(&w.context(), &ShellContext::historyChanged);
        WhenModal<DrawingsUpdateWindow>([](DrawingsUpdateWindow& update) {
            Named<QTimer>(update, "Timer1")->setInterval(0);
            Named<QPushButton>(update, "RzBitBtn1")->click();  // the window closes once the download has ended
        });
        Trigger(w, "key:Ctrl+U");
        QCOMPARE(ReadWholeFile(r.folder.path() + "Drawings/Ohio_Midday_Pick-3.dat"), served);
        QVERIFY(r.server.request().startsWith("GET /download2/drawingsdownload/Ohio_Midday_Pick-3.Txt "));
        QCOMPARE(r.comboItems(Named<QComboBox>(w, "ComboDrawndata")),
                 (QStringList{"1/2/2003", "1/3/2003", "1/4/2003", "1/5/2003"}));
        QCOMPARE(r.run->lottery().lastDrawnNumbers, (IntList{2, 4, 6}));
        QCOMPARE(historyChanges.count(), 1);
    }
};

QTEST_MAIN(MainCommandsTest)
#include "maincommands_test.moc"
