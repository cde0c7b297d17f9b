// The range rules of the statistics window (the page refresh, the hits-and-skips
// report, the boxes' first selection) and the kept numbers of a range.
#include <gtest/gtest.h>

#include "platform/convert.h"
#include "statistics/keptnumbers.h"
#include "statistics/statisticrange.h"
#include "statistics/statistictestutil.h"

namespace {

// Each case runs one history through both selectors. The refresh and report lists hold 0-based
// indexes of lines of the history that Labelled builds, and the two lists differ only where a
// label repeats the one before it.
struct RangeCase {
    const char* name;
    std::vector<std::string> labels;  // one line per label ("<label> 1 2 3")
    std::string from, to;
    std::vector<size_t> refresh;  // lines the page refresh takes
    std::vector<size_t> report;   // lines the hits-and-skips report takes
};

// Gives every line the same numbers "1 2 3", so only the labels steer the range rules. For
// example, {"a", "b"} becomes the lines "a 1 2 3" and "b 1 2 3".
DrawingHistory Labelled(const std::vector<std::string>& labels) {
    std::vector<std::string> lines;
    for (const auto& label : labels) lines.push_back(label + " 1 2 3");
    return DrawingHistory(lines);
}

TEST(StatisticRange, RefreshAndReportRules) {
    const std::vector<RangeCase> cases = {
        {"from before to", {"a", "b", "c", "d", "e"}, "b", "d", {1, 2, 3}, {1, 2, 3}},
        {"from after to runs to the end", {"a", "b", "c", "d", "e"}, "d", "b", {3, 4}, {3, 4}},
        {"from equal to runs to the end", {"a", "b", "c", "d"}, "b", "b", {1, 2, 3}, {1, 2, 3}},
        {"no from label: empty", {"a", "b", "c"}, "x", "c", {}, {}},
        {"empty from (no selection): empty", {"a", "b", "c"}, "", "c", {}, {}},
        {"neighbouring repeat inside the range: refresh takes the first only",
         {"a", "b", "c", "c", "d", "e"},
         "b",
         "d",
         {1, 2, 4},
         {1, 2, 3, 4}},
        {"two neighbouring from lines: both taken", {"a", "b", "b", "c", "d"}, "b", "c", {1, 2, 3}, {1, 2, 3}},
        {"range ends at the first to after from", {"a", "b", "c", "d", "c", "e"}, "b", "c", {1, 2}, {1, 2}},
        {"to before from is not an end", {"c", "a", "b", "c", "d"}, "b", "c", {2, 3}, {2, 3}},
        {"a later from line is taken again",
         {"a", "b", "c", "b", "d", "e"},
         "b",
         "e",
         {1, 2, 3, 4, 5},
         {1, 2, 3, 4, 5}},
        {"after from, the label of the line before from counts as the previous one",
         {"a", "b", "a", "c"},
         "b",
         "c",
         {1, 3},
         {1, 2, 3}},
        {"repeat of the to label right after the start", {"a", "b", "b", "c"}, "a", "b", {0, 1}, {0, 1}},
    };
    // A loop gives no per-case test name, so each check streams the case name to show which case
    // failed.
    for (const RangeCase& c : cases) {
        const DrawingHistory history = Labelled(c.labels);
        EXPECT_EQ(SelectRefreshLines(history, c.from, c.to), c.refresh) << c.name;
        EXPECT_EQ(SelectReportLines(history, c.from, c.to), c.report) << c.name;
    }
}

TEST(StatisticRange, LineWithoutBlankHasEmptyLabel) {
    // The first line's empty label equals the empty "previous" label: the refresh skips it.
    const DrawingHistory history(std::vector<std::string>{"123", "a 1 2 3", "b 4 5 6"});
    EXPECT_EQ(history.label(0), "");
    EXPECT_EQ(SelectRefreshLines(history, "", "b"), (std::vector<size_t>{}));
    EXPECT_EQ(SelectReportLines(history, "", "b"), (std::vector<size_t>{0, 1, 2}));
}

// The expected values follow from the last thirty lines of the history. For 100 lines, from is 100
// - 30 = 70 and to is 99. With fewer than thirty lines, from stays unset while to still names the
// last line. Zero lines leave both unset.
TEST(StatisticRange, DefaultSelectionIsTheLastThirtyDrawings) {
    struct Case {
        size_t lines;
        std::optional<size_t> from, to;
    };
    for (const Case& c : std::vector<Case>{{100, 70, 99},
                                           {30, 0, 29},
                                           {29, std::nullopt, 28},
                                           {1, std::nullopt, 0},
                                           {0, std::nullopt, std::nullopt}}) {
        const DefaultRangeSelection selection = DefaultRange(c.lines);
        EXPECT_EQ(selection.from, c.from) << c.lines;
        EXPECT_EQ(selection.to, c.to) << c.lines;
    }
}

// The labels d1 to d100 are distinct, so no line is skipped as a repeat. The refresh over indexes
// 70 to 99 therefore keeps exactly thirty lines, labelled d71 to d100 (index + 1).
TEST(StatisticRange, HundredDistinctDrawingsGiveThirtyRows) {
    std::vector<std::string> labels;
    for (int i = 1; i <= 100; ++i) labels.push_back("d" + std::to_string(i));
    const DrawingHistory history = Labelled(labels);
    const DefaultRangeSelection selection = DefaultRange(history.size());
    const auto lines = SelectRefreshLines(history, history.label(*selection.from), history.label(*selection.to));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(history.label(lines.front()), "d71");
    EXPECT_EQ(history.label(lines.back()), "d100");
}

TEST(RangeDrawings, ConsecutiveLinesShareTheHistoryOthersAreCopied) {
    const DrawingHistory history(std::vector<std::string>{"a 1 2 3", "b 4 5 6", "c 7 8 9", "d 0 1 2"});
    const RangeDrawings consecutive(history, {1, 2, 3});
    EXPECT_EQ(&consecutive.history(), &history);
    EXPECT_EQ(consecutive.range(), (DrawingRange{1, 4}));
    EXPECT_EQ(consecutive.label(0), "b");
    EXPECT_EQ(consecutive.numbersText(2), "0 1 2");

    const RangeDrawings gapped(history, {0, 2, 3});
    EXPECT_NE(&gapped.history(), &history);
    ASSERT_EQ(gapped.size(), 3u);
    EXPECT_EQ(gapped.label(1), "c");
    EXPECT_EQ(gapped.numbersText(1), "7 8 9");
    EXPECT_EQ(std::vector<int>(gapped.history().numbers(gapped.line(1)).begin(),
                               gapped.history().numbers(gapped.line(1)).end()),
              (std::vector<int>{7, 8, 9}));

    EXPECT_TRUE(RangeDrawings(history, {}).empty());
}

// Ticked positions count from 1. Ticking {2, 4} keeps 2 and 4 from "1 2 3 4", and 6 and 8 from "5
// 6 7 8".
TEST(KeptNumbers, EntriesFollowTheTickedPositions) {
    const WholeRange range(Dated({"1 2 3 4", "5 6 7 8"}));
    const KeptNumbers kept = KeepNumbers(range.drawings(), {2, 4});
    ASSERT_EQ(kept.rows(), 2u);
    EXPECT_EQ(std::vector<int>(kept.row(0).begin(), kept.row(0).end()), (std::vector<int>{2, 4}));
    EXPECT_EQ(std::vector<int>(kept.row(1).begin(), kept.row(1).end()), (std::vector<int>{6, 8}));
}

TEST(KeptNumbers, PositionPastTheDrawingIsAnErrorNamingIt) {
    const WholeRange range(Dated({"1 2 3 4", "5 6 7"}));
    try {
        // The second drawing has only three numbers, so ticking position 4 must throw
        // PositionError. The message names the position and quotes that drawing's numbers text.
        KeepNumbers(range.drawings(), {1, 2, 3, 4});
        // Reached only if KeepNumbers returns without throwing.
        FAIL() << "no error";
    } catch (const PositionError& e) {
        EXPECT_STREQ(e.what(), "Position 4 is ticked, but the drawing 1/2 (\"5 6 7\") has no number at that position.");
    }
}

TEST(KeptNumbers, BadNumbersAndPaddedTexts) {
    const WholeRange bad(Dated({"1 2 3", "1 x 3"}));
    // "x" is not a number, so reading position 2 of the second drawing throws ConvertError.
    EXPECT_THROW(KeepNumbers(bad.drawings(), {1, 2}), ConvertError);
    // A trailing blank: the pages read the text trimmed, the report refuses it.
    const WholeRange padded(Dated({"1 2 3 "}));
    // The default reading trims the trailing blank. Position 3 is then read as 3, which is the
    // second kept entry, row(0)[1].
    EXPECT_EQ(KeepNumbers(padded.drawings(), {1, 3}).row(0)[1], 3);
    // AsStored reads the text with its trailing blank, so the same positions throw ConvertError.
    EXPECT_THROW(KeepNumbers(padded.drawings(), {1, 3}, NumbersReading::AsStored), ConvertError);
}

}  // namespace
