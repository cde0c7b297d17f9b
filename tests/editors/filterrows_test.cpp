// Rules of the filter rows: which rows can be ticked and which editor a row opens.
#include "editors/filterrows.h"

#include "core/datamod.h"
#include "platform/convert.h"
#include "platform/database.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

// Kind 41 is the one whose tick is refused on a lottery that draws 3 numbers. Asking for "1" on it
// gives "0" at match 3 but "1" at match 4. Kind 42 at match 3 and an unticking "0" at match 4 come
// back unchanged.
TEST(FilterRows, ThousandsDigitCannotBeTickedOnAThreeNumberLottery) {
    EXPECT_EQ(CheckedTextFor("1", 41, 3), "0");
    EXPECT_EQ(CheckedTextFor("1", 41, 4), "1");
    EXPECT_EQ(CheckedTextFor("1", 42, 3), "1");
    EXPECT_EQ(CheckedTextFor("0", 41, 4), "0");
}

// One expected outcome of ConditionEditorForRow: the row's storage type text, its tag text, the
// lottery's match count and the editor that combination must open.
struct EditorCase {
    const char* type;
    const char* tag;
    int matchCount;
    ConditionEditor editor;
};

class ConditionEditorTest : public testing::TestWithParam<EditorCase> {};

TEST_P(ConditionEditorTest, ChoosesByStorageTypeAndKind) {
    const EditorCase c = GetParam();
    // The type and tag are streamed after the check so a failing case names its row in the
    // message.
    EXPECT_EQ(ConditionEditorForRow(c.type, c.tag, c.matchCount), c.editor) << c.type << " " << c.tag;
}

// Plain type "1" rows open Base, except kind 41 at match 3, which opens None. Type "2" with 22 and
// type "3" with 27 open NumberItems, 28 and 37 open GroupItems, and 38 and 39 open DrawingsFilter
// whatever the match. Tag 40, the text "022" under type "3" and type "2" with tag 6 all open None.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionEditorTest,
    testing::Values(
        EditorCase{"1", "1", 3, ConditionEditor::Base}, EditorCase{"1", "41", 3, ConditionEditor::None},
        EditorCase{"1", "41", 4, ConditionEditor::Base}, EditorCase{"1", "44", 3, ConditionEditor::Base},
        EditorCase{"2", "22", 3, ConditionEditor::NumberItems}, EditorCase{"3", "27", 3, ConditionEditor::NumberItems},
        EditorCase{"3", "28", 3, ConditionEditor::GroupItems}, EditorCase{"3", "37", 3, ConditionEditor::GroupItems},
        EditorCase{"3", "38", 3, ConditionEditor::DrawingsFilter},
        EditorCase{"3", "39", 4, ConditionEditor::DrawingsFilter}, EditorCase{"3", "40", 3, ConditionEditor::None},
        EditorCase{"3", "022", 3, ConditionEditor::None}, EditorCase{"2", "6", 3, ConditionEditor::None}),
    [](const testing::TestParamInfo<EditorCase>& info) {
        // Builds each case's test name from its fields, e.g. {"1", "41", 3} becomes
        // "type1_tag41_match3". The names must be unique and hold only letters, digits and
        // underscores, which every tag here keeps.
        return std::string("type") + info.param.type + "_tag" + info.param.tag + "_match" +
               std::to_string(info.param.matchCount);
    });

// Only the plain-row path turns the tag into a number, so "x" throws ConvertError under type "1"
// but quietly gives None under type "3".
TEST(ConditionEditorForRow, PlainRowWithATagThatIsNoNumberFails) {
    EXPECT_THROW(ConditionEditorForRow("1", "x", 3), ConvertError);
    EXPECT_EQ(ConditionEditorForRow("3", "x", 3), ConditionEditor::None);
}

// Ticking rows and counting the ticked ones, on a copy of the shipped table.
class FilterRowsTable : public testing::Test {
protected:
    // Only type '1' rows are loaded into filterRows, so the advanced rows stay outside the dataset
    // that SetCheckedOnRows walks.
    void SetUp() override {
        data_.openMainDatabase();
        data_.filterRows.setSql("Select * from Filters where Condition_Type = '1'");
        data_.filterRows.open();
    }
    // Reads straight from the connection rather than through filterRows, so it sees what was
    // written to the table; at(0) throws when no row has the tag.
    std::string checked(int kind) {
        return data_.mainConnection
            .query("select Checked from filters where Condition_Tag = ?", {FieldValue(std::to_string(kind))})
            .at(0)
            .at(0)
            .asString();
    }

    // folder_ is declared before data_, so it is constructed before the data module and destroyed
    // after it.
    TestProgramFolder folder_;
    DataModule data_;
};

// Advanced row 25 is ticked outside filterRows and stays ticked. The count covers the whole table:
// the 37 plain rows, minus refused kind 41, plus row 25, gives 37.
TEST_F(FilterRowsTable, TickingEveryRowLeavesAKindTheLotteryCannotUseAndCountsTheWholeTable) {
    data_.mainConnection.execute("update filters set Checked = '1' where Condition_Tag = '25'");  // an advanced row
    SetCheckedOnRows(data_.filterRows, "1", true, 3);
    EXPECT_EQ(checked(1), "1");
    EXPECT_EQ(checked(56), "1");
    EXPECT_EQ(checked(41), "0");
    EXPECT_EQ(CountCheckedFilters(data_.mainConnection), 37 - 1 + 1);
    EXPECT_EQ(data_.filterRows.recNo(), 0);

    SetCheckedOnRows(data_.filterRows, "1", true, 4);
    EXPECT_EQ(checked(41), "1");
    // With false the kind is not read, so all 37 plain rows are unticked at match 4, leaving only
    // row 25 in the count.
    SetCheckedOnRows(data_.filterRows, "0", false, 4);
    EXPECT_EQ(CountCheckedFilters(data_.mainConnection), 1);
}

TEST_F(FilterRowsTable, AKindThatIsNoNumberEndsTheRunAfterTheRowsBeforeIt) {
    data_.mainConnection.execute("update filters set Condition_Tag = 'x' where ID = 10");
    // Reopening reloads the dataset so it sees the changed tag.
    data_.filterRows.close();
    data_.filterRows.open();
    EXPECT_THROW(SetCheckedOnRows(data_.filterRows, "1", true, 3), ConvertError);
    // The throw comes at the changed row, after the rows before it were ticked and before kind 11
    // is reached.
    EXPECT_EQ(checked(9), "1");
    EXPECT_EQ(checked(11), "0");
    // Without reading the kind nothing stops the run.
    SetCheckedOnRows(data_.filterRows, "1", false, 3);
    EXPECT_EQ(checked(11), "1");
}
