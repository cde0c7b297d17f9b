// Speed of the statistics window's pages over the 16,357-drawing
// New_York_Evening_Pick-3.dat history and over that history ten times over (163,570
// drawings, each copy dated 50 years after the one before), the whole history
// as the range, positions 1 2 3: each page's analysis at both sizes and how it
// grows from one to the other (about 10 for an analysis that grows linearly),
// the 16 pages' analyses over the 15,536-drawing New_York_Evening_Pick-4.dat and
// over it sixty times over (932,160 drawings, near the bound of a history),
// the writing of a table, its frequency table, and the window's refresh as the
// user starts it (offscreen): a page refreshed for a newly chosen From
// drawing, and the 16 pages turned to one after the other, each time with what
// the refresh leaves to the event loop (layouts, column fits, painting).
// Every figure but the growth to sixty times (a ratio of its own) is reported
// against the floor of a hand-written digit-sum pass over the same history's
// text (bench/yardstick.h): "ratio" is the operation's time over the floor's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <filesystem>
#include <map>
#include <sstream>

#include "bench/benchfolder.h"
#include "bench/windowbenchmain.h"
#include "bench/yardstick.h"
#include "conditions/calculators.h"
#include "conditions/frequencytable.h"
#include "core/datamod.h"
#include "core/drawinghistory.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "statistics/columnchart.h"
#include "statistics/hitsskipreport.h"
#include "statistics/resultrowspool.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticswindow.h"
#include "tests/support/namedchild.h"
#include "tests/support/statisticscontrols.h"
#include "tests/support/testprogramfolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kEveningFile = RealHistoryPath("New_York_Evening_Pick-3.dat");
const std::string kPick4EveningFile = RealHistoryPath("New_York_Evening_Pick-4.dat");
const IntList kPositions{1, 2, 3};
const IntList kPick4Positions{1, 2, 3, 4};

// The lines of a history `copies` times over, the k-th copy dated 50 k years later.
const std::vector<std::string>& HistoryLines(const std::string& file, int copies) {
    static std::map<std::pair<std::string, int>, std::vector<std::string>> made;
    if (const auto it = made.find({file, copies}); it != made.end()) return it->second;
    std::vector<std::string> original;
    std::istringstream text(ReadWholeFile(file));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) original.push_back(line);
    }
    std::vector<std::string> lines;
    lines.reserve(original.size() * static_cast<size_t>(copies));
    for (int k = 0; k < copies; ++k) {
        for (const std::string& line : original) {
            // "M/D/YYYY d d d": the year is the four characters before the first blank.
            const size_t blank = line.find(' ');
            const int year = std::stoi(line.substr(blank - 4, 4)) + 50 * k;
            lines.push_back(line.substr(0, blank - 4) + std::to_string(year) + line.substr(blank));
        }
    }
    return made[{file, copies}] = std::move(lines);
}

const std::vector<std::string>& EveningLines(int copies) { return HistoryLines(kEveningFile, copies); }

const DrawingHistory& History(const std::string& file, int copies) {
    static std::map<std::pair<std::string, int>, DrawingHistory> made;
    if (const auto it = made.find({file, copies}); it != made.end()) return it->second;
    return made.emplace(std::pair{file, copies}, DrawingHistory(HistoryLines(file, copies))).first->second;
}

const DrawingHistory& Evening(int copies = 1) { return History(kEveningFile, copies); }

// The floor of the history `copies` times over: the hand-written digit-sum pass over its text.
yardstick::Floor DigitSumFloor(int copies) {
    std::string text;
    for (const std::string& line : EveningLines(copies)) text += line + "\r\n";
    return yardstick::DigitSumFloorOfText(std::move(text));
}

