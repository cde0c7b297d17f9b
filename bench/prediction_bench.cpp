// Speed of the prediction's verification over a whole history: every drawing
// of the 16,357-drawing New_York_Evening_Pick-3.dat (Pick 3) and the 15,536-drawing
// New_York_Evening_Pick-4.dat (Pick 4) predicted from the W drawings before it, then
// the frequency statistics of the correct counts. Each against the floor of a
// hand-written digit-sum pass over the history's text (bench/yardstick.h).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/yardstick.h"
#include "core/drawinghistory.h"
#include "prediction/predictionfrequency.h"
#include "prediction/predictionrun.h"
#include "prediction/predictiontrend.h"
#include "tests/support/testprogramfolder.h"

namespace {

const DrawingHistory& History(const std::string& file) {
    static std::map<std::string, DrawingHistory> histories;
    auto it = histories.find(file);
    if (it == histories.end()) it = histories.emplace(file, DrawingHistory::read(RealHistoryPath(file))).first;
    return it->second;
}

// Arguments: the window size W and the game (3 or 4).
void BM_VerifyWholeHistory(benchmark::State& state) {
    const int windowSize = static_cast<int>(state.range(0));
    const int game = static_cast<int>(state.range(1));
    const std::string file = game == 4 ? "New_York_Evening_Pick-4.dat" : "New_York_Evening_Pick-3.dat";
    const DrawingHistory& history = History(file);
    const PredictionSetup setup{windowSize, 6, game, 9};
    size_t rows = 0;
    yardstick::TimeAgainst(state, yardstick::DigitSumFloorOf(RealHistoryPath(file)), [&] {
        const Verification v = VerifyPrediction(history, windowSize, static_cast<int>(history.size()) - 1, setup);
        rows = v.rows.size();
        benchmark::DoNotOptimize(v.rows.data());
    });
    state.counters["drawings"] = static_cast<double>(rows);
}
BENCHMARK(BM_VerifyWholeHistory)
    ->Args({10, 3})
    ->Args({50, 3})
    ->Args({10, 4})
    ->Args({50, 4})
    ->Unit(benchmark::kMillisecond);

void BM_FrequencyStatisticsOfWholeHistory(benchmark::State& state) {
    const DrawingHistory& history = History("New_York_Evening_Pick-3.dat");
    const Verification v = VerifyPrediction(history, 10, static_cast<int>(history.size()) - 1, {10, 6, 3, 9});
    std::vector<std::vector<std::string>> rows;
    for (const ValidationRow& row : v.rows) {
        rows.push_back({row.verification, row.drawings, row.predictions[0], row.predictions[1], row.predictions[2],
                        row.correctNumbers, std::to_string(row.correctCount)});
    }
    yardstick::TimeAgainst(state, yardstick::DigitSumFloorOf(RealHistoryPath("New_York_Evening_Pick-3.dat")),
                           [&] { benchmark::DoNotOptimize(BuildFrequencyStatistics(rows, 6).rows.data()); });
}
BENCHMARK(BM_FrequencyStatisticsOfWholeHistory)->Unit(benchmark::kMillisecond);

void BM_TrendRowsOfWholeHistory(benchmark::State& state) {
    const DrawingHistory& history = History("New_York_Evening_Pick-3.dat");
    yardstick::TimeAgainst(state, yardstick::DigitSumFloorOf(RealHistoryPath("New_York_Evening_Pick-3.dat")), [&] {
        benchmark::DoNotOptimize(BuildTrendRows(history, {0, history.size()}, {1, 2, 3}, {}).data());
    });
}
BENCHMARK(BM_TrendRowsOfWholeHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
