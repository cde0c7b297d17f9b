#pragma once
// The sixteen pages of the statistics window: caption, result table, chart
// title, and the analysis that fills the table.
#include "statistics/pageanalysis.h"

enum StatisticPage {
    kBasePage = 0,
    kDrawingsDistributingPage = 1,
    kDrawingsPage = 2,
    kHotColdPage = 3,
    kOddEvenPage = 4,
    kHighLowPage = 5,
    kSuccessivePage = 6,
    kSumPage = 7,
    kDistancePage = 8,
    kRangePage = 9,
    kACPage = 10,
    kDividedPage = 11,
    kMultiplePage = 12,
    kAppearCountPage = 13,
    kPriorDrawingsPage = 14,
    kHitsSkipPage = 15,
    kStatisticPageCount = 16
};

struct StatisticPageInfo {
    const char* caption;     // tab caption ("&&" shows one ampersand)
    const char* table;       // result table; "" for the hits-and-skips report
    const char* chartTitle;  // title of the column chart; "" on pages without one
    size_t fieldCount;       // fields of the result table
    bool tabShown = true;    // false: the page shows only when a command chooses it
};

const StatisticPageInfo& PageInfo(int page);
bool IsChartedPage(int page);

// What the page analyses read besides the drawings and the positions.
struct PageOptions {
    int fromNumber = 9;  // highest number of the lottery
    int rangeCount = 2;  // "Range:" box
    int divisor = 3;     // "Divided by:" box
};

// Refills `rows` with the rows of page 0 to 14's table (as the analyses do,
// failures as theirs).
void AnalyzePage(int page, const RangeDrawings& drawings, const IntList& positions, const PageOptions& options,
                 ResultRows& rows);
// The same in rows of their own.
ResultRows AnalyzePage(int page, const RangeDrawings& drawings, const IntList& positions, const PageOptions& options);

// The rows the refresh writes before a page's own analysis: label and numbers
// text of every drawing. They stay in the table when that analysis fails, and
// are all the hits-and-skips page leaves in the table of the page before it.
void DrawingRows(const RangeDrawings& drawings, ResultRows& rows);
ResultRows DrawingRows(const RangeDrawings& drawings);
