// Picks from a small drawing history: the previous drawings' digits per
// position, and the hot and cold digits with their ranking and window.
#include "tickets/drawingpicks.h"

#include <gtest/gtest.h>

#include "platform/convert.h"

namespace {

DrawingHistory History(std::vector<std::string> lines) { return DrawingHistory(std::move(lines)); }

// Ten drawings of a four-number lottery, oldest first.
DrawingHistory TenDrawings() {
    return History({"1/1/2009 0 1 2 3", "1/2/2009 0 1 2 4", "1/3/2009 0 5 2 4", "1/4/2009 7 5 9 4", "1/5/2009 7 5 9 1",
                    "1/6/2009 3 3 3 3", "1/7/2009 9 8 7 6", "1/8/2009 9 8 7 6", "1/9/2009 9 2 2 2",
                    "1/10/2009 3 3 5 1"});
}

}  // namespace

TEST(PreviousDrawingsPick, DistinctDigitsPerPositionAscending) {
    EXPECT_EQ(GetPreviousDrawingsNumbers(History({"1/1/2009 1 1 1", "1/2/2009 3 3 5"}), 1, 3),
              (std::vector<IntList>{{3}, {3}, {5}}));
    const DrawingHistory ten = TenDrawings();
    EXPECT_EQ(GetPreviousDrawingsNumbers(ten, 3, 4), (std::vector<IntList>{{3, 9}, {2, 3, 8}, {2, 5, 7}, {1, 2, 6}}));
    EXPECT_EQ(GetPreviousDrawingsNumbers(ten, 10, 4),
              (std::vector<IntList>{{0, 3, 7, 9}, {1, 2, 3, 5, 8}, {2, 3, 5, 7, 9}, {1, 2, 3, 4, 6}}));
    EXPECT_EQ(GetPreviousDrawingsNumbers(ten, 2, 3), (std::vector<IntList>{{3, 9}, {2, 3}, {2, 5}}));
}

TEST(PreviousDrawingsPick, RaisesBeforeAnythingChanges) {
    const DrawingHistory ten = TenDrawings();
    EXPECT_THROW(GetPreviousDrawingsNumbers(ten, 11, 4), std::out_of_range);
    EXPECT_THROW(GetPreviousDrawingsNumbers(DrawingHistory(), 1, 4), std::out_of_range);
    // A numbers text read untrimmed: one that ends in a blank is refused.
    EXPECT_THROW(GetPreviousDrawingsNumbers(History({"1/1/2009 1 2 3 "}), 1, 3), ConvertError);
    EXPECT_THROW(GetPreviousDrawingsNumbers(History({"1/1/2009 1 x 3"}), 1, 3), ConvertError);
    try {
        GetPreviousDrawingsNumbers(History({"1/1/2009 1 2 3 4", "1/2/2009 1 2"}), 2, 3);
        FAIL() << "a drawing too short for its positions was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The drawing \"1/2/2009 1 2\" has no number at position 3.");
    }
}

TEST(HotColdPick, ASingleDrawingRanksItsDigitFirst) {
    const DrawingHistory one = History({"1/1/2009 7 0 3"});
    EXPECT_EQ(GetHotColdNumbers(one, HotCold::Hot, 10, 0, 3, 9),
              (std::vector<IntList>{{7, 0, 1, 2}, {0, 1, 2, 3}, {3, 0, 1, 2}}));
    EXPECT_EQ(GetHotColdNumbers(one, HotCold::Cold, 10, 0, 3, 9),
              (std::vector<IntList>{{9, 8, 6, 5}, {9, 8, 7, 6}, {9, 8, 7, 6}}));
}

TEST(HotColdPick, RankingTiesAndWindow) {
    const DrawingHistory ten = TenDrawings();
    // Position 1 over all ten: 0 and 9 three times, 3 and 7 twice, 1 2 4 5 6 8 never;
    // equal counts rank the lower digit first.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 10, 9, 4, 9)[0], (IntList{0, 9, 3, 7}));
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Cold, 10, 9, 4, 9)[0], (IntList{8, 6, 5, 4}));
    // The window ends at the chosen drawing: drawings 1 to 3 (chosen index 2, N 3).
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 3, 2, 4, 9),
              (std::vector<IntList>{{0, 1, 2, 3}, {1, 5, 0, 2}, {2, 0, 1, 3}, {4, 3, 0, 1}}));
    // Drawings 5 and 6 (chosen index 5, N 2): 7 and 3 once each at position 1.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 2, 5, 4, 9)[0], (IntList{3, 7, 0, 1}));
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Cold, 2, 5, 4, 9)[0], (IntList{9, 8, 6, 5}));
    // Fewer than N drawings lead up to the chosen one: the first N lines, past the chosen drawing.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 10, 4, 4, 9), GetHotColdNumbers(ten, HotCold::Hot, 10, 9, 4, 9));
    // A window beyond the file's end takes what is there.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 50, 9, 4, 9), GetHotColdNumbers(ten, HotCold::Hot, 10, 9, 4, 9));
    // The last drawing chosen and N drawings in the file: the same drawings as the previous-drawings pick.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 1, 9, 4, 9)[0][0], GetPreviousDrawingsNumbers(ten, 1, 4)[0][0]);
}

TEST(HotColdPick, ShortOrBadDrawingsAreSkippedNotACrash) {
    const DrawingHistory mixed =
        History({"1/1/2009 5 5 5", "1/2/2009 5", "1/3/2009 1,2", "", "nodate", "1/6/2009 5 5 5", "1/7/2009 6 6 6"});
    // Only the three good drawings count: 5 twice, 6 once at every position.
    EXPECT_EQ(GetHotColdNumbers(mixed, HotCold::Hot, 7, 6, 3, 9),
              (std::vector<IntList>{{5, 6, 0, 1}, {5, 6, 0, 1}, {5, 6, 0, 1}}));
    // Numbers outside 0 to 9 take part in no count.
    EXPECT_EQ(GetHotColdNumbers(History({"1/1/2009 12 3 3"}), HotCold::Hot, 1, 0, 3, 9)[0], (IntList{0, 1, 2, 3}));
}

TEST(HotColdPick, LotteryShapeDecidesTheLists) {
    const DrawingHistory ten = TenDrawings();
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 10, 9, 3, 9).size(), 3u);  // a three-number lottery
    EXPECT_TRUE(GetHotColdNumbers(DrawingHistory(), HotCold::Hot, 10, 0, 4, 9).empty());
    // FromNumber 5: six digits ranked, k = 3.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Hot, 10, 9, 4, 5)[0], (IntList{0, 9, 3}));
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Cold, 10, 9, 4, 5)[0], (IntList{2, 1, 7}));
    // A highest number above 9 ranks the ten digits only.
    EXPECT_EQ(GetHotColdNumbers(ten, HotCold::Cold, 10, 9, 4, 39)[0], (IntList{8, 6, 5, 4, 2, 1, 7, 3, 9, 0}));
}
