// The page analyses of the statistics window on small histories, row by row.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/convert.h"
#include "statistics/statisticpages.h"
#include "statistics/statistictestutil.h"

namespace {

// The rows of a page over drawings dated 1/1, 1/2, ... with the numbers texts given.
TableRows Page(int page, const std::vector<std::string>& numbers, const IntList& positions,
               const PageOptions& options = {}) {
    const WholeRange range(Dated(numbers));
    return AllRows(AnalyzePage(page, range.drawings(), positions, options));
}

// A row of a drawing: its label, numbers text, then the values split at blanks
// ("_" stands for a field left empty).
TableRow Row(const std::string& label, const std::string& numbers, const std::string& values) {
    TableRow row{label, numbers};
    std::istringstream in(values);
    for (std::string v; in >> v;) row.push_back(v == "_" ? "" : v);
    return row;
}

// The positions 1 to the count of numbers of the text.
IntList EveryPosition(const std::string& numbers) {
    IntList positions;
    std::istringstream in(numbers);
    for (std::string n; in >> n;) positions.push_back(static_cast<int>(positions.size()) + 1);
    return positions;
}

// ---- Base, AC, Distance, Successive ------------------------------------------

TEST(BasePage, WorkedExample) {
    EXPECT_EQ(
        Page(kBasePage, {"3 4 5 9", "9 9 0 1"}, {1, 2, 3, 4}),
        (TableRows{Row("1/1", "3 4 5 9", "0 0 0 1 1 1 0 0 0 1  3 1 2 2 2 21 5 21 4  3 1 2 0  3 9 6 4 1 2 5  0"),
                   Row("1/2", "9 9 0 1", "1 1 0 0 0 0 0 0 0 2  3 1 2 2 0 19 4 19 3  2 1 2 0  0 9 9 9 0 3 4  2")}));
}

TEST(BasePage, OrderAndChoiceOfPositionsDecide) {
    struct Case {
        const char* numbers;
        IntList positions;
        size_t field;  // 0-based field of the table
        const char* value;
    };
    const std::vector<Case> cases = {
        {"1 2 3", {1, 2, 3}, 21, "3"},  // successive block in position order
        {"3 2 1", {1, 2, 3}, 21, "0"},  // a descending stretch is no block
        {"1 9 2", {1, 2, 3}, 28, "8"},  // largest neighbour distance
        {"1 9 2", {1, 2, 3}, 29, "7"},  // smallest neighbour distance
        {"1 9 2", {1, 2, 3}, 30, "2"},  // different distances
        {"1 9 2", {1, 2, 3}, 31, "3"},  // AC
        {"1 2 3 4", {2, 4}, 21, "0"},   // only the ticked positions: 2 4
        {"1 2 3 4", {2, 4}, 24, "2"},  {"1 2 3 4", {2, 4}, 17, "6"},  {"5 5 5", {1, 2, 3}, 7, "3"},  // three 5s
        {"5 5 5", {1, 2, 3}, 23, "3"},                                                               // odd block
        {"5 5 5", {1, 2, 3}, 27, "0"}, {"5 5 5", {1, 2, 3}, 30, "1"}, {"5 5 5", {1, 2, 3}, 31, "1"},
        {"1 2 4", {1, 2, 3}, 18, "2"},  // average rounds down
        {"5 4 0", {1, 2, 3}, 14, "1"},  // 5 is high
        {"5 4 0", {1, 2, 3}, 15, "2"},  // 4 is low
    };
    for (const Case& c : cases) {
        const TableRows rows = Page(kBasePage, {c.numbers}, c.positions);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(c.field), c.value) << c.numbers << " field " << c.field;
    }
}

TEST(BasePage, SameLastDrawnLooksOnlyAtTheRowBefore) {
    const TableRows rows = Page(kBasePage, {"1 2 3", "1 1 5", "7 8 9"}, {1, 2, 3});
    EXPECT_EQ(rows[0][32], "0");
    EXPECT_EQ(rows[1][32], "2");  // each 1 counts
    EXPECT_EQ(rows[2][32], "0");
    // A one-drawing range: "0" whatever the numbers.
    EXPECT_EQ(Page(kBasePage, {"1 1 1"}, {1, 2, 3})[0][32], "0");
}

