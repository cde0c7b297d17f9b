/*
 * Builds the same fixed 401×68 frameless, always-on-top progress window, with its widgets private.
 * The bar is driven through setSteps, step, showStepsDone and showShareDone, each of which
 * repaints at once for callers busy on the GUI thread. ScopedProgressWindow owns one window
 * through a unique_ptr. It sets the steps and shows the window when constructed, and destroys the
 * window on release() or when it goes out of scope.
 */
#include "progresswindow.h"

#include <algorithm>

#include <QFrame>

#include <QLabel>
#include <QProgressBar>

ProgressWindow::ProgressWindow(QWidget* owner)
    : KeylessDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName("progresForm");
    setOpening(Opening::CentredOnScreen);
    setFixedOpeningSize({401, 68});
    // The widgets are children of the frame and the frame is a child of this window, so Qt deletes
    // them with the window.
    auto* frame = new QFrame(this);
    frame->setObjectName("RzPanel1");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(0, 0, 401, 68);

    waitLabel_ = new QLabel("Please wait ...", frame);
    waitLabel_->setObjectName("Label");
    waitLabel_->setStyleSheet("color: navy; font-size: 12px;");
    waitLabel_->setGeometry(145, 12, 200, 16);

    progressBar_ = new QProgressBar(frame);
    progressBar_->setObjectName("ProgressBar");
    progressBar_->setGeometry(8, 32, 385, 17);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);

    messageLabel_ = new QLabel("Please wait ...", frame);
    messageLabel_->setObjectName("Panel");
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setStyleSheet("color: navy; font-size: 12px;");
    messageLabel_->setAutoFillBackground(true);
    messageLabel_->setGeometry(1, 1, 399, 25);
    // Hidden until showMessage; it covers the waiting label with a filled background.
    messageLabel_->hide();
}

ScopedProgressWindow::ScopedProgressWindow(QWidget* owner, int steps) : form_(std::make_unique<ProgressWindow>(owner)) {
    // Negative steps become 0, a 0..0 range.
    form_->setSteps(std::max(steps, 0));
    form_->show();
    form_->repaint();
}

// After this, form() dereferences a null pointer.
void ScopedProgressWindow::release() { form_.reset(); }

void ProgressWindow::showMessage(const QString& message) {
    messageLabel_->setText(message);
    messageLabel_->show();
}

// The +1 is done in long long, so a value of INT_MAX cannot overflow. With maximum 5 and value 5,
// done is 6 and is clamped back to 5.
void ProgressWindow::step() { showStepsDone(progressBar_->value() + 1LL); }

void ProgressWindow::setSteps(int steps) { progressBar_->setRange(0, steps); }

void ProgressWindow::showStepsDone(long long done) {
    // Clamped before the cast, so a count beyond int's range never reaches static_cast.
    progressBar_->setValue(static_cast<int>(std::min<long long>(done, progressBar_->maximum())));
    progressBar_->repaint();
}

void ProgressWindow::showShareDone(double share) {
    // Truncates toward zero: share 0.5 of maximum 200 gives 100, and share 0.99 of maximum 10
    // gives 9.
    progressBar_->setValue(static_cast<int>(progressBar_->maximum() * share));
    progressBar_->repaint();
}

// True when value() ≥ maximum(): with maximum 3, a value of 3 gives true.
bool ProgressWindow::full() const { return progressBar_->value() >= progressBar_->maximum(); }

// Paints the label now, not at the next pass of the event loop.
void ProgressWindow::repaintLabel() { waitLabel_->repaint(); }