std::vector<size_t> EveryLine(const DrawingHistory& h) {
    std::vector<size_t> lines(h.size());
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = i;
    return lines;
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

// The program's digit sums of every drawing (the "Sum" calculator), against the hand loop.
void BM_SumCalculator(benchmark::State& state) {
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    for (auto _ : state) {
        ratio.time([] { benchmark::DoNotOptimize(CalcNumberSumSeries(Evening(), Evening().all(), kPositions)); });
    }
    ratio.report();
}
BENCHMARK(BM_SumCalculator)->Unit(benchmark::kMillisecond);

// The range rule and the kept numbers the pages start from.
void BM_RangeAndKeptNumbers(benchmark::State& state) {
    const DrawingHistory& h = Evening();
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    for (auto _ : state) {
        ratio.time([&] {
            const RangeDrawings drawings(h, SelectRefreshLines(h, h.label(0), h.label(h.size() - 1)));
            benchmark::DoNotOptimize(KeepNumbers(drawings, kPositions));
        });
    }
    ratio.report();
}
BENCHMARK(BM_RangeAndKeptNumbers)->Unit(benchmark::kMillisecond);

// The rows of the page analyses as the statistics window keeps them: the pool
// it refills from one refresh to the next, and the rows it shows, which the
// next analysis leaves alone.
struct WindowRows {
    ResultRowsPool pool;
    std::shared_ptr<const ResultRows> shown;
};

// What a page computes from the drawings: the analysis of its table, or on the
// "Hits && Skip" page the report.
void RunPage(int page, const RangeDrawings& drawings, WindowRows& window, const IntList& positions = kPositions) {
    if (page == kHitsSkipPage) {
        benchmark::DoNotOptimize(HitsSkipReportLines(KeepNumbers(drawings, positions, NumbersReading::AsStored)));
    } else {
        const std::shared_ptr<ResultRows> rows = window.pool.take();
        AnalyzePage(page, drawings, positions, PageOptions{}, *rows);
        window.shown = rows;
    }
}

void RunEveryPage(const RangeDrawings& drawings, WindowRows& window, const IntList& positions) {
    for (int page = 0; page < kStatisticPageCount; ++page) RunPage(page, drawings, window, positions);
}

// The 16 pages' analyses over the Pick 4 evening history once (15,536
// drawings) and sixty times over (932,160), alternated in each iteration
// after one untimed run of each: "ms_1x" and "ms_60x" are the medians of
// their times, "growth" the median of each iteration's 60x time over its 1x
// time (60 for analyses that grow linearly) and "cpu_growth" the same in
// processor time. The medians are taken over the iterations (7 at least).
void BM_EveryPageGrowthTo60(benchmark::State& state) {
    constexpr int kCopies = 60;
    const RangeDrawings once(History(kPick4EveningFile, 1), EveryLine(History(kPick4EveningFile, 1)));
    const RangeDrawings sixtyfold(History(kPick4EveningFile, kCopies), EveryLine(History(kPick4EveningFile, kCopies)));
    WindowRows window;
    RunEveryPage(once, window, kPick4Positions);
    RunEveryPage(sixtyfold, window, kPick4Positions);
    std::vector<double> small, large, growth, cpuGrowth;
    for (auto _ : state) {
        const double cpuSmall = yardstick::ProcessCpuSeconds();
        small.push_back(yardstick::SecondsOf([&] { RunEveryPage(once, window, kPick4Positions); }));
        const double cpuLarge = yardstick::ProcessCpuSeconds();
        large.push_back(yardstick::SecondsOf([&] { RunEveryPage(sixtyfold, window, kPick4Positions); }));
        const double cpuEnd = yardstick::ProcessCpuSeconds();
        growth.push_back(large.back() / small.back());
        cpuGrowth.push_back((cpuEnd - cpuLarge) / (cpuLarge - cpuSmall));
    }
    state.counters["ms_1x"] = yardstick::Median(small) * 1e3;
    state.counters["ms_60x"] = yardstick::Median(large) * 1e3;
    state.counters["growth"] = yardstick::Median(growth);
    state.counters["cpu_growth"] = yardstick::Median(cpuGrowth);
    state.counters["alternations"] = static_cast<double>(growth.size());
}
BENCHMARK(BM_EveryPageGrowthTo60)->Iterations(7)->Unit(benchmark::kMillisecond);

// A page's analysis over the history once (16,357 drawings) and ten times over
// (163,570), after one untimed run of each, each iteration one of each: "ms_16357" and "ms_163570" are their
// median times, "growth" the second over the first ("cpu_growth" in processor
// time, which other work on the machine disturbs less), "ratio" and
// "ratio_163570" each against the floor of its size.
void BM_PageGrowth(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    state.SetLabel(PageInfo(page).caption);
    const RangeDrawings once(Evening(1), EveryLine(Evening(1)));
    const RangeDrawings tenfold(Evening(10), EveryLine(Evening(10)));
    yardstick::RatioToFloor small(state, DigitSumFloor(1)), large(state, DigitSumFloor(10));
    // One untimed run of each first: both sizes are timed with the memory of an
    // earlier run to reuse, as a window refreshed again has it.
    WindowRows window;
    RunPage(page, once, window);
    RunPage(page, tenfold, window);
    for (auto _ : state) {
        small.time([&] { RunPage(page, once, window); });
        large.time([&] { RunPage(page, tenfold, window); });
    }
    small.report();
    state.counters["ms_16357"] = small.medianSeconds() * 1e3;
    state.counters["ms_163570"] = large.medianSeconds() * 1e3;
    state.counters["growth"] = large.medianSeconds() / small.medianSeconds();
    state.counters["cpu_growth"] = large.medianCpuSeconds() / small.medianCpuSeconds();
    state.counters["ratio_163570"] = large.medianSeconds() / large.floorMedianSeconds();
}
BENCHMARK(BM_PageGrowth)->DenseRange(0, kStatisticPageCount - 1)->ArgName("page")->Unit(benchmark::kMillisecond);

void BM_HitsSkipReport(benchmark::State& state) {
    const DrawingHistory& h = Evening();
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    for (auto _ : state) {
        ratio.time([&] {
            const RangeDrawings drawings(h, SelectReportLines(h, h.label(0), h.label(h.size() - 1)));
            benchmark::DoNotOptimize(HitsSkipReportLines(KeepNumbers(drawings, kPositions, NumbersReading::AsStored)));
        });
    }
    ratio.report();
}
BENCHMARK(BM_HitsSkipReport)->Unit(benchmark::kMillisecond);

// Refilling a page's table with the rows of the whole history (one transaction).
void BM_TableRefill(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    state.SetLabel(PageInfo(page).table);
    const RangeDrawings drawings(Evening(), EveryLine(Evening()));
    const ResultRows rows = AnalyzePage(page, drawings, kPositions, PageOptions{});
    Connection& db = ScratchDatabase();
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    for (auto _ : state) ratio.time([&] { RefillResultTable(db, PageInfo(page).table, rows); });
    ratio.report();
}
BENCHMARK(BM_TableRefill)->Arg(kBasePage)->Arg(kDrawingsDistributingPage)->Arg(kSumPage)->Unit(benchmark::kMillisecond);

// The frequency table of the Base page's "Sum" column over the whole history.
void BM_FrequencyTable(benchmark::State& state) {
    const RangeDrawings drawings(Evening(), EveryLine(Evening()));
    const std::vector<std::string> cells = AnalyzePage(kBasePage, drawings, kPositions, PageOptions{}).column(17);
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    for (auto _ : state) ratio.time([&] { benchmark::DoNotOptimize(FrequencyRows(NonEmptyCells(cells))); });
    ratio.report();
}
BENCHMARK(BM_FrequencyTable)->Unit(benchmark::kMillisecond);

// The data module of the statistics window.
DataModule& WindowData() {
    static DataModule data;
    return data;
}

// The statistics window over the whole evening history, offscreen.
StatisticsWindow& Window() {
    static StatisticsWindow* form = [] {
        DataModule& data = WindowData();
        data.mainConnection.setDatabasePath(ScratchDatabase().databasePath());
        Lottery lottery;
        lottery.name = "NY Numbers Evening";
        lottery.matchCount = 3;
        lottery.bonusCount = 0;
        auto* window = new StatisticsWindow(nullptr, lottery, std::make_shared<const DrawingHistory>(Evening()), data);
        window->show();
        Named<QComboBox>(*window, "fromComboBox")->setCurrentIndex(0);  // the whole history
        return window;
    }();
    return *form;
}

// What the program's event loop does after a handler: the posted events, and
// the objects the handler left to be deleted later (a chart's replaced axes),
// which processEvents() alone never deletes.
void LetTheEventLoopRun() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Turns to a page without the refresh that turning to it starts.
void TurnQuietlyTo(StatisticsWindow& form, int page) {
    const QSignalBlocker quiet(Named<QTabWidget>(form, "RzPageControl"));
    form.setActivePage(page);
    LetTheEventLoopRun();
}

// The time and processor time a window's refresh takes in its handler (the
// tab's change or the box's choice) and in the event loop after it.
struct RefreshTimes {
    double handler = 0, handlerCpu = 0, events = 0, eventsCpu = 0;
    void report(benchmark::State& state, double runs) const {
        state.counters["handler_ms"] = handler / runs * 1e3;
        state.counters["handler_cpu_ms"] = handlerCpu / runs * 1e3;
        state.counters["events_ms"] = events / runs * 1e3;
        state.counters["events_cpu_ms"] = eventsCpu / runs * 1e3;
    }
};

// Runs `part`, adding its time and the process's processor time to the two.
template <class Part>
void Timed(Part&& part, double& seconds, double& cpuSeconds) {
    const double cpu = yardstick::ProcessCpuSeconds();
    seconds += yardstick::SecondsOf(part);
    cpuSeconds += yardstick::ProcessCpuSeconds() - cpu;
}

// Waits for the page's table, which the window writes on the database's own
// thread while it shows the page, to be written whole; the wait counts with
// the event loop's time.
void WaitForTheTableWrite(RefreshTimes& times) {
    Timed([] { WindowData().mainConnection.waitForBackgroundWork(); }, times.events, times.eventsCpu);
}

// Runs `start` (what the user does), then lets the event loop finish what the
// refresh left to it (layouts, column fits, painting), adding the times of both.
template <class Start>
void Refresh(Start start, RefreshTimes& times) {
    Timed(start, times.handler, times.handlerCpu);
    Timed([] { LetTheEventLoopRun(); }, times.events, times.eventsCpu);
}

// The window's refresh of a page over the whole history as the user starts it
// by choosing the first drawing as From: the analysis, the table refilled, the
// grids shown anew, the page's grid settings, on the charted pages the chart of
// the third column with its frequency table, and what follows in the event loop.
void BM_PageRefresh(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    state.SetLabel(PageInfo(page).caption);
    StatisticsWindow& form = Window();
    TurnQuietlyTo(form, page);
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    RefreshTimes times;
    for (auto _ : state) {
        ratio.time([&] {
            Refresh([&] { emit Named<QComboBox>(form, "fromComboBox")->activated(0); }, times);
            WaitForTheTableWrite(times);
        });
    }
    ratio.report();
    times.report(state, ratio.alternations());
    state.counters["rows"] = PageGrid(form, page == kHitsSkipPage ? kPriorDrawingsPage : page)->model()->rowCount();
}
BENCHMARK(BM_PageRefresh)->DenseRange(0, kStatisticPageCount - 1)->Unit(benchmark::kMillisecond);

// The refresh of all 16 pages over the whole history, turned to one after the
// other as the user clicks their tabs (from the last page, so that the first
// turn refreshes too). "handler_ms" and "events_ms" split each figure between
// the handlers of the tabs' changes and the event loop after them.
void BM_EveryPageRefresh(benchmark::State& state) {
    StatisticsWindow& form = Window();
    TurnQuietlyTo(form, kHitsSkipPage);
    yardstick::RatioToFloor ratio(state, DigitSumFloor(1));
    RefreshTimes times;
    for (auto _ : state) {
        ratio.time([&] {
            for (int page = 0; page < kStatisticPageCount; ++page) Refresh([&] { form.setActivePage(page); }, times);
            // The last page's table written whole, as every page's before it was.
            WaitForTheTableWrite(times);
        });
    }
    ratio.report();
    times.report(state, ratio.alternations());
}
BENCHMARK(BM_EveryPageRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
