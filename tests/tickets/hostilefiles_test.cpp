// Tickets files the program did not make, far larger than a piece of the
// readers: page marks by the million, a ticket of millions of numbers across
// a page mark. Every reader and every operation on the tickets file reads
// them whole, in bounded memory, without reading outside its buffers (the
// sanitizer build checks that), and gives what the reader rules give.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "filtering/filteringrun.h"
#include "filtering/recordbuild.h"
#include "output/formatexport.h"
#include "output/winningscheck.h"
#include "platform/textfile.h"
#include "statistics/numberstat.h"
#include "support/childpeak.h"
#include "tickets/bonusnumbers.h"
#include "tickets/numbershits.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketspages.h"
#include "tickets/tickettransforms.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

constexpr long long kMillion = 1 << 20;
// The numbers a ticket keeps (the readers' rule).
constexpr long long kMostNumbers = 1 << 20;

std::string Repeated(const std::string& unit, long long times) {
    std::string out;
    out.reserve(unit.size() * static_cast<std::size_t>(times));
    for (long long i = 0; i < times; ++i) out += unit;
    return out;
}

// One hostile file, what its readers must read of it, and what each rewrite
// must write of it.
struct HostileFile {
    const char* name;
    std::function<std::string()> bytes;
    long long tickets, marks;
    long long ticketPage;         // the page of its one ticket (0: no ticket)
    std::string rowNumbers;       // the numbers of that ticket as the page shows them
    bool rowTagged;               // and its tag there (the page load starts "tagged")
    std::string sorted;           // what the sort and the reductions that keep its ticket write
    std::string distinct;         // what duplicate removal writes
    std::string withoutTagged;    // what delete "x" writes
    std::string withoutUntagged;  // what delete " " writes
    std::string text;             // what the text export writes
    std::string filteredNumbers;  // the bytes of the ticket the filtering run copies, before its new tag
    long long digitsCounted;      // the numbers 0 to 9 the numbers hits count
    long long combinations;       // the one-digit combinations of its tickets (the number statistics)
};

std::string Texts(const std::string& number, long long count, const std::string& separator) {
    return Repeated(number + separator, count);
}

// A ticket of more numbers than a ticket keeps, `first` its first number
// text, `number` every other one's, and `tag` its tag letter.
std::string LongTicket(const std::string& first, const std::string& number, char tag) {
    return first + "k" + Texts(number, kMostNumbers + 4, "k") + tag + "w";
}

// What its readers read of such a ticket: its first numbers only, whoever reads it.
HostileFile LongTicketFile(const char* name, const std::string& first, const std::string& number, char tag,
                           const std::string& value) {
    const bool tagged = tag == 'y';
    const std::string kept = Texts(value, kMostNumbers, "k");
    const std::string written = kept + tag + "wp";
    const bool digit = value.size() == 1;
    return {name,
            [=] { return LongTicket(first, number, tag); },
            1,
            0,
            1,
            std::string(Texts(value, kMostNumbers, " "), 0, (value.size() + 1) * kMostNumbers - 1),
            tagged,
            written,
            kept + "twp",
            tagged ? "" : kept + "twp",
            tagged ? kept + "twp" : "",
            Texts(value, kMostNumbers, " ") + "\r\n",
            first + "k" + Texts(number, kMostNumbers + 4, "k"),
            digit ? kMostNumbers : 0,
            digit ? 1 : 0};
}

