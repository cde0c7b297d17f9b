// The column chart's points, the hits-and-skips report, the grids' zoom and
// value colours, and the writing of the result tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/datamod.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "statistics/columnchart.h"
#include "statistics/gridlook.h"
#include "statistics/hitsskipreport.h"
#include "statistics/resultrowspool.h"
#include "statistics/statisticpages.h"
#include "statistics/statistictestutil.h"
#include "support/testprogramfolder.h"

namespace {

// ---- result rows ----------------------------------------------------------------

TEST(ResultRows, CellsByRowAndField) {
    // Each row has three fields. Cells are reached by row, then field, and both must already exist
    // or std::out_of_range is thrown.
    ResultRows rows(3);
    EXPECT_TRUE(rows.empty());
    rows.appendRow();
    rows.appendRow();
    rows.set(1, 2, "x");
    // setNumber stores the number as its decimal text, which row(0) reads back as "-42".
    rows.setNumber(0, 1, -42);
    rows.set(1, 2, "yz");  // a cell set again takes the new text
    EXPECT_EQ(rows.size(), 2u);
    // row() returns every field of the row, and a field never written reads as an empty text.
    EXPECT_EQ(rows.row(0), (TableRow{"", "-42", ""}));
    EXPECT_EQ(rows.row(1), (TableRow{"", "", "yz"}));
    // column() gives one field of each row, in row order.
    EXPECT_EQ(rows.column(2), (std::vector<std::string>{"", "yz"}));
    // Only rows 0 and 1 were appended, so row 2 has to be made by appendRow before it can be set.
    EXPECT_THROW(rows.set(2, 0, "no row"), std::out_of_range);
    EXPECT_THROW(rows.get(0, 3), std::out_of_range);
}

// Texts short enough to stay in their cell and longer ones, side by side and set again.
TEST(ResultRows, TextsOfEveryLengthReadBackWhole) {
    // The texts run from empty to 303 characters, so the same field can hold both very short and
    // very long texts.
    const std::vector<std::string> texts = {"", "7", "-42", "12/31/2024", "1 2 3 ", std::string(300, 'x') + "end"};
    ResultRows rows(texts.size());
    for (int r = 0; r < 2; ++r) {
        const size_t row = rows.appendRow();
        // Each row takes the texts rotated by its index. Row 0, field f gets texts[f]; row 1,
        // field f gets texts[(f + 1) % 6], so row 1, field 5 gets the empty text.
        for (size_t f = 0; f < texts.size(); ++f) rows.set(row, f, texts[(f + static_cast<size_t>(r)) % texts.size()]);
    }
    // Field 3 of row 0 held "12/31/2024" before this.
    rows.set(0, 3, "abc");   // a long text replaced by a short one
    // Field 1 of row 0 held "7" before this.
    rows.set(0, 1, "abcd");  // and a short one by a long one
    std::vector<std::string> expected = texts;
    expected[3] = "abc", expected[1] = "abcd";
    EXPECT_EQ(rows.row(0), expected);
    // Row 1 is read whole after row 0's cells were replaced, so rewriting one row must leave the
    // other's texts untouched.
    for (size_t f = 0; f < texts.size(); ++f) EXPECT_EQ(rows.get(1, f), texts[(f + 1) % texts.size()]) << f;
    std::map<size_t, std::string> written;
    // forEachWritten calls back only for the cells of row 1 that hold a non-empty text.
    rows.forEachWritten(1, [&](size_t field, std::string_view text) { written[field] = text; });
    // By the rotation, field 5 of row 1 holds texts[0], the empty one, so it is the one field
    // missing.
    EXPECT_EQ(written.size(), texts.size() - 1);  // the empty text is left unwritten
    EXPECT_EQ(written.count(texts.size() - 1), 0u);
}

// Texts past the first block of text, one that does not fit the room left in
// its block, and one longer than a block, each read back whole and in place.
TEST(ResultRows, TextsAcrossAndBeyondTheirBlocksReadBackWhole) {
    ResultRows rows(2);
    // Lengths vary with r % 97. For example, textOf(100) is "100---end", with three dashes.
    const auto textOf = [](size_t r) { return std::to_string(r) + std::string(r % 97, '-') + "end"; };
    const size_t many = 40000;  // some three megabytes of texts
    rows.reserve(many + 1);
    for (size_t r = 0; r < many; ++r) rows.set(rows.appendRow(), 0, textOf(r));
    // The longest text is 3 << 20 = 3145728 x's, followed by "end".
    const std::string longest = std::string(3u << 20, 'x') + "end";
    rows.set(0, 1, longest);
    // A text set right after the longest one must also read back intact.
    rows.set(1, 1, "after the longest");
    // ASSERT stops at the first wrong row rather than reporting up to 40000 failures.
    for (size_t r = 0; r < many; ++r) ASSERT_EQ(rows.get(r, 0), textOf(r)) << r;
    EXPECT_EQ(rows.get(0, 1), longest);
    EXPECT_EQ(rows.get(1, 1), "after the longest");
}

// Rows refilled after clear(), from rows of other shapes, more rows and texts
// past their blocks (one longer than a block), read as rows filled anew.
TEST(ResultRows, RowsRefilledAfterClearReadAsNewOnes) {
    // cellsPerRow is passed as is to both clear() and the constructor. Row 1 of each fill writes
    // at most three fields, which fits the fills that give 3 or 4.
    struct Fill {
        size_t fields, cellsPerRow, rows;
        std::string longText;  // set in the second field of row 1
    };
    // Each fill has a different shape from the one before it, so clear() must reshape the rows
    // every time. {2, 0, 0, ""} leaves the rows empty.
    const std::vector<Fill> fills = {
        {82, 3, 30000, std::string(3u << 20, 'x')}, {3, 0, 20000, "short"}, {82, 4, 5, std::string(1u << 20, 'y')},
        {5, 0, 40000, std::string(2u << 20, 'z')},  {2, 0, 0, ""},          {82, 3, 3, "abcd"},
    };
    const auto fill = [](ResultRows& rows, const Fill& f) {
        rows.reserve(f.rows);
        for (size_t r = 0; r < f.rows; ++r) {
            rows.appendRow();
            rows.set(r, 0, std::to_string(r) + std::string(r % 89, '-') + "end");
            // The row number goes in the last field, which for two fields is field 1.
            rows.setNumber(r, f.fields - 1, static_cast<long long>(r));
        }
        // The long text needs a row 1, so fills of zero or one row skip it.
        if (f.rows > 1) rows.set(1, 1, f.longText);
    };
    // The refilled rows start with zero fields, and each clear() gives them the shape of the next
    // fill.
    ResultRows refilled(0);
    for (const Fill& f : fills) {
        refilled.clear(f.fields, f.cellsPerRow);
        fill(refilled, f);
        // Rows built fresh with the same shape are the reference that the refilled rows must
        // equal.
        ResultRows fresh(f.fields, f.cellsPerRow);
        fill(fresh, f);
        ASSERT_EQ(refilled.fieldCount(), f.fields);
        // The failure message names the fill by its field and row counts.
        ASSERT_EQ(AllRows(refilled), AllRows(fresh)) << f.fields << " fields, " << f.rows << " rows";
    }
}

TEST(ResultRowsPool, GivesRowsNoOneElseHolds) {
    ResultRowsPool pool;
    // take() hands out rows as a shared pointer, which the pool also keeps.
    std::shared_ptr<ResultRows> shown = pool.take();
    shown->clear(2);
    shown->set(shown->appendRow(), 0, "shown");
    // While `shown` is still held outside the pool, take() must give a different object.
    const std::shared_ptr<ResultRows> other = pool.take();
    EXPECT_NE(other, shown);
    EXPECT_EQ(shown->get(0, 0), "shown");
    const ResultRows* const first = shown.get();
    // Dropping the only outside holder makes these rows free for the next take().
    shown.reset();
    const std::shared_ptr<ResultRows> again = pool.take();
    EXPECT_EQ(again.get(), first);  // let go of: taken again, without its rows
    EXPECT_TRUE(again->empty());
    // The pool holds two objects, the reused first one and `other`, so no third was made.
    EXPECT_EQ(pool.size(), 2u);
}

TEST(ResultRows, RowsOfFewCellsKeepOnlyTheFieldsTheyWrite) {
    // There are 82 fields, but each row keeps at most three written cells.
    ResultRows rows(82, 3);
    rows.appendRow();
    rows.appendRow();
    rows.set(0, 0, "d1");
    rows.set(0, 81, "x");
    // A number counts as a written cell too, so row 0 now uses its three: fields 0, 81 and 40.
    rows.setNumber(0, 40, 7);
    rows.set(0, 81, "yz");  // set again: the same cell, not a fourth
    // Row 1 has its own three cells, whatever row 0 used.
    rows.set(1, 5, "b");
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.get(0, 81), "yz");
    EXPECT_EQ(rows.get(0, 40), "7");
    EXPECT_EQ(rows.get(0, 1), "");
    EXPECT_EQ(rows.get(1, 5), "b");
    EXPECT_EQ(rows.get(1, 0), "");
    TableRow expected(82);
    expected[0] = "d1", expected[40] = "7", expected[81] = "yz";
    EXPECT_EQ(rows.row(0), expected);
    std::map<size_t, std::string> written;
    rows.forEachWritten(0, [&](size_t field, std::string_view text) { written[field] = text; });
    EXPECT_EQ(written, (std::map<size_t, std::string>{{0, "d1"}, {40, "7"}, {81, "yz"}}));
    // A fourth distinct field in a full row throws std::length_error, and the next check shows
    // nothing was stored.
    EXPECT_THROW(rows.set(0, 2, "a fourth field"), std::length_error);
    EXPECT_EQ(rows.get(0, 2), "");
    // Row 2 was never appended, and field 82 lies past fields 0 to 81.
    EXPECT_THROW(rows.get(2, 0), std::out_of_range);
    EXPECT_THROW(rows.get(0, 82), std::out_of_range);
}

