// RankNumbersByFrequency and the table part of ShowStatDistribution /
// ShowStatHistory (rows of `tmp`, proposed value, chart data).
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "conditions/statistic.h"
#include "platform/convert.h"
#include "platform/database.h"

namespace {

using Rows = std::vector<TmpRow>;

// ---- RankNumbersByFrequency ---------------------------------------------------------

TEST(RankNumbersByFrequency, MostFrequentFirstTiesByNumber) {
    // Position p reads index p - 1 of a drawing. Digits never seen (2, 4, 5, 6, 8) follow the seen
    // ones in ascending order.
    const std::vector<IntList> drawings{{3, 0, 7}, {3, 3, 1}, {7, 0, 0}, {0, 0, 9}};
    // Counts at positions 1 2 3: 3:3, 7:2, 1:1, 9:1, 0 never ranked.
    EXPECT_EQ(RankNumbersByFrequency(drawings, {1, 2, 3}, 9), (IntList{3, 7, 1, 9, 2, 4, 5, 6, 8}));
    // Only position 1: 3:2, 7:1, 0 skipped.
    EXPECT_EQ(RankNumbersByFrequency(drawings, {1}, 9), (IntList{3, 7, 1, 2, 4, 5, 6, 8, 9}));
    // A position listed twice counts twice.
    EXPECT_EQ(RankNumbersByFrequency({{5, 6}}, {2, 2, 1}, 3), (IntList{6, 5, 1}));
}

// Every number seen here is 0 except a single 1, so the ranking is 1 followed by the rest in
// order. A limit of 0 or below gives an empty list, and a limit of 200 is capped at 80 entries.
TEST(RankNumbersByFrequency, ZeroNeverRankedAndBounds) {
    const std::vector<IntList> zeros{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(RankNumbersByFrequency(zeros, {1, 2, 3}, 9), (IntList{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(RankNumbersByFrequency(zeros, {1, 2, 3}, 0).empty());
    EXPECT_TRUE(RankNumbersByFrequency(zeros, {1, 2, 3}, -4).empty());
    EXPECT_EQ(RankNumbersByFrequency(zeros, {1, 2, 3}, 200).size(), 80u);
    // Numbers above 80 and positions outside a drawing are skipped.
    EXPECT_EQ(RankNumbersByFrequency({{81, 80}, {2}}, {0, 1, 2, 3}, 3), (IntList{2, 80, 1}));
}

// Every digit from 1 to 9 except 4 is seen once, so the unseen 4 ranks last.
TEST(RankNumbersByFrequency, DigitNeverSeenRanksAfterSeenDigits) {
    const std::vector<IntList> drawings{{1, 2, 3}, {5, 6, 7}, {8, 9, 0}};
    const IntList ranking = RankNumbersByFrequency(drawings, {1, 2, 3}, 9);
    EXPECT_EQ(ranking.back(), 4);
}

// ---- ShowStatDistribution -----------------------------------------------------------

TEST(StatDistribution, SpecExample) {
    // Rows follow text order "10", "2", "3", while Max and Min compare as numbers. The average is
    // taken over the distinct values: (10 + 2 + 3) / 3 = 5.00.
    const StatResult r = BuildStatDistribution({"3", "10", "3", "2"}, "Odd", "Position: 1,2,3");
    EXPECT_EQ(r.rows, (Rows{{"10", "1", "25.00%"},
                            {"2", "1", "25.00%"},
                            {"3", "2", "50.00%"},
                            {"Total", "4", "100%"},
                            {"Max", "10", ""},
                            {"Min", "2", ""},
                            {"Average", "5.00", ""}}));
    EXPECT_EQ(r.conditionText, "2-10");
    EXPECT_TRUE(r.chart.bars);
    EXPECT_EQ(r.chart.title, "Odd (Position: 1,2,3)");
    EXPECT_EQ(r.firstColumnCaption, "Odd");
    // Each chart point takes its row's index as x, its count as y and its value as the label.
    EXPECT_EQ(r.chart.points, (std::vector<StatPoint>{{0, 1, "10"}, {1, 1, "2"}, {2, 2, "3"}}));
}

TEST(StatDistribution, OneValueAndShares) {
    // A single distinct value proposes just that value, "7", instead of a range.
    const StatResult r = BuildStatDistribution({"7", "7"}, "AC", "Position: ");
    EXPECT_EQ(r.rows, (Rows{{"7", "2", "100.00%"},
                            {"Total", "2", "100%"},
                            {"Max", "7", ""},
                            {"Min", "7", ""},
                            {"Average", "7.00", ""}}));
    EXPECT_EQ(r.conditionText, "7");
    EXPECT_EQ(r.chart.points, (std::vector<StatPoint>{{0, 2, "7"}}));
    // One third of three values rounds to two decimals, "33.33%".
    const StatResult thirds = BuildStatDistribution({"1", "2", "3"}, "n", "d");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(thirds.rows[i].share, "33.33%");
    // The average is the mean of the distinct values: 2, 2, 2, 5 give 3.50.
    EXPECT_EQ(BuildStatDistribution({"2", "2", "2", "5"}, "n", "d").rows.back(), (TmpRow{"Average", "3.50", ""}));
}

// An empty list still gives the Total row and the chart title, but proposes no condition.
TEST(StatDistribution, EmptyList) {
    const StatResult r = BuildStatDistribution({}, "Sum", "Position: 1");
    EXPECT_EQ(r.rows, (Rows{{"Total", "0", "100%"}}));
    EXPECT_FALSE(r.conditionText);
    EXPECT_TRUE(r.chart.points.empty());
    EXPECT_EQ(r.chart.title, "Sum (Position: 1)");
}

// A text that is no integer throws here, unlike the frequency table, which keeps such a text as a
// value of its own.
TEST(StatDistribution, BadValueThrows) { EXPECT_THROW(BuildStatDistribution({"1", "x"}, "n", "d"), ConvertError); }

// ---- ShowStatHistory ----------------------------------------------------------------

TEST(StatHistory, SpecExample) {
    // Three labels for two values: the extra label is unused, and point i takes label i.
    const StatResult r = BuildStatHistory({"4", "6"}, {"9/1/2020", "9/2/2020", "9/3/2020"}, "Sum", "Position: 1,2");
    EXPECT_FALSE(r.chart.bars);
    EXPECT_EQ(r.chart.points, (std::vector<StatPoint>{{0, 4, "9/1/2020"}, {1, 6, "9/2/2020"}}));
    EXPECT_EQ(r.rows, (Rows{{"4", "1", "50.00%"},
                            {"6", "1", "50.00%"},
                            {"Total", "2", "100%"},
                            {"Max Frequency", "1", ""},
                            {"Min Frequency", "1", ""},
                            {"Max", "6", ""},
                            {"Min", "4", ""},
                            {"Average", "5.00", ""}}));
    EXPECT_EQ(r.conditionText, "4-6");
}

// Text order puts "27" and "3" before "9". The average is taken over the distinct values: (27 + 3
// + 9) / 3 = 13.00.
TEST(StatHistory, FrequenciesAndTextOrder) {
    const StatResult r = BuildStatHistory({"9", "27", "9", "9", "3"}, {"a", "b", "c", "d", "e"}, "n", "d");
    EXPECT_EQ(r.rows[0], (TmpRow{"27", "1", "20.00%"}));
    EXPECT_EQ(r.rows[1], (TmpRow{"3", "1", "20.00%"}));
    EXPECT_EQ(r.rows[2], (TmpRow{"9", "3", "60.00%"}));
    EXPECT_EQ(r.rows[4], (TmpRow{"Max Frequency", "3", ""}));
    EXPECT_EQ(r.rows[5], (TmpRow{"Min Frequency", "1", ""}));
    EXPECT_EQ(r.rows[6], (TmpRow{"Max", "27", ""}));  // numeric, unlike the statistics window's table
    EXPECT_EQ(r.rows[7], (TmpRow{"Min", "3", ""}));
    EXPECT_EQ(r.rows[8], (TmpRow{"Average", "13.00", ""}));
    EXPECT_EQ(r.conditionText, "3-27");
}

TEST(StatHistory, EmptyAndMissingLabels) {
    const StatResult r = BuildStatHistory({}, {}, "n", "d");
    EXPECT_EQ(r.rows, (Rows{{"Total", "0", "100%"}}));
    EXPECT_FALSE(r.conditionText);
    // Fewer labels than values throws out_of_range.
    EXPECT_THROW(BuildStatHistory({"1", "2"}, {"a"}, "n", "d"), std::out_of_range);
}

// ---- Table `tmp` --------------------------------------------------------------------

class TmpTable : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path shipped = std::filesystem::path(HALVICOR_SHIPPED_DIR) / "Data" / "Ombrel_data.mdb";
        ASSERT_TRUE(std::filesystem::exists(shipped)) << "shipped database not built: " << shipped;
        // The seed and the fixture's address together name a folder of its own for each test, so
        // tests never share a database file.
        dir_ = std::filesystem::temp_directory_path() /
               ("halvicor_conditions_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "Ombrel_data.mdb";
        std::filesystem::copy_file(shipped, path_, std::filesystem::copy_options::overwrite_existing);
        db_.setDatabasePath(path_.string());
        db_.open();
    }
    void TearDown() override {
        // The connection is closed before its folder is removed.
        db_.close();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    std::vector<std::vector<std::string>> contents() {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : db_.query("select * from tmp order by rowid")) {
            std::vector<std::string> texts;
            // NULL is shown as "<null>", so it can be told apart from an empty text.
            for (const auto& v : row) texts.push_back(v.isNull() ? "<null>" : v.asString());
            out.push_back(texts);
        }
        return out;
    }
    std::filesystem::path dir_, path_;
    Connection db_;
};

// The shipped tmp table starts empty and has seven fields; tmpDrawings has two.
TEST_F(TmpTable, LayoutHasSevenFieldsAndTmpDrawingsTwo) {
    EXPECT_EQ(db_.query("select * from tmp").size(), 0u);
    Dataset tmp(db_, "select * from tmp");
    tmp.open();
    EXPECT_EQ(tmp.fieldCount(), 7);
    Dataset drawings(db_, "select * from tmpDrawings");
    drawings.open();
    EXPECT_EQ(drawings.fieldCount(), 2);
}

TEST_F(TmpTable, WritingTheRowsReplacesThemAndTheResultProposesACondition) {
    // A row already in tmp must not survive the write.
    db_.execute("insert into tmp values ('old', '1', '2', '3', '4', '5', '6')");
    const StatResult distribution = BuildStatDistribution({"3", "10", "3", "2"}, "Odd", "Position: 1,2,3");
    WriteTmpRows(db_, distribution.rows);
    using R = std::vector<std::string>;
    const std::string n = "<null>";
    // Fields the rows do not fill are stored as NULL: four of them in the value and Total rows,
    // five in the Max, Min and Average rows.
    EXPECT_EQ(contents(), (std::vector<R>{{"10", "1", "25.00%", n, n, n, n},
                                          {"2", "1", "25.00%", n, n, n, n},
                                          {"3", "2", "50.00%", n, n, n, n},
                                          {"Total", "4", "100%", n, n, n, n},
                                          {"Max", "10", n, n, n, n, n},
                                          {"Min", "2", n, n, n, n, n},
                                          {"Average", "5.00", n, n, n, n, n}}));
    EXPECT_EQ(distribution.conditionText, "2-10");
    // Rows read back through a dataset, in insertion order, fields as text.
    Dataset tmp(db_, "select * from tmp");
    tmp.open();
    tmp.first();
    EXPECT_EQ(tmp.field(0).asString(), "10");
    EXPECT_EQ(tmp.field(2).asString(), "25.00%");
    // A NULL field reads as an empty text through a Dataset.
    EXPECT_EQ(tmp.field(3).asString(), "");

    const StatResult empty = BuildStatHistory({}, {}, "n", "d");
    WriteTmpRows(db_, empty.rows);
    EXPECT_EQ(contents(), (std::vector<R>{{"Total", "0", "100%", n, n, n, n}}));
    EXPECT_FALSE(empty.conditionText.has_value());  // an empty list proposes nothing
}

TEST_F(TmpTable, FailureLeavesTableAsItWas) {
    WriteTmpRows(db_, {{"1", "1", "100.00%"}});
    // The ConvertError comes from building the rows, so WriteTmpRows is not reached and the
    // earlier row stays.
    EXPECT_THROW(WriteTmpRows(db_, BuildStatDistribution({"1", "bad"}, "n", "d").rows), ConvertError);
    EXPECT_EQ(contents().size(), 1u);
    // With the Percent column renamed, the insert fails with DbError, and the table still holds
    // its single earlier row, "1".
    db_.execute("alter table tmp rename column Percent to Share");
    EXPECT_THROW(WriteTmpRows(db_, {{"2", "1", "100.00%"}}), DbError);
    EXPECT_EQ(contents().size(), 1u);
    EXPECT_EQ(contents()[0][0], "1");
}

}  // namespace
