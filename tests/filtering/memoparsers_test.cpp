// The condition memo parsers: every memo shape the editors write, the tails,
// and the texts that do not convert.
#include <gtest/gtest.h>

#include "filtering/filterrecord.h"
#include "filtering/memoparsers.h"
#include "platform/convert.h"

namespace {

struct Parsed {
    IntList kinds;
    std::vector<IntList> numbers, positions, values;
    IntList logic;
};

Parsed Adv(int kind, const std::string& memo) {
    Parsed p;
    ParseAdvCondition(kind, memo, p.kinds, p.positions, p.values, p.logic);
    return p;
}
Parsed Groups(const std::string& memo) {
    Parsed p;
    ParseGroupsMemo(memo, p.numbers, p.positions, p.values, p.logic);
    return p;
}
Parsed MustContain(const std::string& memo) {
    Parsed p;
    ParseMustContainMemo(memo, p.numbers, p.positions, p.logic);
    return p;
}
Parsed Locked(const std::string& memo) {
    Parsed p;
    ParseLockedNumbersMemo(memo, p.kinds, p.numbers, p.positions, p.values, p.logic);
    return p;
}

const std::string kTwoItems = "Odd[1 2 3 4 ][1-2]|Prime[1 2 3 4 ][0-1]|";

TEST(MemoParsers, AdvancedItems) {
    const Parsed p = Adv(22, kTwoItems + "$1AND");
    EXPECT_EQ(p.kinds, (IntList{1, 5}));
    EXPECT_EQ(p.positions, (std::vector<IntList>{{1, 2, 3, 4}, {1, 2, 3, 4}}));
    EXPECT_EQ(p.values, (std::vector<IntList>{{1, 2}, {0, 1}}));
    EXPECT_EQ(p.logic, IntList{LogicAnd});
    EXPECT_TRUE(p.numbers.empty());
    // A leading "|" changes nothing.
    const Parsed lead = Adv(22, "|" + kTwoItems + "$1AND");
    EXPECT_EQ(lead.kinds, p.kinds);
    EXPECT_EQ(lead.values, p.values);
}

TEST(MemoParsers, Tails) {
    struct Case {
        std::string tail;
        IntList logic;
    };
    const Case cases[] = {
        {"$1AND", {LogicAnd}}, {"$0OR", {LogicAnd}}, {"$1OR", {LogicOr}},   {"$12-3", {2, 3}}, {"$1", {LogicAnd}},
        {"$1null", {}},        {"$7OR", {LogicAnd}}, {"$02 x", {LogicAnd}},  // any digit but 1 ignores the text
    };
    for (const Case& c : cases) EXPECT_EQ(Adv(22, kTwoItems + c.tail).logic, c.logic) << c.tail;
}

TEST(MemoParsers, SubKindCaptions) {
    EXPECT_EQ(Adv(23, "The Unit Number Sum[1 ][1]|Prime Sum[1 ][1]|$0AND").kinds, (IntList{7, 6}));
    EXPECT_EQ(Adv(24, "Successive 5[1 ][1]|Successive Groups[1 ][1]|$0AND").kinds, (IntList{8, 2}));
    // A head that names no sub-kind of the kind adds no code but keeps its groups.
    const Parsed p = Adv(22, "odd[1 ][1]|Even[2 ][0]|$0AND");
    EXPECT_EQ(p.kinds, IntList{2});
    EXPECT_EQ(p.positions, (std::vector<IntList>{{1}, {2}}));
    EXPECT_EQ(Adv(23, "Odd[1 ][1]|$0AND").kinds, IntList{});  // kind 22's caption
    EXPECT_EQ(Adv(21, "Odd[1 ][1]|$0AND").kinds, IntList{});
    // Two "|" in a row: an item with an empty head and no groups.
    const Parsed empty = Adv(22, "Odd[1 ][1]||$1AND");
    EXPECT_EQ(empty.kinds, IntList{1});
    EXPECT_EQ(empty.positions, (std::vector<IntList>{{1}, {}}));
    EXPECT_EQ(empty.values, (std::vector<IntList>{{1}, {}}));
}

TEST(MemoParsers, GroupsMustContainAndLocked) {
    const Parsed range = Groups("0-4[1 2 3 ][1-2]|$0AND");
    EXPECT_EQ(range.numbers, (std::vector<IntList>{{0, 1, 2, 3, 4}}));
    EXPECT_EQ(range.positions, (std::vector<IntList>{{1, 2, 3}}));
    EXPECT_EQ(range.values, (std::vector<IntList>{{1, 2}}));
    EXPECT_EQ(range.logic, IntList{LogicAnd});

    const Parsed hotCold = Groups("1 2 3[1 2 3 4 ][1-2]|7 8 9[1 2 3 4 ][0]|$1OR");
    EXPECT_EQ(hotCold.numbers, (std::vector<IntList>{{1, 2, 3}, {7, 8, 9}}));
    EXPECT_EQ(hotCold.logic, IntList{LogicOr});

    const Parsed must = MustContain("1 3 5[1 2 3 4 ][]|$0AND");
    EXPECT_EQ(must.numbers, (std::vector<IntList>{{1, 3, 5}}));
    EXPECT_EQ(must.positions, (std::vector<IntList>{{1, 2, 3, 4}}));
    EXPECT_TRUE(must.values.empty());
    EXPECT_EQ(must.logic, IntList{LogicAnd});
    // The values group is skipped unread, whatever it holds.
    EXPECT_EQ(MustContain("1[1 ][not read]|2[2 ][]|$0AND").numbers, (std::vector<IntList>{{1}, {2}}));

    const Parsed locked = Locked("03[1 5 7][1 2 3 ][1-2]|$0OR");
    EXPECT_EQ(locked.kinds, IntList{3});
    EXPECT_EQ(locked.numbers, (std::vector<IntList>{{1, 5, 7}}));
    EXPECT_EQ(locked.positions, (std::vector<IntList>{{1, 2, 3}}));
    EXPECT_EQ(locked.values, (std::vector<IntList>{{1, 2}}));
    EXPECT_EQ(locked.logic, IntList{LogicAnd});
}

TEST(MemoParsers, DeleteHistory) {
    std::vector<IntList> drawings;
    IntList positions;
    ParseDeleteHistoryMemo("1 2 3 4|5 6 7 8|1 2 3 4", drawings, positions);
    EXPECT_EQ(drawings, (std::vector<IntList>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(positions, (IntList{1, 2, 3, 4}));

    drawings.clear();
    ParseDeleteHistoryMemo(" 2 3 ", drawings, positions);  // no "|": all positions
    EXPECT_TRUE(drawings.empty());
    EXPECT_EQ(positions, (IntList{2, 3}));
    EXPECT_THROW(ParseDeleteHistoryMemo("1 x|1 2", drawings, positions), ConvertError);
}

TEST(MemoParsers, EmptyMemoFillsNothing) {
    const Parsed adv = Adv(22, "");
    EXPECT_TRUE(adv.kinds.empty() && adv.positions.empty() && adv.values.empty() && adv.logic.empty());
    const Parsed groups = Groups("");
    EXPECT_TRUE(groups.numbers.empty() && groups.logic.empty());
    EXPECT_TRUE(MustContain("").logic.empty());
    EXPECT_TRUE(Locked("").logic.empty());
    std::vector<IntList> drawings;
    IntList positions{9};
    ParseDeleteHistoryMemo("", drawings, positions);
    EXPECT_TRUE(drawings.empty());
    EXPECT_TRUE(positions.empty());
}

TEST(MemoParsers, TextsThatDoNotConvert) {
    const std::string bad[] = {
        "$0AND",                     // what an editor stores for no items: no "|"
        "Odd[1 2 3 4 ][1-2]",        // cut off: no "|"
        "Odd[1 2 3 4 ][1-2]|",       // cut off after the last item
        "Odd[1 2 3 4 ][1-2]|$",      // no digit
        "Odd[1 2 3 4 ][1-2]|$xAND",  // no digit
        "Odd[1 x][1-2]|$0AND",       // a group that is no number list
        "Odd[1 2][1-]|$0AND",
        "Odd[1 2][1]|$1and",   // "and" is no number list
        "Odd[1 2][1]|$1AND ",  // nor is "AND " with a blank
        "stray|$1AND",         // neither "[" nor "]": no item to read
    };
    for (const std::string& memo : bad) EXPECT_THROW(Adv(22, memo), ConvertError) << memo;
    EXPECT_THROW(Groups("1 x[1 ][1]|$0AND"), ConvertError);
    EXPECT_THROW(Groups(" 1[1 ][1]|$0AND"), ConvertError);  // the head is not trimmed
    EXPECT_NO_THROW(Groups("[1 ][1]|$0AND"));               // an empty head is the empty group
    EXPECT_THROW(MustContain("1-[1 ][]|$0AND"), ConvertError);
    EXPECT_THROW(Locked("[1][1 ][1]|$0AND"), ConvertError);     // no locked number
    EXPECT_THROW(Locked("03[1][1 ][1]||$0AND"), ConvertError);  // the empty item has no locked number
}

TEST(MemoParsers, AMemoFillsNoMoreNumbersThanOneNumberListHolds) {
    const std::string wide = "0-999999[][]|";
    EXPECT_EQ(Groups(wide + "$0AND").numbers.at(0).size(), 1000000u);
    std::string many;
    for (int i = 0; i < 300; ++i) many += wide;  // 4 KB that would fill 1.2 GB
    try {
        Groups(many + "$0AND");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + many.substr(0, 30) + "...' is not a valid integer value");
    }
    EXPECT_THROW(Groups(wide + "$10-1"), ConvertError);  // the logic rule counts too
    EXPECT_THROW(Adv(22, "Odd[0-999999][1]|$0AND"), ConvertError);
    EXPECT_THROW(MustContain("0-500000[0-500000][]|$0AND"), ConvertError);
    EXPECT_THROW(Locked("1[0-999999][1][1]|$0AND"), ConvertError);
    std::vector<IntList> drawings;
    IntList positions;
    EXPECT_THROW(ParseDeleteHistoryMemo("0-999999|1", drawings, positions), ConvertError);
}

}  // namespace
