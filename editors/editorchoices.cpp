/*
 * Converts between a row's stored position list and an editor's tick boxes, and builds the range
 * entries of the condition menu. TicksOf and TickedPositions map 1-based positions to 0-based
 * ticks and back.
 */
#include "editors/editorchoices.h"

std::vector<bool> PositionTicksFor(const std::string& includePos, int matchCount, int bonusCount) {
    // A negative total clamps to zero, giving an empty tick list.
    const size_t count = static_cast<size_t>(std::max(0, matchCount + bonusCount));
    const std::string stored = TrimText(includePos);
    if (!stored.empty()) return TicksOf(ParseNumberList(stored), count);
    std::vector<bool> ticks(count, false);
    // Stops at the smaller of count and matchCount; with matchCount 5 and bonusCount 1, ticks 1 to
    // 5 are set and tick 6 is not.
    for (size_t p = 0; p < count && p < static_cast<size_t>(std::max(0, matchCount)); ++p) ticks[p] = true;
    return ticks;
}

IntList TickedPositions(const std::vector<bool>& ticks) {
    IntList positions;
    for (size_t p = 0; p < ticks.size(); ++p) {
        if (ticks[p]) positions.push_back(static_cast<int>(p + 1));
    }
    return positions;
}

std::vector<bool> TicksOf(const IntList& positions, size_t count) {
    std::vector<bool> ticks(count, false);
    for (const int p : positions) {
        // Positions of 0, below 0 or beyond count are skipped; duplicates set the same tick again.
        if (p >= 1 && static_cast<size_t>(p) <= count) ticks[static_cast<size_t>(p - 1)] = true;
    }
    return ticks;
}

std::vector<TextList> ConditionRangeGroups(int matchCount) {
    std::vector<TextList> groups;
    // With matchCount 3 the groups are {"0-3","1-3","2-3"}, {"0-2","1-2"} and {"0-1"}; a
    // matchCount below 1 gives none.
    for (int upper = matchCount; upper >= 1; --upper) {
        TextList group;
        for (int lower = 0; lower < upper; ++lower)
            group.push_back(std::to_string(lower) + "-" + std::to_string(upper));
        groups.push_back(std::move(group));
    }
    return groups;
}
