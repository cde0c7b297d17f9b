// byte-exact rundown files of every kind in both games.
#include "tickets/rundown.h"

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// Each call builds into its own temporary folder and returns the file's bytes.
std::string Rundown(int digits, const std::vector<std::string>& picked, int kind) {
    TempFolder dir;
    BuildRundownTickets(digits, picked, dir / "Tickets.Txt", kind);
    return ReadBytes(dir / "Tickets.Txt");
}

}  // namespace

// Each kind adds a step per position on each of nine rows, mod 10: 1 1 1, 1 2 3, 3 2 1 or 3 1 7.
// For example, with kind 1, row 9 is 1+9, 2+18, 3+27 → 0 0 0.
TEST(Rundown, Pick3EveryKindFrom123) {
    const std::vector<std::string> picked{"1", "2", "3"};
    // The worked example, byte for byte.
    EXPECT_EQ(Rundown(3, picked, 0), "2k3k4ktw3k4k5ktw4k5k6ktw5k6k7ktw6k7k8ktw7k8k9ktw8k9k0ktw9k0k1ktw0k1k2ktwp");
    // Kind 1, row 1: 1+1, 2+2, 3+3 gives 2 4 6.
    EXPECT_EQ(Rundown(3, picked, 1), "2k4k6ktw3k6k9ktw4k8k2ktw5k0k5ktw6k2k8ktw7k4k1ktw8k6k4ktw9k8k7ktw0k0k0ktwp");
    // Kind 2 steps 3 2 1. Row 1: 1+3, 2+2, 3+1 gives 4 4 4.
    EXPECT_EQ(Rundown(3, picked, 2), "4k4k4ktw7k6k5ktw0k8k6ktw3k0k7ktw6k2k8ktw9k4k9ktw2k6k0ktw5k8k1ktw8k0k2ktwp");
    // Worked example: 4 3 0, 7 4 7, 0 5 4, 3 6 1, 6 7 8, 9 8 5, 2 9 2, 5 0 9, 8 1 6.
    EXPECT_EQ(Rundown(3, picked, 3), "4k3k0ktw7k4k7ktw0k5k4ktw3k6k1ktw6k7k8ktw9k8k5ktw2k9k2ktw5k0k9ktw8k1k6ktwp");
}

// Pick 4 steps are 1 1 1 1, 1 2 3 4, 3 2 1 4 and 3 1 7 2. For example, kind 2, row 1: 4 4 4 8.
TEST(Rundown, Pick4EveryKindFrom1234) {
    const std::vector<std::string> picked{"1", "2", "3", "4"};
    EXPECT_EQ(Rundown(4, picked, 0),
              "2k3k4k5ktw3k4k5k6ktw4k5k6k7ktw5k6k7k8ktw6k7k8k9ktw7k8k9k0ktw8k9k0k1ktw9k0k1k2ktw0k1k2k3ktwp");
    // Worked example: 2 4 6 8, 3 6 9 2, ..., 9 8 7 6, 0 0 0 0.
    EXPECT_EQ(Rundown(4, picked, 1),
              "2k4k6k8ktw3k6k9k2ktw4k8k2k6ktw5k0k5k0ktw6k2k8k4ktw7k4k1k8ktw8k6k4k2ktw9k8k7k6ktw0k0k0k0ktwp");
    EXPECT_EQ(Rundown(4, picked, 2),
              "4k4k4k8ktw7k6k5k2ktw0k8k6k6ktw3k0k7k0ktw6k2k8k4ktw9k4k9k8ktw2k6k0k2ktw5k8k1k6ktw8k0k2k0ktwp");
    EXPECT_EQ(Rundown(4, picked, 3),
              "4k3k0k6ktw7k4k7k8ktw0k5k4k0ktw3k6k1k2ktw6k7k8k4ktw9k8k5k6ktw2k9k2k8ktw5k0k9k0ktw8k1k6k2ktwp");
}

TEST(Rundown, PickingOrderIsThePositionOrder) {
    // The picks are taken in the order given, not sorted. 3 1 2 with kind 0 starts at 4 2 3.
    EXPECT_EQ(Rundown(3, {"3", "1", "2"}, 0),
              "4k2k3ktw5k3k4ktw6k4k5ktw7k5k6ktw8k6k7ktw9k7k8ktw0k8k9ktw1k9k0ktw2k0k1ktwp");
    // 9 9 9 with kind 2: 9+3, 9+2, 9+1 gives 12, 11, 10, which wrap to 2 1 0.
    EXPECT_EQ(Rundown(3, {"9", "9", "9"}, 2),
              "2k1k0ktw5k3k1ktw8k5k2ktw1k7k3ktw4k9k4ktw7k1k5ktw0k3k6ktw3k5k7ktw6k7k8ktwp");
    EXPECT_EQ(Rundown(4, {"9", "0", "5", "7"}, 3),
              "2k1k2k9ktw5k2k9k1ktw8k3k6k3ktw1k4k3k5ktw4k5k0k7ktw7k6k7k9ktw0k7k4k1ktw3k8k1k3ktw6k9k8k5ktwp");
}

