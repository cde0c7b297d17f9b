// The frequency statistics of the verification's correct counts.
#include <gtest/gtest.h>

#include "core/datamod.h"
#include "platform/database.h"
#include "prediction/predictionfrequency.h"
#include "support/testprogramfolder.h"

namespace {

// Per the expectations, a point holds the row's place in the input (0, 3, 4), its parsed correct
// count and its first field; rows with an empty or missing sixth field give no point.
TEST(FrequencyStatistics, TakesTheRowsWithASixthColumn) {
    const std::vector<std::vector<std::string>> rows{
        {"1/1", "1 2 3", "1", "2", "3", "1 2 3", "3"},
        {"1/2", "1 2 3", "1", "2", "3", "", "9"},  // no sixth column: left out
        {"1/3", "4 5 6"},                          // too short: passed over
        {"1/4", "4 5 6", "1", "2", "3", "X X X", "0"},
        {"1/5", "4 5 6", "1", "2", "3", "X X X", "x"},  // no integer: charted as 0
    };
    const FrequencyStatistics s = BuildFrequencyStatistics(rows, 6);
    // The row "1/5" is kept with count 0 because "x" is no integer, while its table row below
    // keeps the raw text "x".
    EXPECT_EQ(s.points, (std::vector<FrequencyPoint>{{0, 3, "1/1"}, {3, 0, "1/4"}, {4, 0, "1/5"}}));
    EXPECT_EQ(s.rows[0].value, "0");
    EXPECT_EQ(s.rows[1].value, "3");
    EXPECT_EQ(s.rows[2].value, "x");
    EXPECT_EQ(s.rows[3], (TmpRow{"Total", "3", "100%", "", "", ""}));
    // The last row is the mean over the three charted rows, (3 + 0 + 0) / 3 = 1, written with two
    // decimals.
    EXPECT_EQ(s.rows.back().count, "1.00");  // (0 + 3 + 0) / 3
}

TEST(FrequencyStatistics, RowsReplaceTmpWithTheSeventhFieldEmpty) {
    TestProgramFolder folder;
    Connection db;
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    // The second write must replace the first, so only its rows are counted below; a seventh field
    // left empty reads back as null.
    WriteTmpRows(db, FrequencyRows({"5", "5", "5"}));
    WriteTmpRows(db, FrequencyRows({"2", "0", "1", "2", "2", "0"}));
    const auto rows = db.query("select * from tmp order by rowid");
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2][3].asString(), "0-2");
    EXPECT_TRUE(rows[2][6].isNull());
    EXPECT_EQ(rows[3][2].asString(), "100%");
    EXPECT_TRUE(rows[4][2].isNull());
}

}  // namespace
