#pragma once
// The grids and charts of the statistics window that tests and benchmarks
// read, each found by the object name the window gives it.
#include <QObject>
#include <vector>

#include "statistics/statisticpages.h"
#include "statistics/ui/statisticchart.h"
#include "statistics/ui/statisticgrid.h"

#include "support/namedchild.h"

// The object names of a page's grid, side grid and column chart; null where
// the page has none.
struct StatisticPageControls {
    const char* grid;
    const char* sideGrid;
    const char* chart;
};
inline constexpr StatisticPageControls kStatisticPageControls[kStatisticPageCount] = {
    {"comDBGridEh", "DBGridEh1", "comChart2"},              // Base
    {"distributingDBGridEh", nullptr, nullptr},             // Drawings Distributing
    {"drawingsDBGridEh", "DBGridEh5", "drawingsChart2"},    // Drawings
    {"hotcoldDBGridEh", nullptr, nullptr},                  // Hot-Cold
    {"oddevenDBGridEh", "DBGridEh3", "oddevenChart2"},      // Odd-Even
    {"bigsmallDBGridEh", "DBGridEh4", "bigsmallChart2"},    // Low-High
    {"bejoinedDBGridEh", "DBGridEh2", "bejoinedChart2"},    // Successive
    {"sumDBGridEh", "DBGridEh6", "sumChart2"},              // Sum
    {"apartDBGridEh", "DBGridEh8", "disChart2"},            // Distance
    {"intervalDBGridEh", "DBGridEh10", "intervalChart2"},   // Range
    {"acDBGridEh", "DBGridEh9", "acChart2"},                // AC
    {"divDBGridEh", "DBGridEh11", "divChart2"},             // Divided
    {"multipleDBGridEh", "DBGridEh12", "muChart2"},         // Multiple
    {"appearDBGridEh", nullptr, nullptr},                   // Locked Number
    {"beforedrawingsDBGridEh", "DBGridEh13", "priChart2"},  // Prior Drawing
    {nullptr, nullptr, nullptr},                            // Hits && Skip: a report
};

template <class Control>
Control* StatisticControl(const QObject& window, const char* name) {
    return name ? Named<Control>(window, name) : nullptr;
}

// The grid of a page, its side grid (the frequency table of the column
// charted) and its column chart; null where the page has none.
inline StatisticGrid* PageGrid(const QObject& window, int page) {
    return StatisticControl<StatisticGrid>(window, kStatisticPageControls[page].grid);
}
inline StatisticGrid* SideGrid(const QObject& window, int page) {
    return StatisticControl<StatisticGrid>(window, kStatisticPageControls[page].sideGrid);
}
inline StatisticChart* PageChart(const QObject& window, int page) {
    return StatisticControl<StatisticChart>(window, kStatisticPageControls[page].chart);
}

// Every grid of the window in its order: page by page, the page grid before the side grid.
inline std::vector<StatisticGrid*> StatisticGrids(const QObject& window) {
    std::vector<StatisticGrid*> grids;
    for (int page = 0; page < kStatisticPageCount; ++page) {
        for (StatisticGrid* grid : {PageGrid(window, page), SideGrid(window, page)}) {
            if (grid) grids.push_back(grid);
        }
    }
    return grids;
}
