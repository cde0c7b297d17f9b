// "Goto Specify Page" over the pages of a tickets file of 275,000,000
// tickets (2,750,000 pages) against the same over 100 pages, alternately:
// the chooser opens on the page on show and is shown, its list drops down,
// End and Enter choose the last page, Enter in the list answers OK, and the
// chosen page is read back as the tickets panel reads it. Besides the
// times, the memory the chooser takes at its peak over what the process held
// before it opened, in MB: "op_peak_mb" at 2,750,000 pages, "floor_peak_mb"
// at 100.
#include <benchmark/benchmark.h>

#include "bench/windowbenchmain.h"
#include "bench/yardstick.h"
#include "tickets/ui/gotopagewindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <fstream>
#include <string>

namespace {

constexpr int kManyPages = 2750000;
constexpr int kFewPages = 100;

// The kilobytes of a "Vm..." line of /proc/self/status.
long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return 0;
}

// The peak of the resident memory while `run` runs, over what was resident
// before, in MB (the peak is set back to the resident memory first).
double PeakMegabytesOf(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKilobytes("VmRSS");
    run();
    return static_cast<double>(StatusKilobytes("VmHWM") - before) / 1024.0;
}

// The chooser over `pages` pages, opened on the middle one, answered with the last.
void ChooseTheLastPage(int pages) {
    GotoPageWindow chooser;
    chooser.listPages(pages, pages / 2);
    chooser.show();
    QCoreApplication::processEvents();
    auto* pageBox = chooser.findChild<QComboBox*>("ComboPage");
    pageBox->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* list = pageBox->view();
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(pageBox, Qt::Key_Return);
    QCoreApplication::processEvents();
    const int chosen = chooser.chosenPage();
    if (!chooser.okPressed() || chosen != pages) throw std::runtime_error("the last page was not chosen");
    benchmark::DoNotOptimize(chosen);
}

void BM_GotoPageOf2750000Pages(benchmark::State& state) {
    try {
        // The memory first, while no earlier run has left the heap grown.
        state.counters["floor_peak_mb"] = PeakMegabytesOf([] { ChooseTheLastPage(kFewPages); });
        state.counters["op_peak_mb"] = PeakMegabytesOf([] { ChooseTheLastPage(kManyPages); });
        yardstick::TimeAgainst(
            state, [] { ChooseTheLastPage(kFewPages); }, [] { ChooseTheLastPage(kManyPages); });
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_GotoPageOf2750000Pages)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
