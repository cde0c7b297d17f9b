// The program with the keyboard: Tab through the main window and every
// window its commands open, Tab out of the grids, Escape in each window,
// and the owner of every window, message box and file dialog (Qt Test,
// offscreen, scripted dialogs).
#include "app/ui/drawingsform.h"
#include "app/ui/lotteryform.h"
#include "app/ui/maincommands.h"
#include "editors/ui/adv1form.h"
#include "editors/ui/adv3form.h"
#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"
#include "filtering/ui/filterrepform.h"
#include "output/ui/checkform.h"
#include "prediction/ui/exportform.h"
#include "prediction/ui/predictionform.h"
#include "statistics/ui/numstatform.h"
#include "statistics/ui/statisticform.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/randomform.h"
#include "tickets/ui/ticketspanel.h"

#include "platform/ui/guard.h"

#include "commandsrun.h"
#include "support/shownsofar.h"
#include "support/tabwalk.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Act = std::function<void(QWidget&)>;

// Presses the push button `name` of a window.
Act Press(const QString& name) {
    return [name](QWidget& window) {
        auto* button = window.findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    };
}

// Calls a handler of a window of class W.
template <class W>
Act Call(void (W::*handler)()) {
    return [handler](QWidget& window) { (static_cast<W&>(window).*handler)(); };
}

// A modal window reached from the main window: a command of the main window
// opens the first window, and the act of each window on the way opens the next.
struct Way {
    std::function<void(TfrmMaim&)> command;
    std::vector<std::pair<QString, Act>> through;  // the windows on the way (class) and what opens the next
    QString target;                                // the class of the window reached
};

std::function<void(TfrmMaim&)> Command(const QString& how) {
    return [how](TfrmMaim& w) { Trigger(w, how); };
}

// Makes the filter row of `kind` current and opens its condition editor, as
// the "..." button over its Condition cell does.
std::function<void(TfrmMaim&)> ConditionEditorOf(int kind) {
    return [kind](TfrmMaim& w) {
        FilterPanel& panel = *w.Filters;
        const bool plain = kind < 22 || kind >= 40;
        panel.RzPageControl2->setCurrentIndex(plain ? 0 : 1);
        FilterGrid* grid = plain ? panel.DBGridEhFBase : panel.DBGridEhAdv1;
        int tagColumn = -1;
        const auto& columns = grid->datasetModel()->columns();
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].field == "Condition_Tag") tagColumn = static_cast<int>(c);
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, tagColumn).data().toString() == QString::number(kind)) {
                grid->setCurrentIndex(grid->model()->index(row, 2));
                panel.condDBEditEhEditButtons0Click();
                return;
            }
        }
        QFAIL(qPrintable("no filter row of kind " + QString::number(kind)));
    };
}

// Follows `way` from the main window, runs `check` on the window it reaches
// (with the window that opened it), then closes every window it opened.
// Returns false when the window never came up.
bool OnWindow(CommandsRun& r, const Way& way, const std::function<void(QWidget& window, QWidget& opener)>& check) {
    size_t passed = 0;
    bool reached = false;
    QPointer<QWidget> opener = &r.w();
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(5);
    int ticksLeft = 2000;  // then the way is given up, and its windows closed
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (reached || --ticksLeft < 0) {
            modal->close();
            return;
        }
        if (modal == last) return;
        const QString shown = modal->metaObject()->className();
        if (passed < way.through.size() && shown == way.through[passed].first) {
            last = modal;
            const Act act = way.through[passed++].second;
            QMetaObject::invokeMethod(modal, [act, window = QPointer<QWidget>(modal), &opener] {
                if (!window) return;
                opener = window;
                act(*window);
            }, Qt::QueuedConnection);
            return;
        }
        if (passed == way.through.size() && shown == way.target) {
            reached = true;
            last = modal;
            check(*modal, *opener);
        }
    });
    poll.start();
    way.command(r.w());
    // The command returns once its windows have closed.
    return reached;
}

// Every modal window the main window's commands open, and how to reach it.
struct Reached {
    const char* name;
    Way way;
    bool ticketsShown = false;
};

