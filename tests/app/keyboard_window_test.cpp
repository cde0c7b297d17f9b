// The program with the keyboard: Tab through the main window and every
// window its commands open, Tab out of the grids, Escape in each window,
// and the owner of every window, message box and file dialog (Qt Test,
// offscreen, scripted dialogs).
#include "app/ui/drawingseditorwindow.h"
#include "app/ui/lotteryselectionwindow.h"
#include "app/ui/maincommands.h"
#include "editors/ui/countconditionswindow.h"
#include "editors/ui/drawingsfilterswindow.h"
#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"
#include "filtering/ui/filterreportwindow.h"
#include "output/ui/winningscheckwindow.h"
#include "prediction/ui/predictionexportwindow.h"
#include "prediction/ui/predictionwindow.h"
#include "statistics/ui/numbersstatisticswindow.h"
#include "statistics/ui/statisticswindow.h"
#include "tickets/ui/numbersinputwindow.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/ticketspanel.h"

#include "platform/ui/escapekept.h"
#include "platform/ui/guard.h"
#include "platform/ui/readablecolours.h"

#include "support/namedchild.h"
#include "support/partof.h"
#include "support/shownsofar.h"
#include "support/tabwalk.h"
#include "support/ticketscontrols.h"
#include "windowwalk.h"

#include <QAbstractItemView>
#include <QHash>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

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

