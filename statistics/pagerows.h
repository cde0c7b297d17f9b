#pragma once
// Pieces the page analyses share: rows that start with the drawings, and the
// walk over the kept lists that fills them.
#include <span>
#include <string>

#include "statistics/pageanalysis.h"

// One row per drawing of the range with `fieldCount` fields: the label, the
// numbers text, then empty fields. `cellsPerRow` as ResultRows takes it; room
// is reserved for `rowsAfter` more rows, which the caller appends.
ResultRows RowsOfDrawings(const RangeDrawings& drawings, size_t fieldCount, size_t cellsPerRow = 0,
                          size_t rowsAfter = 0);

// The rows of the drawings with the kept lists made first (so that a bad
// drawing fails before any row), then `fill(kept, j, rows)` for every row j.
template <class Fill>
ResultRows FillKeptRows(const RangeDrawings& drawings, const IntList& positions, size_t fieldCount, Fill fill,
                        size_t cellsPerRow = 0) {
    const KeptNumbers kept = KeepNumbers(drawings, positions);
    ResultRows rows = RowsOfDrawings(drawings, fieldCount, cellsPerRow);
    for (size_t j = 0; j < rows.size(); ++j) fill(kept, j, rows);
    return rows;
}

// The decimal text of every number, each followed by one blank ("1 2 ").
std::string EachFollowedByBlank(std::span<const int> numbers);