TEST(Rundown, NineDistinctUntaggedTicketsOnOnePageNeverThePickedOne) {
    for (int digits : {3, 4}) {
        for (int kind = 0; kind < 4; ++kind) {
            const std::vector<int> picked = digits == 3 ? std::vector<int>{5, 0, 9} : std::vector<int>{5, 0, 9, 2};
            // In the expected rows, the first position moves by 1 or 3 per row. Over rows 1 to 9
            // that shift is never 0 mod 10 and never repeats, so no row equals the picks or
            // another row.
            const auto rows = RundownRows(digits, picked, kind);
            ASSERT_EQ(rows.size(), 9u);
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_NE(rows[i], picked);
                for (size_t j = i + 1; j < rows.size(); ++j) EXPECT_NE(rows[i], rows[j]);
            }
        }
    }
    TempFolder dir;
    // Nine tickets fit on one page, with ids 1 to 9. The last kind-1 row is 0 0 0 0, untagged.
    BuildRundownTickets(4, {"1", "2", "3", "4"}, dir / "t", 1);
    EXPECT_EQ(CountTickets(dir / "t"), 9);
    EXPECT_EQ(CountTicketPages(dir / "t"), 1);
    const auto page = ReadTicketsPage(dir / "t", 1);
    ASSERT_EQ(page.size(), 9u);
    EXPECT_EQ(page.back(), (TicketRow{9, "0 0 0 0", false}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(page[static_cast<size_t>(i)].id, i + 1);
}

TEST(Rundown, BadArgumentsLeaveTheTicketsFileUntouched) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktwp");
    // Each case is refused before writing: five digits, kind 4, too few picks, a two-digit pick,
    // or a pick that is not a number (ConvertError).
    EXPECT_THROW(BuildRundownTickets(5, {"1", "2", "3", "4", "5"}, dir / "t", 0), std::invalid_argument);
    EXPECT_THROW(BuildRundownTickets(3, {"1", "2", "3"}, dir / "t", 4), std::invalid_argument);
    EXPECT_THROW(BuildRundownTickets(4, {"1", "2", "3"}, dir / "t", 0), std::invalid_argument);
    EXPECT_THROW(BuildRundownTickets(3, {"1", "12", "3"}, dir / "t", 0), std::invalid_argument);
    EXPECT_THROW(BuildRundownTickets(3, {"1", "x", "3"}, dir / "t", 0), ConvertError);
    // The old bytes remain, and no other file is left in the folder.
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktwp");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t"});
}

TEST(Rundown, OnlyTheGamesDigitsAreUsed) {
    // Four picked with the game on Pick 3: the command refuses, but the builder
    // takes the first three.
    EXPECT_EQ(Rundown(3, {"1", "2", "3", "4"}, 0), Rundown(3, {"1", "2", "3"}, 0));
}

TEST(Rundown, KindBoxItemsAndMessages) {
    // The captions are compared byte for byte, including the double blank after "123" and "1234"
    // in the per-game lists and the single blank in the initial list.
    EXPECT_EQ(RundownKindItems(0),
              (std::vector<std::string>{"111 Rundown", "123  Rundown", "321 Rundown", "317 Rundown"}));
    EXPECT_EQ(RundownKindItems(1),
              (std::vector<std::string>{"1111 Rundown", "1234  Rundown", "3214 Rundown", "3172 Rundown"}));
    EXPECT_EQ(InitialRundownKindItems()[1], "123 Rundown");
    EXPECT_EQ(GameDigitsOfGameIndex(0), 3);
    EXPECT_EQ(GameDigitsOfGameIndex(1), 4);
    // Picking too few or too many is refused with the same message.
    EXPECT_EQ(RundownRefusal(3, {"1", "2"}), "Please select 3 numbers.");
    EXPECT_EQ(RundownRefusal(4, {"1", "2", "3"}), "Please select 4 numbers.");
    EXPECT_EQ(RundownRefusal(3, {"3", "1", "0", "2", "4", "5", "6", "7", "8", "9"}), "Please select 3 numbers.");
    EXPECT_EQ(RundownRefusal(3, {"1", "2", "3"}), "");
    EXPECT_EQ(RundownDoneMessage(9), "Total generated: 9 lines!");
}

TEST(Rundown, PickerHelpers) {
    std::vector<std::string> picked;
    // Toggling returns the new picked state. Toggling "5" a second time with true removes it and
    // returns false.
    bool five = TogglePickedDigit(picked, "5", false);
    TogglePickedDigit(picked, "2", false);
    five = TogglePickedDigit(picked, "5", five);
    TogglePickedDigit(picked, "7", false);
    EXPECT_FALSE(five);
    EXPECT_EQ(picked, (std::vector<std::string>{"2", "7"}));
    // The caption is followed by one blank per digit, so an empty pick ends in ": ".
    EXPECT_EQ(PickedTicketInfo(picked), "Picked Ticket:  2 7");
    EXPECT_EQ(PickedTicketInfo({}), "Picked Ticket: ");
}
