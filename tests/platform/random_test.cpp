/*
 * Tests the shared ProgramRandom generator: reseeding replays the same draws within range, draws
 * reach every value, a worker thread continues the sequence the seeding thread started, and
 * concurrent draws all advance one shared state. State() lets a test compare the generator's
 * position after a known number of draws.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(ProgramRandom, StartsFromTheSameStateAndStaysInRange) {
    ProgramRandom::Seed(0);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(ProgramRandom::Next(10));
    ProgramRandom::Seed(0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ProgramRandom::Next(10), first[static_cast<size_t>(i)]);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 10);
    // A zero range is expected to yield 0.
    EXPECT_EQ(ProgramRandom::Next(0), 0);
}

TEST(ProgramRandom, CoversTheWholeRange) {
    ProgramRandom::Seed(12345);
    std::vector<int> seen(10);
    for (int i = 0; i < 1000; ++i) ++seen[static_cast<size_t>(ProgramRandom::Next(10))];
    // 1000 draws over 10 values average 100 each, so requiring more than 50 allows for spread.
    for (int count : seen) EXPECT_GT(count, 50);
}

namespace {

std::vector<int> Draws(int count, int range) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(ProgramRandom::Next(range));
    return values;
}

// The state after `count` draws from `seed`, drawn on this thread alone.
std::uint32_t StateAfter(std::uint32_t seed, int count) {
    ProgramRandom::Seed(seed);
    // A range of 1 makes every draw 0, so only the number of draws moves the state.
    Draws(count, 1);
    return ProgramRandom::State();
}

}  // namespace

// The filtering worker draws from the generator that the GUI thread seeded,
// and the GUI thread goes on where the worker left it.
TEST(ProgramRandom, AWorkerThreadContinuesTheSequenceTheProgramSeeded) {
    ProgramRandom::Seed(777);
    const std::vector<int> expected = Draws(20, 1000);
    ProgramRandom::Seed(777);
    std::vector<int> onWorker;
    std::thread worker([&] { onWorker = Draws(10, 1000); });
    worker.join();
    EXPECT_EQ(onWorker, std::vector<int>(expected.begin(), expected.begin() + 10));
    // After the join, this thread's draws pick up at the eleventh value of the seeded sequence.
    EXPECT_EQ(Draws(10, 1000), std::vector<int>(expected.begin() + 10, expected.end()));
}

TEST(ProgramRandom, ThreadsDrawingAtOnceLoseNoDraw) {
    constexpr int kThreads = 4;
    constexpr int kEach = 20000;
    // 4 × 20000 = 80000 draws on one thread; a draw lost or repeated under contention would leave
    // a different final state.
    const std::uint32_t expected = StateAfter(99, kThreads * kEach);
    ProgramRandom::Seed(99);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back([] { Draws(kEach, 10); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ProgramRandom::State(), expected);
}
