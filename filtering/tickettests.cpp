/*
 * Each test reduces the numbers to one measure, taken from a valuerules helper or a local one, and
 * hands it to AllowedHas, which compares it with every allowed value. The place tests read one
 * digit of the whole ticket. DigitPlace turns the hundreds, tens or units digit and the match
 * count into a 1-based place. PlaceAllowed then checks the allowed list before the ticket length,
 * and only then reads the number. Tests whose measure needs numbers that the list may lack check
 * its size first and fail.
 */
#include "tickettests.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/positionpick.h"
#include "core/valuerules.h"

using namespace valuerules;

namespace {

// Floor of sum / count (rounded down also below 0).
long long FloorAverage(long long sum, long long count) {
    // C++ division truncates toward zero, so a negative inexact quotient comes out one too large:
    // sum -7 over count 2 gives -3, which the next line lowers to -4.
    long long q = sum / count;
    if ((sum % count != 0) && ((sum < 0) != (count < 0))) --q;
    return q;
}

// The digit at a 1-based place, read once per allowed entry, as the test
// compares it; an empty allowed list reads nothing.
bool PlaceAllowed(Numbers ticket, Numbers allowed, size_t place) {
    // The empty list is checked before the length, so a ticket too short for the place throws only
    // when there is something to compare.
    if (allowed.empty()) return false;
    if (place > ticket.size()) {
        throw std::out_of_range("The ticket has no number at position " + std::to_string(place) + ".");
    }
    // The place is 1-based: place 1 reads ticket[0].
    return AllowedHas(allowed, ticket[place - 1]);
}

// The place of the hundreds (0), tens (1) or units (2) digit, 0 when the
// match count is neither 3 nor 4.
size_t DigitPlace(int digit, int matchCount) {
    // With match count 3 the three digits are places 1 to 3, and with 4 they are places 2 to 4. So
    // the units digit (2) of a four-number match is place 4.
    if (matchCount == 3) return static_cast<size_t>(digit) + 1;
    if (matchCount == 4) return static_cast<size_t>(digit) + 2;
    return 0;
}

bool DigitAllowed(Numbers ticket, Numbers allowed, int digit, int matchCount) {
    const size_t place = DigitPlace(digit, matchCount);
    // A place of 0 means the match count has no such digit, and the test fails without reading.
    // PlaceAllowed therefore never sees place 0.
    return place != 0 && PlaceAllowed(ticket, allowed, place);
}

}  // namespace

bool AllowedHas(Numbers allowed, long long measure) {
    // No early way out: a whole pass over the few allowed values costs less
    // than a branch that guesses wrong for every other ticket.
    bool found = false;
    for (const int a : allowed) found |= a == measure;
    return found;
}

bool TestOddCount(Numbers n, Numbers allowed) { return AllowedHas(allowed, CountIf(n, IsOdd)); }
bool TestEvenCount(Numbers n, Numbers allowed) { return AllowedHas(allowed, CountIf(n, IsEven)); }
bool TestHighCount(Numbers n, Numbers allowed, int fromNumber) {
    const long long bound = fromNumber / 2 + 1;
    return AllowedHas(allowed, CountIf(n, [bound](int x) { return x >= bound; }));
}
bool TestLowCount(Numbers n, Numbers allowed) {
    return AllowedHas(allowed, CountIf(n, [](int x) { return x <= 4; }));
}
bool TestPrimeCount(Numbers n, Numbers allowed) { return AllowedHas(allowed, CountIf(n, IsPrimeNumber)); }
bool TestNumberSum(Numbers n, Numbers allowed) { return AllowedHas(allowed, Sum(n)); }
bool TestHighNumbersSum(Numbers n, Numbers allowed) {
    return AllowedHas(allowed, SumIf(n, [](int x) { return x >= 5; }));
}
bool TestLowNumbersSum(Numbers n, Numbers allowed, int fromNumber) {
    // This uses the same bound as TestHighCount: fromNumber 10 gives 10 / 2 + 1 = 6, so 0 to 5 are
    // summed.
    const long long bound = fromNumber / 2 + 1;
    return AllowedHas(allowed, SumIf(n, [bound](int x) { return x < bound; }));
}
bool TestOddNumbersSum(Numbers n, Numbers allowed) { return AllowedHas(allowed, SumIf(n, IsOdd)); }
bool TestEvenNumbersSum(Numbers n, Numbers allowed) { return AllowedHas(allowed, SumIf(n, IsEven)); }
bool TestPrimeSum(Numbers n, Numbers allowed) { return AllowedHas(allowed, SumIf(n, IsPrimeNumber)); }
bool TestAverageValue(Numbers n, Numbers allowed) {
    // This guards FloorAverage against a count of 0.
    if (n.empty()) return false;
    // For 3 and 4 the sum is 7 over a count of 2, and the measure is 3.
    return AllowedHas(allowed, FloorAverage(Sum(n), static_cast<long long>(n.size())));
}
bool TestUnitNumberSum(Numbers n, Numbers allowed) { return AllowedHas(allowed, UnitDigitSum(n)); }
bool TestUnitNumberDifferent(Numbers n, Numbers allowed) {
    // The set is local to each call, so calls on different threads share nothing.
    DistinctValues units;
    return AllowedHas(allowed, DifferentUnitDigitCount(n, units));
}
bool TestDifferentNumberCount(Numbers n, Numbers allowed) {
    DistinctValues values;
    return AllowedHas(allowed, DifferentValueCount(n, values));
}
bool TestUnitsCount(Numbers n, Numbers allowed, int digit) {
    return AllowedHas(allowed, CountIf(n, [digit](int x) { return x == digit; }));
}
bool TestRootSum(Numbers n, Numbers allowed) { return AllowedHas(allowed, DigitalRoot(Sum(n))); }

