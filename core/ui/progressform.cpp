/*
 * Builds a fixed 401×68 frameless, always-on-top progress window with a waiting label, a bar and a
 * hidden message panel, all reachable through public pointers. ScopedProgressForm owns one window
 * through a unique_ptr. It sizes the bar and shows the window when constructed, and destroys the
 * window on release() or when it goes out of scope.
 */
#include "progressform.h"

#include <algorithm>

#include <QFrame>

#include <QLabel>
#include <QProgressBar>

TprogresForm::TprogresForm(QWidget* owner)
    : KeylessDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName("progresForm");
    setOpening(Opening::CentredOnScreen);
    setFixedOpeningSize({401, 68});
    // The widgets are children of the frame and the frame is a child of this window, so Qt deletes
    // them all with the window.
    auto* frame = new QFrame(this);
    frame->setObjectName("RzPanel1");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(0, 0, 401, 68);

    Label = new QLabel("Please wait ...", frame);
    Label->setObjectName("Label");
    Label->setStyleSheet("color: navy; font-size: 12px;");
    Label->setGeometry(145, 12, 200, 16);

    ProgressBar = new QProgressBar(frame);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(8, 32, 385, 17);
    ProgressBar->setRange(0, 100);
    // A range of 0..100 until ScopedProgressForm sets the step count.
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    Panel = new QLabel("Please wait ...", frame);
    Panel->setObjectName("Panel");
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setStyleSheet("color: navy; font-size: 12px;");
    Panel->setAutoFillBackground(true);
    // Placed over the label's area with a filled background, so showing it covers the waiting
    // text.
    Panel->setGeometry(1, 1, 399, 25);
    Panel->hide();
}

ScopedProgressForm::ScopedProgressForm(QWidget* owner, int steps) : form_(std::make_unique<TprogresForm>(owner)) {
    // Negative steps become 0; QProgressBar shows a 0..0 range as a busy indicator.
    form_->ProgressBar->setRange(0, std::max(steps, 0));
    form_->show();
    // Paints now, because the caller computes on the GUI thread without returning to the event
    // loop.
    form_->repaint();
}

// After this, form() dereferences a null pointer, so it must not be called.
void ScopedProgressForm::release() { form_.reset(); }

void TprogresForm::ShowMessage(const QString& message) {
    Panel->setText(message);
    Panel->show();
}

void TprogresForm::Step() {
    // A position past the maximum shows as a full bar.
    ProgressBar->setValue(std::min(ProgressBar->value() + 1, ProgressBar->maximum()));
    ProgressBar->repaint();
}
