// Numbers hits: the stable ranking of count pairs and the digit counts of the
// tickets file with their memo.
#include "tickets/numbershits.h"

#include <gtest/gtest.h>

#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// The digits of the first ten pairs, in table order.
std::vector<int> Ranking(const HitsTable& table) {
    std::vector<int> digits;
    // Only the first ten pairs are read, in table order, and each payload holds a digit. The
    // entries past 9 are checked one by one in the cases test.
    for (int i = 0; i < 10; ++i) digits.push_back(table[static_cast<size_t>(i)].payload);
    return digits;
}

// Counts of the same ten pairs, index for index with Ranking, so a ranking and its counts are
// compared together.
std::vector<int> Counts(const HitsTable& table) {
    std::vector<int> counts;
    for (int i = 0; i < 10; ++i) counts.push_back(table[static_cast<size_t>(i)].count);
    return counts;
}

}  // namespace

TEST(SortHitsDescending, HighestFirstEqualCountsKeepTheirOrder) {
    // Pairs with equal counts keep their input order: 'b' stays before 'c' although both have 5.
    std::vector<HitPair> table{{0, 'a'}, {5, 'b'}, {5, 'c'}, {2, 'd'}};
    SortHitsDescending(table.data(), 4);
    EXPECT_EQ(table, (std::vector<HitPair>{{5, 'b'}, {5, 'c'}, {2, 'd'}, {0, 'a'}}));

    // Counts compare as signed values, so -1 ranks above -5, and the two 3s keep their order, 2
    // before 4.
    std::vector<HitPair> signedCounts{{-1, 1}, {3, 2}, {-5, 3}, {3, 4}, {0, 5}};
    SortHitsDescending(signedCounts.data(), 5);
    EXPECT_EQ(signedCounts, (std::vector<HitPair>{{3, 2}, {3, 4}, {0, 5}, {-1, 1}, {-5, 3}}));

    // Only the first `count` pairs are sorted; 0 and 1 change nothing.
    std::vector<HitPair> part{{1, 1}, {2, 2}, {9, 3}};
    // With count 2, the 9 at index 2 stays last although it is the largest.
    SortHitsDescending(part.data(), 2);
    EXPECT_EQ(part, (std::vector<HitPair>{{2, 2}, {1, 1}, {9, 3}}));
    // A count of 1 or 0 has nothing to reorder, so the table is unchanged.
    SortHitsDescending(part.data(), 1);
    SortHitsDescending(part.data(), 0);
    EXPECT_EQ(part, (std::vector<HitPair>{{2, 2}, {1, 1}, {9, 3}}));
}

TEST(NumbersHits, CountsTheDigitsOfEveryTicket) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> ranking;
        std::vector<int> counts;
    };
    // Ties keep digit order. In "1 2 3 and 3 2 1", each of 1, 2 and 3 is seen twice, so they lead
    // in digit order, and the zero-count digits follow as 0 4 5 6 7 8 9.
    const Case cases[] = {
        {"1 2 3 and 3 2 1", "1k2k3ktw3k2k1ktwp", {1, 2, 3, 0, 4, 5, 6, 7, 8, 9}, {2, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"tagged tickets count too",
         "7k7k7kyw7k1k1ktwp",
         {7, 1, 0, 2, 3, 4, 5, 6, 8, 9},
         {4, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"bonus numbers above 9 are not counted, 05 is 5",
         "01k02k03k05k12ktw05k11ktwp",
         {5, 1, 2, 3, 0, 4, 6, 7, 8, 9},
         {2, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"0 most drawn", "0k0k9ktwp", {0, 9, 1, 2, 3, 4, 5, 6, 7, 8}, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty file", "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, std::vector<int>(10, 0)},
    };
    for (const auto& c : cases) {
        WriteBytes(dir / "Tickets.Txt", c.bytes);
        const HitsTable table = CountNumberHits(dir / "Tickets.Txt");
        EXPECT_EQ(Ranking(table), c.ranking) << c.what;
        EXPECT_EQ(Counts(table), c.counts) << c.what;
        // Every pair past the ten digits stays as {0, i}: it has no count and its own index as
        // payload.
        for (int i = 10; i < kHitsTableSize; ++i) EXPECT_EQ(table[static_cast<size_t>(i)], (HitPair{0, i})) << c.what;
    }
    // A missing file counts like an empty one: nothing is thrown, and every digit has a zero count
    // in digit order.
    const HitsTable missing = CountNumberHits(dir / "none.Txt");
    EXPECT_EQ(Ranking(missing), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Counts(missing), std::vector<int>(10, 0));
}

TEST(NumbersHits, MemoLines) {
    TempFolder dir;
    WriteBytes(dir / "Tickets.Txt", "1k2k3ktw3k2k1ktwp");
    // The memo is a header and a blank line, then the ranking with a trailing space, then a rule
    // of 77 '=' signs, then one line per digit in ranked order.
    const std::vector<std::string> expected{
        "Tickets Store Numbers Hits: ",
        "",
        "Numbers (Hot->Cold): 1 2 3 0 4 5 6 7 8 9 ",
        std::string(77, '='),
        "1: 2 times ",
        "2: 2 times ",
        "3: 2 times ",
        "0: 0 times ",
        "4: 0 times ",
        "5: 0 times ",
        "6: 0 times ",
        "7: 0 times ",
        "8: 0 times ",
        "9: 0 times ",
    };
    EXPECT_EQ(NumbersHitsMemoLines(CountNumberHits(dir / "Tickets.Txt")), expected);
}
