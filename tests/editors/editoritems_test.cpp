// What the advanced editors build from their controls and read back: condition
// items, their memos, the refusals of "Add =>" and "Replace >=", the number
// lists of the remainder and multiple classes, the locked-number choices, the
// sub-kinds, the positions from IncludePos and the condition box's range menu.
#include "editors/conditionitems.h"
#include "editors/conditionkinds.h"
#include "editors/editorchoices.h"
#include "editors/numberclasses.h"
#include "filtering/conditionmemo.h"
#include "filtering/memoparsers.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

namespace {

// Positions 1 to 4 all ticked; several items below use this list whole.
const IntList kAll4{1, 2, 3, 4};

// Builds fields with only the positions and the condition set, so each case then fills in just the
// boxes its kind reads and leaves the rest default.
ItemFields Fields(IntList positions, std::string condition) {
    ItemFields fields;
    fields.positions = std::move(positions);
    fields.condition = std::move(condition);
    return fields;
}

}  // namespace

// Each item is the kind's head, then the positions in brackets (each followed by a space), then
// the condition in brackets; for example, Odd with {1, 2, 3, 4} and "1-2" gives "Odd[1 2 3 4
// ][1-2]".
TEST(EditorItem, EachKindBuildsItsHeadPositionsAndCondition) {
    ItemFields subKind = Fields(kAll4, "1-2");
    subKind.subKind = "Odd";
    EXPECT_EQ(BuildEditorItem(ItemKind::SubKind, subKind), "Odd[1 2 3 4 ][1-2]");

    ItemFields range = Fields({1, 2, 3}, "1-2");
    range.low = "0";
    range.high = "4";
    // A range head is the low and high boxes joined by a dash: "0" and "4" give "0-4".
    EXPECT_EQ(BuildEditorItem(ItemKind::Range, range), "0-4[1 2 3 ][1-2]");

    ItemFields group = Fields({1, 3}, " 0-1 ");  // the condition exactly as typed
    group.numbers = " 1 3 5 ";                   // the numbers trimmed
    EXPECT_EQ(BuildEditorItem(ItemKind::NumberGroup, group), "1 3 5[1 3 ][ 0-1 ]");

    ItemFields mustContain = Fields(kAll4, "left over");
    mustContain.numbers = "1 3 5";
    // "Must Contain" keeps no condition: the typed "left over" is dropped and its bracket stays
    // empty.
    EXPECT_EQ(BuildEditorItem(ItemKind::MustContain, mustContain), "1 3 5[1 2 3 4 ][]");

    ItemFields locked = Fields({1, 2, 3}, "1-2");
    locked.locked = "03";
    locked.numbers = "1 5 7";
    // A locked item carries two heads: the locked number, then its number list in its own bracket,
    // before the positions.
    EXPECT_EQ(BuildEditorItem(ItemKind::Locked, locked), "03[1 5 7][1 2 3 ][1-2]");
    locked.positions.clear();
    // With no position ticked the positions bracket is still written, just empty.
    EXPECT_EQ(BuildEditorItem(ItemKind::Locked, locked), "03[1 5 7][][1-2]");

    ItemFields divided = Fields({1, 2, 3}, "1-2");
    divided.numbers = "0 3 6 9";  // unchanged, not trimmed
    EXPECT_EQ(BuildEditorItem(ItemKind::Divided, divided), "0 3 6 9[1 2 3 ][1-2]");
    divided.numbers = "";
    // An empty number box leaves no head, so the item starts straight at the positions bracket.
    EXPECT_EQ(BuildEditorItem(ItemKind::Multiple, divided), "[1 2 3 ][1-2]");
}