TEST(CalculatorPages, AcDistanceSuccessive) {
    struct Case {
        int page;
        const char* numbers;
        IntList positions;
        const char* values;
    };
    const std::vector<Case> cases = {
        {kACPage, "1 5 9", {1, 2, 3}, "2"},
        {kACPage, "0 4 9", {1, 2, 3}, "3"},
        {kACPage, "5 5 5", {1, 2, 3}, "1"},
        {kACPage, "1 1 2", {1, 2, 3}, "2"},
        {kACPage, "7 3 9", {1, 2}, "1"},
        {kACPage, "1 2 4 8", {1, 2, 3, 4}, "6"},
        {kACPage, "6 6 6 6", {1, 2, 3, 4}, "1"},
        {kDistancePage, "1 8 2", {1, 2, 3}, "7 7 6 2"},
        {kDistancePage, "3 3 3 3", {1, 2, 3, 4}, "0 0 0 1"},
        {kDistancePage, "1 5 9", {1, 3}, "8 8 8 1"},
        {kSuccessivePage, "1 2 3", {1, 2, 3}, "3 1 0 0"},
        {kSuccessivePage, "5 7 9 1", {1, 2, 3, 4}, "0 0 4 0"},
        {kSuccessivePage, "2 4 3 4", {1, 2, 3, 4}, "2 1 0 2"},
        {kSuccessivePage, "1 2 2 3", {1, 2, 3, 4}, "2 2 0 2"},
        {kSuccessivePage, "3 2 1", {1, 2, 3}, "0 0 0 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Page(c.page, {c.numbers}, c.positions), (TableRows{Row("1/1", c.numbers, c.values)}))
            << PageInfo(c.page).caption << " " << c.numbers;
    }
}

// ---- Odd-Even, High-Low, Sum, Range, Divided, Multiple -------------------------

TEST(ClassPages, OddEvenAndHighLow) {
    EXPECT_EQ(Page(kHighLowPage, {"1 2 8", "6 7 9"}, {1, 2, 3}),
              (TableRows{{"1/1", "1 2 8", "1 2 ", "8 ", "2", "1", "3", "8", "001"},
                         {"1/2", "6 7 9", "-1", "6 7 9 ", "0", "3", "0", "22", "111"}}));
    EXPECT_EQ(Page(kOddEvenPage, {"1 2 8", "0 2 4", "3 0 5"}, {1, 2, 3}),
              (TableRows{{"1/1", "1 2 8", "1 ", "2 8 ", "1", "2", "1", "10", "100"},
                         {"1/2", "0 2 4", "0", "0 2 4 ", "0", "3", "0", "6", "000"},
                         {"1/3", "3 0 5", "3 5 ", "0 ", "2", "1", "8", "0", "101"}}));
    // The high bound follows the highest number: 5 for 9, 6 for 10.
    EXPECT_EQ(Page(kHighLowPage, {"4 5 6"}, {1, 2, 3}, {.fromNumber = 9})[0][8], "011");
    EXPECT_EQ(Page(kHighLowPage, {"4 5 6"}, {1, 2, 3}, {.fromNumber = 10})[0][8], "001");
    EXPECT_EQ(Page(kHighLowPage, {"1 2 3 4"}, {4, 1, 2, 3})[0][8], "0000");
}

TEST(ClassPages, Sum) {
    struct Case {
        const char* numbers;
        const char* values;
    };
    for (const Case& c : std::vector<Case>{{"9 9 8", "26 26 0 18 8 0 8"},
                                           {"9 9 1", "19 18 1 19 0 0 1"},
                                           {"0 0 0", "0 0 0 0 0 0 0"},
                                           {"9 9 0", "18 18 0 18 0 0 9"},  // a multiple of 9 has the root 9, not 0
                                           {"2 3 7", "12 7 5 10 2 12 3"}}) {
        EXPECT_EQ(Page(kSumPage, {c.numbers}, {1, 2, 3}), (TableRows{Row("1/1", c.numbers, c.values)})) << c.numbers;
    }
}

TEST(ClassPages, RangeBoundsAndCounts) {
    EXPECT_EQ(RangeBounds(2), (std::vector<std::pair<int, int>>{{0, 4}, {5, 9}}));
    EXPECT_EQ(RangeBounds(3), (std::vector<std::pair<int, int>>{{0, 2}, {3, 5}, {6, 9}}));
    EXPECT_EQ(RangeBounds(4), (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {4, 5}, {6, 9}}));
    EXPECT_EQ(RangeCaptions(2), (std::vector<std::string>{"0-4", "5-9"}));
    EXPECT_EQ(RangeCountOf("4"), 4);
    EXPECT_EQ(RangeCountOf("x"), 3);

    struct Case {
        int ranges;
        const char* numbers;
        const char* values;
    };
    for (const Case& c : std::vector<Case>{{3, "1 5 9", "1 1 1 _"},
                                           {2, "1 5 9", "1 2 _ _"},
                                           {3, "9 9 9", "0 0 3 _"},
                                           {4, "0 2 4 6", "1 1 1 1"},
                                           {4, "7 8 9", "0 0 0 3"},
                                           {2, "12 3 10", "1 0 _ _"}}) {
        EXPECT_EQ(Page(kRangePage, {c.numbers}, EveryPosition(c.numbers), {.rangeCount = c.ranges}),
                  (TableRows{Row("1/1", c.numbers, c.values)}))
            << c.ranges << " ranges, " << c.numbers;
    }
}

