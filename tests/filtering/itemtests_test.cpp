// The item tests of the advanced kinds and the item rule that combines their items.
#include <gtest/gtest.h>

#include "filtering/filterrecord.h"
#include "filtering/itemtests.h"

namespace {

const IntList kAnd{LogicAnd};
const IntList kOr{LogicOr};

TEST(ItemRule, CountsPassingItemsAgainstTheRule) {
    // Ticket 1 2 3 4: "Odd" at 1 2 allowing 1 passes, "Even" at 3 4 allowing 0 fails: one item passes.
    const IntList ticket{1, 2, 3, 4};
    const IntList kinds{1, 2};
    const ItemLists positions{{1, 2}, {3, 4}};
    const ItemLists values{{1}, {0}};
    struct Case {
        IntList rule;
        bool satisfied;
    };
    const Case cases[] = {
        {kOr, true},
        {IntList{1}, true},
        {IntList{0, 1}, true},
        {kAnd, false},
        {IntList{0, 2}, false},
        {IntList{}, false},
        {IntList{LogicAnd, 1}, true},
        {IntList{LogicAnd, 2}, false},  // two entries: ordinary numbers
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestAdvNumberCount(ticket, kinds, positions, values, c.rule, 9), c.satisfied) << JoinNumbers(c.rule);
    }
}

TEST(ItemRule, NoItems) {
    const IntList ticket{1, 2, 3};
    EXPECT_TRUE(TestAdvNumberSum(ticket, {}, {}, {}, kAnd, 9));
    EXPECT_FALSE(TestAdvNumberSum(ticket, {}, {}, {}, kOr, 9));
    EXPECT_TRUE(TestAdvNumberSum(ticket, {}, {}, {}, IntList{0}, 9));
    EXPECT_FALSE(TestAdvNumberSum(ticket, {}, {}, {}, IntList{}, 9));  // an empty memo
    EXPECT_FALSE(TestNumberGroups(ticket, {}, {}, {}, IntList{}));
    EXPECT_TRUE(TestMustContain(ticket, {}, {}, kAnd));
}

TEST(AdvancedItems, SubKindsPickTheirOwnPositions) {
    const IntList ticket{1, 2, 3, 4};
    // "Number Sum" at 1 2 allows 3 (passes), at 3 4 allows 3 (fails).
    const ItemLists positions{{1, 2}, {3, 4}};
    const ItemLists values{{3}, {3}};
    EXPECT_FALSE(TestAdvNumberSum(ticket, {1, 1}, positions, values, kAnd, 9));
    EXPECT_TRUE(TestAdvNumberSum(ticket, {1, 1}, positions, values, kOr, 9));
    // Two identical passing items count twice.
    EXPECT_TRUE(TestAdvNumberSum(ticket, {1, 1}, {{1, 2}, {1, 2}}, values, IntList{2}, 9));
    // Positions beyond the ticket give an empty list, whose sum is 0.
    EXPECT_TRUE(TestAdvNumberSum(ticket, {1}, {{7, 8}}, {{0}}, kAnd, 9));
    // An empty allowed list never passes.
    EXPECT_FALSE(TestAdvNumberSum(ticket, {1}, {{1}}, {{}}, kAnd, 9));
    // A code of another kind's table fails its item.
    EXPECT_FALSE(TestSuccessiveNumberFilter(ticket, {9}, {{1, 2, 3, 4}}, {{0}}, kAnd));
    EXPECT_TRUE(TestSuccessiveNumberFilter(ticket, {1}, {{1, 2, 3, 4}}, {{4}}, kAnd));
}