// The memo joins the items with '|', then adds "|$", a 1 or 0 for the flag and the logic word;
// ReadItemMemo splits it back into the same three parts.
TEST(EditorItem, ItemsMakeTheMemoThatReadsBackIntoTheEditorAndTheRun) {
    ItemFields odd = Fields(kAll4, "1-2");
    odd.subKind = "Odd";
    ItemFields prime = Fields(kAll4, "0-1");
    prime.subKind = "Prime";
    const TextList items{BuildEditorItem(ItemKind::SubKind, odd), BuildEditorItem(ItemKind::SubKind, prime)};
    const std::string memo = ItemConditionMemo(items, true, "AND");
    EXPECT_EQ(memo, "Odd[1 2 3 4 ][1-2]|Prime[1 2 3 4 ][0-1]|$1AND");
    EXPECT_EQ(ReadItemMemo(memo), (EditorItems{items, true, "AND"}));

    IntList kinds, logic;
    std::vector<IntList> positions, values;
    // The run's parser turns each head into a kind number (Odd gives 1 and Prime gives 5 here) and
    // expands each condition into its values, "1-2" into {1, 2}.
    ParseAdvCondition(22, memo, kinds, positions, values, logic);
    EXPECT_EQ(kinds, (IntList{1, 5}));
    EXPECT_EQ(positions, (std::vector<IntList>{kAll4, kAll4}));
    EXPECT_EQ(values, (std::vector<IntList>{{1, 2}, {0, 1}}));

    ItemFields locked = Fields({1, 2, 3}, "1-2");
    locked.locked = "03";
    locked.numbers = "1 5 7";
    const std::string lockedMemo = ItemConditionMemo({BuildEditorItem(ItemKind::Locked, locked)}, false, "OR");
    EXPECT_EQ(lockedMemo, "03[1 5 7][1 2 3 ][1-2]|$0OR");
    IntList lockedKinds, lockedLogic;
    std::vector<IntList> numbers, lockedPositions, lockedValues;
    // The locked parser reads the head "03" as kind 3, the second bracket as the number list and
    // the condition "1-2" as the values {1, 2}.
    ParseLockedNumbersMemo(lockedMemo, lockedKinds, numbers, lockedPositions, lockedValues, lockedLogic);
    EXPECT_EQ(lockedKinds, IntList{3});
    EXPECT_EQ(numbers, (std::vector<IntList>{{1, 5, 7}}));
    EXPECT_EQ(lockedValues, (std::vector<IntList>{{1, 2}}));
}

TEST(EditorItem, RefusesAnEmptyConditionOnAddAndReplaceAndAnEmptyNumberBoxOnAddOnly) {
    // Empty fields: no condition, no numbers and no positions.
    const ItemFields empty;
    ItemFields noNumbers = Fields({1}, "1");
    // Every kind with a condition box refuses an empty condition on both buttons, and "Replace >="
    // passes an item whose only empty box is the number box.
    for (const ItemKind kind : {ItemKind::SubKind, ItemKind::Range, ItemKind::NumberGroup, ItemKind::Locked,
                                ItemKind::Divided, ItemKind::Multiple}) {
        EXPECT_EQ(AddRefusal(kind, empty), "[Condition] can't empty!");
        EXPECT_EQ(ReplaceRefusal(kind, empty), "[Condition] can't empty!");
        EXPECT_EQ(ReplaceRefusal(kind, noNumbers), std::nullopt);
    }
    // "Must Contain the Numbers" has no condition box: nothing to refuse.
    EXPECT_EQ(AddRefusal(ItemKind::MustContain, empty), std::nullopt);
    EXPECT_EQ(ReplaceRefusal(ItemKind::MustContain, empty), std::nullopt);
    // The number box is checked by the second editor's "Add =>" only.
    EXPECT_EQ(AddRefusal(ItemKind::Divided, noNumbers), "[Number] can't empty!");
    EXPECT_EQ(AddRefusal(ItemKind::Locked, noNumbers), "[Number] can't empty!");
    EXPECT_EQ(AddRefusal(ItemKind::NumberGroup, noNumbers), std::nullopt);
    // RefusedBoxOf maps each refusal message back to the box it names.
    EXPECT_EQ(RefusedBoxOf("[Number] can't empty!"), RefusedBox::Numbers);
    EXPECT_EQ(RefusedBoxOf("[Condition] can't empty!"), RefusedBox::Condition);
}

// One reading case: the kind, the stored item text and the texts the controls should get back from
// it.
struct ReadCase {
    ItemKind kind;
    std::string item;
    LoadedItem loaded;
};

// Names a failing case by its item text in the test output.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.item << '"'; }

class ReadEditorItemTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadEditorItemTest, GivesTheControlsTheirTexts) {
    EXPECT_EQ(ReadEditorItem(GetParam().kind, GetParam().item), GetParam().loaded);
}