std::vector<Reached> ModalWindows() {
    return {
        {"Select Lottery", {Command("menu:File|MnuWelcome"), {}, "TLotteryForm"}},
        {"Create a New Lottery", {Command("menu:File|MnuWelcome"), {{"TLotteryForm", Press("RzBitBtn1")}}, "TNewLotteryForm"}},
        {"Edit Drawings", {Command("menu:File|EditDraings"), {}, "TDrawingsForm"}},
        {"Add Drawings", {Command("menu:File|EditDraings"), {{"TDrawingsForm", Press("RzBitBtn2")}}, "TAddInsertForm"}},
        {"Split Drawings", {Command("menu:File|EditDraings"), {{"TDrawingsForm", Press("splitRzBitBtn1")}}, "TSplitForm"}},
        {"Update Drawings", {Command("menu:File|DrawingsUpdate2"), {}, "TupdateForm"}},
        {"Print to Paper", {Command("button:BitBtnPrint"), {}, "TprintForm"}, true},
        {"Check Winning", {Command("button:BitBtnCheckWin"), {}, "TcheckForm"}},
        {"Formate Export", {Command("button:RzBitBtn13"), {}, "TforexpForm"}},
        {"Tickets Numbers Statistics", {Command("button:RzBitBtn11"), {}, "TnumstatForm"}},
        {"Prediction", {Command("tool:BttPrediction"), {}, "TPredictionForm"}},
        {"Picked numbers", {Command("tool:BttPrediction"), {{"TPredictionForm", Call(&TPredictionForm::getnumSpeedButtonClick)}}, "TgetmnuForm"}},
        {"Drawings display", {Command("tool:BttPrediction"), {{"TPredictionForm", Call(&TPredictionForm::setSpeedButtonClick)}}, "TdrdisForm"}},
        {"Prediction export", {Command("tool:BttPrediction"), {{"TPredictionForm", Call(&TPredictionForm::expSpeedButtonClick)}}, "TexportForm"}},
        {"Bonus numbers", {Command("menu:&Tickets(&T)|AddBounsNumber1"), {}, "TbounsForm"}, true},
        {"Numbers frequency", {Command("menu:&Tickets(&T)|NumbersFrequency1"), {}, "TfrequencyForm"}, true},
        {"Goto Specify Page", {Command("popup:PopupMenu3|Goto1"), {}, "TgotoForm"}, true},
        {"Input Numbers", {Command("button:RzButton82"), {}, "TrandomForm"}},
        {"Random count", {[](TfrmMaim& w) {
                              w.Position->PickBoxes[0]->setCurrentIndex(0);  // "Random"
                              w.Position->RzComboBox1Change();
                          }, {}, "TrandomForm"}},
        {"Filter assistant", {Command("button:gensteRzBitBtn"), {}, "TassistantfilterForm"}},
        {"About", {Command("menu:&Help(H)|About1"), {}, "TaboutForm"}},
        {"Watch Video Tutorial", {Command("tool:BtnVideo"), {}, "TFormVideo"}},
        {"Base condition editor", {ConditionEditorOf(1), {}, "TbasefiltersForm"}},
        {"Count conditions editor", {ConditionEditorOf(22), {}, "Tadv1Form"}},
        {"Number Select Panel", {ConditionEditorOf(22), {{"Tadv1Form", Press("senumberRzBitBtn")}}, "TnumPanelForm"}},
        {"Locked-number conditions editor", {ConditionEditorOf(28), {}, "Tadv2Form"}},
        {"Drawings filters editor", {ConditionEditorOf(38), {}, "Tadv3Form"}},
        {"Condition text editor", {ConditionEditorOf(38), {{"Tadv3Form", Press("editBitBtn")}}, "TftexteditForm"}},
    };
}

// The windows where Escape presses nothing and does not close.
bool EscapeClosesNothingIn(const QString& windowClass) {
    return QStringList{"Tadv1Form", "Tadv2Form", "Tadv3Form", "TftexteditForm"}.contains(windowClass);
}

void AddWindowRows() {
    QTest::addColumn<int>("index");
    const auto windows = ModalWindows();
    for (size_t i = 0; i < windows.size(); ++i) QTest::newRow(windows[i].name) << static_cast<int>(i);
}

std::unique_ptr<CommandsRun> RunFor(const Reached& reached) {
    auto r = std::make_unique<CommandsRun>();
    if (reached.ticketsShown) r->showTickets({"1 2 3", "4 5 6", "7 8 9"});
    r->w().Commands->BitBtnPrint->setFocus();  // no text box takes the shortcuts' keys
    return r;
}

