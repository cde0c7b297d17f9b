// Tickets numbers statistics: counts of digit combinations over the tickets
// and the result table `nsStat`.
#include "statistics/numberstat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>

#include "core/datamod.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "support/testprogramfolder.h"

namespace {

// Each number is followed by "k", each ticket ends with "tw" (or "yw" when tagged) and the whole
// ends with "p"; {{1,2},{3}} gives "1k2ktw3ktwp".
std::string Bytes(const std::vector<std::vector<int>>& tickets, bool tagged = false) {
    std::string bytes;
    for (const auto& t : tickets) {
        for (int n : t) bytes += std::to_string(n) + "k";
        bytes += tagged ? "yw" : "tw";
    }
    return bytes + "p";
}

// The counts above zero, by combination text.
std::map<std::string, long long> Appearing(const DigitCombinationCounts& c) {
    std::map<std::string, long long> out;
    for (size_t i = 0; i < c.counts.size(); ++i) {
        if (c.counts[i] > 0) out[CombinationText(i, c.size)] = c.counts[i];
    }
    return out;
}

TEST(DigitCombinations, CountConsecutiveDigitsOncePerTicket) {
    const struct {
        const char* what;
        int size;
        std::vector<std::vector<int>> tickets;
        std::map<std::string, long long> counts;
        long long total;
    } cases[] = {
        {"a repeated digit counts once", 1, {{1, 1, 2}}, {{"1", 1}, {"2", 1}}, 2},
        {"only neighbours in order", 2, {{1, 2, 3}}, {{"1 2", 1}, {"2 3", 1}}, 2},
        {"a repeated pair counts once", 2, {{5, 5, 5}}, {{"5 5", 1}}, 1},
        {"triples of a Pick 4 ticket", 3, {{1, 2, 3, 4}}, {{"1 2 3", 1}, {"2 3 4", 1}}, 2},
        {"a ticket shorter than the size counts for nothing", 3, {{1, 2}, {7, 7, 7}}, {{"7 7 7", 1}}, 1},
        {"each ticket adds one",
         1,
         {{3, 4, 5}, {3, 3, 3}, {9, 4, 8}},
         {{"3", 2}, {"4", 2}, {"5", 1}, {"8", 1}, {"9", 1}},
         7},
        {"numbers that are no digit hold no combination", 2, {{1, 12, 2}, {10, 1, 2}}, {{"1 2", 1}}, 1},
    };
    // The total adds each ticket's distinct combinations: in "each ticket adds one", 3 4 5 gives
    // 3, 3 3 3 gives 1 and 9 4 8 gives 3, so the total is 7.
    for (const auto& c : cases) {
        const auto counts = CountDigitCombinations(Bytes(c.tickets), c.size);
        EXPECT_EQ(Appearing(counts), c.counts) << c.what;
        EXPECT_EQ(counts.total, c.total) << c.what;
    }
}

TEST(DigitCombinations, TaggedTicketsCountAndReadingStopsAtNulOrLineFeed) {
    EXPECT_EQ(CountDigitCombinations(Bytes({{1, 2, 3}}, true), 3).total, 1);
    // Only the ticket before the line feed is read, so size 1 counts 1, 2 and 3 for a total of 3.
    EXPECT_EQ(CountDigitCombinations("1k2k3ktw\n4k5k6ktw", 1).total, 3);
    // The explicit length 17 keeps the NUL inside the string (8 + 1 + 8 bytes); reading still
    // stops there.
    EXPECT_EQ(CountDigitCombinations(std::string("1k2k3ktw\0"
                                                 "4k5k6ktw",
                                                 17),
                                     1)
                  .total,
              3);
}

TEST(DigitCombinations, EverySizeListsAllCombinationsInOrder) {
    // A size of n gives 10^n slots, one per digit string in index order; size 0 gives none.
    EXPECT_EQ(CountDigitCombinations("", 1).counts.size(), 10u);
    EXPECT_EQ(CountDigitCombinations("", 2).counts.size(), 100u);
    EXPECT_EQ(CountDigitCombinations("", 3).counts.size(), 1000u);
    EXPECT_TRUE(CountDigitCombinations(Bytes({{1, 2}}), 0).counts.empty());
    // The index is written as size digits with leading zeros, so 7 of size 2 is "0 7".
    EXPECT_EQ(CombinationText(0, 2), "0 0");
    EXPECT_EQ(CombinationText(7, 2), "0 7");
    EXPECT_EQ(CombinationText(90, 2), "9 0");
    EXPECT_EQ(CombinationText(305, 3), "3 0 5");
    EXPECT_EQ(CombinationText(4, 1), "4");
}

TEST(DigitCombinations, SharesWithTwoDecimalsAndNoDivisionByZero) {
    const struct {
        long long count, total;
        const char* text;
    } cases[] = {{1, 3, "33.33%"}, {2, 3, "66.67%"}, {1, 8, "12.50%"},     {5, 5, "100.00%"},
                 {0, 7, "0.00%"},  {0, 0, "0.00%"},  {1, 100000, "0.00%"}, {1, 200, "0.50%"}};
    // Shares are rounded to two decimals (2/3 gives 66.67%), and a total of 0 yields "0.00%"
    // instead of dividing.
    for (const auto& c : cases) EXPECT_EQ(CombinationShareText(c.count, c.total), c.text) << c.count << "/" << c.total;
}

TEST(DigitCombinations, SharesAddUpToAHundred) {
    std::string bytes;
    // 997 tickets of three digits each; the pairs come from i%10, i*7%10 and the fixed 3.
    for (int i = 0; i < 997; ++i) bytes += std::to_string(i % 10) + "k" + std::to_string(i * 7 % 10) + "k3ktw";
    const auto counts = CountDigitCombinations(bytes, 2);
    double sum = 0;
    for (long long c : counts.counts) {
        const std::string text = CombinationShareText(c, counts.total);
        double value = 0;
        // The last character, the "%", is left out of the parse.
        std::from_chars(text.data(), text.data() + text.size() - 1, value);
        sum += value;
    }
    // Each of the 100 shares is off by at most 0.005 from rounding, so the sum may stray by up to
    // 0.5.
    EXPECT_NEAR(sum, 100.0, 0.5);
}

// Members start in declaration order, so folder exists before tickets uses its path, and
// connection before query is bound to it.
struct NumberStatFiles : ::testing::Test {
    TestProgramFolder folder;
    std::string tickets = folder.path() + "Data/Tickets.Txt";
    Connection connection;
    Dataset query{connection};
    void SetUp() override {
        connection.setDatabasePath(MainDatabasePath(folder.path()));
        connection.open();
    }
};

TEST_F(NumberStatFiles, CountsOverTheTicketsFileAndLeavesNoFileBehind) {
    folder.writeFile("Data/Tickets.Txt", Bytes({{1, 2, 3}, {2, 3, 4}}));
    const auto before = folder.files();
    const auto counts = CountCombinationsInTicketsFile(tickets, 2);
    // Size 2 over 1 2 3 and 2 3 4 gives "1 2" and "3 4" once and "2 3" once from each ticket.
    EXPECT_EQ(Appearing(counts), (std::map<std::string, long long>{{"1 2", 1}, {"2 3", 2}, {"3 4", 1}}));
    // The folder's file list is unchanged, so counting writes no temporary or output file.
    EXPECT_EQ(folder.files(), before);
}

TEST_F(NumberStatFiles, AMissingTicketsFileHoldsNoTicket) {
    const auto before = folder.files();
    const auto counts = CountCombinationsInTicketsFile(tickets, 1);
    // A missing file still gives all ten slots, each zero, and creates nothing.
    EXPECT_EQ(counts.counts, std::vector<long long>(10, 0));
    EXPECT_EQ(counts.total, 0);
    EXPECT_EQ(folder.files(), before);
}

TEST_F(NumberStatFiles, TheTableHoldsEveryCombinationAndTheFilterKeepsRowNumbers) {
    const auto counts = CountDigitCombinations(Bytes({{0, 1, 0}, {9, 9, 9}}), 2);
    int rows = 0;
    // The callback runs once per table row, here all 100 combinations of size 2.
    FillNumberStatTable(query, counts, [&] { ++rows; });
    EXPECT_EQ(rows, 100);
    EXPECT_EQ(query.recordCount(), 100);
    EXPECT_FALSE(query.controlsDisabled());
    // Columns are the 1-based row number, the combination text, the count and the share.
    EXPECT_EQ(query.valueAt(0, 0).asString(), "1");
    EXPECT_EQ(query.valueAt(0, 1).asString(), "0 0");
    EXPECT_EQ(query.valueAt(0, 2).asString(), "0");
    EXPECT_EQ(query.valueAt(0, 3).asString(), "0.00%");

    // With the filter on, only counts above zero remain, yet each keeps its full-table row number:
    // "0 1" at index 1 is row 2, "1 0" at index 10 row 11, "9 9" at index 99 row 100; each is one
    // of three, so 33.33%.
    OpenNumberStatTable(query, true);
    ASSERT_EQ(query.recordCount(), 3);
    const std::vector<std::string> expected[] = {
        {"2", "0 1", "1", "33.33%"}, {"11", "1 0", "1", "33.33%"}, {"100", "9 9", "1", "33.33%"}};
    for (int r = 0; r < 3; ++r) {
        for (int f = 0; f < 4; ++f) EXPECT_EQ(query.valueAt(r, f).asString(), expected[r][static_cast<size_t>(f)]);
    }

    // Size 0 has no combinations, so the refilled table is empty and stays empty without the
    // filter.
    FillNumberStatTable(query, CountDigitCombinations("", 0));
    OpenNumberStatTable(query, false);
    EXPECT_EQ(query.recordCount(), 0);
}

}  // namespace
