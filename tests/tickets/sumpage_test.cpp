// The "SUM" page: combination counts of single sums and of all sums in both
// games (over the shipped combination lists), the tickets of the counted sums,
// and the sums of the last N drawings.
#include "tickets/sumpage.h"

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "platform/textfile.h"
#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// The shipped data folder; CombinationListPath puts the lists under its Data folder.
const std::string kShipped = std::string(HALVICOR_SHIPPED_DIR) + "/";
constexpr int kPick3 = 0, kPick4 = 1;

// This builds an inclusive list; when from is greater than to it stays empty.
IntList SumsFromTo(int from, int to) {
    IntList sums;
    for (int s = from; s <= to; ++s) sums.push_back(s);
    return sums;
}

}  // namespace

TEST(SumPage, GameRangeAndCombinationList) {
    // The tag is one more than the largest sum: Pick 3 sums run 0 to 27 (3 × 9) and Pick 4 sums
    // run 0 to 36. Any other index gives 0.
    EXPECT_EQ(SumGameHighestTag(kPick3), 28);
    EXPECT_EQ(SumGameHighestTag(kPick4), 37);
    EXPECT_EQ(SumGameHighestTag(-1), 0);
    EXPECT_EQ(CombinationListPath("/p/", kPick3), "/p/Data/1000.Txt");
    EXPECT_EQ(CombinationListPath("/p/", kPick4), "/p/Data/10000.Txt");
}

TEST(SumPage, TickedAndCountedSumsOfTheGameRange) {
    std::vector<SumBox> boxes;
    // The boxes are listed from 36 down to 0. The second field ticks multiples of 9, and the third
    // is set only for 0 to 27, the boxes shown under Pick 3.
    for (int sum = 36; sum >= 0; --sum) boxes.push_back({sum, sum % 9 == 0, sum <= 27});  // 0 9 18 27 36 ticked
    const SumSelection pick3 = SelectedSums(boxes, kPick3);
    // The captions come out in ascending order even though the boxes are listed descending.
    EXPECT_EQ(pick3.tickedCaptions, (std::vector<std::string>{"0", "9", "18", "27"}));  // 36 lies beyond the game
    EXPECT_EQ(pick3.countedSums, (IntList{0, 9, 18, 27}));
    // Pick 4 while the boxes of 28 to 36 are hidden: listed, not counted.
    const SumSelection pick4 = SelectedSums(boxes, kPick4);
    EXPECT_EQ(pick4.tickedCaptions, (std::vector<std::string>{"0", "9", "18", "27", "36"}));
    EXPECT_EQ(pick4.countedSums, (IntList{0, 9, 18, 27}));
    // A game index other than 0 or 1 lists nothing.
    EXPECT_TRUE(SelectedSums(boxes, -1).tickedCaptions.empty());

    // There is one flag per box of the game, and the repeated 13 sets a single flag.
    const std::vector<bool> ticks = TicksOfSums({13, 30, 13, 0}, kPick3);
    ASSERT_EQ(ticks.size(), 28u);  // a four-number drawing's 30 has no box under Pick 3
    for (int sum = 0; sum < 28; ++sum) EXPECT_EQ(ticks[static_cast<size_t>(sum)], sum == 13 || sum == 0) << sum;
    // Under Pick 4 the vector reaches index 30, so that sum's flag is set.
    EXPECT_TRUE(TicksOfSums({30}, kPick4)[30]);
}

TEST(SumPage, CountsSingleSumsAndAllSumsInBothGames) {
    // Both shipped lists are read once and shared by every case below.
    const CombinationList pick3 = ReadCombinationList(CombinationListPath(kShipped, kPick3));
    const CombinationList pick4 = ReadCombinationList(CombinationListPath(kShipped, kPick4));
    ASSERT_EQ(pick3.lines.size(), 1000u);
    ASSERT_EQ(pick4.lines.size(), 10000u);
    struct Case {
        const char* what;
        // This is a reference, so the lists read above must outlive the cases array, which they do
        // within this test.
        const CombinationList& list;
        IntList sums;
        long long count;
    };
    const Case cases[] = {
        {"Pick 3, sum 0", pick3, {0}, 1},
        {"Pick 3, sum 13", pick3, {13}, 75},
        {"Pick 3, sum 27", pick3, {27}, 1},
        {"Pick 3, all sums", pick3, SumsFromTo(0, 27), 1000},
        {"Pick 3, no sum", pick3, {}, 0},
        {"Pick 3, a sum beyond the game", pick3, {30}, 0},
        {"Pick 4, sum 18", pick4, {18}, 670},
        {"Pick 4, sums 0 to 27 (28 to 36 hidden)", pick4, SumsFromTo(0, 27), 10000 - 495},
        {"Pick 4, sums 28 to 36", pick4, SumsFromTo(28, 36), 495},
        {"Pick 4, all sums", pick4, SumsFromTo(0, 36), 10000},
        {"Pick 4, a sum twice", pick4, {18, 18}, 670},
    };
    for (const auto& c : cases) EXPECT_EQ(CountCombinationsWithSums(c.list, c.sums), c.count) << c.what;
}