TEST(ColumnChart, PointsOfTheNonEmptyCells) {
    // Each label is paired with the cell at the same index. Label "b" is dropped with its empty
    // cell, and "x", which is not a number, becomes point 0.
    EXPECT_EQ(ColumnPoints({"a", "b", "c", "d"}, {"3", "", "x", "12"}),
              (std::vector<ColumnPoint>{{3, "a"}, {0, "c"}, {12, "d"}}));
    // Only empty cells are dropped; "x" is kept.
    EXPECT_EQ(NonEmptyCells({"3", "", "x"}), (std::vector<std::string>{"3", "x"}));
    // 0.666… rounds to two decimals as "0.67".
    EXPECT_EQ(FormatFixed(2.0 / 3, 2), "0.67");
}

// ---- hits and skips -----------------------------------------------------------

std::vector<std::string> Report(const std::vector<std::string>& numbers, const IntList& positions) {
    // The drawing lines are "1/1 3 3 5", "1/2 0 2 7" and so on, and every line belongs to the
    // range.
    const WholeRange range(Dated(numbers));
    // Only the numbers at the listed positions are kept.
    return HitsSkipReportLines(KeepNumbers(range.drawings(), positions, NumbersReading::AsStored));
}

TEST(HitsSkipReport, Layout) {
    // A 3 that appears twice in "3 3 5" counts 2 hits. Digits of the last line ("0 2 5") are
    // Current. 7 was last seen one drawing before the end, so its skip is 1. Digits never seen
    // skip all 3 drawings. Hot to cold orders by hits, high first, with ties in digit order. The
    // skips sort orders by skip, high first, and shows Current as 0.
    const auto lines = Report({"3 3 5", "0 2 7", "0 2 5"}, {1, 2, 3});
    // A rule of 130 dashes closes each section.
    const std::string rule(130, '-');
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "",
                         "",
                         "Numbers Appear Times(Hits): ",
                         "",
                         "0(2 times), 2(2 times), 3(2 times), 5(2 times), 7(1 times), 1(0 times), 4(0 times), "
                         "6(0 times), 8(0 times), 9(0 times).",
                         "",
                         "Numbers From Hot to Cold Sort:",
                         "0, 2, 3, 5, 7, 1, 4, 6, 8, 9.",
                         "",
                         rule,
                         "",
                         "",
                         "Numbers Skips:",
                         "",
                         "0(Current), 1(3), 2(Current), 3(2), 4(3), 5(Current), 6(3), 7(1), 8(3), 9(3).",
                         "",
                         "Numbers Skips Sort:",
                         "1(3), 4(3), 6(3), 8(3), 9(3), 3(2), 7(1), 0(0), 2(0), 5(0).",
                         "",
                         rule}));
}

