// Bonus numbers: the combinations, OK's refusals, and the rewritten tickets
// file byte for byte in both modes; failures keep the old file.
#include "tickets/bonusnumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <sys/resource.h>

#include "platform/random.h"
#include "platform/textfile.h"
#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// Five values, so both pairs and triples give C(5,2) = C(5,3) = 10 combinations, the per-ticket
// count the file tests below multiply by.
const IntList kExampleList{1, 2, 10, 11, 12};  // "01 02 10-12"

// Every ticket of a tickets file as its numbers and tag letters, "w" ended.
std::vector<std::string> Tickets(const std::string& bytes) {
    // Splits the bytes at each "w". Page marks are dropped, so tickets compare the same whatever
    // page they fall on, and bytes after the last "w" are never returned.
    std::vector<std::string> tickets;
    std::string current;
    for (const char c : bytes) {
        if (c == 'p') continue;
        current += c;
        // The moved-from string is cleared before reuse, since its contents after the move are not
        // guaranteed to be empty.
        if (c == 'w') tickets.push_back(std::move(current)), current.clear();
    }
    return tickets;
}

// Offsets of the page marks.
std::vector<size_t> PageMarks(const std::string& bytes) {
    // Offsets come out ascending; callers read bytes[mark - 1], which holds because a written file
    // never starts with "p".
    std::vector<size_t> marks;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 'p') marks.push_back(i);
    return marks;
}

// Each test gets a fresh folder. dir_ is declared before tickets_, so it is built first and
// tickets_ can take its path from it.
class BonusFile : public ::testing::Test {
protected:
    TempFolder dir_;
    std::string tickets_ = dir_ / "Tickets.Txt";
    void write(const std::string& bytes) { WriteBytes(tickets_, bytes); }
    std::string read() const { return ReadBytes(tickets_); }
};

}  // namespace

// Combinations are taken by position in the typed list, not by value. That is why repeats and the
// list's own order survive.
TEST(BonusCombinations, PositionsInLexicographicOrder) {
    EXPECT_EQ(BuildBonusCombinations(kExampleList, 2),
              (std::vector<IntList>{
                  {1, 2}, {1, 10}, {1, 11}, {1, 12}, {2, 10}, {2, 11}, {2, 12}, {10, 11}, {10, 12}, {11, 12}}));
    EXPECT_EQ(BuildBonusCombinations(kExampleList, 1), (std::vector<IntList>{{1}, {2}, {10}, {11}, {12}}));
    EXPECT_EQ(BuildBonusCombinations({12, 5}, 2), (std::vector<IntList>{{12, 5}}));  // list order kept
    EXPECT_EQ(BuildBonusCombinations({5, 5, 6}, 2),
              (std::vector<IntList>{{5, 5}, {5, 6}, {5, 6}}));  // positions, not values
    EXPECT_EQ(BuildBonusCombinations(kExampleList, 3).size(), 10u);
    // Twenty equal values still give C(20,10) = 184756 combinations, because positions differ.
    EXPECT_EQ(BuildBonusCombinations(IntList(20, 1), 10).size(), 184756u);
    EXPECT_TRUE(BuildBonusCombinations(kExampleList, 6).empty());     // more than the list holds
    // Fifteen is over the 14-number cap, so nothing is built even though the list holds 20.
    EXPECT_TRUE(BuildBonusCombinations(IntList(20, 1), 15).empty());  // beyond 14
    EXPECT_TRUE(BuildBonusCombinations(kExampleList, 0).empty());
}