TEST(SumPage, MemoListsTheTickedSums) {
    // Each caption is followed by one blank. The count is printed as passed in.
    EXPECT_EQ(SumMemoLines({"0"}, 1), (std::vector<std::string>{"Checked SUM Value: 0 ", "Total: 1 Combinations."}));
    EXPECT_EQ(SumMemoLines({}, 0), (std::vector<std::string>{"Checked SUM Value: ", "Total: 0 Combinations."}));
    EXPECT_EQ(SumMemoLines({"3", "30"}, 10)[0], "Checked SUM Value: 3 30 ");
}

TEST(SumPage, GenerationReplacesTheTicketsWithTheLinesOfTheCountedSums) {
    TempFolder dir;
    const std::string tickets = dir / "Tickets.Txt";
    // A seeded ticket shows that generation replaces the file rather than appending to it.
    WriteBytes(tickets, "1k2k3ktwp");
    // Sum 0 has only the combination 0 0 0, so one ticket is written.
    EXPECT_EQ(SumTicketsToTicketsFile(kShipped, kPick3, {0}, tickets), 1);
    EXPECT_EQ(ReadBytes(tickets), "0k0k0ktwp");
    // Sum 1 has three combinations and sum 26 has three, giving 6 tickets written in the list's
    // line order.
    EXPECT_EQ(SumTicketsToTicketsFile(kShipped, kPick3, {1, 26}, tickets), 6);
    EXPECT_EQ(ReadBytes(tickets), "0k0k1ktw0k1k0ktw1k0k0ktw8k9k9ktw9k8k9ktw9k9k8ktwp");  // file order
    EXPECT_EQ(SumTicketsToTicketsFile(kShipped, kPick4, {18}, tickets), 670);
    EXPECT_EQ(CountTickets(tickets), 670);
    // 670 tickets at 100 per page make 7 pages, the last one holding 70.
    EXPECT_EQ(CountTicketPages(tickets), 7);
    EXPECT_EQ(SumTicketsToTicketsFile(kShipped, kPick4, {}, tickets), 0);  // no counted sum: no ticket
    // The file is left existing but empty when no sum is counted.
    EXPECT_EQ(ReadBytes(tickets), "");

    // A list that cannot be read keeps the tickets file.
    WriteBytes(tickets, "1k2k3ktwp");
    EXPECT_THROW(SumTicketsToTicketsFile(dir.path(), kPick3, {0}, tickets), FileError);
    EXPECT_EQ(ReadBytes(tickets), "1k2k3ktwp");
    // So does a list with a line that is no number list.
    std::filesystem::create_directory(dir / "Data");
    WriteBytes(dir / "Data/1000.Txt", "0 0 0\r\n0  1 0\r\n");
    // The double blank in the second line fails conversion before any ticket is written, so the
    // old bytes remain.
    EXPECT_THROW(SumTicketsToTicketsFile(dir.path(), kPick3, {0}, tickets), ConvertError);
    EXPECT_EQ(ReadBytes(tickets), "1k2k3ktwp");
}

TEST(SumPage, SumsOfTheLastDrawingsCountBackFromTheEndOfTheFile) {
    // Each line holds a date and then the drawn numbers. The third line is empty, and the last has
    // extra blanks.
    const DrawingHistory history(
        std::vector<std::string>{"1/1/2009 1 2 3 4", "1/2/2009 9 9 9 3", "", "1/4/2009 0 0 0 1", "1/5/2009  5 5 5 5 "});
    struct Case {
        int n;
        int matchCount;
        IntList sums;
    };
    const Case cases[] = {
        {1, 4, {20}},                // the last line, its numbers text trimmed
        {1, 3, {15}},                // positions 1 to MatchCount
        {3, 4, {0, 1, 20}},          // an empty line sums to 0
        {9, 4, {10, 30, 0, 1, 20}},  // more than there are: all of them
        {5, 3, {6, 27, 0, 0, 15}},
        {0, 4, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PreviousDrawingsSums(history, c.n, c.matchCount), c.sums) << c.n;
    // An empty history gives no result at all, unlike n = 0.
    EXPECT_EQ(PreviousDrawingsSums(DrawingHistory(), 5, 4), std::nullopt);
    const DrawingHistory bad(std::vector<std::string>{"1/1/2009 1 2 3", "1/2/2009 1,2 3"});
    // "1,2" is no number, so the second line raises ConvertError.
    EXPECT_THROW(PreviousDrawingsSums(bad, 1, 3), ConvertError);
}

TEST(SumPage, DefaultMenuItems) {
    const auto& items = PreviousSumsMenuItems();
    ASSERT_EQ(items.size(), 8u);
    // The first caption ends in a blank, as the menu shows it.
    EXPECT_EQ(items.front().caption, "Current Drawing SUM ");
    EXPECT_EQ(items.front().drawings, 1);
    EXPECT_EQ(items.back().name, "Least30DrawingsSUMValue1");
    EXPECT_EQ(items.back().caption, "Previous 30 Drawings SUM");
    EXPECT_EQ(items.back().drawings, 30);
}
