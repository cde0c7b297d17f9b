// The single ticket tests: each test's measure over a table of number lists,
// the pass rule, and the tests that cannot measure a short list.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/numberlist.h"
#include "filtering/tickettests.h"

namespace {

using TicketTest = std::function<bool(Numbers, Numbers)>;

// The one value among -100 .. 400 that the test allows for these numbers, or
// nothing when no value passes (a measure the test cannot take).
std::optional<long long> MeasureOf(const TicketTest& test, const IntList& numbers) {
    // Each candidate is tried as a one-value allowed list, so the result is the only value the
    // test accepts. For example, TestOddCount on {1, 3, 3, 8} passes only when v is 3. The loop
    // covers -100..400, so a test that accepts only values outside that range yields nothing here,
    // just as a test that accepts no value does.
    std::optional<long long> found;
    for (int v = -100; v <= 400; ++v) {
        const IntList allowed{v};
        if (!test(numbers, allowed)) continue;
        // A second passing value fails the running test with both values named, but the later
        // value still overwrites found, so the value returned is the last one that passed.
        EXPECT_FALSE(found.has_value()) << "two values pass: " << *found << " and " << v;
        found = v;
    }
    return found;
}

// One row of the table: a label for the failure trace, the test with any extra argument already
// bound, the ticket numbers, and the expected measure.
struct MeasureCase {
    const char* test;
    TicketTest fn;
    IntList numbers;
    std::optional<long long> measure;  // nothing: the test fails whatever is allowed
};

// Binds the third int argument by value, turning a three-argument test into the two-argument
// TicketTest the table holds; DigitAt below has the same body and differs only in the name the
// rows read.
TicketTest WithFromNumber(bool (*fn)(Numbers, Numbers, int), int fromNumber) {
    return [=](Numbers n, Numbers a) { return fn(n, a, fromNumber); };
}
TicketTest UnitsOf(int digit) {
    return [=](Numbers n, Numbers a) { return TestUnitsCount(n, a, digit); };
}
// The previous draw is captured by copy, so the lambda keeps its own list after the temporary in
// the table row is gone.
TicketTest SameAs(IntList lastDrawn) {
    return [=](Numbers n, Numbers a) { return TestSameLastDrawn(n, a, lastDrawn); };
}
TicketTest DigitAt(bool (*fn)(Numbers, Numbers, int), int matchCount) {
    return [=](Numbers n, Numbers a) { return fn(n, a, matchCount); };
}

// A function-local static built on the first call and shared by both tests that walk it, so every
// row must suit both the measure probe and the empty-allowed check.
const std::vector<MeasureCase>& Cases() {
    static const std::vector<MeasureCase> cases{
        // counts: repeats count each time, 0 is even
        {"odd", TestOddCount, {1, 3, 3, 8}, 3},
        {"odd of 0", TestOddCount, {0}, 0},
        {"even", TestEvenCount, {0, 0, 5}, 2},
        {"odd of none", TestOddCount, {}, 0},
        {"high, from 9", WithFromNumber(TestHighCount, 9), {4, 5, 9}, 2},
        {"high, from 19", WithFromNumber(TestHighCount, 19), {4, 9, 10, 19}, 2},
        {"low is at most 4", TestLowCount, {4, 5, 9}, 1},
        {"low ignores the lottery", TestLowCount, {0, 4, 9, 12}, 2},
        {"prime", TestPrimeCount, {1, 2, 9}, 1},
        // sums
        {"sum", TestNumberSum, {4, 5, 9}, 18},
        {"sum of none", TestNumberSum, {}, 0},
        {"high sum from 5", TestHighNumbersSum, {4, 5, 9}, 14},
        {"low sum, from 9", WithFromNumber(TestLowNumbersSum, 9), {4, 5, 9}, 4},
        {"low sum, from 19", WithFromNumber(TestLowNumbersSum, 19), {4, 9, 10, 12}, 13},
        {"odd sum", TestOddNumbersSum, {1, 2, 3, 4}, 4},
        {"even sum", TestEvenNumbersSum, {1, 2, 3, 4}, 6},
        {"prime sum", TestPrimeSum, {2, 3, 4}, 5},
        {"average rounds down", TestAverageValue, {1, 2}, 1},
        {"average", TestAverageValue, {9, 9, 8}, 8},
        {"average", TestAverageValue, {4, 5, 7}, 5},
        {"unit sum", TestUnitNumberSum, {7, 12, 25}, 14},
        {"unit sum, three digits", TestUnitNumberSum, {123}, 2},
        {"unit different", TestUnitNumberDifferent, {2, 12, 22}, 1},
        {"different numbers", TestDifferentNumberCount, {3, 3, 7, 3}, 2},
        {"units (0) count", UnitsOf(0), {0, 5, 0}, 2},
        {"units count compares whole numbers", UnitsOf(2), {2, 12, 22}, 1},
        {"root sum", TestRootSum, {9, 9, 9, 9}, 9},
        {"root sum twice", TestRootSum, {9, 9, 9, 9, 2}, 2},
        {"root sum of zeros", TestRootSum, {0, 0, 0}, 0},
        // runs, in list order, never sharing a number
        {"successive", TestSuccessive, {3, 4, 5}, 3},
        {"successive descending", TestSuccessive, {5, 4, 3}, 0},
        {"successive longest", TestSuccessive, {1, 2, 5, 6, 7}, 3},
        {"successive groups", TestSuccessiveGroups, {1, 2, 5, 6, 7}, 2},
        {"successive groups none", TestSuccessiveGroups, {1, 3, 5}, 0},
        {"runs never share", TestSuccessiveGroups, {1, 2, 2, 3}, 2},
        {"successive 2", TestSuccessive2, {1, 2, 5, 6, 7}, 1},
        {"successive 3", TestSuccessive3, {1, 2, 5, 6, 7}, 1},
        {"successive 4 of a run of 5", TestSuccessive4, {1, 2, 3, 4, 5}, 0},
        {"successive 5", TestSuccessive5, {1, 2, 3, 4, 5}, 1},
        {"odd successive needs no step", TestOddSuccessive, {1, 7, 3}, 3},
        {"odd successive none", TestOddSuccessive, {1, 2, 3}, 0},
        {"even successive", TestEvenSuccessive, {0, 4, 5}, 2},
        // extremes and distances
        {"minimum", TestMinimumNumber, {5, 2, 8}, 2},
        {"maximum", TestMaximumNumber, {5, 2, 8}, 8},
        {"first-last", TestFirstLastDistance, {5, 2, 8}, 6},
        {"max distance in list order", TestMaxDistance, {1, 9, 2}, 8},
        {"smallest distance in list order", TestSmallestDistance, {1, 9, 2}, 7},
        {"different distance", TestDifferentDistance, {3, 3, 3}, 1},
        {"different distance of one", TestDifferentDistance, {3}, 0},
        {"AC", TestAC, {1, 2, 3}, 2},
        {"AC of a pair", TestAC, {4, 4}, 1},
        {"AC of one", TestAC, {7}, 0},
        {"AC of none", TestAC, {}, 0},
        {"AC with large distances", TestAC, {0, 100, 200}, 2},
        {"same last drawn", SameAs({1, 2, 3}), {3, 2, 1}, 3},
        {"same last drawn counts its own repeats", SameAs({1, 1, 2}), {1, 5, 5}, 2},
        {"same last drawn of nothing", SameAs({}), {1, 2}, 0},
        // whole-ticket digits
        {"thousands", TestPosition1Digit, {1, 2, 3, 4}, 1},
        {"hundreds of 4", DigitAt(TestHundredDigit, 4), {1, 2, 3, 4}, 2},
        {"hundreds of 3", DigitAt(TestHundredDigit, 3), {1, 2, 3, 4}, 1},
        {"tens of 4", DigitAt(TestTenDigit, 4), {1, 2, 3, 4}, 3},
        {"tens of 3", DigitAt(TestTenDigit, 3), {1, 2, 3}, 2},
        {"units of 4", DigitAt(TestUnitDigit, 4), {1, 2, 3, 4}, 4},
        {"units of 3", DigitAt(TestUnitDigit, 3), {1, 2, 3}, 3},
        {"hundreds of 5 numbers", DigitAt(TestHundredDigit, 5), {1, 2, 3, 4, 5}, std::nullopt},
        // measures a too short list does not have: the test fails
        {"average of none", TestAverageValue, {}, std::nullopt},
        {"minimum of none", TestMinimumNumber, {}, std::nullopt},
        {"maximum of none", TestMaximumNumber, {}, std::nullopt},
        {"first-last of none", TestFirstLastDistance, {}, std::nullopt},
        {"different distance of none", TestDifferentDistance, {}, std::nullopt},
        {"max distance of one", TestMaxDistance, {4}, std::nullopt},
        {"smallest distance of one", TestSmallestDistance, {4}, std::nullopt},
        {"smallest distance of none", TestSmallestDistance, {}, std::nullopt},
    };
    return cases;
}

// SCOPED_TRACE tags any failure with the row label and its numbers. EXPECT_EQ compares optionals,
// so a nullopt row passes only when MeasureOf found no passing value.
TEST(SingleTicketTests, MeasureEveryKind) {
    for (const MeasureCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.test) + " of " + JoinNumbers(c.numbers));
        EXPECT_EQ(MeasureOf(c.fn, c.numbers), c.measure);
    }
}

