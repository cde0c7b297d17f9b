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
    auto* frame = new QFrame(this);
    frame->setObjectName("RzPanel1");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(0, 0, 401, 68);

    waitLabel = new QLabel("Please wait ...", frame);
    waitLabel->setObjectName("Label");
    waitLabel->setStyleSheet("color: navy; font-size: 12px;");
    waitLabel->setGeometry(145, 12, 200, 16);

    progressBar = new QProgressBar(frame);
    progressBar->setObjectName("ProgressBar");
    progressBar->setGeometry(8, 32, 385, 17);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);

    messageLabel = new QLabel("Please wait ...", frame);
    messageLabel->setObjectName("Panel");
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setStyleSheet("color: navy; font-size: 12px;");
    messageLabel->setAutoFillBackground(true);
    messageLabel->setGeometry(1, 1, 399, 25);
    messageLabel->hide();
}

ScopedProgressWindow::ScopedProgressWindow(QWidget* owner, int steps) : form_(std::make_unique<ProgressWindow>(owner)) {
    form_->setSteps(std::max(steps, 0));
    form_->show();
    form_->repaint();
}

void ScopedProgressWindow::release() { form_.reset(); }

void ProgressWindow::showMessage(const QString& message) {
    messageLabel->setText(message);
    messageLabel->show();
}

void ProgressWindow::step() { showStepsDone(progressBar->value() + 1LL); }

void ProgressWindow::setSteps(int steps) { progressBar->setRange(0, steps); }

void ProgressWindow::showStepsDone(long long done) {
    progressBar->setValue(static_cast<int>(std::min<long long>(done, progressBar->maximum())));
    progressBar->repaint();
}

void ProgressWindow::showShareDone(double share) {
    progressBar->setValue(static_cast<int>(progressBar->maximum() * share));
    progressBar->repaint();
}

bool ProgressWindow::full() const { return progressBar->value() >= progressBar->maximum(); }

void ProgressWindow::repaintLabel() { waitLabel->repaint(); }
