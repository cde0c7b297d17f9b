// The windows a user opens show what they hold at their opening sizes, on the
// screen the test runs on (ctest runs it on screens of 1280 x 800, 1400 x 1000
// and 1920 x 1080): the filter assistant's grids, the statistics window's
// tabs and side grid, the prediction window's verification grids, the
// Numbers Hits memo, and every window's title beside the application's name
// that the window system adds. Where the screen has no room for all of it,
// the window is as large as the screen.
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "conditions/frequencytable.h"
#include "editors/ui/filterassistantwindow.h"
#include "platform/ui/dialogs.h"
#include "prediction/ui/predictionwindow.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticswindow.h"
#include "support/namedchild.h"
#include "support/screens.h"
#include "support/statisticscontrols.h"
#include "support/textfits.h"
#include "support/windowsizes.h"
#include "windowwalk.h"

namespace {

// Whether the window fills the screen's width: it may then cut what it holds.
bool AsWideAsTheScreen(const QWidget& window) { return window.width() >= AvailableSize().width(); }

// The tabs of a page control that do not show whole in its tab bar.
QStringList TabsNotShownWhole(const QTabWidget& pages) {
    QStringList cut;
    const QTabBar& bar = *pages.tabBar();
    for (int i = 0; i < pages.count(); ++i) {
        if (!pages.isTabVisible(i)) continue;
        const QRect tab = bar.tabRect(i);
        const int text = bar.fontMetrics().size(Qt::TextShowMnemonic, pages.tabText(i)).width();
        if (!bar.rect().contains(tab) || tab.width() < text) {
            cut << QString("%1 (%2 wide at %3 of %4)")
                       .arg(pages.tabText(i))
                       .arg(tab.width())
                       .arg(tab.x())
                       .arg(bar.width());
        }
    }
    return cut;
}

// The text of the tool tip a cell shows, or "" when it shows none.
QString ToolTipOf(QTableView& grid, const QModelIndex& index) {
    QToolTip::hideText();  // (a tip shown hides after a moment)
    for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20) QTest::qWait(20);
    const QPoint at = grid.visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The least width a window's title bar takes to show its title whole, as a
// window manager (openbox) draws it: the title and the application's name the
// window system adds, in the application's font made bold, centred on the bar
// between a minimise, a maximise and a close box on its right (each as wide
// as the title is high) and as much room on its left.
int TitleLeastWidth(const QWidget& window) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QString title = window.windowTitle() + QString::fromUtf8(" \u2014 ") + QApplication::applicationDisplayName();
    return metrics.horizontalAdvance(title) + 2 * 3 * metrics.height();
}

}  // namespace

class WindowSizesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Dialogs::StartScripting();
        PredictionWindow::setProgressPauses(false);
    }
    void cleanup() { Dialogs::StopScripting(); }

    // The assistant opens with its drawings and results grids' columns whole:
    // no sideways scrolling, no title or value cut.
    void filterAssistantShowsItsGridsWhole() {
        WalkRun r;
        const QStringList visited =
            WalkWindows(r.w(),
                        [](QWidget& window, QWidget&, const WindowWay&) {
                            auto& w = static_cast<FilterAssistantWindow&>(window);
                            qInfo().noquote() << "Filters Assistant opens at" << Describe(w.size());
                            QVERIFY(w.width() <= AvailableSize().width());
                            for (QTableView* grid : {w.findChild<QTableView*>("DBGridEhdrawings"),
                                                     w.findChild<QTableView*>("DBGridEhFBase")}) {
                                QTRY_VERIFY2(ColumnsInView(*grid), qPrintable(grid->objectName()));
                                QVERIFY_NONE(TitlesNotShownWhole(*grid));
                                QVERIFY_NONE(CutGridTexts(*grid));
                            }
                            SaveScreen(w, "sizes-assistant");
                        },
                        {"Filter assistant"});
        QCOMPARE(visited, QStringList{"Filter assistant"});
    }

    // The statistics window opens with its tabs whole (the two hidden ones
    // aside) unless it is as wide as the screen. Over a range of all 120
    // drawings the side grid's skip lists are longer than the room it has:
    // their column may cut them, each whole in its tool tip, while its title
    // and the other columns show whole with no sideways scrolling.
    void statisticsShowsItsTabsAndSideGridWhole() {
        WalkRun r;
        const QStringList visited = WalkWindows(
            r.w(),
            [](QWidget& window, QWidget&, const WindowWay&) {
                auto& w = static_cast<StatisticsWindow&>(window);
                qInfo().noquote() << "Statistics opens at" << Describe(w.size());
                QVERIFY(w.width() <= AvailableSize().width());
                if (!AsWideAsTheScreen(w)) QVERIFY_NONE(TabsNotShownWhole(*Named<QTabWidget>(w, "RzPageControl")));
                bool cutSeen = false;
                for (int page : {int(kSumPage), int(kBasePage)}) {
                    w.setActivePage(page);
                    Named<QComboBox>(w, "fromComboBox")->setCurrentIndex(0);
                    emit Named<QComboBox>(w, "fromComboBox")->activated(0);
                    QCoreApplication::processEvents();
                    QCOMPARE(Named<QLabel>(w, "totalLabel")->text(), QString("Total: 120 Drawings"));
                    QTableView& side = *SideGrid(w, page);
                    QTRY_VERIFY2(ColumnsInView(side), qPrintable(side.objectName()));
                    QVERIFY_NONE(CutGridTexts(side, kSkipListField));
                    QVERIFY_NONE(TitlesNotShownWhole(side));
                    // The longest skip list, in view among the first rows: when cut, whole in its tool tip.
                    QModelIndex longest = side.model()->index(0, kSkipListField);
                    for (int row = 1; row < side.model()->rowCount(); ++row) {
                        const QModelIndex skips = side.model()->index(row, kSkipListField);
                        if (skips.data().toString().size() > longest.data().toString().size()) longest = skips;
                    }
                    const QString whole = longest.data().toString();
                    const bool cut = side.fontMetrics().horizontalAdvance(whole) > side.columnWidth(kSkipListField);
                    QCOMPARE(ToolTipOf(side, longest), cut ? whole : QString());
                    cutSeen = cutSeen || cut;
                    QCOMPARE(ToolTipOf(side, side.model()->index(0, 0)), QString());
                }
                QVERIFY(cutSeen);
                SaveScreen(w, "sizes-statistics");
            },
            {"Statistics"});
        QCOMPARE(visited, QStringList{"Statistics"});
    }

    // After a verification the prediction window shows both grids whole,
    // within the screen; the frequency grid's skip lists may be cut.
    void predictionShowsItsVerificationWhole() {
        WalkRun r;
        const QStringList visited = WalkWindows(r.w(),
                                                [](QWidget& window, QWidget&, const WindowWay&) {
                                                    auto& w = static_cast<PredictionWindow&>(window);
                                                    const QSize opening = w.size();
                                                    QTableView& verified = *Named<DataGrid>(w, "validationDBGridEh");
                                                    QTableView& frequencies = *Named<DataGrid>(w, "DBGridEh1");
                                                    Named<QTabWidget>(w, "RzPageControl")->setCurrentIndex(2);
                                                    QCoreApplication::processEvents();
                                                    qInfo().noquote()
                                                        << "Prediction opens at" << Describe(opening)
                                                        << "and shows its verification at" << Describe(w.size());
                                                    QVERIFY(w.width() <= AvailableSize().width());
                                                    QTRY_VERIFY(ColumnsInView(verified));
                                                    QVERIFY_NONE(TitlesNotShownWhole(verified));
                                                    QVERIFY_NONE(CutGridTexts(verified));
                                                    QTRY_VERIFY(ColumnsInView(frequencies));
                                                    QVERIFY_NONE(TitlesNotShownWhole(frequencies));
                                                    QVERIFY_NONE(CutGridTexts(frequencies, kSkipListField));
                                                    SaveScreen(w, "sizes-prediction-verification");
                                                },
                                                {"Prediction"});
        QCOMPARE(visited, QStringList{"Prediction"});
    }

    // The Numbers Hits memo shows its longest line, the rule of "=", whole.
    void numbersHitsShowsItsLinesWhole() {
        WalkRun r;
        const QStringList visited = WalkWindows(r.w(),
                                                [](QWidget& window, QWidget&, const WindowWay&) {
                                                    auto* memo = window.findChild<QPlainTextEdit*>("Memo");
                                                    QVERIFY(memo);
                                                    QVERIFY(memo->toPlainText().contains(QString(77, '=')));
                                                    QCoreApplication::processEvents();
                                                    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
                                                    SaveScreen(window, "sizes-numbers-hits");
                                                },
                                                {"Numbers frequency"});
        QCOMPARE(visited, QStringList{"Numbers frequency"});
    }

    // A message box, which sizes itself to its text, is as wide as its title
    // bar needs too, for a message and for a question.
    void messageBoxesShowTheirTitlesWhole() {
        Dialogs::StopScripting();
        const QString displayName = QApplication::applicationDisplayName();
        QApplication::setApplicationDisplayName("Tavrin");
        QStringList cut;
        const auto checkAndClose = [&cut] {
            QTimer::singleShot(0, [&cut] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                const int least = std::min(TitleLeastWidth(*box), AvailableSize().width());
                if (box->width() < least)
                    cut << QString("%1: %2 < %3").arg(box->windowTitle()).arg(box->width()).arg(least);
                box->close();
            });
        };
        checkAndClose();
        Dialogs::Message(nullptr, "Please select 3 numbers.", "Information", Dialogs::Icon::Information);
        checkAndClose();
        Dialogs::Ask(nullptr, "Continue?", "Tip!", Dialogs::Icon::Question);
        QApplication::setApplicationDisplayName(displayName);
        QVERIFY_NONE(cut);
    }

    // Every window is wide enough for its title bar to show its title and the
    // application's name whole, or as wide as the screen.
    void everyWindowShowsItsTitleWhole() {
        WalkRun r;
        QCOMPARE(QApplication::applicationDisplayName(), QString("Tavrin"));
        QStringList cut;
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay& way) {
            const int least = std::min(TitleLeastWidth(window), AvailableSize().width());
            if (window.width() < least) cut << QString("%1: %2 < %3").arg(way.name).arg(window.width()).arg(least);
        });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        QVERIFY_NONE(cut);
    }
};

QTEST_MAIN(WindowSizesTest)
#include "window_sizes_test.moc"
