// The default-conditions builder's sweep over the filters rows, without a
// window: one transaction for every row, kept up to a failing row, and the
// waits it asks for.
#include "editors/defaultconditionsbuilder.h"
#include "platform/convert.h"
#include "platform/database.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

namespace {

class DefaultConditionsSweep : public ::testing::Test {
protected:
    void SetUp() override {
        main_.setDatabasePath(folder_.path() + "Data/Ombrel_data.mdb");
        main_.open();
        observer_.setDatabasePath(folder_.path() + "Data/Ombrel_data.mdb");
        observer_.open();
        SetBuilderWait([this](int milliseconds) { waits_.push_back(milliseconds); });
    }
    void TearDown() override { SetBuilderWait({}); }

    // A field of the row of a kind as another connection sees it.
    std::string seen(int kind, const std::string& field) {
        const auto rows = observer_.query("select \"" + field + "\" from filters where Condition_Tag = ?",
                                          {FieldValue(std::to_string(kind))});
        return rows.at(0).at(0).asString();
    }

    TestProgramFolder folder_;
    Connection main_;
    Connection observer_;
    std::vector<int> waits_;
    // Pick 3 drawings; the last one is current.
    DrawingHistory history_{{"1/1/2020 1 2 3", "1/2/2020 4 4 0", "1/3/2020 9 0 7"}};
};

}  // namespace

TEST_F(DefaultConditionsSweep, WritesEveryRowInOneTransaction) {
    Dataset filters(main_, "select * from filters where Condition_Type = '1'", EditableTable{"filters"});
    filters.open();
    const DefaultDrawings chosen = ChooseDefaultDrawings(history_, 2, 3);
    std::vector<std::string> seenDuringTheRun;
    FillDefaultConditions(filters, history_, chosen, 3, [&] { seenDuringTheRun.push_back(seen(1, "IncludePos")); });

    // Nothing reaches the file before the whole sweep is committed.
    ASSERT_FALSE(seenDuringTheRun.empty());
    for (const std::string& includePos : seenDuringTheRun) EXPECT_EQ(includePos, "");
    EXPECT_EQ(seen(1, "IncludePos"), "1 2 3");
    EXPECT_EQ(seen(6, "Condition"), "6-16");
    EXPECT_EQ(seen(56, "IncludePos"), "1 2 3");
    EXPECT_EQ(waits_, (std::vector<int>{200, 200}));  // before kinds 8 and 19
}

TEST_F(DefaultConditionsSweep, AFailingRowKeepsTheRowsBeforeItAndPassesTheError) {
    main_.execute("update filters set Condition_Tag = 'x' where ID = 10");
    Dataset filters(main_, "select * from filters where Condition_Type = '1'", EditableTable{"filters"});
    filters.open();
    const DefaultDrawings chosen = ChooseDefaultDrawings(history_, 2, 1);
    int steps = 0;
    EXPECT_THROW(FillDefaultConditions(filters, history_, chosen, 3, [&] { ++steps; }), ConvertError);
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(seen(6, "Condition"), "16");  // committed although the run failed
    EXPECT_EQ(seen(9, "IncludePos"), "1 2 3");
    EXPECT_EQ(observer_.query("select IncludePos from filters where ID = 10").at(0).at(0).asString(), "");
    EXPECT_EQ(seen(11, "IncludePos"), "");
    EXPECT_EQ(filters.state(), DatasetState::Browse);
    // The connection is free for the next command: no transaction was left open.
    EXPECT_NO_THROW(Connection::Transaction(main_).commit());
}
