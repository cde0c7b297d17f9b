// The filtering run reads a ticket laid out as the writers lay it out in one
// step, and any other ticket byte by byte. Both readings give the same run:
// the same file bytes, counts, hits and failures, with one thread and two and
// when aborted after the first block, on files the tickets writer makes, on
// the same files damaged, and on fuzz corpus inputs taken as tickets files.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <typeinfo>

#include "filtering/filteringrun.h"
#include "filtering/recordbuild.h"
#include "platform/textfile.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a run leaves: its failure, or the file and the result.
struct Outcome {
    std::string failure;  // the exception's type and message
    std::string file;
    FilteringEnd end = FilteringEnd::NothingToTest;
    long long read = 0, filteredOut = 0;
    std::vector<int> hits;
    bool operator==(const Outcome&) const = default;
};

// How a run is made, besides its reading.
struct RunCase {
    const char* name;
    std::vector<FilterRowTexts> rows;
    const char* logic;
    unsigned threads;
    bool abortAfterFirstBlock;
};

FilterRowTexts Plain(const std::string& tag, const std::string& condition, const std::string& positions = "1 2 3 4") {
    return {"1", condition, "Kind " + tag, tag, positions, "1", ""};
}

// Plain kinds over four places; a units digit test that refuses a ticket of
// fewer than four numbers; no filter at all.
const std::vector<RunCase>& RunCases() {
    static const std::vector<RunCase> cases{
        {"plain kinds",
         {Plain("1", "1-3"), Plain("6", "8-30"), Plain("9", "2-4"), Plain("56", "1-9")},
         "3 4",
         1,
         false},
        {"plain kinds on two threads", {Plain("1", "1-3"), Plain("6", "8-30"), Plain("45", "2-4")}, "AND", 2, false},
        {"units digit", {Plain("44", "0-6"), Plain("2", "0-2", "1 2 3")}, "OR", 1, false},
        {"no filter, aborted after a block", {}, "AND", 1, true},
    };
    return cases;
}

class FilteringShortcut : public ::testing::Test {
protected:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');  // a parameterized test's name holds a slash
        dir_ = fs::temp_directory_path() / ("halvicor-shortcut-" + std::to_string(::getpid()) + "-" + test);
        fs::create_directories(dir_);
        path_ = (dir_ / "Tickets.Txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome run(const std::string& bytes, const RunCase& c, bool byteByByte) const {
        ReplaceFileAtomically(path_, bytes);
        FilteringSnapshot snapshot;
        BuildFiltersList(c.rows, snapshot.filters);
        snapshot.logicRule = RunLogicRule(c.logic);
        snapshot.lottery.ticketsFile = path_;
        snapshot.lottery.fromNumber = 9;
        snapshot.lottery.matchCount = 4;
        snapshot.lottery.lastDrawnNumbers = {1, 2, 3, 4};
        std::atomic<bool> abort{false};
        FilteringOptions options;
        options.threads = c.threads;
        options.byteByByte = byteByByte;
        if (c.abortAfterFirstBlock) options.afterTicketBlock = [&] { abort = true; };
        Outcome out;
        try {
            const FilteringResult result = RunFiltering(snapshot, abort, options);
            out.end = result.end;
            out.read = result.ticketsRead;
            out.filteredOut = result.ticketsFilteredOut;
            for (const TFilters_Structure& f : result.filters) out.hits.push_back(f.hits);
        } catch (const std::exception& e) {
            out.failure = std::string(typeid(e).name()) + ": " + e.what();
        }
        out.file = ReadBytes(path_);
        return out;
    }

    // Every run case gives the same outcome on both readings of `bytes`.
    void expectBothReadingsAgree(const std::string& bytes, const std::string& what) const {
        for (const RunCase& c : RunCases()) {
            const Outcome oneStep = run(bytes, c, false);
            const Outcome byteByByte = run(bytes, c, true);
            EXPECT_TRUE(oneStep == byteByByte)
                << what << ", " << c.name << ": one step \"" << oneStep.failure << "\" " << oneStep.read << " read, "
                << oneStep.filteredOut << " out; byte by byte \"" << byteByByte.failure << "\" " << byteByByte.read
                << " read, " << byteByByte.filteredOut << " out; files "
                << (oneStep.file == byteByByte.file ? "same" : "differ");
        }
    }

