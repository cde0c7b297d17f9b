#pragma once
// The worker thread of a filtering run. It runs on its own copy of the run's
// inputs, reads the abort flag its dialog owns, touches no widget and no
// database connection, and keeps its result (or the message of its failure)
// for the GUI thread to take once it has finished.
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "filtering/filteringrun.h"

class FilteringThread : public QThread {
    Q_OBJECT
public:
    // The run itself; RunFiltering unless a caller hands in another.
    using RunFunction = std::function<FilteringResult(const FilteringSnapshot&, const std::atomic<bool>&)>;

    FilteringThread(FilteringSnapshot snapshot, const std::atomic<bool>& aborted, RunFunction run = {},
                    QObject* parent = nullptr);
    // Waits for the run to end: a run is never cut off, which could leave the
    // tickets file half-written.
    ~FilteringThread() override;

    // Set once the run has ended, in any way.
    bool filteringDone() const { return done_.load(); }
    // After the end: the result of a run that did not fail, or the failure's message.
    const std::optional<FilteringResult>& result() const { return result_; }
    const std::string& failure() const { return failure_; }

protected:
    void run() override;

private:
    FilteringSnapshot snapshot_;
    const std::atomic<bool>& aborted_;
    RunFunction run_;
    std::optional<FilteringResult> result_;
    std::string failure_;
    std::atomic<bool> done_{false};
};
