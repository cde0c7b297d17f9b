// The frequency statistics of the verification's correct counts.
#include <gtest/gtest.h>

#include "app/datamod.h"
#include "output/predictionfrequency.h"
#include "platform/database.h"
#include "support/testprogramfolder.h"

namespace {

using Rows = std::vector<FrequencyRow>;

TEST(FrequencyRows, WorkedExample) {
    EXPECT_EQ(FrequencyRows({"2", "0", "1", "2", "2", "0"}),
              (Rows{{"0", "2", "33.33%", "3", "3.00", "0"},
                    {"1", "1", "16.67%", "-", "-", "3"},
                    {"2", "3", "50.00%", "0-2", "1.00", "1"},
                    {"Total", "6", "100%", "", "", ""},
                    {"Max Frequency", "3", "", "", "", ""},
                    {"Min Frequency", "1", "", "", "", ""},
                    {"Max", "2", "", "", "", ""},
                    {"Min", "0", "", "", "", ""},
                    {"Average", "1.00", "", "", "", ""}}));
}

TEST(FrequencyRows, EdgeLists) {
    EXPECT_EQ(FrequencyRows({}), (Rows{{"Total", "0", "100%", "", "", ""}}));

    const Rows same = FrequencyRows({"1", "1", "1", "1"});
    EXPECT_EQ(same.front(), (FrequencyRow{"1", "4", "100.00%", "0-0-0", "0.00", "0"}));
    EXPECT_EQ(same[2].count, "4");  // Max Frequency
    EXPECT_EQ(same[3].count, "4");  // Min Frequency
    EXPECT_EQ(same.back(), (FrequencyRow{"Average", "1.00", "", "", "", ""}));

    // Values in text order: 10 before 9, so "Max" is 9 and "Min" 10.
    const Rows text = FrequencyRows({"9", "10", "3"});
    EXPECT_EQ(text[0].value, "10");
    EXPECT_EQ(text[1].value, "3");
    EXPECT_EQ(text[2].value, "9");
    EXPECT_EQ(text[6].count, "9");
    EXPECT_EQ(text[7].count, "10");
    EXPECT_EQ(text[8].count, "7.33");

    // A value seen only in the newest row has the current skip 0.
    const Rows newest = FrequencyRows({"0", "0", "3"});
    EXPECT_EQ(newest[1], (FrequencyRow{"3", "1", "33.33%", "-", "-", "0"}));
    EXPECT_EQ(newest[0], (FrequencyRow{"0", "2", "66.67%", "0", "0.00", "1"}));
}

TEST(FrequencyStatistics, TakesTheRowsWithASixthColumn) {
    const std::vector<std::vector<std::string>> rows{
        {"1/1", "1 2 3", "1", "2", "3", "1 2 3", "3"},
        {"1/2", "1 2 3", "1", "2", "3", "", "9"},  // no sixth column: left out
        {"1/3", "4 5 6"},                          // too short: passed over
        {"1/4", "4 5 6", "1", "2", "3", "X X X", "0"},
        {"1/5", "4 5 6", "1", "2", "3", "X X X", "x"},  // no integer: charted as 0
    };
    const FrequencyStatistics s = BuildFrequencyStatistics(rows, 6);
    EXPECT_EQ(s.points, (std::vector<FrequencyPoint>{{0, 3, "1/1"}, {3, 0, "1/4"}, {4, 0, "1/5"}}));
    EXPECT_EQ(s.rows[0].value, "0");
    EXPECT_EQ(s.rows[1].value, "3");
    EXPECT_EQ(s.rows[2].value, "x");
    EXPECT_EQ(s.rows[3], (FrequencyRow{"Total", "3", "100%", "", "", ""}));
    EXPECT_EQ(s.rows.back().count, "1.00");  // (0 + 3 + 0) / 3
}

TEST(FrequencyStatistics, RowsReplaceTmpWithTheSeventhFieldEmpty) {
    TestProgramFolder folder;
    Connection db;
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    WriteFrequencyRows(db, FrequencyRows({"5", "5", "5"}));
    WriteFrequencyRows(db, FrequencyRows({"2", "0", "1", "2", "2", "0"}));
    const auto rows = db.query("select * from tmp order by rowid");
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2][3].asString(), "0-2");
    EXPECT_TRUE(rows[2][6].isNull());
    EXPECT_EQ(rows[3][2].asString(), "100%");
    EXPECT_TRUE(rows[4][2].isNull());
}

}  // namespace
