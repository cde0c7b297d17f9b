// Whole filtering runs: filters and tickets file bytes in, tickets file bytes
// and report rows out; aborts, failures, and the same output on several threads.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include "core/datamod.h"
#include "filtering/filteringrun.h"
#include "filtering/filterreport.h"
#include "filtering/recordbuild.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "support/testprogramfolder.h"

namespace fs = std::filesystem;

namespace {

// Per ticket its numbers each followed by "k", its tag letter and "w"; a "p"
// after every 100th ticket and after a last partial page.
std::string TicketsBytes(const std::vector<IntList>& tickets, const std::string& tags) {
    std::string bytes;
    for (size_t i = 0; i < tickets.size(); ++i) {
        for (const int n : tickets[i]) bytes += std::to_string(n) + "k";
        // A one-letter tags string tags every ticket alike; otherwise tags[i] is the letter of
        // ticket i, so the string needs one letter per ticket. For example, kFour with "tyyy"
        // gives "1k2k3ktw4k5k6kyw7k8k9kyw1k3k5kywp".
        bytes += tags.size() == 1 ? tags[0] : tags[i];
        bytes += "w";
        // A mark follows tickets 100, 200 and so on, so 200 tickets get exactly two marks and no
        // trailing one.
        if ((i + 1) % 100 == 0) bytes += "p";
    }
    // A last partial page gets its own mark: 250 tickets give marks after 100, 200 and 250. An
    // empty list gives "", since 0 % 100 is 0.
    if (tickets.size() % 100 != 0) bytes += "p";
    return bytes;
}

// The fields go into FilterRowTexts in this order: "1", condition, caption, tag, positions,
// hold/remove, then an empty text. By default the filter looks at positions 1 2 3 with hold/remove
// "1".
FilterRowTexts Plain(const std::string& caption, const std::string& tag, const std::string& condition,
                     const std::string& holdRemove = "1", const std::string& positions = "1 2 3") {
    return {"1", condition, caption, tag, positions, holdRemove, ""};
}

// Odd count 2 and sum 6 to 15 over three numbers.
std::vector<FilterRowTexts> OddAndSum(const std::string& oddHoldRemove = "1") {
    // Over kFour the odd count of 2 holds for 1 2 3 and 7 8 9, and the sum 6 to 15 holds for 1 2
    // 3, 4 5 6 and 1 3 5.
    return {Plain("Odd", "1", "2", oddHoldRemove), Plain("Number Sum", "6", "6-15")};
}

const std::vector<IntList> kFour{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 3, 5}};

class FilteringRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the process id and the test name go into the folder, so test processes running at
        // the same time, and tests within one process, never share a tickets file.
        dir_ = fs::temp_directory_path() / ("halvicor-run-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // Each test writes its tickets file inside its own folder, and TearDown removes the whole
        // folder.
        lottery_.ticketsFile = (dir_ / "Tickets.Txt").string();
        lottery_.fromNumber = 9;
        lottery_.matchCount = 3;
    }
    void TearDown() override { fs::remove_all(dir_); }

    void writeTickets(const std::string& bytes) { ReplaceFileAtomically(lottery_.ticketsFile, bytes); }
    std::string tickets() const { return ReadWholeFile(lottery_.ticketsFile); }

    // lottery_ is copied at each call, so a test that changes lottery_ before run
    // (lastDrawnNumbers, matchCount) has that change reach the run.
    FilteringSnapshot snapshot(const std::vector<FilterRowTexts>& rows, const std::string& logic) const {
        FilteringSnapshot s;
        BuildFiltersList(rows, s.filters);
        s.logicRule = RunLogicRule(logic);
        s.lottery = lottery_;
        return s;
    }

    // Every run through this helper gets noAbort_, which is never set, so these runs end only by
    // finishing or by failing.
    FilteringResult run(const std::vector<FilterRowTexts>& rows, const std::string& logic, unsigned threads = 1) {
        FilteringOptions options;
        options.threads = threads;
        return RunFiltering(snapshot(rows, logic), noAbort_, options);
    }

    // Every file of the folder but the tickets file (scratch files left behind).
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            if (e.path().filename() != "Tickets.Txt") names.push_back(e.path().filename().string());
        }
        return names;
    }

    fs::path dir_;
    Lottery lottery_;
    std::atomic<bool> noAbort_{false};
};

using Rows = std::vector<FilterReportRow>;

// Builds the rows that close a report: a separator row of 6, 42 and 18 '=' characters, then four
// totals with no first cell. Filtered Out is derived: Totals(2, 4, 1) gives 4 - 1 = 3.
Rows Totals(int selected, long long tickets, long long passed) {
    return {{"======", std::string(42, '='), std::string(18, '=')},
            {std::nullopt, "Total Selected", std::to_string(selected)},
            {std::nullopt, "Total Tickets", std::to_string(tickets)},
            {std::nullopt, "Total Passed", std::to_string(passed)},
            {std::nullopt, "Total Filtered Out", std::to_string(tickets - passed)}};
}

