// The selected numbers per position: summary, combination count, clipboard
// text, position texts, fixed picks, and ".Num" files byte for byte.
#include "tickets/selectednumbers.h"
#include "tickets/numbersfile.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/textfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

TextList Many(size_t n) { return TextList(n, "1"); }

}  // namespace

// The summary shows one "Position k:" line per position of the game (three for box index 0, four
// for index 1), with each number preceded by one blank, and then the total. For example, in "typed
// numbers count too" the total is 2 × 2 × 3 = 12. In the Pick 4 case it is 1 × 2 × 1 × 3 = 6,
// because the repeated "5" counts twice. Index -1 still shows three positions but counts 0.
TEST(SelectedNumbersInfo, SummaryFollowsTheGameBox) {
    struct Case {
        const char* what;
        int gameBoxIndex;
        PositionLists lists;
        std::vector<std::string> memo;
    };
    const Case cases[] = {
        {"empty, Pick 3", 0, {}, {"Position 1: ", "Position 2: ", "Position 3: ", "Total: 0 Combinations."}},
        {"empty, Pick 4",
         1,
         {},
         {"Position 1: ", "Position 2: ", "Position 3: ", "Position 4: ", "Total: 0 Combinations."}},
        {"an empty position makes the product 0",
         0,
         {TextList{}, {"0", "5"}, {"3", "4", "7"}, {}},
         {"Position 1: ", "Position 2:  0 5", "Position 3:  3 4 7", "Total: 0 Combinations."}},
        {"typed numbers count too",
         0,
         {TextList{"1", "2"}, {"0", "5"}, {"3", "4", "7"}, {}},
         {"Position 1:  1 2", "Position 2:  0 5", "Position 3:  3 4 7", "Total: 12 Combinations."}},
        {"Pick 3 neither shows nor counts position 4",
         0,
         {TextList{"1"}, {"2"}, {"3"}, {"4", "5"}},
         {"Position 1:  1", "Position 2:  2", "Position 3:  3", "Total: 1 Combinations."}},
        {"Pick 4 counts all four",
         1,
         {TextList{"1"}, {"2", "12"}, {"3"}, {"4", "5", "5"}},
         {"Position 1:  1", "Position 2:  2 12", "Position 3:  3", "Position 4:  4 5 5", "Total: 6 Combinations."}},
        {"another game item counts nothing",
         -1,
         {TextList{"1"}, {"2"}, {"3"}, {"4"}},
         {"Position 1:  1", "Position 2:  2", "Position 3:  3", "Total: 0 Combinations."}},
    };
    // The case text is streamed into each failure so a failing row names itself.
    for (const auto& c : cases) EXPECT_EQ(SelectedNumbersInfoLines(c.gameBoxIndex, c.lists), c.memo) << c.what;
}

// The count multiplies the sizes of the first lists, as many as the first argument asks for.
TEST(SelectedNumbersInfo, CountIsA64BitProduct) {
    const TextList big = Many(2000), one = Many(1);
    // 2000 × 2000 × 2000 = 8,000,000,000 needs 64 bits; 2000⁴ = 1.6 × 10¹³.
    EXPECT_EQ(CountPositionTickets(3, big, big, big, {}), 8000000000LL);  // beyond 32 bits
    EXPECT_EQ(CountPositionTickets(4, big, big, big, big), 16000000000000LL);
    EXPECT_EQ(CountPositionTickets(3, one, one, one, {}), 1);
    // Four positions with an empty fourth list give a product of 0.
    EXPECT_EQ(CountPositionTickets(4, one, one, one, {}), 0);
    // Two positions count nothing even though every list holds one number.
    EXPECT_EQ(CountPositionTickets(2, one, one, one, one), 0);
    // 65536⁴ = 2⁶⁴, which is more than LLONG_MAX = 2⁶³ − 1.
    const TextList huge = Many(65536);                                      // 2^64 combinations
    EXPECT_EQ(CountPositionTickets(4, huge, huge, huge, huge), LLONG_MAX);  // saturates instead of wrapping
}

TEST(SelectedNumbersText, PositionTextsAndClipboard) {
    // Each number is followed by one blank, so an empty list gives an empty text.
    EXPECT_EQ(PositionListText({"0", "4", "7"}), "0 4 7 ");
    EXPECT_EQ(PositionListText({}), "");
    const PositionLists lists{TextList{"1", "3"}, {}, {"12"}, {"9"}};
    // The lottery's numbers per drawing decide, not the game box.
    EXPECT_EQ(SelectedNumbersClipboardText(lists, 3), "1 3 \r\n\r\n12 \r\n");
    EXPECT_EQ(SelectedNumbersClipboardText(lists, 4), "1 3 \r\n\r\n12 \r\n9 \r\n");
}

