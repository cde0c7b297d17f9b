#pragma once
// The position pick, the prime test and the digit rules: small stateless
// helpers that the filtering run, the condition value calculators and the
// statistics share. Plain C++, re-entrant.
#include <span>

#include "core/numberlist.h"

// The numbers at the 1-based positions, in the order of the positions list: a
// position listed twice gives its number twice; a position below 1 or beyond
// the last number gives nothing (no error). Neither list is changed.
IntList PickByPositions(const IntList& numbers, const IntList& positions);

// The same pick into a list the caller keeps (cleared first), so that a loop
// over many drawings or tickets reuses one buffer.
void PickByPositionsInto(std::span<const int> numbers, const IntList& positions, IntList& picked);

// The units digit as the condition kinds read it: a number below 10 counts as
// itself, a larger one as the second character of its decimal text (its units
// digit from 10 to 99).
inline int UnitDigit(int n) {
    if (n < 10) return n;
    while (n >= 100) n /= 10;
    return n % 10;
}

// The digital root: the decimal digits of the sum added up until one digit is
// left (0 stays 0; 38 gives 11, then 2). A negative sum, which no drawing or
// ticket gives, is taken without its sign.
// Adding up the digits keeps a number's remainder by 9, so the root is that
// remainder, 9 for a multiple of 9 above 0.
inline long long DigitalRoot(long long sum) {
    if (sum < 0) sum = -sum;
    return sum == 0 ? 0 : 1 + (sum - 1) % 9;
}

// True when n is prime: false for 1 and for every even n (0 included), true
// for 2, else true when no d with 2 <= d < n divides n. No caller passes a
// negative n; the implementation's choice for one is false (n < 2 is never prime).
bool IsPrime(int n);
