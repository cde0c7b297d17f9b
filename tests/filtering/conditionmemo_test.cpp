// The condition memo and the condition list files as the editors write and read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "filtering/conditionmemo.h"
#include "platform/convert.h"
#include "platform/textfile.h"

namespace {

// Positions 1 to 4, used as the "all positions" list.
const IntList kAll4{1, 2, 3, 4};

// An item is its head, then its positions each followed by a space in brackets, then the condition
// text in brackets. A memo joins items with "|" and ends with "$", the box digit and the logic
// text. With no items it is just the "$" tail. The drawings memo puts the positions last without a
// trailing space, and trims " 1 2" to "1 2".
TEST(ConditionMemo, ItemsAndMemos) {
    const std::string odd = ConditionItem("Odd", kAll4, "1-2");
    const std::string prime = ConditionItem("Prime", kAll4, "0-1");
    EXPECT_EQ(odd, "Odd[1 2 3 4 ][1-2]");
    EXPECT_EQ(ItemConditionMemo({odd, prime}, true, "AND"), "Odd[1 2 3 4 ][1-2]|Prime[1 2 3 4 ][0-1]|$1AND");
    EXPECT_EQ(ItemConditionMemo({ConditionItem(RangeItemHead("0", "4"), {1, 2, 3}, "1-2")}, false, "AND"),
              "0-4[1 2 3 ][1-2]|$0AND");
    EXPECT_EQ(ItemConditionMemo({ConditionItem("1 3 5", kAll4, "")}, false, "AND"), "1 3 5[1 2 3 4 ][]|$0AND");
    EXPECT_EQ(ItemConditionMemo({ConditionItem(LockedItemHead("03", "1 5 7"), {1, 2, 3}, "1-2")}, false, "OR"),
              "03[1 5 7][1 2 3 ][1-2]|$0OR");
    EXPECT_EQ(ConditionItem("Odd", {}, " 1 "), "Odd[][ 1 ]");  // condition text kept as typed
    EXPECT_EQ(ItemConditionMemo({}, false, "AND"), "$0AND");
    EXPECT_EQ(ItemConditionMemo({"a"}, true, " 2 3"), "a|$1 2 3");  // logic text not trimmed
    EXPECT_EQ(PositionsText(kAll4), "1 2 3 4");
    EXPECT_EQ(PositionsText({}), "");
    EXPECT_EQ(DrawingsConditionMemo({"1 2 3 4", "5 6 7 8"}, kAll4), "1 2 3 4|5 6 7 8|1 2 3 4");
    EXPECT_EQ(DrawingsConditionMemo({" 1 2"}, {}), "1 2|");
    EXPECT_EQ(BoolToText(true) + BoolToText(false), "10");
}

// The tail's first character is dropped, the second read as the box digit and the rest kept as
// logic text. So "a||$12 3" gives items "a" and "" with the box ticked and logic "2 3", and "a|x7"
// reads '7' as ticked with empty logic.
TEST(ConditionMemo, ReadIntoAnEditor) {
    EXPECT_EQ(ReadItemMemo(""), (EditorItems{{}, false, "AND"}));
    EXPECT_EQ(ReadItemMemo("$0AND"), (EditorItems{{}, false, "AND"}));
    EXPECT_EQ(ReadItemMemo("Odd[1 2 3 4 ][1-2]|Prime[1 2 3 4 ][0-1]|$1AND"),
              (EditorItems{{"Odd[1 2 3 4 ][1-2]", "Prime[1 2 3 4 ][0-1]"}, true, "AND"}));
    EXPECT_EQ(ReadItemMemo("a||$12 3"), (EditorItems{{"a", ""}, true, "2 3"}));
    EXPECT_EQ(ReadItemMemo("a|x7"), (EditorItems{{"a"}, true, ""}));  // the first character is dropped unread
    EXPECT_EQ(ReadItemMemo("a|$0&&").logicText, "&&");
    // The editor maps "&&" to AND and "##" to OR, while ReadItemMemo itself keeps "&&" as written.
    EXPECT_EQ(EditorLogicText("&&"), "AND");
    EXPECT_EQ(EditorLogicText("##"), "OR");
    EXPECT_EQ(EditorLogicText("2-3"), "2-3");
    // A tail without its digit: the items with the box unticked, the text after "$" or "AND".
    const struct {
        std::string memo;
        EditorItems read;
    } withoutDigit[] = {
        {"Odd[1 2 3 4 ][1-2]|$AND", {{"Odd[1 2 3 4 ][1-2]"}, false, "AND"}},
        {"Odd[1 2 3 4 ][1-2]|", {{"Odd[1 2 3 4 ][1-2]"}, false, "AND"}},
        {"Odd[1 2 3 4 ][1-2]|$", {{"Odd[1 2 3 4 ][1-2]"}, false, "AND"}},
        {"a||$OR", {{"a", ""}, false, "OR"}},
        {"a|$yes", {{"a"}, false, "yes"}},
        {"a|x", {{"a"}, false, "AND"}},
        {"$", {{}, false, "AND"}},
    };
    for (const auto& c : withoutDigit) EXPECT_EQ(ReadItemMemo(c.memo), c.read) << c.memo;

    // The last "|" part is the positions and the rest are items, so a non-number there, as in "1
    // 2|x", throws ConvertError.
    const DrawingsItems drawings = ReadDrawingsMemo("1 2 3 4|5 6 7 8|1 2 3 4");
    EXPECT_EQ(drawings.items, (TextList{"1 2 3 4", "5 6 7 8"}));
    EXPECT_EQ(drawings.positions, kAll4);
    EXPECT_THROW(ReadDrawingsMemo("1 2|x"), ConvertError);

    // Takes the head and third bracket of the first two items. With only one item, all four texts
    // stay empty.
    EXPECT_EQ(ReadHotColdMemo("1 2 3[1 2 ][1-2]|7 8[1 2 ][0]|$1AND"), (HotColdTexts{"1 2 3", "1-2", "7 8", "0"}));
    EXPECT_EQ(ReadHotColdMemo("1 2 3[1 2 ][1-2]"), HotColdTexts{});
    // The nth bracketed text counted from 1: the third of "03[1 5 7][1 2 3 ][1-2]" is "1-2", and
    // "Odd[1 ]" has no second.
    EXPECT_EQ(ItemBracketText("03[1 5 7][1 2 3 ][1-2]", 3), "1-2");
    EXPECT_EQ(ItemBracketText("Odd[1 ]", 2), "");
    EXPECT_EQ(ItemHead("03[1 5 7][1 ][1]"), "03");
    // An item without "[" gives the numbers box nothing, not the whole item.
    EXPECT_EQ(ItemHead("abc"), "");
    // "01 02" has no "[", so both of its texts are empty while the second item reads normally.
    EXPECT_EQ(ReadHotColdMemo("01 02|07 08[1 ][0]|$0AND"), (HotColdTexts{"", "", "07 08", "0"}));
}

class ConditionListFile : public ::testing::Test {
protected:
    // The directory name carries the process id so separate test processes never share it;
    // TearDown removes it with everything inside.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("halvicor-ffl-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

// Layout: the positions line, then the digit and logic line, then one item per line, all ending
// CRLF.
TEST_F(ConditionListFile, WrittenWithCrLfAndReadBack) {
    const std::string file = path("odd.Ffl");
    WriteConditionListFile(file, kAll4, true, true, "AND", {"Odd[1 2 3 4 ][1-2]", "Prime[1 2 3 4 ][0-1]"});
    EXPECT_EQ(ReadWholeFile(file), "1 2 3 4\r\n1AND\r\nOdd[1 2 3 4 ][1-2]\r\nPrime[1 2 3 4 ][0-1]\r\n");
    const TextList lines = ReadConditionListLines(file);
    EXPECT_EQ(ConditionListPositions(lines), kAll4);
    EXPECT_EQ(ConditionListLogic(lines), (LogicLine{true, "AND"}));
    // The second argument is the 1-based line where items begin: 3 means index 2 here, and 2 means
    // index 1 in the drawings file below.
    EXPECT_EQ(ConditionListItems(lines, 3), (TextList{"Odd[1 2 3 4 ][1-2]", "Prime[1 2 3 4 ][0-1]"}));

    const std::string drawings = path("history.Ffl");
    // With no positions and both flags false, the file holds an empty positions line and then the
    // items, with no logic line.
    WriteConditionListFile(drawings, {}, false, false, "", {"1 2 3 4"});
    EXPECT_EQ(ReadWholeFile(drawings), "\r\n1 2 3 4\r\n");
    EXPECT_EQ(ConditionListItems(ReadConditionListLines(drawings), 2), TextList{"1 2 3 4"});
}

// Positions need the first line and every number in it convertible. Logic needs a second line
// whose first character is a digit, so "" and "AND" throw. The rest of that line is the logic
// text, as "12 3" gives true and "2 3". A missing file throws FileError.
TEST_F(ConditionListFile, Failures) {
    EXPECT_THROW(ConditionListPositions({}), std::out_of_range);
    EXPECT_THROW(ConditionListPositions({"1 x"}), ConvertError);
    EXPECT_THROW(ConditionListLogic({"1 2"}), std::out_of_range);
    EXPECT_THROW(ConditionListLogic({"1 2", ""}), ConvertError);
    EXPECT_THROW(ConditionListLogic({"1 2", "AND"}), ConvertError);
    EXPECT_EQ(ConditionListLogic({"", "0OR"}), (LogicLine{false, "OR"}));
    EXPECT_EQ(ConditionListLogic({"", "12 3"}), (LogicLine{true, "2 3"}));
    EXPECT_TRUE(ConditionListItems({"1"}, 3).empty());
    EXPECT_THROW(ReadConditionListLines(path("missing.Ffl")), FileError);
}

// The check is case-sensitive: only an exact ".Ffl" ending is kept, so "abc.ffl" becomes
// "abc.ffl.Ffl".
TEST(ConditionListFileName, AppendsTheExtensionUnlessExact) {
    EXPECT_EQ(ConditionListFileName("abc"), "abc.Ffl");
    EXPECT_EQ(ConditionListFileName("abc.Ffl"), "abc.Ffl");
    EXPECT_EQ(ConditionListFileName("abc.ffl"), "abc.ffl.Ffl");
    EXPECT_EQ(ConditionListFileName("abc.FFL"), "abc.FFL.Ffl");
}

}  // namespace
