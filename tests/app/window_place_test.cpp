// Where windows open and whom they belong to, on an X screen whose window
// manager (openbox) frames them as a desktop does (run by
// tests/support/with-openbox.sh): the main window and every window its
// commands open show with their frame, title bar included, inside the
// screen's area, owned by the window that opens them and above it, always-on-top
// owners included. What the tests read of frames, owners and stacking comes
// from the X server and the window manager, not from Qt.
#include "windowwalk.h"

#include "support/tabwalk.h"
#include "support/xwindows.h"

#include "platform/ui/widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

QString Describe(const QRect& r) {
    return QString("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Waits until the window manager has framed the window (frameless windows
// get empty extents too), then until its frame lies inside the screen's area
// for windows: a window may be put in place once it is framed. Returns what
// is wrong.
QString FrameFault(QWidget& window) {
    const unsigned long id = window.winId();
    if (!QTest::qWaitFor([id] { return xwindows::FrameRect(id).has_value(); }, 20000)) {
        return "never framed by the window manager";
    }
    const std::optional<QRect> area = xwindows::WorkArea();
    if (!area) return "the screen has no work area";
    const auto inside = [&] {
        const std::optional<QRect> frame = xwindows::FrameRect(id);
        return frame && area->contains(*frame);
    };
    if (QTest::qWaitFor(inside, 5000)) return {};
    const std::optional<QRect> frame = xwindows::FrameRect(id);
    return "frame at " + (frame ? Describe(*frame) : QString("?")) + " outside the work area " + Describe(*area);
}

// The window manager has the window owned by its opener (WM_TRANSIENT_FOR)
// and stacks it above it.
QString OwnerFault(QWidget& window, QWidget& opener) {
    const unsigned long id = window.winId();
    const unsigned long owner = opener.window()->winId();
    const unsigned long transientFor = xwindows::TransientFor(id);
    if (transientFor != owner) {
        return "owned by " + xwindows::Id(transientFor) + ", not by its opener " + xwindows::Id(owner) + " (" +
               ControlName(opener.window()) + ")";
    }
    const auto above = [&] {
        const QList<unsigned long> stack = xwindows::StackingOrder();
        return stack.contains(id) && stack.contains(owner) && stack.indexOf(id) > stack.indexOf(owner);
    };
    if (!QTest::qWaitFor(above, 5000)) return "stacked under its opener " + ControlName(opener.window());
    return {};
}

// A window that asks for more room than any screen has.
class HugeWindow : public KeylessDialog {
public:
    HugeWindow() {
        setWindowTitle("Huge");
        setOpeningSize({4000, 3000});
    }
};

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb",
                 "runs on an X screen with a window manager: tests/support/with-openbox.sh");
    }
    void init() { QApplication::setApplicationDisplayName("Halvicor"); }

    void everyWindowOpensOnScreenOwnedByItsOpenerAndAboveIt() {
        WalkRun r;
        QStringList faults;
        if (const QString fault = FrameFault(r.w()); !fault.isEmpty()) faults << "main window: " + fault;
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget& opener, const WindowWay& way) {
            for (const QString& fault : {FrameFault(window), OwnerFault(window, opener)}) {
                if (!fault.isEmpty()) faults << way.name + ": " + fault;
            }
        });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A window with no owner has no frame to count before the window
    // manager frames it: then it shrinks to fit its frame in.
    void aWindowLargerThanTheScreenFitsWithItsFrame() {
        HugeWindow window;
        window.show();
        const QString fault = FrameFault(window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
