// The logic rules and the records built from the checked filters rows.
#include <gtest/gtest.h>

#include "core/datamod.h"
#include "filtering/recordbuild.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "support/testprogramfolder.h"

namespace {

// Only the exact texts match: "" counts as AND and "null" gives the empty rule; any other text
// must convert as a number list, so "2 3" gives {2, 3} while "and" and "AND " throw ConvertError.
TEST(LogicRules, LogicText) {
    EXPECT_EQ(LogicTextToRule("AND"), IntList{LogicAnd});
    EXPECT_EQ(LogicTextToRule(""), IntList{LogicAnd});
    EXPECT_EQ(LogicTextToRule("OR"), IntList{LogicOr});
    EXPECT_EQ(LogicTextToRule("2 3"), (IntList{2, 3}));
    EXPECT_EQ(LogicTextToRule("null"), IntList{});
    EXPECT_THROW(LogicTextToRule("and"), ConvertError);
    EXPECT_THROW(LogicTextToRule("AND "), ConvertError);
}

// Unlike LogicTextToRule, blanks around AND or OR are trimmed (" AND ", " OR" pass) but not around
// numbers (" 2" and "1 3 " throw), a lone blank throws although "" gives AND, and "1-3" expands to
// {1, 2, 3}.
TEST(LogicRules, RunLogicalCondition) {
    struct Case {
        std::string text;
        IntList rule;
    };
    const Case accepted[] = {
        {"AND", {LogicAnd}}, {" AND ", {LogicAnd}}, {"", {LogicAnd}}, {" OR", {LogicOr}}, {"OR", {LogicOr}},
        {"2", {2}},          {"1-3", {1, 2, 3}},    {"1 3", {1, 3}},  {"0", {0}},         {"null", {}},
    };
    for (const Case& c : accepted) EXPECT_EQ(RunLogicRule(c.text), c.rule) << '"' << c.text << '"';
    for (const std::string text : {"and", "x", "1 3 ", "1  3", " ", " 2"}) {
        EXPECT_THROW(RunLogicRule(text), ConvertError) << '"' << text << '"';
    }
}

// The first argument is the passing count and the second the total: AND needs them equal, so 0 of
// 0 passes; OR needs at least one; a number list names the allowed passing counts, so 3 of 5 under
// {2, 3} passes and 4 fails; the empty rule never passes.
TEST(LogicRules, Satisfied) {
    EXPECT_TRUE(LogicRuleSatisfied(3, 3, {LogicAnd}));
    EXPECT_FALSE(LogicRuleSatisfied(2, 3, {LogicAnd}));
    EXPECT_TRUE(LogicRuleSatisfied(0, 0, {LogicAnd}));
    EXPECT_TRUE(LogicRuleSatisfied(1, 3, {LogicOr}));
    EXPECT_FALSE(LogicRuleSatisfied(0, 0, {LogicOr}));
    EXPECT_TRUE(LogicRuleSatisfied(0, 3, {0}));
    EXPECT_TRUE(LogicRuleSatisfied(3, 5, {2, 3}));
    EXPECT_FALSE(LogicRuleSatisfied(4, 5, {2, 3}));
    EXPECT_FALSE(LogicRuleSatisfied(0, 0, {}));
}

// A storage-type "1" row, its texts in the order type, condition, caption, tag, IncludePos,
// holdRemove, memo; the tag becomes the record's kind.
FilterRowTexts Plain(const std::string& caption, const std::string& condition, const std::string& positions = "1 2",
                     const std::string& holdRemove = "1", const std::string& tag = "1") {
    return {"1", condition, caption, tag, positions, holdRemove, ""};
}

// The default condition is nonempty so the empty-condition stop is not hit; IncludePos is a single
// blank, which these rows do not read.
FilterRowTexts Advanced(const std::string& type, const std::string& caption, const std::string& tag,
                        const std::string& memo, const std::string& condition = "......") {
    return {type, condition, caption, tag, " ", "0", memo};
}

TEST(RecordBuild, PlainRows) {
    TFiltersList list;
    // The condition "null" leaves the allowed values empty instead of stopping, and tag "2" gives
    // kind 2.
    BuildFiltersList({Plain("Odd", "1 3-5", "1 2"), Plain("Even", "null", "", "0", "2")}, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].allowedValues, (IntList{1, 3, 4, 5}));
    EXPECT_EQ(list[0].positions, (IntList{1, 2}));
    EXPECT_EQ(list[0].kind, 1);
    EXPECT_EQ(list[0].conditionType, 1);
    EXPECT_EQ(list[0].caption, "Odd");
    EXPECT_EQ(list[0].holdRemove, 1);
    EXPECT_EQ(list[0].hits, 0);
    EXPECT_TRUE(list[1].allowedValues.empty());
    EXPECT_EQ(list[1].holdRemove, 0);
}

