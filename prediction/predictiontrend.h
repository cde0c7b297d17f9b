#pragma once
// The drawings trend: the drawings of a range laid out as cells, ten per shown
// position (one per digit), of which only the drawn digit's cell holds text,
// then the "Next Drawing" row of the user's marks for the coming drawing,
// kept per lottery in Num_Dis_Next.nxt. Plain C++ over the parsed history.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/drawinghistory.h"
#include "core/numberlist.h"

class Connection;

// Fields of a row of `DrawingsDistributing`: the label, the numbers text and
// 80 cells, the cell of digit d of the g-th shown position being field 2 + 10g + d.
constexpr int kTrendFields = 82;
constexpr int kTrendGroups = 4;  // shown positions that get cells
constexpr const char* kNextDrawingLabel = "Next Drawing";
constexpr const char* kUnmarked = "=";

// Cells shown: 40 for a Pick 4 game, 30 for any other.
int TrendCellCount(int matchCount);

// From the first line labelled `fromLabel` through the first later line
// labelled `toLabel`; through the last line when no later line carries that
// label; no line when none carries `fromLabel`.
DrawingRange SelectDrawingRange(const DrawingHistory& history, std::string_view fromLabel, std::string_view toLabel);

struct TrendRow {
    std::string label;
    std::string numbers;
    // The cells that hold text, by cell index (field - 2), in the order set.
    std::vector<std::pair<int, std::string>> filled;

    // The text of cell k; "" for an empty cell.
    std::string cell(int k) const;
    void setCell(int k, std::string text);
};

// What a filled cell of a drawing row holds: its digit, or in sign mode the sign.
using TrendSign = std::optional<std::string>;

// The rows of the range: for each drawing its numbers (the trimmed numbers
// text read as a number list) at `positions`; the g-th picked number d fills
// cell 10g + d with the digit d, or with the sign when there is one. Numbers outside
// 0 to 9 and picked numbers after the fourth fill no cell. A malformed line
// raises ConvertError, a position beyond a drawing std::out_of_range.
std::vector<TrendRow> BuildTrendRows(const DrawingHistory& history, DrawingRange range, const IntList& positions,
                                     const TrendSign& sign);

// The rows of the range with their label and numbers only.
std::vector<TrendRow> TrendLabelRows(const DrawingHistory& history, DrawingRange range);

// The "Next Drawing" row from the marks line: cell k takes the line's
// character k, "=" where the line is shorter, for the first `cellCount` cells.
TrendRow NextDrawingRow(std::string_view marksLine, int cellCount);

// Refills `DrawingsDistributing` inside one transaction.
void WriteTrendRows(Connection& db, const std::vector<TrendRow>& rows);

// Refills the trend: the rows of the range with their cells and the "Next
// Drawing" row. When the cells cannot be made, the table keeps the rows'
// labels and numbers alone, without the "Next Drawing" row, and the error is
// raised again.
void RefillDrawingsTrend(Connection& db, const DrawingHistory& history, DrawingRange range, const IntList& positions,
                         const TrendSign& sign, std::string_view marksLine, int cellCount);

// ---- the marks file

// The first line of the marks file; "" when it is missing or has no line.
std::string ReadMarksLine(const std::string& path);
// The marks line of a "Next Drawing" row: its non-empty cells 0 to cellCount - 1
// (fields 2 to K + 1) joined in order.
std::string MarksLineOf(const std::vector<std::string>& cells, int cellCount);
// Writes the line as the file's only line, replacing the file whole.
void SaveMarksLine(const std::string& path, const std::string& line);
// Empties the file when it exists; a missing file stays missing.
void ClearMarksFile(const std::string& path);
// A click on a cell of the "Next Drawing" row: an empty or "=" cell takes the
// column's caption, any other text goes back to "=".
std::string ToggledMark(const std::string& cell, const std::string& caption);
