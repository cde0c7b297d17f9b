/*
 * Keeps the fixed description of the sixteen statistics pages and sends a page to the analysis
 * that fills its table. PageInfo looks up a page by index with a bounds check, and IsChartedPage
 * reads the chart title from that entry. The filling overloads pass each analysis only the option
 * it reads, and the value-returning overloads wrap them in rows of their own.
 */
#include "statistics/statisticpages.h"

#include <array>
#include <stdexcept>

#include "statistics/pagerows.h"

namespace {
// Entries follow the StatisticPage numbering: entry i describes page i. An empty chart title marks
// a page without a chart, and false as a fifth value hides the page's tab. The last entry has no
// table and no fields.
constexpr std::array<StatisticPageInfo, kStatisticPageCount> kPages = {{
    {"Base", "ComprehensiveAnalyze", "Base", 33},
    {"Drawings Distributing", "DrawingsDistributing", "", 82},
    {"Drawings", "DrawingsNumber", "Drawings Number", 17},
    {"Hot-Cold ", "hotcold", "", 8, false},
    {"Odd-Even", "OddEven", "Odd-Even Analyze", 9},
    {"High-Low", "BigSmall", "Big-Small Analyze", 9},
    {"Successive", "BeJoined", "Be Joined Analyze", 6},
    {"Sum", "SumA", "Sum Analyze", 9},
    {"Distance", "Apart", "Apart Analyze", 6},
    {"Range", "IntervalA", "Interval Analyze", 6},
    {"AC", "ACA", "AC Analyze", 3},
    {"Divided", "Residue", "Residue Analyze", 13},
    {"Multiple", "Multiple", "Multiple Analyze", 8},
    {"Same The Time Appear Count Analyze", "AppearCount", "", 9, false},
    {"Prior Drawings", "BeforeDrawings", "Drawings Analyze", 10},
    {"Hits && Skip", "", "", 0},
}};
}  // namespace

// at() throws std::out_of_range for any page outside 0 to 15; a negative page becomes a huge index
// when cast and fails the same way.
const StatisticPageInfo& PageInfo(int page) { return kPages.at(static_cast<size_t>(page)); }

// For example, the Base page is charted, while Drawings Distributing and Hits && Skip, which have
// empty titles, are not.
bool IsChartedPage(int page) { return *PageInfo(page).chartTitle != '\0'; }

void AnalyzePage(int page, const RangeDrawings& drawings, const IntList& positions, const PageOptions& options,
                 ResultRows& rows) {
    // The hits-and-skips page (15) has no analysis here and falls to the default with any other
    // number, so it throws std::out_of_range.
    switch (page) {
        case kBasePage: return AnalyzeBase(drawings, positions, rows);
        case kDrawingsDistributingPage: return AnalyzeDrawingsDistributing(drawings, positions, rows);
        case kDrawingsPage: return AnalyzeDrawings(drawings, positions, rows);
        case kHotColdPage: return AnalyzeHotCold(drawings, positions, options.fromNumber, rows);
        case kOddEvenPage: return AnalyzeOddEven(drawings, positions, rows);
        case kHighLowPage: return AnalyzeHighLow(drawings, positions, options.fromNumber, rows);
        case kSuccessivePage: return AnalyzeSuccessive(drawings, positions, rows);
        case kSumPage: return AnalyzeSum(drawings, positions, options.fromNumber, rows);
        case kDistancePage: return AnalyzeDistance(drawings, positions, rows);
        case kRangePage: return AnalyzeRange(drawings, positions, options.rangeCount, rows);
        case kACPage: return AnalyzeAC(drawings, positions, rows);
        case kDividedPage: return AnalyzeDivided(drawings, positions, options.divisor, rows);
        case kMultiplePage: return AnalyzeMultiple(drawings, positions, options.fromNumber, rows);
        case kAppearCountPage: return AnalyzeAppearCount(drawings, positions, options.fromNumber, rows);
        case kPriorDrawingsPage: return AnalyzePriorDrawings(drawings, positions, rows);
        default: throw std::out_of_range("No analysis for the page " + std::to_string(page) + ".");
    }
}

ResultRows AnalyzePage(int page, const RangeDrawings& drawings, const IntList& positions, const PageOptions& options) {
    // Starts with no fields; the analysis gives the rows their shape when it refills them.
    ResultRows rows(0);
    AnalyzePage(page, drawings, positions, options, rows);
    return rows;
}

void DrawingRows(const RangeDrawings& drawings, ResultRows& rows) { RowsOfDrawings(drawings, 2, rows); }

// Same as the overload above, in rows of its own.
ResultRows DrawingRows(const RangeDrawings& drawings) {
    ResultRows rows(0);
    DrawingRows(drawings, rows);
    return rows;
}
