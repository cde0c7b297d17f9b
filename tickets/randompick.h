#pragma once
// The random pick of the position panel and the number select panel: a count
// of different numbers drawn from 0 to FromNumber among the free buttons. A
// count that cannot be reached is refused before anything is drawn, and the
// draw itself never asks for more numbers than it can find.
#include <string>

#include "core/numberlist.h"

// How many of the free numbers lie in 0 .. fromNumber (each counted once).
int ReachableCount(const IntList& freeNumbers, int fromNumber);

// Why a count cannot be picked, or "" when it can: a count above the
// reachable numbers would draw for ever.
std::string RandomCountRefusal(int count, int reachable);

// Draws numbers from 0 to fromNumber with the program's random numbers
// (ProgramRandom, not seeded here) until `count` different free numbers are
// chosen, and returns them in the order drawn. A draw that is no free number,
// or one already chosen, is drawn again. A count of 0 or less gives nothing;
// a count above the reachable numbers stops once all of them are chosen.
IntList DrawDistinctNumbers(int count, int fromNumber, const IntList& freeNumbers);
