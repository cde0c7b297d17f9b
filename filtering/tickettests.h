#pragma once
// The single ticket tests: each measures one property of a list of ticket
// numbers (how many are odd, their sum, the longest run of consecutive
// numbers, ...) and passes when the measure equals one of the allowed values
// (an empty allowed list never passes). Whether passing keeps or removes a
// ticket is the caller's business. Plain C++, re-entrant; the lists are only
// read. What a test needs of the current lottery comes in as an argument.
//
// Measures that need numbers the list does not have (the average, minimum,
// maximum and first-last distance of no number, the different distances of no
// number, the max and smallest distance of fewer than two) make the test fail.
// Counts and sums of an empty list are 0. Sums are taken in 64 bits.
#include <span>

using Numbers = std::span<const int>;

// True when `allowed` holds `measure`.
bool AllowedHas(Numbers allowed, long long measure);

// ---- counts and sums
bool TestOddCount(Numbers numbers, Numbers allowed);
bool TestEvenCount(Numbers numbers, Numbers allowed);  // 0 is even
// Numbers of at least fromNumber / 2 + 1 (5 to 9 when fromNumber is 9).
bool TestHighCount(Numbers numbers, Numbers allowed, int fromNumber);
bool TestLowCount(Numbers numbers, Numbers allowed);  // numbers of at most 4, whatever the lottery
bool TestPrimeCount(Numbers numbers, Numbers allowed);
bool TestNumberSum(Numbers numbers, Numbers allowed);
bool TestHighNumbersSum(Numbers numbers, Numbers allowed);  // numbers of at least 5
// Numbers below fromNumber / 2 + 1.
bool TestLowNumbersSum(Numbers numbers, Numbers allowed, int fromNumber);
bool TestOddNumbersSum(Numbers numbers, Numbers allowed);
bool TestEvenNumbersSum(Numbers numbers, Numbers allowed);
bool TestPrimeSum(Numbers numbers, Numbers allowed);
bool TestAverageValue(Numbers numbers, Numbers allowed);  // sum / count, rounded down
// Units digits: a number below 10 is itself, a larger one the second
// character of its decimal text.
bool TestUnitNumberSum(Numbers numbers, Numbers allowed);
bool TestUnitNumberDifferent(Numbers numbers, Numbers allowed);
bool TestDifferentNumberCount(Numbers numbers, Numbers allowed);
bool TestUnitsCount(Numbers numbers, Numbers allowed, int digit);  // numbers equal to `digit`
bool TestRootSum(Numbers numbers, Numbers allowed);                // digital root of the sum

// ---- runs: stretches of two or more neighbours in list order (never sorted),
// each linked to the one before it; the scan goes on after a run, so runs
// never share a number.
bool TestSuccessive(Numbers numbers, Numbers allowed);        // longest run of +1 steps, 0 when none
bool TestSuccessiveGroups(Numbers numbers, Numbers allowed);  // how many runs of +1 steps
bool TestOddSuccessive(Numbers numbers, Numbers allowed);     // longest run of odd numbers
bool TestEvenSuccessive(Numbers numbers, Numbers allowed);    // longest run of even numbers
bool TestSuccessive2(Numbers numbers, Numbers allowed);       // runs of exactly 2, 3, 4, 5 numbers
bool TestSuccessive3(Numbers numbers, Numbers allowed);
bool TestSuccessive4(Numbers numbers, Numbers allowed);
bool TestSuccessive5(Numbers numbers, Numbers allowed);

// ---- extremes and distances
bool TestMinimumNumber(Numbers numbers, Numbers allowed);
bool TestMaximumNumber(Numbers numbers, Numbers allowed);
bool TestFirstLastDistance(Numbers numbers, Numbers allowed);  // largest minus smallest
bool TestMaxDistance(Numbers numbers, Numbers allowed);        // |a[i] - a[i+1]| in list order
bool TestSmallestDistance(Numbers numbers, Numbers allowed);
bool TestDifferentDistance(Numbers numbers, Numbers allowed);
bool TestAC(Numbers numbers, Numbers allowed);  // different |a[i] - a[j]| over every pair
// How many entries of lastDrawn occur anywhere among the numbers.
bool TestSameLastDrawn(Numbers numbers, Numbers allowed, Numbers lastDrawn);

// ---- the digit at a place of the whole ticket. With a non-empty allowed list
// a ticket too short for the place raises std::out_of_range; with an empty one
// nothing is read. The hundreds, tens and units tests fail for a match count
// other than 3 or 4 (3: places 1, 2, 3; 4: places 2, 3, 4).
bool TestPosition1Digit(Numbers ticket, Numbers allowed);
bool TestHundredDigit(Numbers ticket, Numbers allowed, int matchCount);
bool TestTenDigit(Numbers ticket, Numbers allowed, int matchCount);
bool TestUnitDigit(Numbers ticket, Numbers allowed, int matchCount);