// Each expected LoadedItem lists the head, low, high, locked numbers, positions and condition.
// Only a range splits its head at the dash ("10-15" gives "10" and "15"). The locked list loses
// its outer spaces, while a divided head keeps its leading space. "Must Contain" gives no
// condition at all.
INSTANTIATE_TEST_SUITE_P(
    Items, ReadEditorItemTest,
    testing::Values(
        ReadCase{ItemKind::SubKind, "Odd[1 3 ][0-1]", {"Odd", "", "", "", "1 3 ", "0-1"}},
        ReadCase{ItemKind::SubKind, "The Unit Number Sum[1 2 ][5]", {"The Unit Number Sum", "", "", "", "1 2 ", "5"}},
        ReadCase{ItemKind::Range, "0-4[1 2 ][1-2]", {"0-4", "0", "4", "", "1 2 ", "1-2"}},
        ReadCase{ItemKind::Range, "10-15[1 ][2]", {"10-15", "10", "15", "", "1 ", "2"}},
        ReadCase{ItemKind::MustContain, "1 3 5[1 2 3 4 ][]", {"1 3 5", "", "", "", "1 2 3 4 ", std::nullopt}},
        // No bracket: every box is emptied and every position unticked.
        ReadCase{ItemKind::NumberGroup, "abc", {"", "", "", "", "", ""}},
        ReadCase{ItemKind::Locked, "03[ 1 5 7 ][1 2 3 ][1-2]", {"03", "", "", "1 5 7", "1 2 3 ", "1-2"}},
        ReadCase{ItemKind::Divided, " 0 3 6 9[1 2 3 ][1-2]", {" 0 3 6 9", "", "", "", "1 2 3 ", "1-2"}}));

// One class case: the editor kind, the ticked classes, the highest number to list, and the
// expected number text.
struct ClassCase {
    int kind;
    TextList ticked;
    int fromNumber;
    std::string numbers;
};

// Names a failing case by its kind, upper number and ticked classes.
void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << "kind " << c.kind << " up to " << c.fromNumber << " ticked";
    for (const std::string& item : c.ticked) *os << " " << item;
}

class ClassNumbersTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassNumbersTest, TakesTheNumbersOfTheTickedClasses) {
    const ClassCase& c = GetParam();
    EXPECT_EQ(ClassNumbersText(c.kind, c.ticked, c.fromNumber), c.numbers);
}

// Kind 29 sorts by the remainder after dividing by 3, so remainder 0 up to 9 gives "0 3 6 9", and
// ticking two classes merges them in ascending order. Kind 37 puts each number in the first class
// from 7, 5, 3, 2, 1 that divides it, with 0 in 7. Up to 20, class 3 therefore loses 15 to 5, and
// class 1 keeps only 1 11 13 17 19.
INSTANTIATE_TEST_SUITE_P(Classes, ClassNumbersTest,
                         testing::Values(ClassCase{29, {"0"}, 9, "0 3 6 9"}, ClassCase{29, {"1"}, 9, "1 4 7"},
                                         ClassCase{29, {"0", "2"}, 9, "0 2 3 5 6 8 9"}, ClassCase{29, {}, 9, ""},
                                         ClassCase{30, {"2"}, 9, "2 6"}, ClassCase{32, {"4"}, 9, "4"},
                                         ClassCase{33, {"0"}, 9, "0 7"}, ClassCase{36, {"9"}, 9, "9"},
                                         ClassCase{37, {"7"}, 9, "0 7"}, ClassCase{37, {"5"}, 9, "5"},
                                         ClassCase{37, {"3"}, 9, "3 6 9"}, ClassCase{37, {"2"}, 9, "2 4 8"},
                                         ClassCase{37, {"1"}, 9, "1"}, ClassCase{37, {"7", "1"}, 9, "0 1 7"},
                                         ClassCase{37, {"7"}, 20, "0 7 14"}, ClassCase{37, {"5"}, 20, "5 10 15 20"},
                                         ClassCase{37, {"3"}, 20, "3 6 9 12 18"}, ClassCase{37, {"2"}, 20, "2 4 8 16"},
                                         ClassCase{37, {"1"}, 20, "1 11 13 17 19"}));

