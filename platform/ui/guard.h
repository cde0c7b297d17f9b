#pragma once
// No exception crosses the event loop: handlers run inside Guarded(), which
// shows the exception's message in the error box, and the application's
// notify() is the backstop. An error on a worker thread is shown by the GUI
// thread (see Dialogs::ErrorBox).
#include <QApplication>
#include <functional>

// Runs `handler`; an exception it throws is shown in the error box. Returns
// false when one was thrown.
bool Guarded(const std::function<void()>& handler);

// Runs the receiver's handler, inside the error guard, on every emission of the signal.
template <class Sender, class Signal, class Receiver>
void ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [receiver, handler] { Guarded([&] { (receiver->*handler)(); }); });
}

// The entry point's backstop around start-up and the event loop: returns what
// `program` returns. An exception that escapes it is fatal: it is shown in the
// error box and the result is EXIT_FAILURE.
int RunGuardedProgram(const std::function<int()>& program);

// The text the error box shows for an exception that carries none of its own.
extern const char* const kUnknownErrorText;

class GuardedApplication : public QApplication {
public:
    // Starting Qt sets the C library's locale from the environment; numbers
    // stay in the C locale ("1.5", never "1,5") whatever the user's locale.
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
