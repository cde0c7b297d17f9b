// Speed of the condition value calculators, the chart
// table rows and ranking and the default-condition values
// over the ~16,000-drawing New_York_Evening_Pick-3.dat history, each against the
// floor of a hand-written digit-sum pass over the history's text
// (bench/yardstick.h; "ratio" and "cpu_ratio"), side by side with a digit-sum
// pass over the program's parsed history.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "bench/yardstick.h"
#include "conditions/calculators.h"
#include "conditions/defaultvalues.h"
#include "conditions/kindvalues.h"
#include "conditions/statistic.h"
#include "core/drawinghistory.h"
#include "tests/support/testprogramfolder.h"

namespace {

// Every benchmark here reads this one file, so the floor, the cached parse and the timed parse all
// describe the same drawings.
const std::string kEveningFile = RealHistoryPath("New_York_Evening_Pick-3.dat");

// Called anew by each benchmark; what DigitSumFloorOf returns is handed to TimeAgainst as the
// reference pass, so every ratio is taken against the same digit-sum pass over this file's text.
yardstick::Floor Floor() { return yardstick::DigitSumFloorOf(kEveningFile); }

// Keeps the parsed history beside plain copies of its labels and numbers, so the statistic and
// ranking benchmarks get the lists they take without building them inside a timed loop.
struct History {
    // Index i of parsed, labels and numbers always names the same drawing, since all three are
    // filled in one loop in drawing order.
    DrawingHistory parsed;
    TextList labels;
    std::vector<IntList> numbers;
};

const History& Evening() {
    // A function-local static: the file is read and copied on the first call only, so parsing
    // never falls inside a timed loop, and later calls return the same object.
    static const History h = [] {
        History out;
        out.parsed = DrawingHistory::read(kEveningFile);
        for (size_t i = 0; i < out.parsed.size(); ++i) {
            out.labels.emplace_back(out.parsed.label(i));
            const auto numbers = out.parsed.numbers(i);
            // Each drawing's numbers are copied into their own IntList, the form
            // RankNumbersByFrequency is given below.
            out.numbers.emplace_back(numbers.begin(), numbers.end());
        }
        return out;
    }();
    return h;
}

// The three places of a Pick 3 drawing, passed as the positions to every positional calculator and
// to each kind.
const IntList kPositions{1, 2, 3};
// The match count handed to the hundred, ten and unit calculators and to KindValues and
// DefaultConditionValue.
constexpr int kMatch = 3;

using Calc = std::function<ValueList(const DrawingHistory&, DrawingRange)>;
// Pairs a benchmark name with a call that binds every argument but the history and the range, so
// the single BM_Calculator body can time any calculator.
struct Member {
    const char* name;
    Calc calc;
};

// Every calculator over the whole history (values out).
const std::vector<Member>& Members() {
    // Names start with a kind number; several share 23, so the rest of each name keeps the
    // registered names distinct.
    static const std::vector<Member> members = [] {
        const IntList& p = kPositions;
        std::vector<Member> m{
            {"01_Odd", [p](auto& h, auto r) { return CalcOddSeries(h, r, p); }},
            {"02_Even", [p](auto& h, auto r) { return CalcEvenSeries(h, r, p); }},
            {"03_High", [p](auto& h, auto r) { return CalcHighSeries(h, r, p); }},
            {"04_Low", [p](auto& h, auto r) { return CalcLowSeries(h, r, p); }},
            {"05_Prime", [p](auto& h, auto r) { return CalcPrimeSeries(h, r, p); }},
            {"06_NumberSum", [p](auto& h, auto r) { return CalcNumberSumSeries(h, r, p); }},
            {"07_AverageValue", [p](auto& h, auto r) { return CalcAverageValueSeries(h, r, p); }},
            {"08_UnitNumberSum", [p](auto& h, auto r) { return CalcUnitNumberSumSeries(h, r, p); }},
            {"09_UnitNumberDifferent", [p](auto& h, auto r) { return CalcUnitNumberDifferentSeries(h, r, p); }},
            {"10_Successive", [p](auto& h, auto r) { return CalcSuccessiveSeries(h, r, p); }},
            {"11_SuccessiveGroups", [p](auto& h, auto r) { return CalcSuccessiveGroupsSeries(h, r, p); }},
            {"12_OddSuccessive", [p](auto& h, auto r) { return CalcOddSuccessiveSeries(h, r, p); }},
            {"13_EvenSuccessive", [p](auto& h, auto r) { return CalcEvenSuccessiveSeries(h, r, p); }},
            {"14_MinimumNumber", [p](auto& h, auto r) { return CalcMinimumNumberSeries(h, r, p); }},
            {"15_MaximumNumber", [p](auto& h, auto r) { return CalcMaximumNumberSeries(h, r, p); }},
            {"16_FirstLastDistance", [p](auto& h, auto r) { return CalcFirstLastDistanceSeries(h, r, p); }},
            {"17_MaxDistance", [p](auto& h, auto r) { return CalcMaxDistanceSeries(h, r, p); }},
            {"18_SmallestDistance", [p](auto& h, auto r) { return CalcSmallestDistanceSeries(h, r, p); }},
            {"19_DifferentDistance", [p](auto& h, auto r) { return CalcDifferentDistanceSeries(h, r, p); }},
            {"20_AC", [p](auto& h, auto r) { return CalcACSeries(h, r, p); }},
            {"21_SameLastDrawn", [p](auto& h, auto r) { return CalcSameLastDrawnSeries(h, r, p); }},
            {"25_GroupCount",
             [p](auto& h, auto r) {
                 // Unlike the others, this call takes a list of values ahead of the positions.
                 return CalcGroupCountSeries(h, r, {0, 1, 2, 3, 4}, p);
             }},
            {"24_Successive2", [p](auto& h, auto r) { return CalcSuccessiveKSeries(h, r, p, 2); }},
            {"23_PrimeSum", [p](auto& h, auto r) { return CalcPrimeSumSeries(h, r, p); }},
            {"23_OddNumbersSum", [p](auto& h, auto r) { return CalcOddNumbersSumSeries(h, r, p); }},
            {"23_EvenNumbersSum", [p](auto& h, auto r) { return CalcEvenNumbersSumSeries(h, r, p); }},
            {"23_HighNumbersSum", [p](auto& h, auto r) { return CalcHighNumbersSumSeries(h, r, p, 9); }},
            {"23_LowNumbersSum", [p](auto& h, auto r) { return CalcLowNumbersSumSeries(h, r, p, 9); }},
            {"41_Position1", [](auto& h, auto r) { return CalcFirstPositionSeries(h, r); }},
            {"42_Hundred", [](auto& h, auto r) { return CalcHundredSeries(h, r, kMatch); }},
            {"43_Ten", [](auto& h, auto r) { return CalcTenSeries(h, r, kMatch); }},
            {"44_Unit", [](auto& h, auto r) { return CalcUnitSeries(h, r, kMatch); }},
            {"45_DifferentNumberCount", [](auto& h, auto r) { return CalcDifferentNumberCountSeries(h, r); }},
            {"46_UnitsCount0", [p](auto& h, auto r) { return CalcUnitsCountSeries(h, r, p, 0); }},
            {"56_RootSum", [p](auto& h, auto r) { return CalcRootSumSeries(h, r, p); }},
        };
        return m;
    }();
    return members;
}

// Registered once per member by kRegistered, with calc passed as the extra argument of
// RegisterBenchmark.
void BM_Calculator(benchmark::State& state, const Calc& calc) {
    const DrawingHistory& h = Evening().parsed;
    // Each timed call covers h.all(), the whole history; DoNotOptimize keeps the returned
    // ValueList from being dropped.
    yardstick::TimeAgainst(state, Floor(), [&] { benchmark::DoNotOptimize(calc(h, h.all())); });
    // Items are drawings, so items_per_second reads as drawings per second: 10 iterations over
    // 16,000 drawings count 160,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(h.size()));
}

// The digit sum of every drawing, one pass over the parsed history, values out.
void BM_DigitSumPass(benchmark::State& state) {
    const DrawingHistory& h = Evening().parsed;
    yardstick::TimeAgainst(state, Floor(), [&] {
        // Built inside the timed lambda so its allocation is counted, as it is for a calculator
        // that returns a ValueList.
        ValueList sums;
        sums.reserve(h.size());
        for (size_t i = 0; i < h.size(); ++i) {
            long long sum = 0;
            for (const int n : h.numbers(i)) sum += n;
            sums.push_back(sum);
        }
        benchmark::DoNotOptimize(sums);
    });
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(h.size()));
}
BENCHMARK(BM_DigitSumPass)->Unit(benchmark::kMillisecond);

