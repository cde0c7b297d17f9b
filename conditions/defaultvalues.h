#pragma once
// The display-free value rules of the default-conditions builder
// (MainWindow::buildDefaultConditions): which kinds it computes, with
// which calculator, and the Condition text it writes. The builder itself (the
// drawings file, the choice of lines, filterRows, the progress window and the
// waits) is the caller's.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

// Condition text for one kind over the chosen drawings (a range of the parsed history), as the
// default-conditions builder writes it: the range rule, the digit-list rule, or kind 21's rules.
// `currentPair` holds the numbers of the current drawing and the one before it (only used when N = 1).
// Returns std::nullopt when the kind takes no step (Condition unchanged, no progress step).
//
// Exact contract (the caller needs both answers per row):
//   - Whether the row takes a progress step is DefaultConditionTakesStep(kind, matchCount), not the
//     presence of a value: kind 41 with matchCount 3 returns "" (Condition is set to the empty text)
//     but takes NO progress step. For every other kind and count, a value <=> a step.
//   - std::nullopt: leave Condition unchanged (kinds 22 to 40, 45, unassigned codes, and kind 41
//     when matchCount is neither 3 nor 4). IncludePos is written by the caller for every row anyway.
//   - Kinds 1 to 20 and 46 to 56: the range rule over the kind's calculator with `positions`:
//     "lo-hi", or "v" when lo == hi.
//   - Kinds 42 to 44, and 41 when matchCount is 4: the digit-list rule over CalcHundredSeries /
//     CalcTenSeries / CalcUnitSeries (given matchCount) / CalcFirstPositionSeries: the distinct value
//     texts in byte order, joined by single blanks ("0 3 7"); "" when the calculator gives no value
//     (a matchCount other than 3 or 4).
//   - Kind 21: when `currentPair` holds a value (the caller passes it exactly when N = 1, with the
//     lists it could read: an unreadable line gives an empty list), the number of pairs (i, j),
//     i and j from 0 to matchCount - 1, where the i-th number of the current drawing equals the
//     j-th number of the one before, in decimal. Mended: indices beyond a drawing's numbers are
//     skipped, so an incomplete pair (no line before the current one, a line that did not parse,
//     a short drawing) counts only what exists ("0" when either list is empty).
//     When `currentPair` is std::nullopt (N >= 2): the range rule over CalcSameLastDrawnSeries.
//   - A range rule over no values (an empty range; kind 21 over a single drawing, as with a
//     one-line drawings file and N >= 2) gives "".
//   - Failures pass to the caller: ConvertError for a line of the range whose numbers do not parse,
//     std::out_of_range for kinds 41 to 44 when a drawing is too short for its place.
std::optional<std::string> DefaultConditionValue(int kind, const DrawingHistory& h, DrawingRange r,
                                                 const IntList& positions, int matchCount,
                                                 const std::optional<std::pair<IntList, IntList>>& currentPair);
// True when computing `kind` waits 200 ms before its step (kinds 8 and 19).
bool DefaultConditionWaits(int kind);
// True when the builder advances the progress bar for a row of `kind`: kinds 1 to 21, 42 to 44,
// 46 to 56, and 41 only when matchCount is 4.
bool DefaultConditionTakesStep(int kind, int matchCount);