TEST(SingleTicketTests, PassWhenAnyAllowedValueMatches) {
    const IntList numbers{1, 3, 3, 8};
    // The list measures 3 odd numbers, so an allowed list passes as soon as it holds 3 anywhere,
    // repeats included; {2, 4} holds no 3 and fails.
    EXPECT_TRUE(TestOddCount(numbers, IntList{0, 3}));
    EXPECT_TRUE(TestOddCount(numbers, IntList{3, 3}));
    EXPECT_FALSE(TestOddCount(numbers, IntList{2, 4}));
    // MeasureOf always allows exactly one value, so it never probes this case; each row, including
    // those with no measure, must fail when nothing is allowed.
    for (const MeasureCase& c : Cases()) {
        EXPECT_FALSE(c.fn(c.numbers, IntList{})) << c.test << ": an empty allowed list never passes";
    }
}

TEST(SingleTicketTests, DigitTestsReadOnlyWhenSomethingIsAllowed) {
    const IntList shortTicket{1, 2};
    // A digit test reads past the end of a ticket that is too short and throws std::out_of_range,
    // but only once an allowed value and a usable match count make it read at all.
    EXPECT_THROW(TestPosition1Digit(IntList{}, IntList{1}), std::out_of_range);
    EXPECT_THROW(TestHundredDigit(IntList{1}, IntList{1}, 4), std::out_of_range);
    EXPECT_THROW(TestTenDigit(shortTicket, IntList{1}, 4), std::out_of_range);
    EXPECT_THROW(TestUnitDigit(shortTicket, IntList{1}, 3), std::out_of_range);
    EXPECT_FALSE(TestUnitDigit(shortTicket, IntList{}, 3));
    EXPECT_FALSE(TestUnitDigit(shortTicket, IntList{1}, 5));  // no place for that count: nothing read
    EXPECT_NO_THROW(TestUnitDigit(IntList{1, 2, 3}, IntList{9}, 3));
}

}  // namespace