// Reading and parsing the drawings file once.
void BM_ParseHistory(benchmark::State& state) {
    // Times a full read and parse on every iteration, unlike the other benchmarks, which share the
    // parse cached by Evening.
    yardstick::TimeAgainst(state, Floor(), [] { benchmark::DoNotOptimize(DrawingHistory::read(kEveningFile)); });
}
BENCHMARK(BM_ParseHistory)->Unit(benchmark::kMillisecond);

// Every kind of the kind table, 1 to 21 and 41 to 56 (46 to 55 each), texts out.
void BM_EveryKindTexts(benchmark::State& state) {
    const DrawingHistory& h = Evening().parsed;
    yardstick::TimeAgainst(state, Floor(), [&] {
        for (int kind = 1; kind <= 56; ++kind) {
            // KindValues gives an empty optional for a kind without values, so only the kinds that
            // have values are turned into texts.
            if (auto values = KindValues(kind, h, h.all(), kPositions, kMatch))
                benchmark::DoNotOptimize(ValuesToTexts(*values));
        }
    });
    // One iteration counts 37 kinds over every drawing: 21 kinds from 1 to 21 plus 16 from 41 to
    // 56, so 37 × h.size() items.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(h.size()) * 37);
}
BENCHMARK(BM_EveryKindTexts)->Unit(benchmark::kMillisecond);

