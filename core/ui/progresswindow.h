#pragma once
// The progress window of long computations on the GUI thread. Its users
// create it, show it, set the bar's range to their number of steps, advance
// and repaint it after each step, and free it at the end.
#include "platform/ui/escapekept.h"
#include "platform/ui/widgets.h"

#include <memory>

class QLabel;
class QProgressBar;

class ProgressWindow : public KeylessDialog, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the progress window has no close box either"; }
    explicit ProgressWindow(QWidget* owner);

    // Shows the caller's message over the waiting label.
    void showMessage(const QString& message);
    // Sets the bar's range to `steps` steps.
    void setSteps(int steps);
    // Adds one to the bar and repaints it at once.
    void step();
    // Moves the bar to `done` steps (a full bar past its range) and repaints it at once.
    void showStepsDone(long long done);
    // Moves the bar to a share of its range and repaints it at once.
    void showShareDone(double share);
    // True once the bar is full.
    bool full() const;
    // Repaints the waiting label at once, before the event loop runs again.
    void repaintLabel();

private:
    QLabel* waitLabel_;
    QProgressBar* progressBar_;
    QLabel* messageLabel_;  // hidden; a caller shows its own message here, over the waiting label
};

// The progress window of one command: made with `steps` on its bar, shown at
// once; freed when the command ends or fails (before its error is shown), or
// earlier by release().
class ScopedProgressWindow {
public:
    ScopedProgressWindow(QWidget* owner, int steps);
    ~ScopedProgressWindow() { release(); }
    ScopedProgressWindow(const ScopedProgressWindow&) = delete;
    ScopedProgressWindow& operator=(const ScopedProgressWindow&) = delete;

    ProgressWindow& form() { return *form_; }
    void release();

private:
    std::unique_ptr<ProgressWindow> form_;
};
