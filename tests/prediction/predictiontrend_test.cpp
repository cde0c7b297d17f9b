// The drawings trend, the next-drawing marks and the numbers taken out of the
// prediction window (marked digits, hand-over to the position panel).
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/datamod.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "prediction/predictionpicks.h"
#include "prediction/predictiontrend.h"
#include "support/testprogramfolder.h"

namespace {

const DrawingHistory& Labelled() {
    static const DrawingHistory history(
        {"3/1/2020 1 2 3", "3/2/2020 4 5 6", "3/3/2020 7 8 9", "3/2/2020 0 0 0", "3/5/2020 4 0 7"});
    return history;
}

TEST(DrawingRange, FromTheFromLabelThroughTheFirstLaterToLabel) {
    struct Case {
        const char* from;
        const char* to;
        DrawingRange range;
    };
    const Case cases[] = {
        {"3/2/2020", "3/3/2020", {1, 3}},
        {"3/1/2020", "3/2/2020", {0, 2}},  // the first later line with the label ends it
        {"3/3/2020", "3/3/2020", {2, 5}},  // the same drawing: through the last line
        {"3/3/2020", "3/1/2020", {2, 5}},  // To before From: through the last line
        {"3/9/2020", "3/5/2020", {0, 0}},  // no line with the From label
        {"", "3/5/2020", {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectDrawingRange(Labelled(), c.from, c.to), c.range) << c.from << c.to;
}

TEST(DrawingsTrend, CellsOfTheDrawnDigits) {
    const DrawingRange last{4, 5};
    // Digits at positions 1 to 3 of 4 0 7: fields 6, 12 and 29 (cells 4, 10 and 27).
    TrendRow row = BuildTrendRows(Labelled(), last, {1, 2, 3}, {}).at(0);
    EXPECT_EQ(row.label, "3/5/2020");
    EXPECT_EQ(row.numbers, "4 0 7");
    for (int k = 0; k < 80; ++k) {
        const char* expected = k == 4 ? "4" : k == 10 ? "0" : k == 27 ? "7" : "";
        EXPECT_EQ(row.cell(k), expected) << k;
    }
    // Sign mode writes the sign in the same cells.
    row = BuildTrendRows(Labelled(), last, {1, 2, 3}, "c").at(0);
    EXPECT_EQ(row.cell(4), "c");
    EXPECT_EQ(row.cell(10), "c");
    EXPECT_EQ(row.cell(27), "c");
    // Sign mode without a sign chosen leaves the cells empty.
    row = BuildTrendRows(Labelled(), last, {1, 2, 3}, std::string()).at(0);
    EXPECT_EQ(row.cell(4), "");
    // Without position 1, position 2 fills the first group and position 3 the second.
    row = BuildTrendRows(Labelled(), last, {2, 3}, {}).at(0);
    EXPECT_EQ(row.cell(0), "0");
    EXPECT_EQ(row.cell(17), "7");
    EXPECT_EQ(row.cell(4), "");
}

TEST(DrawingsTrend, NumbersWithoutACell) {
    const DrawingHistory history({"a 1 12 3 4 5", "b 1 2 10 4 9"});
    const auto rows = BuildTrendRows(history, {0, 2}, {1, 2, 3, 4, 5}, {});
    EXPECT_EQ(rows[0].filled.size(), 3u);  // 12 has no cell, the fifth position no group
    EXPECT_EQ(rows[0].cell(23), "3");
    EXPECT_EQ(rows[1].cell(34), "4");
    EXPECT_EQ(rows[1].cell(12), "2");
    for (int k = 20; k < 30; ++k) EXPECT_EQ(rows[1].cell(k), "");  // nor has 10
}

TEST(DrawingsTrend, RefillWritesTheRowsThenTheNextDrawingRow) {
    TestProgramFolder folder;
    Connection db;
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    RefillDrawingsTrend(db, Labelled(), {1, 3}, {1, 2, 3}, {}, "==3", 30);
    auto rows = db.query("select * from DrawingsDistributing order by rowid");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].asString(), "3/2/2020");
    EXPECT_EQ(rows[0][1].asString(), "4 5 6");
    EXPECT_EQ(rows[0][6].asString(), "4");
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_EQ(rows[2][0].asString(), "Next Drawing");
    EXPECT_TRUE(rows[2][1].isNull());
    EXPECT_EQ(rows[2][4].asString(), "3");
    EXPECT_EQ(rows[2][31].asString(), "=");
    EXPECT_TRUE(rows[2][32].isNull());

    // A position beyond the drawings: the rows keep label and numbers only, no marks row.
    EXPECT_THROW(RefillDrawingsTrend(db, Labelled(), {0, 5}, {1, 4}, {}, "", 40), std::out_of_range);
    rows = db.query("select * from DrawingsDistributing order by rowid");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4][0].asString(), "3/5/2020");
    for (const auto& row : rows) EXPECT_TRUE(row[3].isNull());

    // A malformed line stops it the same way.
    EXPECT_THROW(RefillDrawingsTrend(db, DrawingHistory({"a 1 2 3", "b 1 x 3"}), {0, 2}, {1}, {}, "", 30),
                 ConvertError);
    EXPECT_EQ(db.query("select * from DrawingsDistributing").size(), 2u);

    // No From line: the marks row alone.
    RefillDrawingsTrend(db, Labelled(), {}, {1, 2, 3}, {}, "", 30);
    rows = db.query("select * from DrawingsDistributing");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asString(), "Next Drawing");
}