TEST(AdvancedItems, EverySubKindReachesItsTest) {
    // Ticket 2 3 4 8 at every position, with FromNumber 9 (high from 5).
    const IntList t{2, 3, 4, 8};
    struct Case {
        int kind, code, measure;
    };
    const Case cases[] = {
        {22, 1, 1},  {22, 2, 3}, {22, 3, 1}, {22, 4, 3}, {22, 5, 2},  // odd, even, high, low, prime
        {23, 1, 17}, {23, 2, 8}, {23, 3, 9}, {23, 4, 3}, {23, 5, 14}, {23, 6, 5}, {23, 7, 17}, {24, 1, 3},
        {24, 2, 1},  {24, 3, 0}, {24, 4, 2}, {24, 5, 0}, {24, 6, 1},  {24, 7, 0}, {24, 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(TestSubKind(c.kind, c.code, t, IntList{c.measure}, 9)) << c.kind << "/" << c.code;
        EXPECT_FALSE(TestSubKind(c.kind, c.code, t, IntList{c.measure + 1}, 9)) << c.kind << "/" << c.code;
    }
    EXPECT_FALSE(TestSubKind(22, 6, t, IntList{0, 1, 2, 3, 4}, 9));
    EXPECT_FALSE(TestSubKind(23, 0, t, IntList{0, 17}, 9));
}

TEST(GroupItems, CountGroupMembersPresent) {
    struct Case {
        IntList numbers, group, allowed;
        bool passes;
    };
    const Case cases[] = {
        {{3, 3, 7, 9}, {3, 4, 5, 6}, {2}, false},  // one member of the range present
        {{3, 5, 7, 9}, {3, 4, 5, 6}, {2}, true},
        {{1, 5}, {}, {0}, true},  // a reversed range: the empty group
        {{1, 5}, {}, {1}, false},
        {{1, 5}, {1, 1}, {2}, true},  // a number listed twice counts twice
        {{1, 5}, {1}, {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TestGroupCount(c.numbers, c.group, c.allowed), c.passes);

    const IntList ticket{3, 5, 7, 9};
    EXPECT_TRUE(TestNumberGroups(ticket, {{3, 4, 5, 6}}, {{1, 2, 3, 4}}, {{2}}, kAnd));
    EXPECT_FALSE(TestNumberGroups(ticket, {{3, 4, 5, 6}}, {{3, 4}}, {{2}}, kAnd));  // only 7 9 looked at
}

TEST(GroupItems, MustContain) {
    const ItemLists required{{1, 2}};
    const ItemLists positions{{1, 2, 3}};
    EXPECT_TRUE(TestMustContain(IntList{2, 1, 5, 7}, required, positions, kAnd));
    EXPECT_FALSE(TestMustContain(IntList{1, 1, 5, 7}, required, positions, kAnd));
    EXPECT_FALSE(TestMustContain(IntList{5, 7, 9, 1}, required, positions, kAnd));  // 1 outside the positions
    EXPECT_TRUE(TestMustContain(IntList{5, 7}, ItemLists{{}}, positions, kAnd));
    EXPECT_TRUE(ContainsAll(IntList{1}, IntList{1, 1}));
}

TEST(GroupItems, LockedNumbers) {
    const ItemLists everywhere{{1, 2, 3, 4}};
    struct Case {
        IntList ticket, counted;
        bool passes;
    };
    const Case cases[] = {
        {{5, 1, 3, 4}, {1, 2}, true},  {{5, 3, 4, 6}, {1, 2}, false},
        {{1, 2, 3, 4}, {1, 2}, true},  // no 5: passes whatever the counts
        {{5, 1, 2, 3}, {5, 6}, true},  // the locked number counts itself
        {{5, 6, 1, 2}, {5, 6}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestLockedNumbers(c.ticket, {5}, everywhere, {c.counted}, {{1}}, kAnd), c.passes)
            << JoinNumbers(c.ticket);
    }
}

TEST(GroupItems, NotInHistory) {
    const ItemLists drawings{{1, 2, 3, 4}, {5, 6, 7, 8}};
    EXPECT_FALSE(TestNotInHistory(IntList{1, 2, 3, 4}, drawings, {1, 2, 3, 4}));
    EXPECT_TRUE(TestNotInHistory(IntList{1, 2, 3, 5}, drawings, {1, 2, 3, 4}));
    EXPECT_FALSE(TestNotInHistory(IntList{9, 2, 3, 9}, drawings, {2, 3}));
    EXPECT_TRUE(TestNotInHistory(IntList{1, 2, 3, 4}, {}, {1, 2, 3, 4}));  // no drawings
    EXPECT_FALSE(TestNotInHistory(IntList{9, 9, 9, 9}, drawings, {}));     // no positions: every drawing matches
    EXPECT_TRUE(TestNotInHistory(IntList{1, 2, 3, 4}, drawings, {1, 5}));  // position 5 is never equal
    EXPECT_TRUE(TestNotInHistory(IntList{1, 2, 3, 4}, drawings, {0, 1}));  // nor is position 0
}

}  // namespace
