// The frequency table of a list of values (table `tmp` of the statistics
// window's column charts and of the prediction's verification).
#include "conditions/frequencytable.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<TmpRow>;
using TableRow = std::vector<std::string>;
using TableRows = std::vector<TableRow>;

// Every row as its six texts.
TableRows AllRows(const Rows& rows) {
    TableRows out;
    for (const TmpRow& r : rows) out.push_back({r.value, r.count, r.share, r.skips, r.averageSkip, r.currentSkip});
    return out;
}

// The rows given, each padded with empty fields to `fieldCount`.
TableRows Padded(TableRows rows, size_t fieldCount) {
    for (TableRow& row : rows) row.resize(fieldCount);
    return rows;
}

TEST(FrequencyTable, CountsSharesAndSkips) {
    EXPECT_EQ(AllRows(FrequencyRows({"3", "5", "3", "3"})), Padded({{"3", "3", "75.00%", "0-1", "0.50", "0"},
                                                                    {"5", "1", "25.00%", "-", "-", "2"},
                                                                    {"Total", "4", "100%"},
                                                                    {"Max Frequency", "3"},
                                                                    {"Min Frequency", "1"},
                                                                    {"Max", "5"},
                                                                    {"Min", "3"},
                                                                    {"Average", "4.00"}},
                                                                   6));
}

TEST(FrequencyTable, TextOrderAndSkipLists) {
    // Values in text order: "27" before "9"; Max and Min by text.
    const TableRows rows = AllRows(FrequencyRows({"9", "27", "9"}));
    EXPECT_EQ(rows[0], (TableRow{"27", "1", "33.33%", "-", "-", "1"}));
    EXPECT_EQ(rows[1], (TableRow{"9", "2", "66.67%", "1", "1.00", "0"}));
    EXPECT_EQ(rows[5], (TableRow{"Max", "9", "", "", "", ""}));
    EXPECT_EQ(rows[6], (TableRow{"Min", "27", "", "", "", ""}));
    EXPECT_EQ(rows[7], (TableRow{"Average", "18.00", "", "", "", ""}));

    // Gaps newest first: 1 at 0, 3, 4, 8 of 10 values -> gaps 3, 0, 2; current skip 1.
    const TableRows gaps = AllRows(FrequencyRows({"1", "2", "2", "1", "1", "2", "2", "2", "1", "2"}));
    EXPECT_EQ(gaps[0], (TableRow{"1", "4", "40.00%", "3-0-2", "1.67", "1"}));
    // A text that is no integer is a value of its own and counts 0 in the average.
    const TableRows text = AllRows(FrequencyRows({"x", "4"}));
    EXPECT_EQ(text[0][0], "4");
    EXPECT_EQ(text[1][0], "x");
    EXPECT_EQ(text.back(), (TableRow{"Average", "2.00", "", "", "", ""}));
}

TEST(FrequencyTable, NoValuesGiveTheTotalRowAlone) {
    EXPECT_EQ(AllRows(FrequencyRows({})), (TableRows{{"Total", "0", "100%", "", "", ""}}));
}

TEST(FrequencyRows, WorkedExample) {
    EXPECT_EQ(FrequencyRows({"2", "0", "1", "2", "2", "0"}), (Rows{{"0", "2", "33.33%", "3", "3.00", "0"},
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
    EXPECT_EQ(same.front(), (TmpRow{"1", "4", "100.00%", "0-0-0", "0.00", "0"}));
    EXPECT_EQ(same[2].count, "4");  // Max Frequency
    EXPECT_EQ(same[3].count, "4");  // Min Frequency
    EXPECT_EQ(same.back(), (TmpRow{"Average", "1.00", "", "", "", ""}));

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
    EXPECT_EQ(newest[1], (TmpRow{"3", "1", "33.33%", "-", "-", "0"}));
    EXPECT_EQ(newest[0], (TmpRow{"0", "2", "66.67%", "0", "0.00", "1"}));
}

}  // namespace