// Numbers are separated by single blanks, and "a-b" expands inclusively. A bad text empties its
// own position and every later one, while earlier positions keep their numbers. "null" and "" read
// as an empty position without stopping the parse. Order and repeats are kept, as {1, 1} and {7,
// 6} show.
TEST(SelectedNumbersText, PositionTextsParseUntilTheFirstBadOne) {
    struct Case {
        std::array<std::string, 4> texts;
        PositionNumbers numbers;
    };
    const Case cases[] = {
        {{" 0 4 7 ", "3-5", "12", ""}, {IntList{0, 4, 7}, {3, 4, 5}, {12}, {}}},
        {{"1", "2  3", "4", "5"}, {IntList{1}, {}, {}, {}}},  // two blanks in a row
        {{"x", "2", "3", "4"}, {}},
        {{"1 1", "null", "", "7 6"}, {IntList{1, 1}, {}, {}, {7, 6}}},
        // A position holds at most a thousand numbers, those without a button too.
        {{"5", "0-999999", "1", "2"}, {IntList{5}, {}, {}, {}}},
        {{"5", "0-1000", "1", "2"}, {IntList{5}, {}, {}, {}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePositionTexts(c.texts), c.numbers) << c.texts[0] << "|" << c.texts[1];
    EXPECT_EQ(NumbersAsTexts({9, 2, 7, 12, 2}), (TextList{"9", "2", "7", "12", "2"}));
    // The range 0-999 holds exactly the limit and is accepted whole.
    const PositionNumbers full = ParsePositionTexts({"0-999", "7 12", "", ""});
    EXPECT_EQ(full[0].size(), kMaxPositionNumbers);
    EXPECT_EQ(full[1], (IntList{7, 12}));
}

TEST(SelectedNumbersText, FixedPicksRowListsAndBlankRemoval) {
    // The fixed picks split the digits 0 to 9 by parity and by lower and upper half. "Random"
    // gives no fixed list.
    EXPECT_EQ(PickBoxItems(), (std::vector<std::string>{"Random", "Odd", "Even", "High", "Low"}));
    EXPECT_EQ(FixedPickNumbers("Odd"), (IntList{1, 3, 5, 7, 9}));
    EXPECT_EQ(FixedPickNumbers("Even"), (IntList{0, 2, 4, 6, 8}));
    EXPECT_EQ(FixedPickNumbers("High"), (IntList{5, 6, 7, 8, 9}));
    EXPECT_EQ(FixedPickNumbers("Low"), (IntList{0, 1, 2, 3, 4}));
    EXPECT_FALSE(FixedPickNumbers("Random"));
    // Ten flags, one per digit: the texts are the indices of the set flags, in ascending order.
    EXPECT_EQ(RowListOfButtons({true, false, false, true, false, false, false, false, false, true}),
              (TextList{"0", "3", "9"}));
    // Three positions are padded with an empty fourth.
    EXPECT_EQ(PickForPanel({{3}, {3}, {5}}), (PositionNumbers{IntList{3}, {3}, {5}, {}}));
    // Only blanks are removed; the tab stays.
    EXPECT_EQ(RemoveSpaces("  1 2\t3  "), "12\t3");
}

TEST(NumbersFile, WritesFourLinesByteForByte) {
    TempFolder dir;
    const PositionLists lists{TextList{"1", "3", "5"}, {}, {"12", "3"}, {"4"}};
    // There are always four lines, one per position, each number followed by a blank, with CR LF
    // after every line, empty positions included.
    const std::string expected = "1 3 5 \r\n\r\n12 3 \r\n4 \r\n";
    EXPECT_EQ(NumbersFileBytes(lists), expected);
    EXPECT_EQ(NumbersFileBytes({}), "\r\n\r\n\r\n\r\n");

    // The extension is appended unless the name ends in exactly ".Num".
    EXPECT_EQ(SaveNumbersFile(dir / "picks", lists), dir / "picks.Num");
    // The extension check is case-sensitive, so ".num" gets ".Num" added. The returned path is the
    // one written.
    EXPECT_EQ(SaveNumbersFile(dir / "picks.num", lists), dir / "picks.num.Num");
    EXPECT_EQ(SaveNumbersFile(dir / "again.Num", lists), dir / "again.Num");
    EXPECT_EQ(ReadBytes(dir / "picks.Num"), expected);
    // An existing file is replaced without asking.
    SaveNumbersFile(dir / "picks", {});
    EXPECT_EQ(ReadBytes(dir / "picks.Num"), "\r\n\r\n\r\n\r\n");
    // A missing folder raises FileError rather than creating the folder.
    EXPECT_THROW(SaveNumbersFile(dir / "no-such-folder/picks", lists), FileError);
}

// Loading takes at most four lines, ended by CR LF or LF, and ignores any further line. Missing
// lines read as empty positions. Each line follows the same rule as the position texts: ranges
// expand and two blanks empty that line and the later ones.
TEST(NumbersFile, ReadsWhatItWroteAndAnyNumberList) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::string bytes;
        PositionNumbers numbers;
    };
    const Case cases[] = {
        {"round trip", "1 3 5 \r\n\r\n12 3 \r\n4 \r\n", {IntList{1, 3, 5}, {}, {12, 3}, {4}}},
        {"two lines", "1 3 5\r\n2\r\n", {IntList{1, 3, 5}, {2}, {}, {}}},
        {"ranges and LF line ends", "0-2\n7\n\n9 9\nextra\n", {IntList{0, 1, 2}, {7}, {}, {9, 9}}},
        {"two blanks empty the line and the later ones", "1\r\n2  3\r\n4\r\n5\r\n", {IntList{1}, {}, {}, {}}},
        {"a number without a button", "\r\n12\r\n", {IntList{}, {12}, {}, {}}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file, so each load sees only that case's bytes.
        WriteBytes(dir / "in.Num", c.bytes);
        EXPECT_EQ(LoadNumbersFile(dir / "in.Num"), c.numbers) << c.what;
    }
    // A missing file raises FileError rather than giving empty positions.
    EXPECT_THROW(LoadNumbersFile(dir / "missing.Num"), FileError);
}
