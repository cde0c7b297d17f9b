/*
 * Drives one filtering run from a fixed dialog. The first show starts a FilteringThread on a copy
 * of the snapshot and on abortRequested_, while two timers blink the caption and poll for the end.
 * The thread's finished signal and the one-second poll both lead to runEnded, which takes the
 * outcome and closes the dialog. Any close during the run goes through onClosing, which asks
 * before it sets the abort flag and keeps the dialog up until the worker has ended.
 */
#include "filteringwindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "filtering/filterreport.h"
#include "filtering/ui/dialoglook.h"
#include "platform/gbk.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

namespace {
constexpr int kGreen = 32768;

// Keeps the colour in the "tcolor" property as well as in the palette, because blinkCaption reads
// the current colour back from that property.
void SetLabelColour(QLabel* label, int tcolor) {
    label->setProperty("tcolor", tcolor);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TColorToQColor(tcolor));
    label->setPalette(palette);
}
}  // namespace

FilteringWindow::FilteringWindow(QWidget* owner, FilteringSnapshot snapshot, Connection& database,
                                 FilteringThread::RunFunction run)
    : KeylessDialog(owner), snapshot_(std::move(snapshot)), database_(database), run_(std::move(run)) {
    onFirstShow([this] { onShowing(); });
    setUpFixed("filteringForm", "Filtering...", {230, 84}, kFixedOnTopDialog);

    waitLabel_ = new QLabel("Please wait...", this);
    waitLabel_->setObjectName("LabelCaption");
    QFont font("MS Sans Serif");
    font.setPixelSize(12);
    font.setBold(true);
    waitLabel_->setFont(font);
    SetLabelColour(waitLabel_, TColors::OrangeRed);
    abortButton_ = NavyButton("Abort", "BitBtnBuild", this);
    runEndPoll_ = new QTimer(this);
    runEndPoll_->setObjectName("Timer1");
    // Polls once a second as well as listening for the thread's finished signal, so the end is
    // noticed either way.
    runEndPoll_->setInterval(1000);
    captionBlink_ = new QTimer(this);
    captionBlink_->setObjectName("Timer2");
    captionBlink_->setInterval(500);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(waitLabel_, 0, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(abortButton_);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(abortButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onAbortClicked(); }); });
    connect(runEndPoll_, &QTimer::timeout, this, [this] { Guarded([this] { closeIfRunEnded(); }); });
    connect(captionBlink_, &QTimer::timeout, this, [this] { Guarded([this] { blinkCaption(); }); });
}

FilteringWindow::~FilteringWindow() {
    // The worker reads the abort flag: it must have ended before the flag goes.
    abortRequested_ = true;
    worker_.reset();
}

void FilteringWindow::onShowing() {
    captionBlink_->start();
    runEndPoll_->start();
    abortRequested_ = false;
    worker_ = std::make_unique<FilteringThread>(snapshot_, abortRequested_, run_);
    // The signal is emitted on the worker thread, so Qt queues it to this dialog's thread, where
    // runEnded may touch widgets and the database.
    connect(worker_.get(), &QThread::finished, this, [this] { Guarded([this] { runEnded(); }); });
    worker_->start();
}

void FilteringWindow::onAbortClicked() { close(); }

void FilteringWindow::closeIfRunEnded() {
    if (workerEnded()) runEnded();
}

void FilteringWindow::blinkCaption() {
    const int colour = waitLabel_->property("tcolor").toInt();
    if (colour == TColors::Navy) SetLabelColour(waitLabel_, kGreen);
    else if (colour == kGreen) SetLabelColour(waitLabel_, TColors::Navy);
    waitLabel_->repaint();
}

void FilteringWindow::takeOutcome() {
    // Acts only on the first call after the end, so the report is written at most once even though
    // several paths lead here.
    if (outcome_ != FilteringOutcome::Running) return;
    const std::optional<FilteringResult>& result = worker_->result();
    if (!result) {
        outcome_ = FilteringOutcome::Failed;
        failure_ = worker_->failure();
        return;
    }
    switch (result->end) {
        case FilteringEnd::Aborted: outcome_ = FilteringOutcome::Aborted; return;
        case FilteringEnd::NothingToTest: outcome_ = FilteringOutcome::NothingToTest; return;
        case FilteringEnd::Finished: break;
    }
    // An error while writing the report turns the run into Failed with that message instead of
    // Finished.
    try {
        WriteFilterReport(database_, FilterReportRows(*result));
        outcome_ = FilteringOutcome::Finished;
    } catch (const std::exception& e) {
        outcome_ = FilteringOutcome::Failed;
        failure_ = e.what();
    }
}

bool FilteringWindow::workerEnded() const { return worker_ && worker_->filteringDone(); }

void FilteringWindow::runEnded() {
    if (!workerEnded()) return;
    takeOutcome();
    // While the abort question is up, closing is left to onClosing, which checks again once the
    // question returns.
    if (!asking_) close();
}

bool FilteringWindow::onClosing() {
    if (workerEnded()) takeOutcome();
    // A dialog whose worker never started, or whose outcome is already known, closes and stops
    // both timers.
    if (!worker_ || outcome_ != FilteringOutcome::Running) {
        runEndPoll_->stop();
        captionBlink_->stop();
        return true;
    }
    if (asking_ || abortRequested_) return false;  // already asked: the dialog closes when the run ends
    asking_ = true;
    // asking_ keeps runEnded from closing the dialog while the question is up; the run may end
    // before the answer comes.
    const bool abort = Dialogs::Ask(this, QString("Abort filtering") + FullWidth::Question,
                                    QString("Tip") + FullWidth::Exclamation, Dialogs::Icon::Question, true);
    asking_ = false;
    if (worker_->filteringDone()) return onClosing();  // the run ended meanwhile
    // Abort only sets the flag the worker reads; the dialog stays up and closes when the worker
    // has ended.
    if (abort) {
        abortRequested_ = true;
        abortButton_->setEnabled(false);
    }
    return false;
}

void FilteringWindow::closeEvent(QCloseEvent* event) {
    bool closes = true;
    Guarded([&] { closes = onClosing(); });
    // closes starts true, so the close is ignored only when onClosing ran and returned false.
    if (closes) event->accept();
    else event->ignore();
}
