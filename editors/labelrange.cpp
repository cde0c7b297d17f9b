/*
 * Turns the From and To label choices into a half-open range of drawings, and supplies the default
 * From and To box indexes.
 */
#include "editors/labelrange.h"

DrawingRange LabelRange(const DrawingHistory& history, std::optional<std::string_view> fromLabel,
                        std::optional<std::string_view> toLabel) {
    if (!fromLabel) return {};
    size_t first = 0;
    while (first < history.size() && history.label(first) != *fromLabel) ++first;
    if (first == history.size()) return {};
    for (size_t i = first + 1; i < history.size(); ++i) {
        const std::string_view label = history.label(i);
        // A line carrying the From label is skipped even when it equals To, so choosing the same
        // label for both runs to the end; the end i + 1 includes the To line.
        if (label != *fromLabel && toLabel && label == *toLabel) return {first, i + 1};
    }
    return {first, history.size()};
}

RangeIndexes LastDrawingsIndexes(size_t drawingCount, int drawings) {
    const long long count = static_cast<long long>(drawingCount);
    // With 30 drawings, from is 10 and to is 29; with 5, from is -1 and to is 4; with 0, both are
    // -1.
    const long long from = count - drawings;
    return {from >= 0 ? static_cast<int>(from) : -1, count > 0 ? static_cast<int>(count - 1) : -1};
}
