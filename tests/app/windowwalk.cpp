/*
 * Lists every window the program opens with the way a user reaches it, and walks them in one run
 * of the program. Walker puts an event filter on the whole application. reach() records the class
 * it awaits, runs the way's open action, then spins the event loop until that window's Show has
 * scheduled atWindow and it has run, or 5 seconds pass. atWindow reaches the ways whose `from`
 * names this window before it prepares, visits and closes the window, so child windows are visited
 * while their opener stays up. Dialogs that show unawaited and are not on the open path are
 * closed.
 */
#include "windowwalk.h"

#include "app/ui/aboutwindow.h"
#include "app/ui/drawingentrywindow.h"
#include "app/ui/drawingseditorwindow.h"
#include "app/ui/drawingsupdatewindow.h"
#include "app/ui/lotteryselectionwindow.h"
#include "app/ui/maincommands.h"
#include "app/ui/splitdrawingswindow.h"
#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "core/ui/shellcontext.h"
#include "editors/ui/baseconditionwindow.h"
#include "editors/ui/conditiontextwindow.h"
#include "editors/ui/countconditionswindow.h"
#include "editors/ui/drawingsfilterswindow.h"
#include "editors/ui/filterassistantwindow.h"
#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"
#include "editors/ui/lockednumberconditionswindow.h"
#include "filtering/ui/filteringwindow.h"
#include "filtering/ui/filterreportwindow.h"
#include "output/ui/formattedexportwindow.h"
#include "output/ui/printwindow.h"
#include "output/ui/winningscheckwindow.h"
#include "platform/ui/widgets.h"
#include "prediction/ui/drawingsdisplaywindow.h"
#include "prediction/ui/pickednumberswindow.h"
#include "prediction/ui/predictionexportwindow.h"
#include "prediction/ui/predictionwindow.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/numbersstatisticswindow.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticswindow.h"
#include "support/ticketscontrols.h"
#include "tickets/ui/bonusnumberswindow.h"
#include "tickets/ui/gotopagewindow.h"
#include "tickets/ui/numberselectwindow.h"
#include "tickets/ui/numbersfrequencywindow.h"
#include "tickets/ui/numbersinputwindow.h"
#include "tickets/ui/positionpanel.h"

#include "support/namedchild.h"
#include "support/partof.h"
#include "support/statisticscontrols.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using Act = std::function<void(QWidget&)>;

// A command of the main window, the way a user reaches it (see Trigger).
Act Command(const QString& how) {
    // The opener is cast to MainWindow unchecked, so only ways with an empty `from` may use this.
    return [how](QWidget& main) { Trigger(static_cast<MainWindow&>(main), how); };
}

// Presses the button `name` of a window.
Act Press(const QString& name) {
    return [name](QWidget& window) {
        auto* button = window.findChild<QAbstractButton*>(name);
        // A missing button fails the check and returns from the lambda without clicking anything.
        QVERIFY2(button, qPrintable(name));
        button->click();
    };
}

// Calls a handler of a window of class W.
template <class W>
Act Call(void (W::*handler)()) {
    // The cast is unchecked: the opener must really be a W.
    return [handler](QWidget& window) { (static_cast<W&>(window).*handler)(); };
}

// Makes the filter row of `kind` current and opens its condition editor, as
// the "..." button over its Condition cell does.
Act ConditionEditorOf(int kind) {
    return [kind](QWidget& main) {
        FilterPanel& panel = PartOf<FilterPanel>(static_cast<MainWindow&>(main));
        // Kinds below 22 or from 40 up sit on the first tab's base grid, kinds 22 to 39 on the
        // second tab's advanced grid; kind 28, for example, goes to DBGridEhAdv1.
        const bool plain = kind < 22 || kind >= 40;
        panel.findChild<QTabWidget*>("RzPageControl2")->setCurrentIndex(plain ? 0 : 1);
        FilterGrid* grid =
            plain ? panel.findChild<FilterGrid*>("DBGridEhFBase") : panel.findChild<FilterGrid*>("DBGridEhAdv1");
        // With no Condition_Tag column this stays -1, so every index is invalid, no row matches
        // and the search ends in the failure below.
        int tagColumn = -1;
        const auto& columns = grid->datasetModel()->columns();
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].field == "Condition_Tag") tagColumn = static_cast<int>(c);
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, tagColumn).data().toString() == QString::number(kind)) {
                // The row is made current before the panel's handler is called directly, as a
                // click on the button would call it.
                grid->setCurrentIndex(grid->model()->index(row, 2));
                panel.onConditionEditButtonClicked();
                return;
            }
        }
        // Reached only when no row's tag equals the kind.
        QFAIL(qPrintable("no filter row of kind " + QString::number(kind)));
    };
}