// Only the exact text "1" gives 1; a leading blank, other numbers, words and the empty text all
// give 0 with no error.
TEST(RecordBuild, HoldRemoveIsOneOnlyForExactlyOne) {
    for (const std::string text : {"0", "2", " 1", "Hold", ""}) {
        TFiltersList list;
        BuildFiltersList({Plain("Odd", "1", "1", text)}, list);
        EXPECT_EQ(list.at(0).holdRemove, 0) << '"' << text << '"';
    }
}

// The caption picks the memo parser: Delete History splits "1 2 3|4 5 6|1 2" into two drawings and
// takes the last part as positions, while the lowercase "divided by 7" matches no parser and keeps
// empty lists with no error.
TEST(RecordBuild, AdvancedRows) {
    TFiltersList list;
    BuildFiltersList(
        {Advanced("2", "Adv Number Count", "22", "Odd[1 2 3 4 ][1-2]|Prime[1 2 3 4 ][0-1]|$1AND"),
         Advanced("3", "Divided by 7", "33", "0 7[1 2 ][1]|$0AND"),
         Advanced("3", "Delete History Drawings", "38", "1 2 3|4 5 6|1 2"), Advanced("3", "Hot-Cold Filter", "39", ""),
         Advanced("3", "divided by 7", "33", "0 7[1 2 ][1]|$0AND")},
        list);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].itemKinds, (IntList{1, 5}));
    EXPECT_EQ(list[0].itemLogic, IntList{LogicAnd});
    EXPECT_TRUE(list[0].positions.empty());  // IncludePos is not read
    EXPECT_EQ(list[1].itemNumbers, (std::vector<IntList>{{0, 7}}));
    EXPECT_EQ(list[1].conditionType, 3);
    EXPECT_EQ(list[2].itemNumbers, (std::vector<IntList>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(list[2].positions, (IntList{1, 2}));
    TFilters_Structure hotCold;
    hotCold.kind = 39;
    hotCold.conditionType = 3;
    hotCold.caption = "Hot-Cold Filter";
    EXPECT_EQ(list[3], hotCold);               // every list empty, the logic rule too
    EXPECT_TRUE(list[4].itemNumbers.empty());  // no parser serves this caption
    EXPECT_TRUE(list[4].itemLogic.empty());
}

// Each bad row sits between two good ones; the stop carries the caption in its message. A tag "x"
// on a type-2 row and a memo with no "|" both become format errors here.
TEST(RecordBuild, Stops) {
    struct Case {
        FilterRowTexts row;
        std::string message;
    };
    const Case cases[] = {
        {Plain("Odd", ""), "Filter Name: [Odd] condition is empty!"},
        {Advanced("3", "Range Filter", "25", "", ""), "Filter Name: [Range Filter] condition is empty!"},
        {Plain("Odd", " 1"), "Filter Name: [Odd] condition formate error!"},
        {Plain("Odd", "1 "), "Filter Name: [Odd] condition formate error!"},
        {Advanced("2", "Adv Number Sum", "x", "Number Sum[1 ][1]|$0AND"),
         "Filter Name: [Adv Number Sum] condition formate error!"},
        {Advanced("2", "Adv Number Sum", "23", "$0AND"), "Filter Name: [Adv Number Sum] condition formate error!"},
        {Advanced("3", "Locked Numbers", "28", "x[1][1 ][1]|$0AND"),
         "Filter Name: [Locked Numbers] condition formate error!"},
    };
    for (const Case& c : cases) {
        TFiltersList list(1);
        list[0].caption = "left from before";
        try {
            // The build clears the old list first, so only "Even" remains after the stop and
            // "High" is never reached.
            BuildFiltersList({Plain("Even", "1", "1", "1", "2"), c.row, Plain("High", "1", "1", "1", "3")}, list);
            ADD_FAILURE() << "no stop for " << c.message;
        } catch (const FilterBuildStop& stop) {
            EXPECT_EQ(stop.what(), c.message);
        }
        ASSERT_EQ(list.size(), 1u) << "the rows before the stop stay; the old list does not";
        EXPECT_EQ(list[0].caption, "Even");
    }
}

// These texts are converted without the stop wrapper, so ConvertError comes through; a tag "x" on
// this type-3 row throws it, where on the type-2 row above it became a stop.
TEST(RecordBuild, UnguardedConversionsGoThrough) {
    TFiltersList list;
    EXPECT_THROW(BuildFiltersList({Plain("Odd", "1", "x")}, list), ConvertError);            // IncludePos
    EXPECT_THROW(BuildFiltersList({Plain("Odd", "1", "1", "1", "x")}, list), ConvertError);  // the tag
    EXPECT_THROW(BuildFiltersList({Advanced("3", "Range Filter", "x", "")}, list), ConvertError);
}

// The clear command leaves IncludePos a single blank: the conversion error says
// which row holds it, after its own text.
TEST(RecordBuild, IncludePosErrorNamesTheRow) {
    // A blank IncludePos splits into an empty token, shown as '', and the message appends the
    // caption and the raw text; the first row is already in the list when the error leaves.
    const struct {
        std::string positions, message;
    } cases[] = {
        {" ", "'' is not a valid integer value (Filter Name: [Even], IncludePos: \" \")"},
        {"1  2", "'' is not a valid integer value (Filter Name: [Even], IncludePos: \"1  2\")"},
        {"1 x", "'x' is not a valid integer value (Filter Name: [Even], IncludePos: \"1 x\")"},
    };
    for (const auto& c : cases) {
        TFiltersList list;
        try {
            BuildFiltersList({Plain("Odd", "1"), Plain("Even", "1", c.positions, "1", "2")}, list);
            ADD_FAILURE() << "no error for IncludePos \"" << c.positions << '"';
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(list.size(), 1u);
    }
}

// Rows of types other than those read are skipped whole, so the " 1" row's empty condition never
// raises the empty-condition stop.
TEST(RecordBuild, OtherStorageTypesAddNothing) {
    TFiltersList list;
    FilterRowTexts four = Plain("Odd", "1");
    four.conditionType = "4";
    FilterRowTexts blank = Plain("Odd", "");
    blank.conditionType = " 1";  // not "1": not even the empty condition is looked at
    BuildFiltersList({four, blank}, list);
    EXPECT_TRUE(list.empty());
}

// A copied list holds its own records and number lists: raising hits to 7 and appending 9 in the
// copy leave the original at 0 and {1}.
TEST(RecordBuild, CopiesAreIndependent) {
    TFiltersList list;
    BuildFiltersList({Plain("Odd", "1")}, list);
    TFiltersList copy = list;
    copy[0].hits = 7;
    copy[0].allowedValues.push_back(9);
    EXPECT_EQ(list[0].hits, 0);
    EXPECT_EQ(list[0].allowedValues, IntList{1});
}

// IDs 3 and 6 are checked with condition "4-5"; the row inserted with ID 2 comes first although
// added last, which shows the rows come in ID order, and ID 4's changed caption never shows
// because it is unchecked.
TEST(RecordBuild, ReadsCheckedRowsInIdOrder) {
    TestProgramFolder folder;
    Connection db;
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    db.execute("update filters set Checked = '1', Condition = ? where ID in (3, 6)", {"4-5"});
    db.execute("insert into filters values (2, '1', 'Odd', '1', '1', '1', '', '1 2 3', '0', 'Odd', '')");
    db.execute("update filters set Condition_Caption = 'Low' where ID = 4");  // unchecked: not read
    const std::vector<FilterRowTexts> rows = ReadCheckedFilterRows(db);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].caption, "Odd");
    EXPECT_EQ(rows[0].includePos, "1 2 3");
    EXPECT_EQ(rows[1].caption, "High");
    EXPECT_EQ(rows[1].condition, "4-5");
    EXPECT_EQ(rows[2].caption, "Number Sum");
}

}  // namespace
