/*
 * Turns a range of the drawing history into the rows of `DrawingsDistributing` and stores them,
 * together with the "Next Drawing" marks row and the one-line marks file behind it. BuildTrendRows
 * reads every drawing's picked numbers before it makes any cell. TrendRow keeps only its filled
 * cells, as (index, text) pairs, and RowParams spreads those over the 82 insert parameters.
 * RefillDrawingsTrend joins the steps: if the build throws, it still writes rows that hold only
 * labels and numbers, and then rethrows.
 */
#include "predictiontrend.h"

#include "platform/database.h"
#include "platform/textfile.h"
#include "prediction/predictionranking.h"

namespace {

TrendRow LabelRow(const DrawingHistory& history, size_t i) {
    TrendRow row;
    row.label = std::string(history.label(i));
    row.numbers = std::string(history.numbersText(i));
    return row;
}

// The insert of one row: 82 fields, empty texts as NULL.
Params RowParams(const TrendRow& row) {
    Params params;
    params.reserve(kTrendFields);
    params.emplace_back(row.label);
    params.push_back(row.numbers.empty() ? FieldValue() : FieldValue(row.numbers));
    // The padding adds default FieldValues, which are the NULLs of every cell left empty.
    params.resize(kTrendFields);
    for (const auto& [k, text] : row.filled) {
        // Cell k goes after the label and the numbers, at field k + 2. For example, digit 7 of the
        // second shown position (g = 1) is cell 17, which is field 19.
        if (!text.empty()) params[static_cast<size_t>(k) + 2] = FieldValue(text);
    }
    return params;
}

std::string InsertSql() {
    std::string sql = "insert into DrawingsDistributing values (?";
    // One placeholder per field: the first "?" plus kTrendFields - 1 more, 82 in all, in field
    // order.
    for (int i = 1; i < kTrendFields; ++i) sql += ", ?";
    return sql + ")";
}

}  // namespace

std::string TrendRow::cell(int k) const {
    // Linear search; because setCell never adds an index twice, the first match is the only one.
    for (const auto& [index, text] : filled) {
        if (index == k) return text;
    }
    return {};
}

void TrendRow::setCell(int k, std::string text) {
    // An index that is already filled gets its text replaced, so each cell index appears at most
    // once in `filled`.
    for (auto& [index, old] : filled) {
        if (index == k) {
            old = std::move(text);
            return;
        }
    }
    filled.emplace_back(k, std::move(text));
}

int TrendCellCount(int matchCount) { return matchCount == 4 ? 40 : 30; }

DrawingRange SelectDrawingRange(const DrawingHistory& history, std::string_view fromLabel, std::string_view toLabel) {
    // Only the first line carrying fromLabel counts. toLabel is searched for strictly after it,
    // and `last` is exclusive, hence j + 1. For example, with labels A B C, the range A to C is
    // {0, 3}, and A to A (with no later A) is {0, 3} as well.
    for (size_t i = 0; i < history.size(); ++i) {
        if (history.label(i) != fromLabel) continue;
        for (size_t j = i + 1; j < history.size(); ++j) {
            if (history.label(j) == toLabel) return {i, j + 1};
        }
        return {i, history.size()};
    }
    return {};
}

std::vector<TrendRow> TrendLabelRows(const DrawingHistory& history, DrawingRange range) {
    std::vector<TrendRow> rows;
    rows.reserve(range.size());
    for (size_t i = range.first; i < range.last; ++i) rows.push_back(LabelRow(history, i));
    return rows;
}

std::vector<TrendRow> BuildTrendRows(const DrawingHistory& history, DrawingRange range, const IntList& positions,
                                     const TrendSign& sign) {
    // Every drawing's pick comes first: a bad drawing stops the refill before any cell is made.
    std::vector<IntList> picked;
    // Nothing is collected into rows here, so a throw from any drawing leaves no partial cells
    // behind.
    picked.reserve(range.size());
    for (size_t i = range.first; i < range.last; ++i) {
        const std::span<const int> numbers = history.numbersOrThrow(i);
        picked.push_back(PickDrawingAt(history, i, numbers, positions));
    }
    std::vector<TrendRow> rows = TrendLabelRows(history, range);
    for (size_t r = 0; r < rows.size(); ++r) {
        const IntList& digits = picked[r];
        for (size_t g = 0; g < digits.size() && g < kTrendGroups; ++g) {
            const int d = digits[g];
            if (d < 0 || d > 9) continue;  // a number of two digits has no cell
            // The g-th picked number lands in group g. For example, picks 3 and 8 fill cells 3 and
            // 18.
            rows[r].setCell(static_cast<int>(10 * g) + d, sign ? *sign : std::to_string(d));
        }
    }
    return rows;
}

TrendRow NextDrawingRow(std::string_view marksLine, int cellCount) {
    TrendRow row;
    row.label = kNextDrawingLabel;
    // k also stays below 80, the number of cells a row has, whatever cellCount is.
    for (int k = 0; k < cellCount && k < kTrendFields - 2; ++k) {
        const size_t at = static_cast<size_t>(k);
        row.setCell(k, at < marksLine.size() ? std::string(1, marksLine[at]) : std::string(kUnmarked));
    }
    return row;
}

void WriteTrendRows(Connection& db, const std::vector<TrendRow>& rows) {
    // commit is reached only after the delete and every insert have succeeded.
    Connection::Transaction transaction(db);
    db.execute("delete from DrawingsDistributing");
    const std::string sql = InsertSql();
    for (const TrendRow& row : rows) db.execute(sql, RowParams(row));
    transaction.commit();
}

void RefillDrawingsTrend(Connection& db, const DrawingHistory& history, DrawingRange range, const IntList& positions,
                         const TrendSign& sign, std::string_view marksLine, int cellCount) {
    std::vector<TrendRow> rows;
    try {
        rows = BuildTrendRows(history, range, positions, sign);
    } catch (...) {
        // If this write throws as well, its error is the one that leaves this function instead of
        // the build's.
        WriteTrendRows(db, TrendLabelRows(history, range));
        throw;
    }
    // The marks row always comes last, after the drawings.
    rows.push_back(NextDrawingRow(marksLine, cellCount));
    WriteTrendRows(db, rows);
}

std::string ReadMarksLine(const std::string& path) {
    if (!FileExists(path)) return {};
    const std::vector<std::string> lines = ReadLines(path);
    return lines.empty() ? std::string() : lines.front();
}

std::string MarksLineOf(const std::vector<std::string>& cells, int cellCount) {
    std::string line;
    // Stops at whichever is shorter, cellCount or the cells given.
    for (size_t k = 0; k < static_cast<size_t>(cellCount) && k < cells.size(); ++k) line += cells[k];
    return line;
}

void SaveMarksLine(const std::string& path, const std::string& line) { WriteLinesAtomically(path, {line}); }

void ClearMarksFile(const std::string& path) {
    // Replacing the file with "" leaves it existing and empty.
    if (FileExists(path)) ReplaceFileAtomically(path, "");
}

std::string ToggledMark(const std::string& cell, const std::string& caption) {
    return cell.empty() || cell == kUnmarked ? caption : std::string(kUnmarked);
}