// The Hot-Cold Chart of the statistics window: its page's Hot_Hits column
// double-clicked.
void ShowHotColdChart(QWidget& statistics) {
    auto& form = static_cast<StatisticsWindow&>(statistics);
    form.setActivePage(kHotColdPage);
    StatisticGrid& grid = *PageGrid(form, kHotColdPage);
    // Column 5 of the first row is made current, then the double-click handler is called directly,
    // with no mouse event.
    grid.setCurrentIndex(grid.model()->index(0, 5));
    form.onHitsGridDoubleClicked();
}

// Runs `react` when `watched` gets an event of type `type`, as long as it lives.
class EventFilter : public QObject {
public:
    // The filter installs itself on construction and has no parent, so it watches for as long as
    // the scope that declares it lives.
    EventFilter(QObject& watched, QEvent::Type type, std::function<void()> react)
        : type_(type), react_(std::move(react)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) react_();
        // Returning false lets every event go on to the watched object.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> react_;
};

// A filtering run on one checked filter: the filtering dialog, closed
// unvisited once the run ends, then the report of the run.
void FilterAndReport(QWidget& main) {
    auto& w = static_cast<MainWindow&>(main);
    w.context().dataModule().mainConnection.execute(
        "update filters set Checked = '1', Condition = '6-15', IncludePos = '1 2 3' where ID = 6");
    PartOf<FilterPanel>(w).loadFiltersOfPageOnShow();
    Trigger(w, "button:BitBtnFiltering");
}

// The filtering dialog as the filtering command shows it, on a run that
// lasts until the dialog is asked to close: a real run may end, and close its
// dialog, before the visit or during it.
void ShowFilteringDialog(QWidget& main) {
    std::atomic<bool> released = false;
    // The run sleeps 1 ms at a time until the dialog's Close sets `released` or the run is
    // aborted, then reports an aborted end, so the dialog stays up for the walk to visit it.
    const auto heldRun = [&released](const FilteringSnapshot&, const std::atomic<bool>& aborted) {
        while (!released && !aborted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        FilteringResult result;
        result.end = FilteringEnd::Aborted;
        return result;
    };
    FilteringWindow dialog(&main, FilteringSnapshot{},
                           static_cast<MainWindow&>(main).context().dataModule().mainConnection, heldRun);
    // Declared after `dialog`, it is destroyed before the dialog it watches.
    EventFilter releaseOnClose(dialog, QEvent::Close, [&released] { released = true; });
    // exec() blocks here; the walk sees the dialog's Show, visits it within this nested loop and
    // closes it, which releases the run.
    dialog.exec();
}

// The progress window shows only while work runs without the event loop.
void ShowProgress(QWidget& main) {
    auto* progress = new ProgressWindow(&main);
    // show() returns at once, so the walk closes the window after its visit and that close deletes
    // it.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
}

// 120 days of Pick 3 drawings.
std::vector<std::string> WalkDrawings() {
    std::vector<std::string> lines;
    for (int day = 0; day < 120; ++day) {
        // Day 30, for example, gives month 2, date 3 and digits 0, 3 (from 213) and 1 (from 91):
        // "2/3/2003 0 3 1".
        const int month = 1 + day / 28;
        const int date = 1 + day % 28;
        lines.push_back(std::to_string(month) + "/" + std::to_string(date) + "/2003 " + std::to_string(day % 10) + " " +
                        std::to_string((day * 7 + 3) % 10) + " " + std::to_string((day * 3 + 1) % 10));
    }
    return lines;
}

// Every Pick 3 ticket in the tickets file's bytes (ten pages): each drawing wins.
std::string EveryTicket() {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        // Ticket 42 writes "2k4k0ktw": its units, tens and hundreds digits. All 1000 three-digit
        // combinations appear, and a 'p' follows each hundred tickets.
        for (int d : {i % 10, (i / 10) % 10, (i / 100) % 10}) bytes += std::to_string(d) + "k";
        bytes += "tw";
        if ((i + 1) % 100 == 0) bytes += 'p';
    }
    return bytes;
}

