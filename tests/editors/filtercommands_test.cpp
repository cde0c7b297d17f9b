// The filter commands on whole pages and the writing of one row, on a copy of
// the shipped database.
#include "editors/filtercommands.h"

#include "core/datamod.h"
#include "platform/database.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

namespace {

// Opens a copy of the shipped database in a throw-away folder. Every row gets non-empty Condition,
// IncludePos, memo and Checked values, so a clearing shows in each field it touches.
class FilterCommandRows : public testing::Test {
protected:
    FilterCommandRows() {
        db_.setDatabasePath(MainDatabasePath(folder_.path()));
        db_.open();
        db_.execute("update filters set Condition = 'set', IncludePos = '1 2', Condition_Memo = 'memo', Checked = '1'");
    }
    std::string field(int kind, const std::string& name) {
        return db_.query("select " + name + " from filters where Condition_Tag = ?", {std::to_string(kind)})[0][0]
            .asString();
    }
    TestProgramFolder folder_;
    Connection db_;
    // An editable dataset over the whole filters table, which the commands reopen on their page's
    // query.
    Dataset filters_{db_, "select * from filters", EditableTable{"filters"}};
};

}  // namespace

// Clearing the base page empties Condition and sets IncludePos to a single space. It keeps the
// memo and the tick, leaves advanced rows such as 25 alone, and reopens the dataset on the base
// page's query at the first record.
TEST_F(FilterCommandRows, ClearingTheBasePageLeavesTheAdvancedRows) {
    ClearPageConditions(filters_, FilterPage::Base);
    EXPECT_EQ(field(6, "Condition"), "");
    EXPECT_EQ(field(6, "IncludePos"), " ");
    EXPECT_EQ(field(6, "Condition_Memo"), "memo");  // no memo on the base page
    EXPECT_EQ(field(6, "Checked"), "1");
    EXPECT_EQ(field(25, "Condition"), "set");
    EXPECT_EQ(filters_.recNo(), 0);
    EXPECT_EQ(filters_.sql(), FilterPageSql(FilterPage::Base));
}

// The advanced page also empties Condition_Memo, and the dataset is left on that page's 18 rows
// while base rows such as 1 keep their values.
TEST_F(FilterCommandRows, ClearingTheAdvancedPageEmptiesTheMemosToo) {
    ClearPageConditions(filters_, FilterPage::Advanced);
    for (const int kind : {22, 24, 25, 37, 38, 39}) {
        EXPECT_EQ(field(kind, "Condition"), "") << kind;
        EXPECT_EQ(field(kind, "Condition_Memo"), "") << kind;
        EXPECT_EQ(field(kind, "IncludePos"), " ") << kind;
    }
    EXPECT_EQ(field(1, "Condition"), "set");
    EXPECT_EQ(filters_.recordCount(), 18);
}

// WriteCurrentRow sets each named field of the current row and posts them together.
TEST_F(FilterCommandRows, WritingTheCurrentRowPostsEveryField) {
    filters_.setSql("select * from filters where Condition_Tag = '25'");
    filters_.open();
    WriteCurrentRow(filters_,
                    {{"Condition_Memo", "0-4[1 2 3 ][1-2]|$0AND"}, {"Condition", "......"}, {"IncludePos", "1 2 3"}});
    EXPECT_EQ(field(25, "Condition_Memo"), "0-4[1 2 3 ][1-2]|$0AND");
    EXPECT_EQ(field(25, "Condition"), "......");
    EXPECT_EQ(field(25, "IncludePos"), "1 2 3");
    // A failed post leaves the row as stored and the query out of edit mode.
    db_.execute("create trigger refuse before update on filters begin select raise(abort, 'refused'); end");
    EXPECT_THROW(WriteCurrentRow(filters_, {{"Condition", "changed"}}), DbError);
    EXPECT_EQ(filters_.state(), DatasetState::Browse);
    EXPECT_EQ(filters_.asString("Condition"), "......");
}

// A position maps to a code from 100 to 103. With the flag true, positions 1 and 2 take 100 and
// 101, and with it false both take 101. Positions 3 and 4 take 103 either way, and the suffix
// always names the position.
TEST(PositionAssistant, CodesFollowTheGameAndSuffixesThePosition) {
    EXPECT_EQ(PositionAssistantFor(1, true), (PositionAssistant{100, " - Position 1"}));
    EXPECT_EQ(PositionAssistantFor(1, false), (PositionAssistant{101, " - Position 1"}));
    EXPECT_EQ(PositionAssistantFor(2, true), (PositionAssistant{101, " - Position 2"}));
    EXPECT_EQ(PositionAssistantFor(3, false), (PositionAssistant{103, " - Position 3"}));
    EXPECT_EQ(PositionAssistantFor(4, true), (PositionAssistant{103, " - Position 4"}));
    EXPECT_EQ(PositionAssistantFor(4, false), (PositionAssistant{103, " - Position 4"}));

    // The digit kinds 41, 43 and 44 map to 100, 102 and 103 with their digit's name. Any other
    // kind keeps its own number and gets no suffix.
    EXPECT_EQ(DigitKindAssistantFor(41), (PositionAssistant{100, " - Thousand"}));
    EXPECT_EQ(DigitKindAssistantFor(43), (PositionAssistant{102, " - Ten"}));
    EXPECT_EQ(DigitKindAssistantFor(44), (PositionAssistant{103, " - Units"}));
    EXPECT_EQ(DigitKindAssistantFor(6), (PositionAssistant{6, ""}));
}
