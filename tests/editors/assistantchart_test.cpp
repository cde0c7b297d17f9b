// The filter assistant's computation: which values each code charts under
// which names, the advanced items read from their editor, the proposal over a
// chosen range, and the range table.
#include "editors/assistantchart.h"

#include "conditions/kindvalues.h"
#include "core/datamod.h"
#include "editors/labelrange.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drawings "d0" .. with three or four digits that vary from line to line.
DrawingHistory Digits(int count, int numbers = 4) {
    // Each line is a label "d<i>" followed by `numbers` one-digit values, so every drawing is
    // valid for a lottery of that many numbers.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = "d" + std::to_string(i);
        for (int p = 0; p < numbers; ++p) line += " " + std::to_string((i * (2 * p + 3) + p * p + i / 7) % 10);
        lines.push_back(line);
    }
    return DrawingHistory(std::move(lines));
}

// Builds a request from the filter tag, positions (1 to 4 unless given) and an optional advanced
// item, and leaves every other field at its default.
AssistantRequest Request(int tag, IntList positions = {1, 2, 3, 4}, std::optional<AssistantItem> item = std::nullopt) {
    AssistantRequest request;
    request.filterTag = tag;
    request.positions = std::move(positions);
    request.item = std::move(item);
    return request;
}

// An item that carries only a sub-kind index, as a sub-kind box would supply it.
AssistantItem SubKindItem(int index) {
    AssistantItem item;
    item.subKindIndex = index;
    return item;
}

// An item with a numbers text, kept unparsed, and optional checked residues, so the tests can pass
// both good and malformed texts.
AssistantItem NumbersItem(std::string numbers, TextList residues = {}) {
    AssistantItem item;
    item.numbers = std::move(numbers);
    item.checkedResidues = std::move(residues);
    return item;
}

// Range bounds stay as raw texts, so that conversion and its failures happen inside
// AssistantChartSeries.
AssistantItem RangeItem(std::string low, std::string high) {
    AssistantItem item;
    item.rangeLow = std::move(low);
    item.rangeHigh = std::move(high);
    return item;
}

}  // namespace

TEST(AssistantChart, PlainKindsChartTheirCalculatorUnderTheKindsName) {
    const DrawingHistory h = Digits(40);
    const auto series = AssistantChartSeries(h, h.all(), Request(6, {1, 2, 3}));
    ASSERT_TRUE(series);
    // The expected values are computed with 4 numbers per drawing, which matches the four digits
    // Digits(40) writes on each line.
    EXPECT_EQ(series->values, *KindValues(6, h, h.all(), {1, 2, 3}, 4));
    EXPECT_EQ(series->valueName, "Number Sum");
    // The detail joins the requested positions with commas, and a plain kind gets no caption.
    EXPECT_EQ(series->detail, "Position: 1,2,3");
    EXPECT_EQ(series->caption, std::nullopt);
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(56))->valueName, "Root Sum");
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(46))->valueName, "Units (0) number count");
    // An empty position list still keeps the "Position: " prefix, and a request with no positions
    // gives the same detail.
    EXPECT_EQ(AssistantPositionsText({}), "Position: ");
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(1, {}))->detail, "Position: ");
}

// One expected outcome for a code that charts without positions: its names, its caption, and the
// plain kind whose values it reuses.
struct DigitCodeCase {
    int code;
    std::string valueName, detail;
    std::optional<std::string> caption;
    int kindOfValues;  // the plain kind whose values the code charts
};

// Lets gtest name a failing parameter by its code alone.
void PrintTo(const DigitCodeCase& c, std::ostream* os) { *os << "code " << c.code; }

class AssistantDigitCodes : public testing::TestWithParam<DigitCodeCase> {};

TEST_P(AssistantDigitCodes, ChartWithoutPositionsUnderFixedNames) {
    const DrawingHistory h = Digits(30, 3);
    const DigitCodeCase& c = GetParam();
    // Position 2 is requested, but the expected values are computed with no positions, which shows
    // that these codes ignore them.
    AssistantRequest request = Request(c.code, {2});  // positions play no part
    // The match count of 3 agrees with the three digits per line that Digits(30, 3) writes.
    request.matchCount = 3;
    const auto series = AssistantChartSeries(h, h.all(), request);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->values, *KindValues(c.kindOfValues, h, h.all(), {}, 3));
    EXPECT_EQ(series->valueName, c.valueName);
    EXPECT_EQ(series->detail, c.detail);
    EXPECT_EQ(series->caption, c.caption);
}

