#include "random.h"

#include <chrono>

namespace {
// Linear congruential generator with a 32-bit state, starting at 0.
thread_local std::uint32_t state = 0;
}  // namespace

namespace ProgramRandom {

int Next(int range) {
    state = state * 134775813u + 1u;
    if (range <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(range)) >> 32);
}

void Seed(std::uint32_t seed) { state = seed; }

void SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

std::uint32_t State() { return state; }

}  // namespace ProgramRandom
