#pragma once
// The position pick and the prime test: two small stateless
// helpers that the filtering run, the condition value calculators and the
// statistics share. Plain C++, re-entrant.
#include <span>

#include "app/numberlist.h"

// The numbers at the 1-based positions, in the order of the positions list: a
// position listed twice gives its number twice; a position below 1 or beyond
// the last number gives nothing (no error). Neither list is changed.
IntList PickByPositions(const IntList& numbers, const IntList& positions);

// The same pick into a list the caller keeps (cleared first), so that a loop
// over many drawings reuses one buffer.
void PickByPositionsInto(std::span<const int> numbers, const IntList& positions, IntList& picked);

// True when n is prime: false for 1 and for every even n (0 included), true
// for 2, else true when no d with 2 <= d < n divides n. No caller passes a
// negative n; the implementation's choice for one is false (n < 2 is never prime).
bool IsPrime(int n);