bool TestSuccessive(Numbers n, Numbers allowed) { return AllowedHas(allowed, LongestStretch(n, Ascending)); }
bool TestSuccessiveGroups(Numbers n, Numbers allowed) { return AllowedHas(allowed, StretchCount(n, Ascending)); }
bool TestOddSuccessive(Numbers n, Numbers allowed) { return AllowedHas(allowed, LongestStretch(n, BothOdd)); }
bool TestEvenSuccessive(Numbers n, Numbers allowed) { return AllowedHas(allowed, LongestStretch(n, BothEven)); }
// For 1 2 3 7 8 the runs are {1,2,3} and {7,8}. Here the measure is 1, TestSuccessive3 also
// measures 1, TestSuccessive measures 3 and TestSuccessiveGroups measures 2.
bool TestSuccessive2(Numbers n, Numbers allowed) { return AllowedHas(allowed, StretchCount(n, Ascending, 2)); }
bool TestSuccessive3(Numbers n, Numbers allowed) { return AllowedHas(allowed, StretchCount(n, Ascending, 3)); }
bool TestSuccessive4(Numbers n, Numbers allowed) { return AllowedHas(allowed, StretchCount(n, Ascending, 4)); }
bool TestSuccessive5(Numbers n, Numbers allowed) { return AllowedHas(allowed, StretchCount(n, Ascending, 5)); }

bool TestMinimumNumber(Numbers n, Numbers allowed) {
    // The empty check comes first because min_element of an empty list returns end, which must not
    // be dereferenced.
    return !n.empty() && AllowedHas(allowed, *std::min_element(n.begin(), n.end()));
}
bool TestMaximumNumber(Numbers n, Numbers allowed) {
    return !n.empty() && AllowedHas(allowed, *std::max_element(n.begin(), n.end()));
}
bool TestFirstLastDistance(Numbers n, Numbers allowed) {
    return !n.empty() && AllowedHas(allowed, FirstLastDistance(n));
}
bool TestMaxDistance(Numbers n, Numbers allowed) {
    // At least two numbers are needed to form one neighbour pair.
    return n.size() >= 2 && AllowedHas(allowed, LargestNeighbourDistance(n));
}
bool TestSmallestDistance(Numbers n, Numbers allowed) {
    return n.size() >= 2 && AllowedHas(allowed, SmallestNeighbourDistance(n));
}
bool TestDifferentDistance(Numbers n, Numbers allowed) {
    // Only an empty list fails here, and a single number goes on to the helper.
    if (n.empty()) return false;
    DistinctValues distances;
    return AllowedHas(allowed, DifferentNeighbourDistanceCount(n, distances));
}
bool TestAC(Numbers n, Numbers allowed) {
    DistinctValues differences;
    return AllowedHas(allowed, DifferentPairDistanceCount(n, differences));
}
bool TestSameLastDrawn(Numbers n, Numbers allowed, Numbers lastDrawn) {
    long long count = 0;
    // Each entry of lastDrawn adds 1 when it appears anywhere in the numbers. With lastDrawn
    // {3,3,5} and numbers {3,4} the count is 2, while a number repeated among the numbers counts
    // once.
    for (const int drawn : lastDrawn) count += std::find(n.begin(), n.end(), drawn) != n.end() ? 1 : 0;
    return AllowedHas(allowed, count);
}

// Place 1 is the ticket's first number, whatever the match count.
bool TestPosition1Digit(Numbers ticket, Numbers allowed) { return PlaceAllowed(ticket, allowed, 1); }
bool TestHundredDigit(Numbers ticket, Numbers allowed, int matchCount) {
    return DigitAllowed(ticket, allowed, 0, matchCount);
}
bool TestTenDigit(Numbers ticket, Numbers allowed, int matchCount) {
    return DigitAllowed(ticket, allowed, 1, matchCount);
}
bool TestUnitDigit(Numbers ticket, Numbers allowed, int matchCount) {
    return DigitAllowed(ticket, allowed, 2, matchCount);
}
