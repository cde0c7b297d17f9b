// Every per-drawing value calculator.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "conditions/calculators.h"
#include "conditions/kindvalues.h"
#include "platform/convert.h"

namespace {

using Calc = std::function<TextList(const TextList&, const IntList&)>;

struct CalcCase {
    const char* name;
    Calc calc;
    TextList expected;
};

// Copies a brace list of C strings into a TextList, so expected rows can be written as T({"1",
// "2"}) and compared directly with calculator output.
TextList T(std::initializer_list<const char*> texts) { return TextList(texts.begin(), texts.end()); }

// A history of one line per numbers text (each under a dummy date label).
DrawingHistory H(const TextList& texts) {
    std::vector<std::string> lines;
    // Each numbers text gets a date label in front, so an empty text becomes a date-only line
    // rather than a missing line, and "null" passes through as the numbers text.
    for (const auto& t : texts) lines.push_back("1/1/2000 " + t);
    return DrawingHistory(std::move(lines));
}

// A calculator run over the whole history of the texts, as value texts.
template <class F, class... Args>
TextList Texts(F calc, const TextList& drawings, const Args&... args) {
    // The history is kept as a local because the range comes from h.all() on that same object; the
    // values are then turned into texts so every expectation compares strings.
    const DrawingHistory h = H(drawings);
    return ValuesToTexts(calc(h, h.all(), args...));
}
// Each overload fixes one calculator shape: positions only, positions plus an int, or a group plus
// positions. The template handles the others, such as calculators that take only the history and
// range or only a count.
TextList Texts(ValueList (*calc)(const DrawingHistory&, DrawingRange, const IntList&), const TextList& d,
               const IntList& p) {
    const DrawingHistory h = H(d);
    return ValuesToTexts(calc(h, h.all(), p));
}
// The trailing int is passed after the positions, for example the digit for CalcUnitsCountSeries
// or the FromNumber bound for the high and low sums.
TextList Texts(ValueList (*calc)(const DrawingHistory&, DrawingRange, const IntList&, int), const TextList& d,
               const IntList& p, int k) {
    const DrawingHistory h = H(d);
    return ValuesToTexts(calc(h, h.all(), p, k));
}
// The group list comes before the positions, in the same order CalcGroupCountSeries takes them.
TextList Texts(ValueList (*calc)(const DrawingHistory&, DrawingRange, const IntList&, const IntList&),
               const TextList& d, const IntList& group, const IntList& p) {
    const DrawingHistory h = H(d);
    return ValuesToTexts(calc(h, h.all(), group, p));
}

// A positions calculator as a table entry.
Calc On(ValueList (*calc)(const DrawingHistory&, DrawingRange, const IntList&)) {
    // The function pointer is captured by value, so the lambda stored in the table does not depend
    // on On's frame after On returns.
    return [calc](const TextList& d, const IntList& p) { return Texts(calc, d, p); };
}

// A small Pick 3 history, positions 1 2 3.
const TextList kPick3{"3 0 7", "1 2 3", "9 9 9", "5 4 3", "0 0 8"};
// A small Pick 4 history, positions 1 2 3 4.
const TextList kPick4{"1 2 3 4", "4 4 0 9", "7 2 9 2", "8 9 0 1"};

// Expected values are traced on kPick3 with positions 1 2 3. For "3 0 7", NumberSum is 10 and
// AverageValue is 10/3, truncated to 3. For "9 9 9", NumberSum is 27 and RootSum reduces 27 to 2+7
// = 9.
std::vector<CalcCase> Pick3Cases() {
    // The group 0..4 is counted entry by entry against the picked numbers. "3 0 7" contains the
    // entries 3 and 0, giving 2. "0 0 8" contains only the entry 0, giving 1, even though 0 is
    // drawn twice.
    const IntList g{0, 1, 2, 3, 4};
    return {
        {"Odd", On(CalcOddSeries), T({"2", "2", "3", "2", "0"})},
        {"Even", On(CalcEvenSeries), T({"1", "1", "0", "1", "3"})},
        {"High", On(CalcHighSeries), T({"1", "0", "3", "1", "1"})},
        {"Low", On(CalcLowSeries), T({"2", "3", "0", "2", "2"})},
        {"Prime", On(CalcPrimeSeries), T({"2", "2", "0", "2", "0"})},
        {"NumberSum", On(CalcNumberSumSeries), T({"10", "6", "27", "12", "8"})},
        {"AverageValue", On(CalcAverageValueSeries), T({"3", "2", "9", "4", "2"})},
        {"UnitNumberSum", On(CalcUnitNumberSumSeries), T({"10", "6", "27", "12", "8"})},
        {"UnitNumberDifferent", On(CalcUnitNumberDifferentSeries), T({"3", "3", "1", "3", "2"})},
        {"UnitsCount0", [](auto& d, auto& p) { return Texts(CalcUnitsCountSeries, d, p, 0); },
         T({"1", "0", "0", "0", "2"})},
        {"UnitsCount3", [](auto& d, auto& p) { return Texts(CalcUnitsCountSeries, d, p, 3); },
         T({"1", "1", "0", "1", "0"})},
        {"UnitsCount9", [](auto& d, auto& p) { return Texts(CalcUnitsCountSeries, d, p, 9); },
         T({"0", "0", "3", "0", "0"})},
        {"RootSum", On(CalcRootSumSeries), T({"1", "6", "9", "3", "8"})},
        {"Successive", On(CalcSuccessiveSeries), T({"0", "3", "0", "0", "0"})},
        {"SuccessiveGroups", On(CalcSuccessiveGroupsSeries), T({"0", "1", "0", "0", "0"})},
        {"OddSuccessive", On(CalcOddSuccessiveSeries), T({"0", "0", "3", "0", "0"})},
        {"EvenSuccessive", On(CalcEvenSuccessiveSeries), T({"0", "0", "0", "0", "3"})},
        {"MinimumNumber", On(CalcMinimumNumberSeries), T({"0", "1", "9", "3", "0"})},
        {"MaximumNumber", On(CalcMaximumNumberSeries), T({"7", "3", "9", "5", "8"})},
        {"FirstLastDistance", On(CalcFirstLastDistanceSeries), T({"7", "2", "0", "2", "8"})},
        {"MaxDistance", On(CalcMaxDistanceSeries), T({"7", "1", "0", "1", "8"})},
        {"SmallestDistance", On(CalcSmallestDistanceSeries), T({"3", "1", "0", "1", "0"})},
        {"DifferentDistance", On(CalcDifferentDistanceSeries), T({"2", "1", "1", "1", "2"})},
        {"AC", On(CalcACSeries), T({"3", "2", "1", "2", "2"})},
        {"SameLastDrawn", On(CalcSameLastDrawnSeries), T({"1", "0", "0", "0"})},
        {"GroupCount", [g](auto& d, auto& p) { return Texts(CalcGroupCountSeries, d, g, p); },
         T({"2", "3", "0", "2", "1"})},
        {"DifferentNumberCount", [](auto& d, auto&) { return Texts(CalcDifferentNumberCountSeries, d); },
         T({"3", "3", "1", "3", "2"})},
        {"Position1", [](auto& d, auto&) { return Texts(CalcFirstPositionSeries, d); }, T({"3", "1", "9", "5", "0"})},
        {"Hundred", [](auto& d, auto&) { return Texts(CalcHundredSeries, d, 3); }, T({"3", "1", "9", "5", "0"})},
        {"Ten", [](auto& d, auto&) { return Texts(CalcTenSeries, d, 3); }, T({"0", "2", "9", "4", "0"})},
        {"Unit", [](auto& d, auto&) { return Texts(CalcUnitSeries, d, 3); }, T({"7", "3", "9", "3", "8"})},
        {"Successive2", [](auto& d, auto& p) { return Texts(CalcSuccessiveKSeries, d, p, 2); },
         T({"0", "0", "0", "0", "0"})},
        {"Successive3", [](auto& d, auto& p) { return Texts(CalcSuccessiveKSeries, d, p, 3); },
         T({"0", "1", "0", "0", "0"})},
        {"PrimeSum", On(CalcPrimeSumSeries), T({"10", "5", "0", "8", "0"})},
        {"OddNumbersSum", On(CalcOddNumbersSumSeries), T({"10", "4", "27", "8", "0"})},
        {"EvenNumbersSum", On(CalcEvenNumbersSumSeries), T({"0", "2", "0", "4", "8"})},
        {"HighNumbersSum", [](auto& d, auto& p) { return Texts(CalcHighNumbersSumSeries, d, p, 9); },
         T({"7", "0", "27", "5", "8"})},
        {"LowNumbersSum", [](auto& d, auto& p) { return Texts(CalcLowNumbersSumSeries, d, p, 9); },
         T({"3", "6", "0", "7", "0"})},
    };
}

// Expected values are traced on kPick4 with positions 1 to 4. AverageValue of "4 4 0 9" is 17/4,
// truncated to 4. Hundred, Ten and Unit with count 4 read positions 2, 3 and 4, so "8 9 0 1" gives
// 9, 0 and 1.
std::vector<CalcCase> Pick4Cases() {
    // Under the same entry-by-entry rule, "4 4 0 9" contains the entries 0 and 4, so it counts 2,
    // and "7 2 9 2" contains only the entry 2, so it counts 1.
    const IntList g{0, 1, 2, 3, 4};
    return {
        {"Odd", On(CalcOddSeries), T({"2", "1", "2", "2"})},
        {"Even", On(CalcEvenSeries), T({"2", "3", "2", "2"})},
        {"High", On(CalcHighSeries), T({"0", "1", "2", "2"})},
        {"Low", On(CalcLowSeries), T({"4", "3", "2", "2"})},
        {"Prime", On(CalcPrimeSeries), T({"2", "0", "3", "0"})},
        {"NumberSum", On(CalcNumberSumSeries), T({"10", "17", "20", "18"})},
        {"AverageValue", On(CalcAverageValueSeries), T({"2", "4", "5", "4"})},
        {"UnitNumberSum", On(CalcUnitNumberSumSeries), T({"10", "17", "20", "18"})},
        {"UnitNumberDifferent", On(CalcUnitNumberDifferentSeries), T({"4", "3", "3", "4"})},
        {"UnitsCount2", [](auto& d, auto& p) { return Texts(CalcUnitsCountSeries, d, p, 2); }, T({"1", "0", "2", "0"})},
        {"UnitsCount4", [](auto& d, auto& p) { return Texts(CalcUnitsCountSeries, d, p, 4); }, T({"1", "2", "0", "0"})},
        {"RootSum", On(CalcRootSumSeries), T({"1", "8", "2", "9"})},
        {"Successive", On(CalcSuccessiveSeries), T({"4", "0", "0", "2"})},
        {"SuccessiveGroups", On(CalcSuccessiveGroupsSeries), T({"1", "0", "0", "2"})},
        {"OddSuccessive", On(CalcOddSuccessiveSeries), T({"0", "0", "0", "0"})},
        {"EvenSuccessive", On(CalcEvenSuccessiveSeries), T({"0", "3", "0", "0"})},
        {"MinimumNumber", On(CalcMinimumNumberSeries), T({"1", "0", "2", "0"})},
        {"MaximumNumber", On(CalcMaximumNumberSeries), T({"4", "9", "9", "9"})},
        {"FirstLastDistance", On(CalcFirstLastDistanceSeries), T({"3", "9", "7", "9"})},
        {"MaxDistance", On(CalcMaxDistanceSeries), T({"1", "9", "7", "9"})},
        {"SmallestDistance", On(CalcSmallestDistanceSeries), T({"1", "0", "5", "1"})},
        {"DifferentDistance", On(CalcDifferentDistanceSeries), T({"1", "3", "2", "2"})},
        {"AC", On(CalcACSeries), T({"3", "4", "4", "4"})},
        {"SameLastDrawn", On(CalcSameLastDrawnSeries), T({"2", "1", "1"})},
        {"GroupCount", [g](auto& d, auto& p) { return Texts(CalcGroupCountSeries, d, g, p); }, T({"4", "2", "1", "2"})},
        {"DifferentNumberCount", [](auto& d, auto&) { return Texts(CalcDifferentNumberCountSeries, d); },
         T({"4", "3", "3", "4"})},
        {"Position1", [](auto& d, auto&) { return Texts(CalcFirstPositionSeries, d); }, T({"1", "4", "7", "8"})},
        {"Hundred", [](auto& d, auto&) { return Texts(CalcHundredSeries, d, 4); }, T({"2", "4", "2", "9"})},
        {"Ten", [](auto& d, auto&) { return Texts(CalcTenSeries, d, 4); }, T({"3", "0", "9", "0"})},
        {"Unit", [](auto& d, auto&) { return Texts(CalcUnitSeries, d, 4); }, T({"4", "9", "2", "1"})},
        {"Successive2", [](auto& d, auto& p) { return Texts(CalcSuccessiveKSeries, d, p, 2); },
         T({"0", "0", "0", "2"})},
        {"Successive4", [](auto& d, auto& p) { return Texts(CalcSuccessiveKSeries, d, p, 4); },
         T({"1", "0", "0", "0"})},
        {"PrimeSum", On(CalcPrimeSumSeries), T({"5", "0", "11", "0"})},
        {"OddNumbersSum", On(CalcOddNumbersSumSeries), T({"4", "9", "16", "10"})},
        {"EvenNumbersSum", On(CalcEvenNumbersSumSeries), T({"6", "8", "4", "8"})},
        {"HighNumbersSum", [](auto& d, auto& p) { return Texts(CalcHighNumbersSumSeries, d, p, 9); },
         T({"0", "9", "16", "17"})},
        {"LowNumbersSum", [](auto& d, auto& p) { return Texts(CalcLowNumbersSumSeries, d, p, 9); },
         T({"10", "8", "4", "1"})},
    };
}

// Two fixtures are needed because the Pick 3 suite runs extra checks that use kPick3 and three
// positions, while the Pick 4 table runs only the value check.
class Pick3Calculators : public testing::TestWithParam<CalcCase> {};
class Pick4Calculators : public testing::TestWithParam<CalcCase> {};

// gtest uses the row name as the test name, so each name in a table must be unique and made only
// of ASCII letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<CalcCase>& info) { return info.param.name; }

TEST_P(Pick3Calculators, Values) {
    // The fixed positions are passed to every row, but rows built with an ignored second
    // parameter, such as Position1 or Hundred, do not read them.
    const IntList positions{1, 2, 3};
    EXPECT_EQ(GetParam().calc(kPick3, positions), GetParam().expected);
}

TEST_P(Pick4Calculators, Values) {
    const IntList positions{1, 2, 3, 4};
    EXPECT_EQ(GetParam().calc(kPick4, positions), GetParam().expected);
}

// Every member: an empty drawing list gives an empty value list; the frame trims.
TEST_P(Pick3Calculators, EmptyListAndTrimmedTexts) {
    // Even with positions given, no drawings must mean no values. This holds for SameLastDrawn
    // too, which normally yields one value fewer than there are drawings.
    EXPECT_TRUE(GetParam().calc({}, {1, 2, 3}).empty());
    TextList padded;
    // Leading spaces and tabs and a trailing carriage return and newline are added around each
    // text; the rows must still give the same values as the unpadded history.
    for (const auto& t : kPick3) padded.push_back(" \t" + t + " \r\n");
    EXPECT_EQ(GetParam().calc(padded, {1, 2, 3}), GetParam().expected);
}

// Every member: a text that is no number list fails the whole call.
TEST_P(Pick3Calculators, BadTextThrowsConvertError) {
    // The double space in the second text fails the whole call, even though the first text parses
    // and could have produced a value.
    const TextList bad{"1 2 3", "1  2 3"};
    EXPECT_THROW(GetParam().calc(bad, {1, 2, 3}), ConvertError);
    try {
        // A single bad token fails even a call with one position, and the error message quotes
        // that token.
        GetParam().calc({"4 x 6"}, {1});
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

// ValuesIn copies the table that Pick3Cases builds. Each row then runs through every TEST_P of its
// fixture, under the name CaseName gives it.
INSTANTIATE_TEST_SUITE_P(Table, Pick3Calculators, testing::ValuesIn(Pick3Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Table, Pick4Calculators, testing::ValuesIn(Pick4Cases()), CaseName);

// ---- ---------------------------------------------------------

TEST(CountAndSumCalculators, PositionsOrderRepeatsAndRange) {
    // Positions may repeat: {1, 1} picks 4 twice, so the sum is 8.
    EXPECT_EQ(Texts(CalcNumberSumSeries, {"4 5 6"}, {1, 1}), T({"8"}));
    EXPECT_EQ(Texts(CalcMaxDistanceSeries, {"4 5 6"}, {3, 1}), T({"2"}));  // picks 6 4
    // Positions are 1-based and unchecked. Both 5, past the end of the drawing, and 0 pick
    // nothing, so the sum is 0.
    EXPECT_EQ(Texts(CalcNumberSumSeries, {"4 5 6"}, {5}), T({"0"}));
    EXPECT_EQ(Texts(CalcNumberSumSeries, {"4 5 6"}, {0}), T({"0"}));
    // No positions means no picked numbers, so even an all-odd drawing counts 0 odd.
    EXPECT_EQ(Texts(CalcOddSeries, {"1 3 5", "7 9 1"}, {}), T({"0", "0"}));
}

TEST(CountAndSumCalculators, SevenSevenSeven) {
    const TextList d{"7 7 7"};
    const IntList p{1, 2, 3};
    EXPECT_EQ(Texts(CalcOddSeries, d, p), T({"3"}));
    EXPECT_EQ(Texts(CalcEvenSeries, d, p), T({"0"}));
    EXPECT_EQ(Texts(CalcHighSeries, d, p), T({"3"}));
    EXPECT_EQ(Texts(CalcLowSeries, d, p), T({"0"}));
    EXPECT_EQ(Texts(CalcPrimeSeries, d, p), T({"3"}));
    EXPECT_EQ(Texts(CalcNumberSumSeries, d, p), T({"21"}));
    EXPECT_EQ(Texts(CalcAverageValueSeries, d, p), T({"7"}));
    EXPECT_EQ(Texts(CalcUnitNumberSumSeries, d, p), T({"21"}));
    EXPECT_EQ(Texts(CalcUnitNumberDifferentSeries, d, p), T({"1"}));
    // Only k = 7 finds the three sevens. Every other digit from 0 to 9 must give 0, and k is
    // streamed into the failure message.
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(Texts(CalcUnitsCountSeries, d, p, k), T({k == 7 ? "3" : "0"})) << k;
    // The sum 21 reduces to 2+1 = 3.
    EXPECT_EQ(Texts(CalcRootSumSeries, d, p), T({"3"}));
}

TEST(CountAndSumCalculators, SingleNumbersAndRoots) {
    EXPECT_EQ(Texts(CalcEvenSeries, {"8", "0"}, {1}), T({"1", "1"}));
    // The expected values split high from low between 4 and 5: 5 counts as high, 4 as low.
    EXPECT_EQ(Texts(CalcHighSeries, {"8", "5", "4"}, {1}), T({"1", "1", "0"}));
    EXPECT_EQ(Texts(CalcLowSeries, {"0", "4", "5"}, {1}), T({"1", "1", "0"}));
    EXPECT_EQ(Texts(CalcPrimeSeries, {"8", "0", "1", "2"}, {1}), T({"0", "0", "0", "1"}));
    // Averages truncate: "1 2" gives 3/2 = 1, and "9 9 8" gives 26/3 = 8.
    EXPECT_EQ(Texts(CalcAverageValueSeries, {"8", "1 2", "9 9 8"}, {1, 2, 3}), T({"8", "1", "8"}));
    // Reduction repeats until one digit is left: "9 9 1" sums to 19, then 10, then 1, and "9 9 9
    // 9" sums to 36, then 9. An empty sum stays 0.
    EXPECT_EQ(Texts(CalcRootSumSeries, {"8", "0", "9 9 9 9", "1 0 0", "9 9 1"}, {1, 2, 3, 4}),
              T({"8", "0", "9", "1", "1"}));
    EXPECT_EQ(Texts(CalcNumberSumSeries, {"9 9 9 9"}, {1, 2, 3, 4}), T({"36"}));
    EXPECT_EQ(Texts(CalcAverageValueSeries, {"9 9 9 9"}, {1, 2, 3, 4}), T({"9"}));
}

TEST(CountAndSumCalculators, TwoDigitNumbers) {
    EXPECT_EQ(Texts(CalcUnitNumberSumSeries, {"12 7", "123 47"}, {1, 2}), T({"9", "9"}));
    EXPECT_EQ(Texts(CalcUnitNumberDifferentSeries, {"12 2 7"}, {1, 2, 3}), T({"2"}));
    EXPECT_EQ(Texts(CalcUnitsCountSeries, {"12 2 7"}, {1, 2, 3}, 2), T({"1"}));
}

TEST(CountAndSumCalculators, EmptyPickGivesZero) {
    // A date-only line (empty numbers text), "null", or no position within the drawing.
    const TextList d{"", "null", "  ", "1 2 3"};
    const IntList p{5};
    for (const auto& calc :
         {CalcOddSeries, CalcEvenSeries, CalcHighSeries, CalcLowSeries, CalcPrimeSeries, CalcNumberSumSeries,
          CalcAverageValueSeries, CalcUnitNumberSumSeries, CalcUnitNumberDifferentSeries, CalcRootSumSeries}) {
        // Position 5 lies past every drawing here, so each count or sum sees no numbers and gives
        // 0 for each of the four lines.
        EXPECT_EQ(Texts(calc, d, p), T({"0", "0", "0", "0"}));
    }
    EXPECT_EQ(Texts(CalcUnitsCountSeries, d, p, 0), T({"0", "0", "0", "0"}));
}

// ---- ---------------------------------------------------------

std::string One(ValueList (*calc)(const DrawingHistory&, DrawingRange, const IntList&), const char* drawing,
                IntList positions = {1, 2, 3, 4}) {
    // A result with other than one value comes back as "?", so a wrong value count shows up as an
    // ordinary mismatch instead of an out-of-range read.
    const TextList values = Texts(calc, {drawing}, positions);
    return values.size() == 1 ? values[0] : "?";
}

TEST(RunAndDistanceCalculators, Stretches) {
    // In these cases the value matches the longest run of +1 steps in pick order. "3 4 5" is one
    // run of 3. "1 2 7 8" has two runs of 2, giving 2 and 2 groups. A descending run counts
    // nothing.
    EXPECT_EQ(One(CalcSuccessiveSeries, "3 4 5"), "3");
    EXPECT_EQ(One(CalcSuccessiveGroupsSeries, "3 4 5"), "1");
    EXPECT_EQ(One(CalcSuccessiveSeries, "5 4 3"), "0");
    EXPECT_EQ(One(CalcSuccessiveGroupsSeries, "5 4 3"), "0");
    EXPECT_EQ(One(CalcSuccessiveSeries, "1 2 7 8"), "2");
    EXPECT_EQ(One(CalcSuccessiveGroupsSeries, "1 2 7 8"), "2");
    // The repeated 3 breaks "2 3 3 4" into two runs of 2.
    EXPECT_EQ(One(CalcSuccessiveSeries, "2 3 3 4"), "2");
    EXPECT_EQ(One(CalcSuccessiveGroupsSeries, "2 3 3 4"), "2");
    // 9 followed by 0 is not treated as a step, so nothing wraps around.
    EXPECT_EQ(One(CalcSuccessiveSeries, "9 0"), "0");
    // Odd and even runs follow neighbouring numbers of the same parity: "1 3 5" and "8 4 6" each
    // give 3, while "1 2 3" gives 0 because 2 separates the odd numbers.
    EXPECT_EQ(One(CalcOddSuccessiveSeries, "1 3 5"), "3");
    EXPECT_EQ(One(CalcEvenSuccessiveSeries, "1 3 5"), "0");
    EXPECT_EQ(One(CalcOddSuccessiveSeries, "1 2 3"), "0");
    EXPECT_EQ(One(CalcEvenSuccessiveSeries, "1 2 3"), "0");
    EXPECT_EQ(One(CalcEvenSuccessiveSeries, "0 2"), "2");
    EXPECT_EQ(One(CalcEvenSuccessiveSeries, "8 4 6"), "3");
    EXPECT_EQ(One(CalcOddSuccessiveSeries, "7 1"), "2");
}

TEST(RunAndDistanceCalculators, SingleNumber) {
    for (auto calc :
         {CalcSuccessiveSeries, CalcSuccessiveGroupsSeries, CalcOddSuccessiveSeries, CalcEvenSuccessiveSeries,
          CalcDifferentDistanceSeries, CalcACSeries, CalcFirstLastDistanceSeries}) {
        // One number has no neighbour and no pair, so every run, distance and AC value is 0.
        EXPECT_EQ(One(calc, "6"), "0");
    }
    EXPECT_EQ(One(CalcMinimumNumberSeries, "6"), "6");
    EXPECT_EQ(One(CalcMaximumNumberSeries, "6"), "6");
}

TEST(RunAndDistanceCalculators, ExtremesAndDistances) {
    EXPECT_EQ(One(CalcMinimumNumberSeries, "7 2 9"), "2");
    EXPECT_EQ(One(CalcMaximumNumberSeries, "7 2 9"), "9");
    // The expected value is the largest picked number minus the smallest, 9 - 2 = 7, not the
    // distance from first to last.
    EXPECT_EQ(One(CalcFirstLastDistanceSeries, "7 2 9"), "7");
    EXPECT_EQ(One(CalcMaxDistanceSeries, "7 2 9"), "7");
    // Neighbour distances here are 5 and 7, so the smallest is 5. The pair 7 and 9, which are not
    // neighbours, does not count.
    EXPECT_EQ(One(CalcSmallestDistanceSeries, "7 2 9"), "5");
    // The neighbour distances 5 and 7 are two different values. In "1 3 5" the distances 2 and 2
    // are one value, and in "3 3" the single distance 0 is one value.
    EXPECT_EQ(One(CalcDifferentDistanceSeries, "7 2 9"), "2");
    EXPECT_EQ(One(CalcDifferentDistanceSeries, "1 3 5"), "1");
    EXPECT_EQ(One(CalcDifferentDistanceSeries, "3 3"), "1");
}

TEST(RunAndDistanceCalculators, AC) {
    // These values match the count of distinct differences over all pairs. "1 2 3" has differences
    // 1, 2, 1, giving 2. "0 1 3 7" has 1, 3, 7, 2, 6, 4, giving 6. "5 5 5" has only 0, giving 1.
    EXPECT_EQ(One(CalcACSeries, "1 2 3"), "2");
    EXPECT_EQ(One(CalcACSeries, "1 1 2"), "2");
    EXPECT_EQ(One(CalcACSeries, "5 5 5"), "1");
    EXPECT_EQ(One(CalcACSeries, "0 1 3 7"), "6");
}

// Values are remembered per pick of digits over a long history: the same
// digits picked from a shorter drawing, or numbers above 9, keep values of
// their own.
TEST(RunAndDistanceCalculators, RepeatedPicksOfOtherLengthsKeepTheirOwnValues) {
    const TextList drawings{"1 2", "1 2 3", "0 1 2", "1 2", "12 13 14", "1 2 3 4"};
    const auto repeated = [](const TextList& texts) {
        TextList all;
        // Six drawings repeated 2000 times give 12000, so the same picks recur thousands of times
        // across drawings of different lengths.
        for (int i = 0; i < 2000; ++i) all.insert(all.end(), texts.begin(), texts.end());
        return all;
    };
    const TextList history = repeated(drawings);  // more drawings than picks of up to four digits
    const IntList positions{1, 2, 3, 4};
    EXPECT_EQ(Texts(CalcSuccessiveSeries, history, positions), repeated(T({"2", "3", "3", "2", "3", "4"})));
    EXPECT_EQ(Texts(CalcACSeries, history, positions), repeated(T({"1", "2", "2", "1", "2", "3"})));
    // The group {0, 12} finds 0 in "0 1 2" and 12 in "12 13 14", and no entry in the others.
    EXPECT_EQ(Texts(CalcGroupCountSeries, history, IntList{0, 12}, positions),
              repeated(T({"0", "0", "1", "0", "1", "0"})));
}

TEST(RunAndDistanceCalculators, SameLastDrawn) {
    // Each number of the later drawing that also appears in the earlier one counts: 1 and 1 from
    // "1 1 2" are both found in "1 3 5", giving 2. In the reverse order only 1 is found, giving 1.
    EXPECT_EQ(Texts(CalcSameLastDrawnSeries, {"1 3 5", "1 1 2"}, {1, 2, 3}), T({"2"}));
    EXPECT_EQ(Texts(CalcSameLastDrawnSeries, {"1 1 2", "1 3 5"}, {1, 2, 3}), T({"1"}));
    EXPECT_TRUE(Texts(CalcSameLastDrawnSeries, {"1 2 3"}, {1, 2, 3}).empty());
    EXPECT_TRUE(Texts(CalcSameLastDrawnSeries, {}, {1, 2, 3}).empty());
    // The first drawing has nothing before it, so three drawings yield two values.
    EXPECT_EQ(Texts(CalcSameLastDrawnSeries, {"1 2 3", "3 2 1", "4 5 6"}, {1, 2, 3}).size(), 2u);
    // An empty line shares nothing with either neighbour, so both comparisons give 0.
    EXPECT_EQ(Texts(CalcSameLastDrawnSeries, {"1 2 3", "", "1 2 3"}, {1, 2, 3}), T({"0", "0"}));
    // A single bad text still fails, even when it gives no value.
    EXPECT_THROW(Texts(CalcSameLastDrawnSeries, {"1 x"}, {1}), ConvertError);
}

TEST(RunAndDistanceCalculators, PositionOrder) {
    // Positions set the order of the picks: {1, 3, 2} reads 3, 6, 4, which has no +1 step and a
    // largest neighbour distance of 3. AC ignores order.
    EXPECT_EQ(One(CalcSuccessiveSeries, "3 4 6", {1, 2, 3}), "2");
    EXPECT_EQ(One(CalcMaxDistanceSeries, "3 4 6", {1, 2, 3}), "2");
    EXPECT_EQ(One(CalcSuccessiveSeries, "3 4 6", {1, 3, 2}), "0");
    EXPECT_EQ(One(CalcMaxDistanceSeries, "3 4 6", {1, 3, 2}), "3");
    EXPECT_EQ(One(CalcACSeries, "3 4 6", {1, 3, 2}), One(CalcACSeries, "3 4 6", {1, 2, 3}));
    // Positions {3, 1} pick 6 and 3, and the result is 6 - 3 = 3.
    EXPECT_EQ(One(CalcFirstLastDistanceSeries, "3 4 6", {3, 1}), "3");
}

// Values that would divide by zero are 0: nothing divides by zero or reads an empty list.
TEST(RunAndDistanceCalculators, MendedEmptyAndShortPicks) {
    const TextList d{"", "null", "5", "1 2 3"};
    // With no positions, nothing is picked, and the minimum, maximum and spread all fall back to
    // 0.
    EXPECT_EQ(Texts(CalcMinimumNumberSeries, d, {}), T({"0", "0", "0", "0"}));
    EXPECT_EQ(Texts(CalcMaximumNumberSeries, d, {}), T({"0", "0", "0", "0"}));
    EXPECT_EQ(Texts(CalcFirstLastDistanceSeries, d, {}), T({"0", "0", "0", "0"}));
    EXPECT_EQ(Texts(CalcMinimumNumberSeries, d, {1}), T({"0", "0", "5", "1"}));
    // "5" alone has no neighbour distance, so the result is 0. "1 2 3" has distances 1 and 1.
    EXPECT_EQ(Texts(CalcMaxDistanceSeries, d, {1, 2, 3}), T({"0", "0", "0", "1"}));
    EXPECT_EQ(Texts(CalcSmallestDistanceSeries, d, {1, 2, 3}), T({"0", "0", "0", "1"}));
    // "5" averages 5/1 = 5 and "1 2 3" averages 6/3 = 2. The empty lines divide nothing and give
    // 0.
    EXPECT_EQ(Texts(CalcAverageValueSeries, d, {1, 2, 3}), T({"0", "0", "5", "2"}));
    EXPECT_EQ(Texts(CalcDifferentDistanceSeries, d, {1, 2, 3}), T({"0", "0", "0", "1"}));
    EXPECT_EQ(Texts(CalcACSeries, d, {1, 2, 3}), T({"0", "0", "0", "2"}));
}

// ---- ---------------------------------------------------------

TEST(PositionDigitCalculators, GroupCount) {
    // The group is counted entry by entry. In "4 0 4", the entries 0 and 4 are found, giving 2
    // although 4 is drawn twice. For "1 5 7", the group {1, 1, 2} finds 1 twice, giving 2.
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"4 0 4"}, {0, 1, 2, 3, 4}, {1, 2, 3}), T({"2"}));
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"1 5 7"}, {1, 1, 2}, {1, 2, 3}), T({"2"}));
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"1 5 7"}, {}, {1, 2, 3}), T({"0"}));
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"1 5 7"}, {8, 9}, {1, 2, 3}), T({"0"}));
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"7"}, {7}, {1}), T({"1"}));
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"7"}, {6}, {1}), T({"0"}));
}

