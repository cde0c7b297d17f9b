// PickByPositions and IsPrime.
#include <gtest/gtest.h>

#include "core/positionpick.h"

// Positions are 1-based: in {3, 7, 1, 9}, position 2 gives 7 and position 4 gives 9. The result
// follows the order of the positions list, not the order of the numbers, and a repeated position
// yields its value once per mention.
TEST(PickByPositions, PicksInPositionOrder) {
    const IntList numbers{3, 7, 1, 9};
    EXPECT_EQ(PickByPositions(numbers, {2, 4}), (IntList{7, 9}));
    EXPECT_EQ(PickByPositions(numbers, {4, 2}), (IntList{9, 7}));
    EXPECT_EQ(PickByPositions(numbers, {2, 2}), (IntList{7, 7}));
}

// Positions outside 1..size are dropped, not reported. From {5, 1, 0} over four numbers only 1
// survives, giving {3}. Empty positions and empty numbers both give an empty list.
TEST(PickByPositions, SkipsOutOfRangePositions) {
    EXPECT_EQ(PickByPositions({3, 7, 1, 9}, {5, 1, 0}), (IntList{3}));
    EXPECT_EQ(PickByPositions({3, 7, 1, 9}, {-1, 5}), IntList{});
    EXPECT_EQ(PickByPositions({3, 7, 1, 9}, {}), IntList{});
    EXPECT_EQ(PickByPositions({}, {1, 2, 3}), IntList{});
}

// The output buffer's four old values are gone afterwards, so PickByPositionsInto replaces the
// buffer's contents rather than appending to them.
TEST(PickByPositions, LeavesInputsAndReusesBuffer) {
    const IntList numbers{4, 5, 6};
    const IntList positions{3, 1};
    IntList picked{99, 98, 97, 96};
    PickByPositionsInto(numbers, positions, picked);
    EXPECT_EQ(picked, (IntList{6, 4}));
    EXPECT_EQ(numbers, (IntList{4, 5, 6}));
    EXPECT_EQ(positions, (IntList{3, 1}));
}

TEST(IsPrime, SpecTable) {
    EXPECT_FALSE(IsPrime(0));
    EXPECT_FALSE(IsPrime(1));
    EXPECT_TRUE(IsPrime(2));
    EXPECT_TRUE(IsPrime(3));
    EXPECT_FALSE(IsPrime(4));
    EXPECT_TRUE(IsPrime(5));
    EXPECT_TRUE(IsPrime(7));
    EXPECT_FALSE(IsPrime(9));
    EXPECT_FALSE(IsPrime(25));
    EXPECT_FALSE(IsPrime(49));
    EXPECT_TRUE(IsPrime(79));
    EXPECT_FALSE(IsPrime(80));
    // 2147483647 is the largest 32-bit int, so the test must also finish correctly at the top of
    // the int range.
    EXPECT_TRUE(IsPrime(2147483647));
    EXPECT_FALSE(IsPrime(-3));  // negatives are not prime
}

TEST(IsPrime, MatchesTrialDivisionUpTo2000) {
    for (int n = 0; n <= 2000; ++n) {
        // The reference starts true only from 2 up and then tries every divisor below n, so 0 and
        // 1 come out false.
        bool expected = n >= 2;
        for (int d = 2; d < n; ++d) {
            if (n % d == 0) {
                expected = false;
                break;
            }
        }
        EXPECT_EQ(IsPrime(n), expected) << n;
    }
}
