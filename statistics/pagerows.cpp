#include "statistics/pagerows.h"

#include "platform/convert.h"

TableRows RowsOfDrawings(const RangeDrawings& drawings, size_t fieldCount) {
    TableRows rows(drawings.size());
    for (size_t j = 0; j < rows.size(); ++j) {
        rows[j].resize(fieldCount);
        rows[j][0] = drawings.label(j);
        rows[j][1] = drawings.numbersText(j);
    }
    return rows;
}

std::string EachFollowedByBlank(std::span<const int> numbers) {
    std::string text;
    for (const int n : numbers) text += IntToStr(n) + " ";
    return text;
}
