// Speed of the statistics window's pages over the 16,357-drawing
// NY_Numbers_Evening.dat history (the whole history as the range, positions
// 1 2 3), side by side with a plain digit-sum pass over the same history:
// each page's analysis, the writing of its table, its frequency table, and a
// page's whole refresh in the window (analysis, table, grids, chart; offscreen).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <filesystem>

#include "core/datamod.h"
#include "bench/benchfolder.h"
#include "bench/windowbenchmain.h"
#include "statistics/ui/statisticform.h"
#include "core/drawinghistory.h"
#include "conditions/calculators.h"
#include "platform/database.h"
#include "conditions/frequencytable.h"
#include "statistics/columnchart.h"
#include "statistics/hitsskipreport.h"
#include "statistics/statisticpages.h"

namespace {

namespace fs = std::filesystem;

const std::string kEveningFile = std::string(HALVICOR_DRAWINGS_DIR) + "/NY_Numbers_Evening.dat";
const IntList kPositions{1, 2, 3};

const DrawingHistory& Evening() {
    static const DrawingHistory history = DrawingHistory::Read(kEveningFile);
    return history;
}

std::vector<size_t> EveryLine(const DrawingHistory& h) {
    std::vector<size_t> lines(h.size());
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = i;
    return lines;
}

bool SkipWithoutHistory(benchmark::State& state) {
    if (!Evening().empty()) return false;
    state.SkipWithError("the drawing histories are not on this machine");
    return true;
}

// A scratch copy of the shipped main database.
Connection& ScratchDatabase() {
    static const std::string path = MadeOnce("Ombrel_data.mdb", [](const std::string& copy) {
        fs::copy_file(MainDatabasePath(std::string(HALVICOR_SHIPPED_DIR) + "/"), copy,
                      fs::copy_options::overwrite_existing);
    });
    static Connection db;
    if (!db.connected()) {
        db.setDatabasePath(path);
        db.open();
    }
    return db;
}

void BM_DigitSumPass(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(CalcNumberSumSeries(Evening(), Evening().all(), kPositions));
}
BENCHMARK(BM_DigitSumPass)->Unit(benchmark::kMillisecond);

// The range rule and the kept numbers the pages start from.
void BM_RangeAndKeptNumbers(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    const DrawingHistory& h = Evening();
    for (auto _ : state) {
        const RangeDrawings drawings(h, SelectRefreshLines(h, h.label(0), h.label(h.size() - 1)));
        benchmark::DoNotOptimize(KeepNumbers(drawings, kPositions));
    }
}
BENCHMARK(BM_RangeAndKeptNumbers)->Unit(benchmark::kMillisecond);

void BM_PageAnalysis(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    const int page = static_cast<int>(state.range(0));
    state.SetLabel(PageInfo(page).caption);
    const RangeDrawings drawings(Evening(), EveryLine(Evening()));
    for (auto _ : state) benchmark::DoNotOptimize(AnalyzePage(page, drawings, kPositions, PageOptions{}));
}
BENCHMARK(BM_PageAnalysis)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

void BM_HitsSkipReport(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    const DrawingHistory& h = Evening();
    for (auto _ : state) {
        const RangeDrawings drawings(h, SelectReportLines(h, h.label(0), h.label(h.size() - 1)));
        benchmark::DoNotOptimize(HitsSkipReportLines(KeepNumbers(drawings, kPositions, NumbersReading::AsStored)));
    }
}
BENCHMARK(BM_HitsSkipReport)->Unit(benchmark::kMillisecond);

// Refilling a page's table with the rows of the whole history (one transaction).
void BM_TableRefill(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    const int page = static_cast<int>(state.range(0));
    state.SetLabel(PageInfo(page).table);
    const RangeDrawings drawings(Evening(), EveryLine(Evening()));
    const ResultRows rows = AnalyzePage(page, drawings, kPositions, PageOptions{});
    Connection& db = ScratchDatabase();
    for (auto _ : state) RefillResultTable(db, PageInfo(page).table, rows);
}
BENCHMARK(BM_TableRefill)->Arg(kBasePage)->Arg(kDrawingsDistributingPage)->Arg(kSumPage)->Unit(benchmark::kMillisecond);

// The frequency table of the Base page's "Sum" column over the whole history.
void BM_FrequencyTable(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    const RangeDrawings drawings(Evening(), EveryLine(Evening()));
    const std::vector<std::string> cells = AnalyzePage(kBasePage, drawings, kPositions, PageOptions{}).column(17);
    for (auto _ : state) benchmark::DoNotOptimize(FrequencyRows(NonEmptyCells(cells)));
}
BENCHMARK(BM_FrequencyTable)->Unit(benchmark::kMillisecond);

// The window's refresh of a page over the whole history: the analysis, the
// table refilled and reopened under the grids, the page's grid settings, and
// on the charted pages the chart of the third column with its frequency table.
void BM_PageRefresh(benchmark::State& state) {
    if (SkipWithoutHistory(state)) return;
    const int page = static_cast<int>(state.range(0));
    state.SetLabel(PageInfo(page).caption);
    static TDataMod data;
    static TstatisticForm* form = [] {
        data.daConnect.setDatabasePath(ScratchDatabase().databasePath());
        Lottery lottery;
        lottery.name = "NY Numbers Evening";
        lottery.matchCount = 3;
        lottery.bonusCount = 0;
        auto* window = new TstatisticForm(nullptr, lottery, std::make_shared<const DrawingHistory>(Evening()), data);
        window->show();
        window->fromComboBox->setCurrentIndex(0);  // the whole history
        return window;
    }();
    form->SetActivePage(page);
    for (auto _ : state) form->RefreshStatistics();
    state.counters["rows"] = data.tmpStatistic.recordCount();
}
BENCHMARK(BM_PageRefresh)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