// The grids of a window that show rows for reading: every item view that
// takes the focus by Tab, but the filter grids, whose Tab moves between cells.
std::vector<QAbstractItemView*> ReadOnlyGrids(QWidget& window) {
    std::vector<QAbstractItemView*> grids;
    for (auto* view : window.findChildren<QAbstractItemView*>()) {
        if (view->window() != &window || qobject_cast<FilterGrid*>(view)) continue;
        if ((view->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || view->focusProxy()) continue;
        if (view->isHidden()) continue;  // a grid its window keeps hidden
        grids.push_back(view);
    }
    return grids;
}

// What is wrong with Tab, Shift+Tab and Ctrl+Tab in a read-only grid: Tab and
// Shift+Tab leave it, and Ctrl+Tab does not move it from row to row.
QStringList TabFaultsOfGrid(QAbstractItemView& grid) {
    QStringList faults;
    BringPageToFront(&grid);
    if (!grid.isVisible() || !grid.isEnabled()) return faults;
    if (grid.model() && grid.model()->rowCount() > 1) {
        grid.setCurrentIndex(grid.model()->index(0, std::max(grid.currentIndex().column(), 0)));
    }
    ActivateWindowOf(grid);
    for (const bool backwards : {false, true}) {
        grid.setFocus(Qt::TabFocusReason);
        PressTab(backwards);
        if (QApplication::focusWidget() == &grid) faults << ControlName(&grid) + (backwards ? " keeps Shift+Tab" : " keeps Tab");
    }
    grid.setFocus(Qt::TabFocusReason);
    const QModelIndex before = grid.currentIndex();
    QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
    if (QApplication::focusWidget() == &grid && grid.currentIndex() != before) faults << ControlName(&grid) + " moves on Ctrl+Tab";
    return faults;
}

}  // namespace

class KeyboardWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setApplicationDisplayName("Halvicor"); }

    // From the control that has the focus when the window opens, Tab passes
    // every control once and comes back to it.
    void tabWalksTheMainWindowThroughEveryControlOnce() {
        CommandsRun r;
        r.showTickets({"1 2 3", "4 5 6", "7 8 9"});
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && first->window() == &r.w());
        const TabWalk walk = WalkTab(*first);
        QVERIFY2(TabWalkFaults(r.w(), walk).isEmpty(),
                 qPrintable(TabWalkFaults(r.w(), walk).join('\n') + "\nwalked: " + ControlNames(walk.entered).join(", ")));
        // Shift+Tab walks the same controls the other way.
        const TabWalk back = WalkTab(*first, 2000, true);
        std::vector<QWidget*> reversed(walk.entered.rbegin(), walk.entered.rend() - 1);
        reversed.insert(reversed.begin(), first);
        QCOMPARE(ControlNames(back.entered), ControlNames(reversed));
    }

    void theMainWindowsPanesFollowEachOtherLeftToRight() {
        CommandsRun r;
        TfrmMaim& w = r.w();
        const TabWalk walk = WalkTab(*w.ComboDrawndata);
        const auto at = [&](QWidget* control) {
            return std::find(walk.entered.begin(), walk.entered.end(), control) - walk.entered.begin();
        };
        // Lottery box, picker, positions; filters and filtering; tickets.
        QVERIFY(at(w.ComboDrawndata) < at(w.Tickets->ballsRzComboBox));
        QVERIFY(at(w.Tickets->ballsRzComboBox) < at(w.Position->InputButtons[0]));
        QVERIFY(at(w.Position->InputButtons[0]) < at(w.Filters->DBGridEhFBase));
        QVERIFY(at(w.Filters->DBGridEhFBase) < at(w.Commands->BitBtnPrint));
        QVERIFY(at(w.Commands->BitBtnPrint) < at(w.Tickets->DBGridEhTickets));
    }

    // Tab moves from cell to cell; past the last cell of the last row, and on
    // Ctrl+Tab from any cell, the focus goes on to the next control; the
    // Shift versions go back. The page control around the grid keeps its page.
    void theFilterGridsLetTabAndCtrlTabOutAtTheirEnds_data() {
        QTest::addColumn<bool>("advanced");
        QTest::newRow("Base Filters") << false;
        QTest::newRow("Advanced Filters") << true;
    }
    void theFilterGridsLetTabAndCtrlTabOutAtTheirEnds() {
        QFETCH(bool, advanced);
        CommandsRun r;
        FilterPanel& panel = *r.w().Filters;
        panel.RzPageControl2->setCurrentIndex(advanced ? 1 : 0);
        FilterGrid& grid = advanced ? *panel.DBGridEhAdv1 : *panel.DBGridEhFBase;
        QAbstractItemModel& rows = *grid.model();
        QVERIFY(rows.rowCount() > 2);
        const auto shownColumns = [&] {
            std::vector<int> columns;
            for (int c = 0; c < rows.columnCount(); ++c)
                if (!grid.isColumnHidden(c)) columns.push_back(c);
            return columns;
        }();
        const QModelIndex firstCell = rows.index(0, shownColumns.front());
        const QModelIndex lastCell = rows.index(rows.rowCount() - 1, shownColumns.back());
        const auto focusCell = [&](const QModelIndex& cell) {
            grid.setFocus(Qt::TabFocusReason);
            grid.setCurrentIndex(cell);
        };
        // Within the grid.
        focusCell(rows.index(0, shownColumns.back()));
        PressTab();
        QCOMPARE(QApplication::focusWidget(), &grid);
        QCOMPARE(grid.currentIndex(), rows.index(1, shownColumns.front()));
        PressTab(true);
        QCOMPARE(grid.currentIndex(), rows.index(0, shownColumns.back()));
        // Past the ends.
        focusCell(lastCell);
        PressTab();
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != &grid);
        QCOMPARE(grid.currentIndex(), lastCell);
        focusCell(firstCell);
        PressTab(true);
        QWidget* previous = QApplication::focusWidget();
        QVERIFY(previous != &grid);
        // Ctrl+Tab and Ctrl+Shift+Tab from a cell in the middle.
        const QModelIndex middle = rows.index(1, shownColumns[1]);
        focusCell(middle);
        QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), next);
        focusCell(middle);
        QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), previous);
        QCOMPARE(grid.currentIndex(), middle);
        QCOMPARE(panel.RzPageControl2->currentIndex(), advanced ? 1 : 0);
    }

    void theTicketsGridLetsTabOut() {
        CommandsRun r;
        r.showTickets({"1 2 3", "4 5 6", "7 8 9"});
        QStringList faults = TabFaultsOfGrid(*r.w().Tickets->DBGridEhTickets);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // In every window a command opens: Tab passes every control once and
    // comes back; the grids let Tab and Shift+Tab out.
    void everyWindowsTabChainPassesEveryControlOnce_data() { AddWindowRows(); }
    void everyWindowsTabChainPassesEveryControlOnce() {
        QFETCH(int, index);
        const Reached reached = ModalWindows()[static_cast<size_t>(index)];
        const auto r = RunFor(reached);
        QStringList faults;
        QVERIFY(OnWindow(*r, reached.way, [&](QWidget& window, QWidget&) {
            ActivateWindowOf(window);
            QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : TabStops(window).front();
            const TabWalk walk = WalkTab(*first);
            faults << TabWalkFaults(window, walk);
            for (QAbstractItemView* grid : ReadOnlyGrids(window)) faults << TabFaultsOfGrid(*grid);
            if (!faults.isEmpty()) faults << "walked: " + ControlNames(walk.entered).join(", ");
        }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every window a command opens is owned by the window that opens it, and
    // Escape closes it as its close box does, except where it closes nothing.
    void escapeDoesWhatTheCloseBoxDoes_data() { AddWindowRows(); }
    void escapeDoesWhatTheCloseBoxDoes() {
        QFETCH(int, index);
        const Reached reached = ModalWindows()[static_cast<size_t>(index)];
        const auto r = RunFor(reached);
        bool owned = false;
        bool closed = false;
        QVERIFY(OnWindow(*r, reached.way, [&](QWidget& window, QWidget& opener) {
            owned = window.parentWidget() == &opener;
            ActivateWindowOf(window);
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == &window ? focused : &window, Qt::Key_Escape);
            closed = !window.isVisible();
        }));
        QVERIFY(owned);
        QCOMPARE(closed, !EscapeClosesNothingIn(reached.way.target));
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // The statistics window stays on top: its save dialog and replace
    // question show over it, and Escape closes it.
    void theStatisticsWindowOwnsItsSaveDialogAndClosesOnEscape() {
        CommandsRun r;
        Trigger(r.w(), "menu:Statistics|SumAnalyze1");
        TstatisticForm* window = OpenStatisticForm();
        QVERIFY(window);
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window->parentWidget(), &r.w());
        const QString existing = QString::fromStdString(r.folder.path() + "sums.txt");
        r.folder.writeFile("sums.txt", "old");
        Dialogs::ClearShown();
        Dialogs::ScriptPath(existing);
        window->SaveGridToTxtT1Click();
        const auto& shown = Dialogs::ShownSoFar();
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].kind + " " + shown[1].kind, QString("save question"));
        QCOMPARE(shown[0].owner.data(), window);
        QCOMPARE(shown[1].owner.data(), window);

        window->activateWindow();
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QVERIFY(!OpenStatisticForm() || !window->isVisible());
    }

    // The filter report stays open on Escape; its save dialog shows over it.
    void theFilterReportOwnsItsSaveDialogAndKeepsEscape() {
        CommandsRun r;
        Trigger(r.w(), "popup:PopupMenu2|FiltersReport1");
        TfilterrepForm* report = r.w().Commands->filterrepForm;
        QVERIFY(report->isVisible());
        QCOMPARE(report->parentWidget(), &r.w());
        Dialogs::ClearShown();
        report->SaveGridToTxtT1Click();
        QCOMPARE(ShownOfKind("save").size(), size_t(1));
        QCOMPARE(ShownOfKind("save")[0].owner.data(), report);
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(report->isVisible());
        report->close();
    }

    // Message boxes and file dialogs show over the window whose command opens them.
    void theBoxesOfAWindowShowOverIt_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("kind");
        const auto windows = ModalWindows();
        const auto row = [&](const char* window, const char* kind) {
            for (size_t i = 0; i < windows.size(); ++i)
                if (QString(windows[i].name) == window) QTest::newRow(window) << static_cast<int>(i) << QString(kind);
        };
        row("Check Winning", "save");
        row("Tickets Numbers Statistics", "save");
        row("Prediction", "save");
        row("Prediction export", "save");
        row("Create a New Lottery", "message");
        row("Random count", "message");
        row("Count conditions editor", "message");
        row("Drawings filters editor", "message");
        row("Edit Drawings", "error");
    }
    void theBoxesOfAWindowShowOverIt() {
        QFETCH(int, index);
        QFETCH(QString, kind);
        const Reached reached = ModalWindows()[static_cast<size_t>(index)];
        const auto r = RunFor(reached);
        QString shownOver = "nothing shown";
        QVERIFY(OnWindow(*r, reached.way, [&](QWidget& window, QWidget&) {
            Dialogs::ClearShown();
            ShowABox(window);
            const auto shown = ShownOfKind(kind);
            if (shown.empty()) return;
            const QWidget* owner = shown.back().owner;
            shownOver = owner == &window ? "the window" : owner ? ControlName(owner) : "no window";
        }));
        QCOMPARE(shownOver, QString("the window"));
    }

