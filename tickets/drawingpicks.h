#pragma once
// Picks from the drawing history for the position panel: the digits drawn at
// each position in the previous N drawings, and the hot (most often drawn) or
// cold (least often drawn) digits of each position over N drawings. Each
// returns one list per position 1 to MatchCount, in position order.
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

// The previous-drawings picks: the last N drawings of the history (the last
// line first; the chosen drawing plays no part). Each numbers text is read as
// it stands (untrimmed) and each position's list holds the distinct numbers
// drawn there, ascending. Raises, before anything can change, when the history
// holds fewer than N drawings (std::out_of_range), when a numbers text is no
// number list (ConvertError), or when a drawing has no number at a position
// up to matchCount (std::out_of_range naming the drawing).
std::vector<IntList> GetPreviousDrawingsNumbers(const DrawingHistory& history, int n, int matchCount);

enum class HotCold { Hot = 1, Cold = 2 };

// The hot or cold picks over the N drawings that end at the drawing chosen in
// the drawn-index list (`chosenIndex`; the first N drawings when fewer than N
// lead up to it). A drawing whose numbers text is no number list, or which
// holds fewer numbers than matchCount, is skipped. Per position the ten digits
// are ranked by how often they were drawn there (most first, equal counts in
// ascending digit order); the ranking is cut to FromNumber + 1 digits (at most
// the ten), and k = (FromNumber + 1) / 3 + 1 digits are taken: the first k for
// the hot pick, the last k from the last one backwards for the cold pick. An
// empty history gives no list at all.
std::vector<IntList> GetHotColdNumbers(const DrawingHistory& history, HotCold kind, int n, int chosenIndex,
                                       int matchCount, int fromNumber);
