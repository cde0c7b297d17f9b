/*
 * Builds one digit list per position from the drawing history. The previous-drawings pick collects
 * the distinct digits of the last N drawings, and the hot/cold pick counts digits over a window of
 * N drawings. Both gather one container per position 0 to matchCount-1 and turn each into an
 * IntList, using the helpers below to check a drawing's length, rank a position's ten counts and
 * cut that ranking to a pick.
 */
#include "drawingpicks.h"

#include "numbershits.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>

namespace {

void RequireNumberAt(const DrawingHistory& history, size_t line, std::span<const int> numbers, int position) {
    // The position is counted from 1, so position 3 needs at least three numbers (index 2); a
    // position of 0 or less always passes.
    if (static_cast<int>(numbers.size()) >= position) return;
    throw std::out_of_range("The drawing \"" + history.line(line) + "\" has no number at position " +
                            std::to_string(position) + ".");
}

// The ten digits of one position ranked by their counts, most drawn first.
std::array<HitPair, 10> RankDigits(const std::array<int, 10>& counts) {
    std::array<HitPair, 10> table;
    for (int d = 0; d < 10; ++d) table[static_cast<size_t>(d)] = {counts[static_cast<size_t>(d)], d};
    SortHitsDescending(table.data(), 10);
    return table;
}

IntList PickFromRanking(const std::array<HitPair, 10>& ranking, HotCold kind, int fromNumber) {
    // Example: fromNumber 5 keeps the top 6 ranked digits and takes 6 / 3 + 1 = 3 of them. Hot
    // takes ranks 0, 1 and 2; cold takes ranks 5, 4 and 3.
    const int ranked = std::clamp(fromNumber + 1, 0, 10);
    const int take = std::min(ranked, std::max(0, (fromNumber + 1) / 3 + 1));
    IntList picked;
    for (int i = 0; i < take; ++i) {
        const int at = kind == HotCold::Hot ? i : ranked - 1 - i;
        picked.push_back(ranking[static_cast<size_t>(at)].payload);
    }
    return picked;
}

}  // namespace

std::vector<IntList> GetPreviousDrawingsNumbers(const DrawingHistory& history, int n, int matchCount) {
    if (n > static_cast<int>(history.size())) {
        throw std::out_of_range("The drawings file holds " + std::to_string(history.size()) + " drawings, fewer than " +
                                std::to_string(n) + ".");
    }
    // A std::set per position keeps each digit once and ascending; a negative matchCount gives no
    // positions.
    std::vector<std::set<int>> drawn(static_cast<size_t>(std::max(0, matchCount)));
    for (int i = 1; i <= n; ++i) {
        // i = 1 is the last line, so drawings are read newest first.
        const size_t line = history.size() - static_cast<size_t>(i);
        const std::span<const int> numbers = history.numbersStrict(line);
        RequireNumberAt(history, line, numbers, matchCount);
        for (size_t p = 0; p < drawn.size(); ++p) drawn[p].insert(numbers[p]);
    }
    std::vector<IntList> lists;
    for (const auto& digits : drawn) lists.emplace_back(digits.begin(), digits.end());
    return lists;
}

std::vector<IntList> GetHotColdNumbers(const DrawingHistory& history, HotCold kind, int n, int chosenIndex,
                                       int matchCount, int fromNumber) {
    if (history.empty() || matchCount <= 0) return {};
    const long long start = n < chosenIndex + 1 ? static_cast<long long>(chosenIndex) - n + 1 : 0;
    const long long end = std::min<long long>(start + std::max(0, n), static_cast<long long>(history.size()));
    std::vector<std::array<int, 10>> counts(static_cast<size_t>(matchCount), std::array<int, 10>{});
    for (long long line = start; line < end; ++line) {
        const auto i = static_cast<size_t>(line);
        const std::span<const int> numbers = history.numbers(i);
        if (!history.ok(i) || static_cast<int>(numbers.size()) < matchCount) continue;
        for (size_t p = 0; p < counts.size(); ++p) {
            // Digits outside 0 to 9 are left uncounted.
            if (numbers[p] >= 0 && numbers[p] <= 9) ++counts[p][static_cast<size_t>(numbers[p])];
        }
    }
    std::vector<IntList> lists;
    for (const auto& position : counts) lists.push_back(PickFromRanking(RankDigits(position), kind, fromNumber));
    return lists;
}
