#include "platform/ui/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QRect ScreenArea(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The available area of the screen that holds `point`, or else of the window's screen.
QRect AreaAt(const QPoint& point, const QWidget& window) {
    if (const QScreen* screen = QGuiApplication::screenAt(point)) return ScreenArea(screen);
    return AvailableArea(window);
}

// The frame `outer` moved, and cut to the area's size where larger, to lie inside `area`.
QRect Inside(QRect outer, const QRect& area) {
    outer.setSize(outer.size().boundedTo(area.size()));
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    return outer;
}

// Gives the window the frame `outer`, counting `frame` for its frame. What is
// set is the window's own area inside the frame: a window moved by its frame
// before the window system has framed it may land with its own area where
// its frame should be (on X11, unless it was made with a position that
// counts the frame), its title bar then above the screen's top.
void SetFrameGeometry(QWidget& window, const QRect& outer, const QMargins& frame) {
    const QRect client = outer.marginsRemoved(frame);
    if (client != window.geometry()) window.setGeometry(client);
}

// The window at the root of the window's owners: the main window.
const QWidget& MainWindowOf(const QWidget& window) {
    const QWidget* root = &window;
    while (const QWidget* owner = root->parentWidget()) root = owner->window();
    return *root;
}

// Waits until the window system has put a window on screen, then keeps its
// frame inside the available area.
class FrameKeeper : public QObject {
public:
    static constexpr const char* kName = "frameKeeper";

    FrameKeeper(QWidget& window, QWindow& handle) : QObject(&handle), window_(&window) {
        setObjectName(kName);
        handle.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Once the expose is handled and the frame known.
            QTimer::singleShot(0, this, [this] {
                keepInside();
                deleteLater();
            });
        }
        return false;
    }

private:
    void keepInside() {
        if (!window_ || !window_->isVisible()) return;
        const QMargins frame = FrameMargins(*window_);
        const QRect outer = window_->geometry().marginsAdded(frame);
        const QRect inside = Inside(outer, AreaAt(outer.center(), *window_));
        if (inside != outer) SetFrameGeometry(*window_, inside, frame);
    }

    QPointer<QWidget> window_;
};

// Hands the layout requests posted to a widget and to the controls inside
// it (not to the windows it owns) to their layouts, inner ones first.
void SendLayoutRequests(QWidget& widget) {
    for (QObject* child : widget.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow()) SendLayoutRequests(*control);
    }
    QCoreApplication::sendPostedEvents(&widget, QEvent::LayoutRequest);
}

// The window takes the size it opens at: its layouts take in now what its
// show work has filled, which they would otherwise do only once the event
// loop runs, after the window has been placed.
void SettleLayouts(QWidget& window) {
    SendLayoutRequests(window);
    if (QLayout* layout = window.layout()) layout->activate();
}

}  // namespace

QRect AvailableArea(const QWidget& window) { return ScreenArea(window.screen()); }

QMargins FrameMargins(const QWidget& window) {
    for (const QWidget* w = &window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const QWindow* handle = w->windowHandle();
        if (handle && !handle->frameMargins().isNull()) return handle->frameMargins();
    }
    return {};
}

void CentreFrameOn(QWidget& window, const QPoint& centre) {
    const QMargins frame = FrameMargins(window);
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveCenter(centre);
    SetFrameGeometry(window, Inside(outer, AreaAt(centre, window)), frame);
}

void PlaceOpeningWindow(QWidget& window, Opening opening) {
    SettleLayouts(window);
    const QWidget& main = MainWindowOf(window);
    const bool onMain = opening == Opening::CentredOnMainWindow && &main != &window && main.isVisible();
    CentreFrameOn(window, onMain ? main.frameGeometry().center() : AvailableArea(window).center());
    KeepFrameInsideOnceFramed(window);
}

void KeepFrameInsideOnceFramed(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle || handle->findChild<QObject*>(FrameKeeper::kName, Qt::FindDirectChildrenOnly)) return;
    new FrameKeeper(window, *handle);
}