TEST(NextDrawingMarks, RowFromTheMarksLine) {
    TrendRow row = NextDrawingRow("", 30);
    EXPECT_EQ(row.cell(0), "=");
    EXPECT_EQ(row.cell(29), "=");
    EXPECT_EQ(row.cell(30), "");
    // A line of 30 read for 40 cells leaves the last ten "="; extra characters are ignored.
    const std::string thirty =
        "0========="
        "=========="
        "=========9";
    row = NextDrawingRow(thirty, 40);
    EXPECT_EQ(row.cell(0), "0");
    EXPECT_EQ(row.cell(29), "9");
    EXPECT_EQ(row.cell(39), "=");
    row = NextDrawingRow(thirty + "5555", 30);
    EXPECT_EQ(row.cell(30), "");
}

TEST(NextDrawingMarks, FileKeepsOneLineOfTheMarks) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Num_Dis_Next.nxt";
    EXPECT_EQ(ReadMarksLine(path), "");
    ClearMarksFile(path);
    EXPECT_FALSE(FileExists(path));  // a missing file stays missing

    std::vector<std::string> cells(40, "=");
    cells[13] = ToggledMark(cells[13], "3");
    EXPECT_EQ(cells[13], "3");
    EXPECT_EQ(ToggledMark("3", "3"), "=");
    EXPECT_EQ(ToggledMark("", "Numbers"), "Numbers");
    SaveMarksLine(path, MarksLineOf(cells, 30));
    EXPECT_EQ(ReadWholeFile(path), "=============3================\r\n");
    EXPECT_EQ(ReadMarksLine(path).size(), 30u);

    ClearMarksFile(path);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadWholeFile(path), "");
    EXPECT_EQ(ReadMarksLine(path), "");
}

TEST(PickedNumbers, MarkedDigitsPerGroup) {
    std::vector<std::string> cells(40, "=");
    cells[3] = "3";
    cells[7] = "7";
    const auto groups = MarkedGroupTexts(cells, 40);
    EXPECT_EQ(PickedNumbersLines(groups, 40),
              (std::vector<std::string>{"Position 1 Numbers: 3 7 ",
                                        "Position 2 Numbers: ", "Position 3 Numbers: ", "Position 4 Numbers: "}));
    cells[35] = "5";
    EXPECT_EQ(PickedNumbersLines(MarkedGroupTexts(cells, 30), 30).size(), 3u);
    EXPECT_EQ(MarkedGroupTexts(cells, 30)[3], "");  // beyond the shown cells
    EXPECT_EQ(MarkedGroupTexts(cells, 40)[3], "5 ");
    EXPECT_EQ(MarkedGroupTexts({}, 40)[0], "");
}

TEST(HandOver, TextsAfterTheColonOfEachMemoLine) {
    struct Case {
        const char* name;
        std::vector<std::string> memo;
        int matchCount;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"Pick 3: an empty fourth",
         {"Position 1 Prediction Numbers: 7 0 1 ", "Position 2 Prediction Numbers: 5 0 4 ",
          "Position 3 Prediction Numbers: 4 9 3 "},
         3,
         {" 7 0 1 ", " 5 0 4 ", " 4 9 3 ", ""}},
        {"Pick 4", {"a: 1", "b: 2", "c: 3", "d: 4", "e: 5"}, 4, {" 1", " 2", " 3", " 4"}},
        {"lines of one blank", {" ", " ", " "}, 3, {" ", " ", " ", ""}},
        {"a line without a colon", {"1 2", "x: 3", "y:"}, 3, {"1 2", " 3", "", ""}},
        {"fewer lines than positions", {"a: 1", "b: 2"}, 3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HandOverTexts(c.memo, c.matchCount), c.texts) << c.name;
}

}  // namespace
