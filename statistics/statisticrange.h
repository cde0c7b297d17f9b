#pragma once
// Which drawings a statistics page works on: the From and To drawings chosen
// by label, the boxes' first selection, and the drawings of a range as rows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawinghistory.h"

// The lines of the page refresh's range, in file order. The range starts at the
// first line labelled `from`; a line whose label equals the label of the line
// before it is skipped (a line taken as a From line does not count as that
// previous line, so two neighbouring From lines are both taken); it ends with
// the first later line labelled `to`, or runs to the end of the history when
// none comes. No line labelled `from`: an empty range.
std::vector<size_t> SelectRefreshLines(const DrawingHistory& history, std::string_view from, std::string_view to);

// The lines of the hits-and-skips report's range: from the first line labelled
// `from`, every line (neighbouring repeats included) up to and including the
// first later line labelled `to`; a later `from` line is taken again and does
// not end the range, so `from` equal to `to` runs to the end.
std::vector<size_t> SelectReportLines(const DrawingHistory& history, std::string_view from, std::string_view to);

// The items the From and To boxes select when the window opens: the 30th line
// from the end and the last line; std::nullopt where there is no such line.
struct DefaultRangeSelection {
    std::optional<size_t> from;
    std::optional<size_t> to;
};
DefaultRangeSelection DefaultRange(size_t lineCount);

// The drawings of a range as table rows: row j is the j-th selected line. When
// the lines follow each other (the usual case: labels are dates) the rows are
// a range of the shared history; otherwise they are parsed into a history of
// their own, so the calculators can run over them as one range.
class RangeDrawings {
public:
    RangeDrawings(const DrawingHistory& history, const std::vector<size_t>& lines);
    RangeDrawings(const RangeDrawings&) = delete;
    RangeDrawings& operator=(const RangeDrawings&) = delete;

    size_t size() const { return range_.size(); }
    bool empty() const { return size() == 0; }
    const DrawingHistory& history() const { return own_ ? *own_ : *source_; }
    DrawingRange range() const { return range_; }
    // Index into history() of row j.
    size_t line(size_t row) const { return range_.first + row; }
    std::string_view label(size_t row) const { return history().label(line(row)); }
    std::string_view numbersText(size_t row) const { return history().numbersText(line(row)); }

private:
    const DrawingHistory* source_;
    std::optional<DrawingHistory> own_;
    DrawingRange range_;
};
