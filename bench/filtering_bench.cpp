// Speed of a filtering run with the conditions "Generate Default Condition"
// makes for Pick 4 (from the last 20 drawings of the New York evening Pick 4
// history the repository ships, every row of the base page it fills, checked
// as "Select All Filters" checks them), over every Pick 4 combination (10,000
// tickets) and over 1,000,000, 10,000,000 and 50,000,000 random Pick 4
// tickets, on 1, 2 and 4 threads and on every core. Its floor is the filter
// written by hand for the same conditions (bench/handfilter.h) on as many
// threads, checked at set-up to write the same bytes and count the same
// passed tickets and hits; "ratio" is the run's time over the hand filter's,
// timed alternately with it in one loop. Side by side: a scan of the same
// file through the tickets reader (floor: one read(2) pass) and a rewrite of
// it through the program's writer (floor: a read + write + fsync + rename
// copy). The run rewrites the tickets file each time; the rate is tickets per
// second. JudgeEveryTicket measures the tests of one ticket without the run's
// kept verdicts. Set HALVICOR_BENCH_DIR to a tmpfs (/dev/shm) to take the disk
// out of the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "benchfolder.h"
#include "core/datamod.h"
#include "core/drawinghistory.h"
#include "editors/defaultconditions.h"
#include "editors/defaultconditionsbuilder.h"
#include "editors/filterrows.h"
#include "filtering/filteringrun.h"
#include "filtering/recordbuild.h"
#include "filtering/ticketjudge.h"
#include "handfilter.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "tests/support/testprogramfolder.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"
#include "yardstick.h"

