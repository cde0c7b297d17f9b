/*
 * Turns any exception that escapes an event handler, the program's body or an event delivery into
 * the error box. All three paths report through one helper, which rethrows the exception being
 * handled to read its message.
 */
#include "guard.h"

#include "dialogs.h"

#include <clocale>
#include <cstdlib>
#include <exception>

const char* const kUnknownErrorText = "An unknown error occurred.";

namespace {

// The error box for the exception being handled; call only inside a catch block.
void ShowCurrentException() {
    // Rethrowing the exception in flight lets one helper tell a std::exception apart from any
    // other thrown type.
    try {
        throw;
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        // An exception whose what() is empty still shows the fallback text, not a blank box.
        Dialogs::ErrorBox(text.isEmpty() ? QString(kUnknownErrorText) : text);
    } catch (...) {
        Dialogs::ErrorBox(kUnknownErrorText);
    }
}

}  // namespace

bool Guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

int RunGuardedProgram(const std::function<int()>& program) {
    try {
        return program();
    } catch (...) {
        ShowCurrentException();
    }
    return EXIT_FAILURE;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // When delivery throws, handled stays false, so the event counts as not handled.
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
