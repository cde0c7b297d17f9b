// Speed of a filtering run with every plain condition kind checked (37
// conditions, with the values a user would set for Pick 4), over every Pick 4
// combination (10,000 tickets) and over 1,000,000 and 10,000,000 random Pick 4
// tickets, on 1, 2 and 4 threads and on every core. Its floor is the filter
// written by hand for the same conditions (bench/handfilter.h), checked at
// set-up to write the same bytes; "ratio" is the run's time over the hand
// filter's, timed alternately with it in one loop. Side by side: a scan of the
// same file through the tickets reader (floor: one read(2) pass) and a rewrite
// of it through the program's writer (floor: a read + write + fsync + rename
// copy). The run rewrites the tickets file each time; the rate is tickets per
// second. JudgeEveryTicket measures
// the tests of one ticket without the run's kept verdicts. Set
// HALVICOR_BENCH_DIR to a tmpfs (/dev/shm) to take the disk out of the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "benchfolder.h"
#include "filtering/filteringrun.h"
#include "filtering/recordbuild.h"
#include "filtering/ticketjudge.h"
#include "handfilter.h"
#include "platform/textfile.h"
#include "tickets/ticketsformat.h"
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

// Every plain kind with a condition a Pick 4 player might set.
FilteringSnapshot EveryPlainKind(const std::string& ticketsFile) {
    const std::vector<std::pair<int, std::string>> conditions{
        {1, "1-3"},  {2, "1-3"},  {3, "1-3"},  {4, "1-3"},  {5, "0-3"},  {6, "10-26"}, {7, "2-6"},  {8, "10-26"},
        {9, "2-4"},  {10, "0-2"}, {11, "0-1"}, {12, "0-2"}, {13, "0-2"}, {14, "0-4"},  {15, "5-9"}, {16, "3-9"},
        {17, "2-9"}, {18, "0-4"}, {19, "1-3"}, {20, "2-5"}, {21, "0-2"}, {41, "0-9"},  {42, "0-9"}, {43, "0-9"},
        {44, "0-9"}, {45, "2-4"}, {46, "0-2"}, {47, "0-2"}, {48, "0-2"}, {49, "0-2"},  {50, "0-2"}, {51, "0-2"},
        {52, "0-2"}, {53, "0-2"}, {54, "0-2"}, {55, "0-2"}, {56, "1-9"},
    };
    std::vector<FilterRowTexts> rows;
    for (const auto& [kind, condition] : conditions) {
        rows.push_back({"1", condition, "Kind " + std::to_string(kind), std::to_string(kind), "1 2 3 4", "1", ""});
    }
    FilteringSnapshot snapshot;
    BuildFiltersList(rows, snapshot.filters);
    snapshot.logicRule = RunLogicRule("AND");
    snapshot.lottery.ticketsFile = ticketsFile;
    snapshot.lottery.matchCount = 4;
    snapshot.lottery.fromNumber = 9;
    snapshot.lottery.lastDrawnNumbers = {1, 2, 3, 4};
    return snapshot;
}

// The hand filter over a copy of the file of n tickets, once it has been seen
// to write the bytes the program's run writes (none when it does not). The
// copy is made once per n: the hand filter drops the tags and page marks it
// reads and writes them anew, so each pass over its own output writes the
// same bytes again.
yardstick::Floor HandFilterFloor(long n) {
    static std::map<long, bool> checked;
    const std::string& source = TicketsOf(n);
    if (!checked.count(n)) {
        const std::string ours = Folder() / "run-check.Txt", theirs = Folder() / "hand-check.Txt";
        std::filesystem::copy_file(source, ours, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(source, theirs, std::filesystem::copy_options::overwrite_existing);
        const std::atomic<bool> noAbort{false};
        FilteringOptions one;
        one.threads = 1;
        const FilteringResult result = RunFiltering(EveryPlainKind(ours), noAbort, one);
        const long long handPassed = yardstick::HandFilterPass(theirs);
        checked[n] = ReadWholeFile(ours) == ReadWholeFile(theirs) &&
                     handPassed == result.ticketsRead - result.ticketsFilteredOut;
        DeleteFileIfExists(ours);
        DeleteFileIfExists(theirs);
    }
    if (!checked[n]) return {};
    const std::string& work = MadeOnce("hand-" + std::to_string(n) + ".Txt", [&source](const std::string& path) {
        std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    });
    return [work] { yardstick::HandFilterPass(work); };
}

// The run on range(1) threads (0: every core), alternately with the hand
// filter on one thread.
void Run(benchmark::State& state) {
    const long tickets = state.range(0);
    const FilteringSnapshot snapshot = EveryPlainKind(TicketsOf(tickets));
    const yardstick::Floor floor = HandFilterFloor(tickets);
    if (!floor) {
        state.SkipWithError("the hand filter does not write the bytes of the run");
        return;
    }
    yardstick::RatioToFloor ratio(state, floor);
    const std::atomic<bool> noAbort{false};
    FilteringOptions options;
    options.threads = static_cast<unsigned>(state.range(1));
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
}

// The tickets reader over the file, read with read(2) as the run reads it.
void Scan(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    long long sum = 0;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        TicketsFilePieces file(path, "x", TicketsFilePieces::kReadPassPieceSize);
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
            TicketsFilePieces file(path, "x", TicketsFilePieces::kReadPassPieceSize);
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
    const FilteringSnapshot snapshot = EveryPlainKind("");
    TicketJudge judge(snapshot.filters, snapshot.logicRule, {9, 4, {1, 2, 3, 4}});
    std::vector<std::uint8_t> satisfied(judge.filterCount());
    const auto everyCombination = [](auto&& judgeOne) {
        long long passed = 0;
        for (int v = 0, i = 0; i < 10000; ++i, v = (v + 7919) % 10000) {
            const int numbers[4] = {v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
            passed += judgeOne(numbers);
        }
        return passed;
    };
    const auto byHand = [](const int(&numbers)[4]) { return yardstick::PassesEveryPlainKind(numbers); };
    const auto byProgram = [&](const int(&numbers)[4]) { return judge.judge(Numbers(numbers, 4), satisfied.data()); };
    if (everyCombination(byHand) != everyCombination(byProgram)) {
        state.SkipWithError("the hand filter does not pass the tickets the program passes");
        return;
    }
    yardstick::TimeAgainst(
        state, [&] { benchmark::DoNotOptimize(everyCombination(byHand)); },
        [&] { benchmark::DoNotOptimize(everyCombination(byProgram)); });
    state.counters["tickets/s"] = benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
}

void Sizes(benchmark::internal::Benchmark* b, bool withThreads) {
    for (const long n : {10000L, 1000000L, 10000000L}) {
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
