#include "statistics/resultrowspool.h"

#include <atomic>

std::shared_ptr<ResultRows> ResultRowsPool::take() {
    for (const std::shared_ptr<ResultRows>& rows : kept_) {
        if (rows.use_count() != 1) continue;
        // The last other holder may have let go on another thread: what it did
        // with the rows happens before what is done with them from here on.
        std::atomic_thread_fence(std::memory_order_acquire);
        rows->clear(0);
        return rows;
    }
    return kept_.emplace_back(std::make_shared<ResultRows>(0));
}
