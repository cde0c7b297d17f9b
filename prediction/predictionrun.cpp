/*
 * Predicts each position's digit of the next drawing as the most frequent digits of that position
 * over the windowSize drawings before it, and replays this over past drawings to verify it.
 * PredictAt counts every position's window and cuts the ranking; VerifyPrediction predicts each
 * drawing of a range from the drawings before it and compares the result with what was drawn.
 * WriteValidationRows replaces the Validation table's rows with those results, and
 * ValidationSelectSql reads them back in the shape the match count gives.
 */
#include "predictionrun.h"

#include <algorithm>

#include "platform/convert.h"
#include "platform/database.h"
#include "prediction/predictionranking.h"

namespace {

// Counts the digit of `position` over the `windowSize` drawings before `end`,
// newest first.
DigitCountTable CountPositionWindow(const DrawingHistory& history, size_t end, int windowSize, int position) {
    DigitCountTable table = EmptyDigitCounts();
    for (size_t i = end; i > end - static_cast<size_t>(windowSize); --i) {
        try {
            CountDigit(table, PositionDigitCode(history.numbersText(i - 1), position));
        } catch (const ConvertError& e) {
            // The reading error is raised again with the failing line's place added, so its
            // message names the drawing.
            throw ConvertError::fromMessage(history.placed(e.what(), i - 1));
        }
    }
    return table;
}

// The prediction of every position of the game for the drawing at `end`.
std::vector<IntList> PredictAt(const DrawingHistory& history, size_t end, const PredictionSetup& setup) {
    std::vector<IntList> positions;
    const int count = PredictedPositions(setup.matchCount);
    for (int k = 1; k <= count; ++k) {
        // Every position gets its own count over the same window; positions are numbered from 1,
        // as PositionDigitCode reads them.
        positions.push_back(PredictFromCounts(CountPositionWindow(history, end, setup.windowSize, k), setup.fromNumber,
                                              setup.predictionCount));
    }
    return positions;
}

// The drawn digits of a verified drawing and the verdict of each position.
ValidationRow VerifiedRow(const DrawingHistory& history, size_t index, const IntList& drawn,
                          const std::vector<IntList>& predicted) {
    ValidationRow row;
    row.verification = TrimText(history.label(index));
    row.drawings = JoinNumbers(drawn);
    for (const IntList& digits : predicted) row.predictions.push_back(JoinNumbers(digits));
    std::string correct;
    // Position k of the drawing is checked against the k-th prediction: drawn 3 5 8 against {3,1},
    // {2,4}, {8} gives "3 X 8" and a count of 2.
    for (size_t k = 0; k < drawn.size() && k < predicted.size(); ++k) {
        const IntList& digits = predicted[k];
        if (std::find(digits.begin(), digits.end(), drawn[k]) != digits.end()) {
            ++row.correctCount;
            correct += IntToStr(drawn[k]) + " ";
        } else {
            correct += "X ";
        }
    }
    row.correctNumbers = TrimText(correct);
    return row;
}

IntList FirstPositions(int count) {
    IntList positions;
    for (int k = 1; k <= count; ++k) positions.push_back(k);
    return positions;
}

}  // namespace

int PredictedPositions(int matchCount) { return matchCount == 4 ? 4 : 3; }

int PositionDigitCode(std::string_view numbersText, int position) {
    if (position < 1) return -1;
    // Digits sit at every second character, so position 1 reads index 0 and position 3 index 4; a
    // position past the text reads as -1, no digit.
    const size_t at = 2 * static_cast<size_t>(position) - 2;
    if (at >= numbersText.size()) return -1;
    const char c = numbersText[at];
    if (c >= '0' && c <= '9') return c - '0';
    // No other single character reads as a number: this raises the reading's error.
    const IntList read = ParseNumberList(std::string(1, c));
    return read.empty() ? -1 : read.front();
}

IntList PositionDigit(std::string_view numbersText, int position) {
    const int code = PositionDigitCode(numbersText, position);
    return code < 0 ? IntList{} : IntList{code};
}

std::string TooFewDrawingsMessage(int windowSize) { return "Drawings data must >=" + IntToStr(windowSize) + "."; }