// The same, integer values only (what the default-conditions builder uses).
void BM_EveryKindValues(benchmark::State& state) {
    const DrawingHistory& h = Evening().parsed;
    yardstick::TimeAgainst(state, Floor(), [&] {
        // The same loop without ValuesToTexts; each optional goes to DoNotOptimize whether or not
        // it holds values, so a kind without values still costs its call.
        for (int kind = 1; kind <= 56; ++kind)
            benchmark::DoNotOptimize(KindValues(kind, h, h.all(), kPositions, kMatch));
    });
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(h.size()) * 37);
}
BENCHMARK(BM_EveryKindValues)->Unit(benchmark::kMillisecond);

// A whole default-conditions run's values over the last N drawings.
void BM_DefaultConditions(benchmark::State& state) {
    const DrawingHistory& h = Evening().parsed;
    // An argument above the number of drawings is clamped to it, so h.size() - n never wraps below
    // zero.
    const size_t n = std::min(static_cast<size_t>(state.range(0)), h.size());
    // For Arg(20) this is {h.size() - 20, h.size()}, the last 20 drawings; the largest argument
    // can cover the whole history.
    const DrawingRange chosen{h.size() - n, h.size()};
    yardstick::TimeAgainst(state, Floor(), [&] {
        for (int kind = 1; kind <= 56; ++kind)
            benchmark::DoNotOptimize(DefaultConditionValue(kind, h, chosen, kPositions, kMatch, std::nullopt));
    });
}
BENCHMARK(BM_DefaultConditions)->Arg(20)->Arg(50)->Arg(16357)->Unit(benchmark::kMicrosecond);

void BM_StatDistribution(benchmark::State& state) {
    // The number-sum texts are made outside the timed lambda, so only BuildStatDistribution is
    // timed.
    const TextList sums = ValuesToTexts(CalcNumberSumSeries(Evening().parsed, Evening().parsed.all(), kPositions));
    yardstick::TimeAgainst(state, Floor(), [&] {
        benchmark::DoNotOptimize(BuildStatDistribution(sums, "Number Sum", "Position: 1,2,3"));
    });
}
BENCHMARK(BM_StatDistribution)->Unit(benchmark::kMillisecond);

void BM_StatHistory(benchmark::State& state) {
    const TextList sums = ValuesToTexts(CalcNumberSumSeries(Evening().parsed, Evening().parsed.all(), kPositions));
    yardstick::TimeAgainst(state, Floor(), [&] {
        // The labels line up with sums one to one, because both come from the whole history in
        // drawing order.
        benchmark::DoNotOptimize(BuildStatHistory(sums, Evening().labels, "Number Sum", "Position: 1,2,3"));
    });
}
BENCHMARK(BM_StatHistory)->Unit(benchmark::kMillisecond);

void BM_RankNumbersByFrequency(benchmark::State& state) {
    // Takes the copied number lists instead of the DrawingHistory, and is reported in
    // microseconds.
    yardstick::TimeAgainst(state, Floor(),
                           [] { benchmark::DoNotOptimize(RankNumbersByFrequency(Evening().numbers, kPositions, 9)); });
}
BENCHMARK(BM_RankNumbersByFrequency)->Unit(benchmark::kMicrosecond);

// A namespace-scope initialiser that runs before main, so the run started by BENCHMARK_MAIN sees
// one "BM_Calculator/<name>" benchmark per member.
const bool kRegistered = [] {
    for (const Member& m : Members())
        benchmark::RegisterBenchmark((std::string("BM_Calculator/") + m.name).c_str(), BM_Calculator, m.calc)
            ->Unit(benchmark::kMillisecond);
    // The bool only makes the registering lambda run during static initialisation.
    return true;
}();

}  // namespace

// Supplies main, which reads the benchmark flags and runs both the macro-registered and the
// dynamically registered benchmarks.
BENCHMARK_MAIN();