TEST(PositionDigitCalculators, DifferentNumberCount) {
    // Each drawing counts its distinct numbers, so "1 2 1 2" gives 2. This calculator takes no
    // positions and reads the whole drawing.
    EXPECT_EQ(Texts(CalcDifferentNumberCountSeries, {"7 7 7", "1 2 1 2", "1 2 3 4", "", "null"}),
              T({"1", "2", "4", "0", "0"}));
}

TEST(PositionDigitCalculators, PositionDigits) {
    EXPECT_EQ(Texts(CalcFirstPositionSeries, {"3 0 7", "1 2 3 4"}), T({"3", "1"}));
    // With count 3, Hundred, Ten and Unit read positions 1, 2 and 3. With count 4 they read
    // positions 2, 3 and 4, so "1 2 3 4" gives 2, 3 and 4.
    EXPECT_EQ(Texts(CalcHundredSeries, {"3 0 7"}, 3), T({"3"}));
    EXPECT_EQ(Texts(CalcTenSeries, {"3 0 7"}, 3), T({"0"}));
    EXPECT_EQ(Texts(CalcUnitSeries, {"3 0 7"}, 3), T({"7"}));
    EXPECT_EQ(Texts(CalcHundredSeries, {"1 2 3 4"}, 4), T({"2"}));
    EXPECT_EQ(Texts(CalcTenSeries, {"1 2 3 4"}, 4), T({"3"}));
    EXPECT_EQ(Texts(CalcUnitSeries, {"1 2 3 4"}, 4), T({"4"}));
    EXPECT_EQ(Texts(CalcHundredSeries, {"1 2 3 4"}, 3), T({"1"}));
    EXPECT_EQ(Texts(CalcTenSeries, {"1 2 3 4"}, 3), T({"2"}));
    EXPECT_EQ(Texts(CalcUnitSeries, {"1 2 3 4"}, 3), T({"3"}));
    // A one-number drawing with count 3 still gives a Hundred value from its first number.
    EXPECT_EQ(Texts(CalcHundredSeries, {"5"}, 3), T({"5"}));
    // Only the counts 3 and 4 produce values. Other counts give an empty list even when there are
    // drawings.
    for (int count : {0, 2, 5}) {
        EXPECT_TRUE(Texts(CalcHundredSeries, {"1 2 3", "4 5 6"}, count).empty());
        EXPECT_TRUE(Texts(CalcTenSeries, {"1 2 3", "4 5 6"}, count).empty());
        EXPECT_TRUE(Texts(CalcUnitSeries, {"1 2 3", "4 5 6"}, count).empty());
    }
}