const std::vector<HostileFile>& HostileFiles() {
    static const std::vector<HostileFile> files = {
        {"MarksOnly17M", [] { return std::string(17 * kMillion, 'p'); }, 0, 17 * kMillion, 0, "", false, "", "", "", "",
         "", "", 0, 0},
        {"MarksOnly9M", [] { return std::string(9 * kMillion, 'p'); }, 0, 9 * kMillion, 0, "", false, "", "", "", "",
         "", "", 0, 0},
        {"MarksThenATicket", [] { return std::string(20 * kMillion, 'p') + "1k2k3ktw"; }, 1, 20 * kMillion,
         20 * kMillion + 1, "1 2 3", false, "1k2k3ktwp", "1k2k3ktwp", "1k2k3ktwp", "", "1 2 3 \r\n", "1k2k3k", 3, 3},
        // Read with its first numbers only, whatever the reader.
        {"LongTicketAcrossAMark", [] { return Repeated("1k", 5 * kMillion) + "p" + Repeated("1k", 100) + "w"; }, 1, 1,
         2, std::string(Texts("1", kMostNumbers, " "), 0, 2 * kMostNumbers - 1), true,
         Texts("1", kMostNumbers, "k") + "twp", Texts("1", kMostNumbers, "k") + "twp",
         Texts("1", kMostNumbers, "k") + "twp", Texts("1", kMostNumbers, "k") + "twp",
         Texts("1", kMostNumbers, " ") + "\r\n", Texts("1", 5 * kMillion + 100, "k"), kMostNumbers, 1},
        // The same first numbers, however the ticket is written: as the writers
        // write it, with a leading zero, of two-digit numbers, tagged or not.
        LongTicketFile("LongTaggedTicket", "1", "1", 'y', "1"),
        LongTicketFile("LongTicketWithALeadingZero", "01", "1", 't', "1"),
        LongTicketFile("LongTicketOfTwoDigitNumbers", "12", "12", 'y', "12"),
    };
    return files;
}

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }

class HostileTicketsFile : public ::testing::TestWithParam<HostileFile> {
protected:
    void SetUp() override {
        path_ = dir_ / "Tickets.Txt";
        WriteBytes(path_, GetParam().bytes());
    }
    const std::string& path() const { return path_; }
    // The file after `rewrite`, which must succeed.
    std::string rewritten(const std::function<void(const std::string&)>& rewrite) {
        rewrite(path_);
        return ReadBytes(path_);
    }

private:
    TempFolder dir_;
    std::string path_;
};

TEST_P(HostileTicketsFile, IsCountedAndPagedAsTheReaderRulesSay) {
    const HostileFile& file = GetParam();
    TicketsPageIndex index = TicketsPageIndex::countOf(path(), kCountPagesError);
    EXPECT_EQ(index.tickets(), file.tickets);
    EXPECT_EQ(index.pages(), file.marks);
    EXPECT_EQ(CountTickets(path()), file.tickets);
    EXPECT_EQ(CountTicketPages(path()), file.marks);
    // The ticket's page, the pages around it, the first, the last, one beyond.
    for (const long long page : {1LL, 2LL, file.marks / 2, file.marks, file.marks + 1, file.marks + 2,
                                 file.ticketPage - 1, file.ticketPage, file.ticketPage + 1}) {
        if (page < 1) continue;
        std::vector<TicketRow> expected;
        if (page == file.ticketPage) expected.push_back({(page - 1) * 100 + 1, file.rowNumbers, file.rowTagged});
        EXPECT_EQ(index.readPage(path(), page, kPageReadError), expected) << "page " << page;
    }
    // The count made ahead, as the start takes it.
    TicketsCountAhead ahead;
    ahead.start(path());
    const TicketsPageIndex taken = ahead.take(path(), kCountPagesError);
    EXPECT_EQ(taken.tickets(), file.tickets);
    EXPECT_EQ(taken.pages(), file.marks);
}

TEST_P(HostileTicketsFile, EveryRewriteWritesWhatTheRulesGive) {
    const HostileFile& file = GetParam();
    const std::string original = GetParam().bytes();
    auto fresh = [&] { WriteBytes(path(), original); };
    EXPECT_EQ(rewritten(SortTicketNumbers), file.sorted) << "sort";
    fresh();
    EXPECT_EQ(rewritten(DeleteXTagTickets), file.withoutTagged) << "delete x";
    fresh();
    EXPECT_EQ(rewritten(DeleteBlankTagTickets), file.withoutUntagged) << "delete blank";
    for (const char* reduction : {"80%", "10%"}) {
        fresh();
        EXPECT_EQ(rewritten([&](const std::string& p) { ReduceTickets(p, reduction); }), file.sorted) << reduction;
    }
    fresh();
    EXPECT_EQ(rewritten([](const std::string& p) { ReduceTickets(p, "5%"); }), "") << "5%";
    fresh();
    EXPECT_EQ(RemoveDuplicateTickets(path()), 0);
    EXPECT_EQ(ReadBytes(path()), file.distinct) << "duplicates";
    fresh();
    TicketsFileToText(path(), path() + ".text");
    EXPECT_EQ(ReadBytes(path() + ".text"), file.text) << "text export";
}

