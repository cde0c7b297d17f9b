// Speed of a filtering run with every plain condition kind checked (37
// conditions, with the values a user would set for Pick 4), over every Pick 4
// combination (10,000 tickets) and over 1,000,000 and 10,000,000 random Pick 4
// tickets, on 1, 2 and 4 threads and on every core, side by side with a plain
// scan of the same file (mapped and read through the tickets reader) and a
// plain rewrite of it (the same bytes written beside it and renamed over it,
// fsync included: the floor of any run). The run rewrites the tickets file
// each time; the rate is tickets per second. JudgeEveryTicket measures the
// tests of one ticket without the run's kept verdicts. Set HALVICOR_BENCH_DIR
// to a tmpfs (/dev/shm) to take the disk out of the figures.
#include <benchmark/benchmark.h>

#include <atomic>
#include <random>
#include <string>

#include "benchfolder.h"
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

void Run(benchmark::State& state) {
    const long tickets = state.range(0);
    const FilteringSnapshot snapshot = EveryPlainKind(TicketsOf(tickets));
    const std::atomic<bool> noAbort{false};
    FilteringOptions options;
    options.threads = static_cast<unsigned>(state.range(1));
    long long passed = 0;
    for (auto _ : state) {
        const FilteringResult result = RunFiltering(snapshot, noAbort, options);
        passed = result.ticketsRead - result.ticketsFilteredOut;
    }
    state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["passed"] = static_cast<double>(passed);
    state.counters["conditions"] = static_cast<double>(snapshot.filters.size());
}

void Scan(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    long long sum = 0;
    for (auto _ : state) {
        MappedFile map(path);
        TicketScanner scanner;
        scanner.scan(map.bytes(), [&](const ScannedTicket& t) {
            sum += static_cast<long long>(t.count);
            return true;
        });
        benchmark::DoNotOptimize(sum);
    }
    state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
}

// The floor of every run: the same bytes written beside the file and renamed over it.
void Rewrite(benchmark::State& state) {
    const long tickets = state.range(0);
    const std::string& path = TicketsOf(tickets);
    for (auto _ : state) {
        MappedFile map(path);
        AtomicFileWriter writer(path);
        writer.write(map.bytes());
        writer.commit();
    }
    state.counters["tickets/s"] = benchmark::Counter(static_cast<double>(tickets), benchmark::Counter::kIsIterationInvariantRate);
}

void JudgeEveryTicket(benchmark::State& state) {
    const FilteringSnapshot snapshot = EveryPlainKind("");
    TicketJudge judge(snapshot.filters, snapshot.logicRule, {9, 4, {1, 2, 3, 4}});
    std::vector<std::uint8_t> satisfied(judge.filterCount());
    int v = 0;
    for (auto _ : state) {
        const int numbers[4] = {v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
        benchmark::DoNotOptimize(judge.judge(Numbers(numbers, 4), satisfied.data()));
        v = (v + 7919) % 10000;
    }
    state.counters["tickets/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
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
BENCHMARK(JudgeEveryTicket);

BENCHMARK_MAIN();
