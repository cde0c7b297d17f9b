// The builder's input: positions, the chosen drawings and the condition per kind.
#include "editors/defaultconditions.h"

#include <gtest/gtest.h>

namespace {

// Line k reads "1/<k>/2020 <k>".
DrawingHistory NumberedLines(int count) {
    // Line k reads "1/k/2020 k", so every line is distinct and its index can be read back from it.
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) lines.push_back("1/" + std::to_string(k) + "/2020 " + std::to_string(k));
    return DrawingHistory(std::move(lines));
}

// The lines first .. last (none when last < first).
DrawingRange Lines(int first, int last) {
    // An inverted pair gives the empty range, which matches how the cases encode "nothing chosen".
    if (last < first) return {};
    return {static_cast<size_t>(first), static_cast<size_t>(last) + 1};
}

DrawingHistory History(std::vector<std::string> lines) { return DrawingHistory(std::move(lines)); }

}  // namespace

TEST(DefaultPositionsText, NumbersOneToMatchCount) {
    // The positions 1 to n are joined with single spaces, and a count of 0 gives the empty text.
    EXPECT_EQ(DefaultPositionsText(3), "1 2 3");
    EXPECT_EQ(DefaultPositionsText(4), "1 2 3 4");
    EXPECT_EQ(DefaultPositionsText(0), "");
}

struct ChoiceCase {
    // For a case where nothing is chosen, last is set below first.
    int lines, current, n, first, last;  // last < first: nothing chosen
};

class ChooseDefaultDrawingsTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDefaultDrawingsTest, TakesTheLinesEndingAtTheCurrentOneOrTheFirstN) {
    const ChoiceCase c = GetParam();
    const DefaultDrawings chosen = ChooseDefaultDrawings(NumberedLines(c.lines), c.current, c.n);
    EXPECT_EQ(chosen.range, Lines(c.first, c.last));
    // The single-drawing flag is set exactly when one drawing is asked for.
    EXPECT_EQ(chosen.currentDrawingOnly, c.n == 1);
}

// The chosen lines end at the current one, or are the first n when fewer than n lines precede it,
// and they are cut to the file's length.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseDefaultDrawingsTest,
                         testing::Values(ChoiceCase{100, 99, 20, 80, 99},  // the 20 ending at the current one
                                         ChoiceCase{100, 9, 20, 0, 19},    // too few before it: the first 20
                                         ChoiceCase{30, 29, 50, 0, 29},    // a short file: every line
                                         ChoiceCase{10, 5, 1, 5, 5},       // the current one alone
                                         ChoiceCase{10, -1, 3, 0, 2},      // no current drawing
                                         ChoiceCase{5, 9, 2, 8, 7},        // beyond the file: nothing
                                         ChoiceCase{5, 4, 0, 0, -1}),      // no drawings asked for
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             // Builds test names such as "lines100_current99_n20", writing "None"
                             // for a current index below 0.
                             const ChoiceCase& c = info.param;
                             return "lines" + std::to_string(c.lines) + "_current" +
                                    (c.current < 0 ? std::string("None") : std::to_string(c.current)) + "_n" +
                                    std::to_string(c.n);
                         });

TEST(ChooseDefaultDrawings, AnUnreadableLineIsChosenAndFailsOnlyWhenComputed) {
    // The second line has no numbers but still counts as a line of the history.
    const DrawingHistory h = History({"1/2/2020 1 2 3 ", "nodate"});
    const DefaultDrawings chosen = ChooseDefaultDrawings(h, 1, 2);
    // Choosing reads no numbers, so the unreadable line is included in the range without
    // complaint.
    EXPECT_EQ(chosen.range, Lines(0, 1));
    // The error surfaces only once the condition is computed over the chosen lines.
    EXPECT_THROW(DefaultConditionFor(6, h, chosen, {1, 2, 3}, 3), std::exception);
}

