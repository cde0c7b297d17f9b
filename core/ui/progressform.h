#pragma once
// The progress window of long computations on the GUI thread. Its users
// create it, show it, set the bar's range to their number of steps, advance
// and repaint it after each step, and free it at the end.
#include "platform/ui/escapekept.h"
#include "platform/ui/widgets.h"

#include <memory>

class QLabel;
class QProgressBar;

class TprogresForm : public KeylessDialog, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the progress window has no close box either"; }
    explicit TprogresForm(QWidget* owner);

    QLabel* Label;
    QProgressBar* ProgressBar;
    QLabel* Panel;  // hidden; a caller shows its own message here, over the label

    // Shows the caller's message in the panel.
    void ShowMessage(const QString& message);
    // Adds one to the bar and repaints it at once.
    void Step();
};

// The progress window of one command: made with `steps` on its bar, shown at
// once; freed when the command ends or fails (before its error is shown), or
// earlier by release().
class ScopedProgressForm {
public:
    ScopedProgressForm(QWidget* owner, int steps);
    ~ScopedProgressForm() { release(); }
    ScopedProgressForm(const ScopedProgressForm&) = delete;
    ScopedProgressForm& operator=(const ScopedProgressForm&) = delete;

    TprogresForm& form() { return *form_; }
    void release();

private:
    std::unique_ptr<TprogresForm> form_;
};