private:
    // Makes the window show a box of its own: a save dialog, a refusal or an error.
    static void ShowABox(QWidget& window) {
        if (auto* check = qobject_cast<TcheckForm*>(&window)) return check->SaveGridToTxtT1Click();
        if (auto* numbers = qobject_cast<TnumstatForm*>(&window)) return numbers->SaveGridToTxtT1Click();
        if (auto* prediction = qobject_cast<TPredictionForm*>(&window)) return prediction->SaveGridToTxtT1Click();
        if (auto* exporting = qobject_cast<TexportForm*>(&window)) return exporting->RzBitBtn2Click();
        if (auto* creation = qobject_cast<TNewLotteryForm*>(&window)) {
            creation->Edit1->setText("a/b");
            return creation->RzBitBtn2Click();
        }
        if (auto* input = qobject_cast<TrandomForm*>(&window)) {
            input->Edit1->setText("x");
            return input->BitBtnOkClick();
        }
        if (auto* items = qobject_cast<Tadv1Form*>(&window)) return items->addBitBtnClick();
        if (auto* drawings = qobject_cast<Tadv3Form*>(&window)) {
            drawings->Configure(39, "");
            return drawings->BitBtnOkClick();
        }
        if (auto* editor = qobject_cast<TDrawingsForm*>(&window)) {
            editor->RzEdit1->setText("not a drawing");
            return editor->RzBitBtn1->click();  // the refusal reaches the error box
        }
        QFAIL("no box to show in this window");
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Halvicor");
    KeyboardWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_window_test.moc"
