// Speed of a filtering run with every plain condition kind checked (37
// conditions, with the values a user would set for Pick 4), over every Pick 4
// combination (10,000 tickets) and over 1,000,000 and 10,000,000 random Pick 4
// tickets, on 1, 2 and 4 threads and on every core. Its floor is the filter
// written by hand for the same conditions (bench/handfilter.h), checked at
// set-up to write the same bytes; "ratio" is the run's time over the hand
// filter's. Side by side: a scan of the same file through the tickets reader
// (floor: one memchr pass) and a rewrite of it through the program's writer
// (floor: a read + write + fsync + rename copy). The run rewrites the tickets
// file each time; the rate is tickets per second. JudgeEveryTicket measures
// the tests of one ticket without the run's kept verdicts. Set
// HALVICOR_BENCH_DIR to a tmpfs (/dev/shm) to take the disk out of the figures.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "benchfolder.h"
#include "handfilter.h"
#include "yardstick.h"
#include "filtering/filteringrun.h"
#include "filtering/recordbuild.h"
#include "filtering/ticketjudge.h"
#include "platform/textfile.h"
#include "tickets/ticketsformat.h"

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
        {1, "1-3"},   {2, "1-3"},   {3, "1-3"},   {4, "1-3"},   {5, "0-3"},   {6, "10-26"}, {7, "2-6"},
        {8, "10-26"}, {9, "2-4"},   {10, "0-2"},  {11, "0-1"},  {12, "0-2"},  {13, "0-2"},  {14, "0-4"},
        {15, "5-9"},  {16, "3-9"},  {17, "2-9"},  {18, "0-4"},  {19, "1-3"},  {20, "2-5"},  {21, "0-2"},
        {41, "0-9"},  {42, "0-9"},  {43, "0-9"},  {44, "0-9"},  {45, "2-4"},  {46, "0-2"},  {47, "0-2"},
        {48, "0-2"},  {49, "0-2"},  {50, "0-2"},  {51, "0-2"},  {52, "0-2"},  {53, "0-2"},  {54, "0-2"},
        {55, "0-2"},  {56, "1-9"},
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

// The hand filter's time over the file of n tickets, once it has been seen to
// write the bytes the program's run writes (0 when it does not).
yardstick::FloorTimes HandFilterTimes(long n) {
    static std::map<long, yardstick::FloorTimes> measured;
    if (const auto it = measured.find(n); it != measured.end()) return it->second;
    const std::string& source = TicketsOf(n);
    const std::string ours = Folder() / "run-check.Txt", theirs = Folder() / "hand-check.Txt";
    std::filesystem::copy_file(source, ours, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(source, theirs, std::filesystem::copy_options::overwrite_existing);
    const std::atomic<bool> noAbort{false};
    FilteringOptions one;
    one.threads = 1;
    const FilteringResult result = RunFiltering(EveryPlainKind(ours), noAbort, one);
    const long long handPassed = yardstick::HandFilterPass(theirs);
    const bool same = ReadWholeFile(ours) == ReadWholeFile(theirs) &&
                      handPassed == result.ticketsRead - result.ticketsFilteredOut;
    const std::string work = Folder() / "hand.Txt";
    std::filesystem::copy_file(source, work, std::filesystem::copy_options::overwrite_existing);
    return measured[n] = same ? yardstick::MedianFloorTimes([&] { yardstick::HandFilterPass(work); }) : yardstick::FloorTimes{};
}

void Run(benchmark::State& state) {
    const long tickets = state.range(0);
    const FilteringSnapshot snapshot = EveryPlainKind(TicketsOf(tickets));
    const yardstick::FloorTimes floor = HandFilterTimes(tickets);
    if (floor.seconds <= 0) {
        state.SkipWithError("the hand filter does not write the bytes of the run");
        return;
    }
    yardstick::RatioToFloor ratio(floor);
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
    ratio.report(state);
    state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["passed"] = static_cast<double>(passed);
    state.counters["conditions"] = static_cast<double>(snapshot.filters.size());
}

void Scan(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    yardstick::RatioToFloor ratio(yardstick::MedianFloorTimes([&] { benchmark::DoNotOptimize(yardstick::MemchrPass(path)); }));
    long long sum = 0;
    for (auto _ : state) {
        ratio.time([&] {
            MappedFile map(path);
            TicketScanner scanner;
            scanner.scan(map.bytes(), [&](const ScannedTicket& t) {
                sum += static_cast<long long>(t.count);
                return true;
            });
            benchmark::DoNotOptimize(sum);
        });
    }
    ratio.report(state);
    state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
}

// The same bytes written beside the file through the program's writer and renamed over it.
void Rewrite(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    const std::string copy = Folder() / "copy.Txt";
    yardstick::RatioToFloor ratio(yardstick::MedianFloorTimes([&] { yardstick::CopyPass(path, copy); }));
    for (auto _ : state) {
        ratio.time([&] {
            MappedFile map(path);
            AtomicFileWriter writer(path);
            writer.write(map.bytes());
            writer.commit();
        });
    }
    ratio.report(state);
    state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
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
    const auto byHand = [](const int (&numbers)[4]) { return yardstick::PassesEveryPlainKind(numbers); };
    const auto byProgram = [&](const int (&numbers)[4]) { return judge.judge(Numbers(numbers, 4), satisfied.data()); };
    if (everyCombination(byHand) != everyCombination(byProgram)) {
        state.SkipWithError("the hand filter does not pass the tickets the program passes");
        return;
    }
    yardstick::RatioToFloor ratio(yardstick::MedianFloorTimes([&] { benchmark::DoNotOptimize(everyCombination(byHand)); }));
    for (auto _ : state) ratio.time([&] { benchmark::DoNotOptimize(everyCombination(byProgram)); });
    ratio.report(state);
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
    b->ArgNames({"tickets", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(Scan)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); });
BENCHMARK(Rewrite)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); });
BENCHMARK(Run)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true); });
BENCHMARK(JudgeEveryTicket)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