TEST(BonusCombinations, OkRefusesWhatCannotBeDone) {
    struct Case {
        const char* what;
        IntList numbers;
        int count;
        bool random;
        bool accepted;
        std::string reason;
    };
    // Each case pairs an input with whether OK accepts it and the exact refusal text; an empty
    // reason means a silent refusal or an acceptance.
    const Case cases[] = {
        {"count within the list", kExampleList, 2, false, true, ""},
        {"count equal to the list", kExampleList, 5, true, true, ""},
        {"count above the list: silently", kExampleList, 6, false, false, ""},
        {"empty list: silently", {}, 1, true, false, ""},
        {"random with too few different values",
         {5, 5, 6},
         3,
         true,
         false,
         "Only 2 numbers of the list are different, so a ticket cannot get 3 different bonus numbers."},
        {"combinations of repeats are fine", {5, 5, 6}, 3, false, true, ""},
        {"no bonus number", kExampleList, 0, false, false, "The bonus count must be at least 1, not 0."},
        {"no bonus number at random", kExampleList, -1, true, false, "The bonus count must be at least 1, not -1."},
        {"more than a combination holds", IntList(15, 1), 15, false, false,
         "A combination holds at most 14 bonus numbers, not 15."},
        {"too many combinations", IntList(100, 1), 10, false, false,
         "Taking 10 of 100 numbers gives more than 1000000 combinations per ticket."},
        {"random mode has no such limit",
         [] {
             // One hundred different values, so random mode can draw 10 different ones; in
             // combination mode C(100,10) would exceed the million limit.
             IntList l;
             for (int i = 0; i < 100; ++i) l.push_back(i);
             return l;
         }(),
         10, true, true, ""},
    };
    for (const auto& c : cases) {
        const BonusRequestCheck check = CheckBonusRequest(c.numbers, c.count, c.random);
        EXPECT_EQ(check.accepted, c.accepted) << c.what;
        EXPECT_EQ(check.reason, c.reason) << c.what;
    }
    // C(20,2) = 20 x 19 / 2 = 190; taking 6 of 5 gives 0.
    EXPECT_EQ(BonusCombinationCount(20, 2), 190);
    EXPECT_EQ(BonusCombinationCount(5, 6), 0);
    EXPECT_GT(BonusCombinationCount(1000000, 10), kMaxBonusCombinations);
    // Numbers below 10 gain a leading zero, others are written as they are.
    EXPECT_EQ(BonusNumberText(0), "00");
    EXPECT_EQ(BonusNumberText(5), "05");
    EXPECT_EQ(BonusNumberText(12), "12");
    EXPECT_EQ(BonusNumberText(100), "100");
}

TEST_F(BonusFile, CombinationModeByteForByte) {
    write("1k2k3ktw4k5k6kywp");
    // Two tickets times 10 pairs from kExampleList give 20 rewritten tickets. Each keeps its
    // numbers, zero-padded, with the pair appended.
    EXPECT_EQ(AddBonusNumbers(tickets_, kExampleList, 2, false), 20);
    const auto out = Tickets(read());
    ASSERT_EQ(out.size(), 20u);
    // out[0] carries the first pair {1, 2}, out[9] the last pair {11, 12}, and out[10] restarts
    // the pairs for the second ticket.
    EXPECT_EQ(out.front(), "01k02k03k01k02ktw");
    EXPECT_EQ(out[9], "01k02k03k11k12ktw");
    EXPECT_EQ(out[10], "04k05k06k01k02ktw");  // the filtered-out ticket comes out untagged
    EXPECT_EQ(read(),
              "01k02k03k01k02ktw01k02k03k01k10ktw01k02k03k01k11ktw01k02k03k01k12ktw01k02k03k02k10ktw"
              "01k02k03k02k11ktw01k02k03k02k12ktw01k02k03k10k11ktw01k02k03k10k12ktw01k02k03k11k12ktw"
              "04k05k06k01k02ktw04k05k06k01k10ktw04k05k06k01k11ktw04k05k06k01k12ktw04k05k06k02k10ktw"
              "04k05k06k02k11ktw04k05k06k02k12ktw04k05k06k10k11ktw04k05k06k10k12ktw04k05k06k11k12ktwp");

    // Count 1 repeats every ticket once per number; a count equal to n keeps the typed order.
    write("3k5k7ktwp");
    // Count 1 gives 5 tickets, one per listed number.
    AddBonusNumbers(tickets_, kExampleList, 1, false);
    EXPECT_EQ(read(), "03k05k07k01ktw03k05k07k02ktw03k05k07k10ktw03k05k07k11ktw03k05k07k12ktwp");
    write("3k5k7ktwp");
    // Two of two is one combination, so exactly one ticket comes out, with 12 before 5 as typed.
    AddBonusNumbers(tickets_, {12, 5}, 2, false);
    EXPECT_EQ(read(), "03k05k07k12k05ktwp");
}

TEST_F(BonusFile, PageMarksAfterEveryHundredthTicketAndAtAPartialEnd) {
    write(MakeTicketsBytes(250));
    // 250 tickets x 10 pairs = 2500 tickets, exactly 25 full pages of 100, so the last page needs
    // no extra mark.
    EXPECT_EQ(AddBonusNumbers(tickets_, kExampleList, 2, false), 2500);
    const std::string bytes = read();
    EXPECT_EQ(CountTickets(tickets_), 2500);
    EXPECT_EQ(CountTicketPages(tickets_), 25);
    EXPECT_EQ(bytes.back(), 'p');
    EXPECT_EQ(bytes[bytes.size() - 2], 'w');  // no second mark at a full last page
    // Every page mark directly follows a ticket's "w".
    for (const size_t mark : PageMarks(bytes)) EXPECT_EQ(bytes[mark - 1], 'w');

    // Random mode keeps one ticket per input ticket. 100 tickets make one full page and one mark;
    // 101 add a partial page and a second mark.
    for (const auto& [read_, pages] : {std::pair{100, 1}, std::pair{101, 2}}) {
        write(MakeTicketsBytes(read_));
        AddBonusNumbers(tickets_, kExampleList, 2, true);
        EXPECT_EQ(PageMarks(read()).size(), static_cast<size_t>(pages)) << read_;
        EXPECT_EQ(CountTickets(tickets_), read_);
    }
}