TEST_P(HostileTicketsFile, TheFilteringRunTestsItOnOneThreadAndOnSeveral) {
    const HostileFile& file = GetParam();
    const std::string original = GetParam().bytes();
    for (const unsigned threads : {1u, 4u}) {
        WriteBytes(path(), original);
        FilteringSnapshot snapshot;
        BuildFiltersList({{"1", "0-4", "Odd", "1", "1 2 3", "1", ""}}, snapshot.filters);
        snapshot.logicRule = RunLogicRule("AND");
        snapshot.lottery.ticketsFile = path();
        snapshot.lottery.matchCount = 3;
        const std::atomic<bool> noAbort{false};
        FilteringOptions options;
        options.threads = threads;
        const FilteringResult result = RunFiltering(snapshot, noAbort, options);
        EXPECT_EQ(result.ticketsRead, file.tickets) << threads;
        EXPECT_EQ(result.ticketsFilteredOut, 0) << threads;
        EXPECT_EQ(ReadBytes(path()), file.tickets ? file.filteredNumbers + "twp" : "") << threads << " threads";
    }
}

TEST_P(HostileTicketsFile, TheOtherReadersReadItWhole) {
    const HostileFile& file = GetParam();
    long long counted = 0;
    for (const HitPair& hit : CountNumberHits(path())) counted += hit.count;
    EXPECT_EQ(counted, file.digitsCounted);
    EXPECT_EQ(CountCheckedTicketsInFile(path()), file.tickets);
    EXPECT_EQ(CountCombinationsInTicketsFile(path(), 1).total, file.combinations);
    ExportTickets(path(), path() + ".copy", 0, path() + ".export");
    EXPECT_EQ(ReadBytes(path() + ".export").empty(), file.tickets == 0);
    EXPECT_EQ(AddBonusNumbers(path(), {1, 2, 3, 4, 5}, 1, true), file.tickets);
}

// 200 MB of page marks, and a ticket of 200 MB: the filtering run, on one
// thread and on several, holds a bounded part of the file, not the file.
TEST(HostileTicketsFiles, TheFilteringRunHoldsABoundedPartOfAnyFile) {
    TempFolder dir;
    const std::string path = dir / "Tickets.Txt";
    for (const char* unit : {"p", "1k"}) {
        WriteRepeated(path, unit, 200LL << 20);
        const ChildOutcome outcome = InChild([&](long long(&answers)[3]) {
            FilteringSnapshot snapshot;
            BuildFiltersList({{"1", "0-4", "Odd", "1", "1 2 3", "1", ""}}, snapshot.filters);
            snapshot.logicRule = RunLogicRule("AND");
            snapshot.lottery.ticketsFile = path;
            snapshot.lottery.matchCount = 3;
            const std::atomic<bool> noAbort{false};
            FilteringOptions options;
            options.threads = 4;
            const FilteringResult result = RunFiltering(snapshot, noAbort, options);
            answers[0] = result.ticketsRead;
            answers[1] = static_cast<long long>(FileSize(path));
        });
        EXPECT_EQ(outcome.answers[0], 0) << unit;
        // The marks go; the ticket's bytes stay as they are, with no "w" after them.
        EXPECT_EQ(outcome.answers[1], *unit == 'p' ? 0 : 200LL << 20) << unit;
        EXPECT_GE(outcome.peakRiseKb, 0) << unit;
        EXPECT_LT(outcome.peakRiseKb, 64 << 10) << unit << ": kB";
    }
}

INSTANTIATE_TEST_SUITE_P(ReproducedFiles, HostileTicketsFile, ::testing::ValuesIn(HostileFiles()),
                         [](const ::testing::TestParamInfo<HostileFile>& info) { return info.param.name; });

}  // namespace
