#include "defaultconditions.h"

#include "conditions/defaultvalues.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kSameLastDrawnKind = 21;

long long FirstChosenLine(int currentIndex, int n) {
    const long long afterCurrent = static_cast<long long>(currentIndex) + 1;
    return afterCurrent > n ? afterCurrent - n : 0;
}

// The numbers of the current line and of the one before it; nothing when one
// of them is missing or malformed.
std::optional<std::pair<IntList, IntList>> ReadCurrentPair(const DrawingHistory& history, long long current) {
    if (current < 1 || current >= static_cast<long long>(history.size())) return std::nullopt;
    try {
        const auto now = history.numbersStrict(static_cast<size_t>(current));
        const auto before = history.numbersStrict(static_cast<size_t>(current - 1));
        return std::make_pair(IntList(now.begin(), now.end()), IntList(before.begin(), before.end()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether "Same Last Drawn" has a drawing to compare with: for the current
// drawing alone, a readable one before it; over N drawings, two of them at least.
bool SameLastDrawnComparable(const DefaultDrawings& chosen) {
    return chosen.currentDrawingOnly ? chosen.currentPair.has_value() : chosen.range.size() >= 2;
}

}  // namespace

std::string DefaultPositionsText(int matchCount) {
    IntList positions;
    for (int p = 1; p <= matchCount; ++p) positions.push_back(p);
    return JoinNumbers(positions);
}

DefaultDrawings ChooseDefaultDrawings(const DrawingHistory& history, int currentIndex, int n) {
    DefaultDrawings chosen;
    if (n < 1) return chosen;
    const long long start = FirstChosenLine(currentIndex, n);
    const long long end = std::min<long long>(start + n, static_cast<long long>(history.size()));
    if (start < end) chosen.range = {static_cast<size_t>(start), static_cast<size_t>(end)};
    chosen.currentDrawingOnly = n == 1;
    if (chosen.currentDrawingOnly) chosen.currentPair = ReadCurrentPair(history, start);
    return chosen;
}

std::optional<std::string> DefaultConditionFor(int kind, const DrawingHistory& history, const DefaultDrawings& chosen,
                                               const IntList& positions, int matchCount) {
    if (kind == kSameLastDrawnKind && !SameLastDrawnComparable(chosen)) return std::nullopt;
    return DefaultConditionValue(kind, history, chosen.range, positions, matchCount, chosen.currentPair);
}
