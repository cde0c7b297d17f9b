#pragma once
// The per-drawing value calculators of the condition kinds. Plain C++, no Qt, no state between calls.
//
// The frame every member shares: each drawing text is trimmed of
// every character of code 32 or less at both ends, parsed with ParseNumberList
// (a text that is no number list throws ConvertError, "'%s' is not a valid
// integer value", and no value list comes back), and its picked numbers are the
// numbers at the 1-based positions, in the order of the positions list
// (PickByPositions: out-of-range positions give nothing). The result holds one
// plain decimal text per drawing, in drawing order (kind 21: one per drawing
// from the second on). The caller's lists are never changed (they are taken by
// const reference; no copies are made).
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

#include "app/numberlist.h"

using TextList = std::vector<std::string>;

// The int in plain decimal, "-" before a negative value: 0, 36, -5.
std::string IntToText(int value);

// ---- counts and sums ------------------------------------------------
TextList CalcOddSeries(const TextList& drawings, const IntList& positions);             // kind 1
TextList CalcEvenSeries(const TextList& drawings, const IntList& positions);            // kind 2
TextList CalcHighSeries(const TextList& drawings, const IntList& positions);            // kind 3 (n >= 5)
TextList CalcLowSeries(const TextList& drawings, const IntList& positions);             // kind 4 (n <= 4)
TextList CalcPrimeSeries(const TextList& drawings, const IntList& positions);           // kind 5
TextList CalcNumberSumSeries(const TextList& drawings, const IntList& positions);       // kind 6
TextList CalcAverageValueSeries(const TextList& drawings, const IntList& positions);    // kind 7
TextList CalcUnitNumberSumSeries(const TextList& drawings, const IntList& positions);   // kind 8
TextList CalcUnitNumberDifferentSeries(const TextList& drawings, const IntList& positions);  // kind 9
// Kinds 46 to 55: k = kind - 46; counts the picked numbers equal to k.
TextList CalcUnitsCountSeries(const TextList& drawings, const IntList& positions, int k);
TextList CalcRootSumSeries(const TextList& drawings, const IntList& positions);         // kind 56

// ---- runs, distances, AC and repeats ---------------------------------
TextList CalcSuccessiveSeries(const TextList& drawings, const IntList& positions);        // kind 10
TextList CalcSuccessiveGroupsSeries(const TextList& drawings, const IntList& positions);  // kind 11
TextList CalcOddSuccessiveSeries(const TextList& drawings, const IntList& positions);     // kind 12
TextList CalcEvenSuccessiveSeries(const TextList& drawings, const IntList& positions);    // kind 13
TextList CalcMinimumNumberSeries(const TextList& drawings, const IntList& positions);      // kind 14
TextList CalcMaximumNumberSeries(const TextList& drawings, const IntList& positions);     // kind 15
TextList CalcFirstLastDistanceSeries(const TextList& drawings, const IntList& positions);  // kind 16
TextList CalcMaxDistanceSeries(const TextList& drawings, const IntList& positions);        // kind 17
TextList CalcSmallestDistanceSeries(const TextList& drawings, const IntList& positions);   // kind 18
TextList CalcDifferentDistanceSeries(const TextList& drawings, const IntList& positions);  // kind 19
TextList CalcACSeries(const TextList& drawings, const IntList& positions);                 // kind 20
// Kind 21: one value per drawing from the second on (the value at place k-1
// belongs to drawing k): how many picked numbers of drawing k occur among the
// picked numbers of drawing k-1. Fewer than two drawings give an empty list.
TextList CalcSameLastDrawnSeries(const TextList& drawings, const IntList& positions);

// ---- position digits, distinct numbers, groups and sub-kinds ---------
// Kinds 25, 26, 29 to 37: how many entries of the group occur among the picked numbers.
TextList CalcGroupCountSeries(const TextList& drawings, const IntList& group, const IntList& positions);
// Kind 45: how many different numbers the drawing holds (all of them, no positions).
TextList CalcDifferentNumberCountSeries(const TextList& drawings);
// Kind 41 / code 100: the first number of each drawing. A drawing without
// numbers throws std::out_of_range naming the first short drawing once every text has been parsed
// (a text that does not parse throws ConvertError first), and nothing comes back.
TextList CalcPosition1Series(const TextList& drawings);
// Kinds 42 to 44 / codes 101 to 103: the hundreds, tens and units digit, whose
// place follows numbersPerDrawing (3: 1st, 2nd, 3rd number; 4: 2nd, 3rd, 4th).
// Any other count gives an empty list (every text is still parsed). A drawing
// too short for the place throws std::out_of_range as above.
TextList CalcHundredSeries(const TextList& drawings, int numbersPerDrawing);
TextList CalcTenSeries(const TextList& drawings, int numbersPerDrawing);
TextList CalcUnitSeries(const TextList& drawings, int numbersPerDrawing);
// Kind 24 "Successive k": how many ascending-by-one stretches of exactly k picked numbers.
TextList CalcSuccessiveKSeries(const TextList& drawings, const IntList& positions, int k);
// Kind 23 sub-kinds: sums of the prime, odd, even, high and low picked numbers.
TextList CalcPrimeSumSeries(const TextList& drawings, const IntList& positions);
TextList CalcOddNumbersSumSeries(const TextList& drawings, const IntList& positions);
TextList CalcEvenNumbersSumSeries(const TextList& drawings, const IntList& positions);
// High: n >= fromNumber/2 + 1; low: n <= fromNumber/2 (whole-number division).
// The two-argument forms read the global FromNumber once per call.
TextList CalcHighNumbersSumSeries(const TextList& drawings, const IntList& positions);
TextList CalcLowNumbersSumSeries(const TextList& drawings, const IntList& positions);
TextList CalcHighNumbersSumSeries(const TextList& drawings, const IntList& positions, int fromNumber);
TextList CalcLowNumbersSumSeries(const TextList& drawings, const IntList& positions, int fromNumber);
