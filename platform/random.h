#pragma once
// The program's one random number generator. It starts from the same fixed
// state in every run; commands that need fresh values seed it from the clock.
// Every thread draws from this one generator (safe to call from a worker), and
// tests seed it to get a known sequence.
#include <cstdint>

namespace ProgramRandom {

// Integer in [0, range); 0 when range <= 0.
int Next(int range);
void Seed(std::uint32_t seed);
void SeedFromClock();
std::uint32_t State();

}  // namespace ProgramRandom
