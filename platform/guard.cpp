/*
 * Runs a handler, or an event's dispatch, so that any exception it throws is caught, shown in the
 * error box and turned into a false result.
 */
#include "guard.h"

#include "dialogs.h"

#include <exception>

bool Guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        Dialogs::ErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Dialogs::ErrorBox(QString());
    }
    return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // A dispatch that threw leaves handled false.
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
