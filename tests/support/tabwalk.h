#pragma once
// Walking a window with the keyboard as a user does: Tab (or Shift+Tab)
// pressed on whatever has the focus, noting each control the focus enters.
#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

// A control for messages: its class, object name and caption.
inline QString ControlName(const QWidget* control) {
    if (!control) return "(no focus)";
    QString name = QString(control->metaObject()->className()) + " " + control->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty()) {
        name += " \"" + button->text() + "\"";
    }
    return name;
}

inline QStringList ControlNames(const std::vector<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* control : controls) names << ControlName(control);
    return names;
}

// The controls of `window` that Tab must reach: shown, enabled and taking
// the focus by Tab themselves (not through a focus proxy).
inline std::vector<QWidget*> TabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible() || !widget->isEnabled()) continue;
        if ((widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || widget->focusProxy()) continue;
        stops.push_back(widget);
    }
    return stops;
}

// Makes the window of `control` the active one, as a click on it would.
inline void ActivateWindowOf(QWidget& control) {
    QWidget* window = control.window();
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

// Presses Tab (Shift+Tab when `backwards`) once on the focused control.
inline void PressTab(bool backwards = false) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

struct TabWalk {
    std::vector<QWidget*> entered;  // each control once per entry, in order, from the first
    bool backAtFirst = false;       // the walk came back to the first control
};

// Puts the focus on `first` and presses Tab until the focus comes back to it
// (or `maxPresses` run out). Presses that leave the focus in one control (a
// grid moving between its cells) make one entry.
inline TabWalk WalkTab(QWidget& first, int maxPresses = 2000, bool backwards = false) {
    TabWalk walk;
    ActivateWindowOf(first);
    first.setFocus(Qt::TabFocusReason);
    walk.entered.push_back(QApplication::focusWidget());
    for (int press = 0; press < maxPresses; ++press) {
        PressTab(backwards);
        QWidget* focused = QApplication::focusWidget();
        if (focused == walk.entered.back()) continue;
        if (focused == walk.entered.front()) {
            walk.backAtFirst = true;
            break;
        }
        walk.entered.push_back(focused);
    }
    return walk;
}

// What is wrong with a walk of `window`: controls Tab never reached, controls
// entered twice, or no way back to the first; empty when nothing is.
inline QStringList TabWalkFaults(QWidget& window, const TabWalk& walk) {
    QStringList faults;
    if (!walk.backAtFirst) faults << "never back at " + ControlName(walk.entered.front());
    for (QWidget* stop : TabStops(window)) {
        if (std::find(walk.entered.begin(), walk.entered.end(), stop) == walk.entered.end()) {
            faults << "not reached: " + ControlName(stop);
        }
    }
    for (size_t i = 0; i < walk.entered.size(); ++i) {
        if (std::find(walk.entered.begin(), walk.entered.begin() + static_cast<long>(i), walk.entered[i]) !=
            walk.entered.begin() + static_cast<long>(i)) {
            faults << "entered twice: " + ControlName(walk.entered[i]);
        }
    }
    return faults;
}
