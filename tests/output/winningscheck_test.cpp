// The winnings check over the tickets file: reading, ordinals, progress, and
// the result table `CheckWinning`.
#include "output/winningscheck.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "outputtestutil.h"
#include "platform/convert.h"

namespace {

using outputtest::DatabaseFolder;
using outputtest::TicketBytes;

// One reported winner flattened into plain values, so that whole result lists can be compared with
// == and printed through operator<< when they differ.
struct Win {
    long long winNumber;
    long long ordinal;
    std::string text;
    bool operator==(const Win&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Win& w) {
    return out << "(" << w.winNumber << ", " << w.ordinal << ", \"" << w.text << "\")";
}

// Collects every ticket that ScanWinningTickets reports, together with its WinningTicketText. The
// counts are copied out only when a pointer is passed.
std::vector<Win> Winners(std::string_view bytes, const WinTest& test, CheckCounts* counts = nullptr) {
    std::vector<Win> wins;
    const CheckCounts c = ScanWinningTickets(bytes, test, [&](const WinningTicket& w) {
        wins.push_back({w.winNumber, w.ordinal, WinningTicketText(w.numbers)});
    });
    if (counts) *counts = c;
    return wins;
}

// The tests below treat any three-number ticket holding 1, 2 and 3, in any order, as a winner of
// this game.
const WinTest kSixWay123(3, "6-Way Box", {1, 2, 3});

TEST(WinningsScan, ListsWinnersWithWinNumberOrdinalAndText) {
    CheckCounts counts;
    const auto wins = Winners(TicketBytes({{1, 2, 3}, {4, 5, 6}, {3, 2, 1}}), kSixWay123, &counts);
    // The win number counts winners 1, 2 and so on, while the ordinal is the ticket's place in the
    // file. {3, 2, 1} is the third ticket, so it gives (2, 3).
    EXPECT_EQ(wins, (std::vector<Win>{{1, 1, "1 2 3 "}, {2, 3, "3 2 1 "}}));
    EXPECT_EQ(counts.tickets, 3);
    EXPECT_EQ(counts.winners, 2);
}

TEST(WinningsScan, TaggedTicketsAndPageMarksCountInTheOrdinals) {
    std::vector<std::vector<int>> tickets(150, std::vector<int>{9, 9, 9});
    tickets[0] = {2, 1, 3};
    tickets[100] = {1, 3, 2};  // the 101st, after the first page mark
    tickets[149] = {3, 1, 2};  // tagged as filtered out
    const auto wins = Winners(TicketBytes(tickets, {0, 149}), kSixWay123);
    // Neither the page mark nor the tags shift the ordinals, which stay 1, 101 and 150. The tagged
    // 150th ticket is still checked and wins.
    EXPECT_EQ(wins, (std::vector<Win>{{1, 1, "2 1 3 "}, {2, 101, "1 3 2 "}, {3, 150, "3 1 2 "}}));
}

TEST(WinningsScan, NulOrLineFeedEndsTheScan) {
    for (const char stop : {'\0', '\n'}) {
        std::string bytes = TicketBytes({{1, 2, 3}, {3, 2, 1}});
        // The stop byte goes in just before the second ticket's text, so only the first ticket is
        // read. CountCheckedTickets must agree that one ticket was read.
        bytes.insert(bytes.find("3k2k1k"), 1, stop);
        CheckCounts counts;
        EXPECT_EQ(Winners(bytes, kSixWay123, &counts), (std::vector<Win>{{1, 1, "1 2 3 "}}));
        EXPECT_EQ(counts.tickets, 1);
        EXPECT_EQ(CountCheckedTickets(bytes), 1);
    }
}

TEST(WinningsScan, ShortTicketsAndNumbersAfterTheLastEndLose) {
    // A ticket shorter than the game, then numbers that no "w" ends.
    CheckCounts counts;
    const auto wins = Winners("1k2ktw3k2k1ktwp1k2k3k", kSixWay123, &counts);
    // The two-number ticket loses but is still counted, and 3 2 1 wins as ordinal 2. The trailing
    // 1 2 3 is neither counted nor reported, so tickets is 2.
    EXPECT_EQ(wins, (std::vector<Win>{{1, 2, "3 2 1 "}}));
    EXPECT_EQ(counts.tickets, 2);
}

TEST(WinningsScan, ReportsProgressEveryBlockAndAtTheEnd) {
    const std::string bytes = TicketBytes(std::vector<std::vector<int>>(25, {1, 2, 3}));
    std::vector<long long> reported;
    // With a block of 10, the progress callback receives the number of tickets read after each 10
    // tickets and once more at the end: 25 tickets give 10, 20 and 25.
    ScanWinningTickets(
        bytes, kSixWay123, [](const WinningTicket&) {}, [&](long long read) { reported.push_back(read); }, 10);
    EXPECT_EQ(reported, (std::vector<long long>{10, 20, 25}));
}

// Whitespace, including a carriage return, is trimmed only at the ends. An empty text gives an
// empty list. A doubled inner space or a non-digit throws ConvertError.
TEST(CheckDrawing, TrimsTheEndsAndRefusesAnythingButANumberList) {
    EXPECT_EQ(ParseCheckDrawing("1 2 3"), (IntList{1, 2, 3}));
    EXPECT_EQ(ParseCheckDrawing("  1 2 3 \r"), (IntList{1, 2, 3}));
    EXPECT_EQ(ParseCheckDrawing(""), IntList{});
    EXPECT_THROW(ParseCheckDrawing("1  2 3"), ConvertError);
    EXPECT_THROW(ParseCheckDrawing("1 a 3"), ConvertError);
}

// A throw-away database and a Dataset on its connection, which CheckTicketsIntoTable fills with
// the result rows.
struct CheckTable : ::testing::Test {
    DatabaseFolder db;
    Dataset query{db.connection};
};

TEST_F(CheckTable, ReplacesTheRowsOfTheLastCheck) {
    CheckTicketsIntoTable(query, TicketBytes({{1, 2, 3}, {4, 5, 6}, {3, 2, 1}}), kSixWay123);
    // Each row reads win number|ordinal|text.
    EXPECT_EQ(db.rows("CheckWinning"), (std::vector<std::string>{"1|1|1 2 3 ", "2|3|3 2 1 "}));
    EXPECT_EQ(query.recordCount(), 2);
    // After the check the dataset is open at its first row, and its controls are enabled again.
    EXPECT_EQ(query.recNo(), 0);
    EXPECT_FALSE(query.controlsDisabled());

    // A second check replaces the earlier rows instead of adding to them.
    const CheckCounts counts = CheckTicketsIntoTable(query, TicketBytes({{7, 7, 7}, {2, 3, 1}}), kSixWay123);
    EXPECT_EQ(db.rows("CheckWinning"), (std::vector<std::string>{"1|2|2 3 1 "}));
    EXPECT_EQ(counts.winners, 1);

    CheckTicketsIntoTable(query, TicketBytes({{7, 7, 7}}), kSixWay123);
    EXPECT_TRUE(db.rows("CheckWinning").empty());
    EXPECT_EQ(query.recordCount(), 0);
}

TEST_F(CheckTable, AnErrorDuringTheCheckKeepsTheRowsFoundBeforeIt) {
    // kCheckProgressEvery + 10 tickets make the first progress report, which throws, arrive before
    // the last ticket is read.
    std::vector<std::vector<int>> tickets(kCheckProgressEvery + 10, std::vector<int>{9, 9, 9});
    tickets[0] = {1, 2, 3};
    tickets[5] = {3, 2, 1};
    tickets.back() = {2, 1, 3};  // after the failure
    const std::string bytes = TicketBytes(tickets);
    EXPECT_THROW(CheckTicketsIntoTable(query, bytes, kSixWay123,
                                       [](long long) { throw std::runtime_error("progress window gone"); }),
                 std::runtime_error);
    // The two winners found before the throw are kept, the later {2, 1, 3} is not, and the
    // controls are enabled again even though the check failed.
    EXPECT_EQ(db.rows("CheckWinning"), (std::vector<std::string>{"1|1|1 2 3 ", "2|6|3 2 1 "}));
    EXPECT_FALSE(query.controlsDisabled());
    EXPECT_EQ(query.recordCount(), 2);
}

}  // namespace