TEST(ClassPages, DividedAndMultiple) {
    EXPECT_EQ(MultipleClasses(9), (std::vector<int>{-1, 4, 3, 2, 3, 1, 2, 0, 3, 2}));
    const std::vector<int> classes30 = MultipleClasses(30);
    EXPECT_EQ(classes30[14], 0);
    EXPECT_EQ(classes30[28], 0);
    EXPECT_EQ(classes30[10], 1);
    EXPECT_EQ(classes30[15], 1);
    EXPECT_EQ(classes30[30], 1);
    EXPECT_EQ(classes30[12], 2);

    struct Case {
        int page;
        int option;  // divisor or highest number
        const char* numbers;
        const char* values;
    };
    const std::vector<Case> cases = {
        {kMultiplePage, 9, "6 0 7", "10100 1 0 1 0 0"},
        {kMultiplePage, 9, "0 0 0", "00000 0 0 0 0 0"},
        {kMultiplePage, 9, "1 2 4", "00021 0 0 0 2 1"},
        {kMultiplePage, 9, "10 9 5", "01100 0 1 1 0 0"},  // 10 is above the highest number
        {kDividedPage, 3, "6 0 7", "210 2 1 0 _ _ _ _ _ _ _"},
        {kDividedPage, 10, "3 3 9", "0002000001 0 0 0 2 0 0 0 0 0 1"},
        {kDividedPage, 7, "8 8 8", "0300000 0 3 0 0 0 0 0 _ _ _"},
    };
    for (const Case& c : cases) {
        const PageOptions options{.fromNumber = c.page == kMultiplePage ? c.option : 9,
                                  .divisor = c.page == kDividedPage ? c.option : 3};
        EXPECT_EQ(Page(c.page, {c.numbers}, {1, 2, 3}, options), (TableRows{Row("1/1", c.numbers, c.values)}))
            << PageInfo(c.page).caption << " " << c.option << " " << c.numbers;
    }
}

// ---- Drawings, Drawings Distributing, Prior Drawings -------------------------

TEST(DrawingPages, DrawingsListsTheKeptNumbers) {
    EXPECT_EQ(Page(kDrawingsPage, {"1 2 3 4 5"}, {1, 3, 5}),
              (TableRows{Row("1/1", "1 2 3 4 5", "1 3 5 _ _ _ _ _ _ _ _ _ _ _ _")}));
}

TEST(DrawingPages, DistributingPutsEachDigitInItsCell) {
    const TableRows rows = Page(kDrawingsDistributingPage, {"3 3 7 12 5"}, {1, 2, 3, 4, 5});
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 82u);
    TableRow expected(82);
    expected[0] = "1/1";
    expected[1] = "3 3 7 12 5";
    expected[2 + 3] = "3";
    expected[12 + 3] = "3";
    expected[22 + 7] = "7";
    // 12 has no cell (numbers outside 0 to 9 are left out); the fifth entry has no group.
    EXPECT_EQ(rows[0], expected);

    // Positions 2 and 4: the first two groups.
    const TableRows twoFour = Page(kDrawingsDistributingPage, {"1 2 3 4"}, {2, 4});
    EXPECT_EQ(twoFour[0][2 + 2], "2");
    EXPECT_EQ(twoFour[0][12 + 4], "4");
    EXPECT_EQ(std::count_if(twoFour[0].begin() + 2, twoFour[0].end(), [](const std::string& s) { return !s.empty(); }),
              2);
}

TEST(DrawingPages, PriorDrawingsWorkedExample) {
    EXPECT_EQ(Page(kPriorDrawingsPage, {"1 2 3", "4 5 6", "1 1 7", "7 8 1"}, {1, 2, 3}),
              (TableRows{Row("1/1", "1 2 3", "0 0 0 0 0 0 0 0"), Row("1/2", "4 5 6", "0 0 0 0 0 0 0 0"),
                         Row("1/3", "1 1 7", "0 2 0 0 0 0 0 0"), Row("1/4", "7 8 1", "2 0 1 0 2 0 0 0")}));
}