TEST(HitsSkipReport, OnlyTickedPositionsAndDigitsCount) {
    // Only positions 2 and 3, "12" and "7", are read. 12 is no single digit and the 7 at position
    // 1 is not ticked, so 7 has one hit.
    const auto lines = Report({"7 12 7"}, {2, 3});
    EXPECT_EQ(lines[4],
              "7(1 times), 0(0 times), 1(0 times), 2(0 times), 3(0 times), 4(0 times), 5(0 times), "
              "6(0 times), 8(0 times), 9(0 times).");
    EXPECT_EQ(lines[14], "0(1), 1(1), 2(1), 3(1), 4(1), 5(1), 6(1), 7(Current), 8(1), 9(1).");
}

TEST(HitsSkipReport, EmptyRange) {
    // With no drawings, every digit has 0 hits and a skip of 0, which the skips line shows as
    // Current and the sort shows as 0 in digit order.
    const auto lines = Report({}, {1, 2, 3});
    EXPECT_EQ(lines[4],
              "0(0 times), 1(0 times), 2(0 times), 3(0 times), 4(0 times), 5(0 times), 6(0 times), "
              "7(0 times), 8(0 times), 9(0 times).");
    EXPECT_EQ(lines[14],
              "0(Current), 1(Current), 2(Current), 3(Current), 4(Current), 5(Current), 6(Current), "
              "7(Current), 8(Current), 9(Current).");
    EXPECT_EQ(lines[17], "0(0), 1(0), 2(0), 3(0), 4(0), 5(0), 6(0), 7(0), 8(0), 9(0).");
}

