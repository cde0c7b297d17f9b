#pragma once
// The per-drawing value calculators of the condition kinds. Plain C++, no Qt, no state between calls.
//
// The frame every member shares: the drawings are a range of the parsed
// history (numbers read from each line's numbers text trimmed of every
// character of code 32 or less at both ends); a line of the range that did
// not parse raises its ConvertError ("'%s' is not a valid integer value") and
// no value list comes back. A drawing's picked numbers are the numbers at the
// 1-based positions, in the order of the positions list (PickByPositions:
// out-of-range positions give nothing). The result holds one value per drawing,
// in drawing order (kind 21: one per drawing from the second on); callers make
// texts (ValuesToTexts) only where they show or store them.
//
// Values for a drawing without picked numbers (a date-only line, no position
// ticked), which would otherwise divide by zero or read an empty list:
//   - every count and sum, the root sum, the stretches, the different distance
//     and the AC value: 0;
//   - CalcAverageValueSeries: 0 (no division by zero);
//   - CalcMinimumNumberSeries, CalcMaximumNumberSeries,
//     CalcFirstLastDistanceSeries: 0 (no read of an empty list);
//   - CalcMaxDistanceSeries, CalcSmallestDistanceSeries: 0 with fewer than two
//     picked numbers.
// Values are computed in 64-bit integers, so huge numbers cannot overflow a sum.
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

using ValueList = std::vector<long long>;

// The decimal texts of the values, in order.
//
// Every calculator reads the drawings h[r.first] .. h[r.last - 1].
TextList ValuesToTexts(const ValueList& values);

// ---- counts and sums ------------------------------------------------
// Kind 1.
ValueList CalcOddSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 2.
ValueList CalcEvenSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 3 (n >= 5).
ValueList CalcHighSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 4 (n <= 4).
ValueList CalcLowSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 5.
ValueList CalcPrimeSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 6.
ValueList CalcNumberSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 7.
ValueList CalcAverageValueSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 8.
ValueList CalcUnitNumberSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 9.
ValueList CalcUnitNumberDifferentSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kinds 46 to 55: k = kind - 46; counts the picked numbers equal to k.
ValueList CalcUnitsCountSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions, int k);
// Kind 56.
ValueList CalcRootSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);

// ---- runs, distances, AC and repeats ---------------------------------
// Kind 10.
ValueList CalcSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 11.
ValueList CalcSuccessiveGroupsSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 12.
ValueList CalcOddSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 13.
ValueList CalcEvenSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 14.
ValueList CalcMinimumNumberSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 15.
ValueList CalcMaximumNumberSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 16.
ValueList CalcFirstLastDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 17.
ValueList CalcMaxDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 18.
ValueList CalcSmallestDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 19.
ValueList CalcDifferentDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 20.
ValueList CalcACSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// Kind 21: one value per drawing from the second on (the value at place k-1
// belongs to drawing k): how many picked numbers of drawing k occur among the
// picked numbers of drawing k-1. Fewer than two drawings give an empty list.
ValueList CalcSameLastDrawnSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);

// ---- position digits, distinct numbers, groups and sub-kinds ---------
// Kinds 25, 26, 29 to 37: how many entries of the group occur among the picked numbers.
ValueList CalcGroupCountSeries(const DrawingHistory& h, DrawingRange r, const IntList& group, const IntList& positions);
// Kind 45: how many different numbers the drawing holds (all of them, no positions).
ValueList CalcDifferentNumberCountSeries(const DrawingHistory& h, DrawingRange r);
// Kind 41 / code 100: the first number of each drawing. A drawing without
// numbers throws std::out_of_range naming the first short drawing once every line of the range has been
// checked (a line that does not parse throws ConvertError first), and nothing comes back.
ValueList CalcFirstPositionSeries(const DrawingHistory& h, DrawingRange r);
// Kinds 42 to 44 / codes 101 to 103: the hundreds, tens and units digit, whose
// place follows numbersPerDrawing (3: 1st, 2nd, 3rd number; 4: 2nd, 3rd, 4th).
// Any other count gives an empty list (a bad line still raises). A drawing
// too short for the place throws std::out_of_range as above.
ValueList CalcHundredSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing);
ValueList CalcTenSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing);
ValueList CalcUnitSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing);
// Kind 24 "Successive k": how many ascending-by-one stretches of exactly k picked numbers.
ValueList CalcSuccessiveKSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions, int k);
// Kind 23 sub-kinds: sums of the prime, odd, even, high and low picked numbers.
ValueList CalcPrimeSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
ValueList CalcOddNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
ValueList CalcEvenNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions);
// High: n >= fromNumber/2 + 1; low: n <= fromNumber/2 (whole-number division).
ValueList CalcHighNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions, int fromNumber);
ValueList CalcLowNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions, int fromNumber);