// Codes 100 and 101 both reuse kind 41, 102 uses kind 43 and 103 uses kind 44, and only 100 has no
// caption.
INSTANTIATE_TEST_SUITE_P(Codes, AssistantDigitCodes,
                         testing::Values(DigitCodeCase{100, "Position 1 Number", "Position 1", std::nullopt, 41},
                                         // With three numbers per drawing the hundreds digit is the first number.
                                         DigitCodeCase{101, "Position 2 Number", "Position 2", "Hundred", 41},
                                         DigitCodeCase{102, "Position 3 Number", "Position 3", "Ten", 43},
                                         DigitCodeCase{103, "Position 4 Number", "Position 4", "Units", 44},
                                         DigitCodeCase{45, "Different Number Count", "Different Number Count",
                                                       "Different Number Count", 45}));

// A sub-kind case: the advanced kind, the index chosen in its box, the expected value name, and an
// independent way to compute the expected values.
struct SubKindCase {
    int kind;
    int index;
    std::string name;
    std::function<ValueList(const DrawingHistory&, DrawingRange, const IntList&)> plain;
};

// Names the case by kind and sub-kind name in gtest output.
void PrintTo(const SubKindCase& c, std::ostream* os) { *os << c.kind << " " << c.name; }

class AssistantSubKinds : public testing::TestWithParam<SubKindCase> {};

TEST_P(AssistantSubKinds, ChartTheSameValuesAsTheirPlainNamesake) {
    const DrawingHistory h = Digits(60);
    const SubKindCase& c = GetParam();
    // Positions with a gap check that the request's positions reach the calculator unchanged.
    const IntList positions{1, 2, 4};
    const auto series = AssistantChartSeries(h, h.all(), Request(c.kind, positions, SubKindItem(c.index)));
    ASSERT_TRUE(series);
    EXPECT_EQ(series->valueName, c.name);
    EXPECT_EQ(series->detail, "Position: 1,2,4");
    EXPECT_EQ(series->values, c.plain(h, h.all(), positions));
}

// Fixes the match count at 4 to fit Digits(60), and dereferences the result because these kinds
// are expected to always produce values.
ValueList Kind(int kind, const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return *KindValues(kind, h, r, p, 4);
}

// Kind 22 maps indexes 0 and 4 to plain kinds 1 and 5, kind 23 maps indexes 0 to 5 to the sum
// calculators, and kind 24 maps indexes 0 to 3 to plain kinds 10 to 13 and indexes 4 and 6 to
// successive runs of 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    SubKinds, AssistantSubKinds,
    testing::Values(
        SubKindCase{22, 0, "Odd", [](auto& h, auto r, auto& p) { return Kind(1, h, r, p); }},
        SubKindCase{22, 4, "Prime", [](auto& h, auto r, auto& p) { return Kind(5, h, r, p); }},
        SubKindCase{23, 0, "Number Sum", [](auto& h, auto r, auto& p) { return Kind(6, h, r, p); }},
        SubKindCase{23, 1, "High Numbers Sum",
                    [](auto& h, auto r, auto& p) { return CalcHighNumbersSumSeries(h, r, p, 9); }},
        SubKindCase{23, 2, "Low Numbers Sum",
                    [](auto& h, auto r, auto& p) { return CalcLowNumbersSumSeries(h, r, p, 9); }},
        SubKindCase{23, 3, "Odd Numbers Sum",
                    [](auto& h, auto r, auto& p) { return CalcOddNumbersSumSeries(h, r, p); }},
        SubKindCase{23, 4, "Even Numbers Sum",
                    [](auto& h, auto r, auto& p) { return CalcEvenNumbersSumSeries(h, r, p); }},
        SubKindCase{23, 5, "Prime Sum", [](auto& h, auto r, auto& p) { return CalcPrimeSumSeries(h, r, p); }},
        SubKindCase{24, 0, "Successive", [](auto& h, auto r, auto& p) { return Kind(10, h, r, p); }},
        SubKindCase{24, 1, "Successive Groups", [](auto& h, auto r, auto& p) { return Kind(11, h, r, p); }},
        SubKindCase{24, 2, "Odd Successive", [](auto& h, auto r, auto& p) { return Kind(12, h, r, p); }},
        SubKindCase{24, 3, "Even Successive", [](auto& h, auto r, auto& p) { return Kind(13, h, r, p); }},
        SubKindCase{24, 4, "Successive 2", [](auto& h, auto r, auto& p) { return CalcSuccessiveKSeries(h, r, p, 2); }},
        SubKindCase{24, 6, "Successive 4",
                    [](auto& h, auto r, auto& p) { return CalcSuccessiveKSeries(h, r, p, 4); }}));

