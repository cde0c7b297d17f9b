#pragma once
// The input of the default-conditions builder: which drawings the conditions
// are computed from (the N drawings that end at the current one, and for
// N = 1 the current drawing with the one before it), and the condition a row
// of each kind gets from them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

// The positions 1 to matchCount joined by single blanks ("1 2 3").
std::string DefaultPositionsText(int matchCount);

struct DefaultDrawings {
    // The chosen lines of the history.
    DrawingRange range;
    // True for a run over the current drawing alone (N = 1).
    bool currentDrawingOnly = false;
    // Only for N = 1: the numbers of the current line and of the line before
    // it; absent when either line is missing or does not parse.
    std::optional<std::pair<IntList, IntList>> currentPair;
};

// The lines `start` .. `start` + n - 1 that exist, where `start` makes the
// range end at `currentIndex` (the drawn-index list's item, -1 for none) when
// enough lines lead up to it, and is 0 otherwise. Never throws.
DefaultDrawings ChooseDefaultDrawings(const DrawingHistory& history, int currentIndex, int n);

// The Condition text a row of `kind` gets from the chosen drawings;
// std::nullopt leaves the row's Condition as it is. "Same Last Drawn" is left
// as it is where it has nothing to compare: for the current drawing alone with
// no readable drawing before it, and over N drawings when fewer than two are
// chosen (a drawings file of one line). Throws what the value calculators throw
// for a drawing that does not parse.
std::optional<std::string> DefaultConditionFor(int kind, const DrawingHistory& history, const DefaultDrawings& chosen,
                                               const IntList& positions, int matchCount);
