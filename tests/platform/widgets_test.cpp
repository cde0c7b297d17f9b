// The dialog base every window shares: Enter closes nothing and presses no
// button, even one that has the focus; Escape does what the close box does,
// unless the window is one that keeps it; the closing work runs once per
// opening, however the window closes; the show work runs when its kind says.
// The tab order that follows a window's layouts.
#include "platform/ui/widgets.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/escapekept.h"
#include "platform/ui/guard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

namespace {

class CountingDialog : public FormDialog {
public:
    using FormDialog::FormDialog;
    int closings() const { return closings_; }
    // The close event is refused, as a window that asks first does.
    void refuseClosing(bool refuse) { refuseClosing_ = refuse; }

protected:
    void onClosing() override { ++closings_; }
    void closeEvent(QCloseEvent* event) override {
        if (refuseClosing_) event->ignore();
        else FormDialog::closeEvent(event);
    }

private:
    int closings_ = 0;
    bool refuseClosing_ = false;
};

// A dialog of a class that keeps Escape (platform/ui/escapekept.h).
class EscapeKeepingDialog : public CountingDialog, public KeepsEscape {
    Q_OBJECT
public:
    using CountingDialog::CountingDialog;
    std::string_view whyEscapeIsKept() const override { return "it has no cancel button"; }
};

// A dialog that notes its show work as it runs.
class HookedDialog : public KeylessDialog {
public:
    HookedDialog() {
        ok = NamedButton("Ok(&O)", "BitBtnOk", this);
        ok->setDefault(true);
        onFirstShow([this] { log << (ok->isDefault() ? "first (before the base)" : "first"); });
        onEveryShow([this] { log << "every"; });
        onEveryShow([this] {
            afterLayout([this] { log << "after layout"; });
            log << "every again";
        });
    }
    QPushButton* ok = nullptr;
    QStringList log;
};

// A dialog holding a scrolled pane with content `width` pixels wide, opening at least at 300 x 200.
class PaneDialog : public KeylessDialog {
public:
    PaneDialog(int width, bool fixed) {
        auto* content = new QLabel;
        content->setMinimumSize(width, 20);
        pane = new QScrollArea(this);
        pane->setWidgetResizable(true);
        pane->setWidget(content);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(pane);
        if (fixed) setFixedOpeningSize({300, 200});
        else setOpeningSize({300, 200});
    }
    QScrollArea* pane = nullptr;
};

// A show event as the window system sends it, after a restore from the task bar.
void SendSpontaneousShow(QWidget& window) {
    QShowEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&window, &event);  // sendEvent would mark it as the program's
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowOpensAtItsDesignSizeAtLeastAndNeverBeyondTheScreen_data() {
        QTest::addColumn<int>("captionWidth");  // the width of the pane's content
        QTest::addColumn<bool>("fixed");
        for (const bool fixed : {false, true}) {
            const QString kind = fixed ? "fixed" : "sizeable";
            QTest::newRow(qPrintable(kind + ", small content")) << 50 << fixed;
            QTest::newRow(qPrintable(kind + ", wide content")) << 500 << fixed;
            QTest::newRow(qPrintable(kind + ", wider than the screen")) << 5000 << fixed;
        }
    }

    // The screen's bound wins over what the controls need.
    void aWindowOpensAtItsDesignSizeAtLeastAndNeverBeyondTheScreen() {
        QFETCH(int, captionWidth);
        QFETCH(bool, fixed);
        PaneDialog dialog(captionWidth, fixed);
        dialog.show();
        const int frame = dialog.frameGeometry().width() - dialog.width();
        const int room = QGuiApplication::primaryScreen()->availableGeometry().width() - frame;
        const int chrome = 2 * dialog.layout()->contentsMargins().left() + 2 * dialog.pane->frameWidth() +
                           dialog.pane->verticalScrollBar()->sizeHint().width();
        QCOMPARE(dialog.width(), std::min(std::max(300, captionWidth + chrome), room));
        QCOMPARE(dialog.height(), 200);
        QCOMPARE(dialog.minimumSize() == dialog.maximumSize(), fixed);
    }

    void enterClosesNothingAndPressesNoButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterClosesNothingAndPressesNoButton() {
        QFETCH(int, key);
        KeylessDialog dialog;
        QPushButton* ok = NamedButton("Ok(&O)", "BitBtnOk", &dialog);
        ok->setDefault(true);
        int presses = 0;
        connect(ok, &QPushButton::clicked, &dialog, [&] { ++presses; });
        dialog.show();
        QVERIFY(!ok->isDefault() && !ok->autoDefault());
        QTest::keyClick(&dialog, Qt::Key(key));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key(key));
        QVERIFY(dialog.isVisible());
        QCOMPARE(presses, 0);
    }

    // Escape goes the close box's way, through the window's close event.
    void escapeDoesWhatTheCloseBoxDoes() {
        CountingDialog dialog;
        QPushButton* ok = NamedButton("Ok(&O)", "BitBtnOk", &dialog);
        int presses = 0;
        connect(ok, &QPushButton::clicked, &dialog, [&] { ++presses; });
        dialog.show();
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.closings(), 1);
        QCOMPARE(presses, 0);

        dialog.refuseClosing(true);  // the close box would not close it either
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.closings(), 1);

        dialog.refuseClosing(false);
        dialog.close();
        QCOMPARE(dialog.closings(), 2);

        EscapeKeepingDialog keeping;
        keeping.show();
        QTest::keyClick(&keeping, Qt::Key_Escape);
        QVERIFY(keeping.isVisible());
        keeping.close();
        QCOMPARE(keeping.closings(), 1);
    }

    // Tab follows the layouts: a grid row by row whatever order its controls
    // were made or added in, a page control's tabs before its page.
    void theTabOrderFollowsTheLayouts() {
        QWidget window;
        auto* grid = new QGridLayout(&window);
        auto* below = new QLineEdit(&window);
        auto* right = new QPushButton("Right", &window);
        auto* left = new QPushButton("Left", &window);
        auto* pages = new QTabWidget(&window);
        auto* page = new QWidget;
        auto* onPage = new QCheckBox("On the page", page);
        (new QVBoxLayout(page))->addWidget(onPage);
        pages->addTab(page, "Page");
        grid->addWidget(pages, 2, 0, 1, 2);
        grid->addWidget(below, 1, 0, 1, 2);
        grid->addWidget(right, 0, 1);
        grid->addWidget(left, 0, 0);
        below->setObjectName("below");
        right->setObjectName("right");
        left->setObjectName("left");
        pages->tabBar()->setObjectName("tabs");
        onPage->setObjectName("on the page");
        SetTabOrderByLayout(window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        left->setFocus();
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"left", "right", "below", "tabs", "on the page"}));
        QCOMPARE(QApplication::focusWidget(), left);
    }

    void theClosingWorkRunsOncePerOpeningHoweverTheWindowCloses() {
        CountingDialog dialog;
        dialog.close();  // never shown: nothing to close
        QCOMPARE(dialog.closings(), 0);
        dialog.show();
        dialog.close();
        dialog.reject();  // already closed
        QCOMPARE(dialog.closings(), 1);
        dialog.show();
        dialog.accept();
        QCOMPARE(dialog.closings(), 2);
        dialog.show();
        dialog.done(7);
        QCOMPARE(dialog.closings(), 3);
        QCOMPARE(dialog.result(), 7);
    }

    void firstShowWorkRunsOnceEveryShowWorkOnEachShowOfTheProgram() {
        HookedDialog dialog;
        dialog.show();
        QCOMPARE(dialog.log, QStringList({"first", "every", "every again"}));
        // Queued, and once the window system has put the window on screen.
        QTRY_COMPARE(dialog.log.last(), QString("after layout"));
        dialog.log.clear();
        dialog.hide();
        dialog.show();
        SendSpontaneousShow(dialog);
        QCOMPARE(dialog.log, QStringList({"every", "every again"}));
    }

    void afterLayoutWorkOfAWindowThatIsGoneDoesNotRun() {
        bool ran = false;
        auto* window = new QWidget;
        ShowHooks(*window).afterLayout([&] { ran = true; });
        delete window;
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void aFailingShowWorkIsShownAndTheRestStillRuns() {
        Dialogs::StartScripting();
        QMainWindow window;
        ShowHooks hooks(window);
        QStringList log;
        hooks.onFirstShow([] { throw std::runtime_error("The list is missing."); });
        hooks.onFirstShow([&] { log << "first"; });
        QShowEvent shown;
        hooks.shown(shown);
        QCOMPARE(log, QStringList({"first"}));
        const auto errors = Dialogs::ShownSoFar();
        Dialogs::StopScripting();
        QCOMPARE(errors.size(), size_t{1});
        QCOMPARE(errors.front().text, QString("The list is missing."));
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    WidgetsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "widgets_test.moc"
