#pragma once
// No exception crosses the event loop: handlers run inside Guarded(), which
// shows the exception's message in the error box, and the application's
// notify() is the backstop.
#include <QApplication>
#include <functional>

// Runs `handler`; an exception it throws is shown in the error box. Returns
// false when one was thrown.
bool Guarded(const std::function<void()>& handler);

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
