#include "platform/random.h"

#include <gtest/gtest.h>

TEST(ProgramRandom, StartsFromTheSameStateAndStaysInRange) {
    ProgramRandom::Seed(0);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(ProgramRandom::Next(10));
    ProgramRandom::Seed(0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ProgramRandom::Next(10), first[static_cast<size_t>(i)]);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 10);
    EXPECT_EQ(ProgramRandom::Next(0), 0);
}

TEST(ProgramRandom, CoversTheWholeRange) {
    ProgramRandom::Seed(12345);
    std::vector<int> seen(10);
    for (int i = 0; i < 1000; ++i) ++seen[static_cast<size_t>(ProgramRandom::Next(10))];
    for (int count : seen) EXPECT_GT(count, 50);
}
