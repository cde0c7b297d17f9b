#pragma once
// The modal "Filtering..." dialog: starts the worker when it is shown, asks
// "Abort filtering？" when the user closes it during the run, and closes once
// the worker has ended. The report of a finished run is written here, on the
// GUI thread, before the dialog closes.
#include <atomic>
#include <memory>
#include <string>

#include "filtering/ui/filteringthread.h"
#include "platform/ui/escapekept.h"
#include "platform/ui/widgets.h"

class Connection;
class QLabel;
class QTimer;

// How the run of a filtering dialog ended.
enum class FilteringOutcome { Running, Finished, Aborted, NothingToTest, Failed };

class FilteringWindow : public KeylessDialog, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override {
        return "only \"Abort\", the close box and the end of the run close it";
    }
    // `database` receives the report of a finished run.
    FilteringWindow(QWidget* owner, FilteringSnapshot snapshot, Connection& database,
                    FilteringThread::RunFunction run = {});
    ~FilteringWindow() override;

    // Starts filtering in the background while the window waits.
    void onShowing();
    // Lets the window close once filtering has ended, otherwise asks whether to abort it.
    bool onClosing();  // false: the dialog stays up
    // Closes the window, asking first whether to abort a filtering that still runs.
    void onAbortClicked();

    FilteringOutcome outcome() const { return outcome_; }
    // The message of a failed run (or of a report that could not be written).
    const std::string& failure() const { return failure_; }

    // Whether the worker of the run has ended (false before it started).
    bool workerEnded() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes the window once filtering has ended.
    void closeIfRunEnded();
    // Makes the caption blink while filtering runs.
    void blinkCaption();
    // Once the worker has ended: how the run ended, and the report of a finished run written.
    void takeOutcome();
    // The worker has ended: takes the outcome and closes (after a question that is up).
    void runEnded();

    FilteringSnapshot snapshot_;
    Connection& database_;
    FilteringThread::RunFunction run_;
    FilteringOutcome outcome_ = FilteringOutcome::Running;
    std::string failure_;
    bool asking_ = false;
    std::unique_ptr<FilteringThread> worker_;
    std::atomic<bool> abortRequested_{false};  // read by the worker

    QLabel* waitLabel_ = nullptr;
    QPushButton* abortButton_ = nullptr;
    QTimer* runEndPoll_ = nullptr;    // closes the window once the run has ended
    QTimer* captionBlink_ = nullptr;  // makes the caption blink
};
