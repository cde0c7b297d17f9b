#pragma once
// Pieces the page analyses share: rows that start with the drawings, and the
// walk over the kept lists that fills them.
#include <span>
#include <string>

#include "statistics/pageanalysis.h"

// Refills `rows` with one row per drawing of the range of `fieldCount` fields:
// the label, the numbers text, then empty fields. `cellsPerRow` as ResultRows
// takes it; room is reserved for `rowsAfter` more rows, which the caller appends.
void RowsOfDrawings(const RangeDrawings& drawings, size_t fieldCount, ResultRows& rows, size_t cellsPerRow = 0,
                    size_t rowsAfter = 0);

// Refills `rows` with the rows of the drawings, the kept lists made first (so
// that a bad drawing fails before `rows` change), then calls
// `fill(kept, j, rows)` for every row j.
template <class Fill>
void FillKeptRows(const RangeDrawings& drawings, const IntList& positions, size_t fieldCount, ResultRows& rows,
                  Fill fill, size_t cellsPerRow = 0) {
    const KeptNumbers kept = KeepNumbers(drawings, positions);
    RowsOfDrawings(drawings, fieldCount, rows, cellsPerRow);
    for (size_t j = 0; j < rows.size(); ++j) fill(kept, j, rows);
}

// The decimal text of every number, each followed by one blank ("1 2 ").
std::string EachFollowedByBlank(std::span<const int> numbers);