// Takes the filter rows by value and puts the totals after them, so a single expression can hold
// the whole expected report.
Rows With(Rows filters, const Rows& totals) {
    filters.insert(filters.end(), totals.begin(), totals.end());
    return filters;
}

TEST_F(FilteringRun, TagsByTheLogicalCondition) {
    // Satisfied filters per ticket: 1 2 3 both; 4 5 6 the sum; 7 8 9 the odd count; 1 3 5 the sum.
    struct Case {
        std::string logic;
        std::string tags;
    };
    // Each ticket of kFour satisfies at least one filter and only 1 2 3 satisfies both. So "AND"
    // and "2" pass only the first ticket, "1" passes the other three, "0" passes none, and " OR "
    // and "1-2" pass all four. The expected tags show that "null" passes none and that "" acts
    // like AND.
    const Case cases[] = {
        {"AND", "tyyy"}, {" OR ", "tttt"}, {"2", "tyyy"},    {"1", "yttt"},
        {"0", "yyyy"},   {"1-2", "tttt"},  {"null", "yyyy"}, {"", "tyyy"},
    };
    for (const Case& c : cases) {
        // The file is rewritten before each case, because each run retags the file in place.
        writeTickets(TicketsBytes(kFour, "y"));
        const FilteringResult result = run(OddAndSum(), c.logic);
        EXPECT_EQ(result.end, FilteringEnd::Finished);
        EXPECT_EQ(tickets(), TicketsBytes(kFour, c.tags)) << c.logic;
        // The expected passed total is derived from the number of 't' letters in the expected
        // tags.
        const long long passed = std::count(c.tags.begin(), c.tags.end(), 't');
        EXPECT_EQ(FilterReportRows(result), With({{"1", "Odd", "2"}, {"2", "Number Sum", "1"}}, Totals(2, 4, passed)))
            << c.logic;
    }
    EXPECT_TRUE(strayFiles().empty());
}

// With hold/remove "0", the odd filter is satisfied by tickets whose odd count is not 2: 4 5 6
// (one odd) and 1 3 5 (three odds). Both also have a sum from 6 to 15, so AND passes exactly these
// two, giving "ytyt".
TEST_F(FilteringRun, HoldRemoveZeroIsSatisfiedByFailingTickets) {
    writeTickets(TicketsBytes(kFour, "t"));
    const FilteringResult result = run(OddAndSum("0"), "AND");
    EXPECT_EQ(tickets(), TicketsBytes(kFour, "ytyt"));
    EXPECT_EQ(result.filters[0].hits, 2);
    EXPECT_EQ(FilterReportRows(result), With({{"1", "Odd", "2"}, {"2", "Number Sum", "1"}}, Totals(2, 4, 2)));
}

// With no filters, AND passes every ticket (4 passed) and OR passes none (0 passed). The file is
// retagged each time.
TEST_F(FilteringRun, NoCheckedRows) {
    writeTickets(TicketsBytes(kFour, "y"));
    EXPECT_EQ(FilterReportRows(run({}, "AND")), Totals(0, 4, 4));
    EXPECT_EQ(tickets(), TicketsBytes(kFour, "t"));
    EXPECT_EQ(FilterReportRows(run({}, "OR")), Totals(0, 4, 0));
    EXPECT_EQ(tickets(), TicketsBytes(kFour, "y"));
}

TEST_F(FilteringRun, KindsWithoutATestAreNeverSatisfied) {
    writeTickets(TicketsBytes(kFour, "t"));
    // The hold/remove "0" row of tag 40 would normally be met by failing tickets, but it still
    // never counts. So AND fails every ticket even though "Odd" 0-3 accepts all four.
    const FilteringResult result = run({Plain("Odd", "1", "0-3"), Plain("Unassigned", "40", "1", "0")}, "AND");
    EXPECT_EQ(tickets(), TicketsBytes(kFour, "y"));
    EXPECT_EQ(result.filters[1].hits, 0);
}

TEST_F(FilteringRun, AdvancedKindsAndTheLotteryValues) {
    // Set before snapshot copies lottery_, so the "Same Last Drawn" filter compares against 1 2 3.
    lottery_.lastDrawnNumbers = {1, 2, 3};
    writeTickets(TicketsBytes(kFour, "t"));
    const std::vector<FilterRowTexts> rows{
        {"2", "......", "Adv Number Count", "22", " ", "1", "High[1 2 3 ][1-3]|$0AND"},
        {"3", "......", "Delete History Drawings", "38", " ", "1", "7 8 9|1 2 3"},
        Plain("Same Last Drawn", "21", "0-1"),
    };
    // High from 5; 7 8 9 was drawn before; 1 2 3 repeats the last drawing.
    const FilteringResult result = run(rows, "AND");
    // Only 4 5 6 passes all three filters. The hit counts show each filter turning down a
    // different part of the other three tickets.
    EXPECT_EQ(tickets(), TicketsBytes(kFour, "ytyy"));
    EXPECT_EQ(result.filters[0].hits, 3);
    EXPECT_EQ(result.filters[1].hits, 3);
    EXPECT_EQ(result.filters[2].hits, 2);
}