TEST(DrawingPages, PriorDrawingsColumnsStartOneByOne) {
    // The same three numbers in every drawing: each column is 3 from the row where it starts.
    const TableRows rows = Page(kPriorDrawingsPage, std::vector<std::string>(8, "4 4 4"), {1, 2, 3});
    const std::vector<const char*> expected = {"0 0 0 0 0 0 0 0", "3 0 0 0 0 0 0 0", "3 3 0 0 0 0 0 0",
                                               "3 3 3 0 3 0 0 0", "3 3 3 3 3 3 0 0", "3 3 3 3 3 3 3 0",
                                               "3 3 3 3 3 3 3 3", "3 3 3 3 3 3 3 3"};
    for (size_t j = 0; j < rows.size(); ++j) EXPECT_EQ(rows[j], Row(rows[j][0], "4 4 4", expected[j])) << j;
    // Only the ticked positions count, on both sides: never more than two with two positions.
    EXPECT_EQ(Page(kPriorDrawingsPage, {"1 2 3", "3 1 2"}, {1, 2})[1], Row("1/2", "3 1 2", "1 0 0 0 0 0 0 0"));
}

// ---- Hot-Cold and Same The Time Appear Count ---------------------------------

TEST(HotColdPage, FirstTwoRowsAndTheNextDrawingRow) {
    EXPECT_EQ(Page(kHotColdPage, {"1 2 3"}, {1, 2, 3}), (TableRows{Row("1/1", "1 2 3", "0 0 0 0 0 0")}));
    EXPECT_EQ(Page(kHotColdPage, {"1 2 3", "1 4 5"}, {1, 2, 3}),
              (TableRows{Row("1/1", "1 2 3", "0 0 0 0 0 0"),
                         Row("1/2", "1 4 5", "0 0 0 0 0 0"),
                         {"Next Drawing", " ============== ", "1 2 3", "9 8 7", "4 5 6", "0", "0", "0"}}));
    EXPECT_TRUE(Page(kHotColdPage, {}, {1, 2, 3}).empty());
}

TEST(HotColdPage, GroupsAndHits) {
    // Row 2 is ranked on rows 1 and 0: 5 twice, then 1, 2, 3, 4 once; 0 is never ranked.
    const TableRows rows = Page(kHotColdPage, {"5 1 2", "5 3 4", "0 5 5"}, {1, 2, 3});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], (TableRow{"1/3", "0 5 5", "5 1 2", "9 8 7", "3 4 6", "2", "0", "0"}));
    EXPECT_EQ(rows[3], (TableRow{"Next Drawing", " ============== ", "5 1 2", "9 8 7", "3 4 6", "0", "0", "0"}));
}

TEST(HotColdPage, WindowIsTheTwentyDrawingsBefore) {
    // 9 in rows 0 to 4 only: row 25 (window rows 5 to 24) no longer ranks it hot.
    std::vector<std::string> numbers(5, "9 9 9");
    for (int i = 5; i < 26; ++i) numbers.push_back("1 2 3");
    const TableRows rows = Page(kHotColdPage, numbers, {1, 2, 3});
    EXPECT_EQ(rows[24][2], "1 2 3");  // window rows 4 to 23: 9 three times, 1 2 3 nineteen times
    EXPECT_EQ(rows[25][2], "1 2 3");
    EXPECT_EQ(rows[25][3], "9 8 7");  // 9 has left the window
    EXPECT_EQ(rows[10][2], "9 1 2");  // window rows 0 to 9: 9 fifteen times, 1 2 3 five times
    EXPECT_EQ(rows[20][2], "1 2 3");  // rows 0 to 19: fifteen times each, ties in ascending order
    // With a highest number of 10: three hot, three cold, four other.
    const TableRows ten = Page(kHotColdPage, {"1 2 3", "4 5 6", "7 8 9"}, {1, 2, 3}, {.fromNumber = 10});
    EXPECT_EQ(ten[2][2], "1 2 3");
    EXPECT_EQ(ten[2][3], "10 9 8");
    EXPECT_EQ(ten[2][4], "4 5 6 7");
}

