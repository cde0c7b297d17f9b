// The drawings filters' side: a range chosen by labels, the settings file of
// each kind, the hot and cold numbers and the memo of a "Hot-Cold Filter" row.
#include "editors/drawingsfilter.h"
#include "editors/labelrange.h"
#include "filtering/filterrecord.h"
#include "filtering/memoparsers.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

namespace {

DrawingHistory Labelled(const std::vector<std::string>& labels) {
    std::vector<std::string> lines;
    for (const std::string& label : labels) lines.push_back(label + " 1 2 3");
    return DrawingHistory(std::move(lines));
}

}  // namespace

struct RangeCase {
    std::optional<std::string> from, to;
    DrawingRange range;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "from " << c.from.value_or("none") << " to " << c.to.value_or("none");
}

class LabelRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(LabelRangeTest, RunsFromTheFromLabelThroughTheNextToLabel) {
    const DrawingHistory history = Labelled({"a", "b", "c", "d", "b", "e"});
    const RangeCase& c = GetParam();
    const auto view = [](const std::optional<std::string>& s) {
        return s ? std::optional<std::string_view>(*s) : std::nullopt;
    };
    EXPECT_EQ(LabelRange(history, view(c.from), view(c.to)), c.range);
}

INSTANTIATE_TEST_SUITE_P(Ranges, LabelRangeTest,
                         testing::Values(RangeCase{"b", "d", {1, 4}},           // both included
                                         RangeCase{"a", "b", {0, 2}},           // the first To after From ends it
                                         RangeCase{"c", "b", {2, 5}},           // the next line labelled To
                                         RangeCase{"d", "a", {3, 6}},           // To before From: to the end
                                         RangeCase{"c", "c", {2, 6}},           // the same drawing: to the end
                                         RangeCase{"c", std::nullopt, {2, 6}},  // no To chosen: to the end
                                         RangeCase{std::nullopt, "e", {0, 0}},  // no From chosen: nothing
                                         RangeCase{"x", "e", {0, 0}}));         // no line with that label

TEST(LabelRange, LastTwentyDrawingsAreTheDefault) {
    EXPECT_EQ(LastDrawingsIndexes(100), (RangeIndexes{80, 99}));
    EXPECT_EQ(LastDrawingsIndexes(20), (RangeIndexes{0, 19}));
    EXPECT_EQ(LastDrawingsIndexes(12), (RangeIndexes{-1, 11}));
    EXPECT_EQ(LastDrawingsIndexes(0), (RangeIndexes{-1, -1}));
}

TEST(DrawingsFilterSettings, DefaultsWriteAndReadBack) {
    TestProgramFolder folder;
    const DrawingsFilterFile file = DrawingsFilterFileOf(kHotColdKind);
    EXPECT_EQ(file.fileName, "Hot-Cold Filter.ini");
    EXPECT_EQ(file.section, "HCF");
    EXPECT_EQ(DrawingsFilterFileOf(kDeleteHistoryKind).section, "DHD");
    const std::string path = folder.path() + file.fileName;

    const DrawingsFilterSettings defaults = ReadDrawingsFilterSettings(path, file.section, 100, 3, 1);
    EXPECT_EQ(defaults, (DrawingsFilterSettings{80, 99, {true, true, true, false}}));

    WriteDrawingsFilterSettings(path, file.section, {5, -1, {false, true, false, true}});
    const std::string text = ReadWholeFile(path);
    EXPECT_NE(text.find("[HCF]\r\nfromdate=5\r\ntodate=-1\r\npos0=0\r\npos1=1\r\npos2=0\r\npos3=1\r\n"),
              std::string::npos);
    EXPECT_EQ(ReadDrawingsFilterSettings(path, file.section, 100, 3, 1),
              (DrawingsFilterSettings{5, -1, {false, true, false, true}}));
}

TEST(HotCold, RanksTheNumbersOfTheListedDrawingsAtThePositions) {
    // 3 at every position, 5 at the first two, 7 at the first; 0 is never ranked.
    const TextList drawings{"3 5 7", "3 5 0", "3 0 0"};
    EXPECT_EQ(RankHotCold(drawings, {1, 2, 3}, 9), (HotColdNumbers{"03 05 07", "09 08 06"}));
    EXPECT_EQ(RankHotCold(drawings, {3}, 9), (HotColdNumbers{"07 01 02", "09 08 06"}));
    // Nothing counted (no drawing, or no position): the lowest numbers are hot, the highest cold.
    EXPECT_EQ(RankHotCold({}, {1, 2, 3}, 9), (HotColdNumbers{"01 02 03", "09 08 07"}));
    EXPECT_EQ(RankHotCold(drawings, {}, 9), (HotColdNumbers{"01 02 03", "09 08 07"}));
    // A position past a drawing's end counts nothing there (a bonus position over short lines).
    EXPECT_EQ(RankHotCold({"8 9", "8"}, {2, 4}, 9).hot, "09 01 02");
    EXPECT_EQ(RankHotCold({"1 2"}, {1}, 2), (HotColdNumbers{"", ""}));
    EXPECT_THROW(RankHotCold({"1 x 3"}, {1}, 9), ConvertError);
}

TEST(HotCold, MemoHoldsTwoGroupItemsWithTheTailTheRunNeeds) {
    const HotColdTexts texts{"03 05 07", "1-2", "09 08 06", "0"};
    const std::string memo = HotColdMemo(texts, {1, 2, 3});
    EXPECT_EQ(memo, "03 05 07[1 2 3 ][1-2]|09 08 06[1 2 3 ][0]|$0AND");
    EXPECT_EQ(ReadHotColdMemo(memo), texts);
    std::vector<IntList> numbers, positions, values;
    IntList logic;
    ParseGroupsMemo(memo, numbers, positions, values, logic);
    EXPECT_EQ(numbers, (std::vector<IntList>{{3, 5, 7}, {9, 8, 6}}));
    EXPECT_EQ(positions, (std::vector<IntList>{{1, 2, 3}, {1, 2, 3}}));
    EXPECT_EQ(values, (std::vector<IntList>{{1, 2}, {0}}));
    EXPECT_EQ(logic, IntList{LogicAnd});
}
