#include "defaultconditions.h"

#include "app/drawingsfile.h"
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
std::optional<std::pair<IntList, IntList>> ReadCurrentPair(const TextList& lines, long long current) {
    if (current < 1 || current >= static_cast<long long>(lines.size())) return std::nullopt;
    try {
        IntList now = DrawingNumbers(lines[static_cast<size_t>(current)]);
        IntList before = DrawingNumbers(lines[static_cast<size_t>(current - 1)]);
        return std::make_pair(std::move(now), std::move(before));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DefaultPositionsText(int matchCount) {
    IntList positions;
    for (int p = 1; p <= matchCount; ++p) positions.push_back(p);
    return JoinNumbers(positions);
}

DefaultDrawings ChooseDefaultDrawings(const TextList& lines, int currentIndex, int n) {
    DefaultDrawings chosen;
    if (n < 1) return chosen;
    const long long start = FirstChosenLine(currentIndex, n);
    const long long end = std::min<long long>(start + n, static_cast<long long>(lines.size()));
    for (long long line = start; line < end; ++line) {
        chosen.texts.push_back(DrawingNumbersText(lines[static_cast<size_t>(line)]));
    }
    chosen.currentDrawingOnly = n == 1;
    if (chosen.currentDrawingOnly) chosen.currentPair = ReadCurrentPair(lines, start);
    return chosen;
}

std::optional<std::string> DefaultConditionFor(int kind, const DefaultDrawings& chosen, const IntList& positions,
                                               int matchCount) {
    if (kind == kSameLastDrawnKind && chosen.currentDrawingOnly && !chosen.currentPair) return std::nullopt;
    return DefaultConditionValue(kind, chosen.texts, positions, matchCount, chosen.currentPair);
}