namespace {

// A tickets file of n Pick 4 tickets: every combination in order for 10,000,
// random ones otherwise.
const std::string& TicketsOf(long n) {
    return MadeOnce("tickets-" + std::to_string(n) + ".Txt", [n](const std::string& path) {
        std::mt19937 rng(static_cast<unsigned>(n));
        TicketsFileWriter writer(path);
        for (long i = 0; i < n; ++i) {
            const int v = n == 10000 ? static_cast<int>(i) : static_cast<int>(rng() % 10000);
            const int numbers[4] = {v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
            writer.addTicket(numbers, 4, false);
        }
        writer.commit();
    });
}

const std::string kHistoryFile = RealHistoryPath("New_York_Evening_Pick-4.dat");
constexpr int kDefaultDrawings = 20;  // the drawings "Generate Default Condition" reads

const DrawingHistory& History() {
    static const DrawingHistory history = DrawingHistory::read(kHistoryFile);
    return history;
}

// The checked rows of the base page once the default-conditions builder has
// filled them (from the last drawings of the history, the last one current)
// and every row has been checked as "Select All Filters" checks them: those
// the builder leaves without a condition, which a run refuses, left out.
const std::vector<FilterRowTexts>& DefaultConditionRows() {
    static const std::vector<FilterRowTexts> rows = [] {
        const std::string folder = Folder() / "";
        std::filesystem::create_directories(std::filesystem::path(MainDatabasePath(folder)).parent_path());
        std::filesystem::copy_file(MainDatabasePath(std::string(HALVICOR_SHIPPED_DIR) + "/"), MainDatabasePath(folder),
                                   std::filesystem::copy_options::overwrite_existing);
        Connection database;
        database.setDatabasePath(MainDatabasePath(folder));
        database.open();
        Dataset base(database, "select * from filters where Condition_Type = '1'", EditableTable{"filters"});
        base.open();
        SetBuilderWait([](int) {});
        const DrawingHistory& history = History();
        const DefaultDrawings chosen =
            ChooseDefaultDrawings(history, static_cast<int>(history.size()) - 1, kDefaultDrawings);
        FillDefaultConditions(base, history, chosen, 4, [] {});
        SetBuilderWait({});
        SetCheckedOnRows(base, "1", true, 4);
        std::vector<FilterRowTexts> checked;
        for (const FilterRowTexts& row : ReadCheckedFilterRows(database))
            if (row.conditionType == "1" && !row.condition.empty()) checked.push_back(row);
        return checked;
    }();
    return rows;
}

FilteringSnapshot DefaultConditions(const std::string& ticketsFile) {
    FilteringSnapshot snapshot;
    BuildFiltersList(DefaultConditionRows(), snapshot.filters);
    snapshot.logicRule = RunLogicRule("AND");
    snapshot.lottery.ticketsFile = ticketsFile;
    snapshot.lottery.matchCount = 4;
    snapshot.lottery.fromNumber = 9;
    const auto last = History().numbersStrict(History().size() - 1);
    snapshot.lottery.lastDrawnNumbers.assign(last.begin(), last.end());
    return snapshot;
}

// The same conditions as the hand filter reads them (none when a condition
// looks at other places than the four of the ticket).
yardstick::HandConditions HandConditionsOf(const FilteringSnapshot& snapshot) {
    yardstick::HandConditions hand;
    hand.fromNumber = snapshot.lottery.fromNumber;
    hand.lastDrawn = snapshot.lottery.lastDrawnNumbers;
    for (const TFilters_Structure& f : snapshot.filters) {
        if (f.positions != IntList{1, 2, 3, 4}) return {};
        hand.list.push_back({f.kind, f.allowedValues, f.holdRemove == 1});
    }
    return hand;
}

unsigned ThreadsOf(long threads) {
    return threads > 0 ? static_cast<unsigned>(threads) : std::max(1u, std::thread::hardware_concurrency());
}

// The hand filter on `threads` threads over a copy of the file of n tickets,
// once it has been seen to write the bytes the program's run writes and to
// count the same passed tickets and hits (none when it does not). The copy is
// made once per n: the hand filter drops the tags and page marks it reads and
// writes them anew, so each pass over its own output writes the same bytes
// again.
yardstick::Floor HandFilterFloor(long n, unsigned threads) {
    static std::map<std::pair<long, unsigned>, bool> checked;
    const std::string& source = TicketsOf(n);
    const FilteringSnapshot snapshot = DefaultConditions(Folder() / "run-check.Txt");
    const yardstick::HandConditions hand = HandConditionsOf(snapshot);
    if (hand.list.empty()) return {};
    if (!checked.count({n, threads})) {
        const std::string ours = Folder() / "run-check.Txt", theirs = Folder() / "hand-check.Txt";
        std::filesystem::copy_file(source, ours, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(source, theirs, std::filesystem::copy_options::overwrite_existing);
        const std::atomic<bool> noAbort{false};
        FilteringOptions options;
        options.threads = threads;
        const FilteringResult result = RunFiltering(snapshot, noAbort, options);
        const yardstick::HandFilterResult byHand = yardstick::HandFilterPass(theirs, hand, threads);
        bool same = ReadWholeFile(ours) == ReadWholeFile(theirs) &&
                    byHand.passed == result.ticketsRead - result.ticketsFilteredOut;
        for (std::size_t i = 0; i < result.filters.size(); ++i) same = same && byHand.hits[i] == result.filters[i].hits;
        checked[{n, threads}] = same;
        DeleteFileIfExists(ours);
        DeleteFileIfExists(theirs);
    }
    if (!checked[{n, threads}]) return {};
    const std::string& work = MadeOnce("hand-" + std::to_string(n) + ".Txt", [&source](const std::string& path) {
        std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    });
    return [work, hand, threads] { yardstick::HandFilterPass(work, hand, threads); };
}

// The run on range(1) threads (0: every core), alternately with the hand
// filter on as many threads.
void Run(benchmark::State& state) {
    const long tickets = state.range(0);
    const unsigned threads = ThreadsOf(state.range(1));
    const FilteringSnapshot snapshot = DefaultConditions(TicketsOf(tickets));
    const yardstick::Floor floor = HandFilterFloor(tickets, threads);
    if (!floor) {
        state.SkipWithError("the hand filter does not write the bytes of the run");
        return;
    }
    yardstick::RatioToFloor ratio(state, floor);
    const std::atomic<bool> noAbort{false};
    FilteringOptions options;
    options.threads = threads;
    long long passed = 0;
    for (auto _ : state) {
        ratio.time([&] {
            const FilteringResult result = RunFiltering(snapshot, noAbort, options);
            passed = result.ticketsRead - result.ticketsFilteredOut;
        });
    }
    ratio.report();
    state.counters["tickets/s"] =
        benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["passed"] = static_cast<double>(passed);
    state.counters["conditions"] = static_cast<double>(snapshot.filters.size());
    state.counters["threads"] = threads;
}

// The tickets reader over the file, read with read(2) as the run reads it.
void Scan(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    long long sum = 0;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        TicketsFilePieces file(path, "x", TicketsPass::kReadWhole);
        ScanTicketsFile(file, false, [&](const ScannedTicket& t) { sum += static_cast<long long>(t.count); });
        benchmark::DoNotOptimize(sum);
    });
    state.counters["tickets/s"] =
        benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
}

// The same bytes, read with read(2), written beside the file through the
// program's writer and renamed over it.
void Rewrite(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    const std::string copy = Folder() / "copy.Txt";
    yardstick::TimeAgainst(
        state, [&] { yardstick::CopyPass(path, copy); },
        [&] {
            TicketsFilePieces file(path, "x", TicketsPass::kReadWhole);
            AtomicFileWriter writer(path);
            for (std::string_view piece; !(piece = file.next()).empty();) writer.writeThrough(piece);
            file.close();
            writer.commit();
        });
    state.counters["tickets/s"] =
        benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
}

// Every Pick 4 combination judged by the program's tests, against the hand filter's judging of them.
void JudgeEveryTicket(benchmark::State& state) {
    const FilteringSnapshot snapshot = DefaultConditions("");
    const yardstick::HandConditions hand = HandConditionsOf(snapshot);
    const std::uint64_t all = (std::uint64_t{1} << hand.list.size()) - 1;
    TicketJudge judge(snapshot.filters, snapshot.logicRule, {9, 4, snapshot.lottery.lastDrawnNumbers});
    std::vector<std::uint8_t> satisfied(judge.filterCount());
    const auto everyCombination = [](auto&& judgeOne) {
        long long passed = 0;
        for (int v = 0, i = 0; i < 10000; ++i, v = (v + 7919) % 10000) {
            int numbers[4];
            yardstick::HandDigits(v, numbers);
            passed += judgeOne(numbers);
        }
        return passed;
    };
    const yardstick::HandJudge handJudge(hand);
    const auto byHand = [&](const int(&numbers)[4]) { return handJudge.met(numbers) == all; };
    const auto byProgram = [&](const int(&numbers)[4]) { return judge.judge(Numbers(numbers, 4), satisfied.data()); };
    if (hand.list.empty() || everyCombination(byHand) != everyCombination(byProgram)) {
        state.SkipWithError("the hand filter does not pass the tickets the program passes");
        return;
    }
    yardstick::TimeAgainst(
        state, [&] { benchmark::DoNotOptimize(everyCombination(byHand)); },
        [&] { benchmark::DoNotOptimize(everyCombination(byProgram)); });
    state.counters["tickets/s"] = benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
}

void Sizes(benchmark::internal::Benchmark* b, bool withThreads) {
    for (const long n : {10000L, 1000000L, 10000000L, 50000000L}) {
        if (!withThreads) {
            b->Args({n, 1});
            continue;
        }
        for (const long threads : {1L, 2L, 4L, 0L}) b->Args({n, threads});  // 0: every core
    }
    // With --benchmark_repetitions, the least of the runs too: on a machine busy
    // with other work the least time is the steadiest figure.
    b->ArgNames({"tickets", "threads"})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(Scan)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); });
BENCHMARK(Rewrite)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); });
BENCHMARK(Run)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true); });
BENCHMARK(JudgeEveryTicket)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
