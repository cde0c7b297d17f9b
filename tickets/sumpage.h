#pragma once
// The "SUM" page without its boxes: the digit sums of the game's combination
// list, the count and the tickets of the ticked sums, and the sums of the last
// N drawings.
#include <optional>
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

// The highest sum box Tag of the game box's item: 28 for "Pick 3 Games" (item
// 0, sums 0 to 27), 37 for "Pick 4 Games" (item 1, sums 0 to 36), 0 for any
// other item (no box). Box k stands for the sum k and carries the Tag k + 1.
int SumGameHighestTag(int gameBoxIndex);

// One sum box as the page shows it: its sum (Tag - 1), its tick and whether it is shown.
struct SumBox {
    int sum = 0;
    bool ticked = false;
    bool shown = true;
};
// The ticked sums of the game range, shown or not, as captions in Tag order
// (what the memo lists), and the ticked sums whose boxes are shown (what is
// counted and generated).
struct SumSelection {
    std::vector<std::string> tickedCaptions;
    IntList countedSums;
};
SumSelection SelectedSums(const std::vector<SumBox>& boxes, int gameBoxIndex);

// The ticks that the sums of the previous drawings give the game range's
// boxes: entry k for the box of sum k, ticked when k is one of the sums.
std::vector<bool> TicksOfSums(const IntList& sums, int gameBoxIndex);

// The game's combination list: AppPath + "Data/1000.Txt" for "Pick 3 Games",
// "Data/10000.Txt" for "Pick 4 Games".
std::string CombinationListPath(const std::string& appPath, int gameBoxIndex);

// A combination list read once: its lines as read (untrimmed) and the digit
// sum of each (the numbers of the trimmed line added up).
struct CombinationList {
    std::vector<std::string> lines;
    std::vector<long long> sums;
};
// Throws FileError when the file cannot be read and ConvertError for a line
// that is no number list.
CombinationList ReadCombinationList(const std::string& path);

// How many lines have one of the sums.
long long CountCombinationsWithSums(const CombinationList& list, const IntList& sums);
// The lines that have one of the sums, untrimmed, in file order.
std::vector<std::string> LinesWithSums(const CombinationList& list, const IntList& sums);

// The memo after a count: "Checked SUM Value: " followed by every ticked
// sum's caption and a blank, then "Total: " + count + " Combinations.".
std::vector<std::string> SumMemoLines(const std::vector<std::string>& tickedCaptions, long long count);

// The SUM generation: replaces the tickets file with the lines of the game's
// combination list whose sums are among `countedSums` (each line one ticket of
// single digits, untagged), under the switch lock (ticketsfile.h). Returns the
// number of tickets. A list that cannot be read raises before the tickets file
// is touched.
long long SumTicketsToTicketsFile(const std::string& appPath, int gameBoxIndex, const IntList& countedSums,
                                  const std::string& ticketsFile);

// The sums of the last N drawings (all when there are N or fewer), oldest
// first, over the positions 1 to matchCount, computed by CalcNumberSumSeries
// from each drawing's numbers text trimmed (an empty line sums to 0). Nothing
// for an empty history (a missing or empty drawings file). A numbers text that
// is no number list raises ConvertError.
std::optional<IntList> PreviousDrawingsSums(const DrawingHistory& history, int n, int matchCount);

// The "Default" menu of the "SUM" page, in menu order.
struct PreviousSumsItem {
    std::string name;  // the menu item's object name
    std::string caption;
    int drawings;  // N
};
const std::vector<PreviousSumsItem>& PreviousSumsMenuItems();
