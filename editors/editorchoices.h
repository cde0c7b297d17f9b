#pragma once
// The choices a condition editor offers: its positions list with the ticks a
// stored IncludePos gives, and the count ranges of its condition box's menu.
#include <string>
#include <vector>

#include "core/numberlist.h"

using TextList = std::vector<std::string>;

// Ticks of the positions 1 to matchCount + bonusCount for a stored IncludePos:
// with an IncludePos that is empty or blank, the drawn positions 1 to
// matchCount; otherwise every listed position that the list holds (others are
// passed over). Throws ConvertError when the trimmed text is no number list.
std::vector<bool> PositionTicksFor(const std::string& includePos, int matchCount, int bonusCount);

// The positions (1-based) whose tick is set, in list order.
IntList TickedPositions(const std::vector<bool>& ticks);

// Ticks `positions` (1-based) in a list of `count` positions, every other one unticked; positions
// outside 1..count are passed over.
std::vector<bool> TicksOf(const IntList& positions, size_t count);

// The range entries of the condition box's menu, in groups: for u from
// matchCount down to 1 the entries "0-u" .. "(u-1)-u". After "Copy", "Past"
// and a separator each group is followed by a separator.
std::vector<TextList> ConditionRangeGroups(int matchCount);
