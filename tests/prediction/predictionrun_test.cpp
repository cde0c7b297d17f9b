// The digit ranking, "Predict Now" and the verification over past drawings.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/datamod.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "prediction/predictionranking.h"
#include "prediction/predictionrun.h"
#include "support/testprogramfolder.h"

namespace {

// Each digit becomes a one-element list, standing for one drawing's number at one position.
std::vector<IntList> Window(const IntList& digits) {
    std::vector<IntList> window;
    for (const int d : digits) window.push_back({d});
    return window;
}

// ---- ranking

TEST(DigitRanking, RanksByCountLowerDigitFirstAmongEqualCounts) {
    struct Case {
        const char* name;
        std::vector<IntList> window;
        int fromNumber;
        IntList ranking;
    };
    // Worked example: 3 and 7 appear three times, 0, 1, 2 and 9 once, so the ranking is 3, 7, then
    // 0, 1, 2, 9, then the unseen 4, 5, 6. FromNumber 9 caps it at nine digits, which drops 8.
    // Values outside 0 to 9 are not counted, so {3, 10, 3}, {99} with FromNumber 3 gives 3, 0, 1.
    // FromNumber 80 still yields only the ten digits.
    const Case cases[] = {
        {"worked example", Window({3, 7, 3, 1, 7, 0, 3, 9, 7, 2}), 9, {3, 7, 0, 1, 2, 9, 4, 5, 6}},
        {"empty window", {}, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"lists without a digit", {{}, {12, -1}, {}}, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"equal highest counts", Window({6, 2, 6, 2, 6, 2, 6, 2, 5}), 9, {2, 6, 5, 0, 1, 3, 4, 7, 8}},
        {"least frequent digit left out", Window({0, 1, 2, 3, 4, 5, 6, 7, 8}), 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"values beside the digits", {{3, 10, 3}, {99}}, 3, {3, 0, 1}},
        {"FromNumber above ten", Window({9}), 80, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"FromNumber 0", Window({9}), 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RankDigitsByFrequency(c.window, c.fromNumber), c.ranking) << c.name;
}

// Digit and count move together, and equal counts keep their first order: 4 stays before 8, and
// the zeros stay as 0, 2, 3, 5, 6, 7, 9.
TEST(DigitRanking, SortExchangesWholePairsAndKeepsEqualCountsInPlace) {
    DigitCountTable table = EmptyDigitCounts();
    table[4].count = 2;
    table[8].count = 2;
    table[1].count = 5;
    SortDigitCountsDescending(table, 10);
    IntList digits, counts;
    for (const DigitCount& pair : table) {
        digits.push_back(pair.digit);
        counts.push_back(pair.count);
    }
    EXPECT_EQ(digits, (IntList{1, 4, 8, 0, 2, 3, 5, 6, 7, 9}));
    EXPECT_EQ(counts, (IntList{5, 2, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(DigitRanking, PredictionIsTheHeadOfTheRanking) {
    const auto window = Window({3, 7, 3, 1, 7, 0, 3, 9, 7, 2});
    // The prediction is the first predictionCount digits of the ranking, so 6 and 3 give heads of
    // the same worked-example ranking.
    EXPECT_EQ(PredictPosition(window, 9, 6), (IntList{3, 7, 0, 1, 2, 9}));
    EXPECT_EQ(PredictPosition(window, 9, 3), (IntList{3, 7, 0}));
    EXPECT_EQ(PredictPosition({}, 9, 6), (IntList{0, 1, 2, 3, 4, 5}));
    // More digits than the ranking holds: the list's range error.
    try {
        // FromNumber 5 ranks only five digits, so asking for six fails.
        PredictPosition(window, 5, 6);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "vector");
    }
}

TEST(DigitRanking, PickAtPositions) {
    const IntList numbers{5, 0, 8, 1};
    // Positions count from 1 and the output follows the order of the positions: {2, 4} picks 0 and
    // 1, {3, 1} picks 8 and 5, and a repeated position repeats its number.
    EXPECT_EQ(PickAtPositions(numbers, {2, 4}), (IntList{0, 1}));
    EXPECT_EQ(PickAtPositions(numbers, {3, 1}), (IntList{8, 5}));
    EXPECT_EQ(PickAtPositions(numbers, {2, 2}), (IntList{0, 0}));
    EXPECT_EQ(PickAtPositions(numbers, {}), IntList{});
    // Position 0, a negative position and one past the last number all throw.
    for (const int bad : {5, 0, -1}) EXPECT_THROW(PickAtPositions(numbers, {1, bad}), std::out_of_range) << bad;
}

TEST(DigitRanking, WindowSizeByFormula) {
    // Indices 0 to 4 give 10, 20, 30, 40, 50; any other index, 5 or -1 here, falls back to 10.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 10}, {-1, 10}};
    for (const auto& [index, size] : cases) EXPECT_EQ(WindowSizeOfFormula(index), size) << index;
}

// ---- the digit of a position

TEST(PositionDigit, CharacterAtPlaceTwoKMinusOne) {
    // Digit k is the single character at place 2k - 1, so k = 3 reads place 5 of "3 0 7", which is
    // 7.
    EXPECT_EQ(PositionDigit("3 0 7", 1), IntList{3});
    EXPECT_EQ(PositionDigit("3 0 7", 3), IntList{7});
    EXPECT_EQ(PositionDigit("3 0 7", 4), IntList{});  // the text is shorter
    // In "12 3", k = 2 reads place 3, which is a blank, so multi-digit numbers are not read as
    // numbers.
    EXPECT_EQ(PositionDigit("12 3", 1), IntList{1});  // one character, not the number 12
    // A blank or a sign where a digit is expected is the reading's conversion error.
    EXPECT_THROW(PositionDigit("12 3", 2), ConvertError);
    EXPECT_THROW(PositionDigit("3  7", 2), ConvertError);
    EXPECT_THROW(PositionDigit("3 - 7", 2), ConvertError);
}

// ---- the run on a small history

// Thirteen Pick 3 drawings. Over lines 0 to 9 position 1 holds the worked
// example's digits, position 2 is always 5 and position 3 runs 0 to 9.
std::vector<std::string> SmallHistory() {
    const char* digits[] = {"3 5 0", "7 5 1", "3 5 2", "1 5 3", "7 5 4", "0 5 5", "3 5 6",
                            "9 5 7", "7 5 8", "2 5 9", "7 0 9", "4 4 4", "7 5 4"};
    std::vector<std::string> lines;
    for (int i = 0; i < 13; ++i) lines.push_back("1/" + std::to_string(i + 1) + "/2020 " + digits[i]);
    return lines;
}

// The first field is the window W, since nine drawings are too few below; the last is FromNumber
// 9.
PredictionSetup Pick3Setup(int matchCount = 3, int predictionCount = 3) { return {10, predictionCount, matchCount, 9}; }

TEST(PredictionRun, PredictNowFromTheLatestDrawings) {
    const DrawingHistory history(SmallHistory());
    // The window is the last ten lines, 3 to 12. Position 1 there has 7 four times, then 0 and 1
    // once, giving 7, 0, 1; position 2 has 5 eight times, then 0 and 4; position 3 has 4 three
    // times and 9 twice, then 3.
    const NextDrawingPrediction prediction = PredictNextDrawing(history, Pick3Setup());
    ASSERT_FALSE(prediction.tooFewDrawings);
    EXPECT_EQ(prediction.positions, (std::vector<IntList>{{7, 0, 1}, {5, 0, 4}, {4, 9, 3}}));
    // Each digit is followed by a blank, so every memo line ends with one.
    EXPECT_EQ(
        PredictionMemoLines(prediction.positions),
        (std::vector<std::string>{"Position 1 Prediction Numbers: 7 0 1 ", "Position 2 Prediction Numbers: 5 0 4 ",
                                  "Position 3 Prediction Numbers: 4 9 3 "}));
}

TEST(PredictionRun, PredictNowNeedsWDrawings) {
    std::vector<std::string> lines = SmallHistory();
    lines.resize(10);
    const NextDrawingPrediction exact = PredictNextDrawing(DrawingHistory(lines), Pick3Setup(3, 6));
    ASSERT_FALSE(exact.tooFewDrawings);
    EXPECT_EQ(exact.positions[0], (IntList{3, 7, 0, 1, 2, 9}));
    lines.resize(9);
    const NextDrawingPrediction few = PredictNextDrawing(DrawingHistory(lines), Pick3Setup());
    EXPECT_TRUE(few.tooFewDrawings);
    EXPECT_TRUE(few.positions.empty());
    EXPECT_EQ(TooFewDrawingsMessage(30), "Drawings data must >=30.");
}

TEST(PredictionRun, VerificationRowsOfEveryDrawingOfTheRange) {
    const DrawingHistory history(SmallHistory());
    int taken = 0;
    const Verification v = VerifyPrediction(history, 10, 12, Pick3Setup(), [&] { ++taken; });
    EXPECT_FALSE(v.tooFewDrawings);
    EXPECT_FALSE(v.failure);
    EXPECT_EQ(taken, 3);
    const std::vector<ValidationRow> expected{
        {"1/11/2020", "7 0 9", {"3 7 0", "5 0 1", "0 1 2"}, "7 0 X", 2},
        {"1/12/2020", "4 4 4", {"7 3 0", "5 0 1", "9 1 2"}, "X X X", 0},
        {"1/13/2020", "7 5 4", {"7 3 0", "5 0 4", "4 9 2"}, "7 5 4", 3},
    };
    EXPECT_EQ(v.rows, expected);
}

TEST(PredictionRun, VerificationOfAPick4Game) {
    const DrawingHistory history({"a 1 2 3 4", "b 1 2 3 4", "c 1 2 3 5"});
    // With window 2, each position of drawing c ranks the digit both earlier lines share, then 0;
    // 5 is not in {4, 0}, so only three hit.
    const Verification v = VerifyPrediction(history, 2, 2, {2, 2, 4, 9});
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.rows[0], (ValidationRow{"c", "1 2 3 5", {"1 0", "2 0", "3 0", "4 0"}, "1 2 3 X", 3}));
    EXPECT_EQ(ValidationSelectSql(4),
              "select Verification, Drawings, PerdictionPos1, PerdictionPos2, PerdictionPos3, PerdictionPos4, "
              "CorrectNumbers, CorrectCount from Validation");
    // The column is the position count plus 3: Verification and Drawings come first, then one
    // column per position, then CorrectNumbers.
    EXPECT_EQ(CorrectCountColumn(4), 7);
    EXPECT_EQ(CorrectCountColumn(3), 6);
}

TEST(PredictionRun, VerificationStopsBeforeTheFirstRowWhenDrawingsAreTooFew) {
    const DrawingHistory history(SmallHistory());
    struct Case {
        const char* name;
        int from, to;
        bool tooFew;
    };
    // From must be at least W so that a full window stands before it; From after To only yields no
    // rows and is not a shortage.
    const Case cases[] = {
        {"From one below W", 9, 12, true}, {"no From drawing", -1, 12, true}, {"no drawing at all", -1, -1, true},
        {"From after To", 12, 10, false},  {"From on W", 10, 10, false},
    };
    for (const Case& c : cases) {
        const Verification v = VerifyPrediction(history, c.from, c.to, Pick3Setup());
        EXPECT_EQ(v.tooFewDrawings, c.tooFew) << c.name;
        EXPECT_EQ(v.rows.empty(), c.tooFew || c.from > c.to) << c.name;
        EXPECT_FALSE(v.failure) << c.name;
    }
}

// A bad line of the drawings file is named with its file and line number,
// whether it is the verified drawing or one of the window before it.
TEST(PredictionRun, ErrorsOfADrawingsFileSayWhere) {
    const std::string file = "/p/Drawings/Test.dat";
    const struct {
        const char* what;
        size_t index;
        std::string line;
        std::string message;
    } cases[] = {
        {"the verified drawing", 11, "1/12/2020 4  4", "'' is not a valid integer value"},
        {"a window drawing", 5, "1/6/2020 0 x 5", "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = SmallHistory();
        lines[c.index] = c.line;
        const Verification v = VerifyPrediction(DrawingHistory(lines, file), 11, 12, Pick3Setup());
        ASSERT_TRUE(v.failure) << c.what;
        try {
            std::rethrow_exception(v.failure);
        } catch (const ConvertError& e) {
            // The message is the conversion text, then the file and the one-based line number with
            // the raw line in quotes.
            EXPECT_EQ(std::string(e.what()),
                      c.message + " (" + file + ", line " + std::to_string(c.index + 1) + ": \"" + c.line + "\")")
                << c.what;
        }
    }
}

TEST(PredictionRun, AMalformedDrawingEndsTheRunAndKeepsTheRowsBefore) {
    std::vector<std::string> lines = SmallHistory();
    // Drawing 10 verifies and drawing 11 fails, so the error is stored in failure rather than
    // thrown, and the first row is kept.
    lines[11] = "1/12/2020 4  4";  // two blanks: no number list
    Verification v = VerifyPrediction(DrawingHistory(lines), 10, 12, Pick3Setup());
    ASSERT_TRUE(v.failure);
    EXPECT_EQ(v.rows.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(v.failure), ConvertError);

    // A blank where a window drawing's digit stands fails the same way.
    lines = SmallHistory();
    lines[5] = "1/6/2020 0  5";
    lines[12] = "1/13/2020 7 5 4";
    v = VerifyPrediction(DrawingHistory(lines), 10, 10, Pick3Setup());
    ASSERT_TRUE(v.failure);
    EXPECT_TRUE(v.rows.empty());

    // A Pick 4 verification of a drawing with three numbers: the pick's range error.
    v = VerifyPrediction(DrawingHistory({"a 1 2 3 4", "b 1 2 3"}, "/p/Drawings/x.dat"), 1, 1, {1, 2, 4, 9});
    ASSERT_TRUE(v.failure);
    try {
        std::rethrow_exception(v.failure);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(),
                     "Position 4 is ticked, but the drawing b (\"1 2 3\") has no number at that position. "
                     "(/p/Drawings/x.dat, line 2: \"b 1 2 3\")");
    }
}

TEST(PredictionRun, ValidationRowsReplaceTheTableInOrder) {
    TestProgramFolder folder;
    Connection db;
    db.setDatabasePath(MainDatabasePath(folder.path()));
    db.open();
    const Verification v = VerifyPrediction(DrawingHistory(SmallHistory()), 10, 12, Pick3Setup());
    // The "old" row must be gone after the second write, leaving the three verified rows in
    // drawing order.
    WriteValidationRows(db, {{"old", "1 1 1", {"1", "1", "1"}, "1 1 1", 3}});
    WriteValidationRows(db, v.rows);
    const auto rows = db.query(ValidationSelectSql(3));
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> first;
    // Every field is read as text, so the correct count 2 comes back as "2".
    for (const FieldValue& field : rows[0]) first.push_back(field.asString());
    EXPECT_EQ(first, (std::vector<std::string>{"1/11/2020", "7 0 9", "3 7 0", "5 0 1", "0 1 2", "7 0 X", "2"}));
    EXPECT_EQ(rows[2][6].asString(), "3");
    // A Pick 3 row leaves the fourth position column null.
    EXPECT_TRUE(db.query("select PerdictionPos4 from Validation")[0][0].isNull());
}

}  // namespace