// Tab in a window with one control, a button (the filtering dialog's
// "Abort"): the focus stays on it, which is where the walk comes back to.
TabWalk StayOnTheOnlyStop(QWidget& only) {
    TabWalk walk;
    ActivateWindowOf(only);
    only.setFocus(Qt::TabFocusReason);
    walk.entered.push_back(QApplication::focusWidget());
    PressTab();
    walk.backAtFirst = QApplication::focusWidget() == &only && !qobject_cast<QAbstractItemView*>(&only);
    return walk;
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
        if (QApplication::focusWidget() == &grid)
            faults << ControlName(&grid) + (backwards ? " keeps Shift+Tab" : " keeps Tab");
    }
    grid.setFocus(Qt::TabFocusReason);
    const QModelIndex before = grid.currentIndex();
    QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
    if (QApplication::focusWidget() == &grid && grid.currentIndex() != before)
        faults << ControlName(&grid) + " moves on Ctrl+Tab";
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
        QVERIFY2(
            TabWalkFaults(r.w(), walk).isEmpty(),
            qPrintable(TabWalkFaults(r.w(), walk).join('\n') + "\nwalked: " + ControlNames(walk.entered).join(", ")));
        // Shift+Tab walks the same controls the other way.
        const TabWalk back = WalkTab(*first, 2000, true);
        std::vector<QWidget*> reversed(walk.entered.rbegin(), walk.entered.rend() - 1);
        reversed.insert(reversed.begin(), first);
        QCOMPARE(ControlNames(back.entered), ControlNames(reversed));
    }

    void theMainWindowsPanesFollowEachOtherLeftToRight() {
        CommandsRun r;
        MainWindow& w = r.w();
        const TabWalk walk = WalkTab(*Named<QComboBox>(w, "ComboDrawndata"));
        const auto at = [&](QWidget* control) {
            return std::find(walk.entered.begin(), walk.entered.end(), control) - walk.entered.begin();
        };
        // Lottery box, picker, positions; filters and filtering; tickets.
        QVERIFY(at(Named<QComboBox>(w, "ComboDrawndata")) < at(GameBox(PartOf<TicketsPanel>(w))));
        QVERIFY(at(GameBox(PartOf<TicketsPanel>(w))) < at(PositionInputButton(PartOf<PositionPanel>(w), 0)));
        QVERIFY(at(PositionInputButton(PartOf<PositionPanel>(w), 0)) <
                at(PartOf<FilterPanel>(w).findChild<FilterGrid*>("DBGridEhFBase")));
        QVERIFY(at(PartOf<FilterPanel>(w).findChild<FilterGrid*>("DBGridEhFBase")) <
                at(Named<QPushButton>(w, "BitBtnPrint")));
        QVERIFY(at(Named<QPushButton>(w, "BitBtnPrint")) < at(TicketsGrid(PartOf<TicketsPanel>(w))));
    }

    // The tool bar's buttons come in the order they show between the last
    // pane and the first: Tab goes round from the tickets to the bar, and on
    // to the drawn index; its arrow ("More Tools") after the buttons on the bar.
    void theToolBarComesBetweenTheLastPaneAndTheFirst_data() { toolBarWidths(); }
    void theToolBarComesBetweenTheLastPaneAndTheFirst() {
        QFETCH(bool, narrow);
        CommandsRun r;
        toolBarOfWidth(r.w(), narrow);
        const TabWalk walk = WalkTab(*Named<QComboBox>(r.w(), "ComboDrawndata"));
        QVERIFY(walk.backAtFirst);
        QStringList shown;
        for (QWidget* control : toolBarControlsShown(r.w())) shown << ControlName(control);
        QStringList tail;
        for (auto at = walk.entered.end() - std::min<qsizetype>(shown.size() + 1, walk.entered.size());
             at != walk.entered.end(); ++at) {
            tail << ControlName(*at);
        }
        QCOMPARE(tail.mid(1), shown);
        QVERIFY2(PartOf<TicketsPanel>(r.w()).ticketsArea()->isAncestorOf(
                     walk.entered[walk.entered.size() - shown.size() - 1]),
                 qPrintable(tail.first()));
        QCOMPARE(toolBarArrow(r.w())->isVisible(), narrow);
    }

    // The tool bar's button that has the focus shows it with a mark that
    // stands out from the bar at 3:1 at least (the style's own is a pale tint).
    void theToolBarShowsWhichButtonHasTheFocus() {
        CommandsRun r;
        auto* bar = r.w().findChild<QToolBar*>("ToolBar");
        QWidget* save = bar->widgetForAction(ActionNamed(bar, "BtnSave"));
        const QImage plain = save->grab().toImage();
        ActivateWindowOf(*save);
        save->setFocus(Qt::TabFocusReason);
        const QImage focused = save->grab().toImage();
        QCOMPARE(focused.size(), plain.size());
        const QColor background = bar->palette().color(QPalette::Window);
        double mark = 1;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == plain.pixel(x, y)) continue;
                mark = std::max(mark, ContrastRatio(focused.pixel(x, y), background));
            }
        }
        QVERIFY2(mark >= 3, qPrintable(QString::number(mark)));
    }

    // Load Project, which only the tool bar holds, is reached with keys alone:
    // Tab from where the window opens with the focus, Space on "More Tools"
    // where the bar has no room for it, Tab on to it, and Space.
    void loadProjectIsReachedWithKeysAlone_data() { toolBarWidths(); }
    void loadProjectIsReachedWithKeysAlone() {
        QFETCH(bool, narrow);
        CommandsRun r;
        QToolBar* bar = toolBarOfWidth(r.w(), narrow);
        QWidget* load = bar->widgetForAction(ActionNamed(bar, "BtnOpen"));
        QCOMPARE(load->isHidden(), narrow);
        QVERIFY(QApplication::focusWidget());
        const auto tabTo = [](QWidget* target) {
            for (int press = 0; press < 500 && QApplication::focusWidget() != target; ++press) PressTab();
            return QApplication::focusWidget() == target;
        };
        if (narrow) {
            QToolButton* arrow = toolBarArrow(r.w());
            QVERIFY(tabTo(arrow));
            QTest::keyClick(arrow, Qt::Key_Space);
            QTRY_VERIFY(load->isVisible());  // the bar opens as the window animates it
        }
        QVERIFY(tabTo(load));
        Dialogs::ClearShown();
        QTest::keyClick(load, Qt::Key_Space);
        QCOMPARE(ShownTexts("open").size(), 1);
        QVERIFY2(ShownTexts("open")[0].contains("*.pr2"), qPrintable(ShownTexts("open")[0]));
        // The bar opened by "More Tools" closes once the focus leaves it.
        if (narrow) {
            PressTab();
            while (bar->isAncestorOf(QApplication::focusWidget())) PressTab();
            QTRY_VERIFY(load->isHidden());
        }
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
        FilterPanel& panel = PartOf<FilterPanel>(r.w());
        panel.findChild<QTabWidget*>("RzPageControl2")->setCurrentIndex(advanced ? 1 : 0);
        FilterGrid& grid =
            advanced ? *panel.findChild<FilterGrid*>("DBGridEhAdv1") : *panel.findChild<FilterGrid*>("DBGridEhFBase");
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
        QCOMPARE(panel.findChild<QTabWidget*>("RzPageControl2")->currentIndex(), advanced ? 1 : 0);
    }

    void theTicketsGridLetsTabOut() {
        CommandsRun r;
        r.showTickets({"1 2 3", "4 5 6", "7 8 9"});
        QStringList faults = TabFaultsOfGrid(*TicketsGrid(PartOf<TicketsPanel>(r.w())));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // In every window a command opens: Tab passes every control once and
    // comes back; the grids let Tab and Shift+Tab out.
    void everyWindowsTabChainPassesEveryControlOnce() {
        WalkRun r;
        QStringList faults;
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay& way) {
            ActivateWindowOf(window);
            const std::vector<QWidget*> stops = TabStops(window);
            if (stops.empty()) return;  // nothing takes the focus: the progress window
            QWidget* first = QApplication::focusWidget();
            if (!first || first->window() != &window) first = stops.front();
            QStringList own;
            const TabWalk walk = stops.size() == 1 ? StayOnTheOnlyStop(*first) : WalkTab(*first);
            own << TabWalkFaults(window, walk);
            for (QAbstractItemView* grid : ReadOnlyGrids(window)) own << TabFaultsOfGrid(*grid);
            if (own.isEmpty()) return;
            own << "walked: " + ControlNames(walk.entered).join(", ");
            for (const QString& fault : own) faults << way.name + ": " + fault;
        });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every window opens with the focus on the control the window is first
    // used through where one is meant, else on its first control in tab
    // order: never on the tabs of a page control, which hold no control.
    void everyWindowOpensWithTheFocusOnItsFirstControl() {
        const QHash<QString, QString> meant = {
            {"Create a New Lottery", "ComboBoxState"},
            {"Bonus numbers", "RzComboBox1"},
            {"Input Numbers", "Edit1"},
            {"Random count", "Edit1"},
            {"Count conditions text editor", "textMemo"},
            {"Condition text editor", "textMemo"},
            {"Drawings filters editor", "fromComboBox"},
            {"Check Winning", "fromComboBox"},
            {"Filter assistant", "fromComboBox"},
        };
        WalkRun r;
        QStringList faults;
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay& way) {
            ActivateWindowOf(window);
            QWidget* focused = QApplication::focusWidget();
            const std::vector<QWidget*> stops = TabStops(window);
            QWidget* first = nullptr;
            for (QWidget* at = window.nextInFocusChain(); at != &window && !first; at = at->nextInFocusChain()) {
                const bool pageTabs = qobject_cast<QTabBar*>(at) && qobject_cast<QTabWidget*>(at->parentWidget());
                if (!pageTabs && std::find(stops.begin(), stops.end(), at) != stops.end()) first = at;
            }
            if (!first) return;  // nothing takes the focus: the progress window, a chart
            const QString expected = meant.value(way.name, first->objectName());
            if (!focused || focused->window() != &window || focused->objectName() != expected) {
                faults << way.name + ": opens on " + ControlName(focused) + ", not on " + expected;
            }
        });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every window a command opens is owned by the window that opens it, and
    // Escape closes it as its close box does, except where it closes nothing.
    void escapeDoesWhatTheCloseBoxDoes() {
        WalkRun r;
        QStringList faults;
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget& opener, const WindowWay& way) {
            if (window.parentWidget() != &opener) faults << way.name + ": not owned by " + ControlName(&opener);
            ActivateWindowOf(window);
            QWidget* focused = QApplication::focusWidget();
            Dialogs::ClearShown();
            const std::optional<std::string_view> whyKept = WhyEscapeIsKept(window);
            QTest::keyClick(focused && focused->window() == &window ? focused : &window, Qt::Key_Escape);
            const bool kept = whyKept.has_value();
            if (window.isVisible() != kept) {
                faults << way.name +
                              (kept ? ": closed on Escape, though " + QString::fromStdString(std::string(*whyKept))
                                    : ": kept open on Escape");
            }
            // Where Escape closes nothing, it asks nothing either (a run's "Abort filtering?").
            if (kept && !Dialogs::ShownSoFar().empty()) {
                faults << way.name + ": Escape shows \"" + Dialogs::ShownSoFar().front().text + "\"";
            }
        });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(MainWindowRun::errorBoxes(), 0);
    }

    // The statistics window stays on top: its save dialog and replace
    // question show over it, and Escape closes it.
    void theStatisticsWindowOwnsItsSaveDialogAndClosesOnEscape() {
        CommandsRun r;
        Trigger(r.w(), "menu:Statistics|SumAnalyze1");
        StatisticsWindow* window = OpenedStatisticsWindow();
        QVERIFY(window);
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window->parentWidget(), &r.w());
        const QString existing = QString::fromStdString(r.folder.path() + "sums.txt");
        r.folder.writeFile("sums.txt", "old");
        Dialogs::ClearShown();
        Dialogs::ScriptPath(existing);
        window->saveGridToTxt();
        const auto& shown = Dialogs::ShownSoFar();
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].kind + " " + shown[1].kind, QString("save question"));
        QCOMPARE(shown[0].owner.data(), window);
        QCOMPARE(shown[1].owner.data(), window);

        window->activateWindow();
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QVERIFY(!OpenedStatisticsWindow() || !window->isVisible());
    }

    // The filter report stays open on Escape; its save dialog shows over it.
    void theFilterReportOwnsItsSaveDialogAndKeepsEscape() {
        CommandsRun r;
        Trigger(r.w(), "popup:PopupMenu2|FiltersReport1");
        FilterReportWindow* report = &PartOf<FilterReportWindow>(r.w());
        QVERIFY(report->isVisible());
        QCOMPARE(report->parentWidget(), &r.w());
        Dialogs::ClearShown();
        report->onSaveToTxtClicked();
        QCOMPARE(ShownOfKind("save").size(), size_t(1));
        QCOMPARE(ShownOfKind("save")[0].owner.data(), report);
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(report->isVisible());
        report->close();
    }

    // Message boxes and file dialogs show over the window whose command opens them.
    void theBoxesOfAWindowShowOverIt() {
        const QHash<QString, QString> kinds = {
            {"Check Winning", "save"},
            {"Tickets Numbers Statistics", "save"},
            {"Prediction", "save"},
            {"Prediction export", "save"},
            {"Create a New Lottery", "message"},
            {"Random count", "message"},
            {"Count conditions editor", "message"},
            {"Drawings filters editor", "message"},
            {"Edit Drawings", "error"},
        };
        WalkRun r;
        QStringList faults;
        const QStringList visited = WalkWindows(
            r.w(),
            [&](QWidget& window, QWidget&, const WindowWay& way) {
                Dialogs::ClearShown();
                showABox(window);
                const auto shown = ShownOfKind(kinds[way.name]);
                const QWidget* owner = shown.empty() ? nullptr : shown.back().owner.data();
                if (owner != &window) {
                    faults << way.name + ": " +
                                  (shown.empty() ? "nothing shown"
                                   : owner       ? "shown over " + ControlName(owner)
                                                 : "shown over no window");
                }
            },
            kinds.keys());
        QCOMPARE(NotVisited(visited, kinds.keys()), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private:
    // A tool bar with room for every button, and one with room for its first only.
    static void toolBarWidths() {
        QTest::addColumn<bool>("narrow");
        QTest::newRow("every button on the bar") << false;
        QTest::newRow("the rest behind More Tools") << true;
    }

    static QToolButton* toolBarArrow(MainWindow& w) {
        return w.findChild<QToolBar*>("ToolBar")->findChild<QToolButton*>("qt_toolbar_ext_button");
    }

    // The main window wide enough for every button of its tool bar, or at its
    // least width with the bar's captions in a large font (as a user who reads
    // large text has them), too narrow for the bar's second button.
    static QToolBar* toolBarOfWidth(MainWindow& w, bool narrow) {
        auto* bar = w.findChild<QToolBar*>("ToolBar");
        if (narrow) {
            QFont large = bar->font();
            large.setPixelSize(3 * QFontInfo(large).pixelSize());
            bar->setFont(large);
            w.resize(w.minimumSizeHint().width(), w.height());
        } else {
            w.resize(std::max(w.width(), bar->sizeHint().width() + 48), w.height());
        }
        QTest::qWait(50);  // the bar lays itself out
        w.activateWindow();
        return bar;
    }

    // The tool bar's buttons on show, in the order they show, then its arrow if it shows.
    static std::vector<QWidget*> toolBarControlsShown(MainWindow& w) {
        auto* bar = w.findChild<QToolBar*>("ToolBar");
        std::vector<QWidget*> shown;
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (button && button->isVisible()) shown.push_back(button);
        }
        if (toolBarArrow(w)->isVisible()) shown.push_back(toolBarArrow(w));
        return shown;
    }

    // Makes the window show a box of its own: a save dialog, a refusal or an error.
    static void showABox(QWidget& window) {
        if (auto* check = qobject_cast<WinningsCheckWindow*>(&window)) return check->onSaveToTxtClicked();
        if (auto* numbers = qobject_cast<NumbersStatisticsWindow*>(&window)) return numbers->onSaveToTxtClicked();
        if (auto* prediction = qobject_cast<PredictionWindow*>(&window)) return prediction->onSaveToTxtClicked();
        if (auto* exporting = qobject_cast<PredictionExportWindow*>(&window)) return exporting->onSaveClicked();
        if (auto* creation = qobject_cast<NewLotteryWindow*>(&window)) {
            Named<QLineEdit>(*creation, "Edit1")->setText("a/b");
            return creation->onOkClicked();
        }
        if (auto* input = qobject_cast<NumbersInputWindow*>(&window)) {
            input->setAnswer("x");
            return input->onOkClicked();
        }
        if (auto* items = qobject_cast<CountConditionsWindow*>(&window)) return items->onAddItemClicked();
        if (auto* drawings = qobject_cast<DrawingsFiltersWindow*>(&window)) {
            drawings->configure(39, "");
            return drawings->onOkClicked();
        }
        if (auto* editor = qobject_cast<DrawingsEditorWindow*>(&window)) {
            Named<QLineEdit>(*editor, "RzEdit1")->setText("not a drawing");
            return Named<QPushButton>(*editor, "RzBitBtn1")->click();  // the refusal reaches the error box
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
