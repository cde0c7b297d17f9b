#include "random.h"

#include <atomic>
#include <chrono>

namespace {
// Linear congruential generator with a 32-bit state, starting at 0. One state
// for the whole program, advanced atomically so that a worker thread draws from
// the same sequence as the GUI thread and no draw is lost or repeated.
std::atomic<std::uint32_t> state{0};

std::uint32_t Advanced(std::uint32_t s) { return s * 134775813u + 1u; }
}  // namespace

namespace ProgramRandom {

int Next(int range) {
    std::uint32_t current = state.load(std::memory_order_relaxed);
    std::uint32_t next = Advanced(current);
    while (!state.compare_exchange_weak(current, next, std::memory_order_relaxed)) next = Advanced(current);
    if (range <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(next) * static_cast<std::uint32_t>(range)) >> 32);
}

void Seed(std::uint32_t seed) { state.store(seed, std::memory_order_relaxed); }

void SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

std::uint32_t State() { return state.load(std::memory_order_relaxed); }

}  // namespace ProgramRandom