TEST_F(FilteringRun, PageMarksAreLaidAnew) {
    // The counts 250, 200, 100 and 1 should give ceil(count / 100) marks: 3, 2, 1 and 1.
    for (const size_t count : {250u, 200u, 100u, 1u}) {
        std::vector<IntList> many(count, IntList{1, 2, 3});
        std::string input = TicketsBytes(many, "y");
        // std::erase on a string needs C++20. Without marks in the input, every mark in the output
        // was written by the run.
        std::erase(input, 'p');  // marks missing in the input
        writeTickets(input);
        run({}, "AND");
        EXPECT_EQ(tickets(), TicketsBytes(many, "t")) << count;
        const std::string out = tickets();
        EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), 'p')), (count + 99) / 100);
    }
}

TEST_F(FilteringRun, BytesAreCopiedAsTheyStand) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"1k2k3kyw", "1k2k3ktwp"},     // the old tag is dropped, the new one written
        {"05k2k3kpyw", "05k2k3ktwp"},  // two-digit texts stay; a stray mark goes
        {"1\r2k3ktw", "1\r2k3ktwp"},   // CR ends a number and is copied
        {std::string("1k\n2k\0"
                     "3ktw",
                     10),
         std::string("1k\n2k\0"
                     "3ktwp",
                     11)},                // LF and NUL are copied
        {"1k2k3ktw4k5", "1k2k3ktw4k5p"},  // bytes after the last ticket end: copied, no ticket
        {"1k2t3kw", "1k23ktwp"},          // tag letters inside a ticket go
        {"p", ""},                        // no ticket at all
    };
    for (const Case& c : cases) {
        writeTickets(c.in);
        const FilteringResult result = run({}, "AND");
        EXPECT_EQ(tickets(), c.out) << c.in;
        // One ticket is read per 'w' in the input: "p" gives 0, and "1k2k3ktw4k5" gives 1 because
        // its tail has no end.
        EXPECT_EQ(result.ticketsRead, std::count(c.in.begin(), c.in.end(), 'w')) << c.in;
    }
}

TEST_F(FilteringRun, NumbersAreReadAsThePageShowsThem) {
    // 12 read across a tag letter; two separators add no number; "05" is 5.
    writeTickets("1t2k 5kyw05k1k3kyw");
    // The sums are 12 + 5 = 17 and 5 + 1 + 3 = 9, and the condition lists both values, so both
    // tickets pass and hits is 2.
    const FilteringResult result = run({Plain("Number Sum", "6", "17 9")}, "AND");
    EXPECT_EQ(tickets(), "12k 5ktw05k1k3ktwp");
    EXPECT_EQ(result.filters[0].hits, 2);
}

TEST_F(FilteringRun, EmptyFileIsLeftAlone) {
    writeTickets("");
    const FilteringResult result = run(OddAndSum(), "AND");
    // With no ticket to read, the run reports NothingToTest and leaves the file and the folder as
    // they were.
    EXPECT_EQ(result.end, FilteringEnd::NothingToTest);
    EXPECT_EQ(tickets(), "");
    EXPECT_TRUE(strayFiles().empty());
}