TEST_F(BonusFile, RandomModeGivesEachTicketKDifferentSortedNumbers) {
    // With two numbers out of two, the draw's order does not matter: they come out sorted.
    write("3k5k7ktwp");
    AddBonusNumbers(tickets_, {12, 4}, 2, true);
    EXPECT_EQ(read(), "03k05k07k04k12ktwp");

    // Texts sort byte by byte: 100 comes before 15, 05 before 12.
    write("1ktwp");
    AddBonusNumbers(tickets_, {15, 100, 5}, 3, true);
    EXPECT_EQ(read(), "01k05k100k15ktwp");

    // A fixed seed makes the random draws the same on every run.
    ProgramRandom::Seed(5);
    write(MakeTicketsBytes(300, 4, true));
    const IntList list{1, 3, 3, 7, 9, 20};  // a repeat: 5 different values
    EXPECT_EQ(AddBonusNumbers(tickets_, list, 4, true), 300);
    // The original bytes are parsed by the reference reader so each rewritten ticket can be
    // checked against its source ticket.
    const auto before = ReferenceRead(MakeTicketsBytes(300, 4, true), false);
    const auto after = ReferenceRead(read(), false);
    ASSERT_EQ(after.size(), 300u);
    for (size_t i = 0; i < after.size(); ++i) {
        const auto& n = after[i].numbers;
        ASSERT_EQ(n.size(), 8u);
        // The ticket's own four numbers stay first and unchanged; the draws are appended after
        // them.
        EXPECT_EQ(std::vector<long long>(n.begin(), n.begin() + 4), before[i].numbers);
        const std::set<long long> bonus(n.begin() + 4, n.end());
        // Four different values out of the five different ones the list holds.
        EXPECT_EQ(bonus.size(), 4u) << i;
        EXPECT_TRUE(std::is_sorted(n.begin() + 4, n.end())) << i;  // all below 100: numeric order
        EXPECT_FALSE(after[i].tagged) << i;
    }
    // Six is more than the five different values in the list, so the request is rejected.
    EXPECT_THROW(AddBonusNumbers(tickets_, list, 6, true), std::invalid_argument);  // refused, not looping
}

TEST_F(BonusFile, RewrittenFilesReadBackWhole) {
    write("01k02k03k05ktw15k5ktwp");
    AddBonusNumbers(tickets_, {7}, 1, false);
    // "5" in the second ticket is rewritten as "05", so old numbers get the same padding as the
    // bonus numbers.
    EXPECT_EQ(read(), "01k02k03k05k07ktw15k05k07ktwp");
}

TEST_F(BonusFile, FailuresKeepTheOldFileAndSayWhy) {
    write("");
    try {
        AddBonusNumbers(tickets_, kExampleList, 2, false);
        FAIL() << "an empty tickets file was rewritten";
    } catch (const FileError& e) {
        // An empty file is refused with a FileError, and the file stays empty.
        EXPECT_EQ(std::string(e.what()), "Read File Error: " + tickets_ + " (the file is empty)");
    }
    EXPECT_EQ(read(), "");
    // A missing file throws, and no file is created in the folder for it.
    EXPECT_THROW(AddBonusNumbers(dir_ / "none.Txt", kExampleList, 2, false), FileError);
    EXPECT_EQ(dir_.files(), (std::vector<std::string>{"Tickets.Txt"}));

    // A count the dialog never offers would have dropped every ticket.
    write("1k2k3ktwp");
    for (const int count : {0, 15}) {
        // Counts 0 and 15 throw before anything is written, so the old bytes stay untouched.
        EXPECT_THROW(AddBonusNumbers(tickets_, IntList(15, 1), count, false), std::invalid_argument) << count;
        EXPECT_EQ(read(), "1k2k3ktwp") << count;
    }

    // The disk cannot hold the new file: here a file-size limit stands in for a full disk.
    const std::string old = MakeTicketsBytes(2000, 4);
    write(old);
    // The current limit is saved so it can be restored right after the call, before any
    // expectation can stop the test.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead of
    // the signal ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 20000 rewritten tickets of at least 8 bytes each (two bonus numbers plus "tw") exceed 64
    // KiB, so the rewrite must fail.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        AddBonusNumbers(tickets_, kExampleList, 2, false);
    } catch (const FileError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(message, "Cannot write the file \"" + tickets_ + "\": File too large");
    // The failed rewrite leaves the old file in place byte for byte.
    EXPECT_EQ(read(), old);
    EXPECT_EQ(dir_.files(), (std::vector<std::string>{"Tickets.Txt"}));  // nothing left beside it
}
