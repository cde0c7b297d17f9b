#pragma once
// A range of drawings chosen by the labels of its first and last drawing, as
// the filter assistant and the drawings filters editor choose it with their
// From and To boxes.
#include <optional>
#include <string_view>

#include "core/drawinghistory.h"

// The drawings from the first line labelled `fromLabel` through the next line
// labelled `toLabel`, both included. It runs to the end of the history when no
// line with the To label follows (To before From, the same drawing, or no To
// chosen), and is empty when no From is chosen or no line carries its label.
DrawingRange LabelRange(const DrawingHistory& history, std::optional<std::string_view> fromLabel,
                        std::optional<std::string_view> toLabel);

// The From and To boxes' items when the range is not chosen yet: the 20th
// drawing from the end and the last one; -1 (no item) where there is none.
struct RangeIndexes {
    int from = -1;
    int to = -1;
    bool operator==(const RangeIndexes&) const = default;
};
RangeIndexes LastDrawingsIndexes(size_t drawingCount, int drawings = 20);