    std::string written(long long tickets, int numbers, int largest, unsigned seed) const {
        const std::string path = (dir_ / "written.Txt").string();
        std::mt19937 rng(seed);
        TicketsFileWriter writer(path);
        std::vector<int> ticket;
        for (long long i = 0; i < tickets; ++i) {
            ticket.clear();
            const int count = i % 53 == 52 ? static_cast<int>(i % 3) : numbers;  // now and then a short ticket
            for (int n = 0; n < count; ++n)
                ticket.push_back(static_cast<int>(rng() % static_cast<unsigned>(largest + 1)));
            writer.addTicket(ticket, rng() % 3 == 0);
        }
        writer.commit();
        return ReadBytes(path);
    }

    fs::path dir_;
    std::string path_;
};

// Tickets the writers make: Pick 3 and Pick 4 digits, larger numbers, numbers
// too long for a run, very many numbers.
struct WrittenKind {
    const char* name;
    int numbers, largest;
};
void PrintTo(const WrittenKind& kind, std::ostream* os) { *os << kind.name; }
const WrittenKind kWritten[] = {{"Pick 3", 3, 9},
                                {"Pick 4", 4, 9},
                                {"bonus numbers", 5, 40},
                                {"three-digit numbers", 4, 999},
                                {"four-digit numbers", 4, 1200},
                                {"many numbers", 40, 9}};

// The file with one byte put in, changed or the file cut off at a few
// places: tickets go off the writers' layout and back on.
std::vector<std::string> Damaged(const std::string& bytes, unsigned seed) {
    static const std::string odd = std::string("k pwty0a9\r\n", 11) + std::string(1, '\0') + "\xff";
    std::mt19937 rng(seed);
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) {
        const size_t at = rng() % (bytes.size() + 1);
        const char c = odd[rng() % odd.size()];
        out.push_back(bytes.substr(0, at) + c + bytes.substr(at));
        std::string changed = bytes;
        if (at < bytes.size()) changed[at] = c;
        out.push_back(changed);
        out.push_back(bytes.substr(0, at));
    }
    out.push_back("1234k" + bytes);  // a number too long in the first ticket
    out.push_back("05k" + bytes);    // a leading zero
    return out;
}

class WrittenFiles : public FilteringShortcut, public ::testing::WithParamInterface<WrittenKind> {};

TEST_P(WrittenFiles, AsWrittenAndDamaged) {
    const WrittenKind& kind = GetParam();
    const unsigned seed = static_cast<unsigned>(kind.numbers * 1000 + kind.largest);
    const std::string bytes = written(260, kind.numbers, kind.largest, seed);
    expectBothReadingsAgree(bytes, kind.name);
    for (const std::string& damaged : Damaged(bytes, seed)) {
        expectBothReadingsAgree(damaged, std::string("damaged ") + kind.name);
        if (HasFailure()) return;  // one input is enough to show
    }
}

INSTANTIATE_TEST_SUITE_P(FilteringShortcut, WrittenFiles, ::testing::ValuesIn(kWritten),
                         [](const ::testing::TestParamInfo<WrittenKind>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(FilteringShortcut, FilesOfSeveralPieces) {
    // About 3 MB of Pick 4 tickets, a few of them laid out otherwise.
    std::string bytes = written(300000, 4, 9, 77);
    for (size_t at = 1000; at < bytes.size(); at += bytes.size() / 7) bytes.insert(at, 1, '\0');
    expectBothReadingsAgree(bytes, "Pick 4 in several pieces");
}

TEST_F(FilteringShortcut, EveryCopyOfOneTicketIsCounted) {
    // More copies of one ticket than its count in the table of digit tickets holds at once.
    const long long copies = 70000;
    std::string bytes;
    for (long long i = 1; i <= copies; ++i) bytes += i % 100 == 0 ? "1k2k3k4kywp" : "1k2k3k4kyw";
    const RunCase odd{"odd count", {Plain("1", "1-3")}, "AND", 1, false};
    for (const bool byteByByte : {false, true}) {
        const Outcome out = run(bytes, odd, byteByByte);
        EXPECT_EQ(out.read, copies) << byteByByte;
        EXPECT_EQ(out.filteredOut, 0) << byteByByte;
        EXPECT_EQ(out.hits, std::vector<int>{static_cast<int>(copies)}) << byteByByte;
    }
}

TEST_F(FilteringShortcut, FuzzCorpusInputsAsTicketsFiles) {
    int files = 0;
    for (const char* target : {"filteringrun", "ticketsreader", "ticketsrewrite"}) {
        for (const auto& entry : fs::directory_iterator(std::string(HALVICOR_FUZZ_CORPUS) + "/" + target)) {
            expectBothReadingsAgree(ReadBytes(entry.path().string()), entry.path().filename().string());
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "no corpus found";
}

}  // namespace