// Locked numbers are offered as two-digit texts from "01" up to the given count. The sub-kinds
// offered depend on both the kind and the count of numbers (kind 24 ends at "Successive 4" with
// four). Kinds without a residue group, sub-kinds or a known name give empty results.
TEST(EditorChoices, LockedNumbersSubKindsAndResidueGroups) {
    EXPECT_EQ(LockedNumberItems(9), (TextList{"01", "02", "03", "04", "05", "06", "07", "08", "09"}));
    EXPECT_EQ(LockedNumberItems(12).back(), "12");
    EXPECT_EQ(TwoDigitText(0), "00");

    EXPECT_EQ(OfferedSubKindNames(22, 3), (TextList{"Odd", "Even", "High", "Low", "Prime"}));
    EXPECT_EQ(OfferedSubKindNames(23, 4), (TextList{"Number Sum", "High Numbers Sum", "Low Numbers Sum",
                                                    "Odd Numbers Sum", "Even Numbers Sum", "Prime Sum"}));
    EXPECT_EQ(OfferedSubKindNames(24, 3).size(), 6u);
    EXPECT_EQ(OfferedSubKindNames(24, 4).back(), "Successive 4");
    EXPECT_TRUE(OfferedSubKindNames(25, 4).empty());

    EXPECT_EQ(ResidueGroupCaption(29), "Select Divided by 3: ");
    EXPECT_EQ(ResidueGroupItems(29), (TextList{"0", "1", "2"}));
    EXPECT_EQ(ResidueGroupCaption(36), "Select Divided by 10: ");
    EXPECT_EQ(ResidueGroupItems(36).size(), 10u);
    EXPECT_EQ(ResidueGroupCaption(37), "Select multiple: ");
    EXPECT_EQ(ResidueGroupItems(37), (TextList{"7", "5", "3", "2", "1"}));
    EXPECT_TRUE(ResidueGroupItems(28).empty());

    EXPECT_EQ(ConditionKindName(25), "Range Filter");
    EXPECT_EQ(ConditionKindName(40), "");
    EXPECT_EQ(ConditionKindName(57), "");
}

// The second argument is how many positions get ticks, and the third adds that many trailing
// unticked slots. Blank text ticks every position. Numbers and ranges tick 1-based positions, and
// numbers past the count, like 7 or 9 of 4, are skipped. A comma is not read as a separator and
// throws. TickedPositions turns ticks back into 1-based positions.
TEST(EditorChoices, PositionTicksFromIncludePos) {
    using Ticks = std::vector<bool>;
    EXPECT_EQ(PositionTicksFor("", 4, 1), (Ticks{true, true, true, true, false}));
    EXPECT_EQ(PositionTicksFor("   ", 3, 0), (Ticks{true, true, true}));
    EXPECT_EQ(PositionTicksFor("2 4", 4, 1), (Ticks{false, true, false, true, false}));
    EXPECT_EQ(PositionTicksFor("1-3", 4, 0), (Ticks{true, true, true, false}));
    EXPECT_EQ(PositionTicksFor("1 7", 4, 1), (Ticks{true, false, false, false, false}));
    EXPECT_EQ(PositionTicksFor(" 2 9 ", 4, 1), (Ticks{false, true, false, false, false}));
    EXPECT_THROW(PositionTicksFor("1,2", 4, 1), ConvertError);
    EXPECT_EQ(TickedPositions({true, false, true, true}), (IntList{1, 3, 4}));
}

// The first group holds every range that ends at the count, with starts from 0 upward. Each later
// group ends one lower, down to "0-1", so 3 gives three groups and 0 gives none.
TEST(EditorChoices, RangeMenuGroupsGoDownFromTheNumbersPerDrawing) {
    using Groups = std::vector<TextList>;
    EXPECT_EQ(ConditionRangeGroups(3), (Groups{{"0-3", "1-3", "2-3"}, {"0-2", "1-2"}, {"0-1"}}));
    EXPECT_EQ(ConditionRangeGroups(4),
              (Groups{{"0-4", "1-4", "2-4", "3-4"}, {"0-3", "1-3", "2-3"}, {"0-2", "1-2"}, {"0-1"}}));
    EXPECT_TRUE(ConditionRangeGroups(0).empty());
}
