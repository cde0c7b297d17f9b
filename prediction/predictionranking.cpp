/*
 * Ranks digits by how often they appear over a window of drawings and picks numbers at 1-based
 * positions. A table indexed by digit is counted, sorted by a bubble sort that keeps ties in
 * order, and its leading digits become the ranking a prediction cuts.
 */
#include "predictionranking.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/drawinghistory.h"
#include "core/positionpick.h"

int WindowSizeOfFormula(int formulaIndex) {
    // Index 0 gives 10 drawings and index 4 gives 50.
    return formulaIndex >= 0 && formulaIndex <= 4 ? 10 * (formulaIndex + 1) : 10;
}

void SortDigitCountsDescending(DigitCountTable& table, int count) {
    count = std::clamp(count, 0, static_cast<int>(table.size()));
    // count - 1 passes of neighbour swaps bring every pair into place; the strict < leaves equal
    // counts in their order, which is why the lower digit wins ties.
    for (int pass = 0; pass < count - 1; ++pass) {
        for (int j = 0; j < count - 1; ++j) {
            if (table[j].count < table[j + 1].count) std::swap(table[j], table[j + 1]);
        }
    }
}

DigitCountTable EmptyDigitCounts() {
    DigitCountTable table;
    for (int d = 0; d < 10; ++d) table[static_cast<size_t>(d)] = {0, d};
    return table;
}

IntList RankCountedDigits(DigitCountTable table, int fromNumber) {
    // The table comes by value, so the caller's counts stay in digit order; from such a table,
    // counts of 3 for both 2 and 7 rank 2 before 7.
    SortDigitCountsDescending(table, 10);
    const int length = std::clamp(fromNumber, 0, 10);
    IntList ranking;
    ranking.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) ranking.push_back(table[static_cast<size_t>(i)].digit);
    return ranking;
}

IntList PredictFromCounts(const DigitCountTable& table, int fromNumber, int predictionCount) {
    const IntList ranking = RankCountedDigits(table, fromNumber);
    // Checked before slicing, so asking for more than fromNumber digits raises; a negative count
    // gives an empty list.
    if (predictionCount > static_cast<int>(ranking.size())) throw std::out_of_range("vector");
    return IntList(ranking.begin(), ranking.begin() + std::max(predictionCount, 0));
}

namespace {
DigitCountTable CountWindow(const std::vector<IntList>& window) {
    DigitCountTable table = EmptyDigitCounts();
    for (const IntList& drawing : window) {
        for (const int v : drawing) CountDigit(table, v);
    }
    return table;
}
}  // namespace

IntList RankDigitsByFrequency(const std::vector<IntList>& window, int fromNumber) {
    return RankCountedDigits(CountWindow(window), fromNumber);
}

IntList PredictPosition(const std::vector<IntList>& window, int fromNumber, int predictionCount) {
    return PredictFromCounts(CountWindow(window), fromNumber, predictionCount);
}

IntList PickAtPositions(const IntList& numbers, const IntList& positions) {
    for (const int p : positions) {
        // Every position is checked before any pick, so one bad position leaves no partial result.
        if (p < 1 || p > static_cast<long long>(numbers.size())) throw std::out_of_range("vector");
    }
    return PickByPositions(numbers, positions);
}

IntList PickDrawingAt(const DrawingHistory& history, size_t i, std::span<const int> numbers, const IntList& positions) {
    for (const int p : positions) {
        if (p < 1 || p > static_cast<long long>(numbers.size())) {
            throw std::out_of_range(MissingPositionMessage(history, i, p));
        }
    }
    return PickByPositions(IntList(numbers.begin(), numbers.end()), positions);
}