TEST(PositionDigitCalculators, PositionDigitFailures) {
    try {
        // "1 2 3 4" is read without trouble. "3 0 7" has no fourth number, so the call throws, and
        // the message quotes that text and position.
        Texts(CalcUnitSeries, {"1 2 3 4", "3 0 7"}, 4);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The drawing \"3 0 7\" has no number at position 4.");
    }
    // An empty line or "null" has no first number, so it throws instead of giving 0 the way the
    // count calculators do.
    EXPECT_THROW(Texts(CalcFirstPositionSeries, {"1 2 3", ""}), std::out_of_range);
    EXPECT_THROW(Texts(CalcFirstPositionSeries, {"null"}), std::out_of_range);
    // Every text is parsed before a value is read: a bad text after a short one wins.
    EXPECT_THROW(Texts(CalcFirstPositionSeries, {"", "1 x"}), ConvertError);
    // Parsing fails before the unsupported count of 5 could give an empty result.
    EXPECT_THROW(Texts(CalcUnitSeries, {"1 x"}, 5), ConvertError);
}

TEST(PositionDigitCalculators, SuccessiveK) {
    auto k = [](const char* drawing, int length, IntList positions = {1, 2, 3, 4}) {
        // at(0) throws if no value comes back, so a missing value fails the test loudly instead of
        // reading past the end.
        return Texts(CalcSuccessiveKSeries, {drawing}, positions, length).at(0);
    };
    // Only runs of exactly the given length count: "1 2 3" is one run of 3, so length 2 gives 0.
    // "1 2 5 6" has two runs of 2.
    EXPECT_EQ(k("1 2 3", 2), "0");
    EXPECT_EQ(k("1 2 3", 3), "1");
    EXPECT_EQ(k("1 2 5 6", 2), "2");
    EXPECT_EQ(k("1 2 2 3", 2), "2");
    // The runs are 8 9 and 0 1. The step from 9 to 0 does not join them.
    EXPECT_EQ(k("8 9 0 1", 2), "2");
    // A descending drawing, a single number and an empty line give 0 for every length, including
    // lengths below 1.
    for (int length = -1; length <= 5; ++length) {
        EXPECT_EQ(k("3 2 1", length), "0");
        EXPECT_EQ(k("7", length), "0");
        EXPECT_EQ(k("", length), "0");
    }
    EXPECT_EQ(k("1 2", 1), "0");
    // Reversed positions read 5 4 3, which has no +1 run.
    EXPECT_EQ(k("3 4 5", 3, {3, 2, 1}), "0");
    EXPECT_EQ(k("3 4 5", 3, {1, 2, 3}), "1");
}

