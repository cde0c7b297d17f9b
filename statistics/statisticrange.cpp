/*
 * Picks the history lines of a statistics range and wraps them as rows. The two selectors scan the
 * history once, in order, and differ only in how they treat neighbouring repeated labels and a
 * later From label. DefaultRange gives the boxes' first choices from the line count. RangeDrawings
 * views lines that follow each other in place, and copies any other set into a history of its own.
 */
#include "statistics/statisticrange.h"

std::vector<size_t> SelectRefreshLines(const DrawingHistory& history, std::string_view from, std::string_view to) {
    std::vector<size_t> lines;
    std::string_view previous;
    bool started = false;
    for (size_t i = 0; i < history.size(); ++i) {
        const std::string_view label = history.label(i);
        // For example, with labels X, Y, Y, Z, from X and to Z, the lines taken are 0, 1 and 3:
        // the second Y is skipped, and Z ends the range.
        if (label == previous) continue;
        if (label == from) {
            lines.push_back(i);
            started = true;
            continue;  // a From line does not become the previous line
        }
        if (started) {
            lines.push_back(i);
            if (label == to) break;
        }
        previous = label;
    }
    return lines;
}

std::vector<size_t> SelectReportLines(const DrawingHistory& history, std::string_view from, std::string_view to) {
    std::vector<size_t> lines;
    bool started = false;
    for (size_t i = 0; i < history.size(); ++i) {
        const std::string_view label = history.label(i);
        if (label == from) {
            lines.push_back(i);
            started = true;
        } else if (started) {
            lines.push_back(i);
            if (label == to) break;
        }
    }
    return lines;
}

DefaultRangeSelection DefaultRange(size_t lineCount) {
    DefaultRangeSelection selection;
    // For 100 lines, from is 70 and to is 99. For 10 lines, only to is set, to 9. For 0 lines,
    // neither is set.
    if (lineCount >= 30) selection.from = lineCount - 30;
    if (lineCount >= 1) selection.to = lineCount - 1;
    return selection;
}

namespace {
bool Consecutive(const std::vector<size_t>& lines) {
    // The lines come in increasing order without repeats, as both selectors give them, so the span
    // equals the count only when no line is missing: {4,5,6} gives 6-4+1 = 3.
    return lines.empty() || lines.back() - lines.front() + 1 == lines.size();
}

std::vector<std::string> LinesOf(const DrawingHistory& history, const std::vector<size_t>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const size_t i : lines) texts.push_back(history.line(i));
    return texts;
}
}  // namespace

RangeDrawings::RangeDrawings(const DrawingHistory& history, const std::vector<size_t>& lines) : source_(&history) {
    // Lines that follow each other become the half-open range {front, back+1} of the shared
    // history, with nothing copied: {4,5,6} gives {4,7}. That history must outlive this object.
    // Any other set is copied, and the range covers all of the own copy, which history() then
    // returns.
    if (Consecutive(lines)) {
        range_ = lines.empty() ? DrawingRange{} : DrawingRange{lines.front(), lines.back() + 1};
    } else {
        own_.emplace(LinesOf(history, lines));
        range_ = own_->all();
    }
}
