// Speed of the filter assistant over the whole 16,357-drawing
// New_York_Evening_Pick-3.dat history (positions 1 2 3): the chart data of each
// code (values, the bar or line chart's points, the results table's rows and
// the proposal), the range table refilled, and the window's whole refresh
// (offscreen: results table, chart page, grids). Each against the floor of a
// hand-written digit-sum pass over the history's text (bench/yardstick.h).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QToolButton>
#include <filesystem>

#include "bench/benchfolder.h"
#include "bench/windowbenchmain.h"
#include "bench/yardstick.h"
#include "core/datamod.h"
#include "editors/assistantchart.h"
#include "editors/ui/editorwidgets.h"
#include "editors/ui/filterassistantwindow.h"
#include "platform/database.h"
#include "platform/programfolder.h"
#include "tests/support/testprogramfolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kEveningFile = RealHistoryPath("New_York_Evening_Pick-3.dat");

yardstick::Floor Floor() { return yardstick::DigitSumFloorOf(kEveningFile); }

const DrawingHistory& Evening() {
    static const DrawingHistory history = DrawingHistory::read(kEveningFile);
    return history;
}

// A scratch program folder with a copy of the shipped main database.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const std::string path = Folder() / "";
        fs::create_directories(fs::path(MainDatabasePath(path)).parent_path());
        fs::copy_file(MainDatabasePath(std::string(HALVICOR_SHIPPED_DIR) + "/"), MainDatabasePath(path),
                      fs::copy_options::overwrite_existing);
        return path;
    }();
    return folder;
}

AssistantRequest Request(int code) {
    AssistantRequest request;
    request.filterTag = code;
    request.positions = {1, 2, 3};
    request.matchCount = 3;
    AssistantItem item;
    item.subKindIndex = 1;
    item.rangeLow = "0";
    item.rangeHigh = "4";
    item.numbers = "0 3 6 9";
    item.checkedResidues = {"0"};
    request.item = item;
    return request;
}

// The chart data of one code over the whole history; range(1): 1 bar chart, 0 line chart.
void BM_ChartData(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    const bool bars = state.range(1) != 0;
    const AssistantRequest request = Request(code);
    state.SetLabel(std::string(bars ? "bar " : "line ") + std::to_string(code));
    yardstick::TimeAgainst(state, Floor(), [&] {
        benchmark::DoNotOptimize(AssistantChartData(Evening(), Evening().all(), request, bars));
    });
}
BENCHMARK(BM_ChartData)
    ->ArgsProduct({{1, 6, 7, 10, 19, 20, 21, 22, 24, 25, 29, 45, 56, 100, 101, 103}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The range table (tmpDrawings) refilled with the whole history in one transaction.
void BM_RangeTable(benchmark::State& state) {
    Connection db;
    db.setDatabasePath(MainDatabasePath(ScratchFolder()));
    db.open();
    yardstick::TimeAgainst(state, Floor(), [&] { WriteAssistantRange(db, Evening(), Evening().all()); });
}
BENCHMARK(BM_RangeTable)->Unit(benchmark::kMillisecond);

// The window over the whole history: a chart refresh (range(1): 1 bar, 0 line),
// and a range change, which also refills the range table and its grid.
void BM_WindowRefresh(benchmark::State& state) {
    static DataModule data;
    static std::string answer;
    static FilterAssistantWindow* form = [] {
        data.mainConnection.setDatabasePath(MainDatabasePath(ScratchFolder()));
        data.mainConnection.open();
        Lottery lottery;
        lottery.matchCount = 3;
        lottery.bonusCount = 0;
        auto* window = new FilterAssistantWindow(
            nullptr, {data, lottery, std::make_shared<const DrawingHistory>(Evening()), answer});
        window->findChild<CheckList*>("seposCheckList")->setItemTexts({"1", "2", "3"}, 4);
        window->findChild<CheckList*>("seposCheckList")->setAllTicked(true);
        window->chartFor(6);
        window->show();
        window->findChild<QComboBox*>("fromComboBox")->setCurrentIndex(0);  // the whole history
        window->chartChosenRange();
        return window;
    }();
    const bool rangeChange = state.range(0) != 0;
    const bool bars = state.range(1) != 0;
    (bars ? form->findChild<QToolButton*>("RzToolButtonBar") : form->findChild<QToolButton*>("RzToolButtonLine"))
        ->setChecked(true);
    state.SetLabel(std::string(rangeChange ? "range change, " : "chart refresh, ") + (bars ? "bar" : "line"));
    yardstick::TimeAgainst(state, Floor(), [&] {
        if (rangeChange) form->chartChosenRange();
        else form->refreshChart();
    });
}
BENCHMARK(BM_WindowRefresh)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