// ---- grid look ----------------------------------------------------------------

TEST(GridZoom, StepsFromNine) {
    std::vector<int> in{9};
    // Seventeen steps in from 9 reach 126 on the sixteenth, and the seventeenth stays at 126.
    for (int i = 0; i < 17; ++i) in.push_back(ZoomedIn(in.back()));
    EXPECT_EQ(in, (std::vector<int>{9, 10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126, 126}));
    EXPECT_EQ(ZoomedOut(126), 126);
    std::vector<int> out{9};
    // Six steps out from 9 reach 0. Stepping in from 0 stays at 0.
    for (int i = 0; i < 6; ++i) out.push_back(ZoomedOut(out.back()));
    EXPECT_EQ(out, (std::vector<int>{9, 7, 5, 3, 2, 1, 0}));
    EXPECT_EQ(ZoomedOut(10), 7);
    EXPECT_EQ(ZoomedOut(5), 3);
    EXPECT_EQ(ZoomedIn(0), 0);
}

TEST(GridColours, ValueColourOfACell) {
    // Only the integer cell values shown here get a colour.
    EXPECT_EQ(CellValueColour("0"), 0x800000u);
    EXPECT_EQ(CellValueColour("1"), 0x008000u);
    EXPECT_EQ(CellValueColour("6"), 0x808000u);
    EXPECT_EQ(CellValueColour("33.33%"), 0x800000u);  // no integer: as 0
    // 7 and negative values get no value colour.
    EXPECT_EQ(CellValueColour("7"), std::nullopt);
    EXPECT_EQ(CellValueColour("-1"), std::nullopt);
}

// ---- result tables --------------------------------------------------------------

class ResultTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test opens the main database inside its own test program folder.
        db_.setDatabasePath(MainDatabasePath(folder_.path()));
        db_.open();
    }
    // folder_ is declared before db_, so it is built first and destroyed after the connection.
    TestProgramFolder folder_;
    Connection db_;
};

