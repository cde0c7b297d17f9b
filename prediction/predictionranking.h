#pragma once
// The heart of the prediction: the digits one position of a coming drawing is
// predicted to take are the most frequent digits of that position over a
// window of earlier drawings. Plain C++, no state.
#include <array>
#include <span>
#include <vector>

#include "core/numberlist.h"

class DrawingHistory;

// One entry of the count table: how often a digit was seen.
struct DigitCount {
    int count = 0;
    int digit = 0;
};

using DigitCountTable = std::array<DigitCount, 10>;

// Window sizes of the "Formula:" box by item index; any other index gives 10.
int WindowSizeOfFormula(int formulaIndex);

// Bubble sort on whole pairs, highest count first. Equal counts are never
// exchanged, so a table that starts in ascending digit order keeps the lower
// digit first among equal counts. Sorts the first `count` pairs.
void SortDigitCountsDescending(DigitCountTable& table, int count);

// A fresh count table: the digits 0 to 9 in ascending order, every count 0.
DigitCountTable EmptyDigitCounts();
// Adds one to the count of a digit; any value other than 0 to 9 is passed over.
inline void CountDigit(DigitCountTable& table, int value) {
    if (value >= 0 && value <= 9) ++table[static_cast<size_t>(value)].count;
}

// The digits of a count table ranked most frequent first (lower digit first
// among equal counts), cut to `fromNumber` entries (at most the ten digits).
IntList RankCountedDigits(DigitCountTable table, int fromNumber);
// The first `predictionCount` digits of that ranking. Asking for more digits
// than the ranking holds raises std::out_of_range("vector").
IntList PredictFromCounts(const DigitCountTable& table, int fromNumber, int predictionCount);

// Counts the digits over every list of the window and ranks them.
IntList RankDigitsByFrequency(const std::vector<IntList>& window, int fromNumber);
// The prediction of one position from its window.
IntList PredictPosition(const std::vector<IntList>& window, int fromNumber, int predictionCount);

// The numbers at the 1-based positions, in the positions' order (a repeated
// position repeats its number). A position below 1 or beyond the numbers
// raises std::out_of_range("vector") and nothing is returned.
IntList PickAtPositions(const IntList& numbers, const IntList& positions);
// The same pick of the numbers of line i of the history; a position past them
// raises std::out_of_range with the message naming the drawing, the position
// and the place of the line (MissingPositionMessage).
IntList PickDrawingAt(const DrawingHistory& history, size_t i, std::span<const int> numbers, const IntList& positions);
