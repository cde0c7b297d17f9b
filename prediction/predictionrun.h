#pragma once
// "Predict Now" and the verification of the prediction over past drawings.
// Both predict a drawing from the W drawings just before it: each position's
// digits are counted over that window and the most frequent ones are the
// prediction. Plain C++ over the parsed drawing history; the windows write
// the results into the memo and the table `Validation`.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

class Connection;

struct PredictionSetup {
    int windowSize = 10;      // W: drawings counted before the drawing predicted
    int predictionCount = 6;  // N: digits predicted per position
    int matchCount = 3;       // the game: 4 predicts four positions, any other value three
    int fromNumber = 9;       // length of a ranking
};

// Positions a game predicts: 4 for a Pick 4 game, else 3.
int PredictedPositions(int matchCount);

// The digit of position k (1-based) of a numbers text: the one character at
// place 2k - 1, read as a number list. Returns -1 when the text is shorter;
// a character that is no digit raises that reading's ConvertError.
int PositionDigitCode(std::string_view numbersText, int position);
// The same as a list: {} when the text is shorter, else the one digit.
IntList PositionDigit(std::string_view numbersText, int position);

// The message of a history too short for the window: "Drawings data must >=W.".
std::string TooFewDrawingsMessage(int windowSize);

// Predict Now: every position predicted from the last W drawings of the history.
struct NextDrawingPrediction {
    bool tooFewDrawings = false;     // fewer than W drawings: nothing predicted
    std::vector<IntList> positions;  // the digits of positions 1, 2, 3 (and 4)
};
NextDrawingPrediction PredictNextDrawing(const DrawingHistory& history, const PredictionSetup& setup);

// The memo lines of a prediction: "Position k Prediction Numbers: " followed by
// every digit and one blank.
std::vector<std::string> PredictionMemoLines(const std::vector<IntList>& positions);

// One row of `Validation`.
struct ValidationRow {
    std::string verification;              // the drawing's label, trimmed
    std::string drawings;                  // its digits at positions 1.. joined by blanks
    std::vector<std::string> predictions;  // per position, the predicted digits joined by blanks
    std::string correctNumbers;            // per position the digit when predicted, else "X"
    int correctCount = 0;                  // positions whose digit was predicted
    bool operator==(const ValidationRow&) const = default;
};

struct Verification {
    std::vector<ValidationRow> rows;  // one per verified drawing, oldest first
    // The range starts before the W-th drawing (or has no first drawing): the
    // run stopped at once without rows, and the message is due.
    bool tooFewDrawings = false;
    // The error that stopped the run (a malformed drawing line); the rows
    // verified before it stay.
    std::exception_ptr failure;
};

// Verifies the prediction for every drawing with an index from `fromIndex` to
// `toIndex` (both included; -1 for a box without a choice), each from the W
// drawings before it. `onDrawing` runs once as each drawing is taken up.
Verification VerifyPrediction(const DrawingHistory& history, int fromIndex, int toIndex, const PredictionSetup& setup,
                              const std::function<void()>& onDrawing = {});

// The text of the query that shows `Validation` for the game.
std::string ValidationSelectSql(int matchCount);
// Index of the CorrectCount column in that query: 6 (Pick 3) or 7 (Pick 4).
int CorrectCountColumn(int matchCount);

// Refills `Validation` with the rows inside one transaction; on a failure the
// table stays as it was.
void WriteValidationRows(Connection& db, const std::vector<ValidationRow>& rows);