TEST_F(ResultTables, EveryPageHasItsTableWithItsFields) {
    for (int page = 0; page < kHitsSkipPage; ++page) {
        const std::string table = PageInfo(page).table;
        EXPECT_EQ(db_.query("pragma table_info(\"" + table + "\")").size(), PageInfo(page).fieldCount) << table;
    }
    // The tmp table has seven columns.
    EXPECT_EQ(db_.query("pragma table_info(tmp)").size(), 7u);
}

// Rows of three fields, one per text of the first field.
ResultRows Rows(const std::vector<std::string>& firsts) {
    // The rows have three fields, and only field 0 is written.
    ResultRows rows(3);
    for (const std::string& first : firsts) rows.set(rows.appendRow(), 0, first);
    return rows;
}

TEST_F(ResultTables, RefillReplacesTheRowsInOrder) {
    // This first fill gives the second refill old rows to replace.
    RefillResultTable(db_, "ACA", Rows({"old"}));
    ResultRows rows(3);
    // Even rows store "2" in field 2, while odd rows leave it empty.
    for (int i = 0; i < 2000; ++i) {
        const size_t r = rows.appendRow();
        rows.set(r, 0, "d" + std::to_string(i));
        rows.set(r, 1, "1 2 3");
        if (i % 2 == 0) rows.setNumber(r, 2, 2);
    }
    RefillResultTable(db_, "ACA", rows);
    // Ordering by rowid checks that the rows were inserted in row order.
    const auto stored = db_.query("select * from ACA order by rowid");
    ASSERT_EQ(stored.size(), 2000u);
    EXPECT_EQ(stored[0][0].asString(), "d0");
    EXPECT_EQ(stored[0][2].asString(), "2");
    EXPECT_TRUE(stored[1][2].isNull());  // an empty text is left unwritten
    EXPECT_EQ(stored[1999][0].asString(), "d1999");
    // Rows of fewer fields than the table leave the later fields empty.
    RefillResultTable(db_, "tmp", Rows({"Total"}));
    const auto tmp = db_.query("select * from tmp");
    ASSERT_EQ(tmp.size(), 1u);
    // Field 3 of tmp lies past the three written fields, so it is null.
    EXPECT_TRUE(tmp[0][3].isNull());
}

TEST_F(ResultTables, RowsOfFewCellsFillEveryFieldOfTheTable) {
    // There are 82 fields, with four cells per row, and all four are used below.
    ResultRows rows(82, 4);
    const size_t r = rows.appendRow();
    rows.set(r, 0, "d1");
    rows.set(r, 1, "4 0 9");
    rows.set(r, 81, "9");
    // "0" is a written text, not an empty one, so it must be stored as non-null.
    rows.set(r, 2, "0");
    RefillResultTable(db_, "DrawingsDistributing", rows);
    const auto stored = db_.query("select * from DrawingsDistributing");
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_EQ(stored[0].size(), 82u);
    // Each stored field is null exactly when its cell reads empty.
    for (size_t f = 0; f < 82; ++f) EXPECT_EQ(stored[0][f].isNull(), rows.get(0, f).empty()) << f;
    EXPECT_EQ(stored[0][81].asString(), "9");
    EXPECT_EQ(stored[0][2].asString(), "0");
}

TEST_F(ResultTables, FailedRefillKeepsTheOldRows) {
    RefillResultTable(db_, "ACA", Rows({"kept"}));
    // Refilling a table that does not exist throws DbError.
    EXPECT_THROW(RefillResultTable(db_, "NoSuchTable", Rows({"x"})), DbError);
    // An insert that fails mid-way (a trigger refuses the third row).
    db_.execute(
        "create temp trigger refuse before insert on ACA when new.Drawing = 'bad' "
        "begin select raise(abort, 'refused'); end");
    // The first two rows go in before the third is refused. The whole refill must then fail,
    // leaving only "kept" in the table.
    EXPECT_THROW(RefillResultTable(db_, "ACA", Rows({"a", "b", "bad"})), DbError);
    const auto stored = db_.query("select Drawing from ACA");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0].asString(), "kept");
}

}  // namespace