TEST(AppearCountPage, WorkedExampleAndAsymmetry) {
    const TableRows rows = Page(kAppearCountPage, {"3 5 5", "1 3 8"}, {1, 2, 3});
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2], (TableRow{"3", "2 4 6 7 9 ", "1 8 ", "5 ", "", "", "", "", ""}));
    EXPECT_EQ(rows[4], (TableRow{"5", "1 2 4 6 7 8 9 ", "3 ", "", "", "", "", "", ""}));
    // A number never drawn lists every other number as never drawn with it.
    EXPECT_EQ(rows[6], (TableRow{"7", "1 2 3 4 5 6 8 9 ", "", "", "", "", "", "", ""}));
    // No drawing at all: the rows of the numbers all the same.
    EXPECT_EQ(Page(kAppearCountPage, {}, {1, 2, 3}).size(), 9u);
}

TEST(AppearCountPage, FourTimesOrMoreShareAColumn) {
    std::vector<std::string> numbers(6, "1 2 0");
    numbers.push_back("1 3 0");
    const TableRows rows = Page(kAppearCountPage, numbers, {1, 2, 3});
    EXPECT_EQ(rows[0], (TableRow{"1", "4 5 6 7 8 9 ", "3 ", "", "", "2 ", "", "", ""}));
    // With positions 1 and 3 the second number (2 or 3) is neither N nor a companion.
    const TableRows oneThree = Page(kAppearCountPage, numbers, {1, 3});
    EXPECT_EQ(oneThree[0][1], "2 3 4 5 6 7 8 9 ");
    EXPECT_EQ(oneThree[1][1], "1 3 4 5 6 7 8 9 ");
}

TEST(CountCompanionNumbers, EveryOccurrenceOfACompanionCounts) {
    const WholeRange range(Dated({"3 5 5"}));
    const KeptNumbers kept = KeepNumbers(range.drawings(), {1, 2, 3});
    const auto ofThree = CountCompanionNumbers(3, kept, 9);
    EXPECT_EQ(ofThree.size(), 8u);
    EXPECT_EQ(ofThree.at(5), 2);
    EXPECT_EQ(ofThree.at(1), 0);
    EXPECT_EQ(CountCompanionNumbers(5, kept, 9).at(3), 1);
}

// ---- every page -------------------------------------------------------------

TEST(AllPages, EmptyRangeAndFailures) {
    for (int page = 0; page < kHitsSkipPage; ++page) {
        const size_t rows = page == kAppearCountPage ? 9u : 0u;
        EXPECT_EQ(Page(page, {}, {1, 2, 3}).size(), rows) << PageInfo(page).caption;
        EXPECT_THROW(Page(page, {"1 2 3", "4 5 6 7"}, {1, 2, 4}), PositionError) << PageInfo(page).caption;
        EXPECT_THROW(Page(page, {"1 2 3", "4 x 6"}, {1, 2, 3}), ConvertError) << PageInfo(page).caption;
    }
}

TEST(AllPages, RowsHaveTheFieldsOfTheirTable) {
    for (int page = 0; page < kHitsSkipPage; ++page) {
        const TableRows rows = Page(page, {"1 2 3 4", "4 5 6 7", "7 8 9 0"}, {1, 2, 3, 4});
        for (const TableRow& row : rows) EXPECT_EQ(row.size(), PageInfo(page).fieldCount) << PageInfo(page).caption;
    }
}

// One rows object refilled by every page, over a longer history and then a
// shorter one, in turn with a page that fails: each refill reads as the page's
// rows made anew, and a failure leaves the rows as they were.
TEST(AllPages, RefilledRowsMatchNewOnes) {
    const WholeRange longer(Dated({"1 2 3 4", "4 5 6 7", "7 8 9 0", "1 1 2 2", "9 9 9 9", "0 1 0 1", "3 4 5 6"}));
    const WholeRange shorter(Dated({"5 6 7 8", "1 2 3 4", "2 2 3 3"}));
    const WholeRange failing(Dated({"1 2 3 4", "4 x 6 7"}));
    const IntList positions{1, 2, 3, 4};
    ResultRows refilled(0);
    for (const WholeRange* range : {&longer, &shorter}) {
        for (int page = 0; page < kHitsSkipPage; ++page) {
            AnalyzePage(page, range->drawings(), positions, PageOptions{}, refilled);
            const TableRows made = AllRows(AnalyzePage(page, range->drawings(), positions, PageOptions{}));
            ASSERT_EQ(AllRows(refilled), made) << PageInfo(page).caption;
            EXPECT_THROW(AnalyzePage(page, failing.drawings(), positions, PageOptions{}, refilled), ConvertError);
            EXPECT_EQ(AllRows(refilled), made) << PageInfo(page).caption;
        }
    }
}

}  // namespace