NextDrawingPrediction PredictNextDrawing(const DrawingHistory& history, const PredictionSetup& setup) {
    NextDrawingPrediction result;
    // A negative window, or fewer drawings than it needs, marks the result and predicts nothing;
    // with exactly windowSize drawings all of them form the window.
    if (setup.windowSize < 0 || history.size() < static_cast<size_t>(setup.windowSize)) {
        result.tooFewDrawings = true;
        return result;
    }
    result.positions = PredictAt(history, history.size(), setup);
    return result;
}

std::vector<std::string> PredictionMemoLines(const std::vector<IntList>& positions) {
    std::vector<std::string> lines;
    for (size_t k = 0; k < positions.size(); ++k) {
        std::string line = "Position " + IntToStr(static_cast<long long>(k) + 1) + " Prediction Numbers: ";
        for (const int digit : positions[k]) line += IntToStr(digit) + " ";
        lines.push_back(std::move(line));
    }
    return lines;
}

Verification VerifyPrediction(const DrawingHistory& history, int fromIndex, int toIndex, const PredictionSetup& setup,
                              const std::function<void()>& onDrawing) {
    Verification result;
    const IntList positions = FirstPositions(PredictedPositions(setup.matchCount));
    // toIndex is cut to the last line, so a range past the history stops at its end; an empty
    // history makes last -1 and the loop never runs.
    const int last = std::min(toIndex, static_cast<int>(history.size()) - 1);
    try {
        for (int p = fromIndex; p <= last; ++p) {
            if (onDrawing) onDrawing();
            // No first drawing counts as a drawing with too few before it.
            if (p < 0) {
                result.tooFewDrawings = true;
                return result;
            }
            const size_t index = static_cast<size_t>(p);
            // The drawn numbers are read and picked before the window check, so a malformed line
            // below windowSize still raises rather than reporting too few drawings.
            const std::span<const int> numbers = history.numbersStrict(index);
            const IntList drawn = PickDrawingAt(history, index, numbers, positions);
            // A drawing needs windowSize lines before it: with windowSize 10, index 9 stops the
            // run and index 10 is the first one verified.
            if (p < setup.windowSize) {
                result.tooFewDrawings = true;
                return result;
            }
            result.rows.push_back(VerifiedRow(history, index, drawn, PredictAt(history, index, setup)));
        }
    } catch (...) {
        // Any exception is kept in failure together with the rows gathered so far, instead of
        // reaching the caller.
        result.failure = std::current_exception();
    }
    return result;
}

std::string ValidationSelectSql(int matchCount) {
    if (matchCount == 4) {
        return "select Verification, Drawings, PerdictionPos1, PerdictionPos2, PerdictionPos3, PerdictionPos4, "
               "CorrectNumbers, CorrectCount from Validation";
    }
    return "select Verification,Drawings,PerdictionPos1,PerdictionPos2,PerdictionPos3,CorrectNumbers,CorrectCount "
           "from Validation";
}

// The index of CorrectCount in the matching select: the eighth column with four predictions, the
// seventh with three.
int CorrectCountColumn(int matchCount) { return matchCount == 4 ? 7 : 6; }

void WriteValidationRows(Connection& db, const std::vector<ValidationRow>& rows) {
    Connection::Transaction transaction(db);
    // Deleting first leaves the table holding exactly these rows once committed.
    db.execute("delete from Validation");
    for (const ValidationRow& row : rows) {
        Params params{row.verification, row.drawings};
        for (size_t k = 0; k < 4; ++k) {
            // Every row binds four prediction columns; a position the row lacks, or an empty one,
            // is bound as a default FieldValue, so rows of three positions leave PerdictionPos4
            // without a value.
            params.push_back(k < row.predictions.size() && !row.predictions[k].empty() ? FieldValue(row.predictions[k])
                                                                                       : FieldValue());
        }
        params.push_back(row.correctNumbers);
        params.push_back(IntToStr(row.correctCount));
        db.execute(
            "insert into Validation (Verification, Drawings, PerdictionPos1, PerdictionPos2, PerdictionPos3, "
            "PerdictionPos4, CorrectNumbers, CorrectCount) values (?, ?, ?, ?, ?, ?, ?, ?)",
            params);
    }
    transaction.commit();
}