TEST(AssistantChart, GroupItemsCountTheirNumbersUnderATitleNamingTheItem) {
    const DrawingHistory h = Digits(50);
    const IntList positions{1, 2, 3};
    // The inclusive range "0" to "4" expands to the numbers 0, 1, 2, 3 and 4, which are then
    // counted at the given positions.
    const auto range = AssistantChartSeries(h, h.all(), Request(25, positions, RangeItem("0", "4")));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->valueName, "Range Filter (0-4)");
    EXPECT_EQ(range->values, CalcGroupCountSeries(h, h.all(), {0, 1, 2, 3, 4}, positions));

    // Surrounding spaces are accepted in a numbers text, and the title shows the text trimmed.
    const auto group = AssistantChartSeries(h, h.all(), Request(26, positions, NumbersItem(" 1 3 5 ")));
    EXPECT_EQ(group->valueName, "Number Groups Filter (1 3 5)");
    EXPECT_EQ(group->values, CalcGroupCountSeries(h, h.all(), {1, 3, 5}, positions));

    // The residues reach only the title; the numbers come from the number box.
    const auto divided = AssistantChartSeries(h, h.all(), Request(29, positions, NumbersItem("7 8", {"0", "2"})));
    // The checked residues are joined with commas inside the title's parentheses.
    EXPECT_EQ(divided->valueName, "Divided by 3 (0,2)");
    EXPECT_EQ(divided->values, CalcGroupCountSeries(h, h.all(), {7, 8}, positions));
    // With no residues checked, the title keeps empty parentheses.
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(31, positions, NumbersItem("0 5")))->valueName,
              "Divided by 5 ()");
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(37, positions, NumbersItem("0 7", {"7"})))->valueName,
              "Multiple Filter (7)");

    // A range the wrong way round, or no numbers, counts nothing in every drawing.
    const ValueList zeros(h.size(), 0);
    // A low bound above the high bound, here 7 against 2, yields an empty number set, so every
    // drawing counts 0.
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(25, positions, RangeItem("7", "2")))->values, zeros);
    // The text "null" is treated as no numbers here, without raising an error.
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(26, positions, NumbersItem("null")))->values, zeros);
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(33, positions, NumbersItem("")))->values, zeros);
}

// A range bound that is empty or padded with a space is rejected, although a padded numbers text
// is accepted elsewhere.
TEST(AssistantChart, AGroupTextThatIsNoNumberListFails) {
    const DrawingHistory h = Digits(5);
    for (const AssistantItem& item :
         {RangeItem("", "4"), RangeItem("0", ""), RangeItem(" 0", "4"), RangeItem("", "")}) {
        EXPECT_THROW(AssistantChartSeries(h, h.all(), Request(25, {1}, item)), ConvertError);
    }
    // A double space inside a numbers text and a word in place of a number both throw
    // ConvertError.
    EXPECT_THROW(AssistantChartSeries(h, h.all(), Request(26, {1}, NumbersItem("1  2"))), ConvertError);
    EXPECT_THROW(AssistantChartSeries(h, h.all(), Request(30, {1}, NumbersItem("one"))), ConvertError);
}

TEST(AssistantChart, CodesWithoutABlockChartNothing) {
    const DrawingHistory h = Digits(5);
    // Each of these codes has no chart block, so it returns nullopt even though a numbers item is
    // supplied.
    for (const int code : {0, 27, 28, 38, 39, 40, 41, 42, 43, 44, 57, 99, 104}) {
        EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(code, {1}, NumbersItem("1"))), std::nullopt) << code;
    }
    // An advanced kind without its editor, or a sub-kind the box does not list.
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(26)), std::nullopt);
    // A negative index, or an index past the listed entries (5 for kind 22, 7 for kind 24), gives
    // nullopt rather than throwing.
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(22, {1}, SubKindItem(-1))), std::nullopt);
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(22, {1}, SubKindItem(5))), std::nullopt);
    EXPECT_EQ(AssistantChartSeries(h, h.all(), Request(24, {1}, SubKindItem(7))), std::nullopt);
}

