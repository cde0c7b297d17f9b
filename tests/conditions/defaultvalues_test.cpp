// the display-free value rules of the default-conditions builder.
#include <gtest/gtest.h>

#include <stdexcept>

#include "conditions/defaultvalues.h"
#include "platform/convert.h"

namespace {

using Pair = std::optional<std::pair<IntList, IntList>>;

// The last three drawings of a small Pick 3 history, oldest first.
const std::vector<std::string> kPick3N3{"9 9 9", "5 4 3", "0 0 8"};
// These are the last two drawings and the last drawing of the same history. Over one drawing, kind
// 21 has no earlier line and reads the Pair instead.
const std::vector<std::string> kPick3N2{"5 4 3", "0 0 8"};
const std::vector<std::string> kPick3N1{"0 0 8"};
const IntList kPos3{1, 2, 3};
const IntList kPos4{1, 2, 3, 4};

// The value over a history of one line per numbers text.
std::optional<std::string> ValueOver(int kind, const std::vector<std::string>& texts, const IntList& positions,
                                     int matchCount, const Pair& pair) {
    std::vector<std::string> lines;
    for (const auto& t : texts) lines.push_back("1/1/2000 " + t);
    // Each text gets a date label, as in the calculator tests. The range covers every line, and
    // the result is the text DefaultConditionValue builds, or none.
    const DrawingHistory h(std::move(lines));
    return DefaultConditionValue(kind, h, h.all(), positions, matchCount, pair);
}

// The Pick 3 shape fixes positions 1 2 3 and a MatchCount of 3.
std::optional<std::string> Pick3Value(int kind, const std::vector<std::string>& texts,
                                      const Pair& pair = std::nullopt) {
    return ValueOver(kind, texts, kPos3, 3, pair);
}

struct KindCase {
    int kind;
    const char* n3;  // nullptr: std::nullopt
};

TEST(DefaultConditionValue, Pick3ThreeDrawings) {
    const std::vector<KindCase> cases{
        {1, "0-3"},    {2, "0-3"},    {3, "1-3"},  {4, "0-2"},  {5, "0-2"},  {6, "8-27"}, {7, "2-9"},    {8, "8-27"},
        {9, "1-3"},    {10, "0"},     {11, "0"},   {12, "0-3"}, {13, "0-3"}, {14, "0-9"}, {15, "5-9"},   {16, "0-8"},
        {17, "0-8"},   {18, "0-1"},   {19, "1-2"}, {20, "1-2"}, {21, "0"},   {41, ""},    {42, "0 5 9"}, {43, "0 4 9"},
        {44, "3 8 9"}, {45, nullptr}, {46, "0-2"}, {47, "0"},   {48, "0"},   {49, "0-1"}, {50, "0-1"},   {51, "0-1"},
        {52, "0"},     {53, "0"},     {54, "0-1"}, {55, "0-3"}, {56, "3-9"},
    };
    // A value is written as min-max over the drawings. Kind 6 sums 27, 12 and 8, giving "8-27".
    // Kind 21 has 0 for both comparisons and collapses to a single "0".
    for (const KindCase& c : cases) {
        const auto value = Pick3Value(c.kind, kPick3N3);
        if (c.n3) {
            ASSERT_TRUE(value) << c.kind;
            EXPECT_EQ(*value, c.n3) << c.kind;
        } else {
            EXPECT_FALSE(value) << c.kind;
        }
    }
    // Kinds 22 to 40, and kinds outside 1 to 56, give no value at all.
    for (int kind = 22; kind <= 40; ++kind) EXPECT_FALSE(Pick3Value(kind, kPick3N3)) << kind;
    for (int kind : {0, -1, 57, 100, 103}) EXPECT_FALSE(Pick3Value(kind, kPick3N3)) << kind;
}

TEST(DefaultConditionValue, Pick3TwoDrawings) {
    EXPECT_EQ(Pick3Value(1, kPick3N2), "0-2");
    EXPECT_EQ(Pick3Value(6, kPick3N2), "8-12");
    EXPECT_EQ(Pick3Value(14, kPick3N2), "0-3");
    EXPECT_EQ(Pick3Value(21, kPick3N2), "0");
    // A single comparison value of 2 appears alone, not as "2-2".
    EXPECT_EQ(Pick3Value(21, {"1 3 5", "1 1 2"}), "2");
    // Kinds 42 to 44 list the distinct digits found at one position. Over "5 4 3" and "0 0 8", the
    // first position gives "0 5".
    EXPECT_EQ(Pick3Value(42, kPick3N2), "0 5");
    EXPECT_EQ(Pick3Value(44, kPick3N2), "3 8");
}

TEST(DefaultConditionValue, Pick3OneDrawing) {
    const Pair pair{{IntList{0, 0, 8}, IntList{5, 4, 3}}};
    EXPECT_EQ(Pick3Value(6, kPick3N1, pair), "8");
    EXPECT_EQ(Pick3Value(1, kPick3N1, pair), "0");
    EXPECT_EQ(Pick3Value(14, kPick3N1, pair), "0");
    EXPECT_EQ(Pick3Value(15, kPick3N1, pair), "8");
    EXPECT_EQ(Pick3Value(43, kPick3N1, pair), "0");
    EXPECT_EQ(Pick3Value(21, kPick3N1, pair), "0");
    // The pair count: each occurrence counts.
    EXPECT_EQ(Pick3Value(21, {"1 1 2"}, Pair{{IntList{1, 1, 2}, IntList{1, 3, 4}}}), "2");
    EXPECT_EQ(Pick3Value(21, {"1 2 3"}, Pair{{IntList{1, 2, 3}, IntList{1, 1, 4}}}), "2");
    EXPECT_EQ(Pick3Value(21, {"1 1 1"}, Pair{{IntList{1, 1, 1}, IntList{1, 1, 1}}}), "9");
}

TEST(DefaultConditionValue, KindTwentyOneIncompletePair) {
    // Mended: no line before the current one, or an unreadable or short line.
    EXPECT_EQ(Pick3Value(21, {"1 2 3"}, Pair{{IntList{1, 2, 3}, IntList{}}}), "0");
    EXPECT_EQ(Pick3Value(21, {"1 2 3"}, Pair{{IntList{}, IntList{}}}), "0");
    // The previous list is cut to the first MatchCount numbers: {1} against {1, 1, 1} matches
    // three times.
    EXPECT_EQ(Pick3Value(21, {"1"}, Pair{{IntList{1}, IntList{1, 1, 1}}}), "3");
    // Only the first MatchCount numbers of each drawing take part.
    EXPECT_EQ(ValueOver(21, {"1 2 3 4"}, kPos3, 3, Pair{{IntList{1, 2, 3, 4}, IntList{4, 4, 4, 4}}}), "0");
    EXPECT_EQ(ValueOver(21, {"1 2 3 4"}, kPos4, 4, Pair{{IntList{1, 2, 3, 4}, IntList{4, 4, 4, 4}}}), "4");
    // N >= 2 over a one-line file: no value, the empty text.
    EXPECT_EQ(Pick3Value(21, {"1 2 3"}), "");
}

TEST(DefaultConditionValue, Pick4) {
    const std::vector<std::string> n3{"4 4 0 9", "7 2 9 2", "8 9 0 1"};
    auto v4 = [&](int kind, const std::vector<std::string>& texts, const Pair& pair = std::nullopt) {
        return ValueOver(kind, texts, kPos4, 4, pair);
    };
    EXPECT_EQ(v4(6, n3), "17-20");
    EXPECT_EQ(v4(10, n3), "0-2");
    EXPECT_EQ(v4(20, n3), "4");
    // "7 2 9 2" and "8 9 0 1" each share only a 9 with the drawing before, so both comparisons
    // give 1.
    EXPECT_EQ(v4(21, n3), "1");
    EXPECT_EQ(v4(41, n3), "4 7 8");
    EXPECT_EQ(v4(42, n3), "2 4 9");
    EXPECT_EQ(v4(43, n3), "0 9");
    EXPECT_EQ(v4(44, n3), "1 2 9");
    EXPECT_EQ(v4(21, {"8 9 0 1"}, Pair{{IntList{8, 9, 0, 1}, IntList{7, 2, 9, 2}}}), "1");
    EXPECT_EQ(v4(6, {"7 2 9 2", "8 9 0 1"}), "18-20");
    EXPECT_EQ(v4(41, {"8 9 0 1"}, Pair{{IntList{8, 9, 0, 1}, IntList{7, 2, 9, 2}}}), "8");
}

TEST(DefaultConditionValue, KindFortyOneByMatchCount) {
    // With MatchCount 4, kind 41 lists the distinct first numbers: 5, 0, 5 and 9 give "0 5 9".
    EXPECT_EQ(ValueOver(41, {"5 0 5 1", "0 1 2 3", "5 5 5 5", "9 0 0 0"}, kPos4, 4, std::nullopt), "0 5 9");
    EXPECT_EQ(ValueOver(41, {"5 0 5"}, kPos3, 3, std::nullopt), "");
    EXPECT_FALSE(ValueOver(41, {"5 0 5"}, kPos3, 5, std::nullopt));
    EXPECT_FALSE(ValueOver(41, {"5 0 5"}, kPos3, 2, std::nullopt));
}

TEST(DefaultConditionValue, DigitListIsByteOrder) {
    // The list is sorted as text, so "10" comes before "9".
    EXPECT_EQ(Pick3Value(42, {"9 0 0", "10 0 0", "9 1 1"}), "10 9");
    EXPECT_EQ(Pick3Value(44, {"0 0 7", "0 0 0", "0 0 7", "0 0 3"}), "0 3 7");
}

TEST(DefaultConditionValue, EdgeValues) {
    EXPECT_EQ(Pick3Value(6, {}), "");  // no drawing: no value
    EXPECT_EQ(Pick3Value(42, {}), "");
    EXPECT_EQ(ValueOver(42, {"1 2 3"}, kPos3, 5, std::nullopt), "");  // unknown count: no digit
    // The empty drawing averages 0 and "4 5 6" averages 15/3 = 5.
    EXPECT_EQ(Pick3Value(7, {"", "4 5 6"}), "0-5");                   // mended: empty drawing averages 0
    EXPECT_EQ(Pick3Value(18, {"", "4 5 6"}), "0-1");
    EXPECT_THROW(Pick3Value(6, {"1 x 3"}), ConvertError);
    // Kind 44 with MatchCount 4 reads position 4, which "1 2 3" lacks.
    EXPECT_THROW(ValueOver(44, {"1 2 3"}, kPos4, 4, std::nullopt), std::out_of_range);
}

TEST(DefaultConditionValue, WaitsAndSteps) {
    for (int kind = -1; kind <= 120; ++kind) {
        // Only kinds 8 and 19 wait.
        EXPECT_EQ(DefaultConditionWaits(kind), kind == 8 || kind == 19) << kind;
        const bool computed = (kind >= 1 && kind <= 21) || (kind >= 42 && kind <= 44) || (kind >= 46 && kind <= 56);
        EXPECT_EQ(DefaultConditionTakesStep(kind, 3), computed) << kind;
        EXPECT_EQ(DefaultConditionTakesStep(kind, 4), computed || kind == 41) << kind;
        // A value <=> a step, except kind 41 with MatchCount 3 (the empty text, no step).
        const bool hasValue = ValueOver(kind, kPick3N3, kPos3, 3, std::nullopt).has_value();
        // Kind 41 with MatchCount 3 returns the empty text, so it has a value but takes no step.
        EXPECT_EQ(hasValue, computed || kind == 41) << kind;
    }
    // 36 computed kinds with MatchCount 4, 35 with MatchCount 3.
    int steps3 = 0, steps4 = 0;
    for (int kind = 1; kind <= 56; ++kind) {
        steps3 += DefaultConditionTakesStep(kind, 3);
        steps4 += DefaultConditionTakesStep(kind, 4);
    }
    // The counted ranges give 21 + 3 + 11 = 35 kinds, plus kind 41 when MatchCount is 4, for 36.
    EXPECT_EQ(steps3, 35);
    EXPECT_EQ(steps4, 36);
}

}  // namespace