TEST(PositionDigitCalculators, ConditionalSums) {
    const TextList d{"2 3 4 9", "0 1", "", "7"};
    const IntList p{1, 2, 3, 4};
    // Only 2, 3 and 7 are summed as primes, so "2 3 4 9" gives 5. The empty line gives 0.
    EXPECT_EQ(Texts(CalcPrimeSumSeries, d, p), T({"5", "0", "0", "7"}));
    EXPECT_EQ(Texts(CalcOddNumbersSumSeries, d, p), T({"12", "1", "0", "7"}));
    EXPECT_EQ(Texts(CalcEvenNumbersSumSeries, d, p), T({"6", "0", "0", "0"}));
    // With FromNumber 9 the split falls between 4 and 5. "2 3 4 9" gives a high sum of 9 and a low
    // sum of 2+3+4 = 9.
    EXPECT_EQ(Texts(CalcHighNumbersSumSeries, d, p, 9), T({"9", "0", "0", "7"}));
    EXPECT_EQ(Texts(CalcLowNumbersSumSeries, d, p, 9), T({"9", "1", "0", "0"}));
    // FromNumber 10: high 6 to 10, low 0 to 5.
    EXPECT_EQ(Texts(CalcHighNumbersSumSeries, {"5 6 10"}, {1, 2, 3}, 10), T({"16"}));
    EXPECT_EQ(Texts(CalcLowNumbersSumSeries, {"5 6 10"}, {1, 2, 3}, 10), T({"5"}));
    // A position beyond the drawing adds nothing.
    EXPECT_EQ(Texts(CalcOddNumbersSumSeries, {"2 3 4"}, {1, 2, 3, 4}),
              Texts(CalcOddNumbersSumSeries, {"2 3 4"}, {1, 2, 3}));
    EXPECT_EQ(Texts(CalcOddNumbersSumSeries, {"2 3 4"}, {4, 5}), T({"0"}));
    // Positions past the drawing pick nothing, so no group entry is found.
    EXPECT_EQ(Texts(CalcGroupCountSeries, {"2 3 4"}, {2, 3}, {4, 5}), T({"0"}));
}