TEST(AssistantChart, ProposesTheLowestAndHighestValueOfTheChosenRange) {
    // The digit sums of the lines a to e are 3, 27, 9, 15 and 1.
    const DrawingHistory h({"a 1 1 1", "b 9 9 9", "c 2 3 4", "d 4 5 6", "e 0 0 1"});
    // The range c..d selects the two middle lines, so the proposal ignores the extremes 1 and 27
    // outside it.
    const DrawingRange middle = LabelRange(h, "c", "d");
    const auto bars = AssistantChartData(h, middle, Request(6, {1, 2, 3}), true);
    ASSERT_TRUE(bars);
    // The sums are 2+3+4 = 9 and 4+5+6 = 15, which gives the proposal "9-15".
    EXPECT_EQ(bars->result.conditionText, "9-15");
    EXPECT_TRUE(bars->result.chart.bars);
    // The title is the value name followed by the detail in parentheses.
    EXPECT_EQ(bars->result.chart.title, "Number Sum (Position: 1,2,3)");

    const auto line = AssistantChartData(h, middle, Request(6, {1, 2, 3}), false);
    EXPECT_FALSE(line->result.chart.bars);
    // A line chart has one point per drawing in the range, each labelled with that drawing's
    // label.
    ASSERT_EQ(line->result.chart.points.size(), 2u);
    EXPECT_EQ(line->result.chart.points[1].label, "d");
    // The line form adds two rows to the table, while the proposal stays the same as in the bar
    // form.
    EXPECT_EQ(line->result.rows.size(), bars->result.rows.size() + 2);  // with "Max Frequency" and "Min Frequency"
    EXPECT_EQ(line->result.conditionText, "9-15");
    // Kind 21: one value less than drawings; the points take the first labels.
    const auto same = AssistantChartData(h, h.all(), Request(21, {1, 2, 3}), false);
    EXPECT_EQ(same->series.values.size(), 4u);
    EXPECT_EQ(same->result.chart.points.back().label, "d");

    // An empty range: only the "Total" row, and no proposal (the old one stays).
    const auto empty = AssistantChartData(h, LabelRange(h, std::nullopt, "e"), Request(6, {1}), true);
    EXPECT_EQ(empty->result.conditionText, std::nullopt);
    // The table then has only the Total row, and the proposal is nullopt so that the caller keeps
    // the existing condition.
    EXPECT_EQ(empty->result.rows, (std::vector<TmpRow>{{"Total", "0", "100%"}}));
}

TEST(AssistantChart, EveryCodeChartsTheWholeRealHistory) {
    const DrawingHistory h = DrawingHistory::read(RealHistoryPath("New_York_Evening_Pick-4.dat"));
    ASSERT_GT(h.size(), 10000u);
    for (int code = 1; code <= 103; ++code) {
        // One item fills every field at once, so each advanced kind finds the input it reads.
        AssistantItem item = SubKindItem(0);
        item.rangeLow = "0";
        item.rangeHigh = "4";
        item.numbers = "1 3 5";
        // Even codes use bars and odd codes use lines, so both forms run over the real history.
        const auto chart = AssistantChartData(h, h.all(), Request(code, {1, 2, 3, 4}, item), code % 2 == 0);
        // Codes without a chart block return nullopt and are skipped.
        if (!chart) continue;
        // Kind 21 compares neighbouring drawings, so it yields one value fewer than there are
        // lines.
        const size_t expected = code == 21 ? h.size() - 1 : h.size();
        EXPECT_EQ(chart->series.values.size(), expected) << code;
        EXPECT_TRUE(chart->result.conditionText) << code;
    }
}

TEST(AssistantRangeTable, HoldsTheLabelsAndNumbersTextsOfTheRange) {
    TestProgramFolder folder;
    Connection db;
    // The table lives in the main database inside a temporary program folder.
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    // This pre-existing row must not survive, since exactly two rows are expected afterwards.
    db.execute("insert into tmpDrawings values ('old', 'row')");
    const DrawingHistory h({"1/1/2020 1 2 3", "1/2/2020  4 5 6 ", "1/3/2020 7 8 9"});
    // The range {1, 3} covers the second and third lines.
    WriteAssistantRange(db, h, {1, 3});
    const auto rows = db.query("select * from tmpDrawings order by rowid");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].asString(), "1/2/2020");
    // The label is split off at its first space, and the rest is stored exactly as written,
    // including the leading and trailing spaces.
    EXPECT_EQ(rows[0][1].asString(), " 4 5 6 ");  // as stored, untrimmed
    EXPECT_EQ(rows[1][1].asString(), "7 8 9");
}
