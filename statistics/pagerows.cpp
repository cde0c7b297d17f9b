/*
 * Shared helpers of the page analyses: RowsOfDrawings lays down the drawing rows and
 * EachFollowedByBlank formats number lists.
 */
#include "statistics/pagerows.h"

#include "platform/convert.h"

void RowsOfDrawings(const RangeDrawings& drawings, size_t fieldCount, ResultRows& rows, size_t cellsPerRow,
                    size_t rowsAfter) {
    rows.clear(fieldCount, cellsPerRow);
    rows.reserve(drawings.size() + rowsAfter);
    for (size_t j = 0; j < drawings.size(); ++j) {
        rows.appendRow();
        // rows was just cleared, so the row appended here has index j.
        rows.set(j, 0, drawings.label(j));
        rows.set(j, 1, drawings.numbersText(j));
    }
}

std::string EachFollowedByBlank(std::span<const int> numbers) {
    std::string text;
    for (const int n : numbers) text += IntToStr(n) + " ";
    return text;
}