TEST_F(FilteringRun, FailuresKeepTheFile) {
    struct Case {
        std::string bytes;
        std::vector<FilterRowTexts> rows;
        std::string message;
    };
    const Case cases[] = {
        {"1k2k3ktw1234k1k1ktw",
         {},
         "The tickets file \"" + lottery_.ticketsFile +
             "\" is damaged: a number of more than 3 characters at byte 12."},
        {"1k2k3ktw1k2ktw",
         {Plain("Units Digit", "44", "3")},
         "Ticket 2 (1 2): The ticket has no number at position 3."},
    };
    for (const Case& c : cases) {
        writeTickets(c.bytes);
        try {
            run(c.rows, "AND");
            ADD_FAILURE() << "no failure for " << c.bytes;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // After a failure the file keeps its exact bytes and no scratch file stays behind.
        EXPECT_EQ(tickets(), c.bytes);
        EXPECT_TRUE(strayFiles().empty());
    }
    // A missing tickets file ends in FileError, not in NothingToTest.
    fs::remove(lottery_.ticketsFile);
    EXPECT_THROW(run({}, "AND"), FileError);
}

TEST_F(FilteringRun, AbortKeepsEveryTicket) {
    // 10,000 tickets, all tagged "y" before; with no filter every tested ticket passes.
    std::vector<IntList> all;
    // Ticket n holds the four digits of n, so every ticket differs and the file spans 100 pages.
    for (int n = 0; n < 10000; ++n) all.push_back({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
    const std::string before = TicketsBytes(all, "y");
    writeTickets(before);
    std::atomic<bool> abort{false};
    FilteringOptions options;
    options.threads = 1;
    // The run stops after its first block, so exactly kTicketBlock tickets are tagged 't'. The
    // remaining tickets keep their old "y" and the whole file is still there.
    options.afterTicketBlock = [&] { abort = true; };  // seen at the next ticket end
    const FilteringResult result = RunFiltering(snapshot({}, "AND"), abort, options);
    EXPECT_EQ(result.end, FilteringEnd::Aborted);
    EXPECT_EQ(result.ticketsRead, kTicketBlock);
    std::string tags(all.size(), 'y');
    std::fill_n(tags.begin(), kTicketBlock, 't');
    EXPECT_EQ(tickets(), TicketsBytes(all, tags));

    // Aborted before the first ticket: the file comes back as it was.
    writeTickets(before);
    // Abort is already set when the run starts, so no ticket is tagged and the file comes back
    // byte for byte.
    abort = true;
    EXPECT_EQ(RunFiltering(snapshot(OddAndSum(), "AND"), abort).end, FilteringEnd::Aborted);
    EXPECT_EQ(tickets(), before);
    EXPECT_TRUE(strayFiles().empty());
}

TEST_F(FilteringRun, SeveralThreadsWriteWhatOneWrites) {
    // About 4 MB: several pieces. Pick 4 tickets, some with a two-digit bonus
    // number and some longer than any kept verdict, in random order.
    lottery_.matchCount = 4;
    // A fixed seed makes the 400,000 tickets the same on every run of the test.
    std::mt19937 random(7);
    std::vector<IntList> many;
    for (int i = 0; i < 400000; ++i) {
        IntList t{int(random() % 10), int(random() % 10), int(random() % 10), int(random() % 10)};
        // Every 7th ticket gets a fifth number from 0 to 39, which can be two digits. Every 1001st
        // ticket gets five more numbers.
        if (i % 7 == 0) t.push_back(int(random() % 40));
        if (i % 1001 == 0) t.insert(t.end(), {1, 2, 3, 4, 5});
        many.push_back(t);
    }
    const std::string before = TicketsBytes(many, "t");
    const std::vector<FilterRowTexts> rows{
        Plain("Odd", "1", "1-3", "1", "1 2 3 4"),
        Plain("Number Sum", "6", "8-30", "1", "1 2 3 4"),
        Plain("Successive", "10", "0-2", "0", "1 2 3 4"),
        Plain("AC", "20", "2-5", "1", "1 2 3 4 5"),
        {"3", "......", "Number Groups Filter", "26", " ", "1", "1 2 3[1 2 3 4 ][0-2]|7 8 9[1 2 ][0-1]|$1OR"},
    };
    writeTickets(before);
    // The one-thread run is the reference. Runs on 2 and 4 threads must give the same file bytes
    // and the same report rows.
    const FilteringResult one = run(rows, "3 4 5", 1);
    const std::string oneBytes = tickets();
    for (const unsigned threads : {2u, 4u}) {
        writeTickets(before);
        const FilteringResult several = run(rows, "3 4 5", threads);
        EXPECT_EQ(tickets(), oneBytes) << threads;
        EXPECT_EQ(FilterReportRows(several), FilterReportRows(one)) << threads;
    }
    // The filters must turn down some tickets but not all, or matching outputs would prove little.
    EXPECT_GT(one.ticketsFilteredOut, 0);
    EXPECT_LT(one.ticketsFilteredOut, one.ticketsRead);
}

TEST(FilterReportTable, RefilledInOneTransaction) {
    TestProgramFolder folder;
    Connection db;
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    const Rows rows = With({{"1", "Odd", "2"}}, Totals(1, 4, 2));
    WriteFilterReport(db, rows);
    // The second write replaces the first, so the table holds rows.size() rows and not twice as
    // many.
    WriteFilterReport(db, rows);  // replaces, does not add
    const auto stored = db.query(kFilterReportSql + " order by rowid");
    ASSERT_EQ(stored.size(), rows.size());
    EXPECT_EQ(stored[0][0].asString(), "1");
    // Row 2 is "Total Selected", whose first cell is nullopt and is stored as NULL.
    EXPECT_TRUE(stored[2][0].isNull());
    EXPECT_EQ(stored[5][1].asString(), "Total Filtered Out");
    EXPECT_EQ(stored[5][2].asString(), "2");
}

}  // namespace
