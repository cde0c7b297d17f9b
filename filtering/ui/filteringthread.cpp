/*
 * Runs the given filtering function on this thread and catches every exception, so the GUI thread
 * finds either result_ or failure_ set.
 */
#include "filteringthread.h"

#include <exception>

FilteringThread::FilteringThread(FilteringSnapshot snapshot, const std::atomic<bool>& aborted, RunFunction run,
                                 QObject* parent)
    : QThread(parent), snapshot_(std::move(snapshot)), aborted_(aborted), run_(std::move(run)) {
    if (!run_) {
        run_ = [](const FilteringSnapshot& s, const std::atomic<bool>& a) { return RunFiltering(s, a); };
    }
}

FilteringThread::~FilteringThread() { wait(); }

void FilteringThread::run() {
    try {
        result_ = run_(snapshot_, aborted_);
    } catch (const std::exception& e) {
        failure_ = e.what();
    } catch (...) {
        failure_ = "The filtering run failed.";
    }
    // Set last, so a reader that sees done_ finds the outcome already stored.
    done_ = true;
}
