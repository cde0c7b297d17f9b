// Speed of the condition value calculators, the chart
// table rows and ranking and the default-condition values
// over the ~16,000-drawing NY_Numbers_Evening.dat history.
#include <benchmark/benchmark.h>

#include <functional>
#include <numeric>

#include "app/drawingsfile.h"
#include "conditions/calculators.h"
#include "conditions/defaultvalues.h"
#include "conditions/kindvalues.h"
#include "conditions/statistic.h"

namespace {

struct History {
    TextList labels, texts;
    std::vector<IntList> numbers;
    bool loaded = false;
};

const History& Evening() {
    static const History h = [] {
        History out;
        for (const std::string& line :
             ReadDrawingLines(std::string(HALVICOR_DRAWINGS_DIR) + "/NY_Numbers_Evening.dat")) {
            if (line.empty()) continue;
            out.labels.push_back(DrawingLabel(line));
            out.texts.push_back(DrawingNumbersText(line));
            out.numbers.push_back(DrawingNumbers(line));
        }
        out.loaded = !out.texts.empty();
        return out;
    }();
    return h;
}

const IntList kPositions{1, 2, 3};
constexpr int kMatch = 3;

using Calc = std::function<TextList(const TextList&)>;
struct Member {
    const char* name;
    Calc calc;
};

// Every calculator, as the assistant and the statistics call it (texts out).
const std::vector<Member>& Members() {
    static const std::vector<Member> members = [] {
        const IntList& p = kPositions;
        std::vector<Member> m{
            {"01_Odd", [p](auto& d) { return CalcOddSeries(d, p); }},
            {"02_Even", [p](auto& d) { return CalcEvenSeries(d, p); }},
            {"03_High", [p](auto& d) { return CalcHighSeries(d, p); }},
            {"04_Low", [p](auto& d) { return CalcLowSeries(d, p); }},
            {"05_Prime", [p](auto& d) { return CalcPrimeSeries(d, p); }},
            {"06_NumberSum", [p](auto& d) { return CalcNumberSumSeries(d, p); }},
            {"07_AverageValue", [p](auto& d) { return CalcAverageValueSeries(d, p); }},
            {"08_UnitNumberSum", [p](auto& d) { return CalcUnitNumberSumSeries(d, p); }},
            {"09_UnitNumberDifferent", [p](auto& d) { return CalcUnitNumberDifferentSeries(d, p); }},
            {"10_Successive", [p](auto& d) { return CalcSuccessiveSeries(d, p); }},
            {"11_SuccessiveGroups", [p](auto& d) { return CalcSuccessiveGroupsSeries(d, p); }},
            {"12_OddSuccessive", [p](auto& d) { return CalcOddSuccessiveSeries(d, p); }},
            {"13_EvenSuccessive", [p](auto& d) { return CalcEvenSuccessiveSeries(d, p); }},
            {"14_MinimumNumber", [p](auto& d) { return CalcMinimumNumberSeries(d, p); }},
            {"15_MaximumNumber", [p](auto& d) { return CalcMaximumNumberSeries(d, p); }},
            {"16_FirstLastDistance", [p](auto& d) { return CalcFirstLastDistanceSeries(d, p); }},
            {"17_MaxDistance", [p](auto& d) { return CalcMaxDistanceSeries(d, p); }},
            {"18_SmallestDistance", [p](auto& d) { return CalcSmallestDistanceSeries(d, p); }},
            {"19_DifferentDistance", [p](auto& d) { return CalcDifferentDistanceSeries(d, p); }},
            {"20_AC", [p](auto& d) { return CalcACSeries(d, p); }},
            {"21_SameLastDrawn", [p](auto& d) { return CalcSameLastDrawnSeries(d, p); }},
            {"25_GroupCount", [p](auto& d) { return CalcGroupCountSeries(d, {0, 1, 2, 3, 4}, p); }},
            {"24_Successive2", [p](auto& d) { return CalcSuccessiveKSeries(d, p, 2); }},
            {"23_PrimeSum", [p](auto& d) { return CalcPrimeSumSeries(d, p); }},
            {"23_OddNumbersSum", [p](auto& d) { return CalcOddNumbersSumSeries(d, p); }},
            {"23_EvenNumbersSum", [p](auto& d) { return CalcEvenNumbersSumSeries(d, p); }},
            {"23_HighNumbersSum", [p](auto& d) { return CalcHighNumbersSumSeries(d, p, 9); }},
            {"23_LowNumbersSum", [p](auto& d) { return CalcLowNumbersSumSeries(d, p, 9); }},
            {"41_Position1", [](auto& d) { return CalcPosition1Series(d); }},
            {"42_Hundred", [](auto& d) { return CalcHundredSeries(d, kMatch); }},
            {"43_Ten", [](auto& d) { return CalcTenSeries(d, kMatch); }},
            {"44_Unit", [](auto& d) { return CalcUnitSeries(d, kMatch); }},
            {"45_DifferentNumberCount", [](auto& d) { return CalcDifferentNumberCountSeries(d); }},
            {"46_UnitsCount0", [p](auto& d) { return CalcUnitsCountSeries(d, p, 0); }},
            {"56_RootSum", [p](auto& d) { return CalcRootSumSeries(d, p); }},
        };
        return m;
    }();
    return members;
}

bool Ready(benchmark::State& state) {
    if (Evening().loaded) return true;
    state.SkipWithError("NY_Numbers_Evening.dat not found under HALVICOR_DRAWINGS_DIR");
    return false;
}

void BM_Calculator(benchmark::State& state, const Calc& calc) {
    if (!Ready(state)) return;
    const TextList& texts = Evening().texts;
    for (auto _ : state) benchmark::DoNotOptimize(calc(texts));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}

// The floor under every calculator: ParseNumberList of every drawing text alone.
void BM_ParseNumberListOnly(benchmark::State& state) {
    if (!Ready(state)) return;
    const TextList& texts = Evening().texts;
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(ParseNumberList(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_ParseNumberListOnly)->Unit(benchmark::kMillisecond);

// Every kind of the kind table, 1 to 21 and 41 to 56 (46 to 55 each), texts out.
void BM_EveryKindTexts(benchmark::State& state) {
    if (!Ready(state)) return;
    const TextList& texts = Evening().texts;
    for (auto _ : state) {
        for (int kind = 1; kind <= 56; ++kind) {
            if (auto values = KindValues(kind, texts, kPositions, kMatch)) benchmark::DoNotOptimize(ValuesToTexts(*values));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()) * 37);
}
BENCHMARK(BM_EveryKindTexts)->Unit(benchmark::kMillisecond);

// The same, integer values only (what the default-conditions builder uses).
void BM_EveryKindValues(benchmark::State& state) {
    if (!Ready(state)) return;
    const TextList& texts = Evening().texts;
    for (auto _ : state) {
        for (int kind = 1; kind <= 56; ++kind) benchmark::DoNotOptimize(KindValues(kind, texts, kPositions, kMatch));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()) * 37);
}
BENCHMARK(BM_EveryKindValues)->Unit(benchmark::kMillisecond);

// A whole default-conditions run's values over the last N drawings.
void BM_DefaultConditions(benchmark::State& state) {
    if (!Ready(state)) return;
    const TextList& all = Evening().texts;
    const size_t n = static_cast<size_t>(state.range(0));
    const TextList chosen(all.end() - static_cast<long long>(n), all.end());
    for (auto _ : state) {
        for (int kind = 1; kind <= 56; ++kind)
            benchmark::DoNotOptimize(DefaultConditionValue(kind, chosen, kPositions, kMatch, std::nullopt));
    }
}
BENCHMARK(BM_DefaultConditions)->Arg(20)->Arg(50)->Arg(16357)->Unit(benchmark::kMicrosecond);

void BM_StatDistribution(benchmark::State& state) {
    if (!Ready(state)) return;
    const TextList sums = CalcNumberSumSeries(Evening().texts, kPositions);
    for (auto _ : state) benchmark::DoNotOptimize(BuildStatDistribution(sums, "Number Sum", "Position: 1,2,3"));
}
BENCHMARK(BM_StatDistribution)->Unit(benchmark::kMillisecond);

void BM_StatHistory(benchmark::State& state) {
    if (!Ready(state)) return;
    const TextList sums = CalcNumberSumSeries(Evening().texts, kPositions);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildStatHistory(sums, Evening().labels, "Number Sum", "Position: 1,2,3"));
}
BENCHMARK(BM_StatHistory)->Unit(benchmark::kMillisecond);

void BM_RankNumbersByFrequency(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(RankNumbersByFrequency(Evening().numbers, kPositions, 9));
}
BENCHMARK(BM_RankNumbersByFrequency)->Unit(benchmark::kMicrosecond);

const bool kRegistered = [] {
    for (const Member& m : Members())
        benchmark::RegisterBenchmark((std::string("BM_Calculator/") + m.name).c_str(), BM_Calculator, m.calc)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