// Opens the windows one at a time: the window awaited is the one whose way
// was last taken.
class Walker : public QObject {
public:
    Walker(MainWindow& main, const WindowVisit& visit, const QStringList& only)
        : main_(main), visit_(visit), only_(only) {
        // A filter on qApp sees Show events of every object; the destructor removes it.
        qApp->installEventFilter(this);
    }
    ~Walker() override { qApp->removeEventFilter(this); }

    QStringList walk() {
        // Only top-level ways start here; deeper ones are reached from atWindow.
        for (const WindowWay& way : EveryWindow()) {
            if (way.from.isEmpty() && needed(way)) reach(way, main_);
        }
        return visited_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        // The class is matched exactly by its meta-object, not by inheritance. Some classes serve
        // several ways (NumbersInputWindow, StatisticsWindow, ConditionTextWindow), which is why
        // only one window is awaited at a time.
        if (awaited_ && window->metaObject() == awaited_->type) {
            // Clearing awaited_ keeps a later Show of the same class from being taken for this
            // way. The lambda copies opener_ and done_ so that a nested reach() overwriting them
            // leaves this visit unchanged.
            const WindowWay* way = std::exchange(awaited_, nullptr);
            // Once the show, its first-show work and its layout are over.
            QTimer::singleShot(0, this, [this, way, at = QPointer<QWidget>(window), opener = opener_, done = done_] {
                atWindow(at, *way, opener);
                *done = true;
            });
        } else if (qobject_cast<QDialog*>(window) && !open_.contains(window)) {
            // The close is deferred to the next loop turn rather than done inside the Show event.
            // Windows that are not dialogs are left open.
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }

private:
    // An empty `only` wants every way.
    bool wanted(const WindowWay& way) const { return only_.isEmpty() || only_.contains(way.name); }
    // Visited, or on the way to a window visited.
    bool needed(const WindowWay& way) const {
        // Recursion over child ways: with only {"Statistics of locked numbers"}, its opener
        // "Locked-number conditions editor" is needed too.
        if (wanted(way)) return true;
        for (const WindowWay& next : EveryWindow()) {
            if (next.from == way.name && needed(next)) return true;
        }
        return false;
    }

    void reach(const WindowWay& way, QWidget& opener) {
        awaited_ = &way;
        opener_ = &opener;
        // Each reach gets a fresh flag, so a callback still pending from an earlier way cannot end
        // this wait.
        done_ = std::make_shared<bool>(false);
        const auto done = done_;
        way.open(opener);  // a modal window has been visited and closed when this returns
        QElapsedTimer waited;
        waited.start();
        while (!*done && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        // If it never showed, the pointer is cleared so that a later Show of the same class is not
        // taken for it.
        if (awaited_ == &way) awaited_ = nullptr;  // it never showed
    }

    void atWindow(const QPointer<QWidget>& window, const WindowWay& way, const QPointer<QWidget>& opener) {
        // These checks run inside a posted callback, so the window may already be gone or hidden.
        if (!window || !window->isVisible()) return;  // it closed before its visit
        // On screen, as a user sees it before using it to open the next.
        if (!QTest::qWaitForWindowExposed(window.data()) || !window) return;
        // While listed here, a further Show of this window is not taken for a stray dialog and
        // closed.
        open_ << window.data();
        for (const WindowWay& next : EveryWindow()) {
            // Children are reached in a nested event loop inside this callback; each `window`
            // check guards against the window being deleted meanwhile.
            if (next.from == way.name && needed(next) && window) reach(next, *window);
        }
        // prepare runs after the children, so they are reached from the window as it opened.
        if (window && way.prepare) way.prepare(*window);
        if (window && window->isVisible() && wanted(way)) {
            visited_ << way.name;
            // If the opener has been deleted, the main window is passed in its place.
            visit_(*window, opener ? *opener : main_, way);
        }
        open_.removeAll(window.data());
        // Closing a modal window ends its exec(), which lets its way's open() return in the
        // caller's reach().
        if (window && window->isVisible()) window->close();
    }

    MainWindow& main_;
    // Held by reference: the caller's visit function must outlive the walk.
    const WindowVisit& visit_;
    QStringList only_;
    // Points into the static list EveryWindow returns, so it stays valid.
    const WindowWay* awaited_ = nullptr;
    QPointer<QWidget> opener_;
    std::shared_ptr<bool> done_;
    // Only these dialogs escape the filter's closing.
    QList<QWidget*> open_;  // the windows on the way to the one awaited
    QStringList visited_;
};

}  // namespace

const std::vector<WindowWay>& EveryWindow() {
    // Built once on first call; reach() keeps addresses of these entries. A way must come after
    // the way that opens it only as far as its `from` name is concerned; order here is the walk's
    // order.
    static const std::vector<WindowWay> windows = {
        {"Select Lottery", &LotterySelectionWindow::staticMetaObject, "", Command("menu:File|MnuWelcome")},
        {"Create a New Lottery", &NewLotteryWindow::staticMetaObject, "Select Lottery", Press("RzBitBtn1")},
        {"Edit Drawings", &DrawingsEditorWindow::staticMetaObject, "", Command("menu:File|EditDraings")},
        {"Add Drawings", &DrawingEntryWindow::staticMetaObject, "Edit Drawings", Press("RzBitBtn2")},
        {"Split Drawings", &SplitDrawingsWindow::staticMetaObject, "Edit Drawings", Press("splitRzBitBtn1")},
        {"Update Drawings", &DrawingsUpdateWindow::staticMetaObject, "", Command("menu:File|DrawingsUpdate2")},
        {"Statistics", &StatisticsWindow::staticMetaObject, "", Command("menu:Statistics|SumAnalyze1")},
        {"Hot-Cold Chart", &KeylessDialog::staticMetaObject, "Statistics", ShowHotColdChart},
        {"Tickets Numbers Statistics", &NumbersStatisticsWindow::staticMetaObject, "", Command("button:RzBitBtn11")},
        {"Bonus numbers", &BonusNumbersWindow::staticMetaObject, "", Command("menu:&Tickets(&T)|AddBounsNumber1")},
        {"Numbers frequency", &NumbersFrequencyWindow::staticMetaObject, "",
         Command("menu:&Tickets(&T)|NumbersFrequency1")},
        {"Print to Paper", &PrintWindow::staticMetaObject, "", Command("button:BitBtnPrint")},
        // With the winning tickets of the last drawing.
        {"Check Winning", &WinningsCheckWindow::staticMetaObject, "", Command("button:BitBtnCheckWin"),
         Press("BtnPost")},
        {"Formate Export", &FormattedExportWindow::staticMetaObject, "", Command("button:RzBitBtn13")},
        {"Prediction", &PredictionWindow::staticMetaObject, "", Command("tool:BttPrediction")},
        {"Drawings display", &DrawingsDisplayWindow::staticMetaObject, "Prediction",
         Call(&PredictionWindow::onDisplayClicked)},
        {"Prediction export", &PredictionExportWindow::staticMetaObject, "Prediction",
         Call(&PredictionWindow::onExportClicked)},
        {"Picked numbers", &PickedNumbersWindow::staticMetaObject, "Prediction",
         Call(&PredictionWindow::onPickClicked)},
        {"About", &AboutWindow::staticMetaObject, "", Command("menu:&Help(H)|About1")},
        {"Watch Video Tutorial", &VideoListWindow::staticMetaObject, "", Command("tool:BtnVideo")},
        {"Goto Specify Page", &GotoPageWindow::staticMetaObject, "", Command("popup:PopupMenu3|Goto1")},
        {"Input Numbers", &NumbersInputWindow::staticMetaObject, "", Command("button:RzButton82")},
        {"Random count", &NumbersInputWindow::staticMetaObject, "",
         [](QWidget& main) {
             PositionPanel& positions = PartOf<PositionPanel>(main);
             PickBox(positions, 0)->setCurrentIndex(0);  // "Random"
             // The handler is called directly, as a change of the box would call it.
             positions.onPosition1PickChanged();
         }},
        {"Filter assistant", &FilterAssistantWindow::staticMetaObject, "", Command("button:gensteRzBitBtn")},
        {"Base condition editor", &BaseConditionWindow::staticMetaObject, "", ConditionEditorOf(1)},
        {"Count conditions editor", &CountConditionsWindow::staticMetaObject, "", ConditionEditorOf(22)},
        {"Number Select Panel", &NumberSelectWindow::staticMetaObject, "Count conditions editor",
         Press("senumberRzBitBtn")},
        {"Count conditions text editor", &ConditionTextWindow::staticMetaObject, "Count conditions editor",
         Press("editBitBtn")},
        {"Locked-number conditions editor", &LockedNumberConditionsWindow::staticMetaObject, "", ConditionEditorOf(28)},
        {"Statistics of locked numbers", &StatisticsWindow::staticMetaObject, "Locked-number conditions editor",
         Press("StatisticBitBtn")},
        {"Drawings filters editor", &DrawingsFiltersWindow::staticMetaObject, "", ConditionEditorOf(38)},
        {"Condition text editor", &ConditionTextWindow::staticMetaObject, "Drawings filters editor",
         Press("editBitBtn")},
        {"Filtering", &FilteringWindow::staticMetaObject, "", ShowFilteringDialog},
        {"Filters Report", &FilterReportWindow::staticMetaObject, "", FilterAndReport},
        {"Progress", &ProgressWindow::staticMetaObject, "", ShowProgress},
    };
    return windows;
}

QStringList EveryWindowName() {
    QStringList names;
    // Same order as EveryWindow, with repeats if two ways share a name.
    for (const WindowWay& way : EveryWindow()) names << way.name;
    return names;
}

QString NotVisited(const QStringList& visited, const QStringList& names) {
    QStringList faults;
    for (const QString& name : names) {
        // With visited {"About", "About"} and names {"About", "Print to Paper"}, the result is
        // "About visited 2 times, Print to Paper visited 0 times"; "" means each name was visited
        // exactly once.
        if (visited.count(name) != 1) faults << QString("%1 visited %2 times").arg(name).arg(visited.count(name));
    }
    return faults.join(", ");
}

WalkRun::WalkRun()
    : CommandsRun([](const TestProgramFolder& folder) {
          folder.writeDrawings("Ohio_Midday_Pick-3.dat", WalkDrawings());
          folder.writeFile("Data/Tickets.Txt", EveryTicket());
          // A logical condition the filtering command takes.
          std::string state = ProjectState();
          // ProjectState() must contain the key: erase(pos) drops it and everything after it.
          state.erase(state.find("RightCountValue="));
          folder.writeFile(kOhio + "/Current_Set.ini", state);
      }) {
    // Reloads the view so the tickets file written above is shown.
    PartOf<TicketsPanel>(w()).reloadTicketsView();
    Named<QPushButton>(w(), "BitBtnPrint")->setFocus();  // no text box takes the shortcuts' keys
}

QStringList WalkWindows(MainWindow& main, const WindowVisit& visit, const QStringList& only) {
    // The Walker is a temporary, so its application-wide filter is removed as soon as walk()
    // returns.
    return Walker(main, visit, only).walk();
}