TEST(ChooseDefaultDrawings, CurrentPairOnlyForOneDrawingWithAReadableOneBeforeIt) {
    const DrawingHistory lines = History({"1/1/2020 1 1 4", "1/2/2020 1 2 3", "1/3/2020 x 2 3", "1/4/2020 7 8 9"});
    // The pair holds the current drawing's numbers first and the preceding drawing's numbers
    // second.
    const auto pair = ChooseDefaultDrawings(lines, 1, 1).currentPair;
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->first, (IntList{1, 2, 3}));
    EXPECT_EQ(pair->second, (IntList{1, 1, 4}));
    // The pair needs a single drawing and two readable lines, the current one and the one before
    // it.
    EXPECT_FALSE(ChooseDefaultDrawings(lines, 0, 1).currentPair) << "no drawing before the first";
    EXPECT_FALSE(ChooseDefaultDrawings(lines, -1, 1).currentPair) << "no current drawing";
    EXPECT_FALSE(ChooseDefaultDrawings(lines, 2, 1).currentPair) << "current drawing malformed";
    EXPECT_FALSE(ChooseDefaultDrawings(lines, 3, 1).currentPair) << "drawing before it malformed";
    EXPECT_FALSE(ChooseDefaultDrawings(lines, 1, 2).currentPair) << "only for one drawing";
}

TEST(DefaultConditionFor, SameLastDrawnComparesTheCurrentPairOrStaysUnchanged) {
    const DrawingHistory lines = History({"1/1/2020 1 3 4", "1/2/2020 1 1 2"});
    const IntList positions = {1, 2, 3};
    EXPECT_EQ(DefaultConditionFor(21, lines, ChooseDefaultDrawings(lines, 1, 1), positions, 3), "2");
    // At index 0 there is no earlier drawing, so kind 21 leaves its condition unchanged (nullopt).
    EXPECT_EQ(DefaultConditionFor(21, lines, ChooseDefaultDrawings(lines, 0, 1), positions, 3), std::nullopt);
    // The other kinds still get the value of the current drawing.
    EXPECT_EQ(DefaultConditionFor(6, lines, ChooseDefaultDrawings(lines, 0, 1), positions, 3), "8");
}

// Over N >= 2 drawings, a history of one line gives "Same Last Drawn" nothing
// to compare: its Condition stays as it is, while the other kinds take the line.
TEST(DefaultConditionFor, SameLastDrawnOverOneLineStaysUnchanged) {
    const DrawingHistory oneLine = History({"1/1/2020 1 3 4"});
    const IntList positions = {1, 2, 3};
    // Both a small n and one above the line count fall back to the single line.
    for (const int n : {2, 20}) {
        const DefaultDrawings chosen = ChooseDefaultDrawings(oneLine, 0, n);
        EXPECT_EQ(DefaultConditionFor(21, oneLine, chosen, positions, 3), std::nullopt) << n;
        EXPECT_EQ(DefaultConditionFor(6, oneLine, chosen, positions, 3), "8") << n;
    }
}

TEST(DefaultConditionFor, OverSeveralDrawingsUsesTheKindsRule) {
    // The sums are 6, 15 and 15, which gives "6-15", and the third digits are 3, 6 and 6, which
    // gives the distinct values "3 6".
    const DrawingHistory h = History({"a 1 2 3", "b 4 5 6", "c 4 5 6"});
    const DefaultDrawings chosen = ChooseDefaultDrawings(h, 2, 3);
    const IntList positions = {1, 2, 3};
    EXPECT_EQ(DefaultConditionFor(6, h, chosen, positions, 3), "6-15");
    EXPECT_EQ(DefaultConditionFor(21, h, chosen, positions, 3), "0-3");
    EXPECT_EQ(DefaultConditionFor(44, h, chosen, positions, 3), "3 6");
    // Kind 41 gives the empty text on a three-number lottery.
    EXPECT_EQ(DefaultConditionFor(41, h, chosen, positions, 3), "");
    // Kinds 45 and 25 get no rule, so their conditions stay as they are (nullopt).
    EXPECT_EQ(DefaultConditionFor(45, h, chosen, positions, 3), std::nullopt);
    EXPECT_EQ(DefaultConditionFor(25, h, chosen, positions, 3), std::nullopt);
}
