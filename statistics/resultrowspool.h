#pragma once
// Result rows kept from one refresh of the statistics window to the next, so
// that an analysis refills rows whose memory is already in use rather than
// fresh memory. Rows of a million drawings take a hundred megabytes or more,
// which the allocator hands back to the system when they are freed; every
// refresh would then write them into memory the system has to map anew, which
// costs more than the analysis itself.
#include <memory>
#include <vector>

#include "statistics/resulttables.h"

class ResultRowsPool {
public:
    // Rows to refill (no row, and their memory kept): rows of the pool that no
    // one else holds any more, else new ones, which the pool keeps from then
    // on. The rows given out may be shared (shown, written on another thread);
    // they come back to the pool when the last holder but the pool lets go.
    std::shared_ptr<ResultRows> take();

    // The rows the pool keeps, held or not.
    size_t size() const { return kept_.size(); }

private:
    std::vector<std::shared_ptr<ResultRows>> kept_;
};