TEST(CountAndSumCalculators, RangesInDrawingTexts) {
    // ParseNumberList expands "3-5": the calculators see 3 4 5.
    EXPECT_EQ(Texts(CalcNumberSumSeries, {"3-5"}, {1, 2, 3}), T({"12"}));
}

// ---- KindValues ---------------------------------------------------------------------

TEST(KindValues, MatchesTheCalculators) {
    const IntList p{1, 2, 3};
    const DrawingHistory h3 = H(kPick3), h4 = H(kPick4);
    const DrawingRange r3 = h3.all(), r4 = h4.all();
    // KindValues gives a dereferenceable result that must equal the named calculator's output over
    // the same history, range and positions. The final count is passed as 3 or 4 to match the
    // history.
    EXPECT_EQ(*KindValues(6, h3, r3, p, 3), CalcNumberSumSeries(h3, r3, p));
    EXPECT_EQ(*KindValues(21, h3, r3, p, 3), CalcSameLastDrawnSeries(h3, r3, p));
    // Kinds 41 and 100 both map to the first-position series, and 43 and 103 map to Ten and Unit
    // with count 4.
    EXPECT_EQ(*KindValues(41, h3, r3, p, 3), CalcFirstPositionSeries(h3, r3));
    EXPECT_EQ(*KindValues(100, h3, r3, p, 3), CalcFirstPositionSeries(h3, r3));
    EXPECT_EQ(*KindValues(43, h4, r4, p, 4), CalcTenSeries(h4, r4, 4));
    EXPECT_EQ(*KindValues(103, h4, r4, p, 4), CalcUnitSeries(h4, r4, 4));
    EXPECT_EQ(*KindValues(45, h4, r4, p, 4), CalcDifferentNumberCountSeries(h4, r4));
    // Kinds 46 and 55 map to UnitsCount with digits 0 and 9.
    EXPECT_EQ(*KindValues(46, h3, r3, p, 3), CalcUnitsCountSeries(h3, r3, p, 0));
    EXPECT_EQ(*KindValues(55, h3, r3, p, 3), CalcUnitsCountSeries(h3, r3, p, 9));
    EXPECT_EQ(*KindValues(56, h3, r3, p, 3), CalcRootSumSeries(h3, r3, p));
    // These kinds give an empty result, which tests false.
    for (int kind : {0, 22, 27, 38, 40, 57, 99, 104}) EXPECT_FALSE(KindValues(kind, h3, r3, p, 3)) << kind;
}

// A range reads only its own drawings: a bad line outside it does not matter.
TEST(KindValues, ReadOnlyTheirRange) {
    const DrawingHistory h = H({"1 2 3", "x", "4 5 6", "7 8 9"});
    // Range {2, 4} reads the third and fourth lines, "4 5 6" and "7 8 9", giving 15 and 24. The
    // bad line "x" falls outside the range and is skipped.
    EXPECT_EQ(ValuesToTexts(CalcNumberSumSeries(h, {2, 4}, {1, 2, 3})), T({"15", "24"}));
    // Only the range's own drawings are compared, so "7 8 9" against "4 5 6" gives one value, 0.
    EXPECT_EQ(ValuesToTexts(CalcSameLastDrawnSeries(h, {2, 4}, {1, 2, 3})), T({"0"}));
    EXPECT_TRUE(CalcNumberSumSeries(h, {3, 3}, {1}).empty());
    // A range starting at 0 covers "x", so the call throws.
    EXPECT_THROW(CalcNumberSumSeries(h, {0, 3}, {1}), ConvertError);
    // A range past the end is cut to the history.
    EXPECT_EQ(ValuesToTexts(CalcFirstPositionSeries(h, {3, 99})), T({"7"}));
}

}  // namespace
