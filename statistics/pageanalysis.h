#pragma once
// The analyses of the statistics window's pages, display-free: each takes the
// drawings of the range and the ticked positions and refills `rows` with the
// rows of its page's table (ResultRows::clear: the memory of the rows before
// is reused), fields by position from 0 as text (an empty text is a field
// left unwritten). Rows of the drawings start with the drawing's label and
// its numbers text as the drawings file holds them.
//
// Failures, raised before `rows` change: a numbers text that is no number
// list (ConvertError) and a ticked position past a drawing's numbers
// (PositionError). An empty range gives no row.
#include <map>
#include <string>
#include <vector>

#include "core/numberlist.h"
#include "statistics/keptnumbers.h"
#include "statistics/resulttables.h"
#include "statistics/statisticrange.h"

// ---- pages of per-drawing attributes (the condition values) ----------------

// "Base" (ComprehensiveAnalyze, 33 fields): the counts of the digits 0 to 9,
// then the values of the condition kinds 1 to 21; kind 21 ("Same Last Drawn")
// compares each drawing with the one before it in the range, "0" in the first row.
void AnalyzeBase(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);
// "AC" (ACA, 3 fields): the AC value.
void AnalyzeAC(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);
// "Distance" (Apart, 6 fields): first-last, largest, smallest and different distances.
void AnalyzeDistance(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);
// "Successive" (BeJoined, 6 fields): longest successive run, number of runs,
// longest odd run, longest even run.
void AnalyzeSuccessive(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);

// ---- pages that sort the kept numbers into classes ---------------------------

// "Odd-Even" (OddEven, 9 fields): odd numbers ("0" when none), even numbers
// ("0" when none), their counts and sums, pattern ("1" odd, "0" even).
void AnalyzeOddEven(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);
// "High-Low" (BigSmall, 9 fields): low numbers ("-1" when none), high numbers
// ("-1" when none), their counts and sums, pattern ("0" low, "1" high); a
// number is high from fromNumber / 2 + 1 on.
void AnalyzeHighLow(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows);
// "Sum" (SumA, 9 fields): sum, high sum, low sum, odd sum, even sum, prime sum, digit root.
void AnalyzeSum(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows);
// "Range" (IntervalA, 6 fields): how many kept numbers fall into each of the
// `rangeCount` ranges that split 0 to 9 (RangeBounds); other numbers in none.
void AnalyzeRange(const RangeDrawings& drawings, const IntList& positions, int rangeCount, ResultRows& rows);
// "Divided" (Residue, 13 fields): the pattern of the remainder counts, then the
// count of each remainder 0 to divisor - 1. The divisor must be from 1 to 10.
void AnalyzeDivided(const RangeDrawings& drawings, const IntList& positions, int divisor, ResultRows& rows);
// "Multiple" (Multiple, 8 fields): the pattern, then the counts of the classes
// multiple of 7, of 5, of 3, even, other (MultipleClasses).
void AnalyzeMultiple(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows);

// The ranges that split the digits 0 to 9 into `rangeCount` parts, as
// {lowest, highest}: each holds 10 / rangeCount digits, the last also the rest.
std::vector<std::pair<int, int>> RangeBounds(int rangeCount);
// The number of ranges of the "Range:" box text; a text that is no number gives 3.
int RangeCountOf(const std::string& text);
// The grid captions of the range columns: "0-4", "5-9", ...
std::vector<std::string> RangeCaptions(int rangeCount);
// The class of every number 0 to fromNumber (index = number): 0 multiple of 7,
// 1 of 5, 2 of 3, 3 even, 4 other; -1 for 0, which is in no class.
std::vector<int> MultipleClasses(int fromNumber);

// ---- pages that show the drawings themselves --------------------------------

// "Drawings" (DrawingsNumber, 17 fields): the kept numbers, entry i in field 2 + i
// (at most fifteen).
void AnalyzeDrawings(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);
// "Drawings Distributing" (DrawingsDistributing, 82 fields): for the first four
// kept entries, the digit d of entry i in field 2 + 10 i + d; numbers outside
// 0 to 9 have no cell and are left out.
void AnalyzeDrawingsDistributing(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);
// "Prior Drawings" (BeforeDrawings, 10 fields): how many kept entries occur in
// each of the four drawings before, and in the two to five drawings before taken
// together; 0 where the range holds too few earlier drawings.
void AnalyzePriorDrawings(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows);

// ---- pages of numbers drawn together ----------------------------------------

// "Hot-Cold " (hotcold, 8 fields): per drawing from the third on, the hot, cold
// and other numbers of the (at most 20) drawings before it in the range and how
// many of its kept numbers fall in each group ("0" everywhere in the first two
// rows); with two rows or more, a last "Next Drawing" row ranks the latest
// drawings for the drawing to come.
void AnalyzeHotCold(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows);
// "Same The Time Appear Count Analyze" (AppearCount, 9 fields): one row per
// number N = 1 to fromNumber: N, then the numbers that came up with N never,
// once, twice, three times and four times or more (each followed by a blank).
void AnalyzeAppearCount(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows);
// How often each number k from 1 to fromNumber (k != n) fills a kept place in
// the drawings whose kept numbers hold n.
std::map<int, int> CountCompanionNumbers(int n, const KeptNumbers& kept, int fromNumber);
