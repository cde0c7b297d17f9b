#pragma once
// Small drawing histories for the statistics tests.
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "statistics/resulttables.h"
#include "statistics/statisticrange.h"

// A history whose every line is a whole range: rows in line order.
class WholeRange {
public:
    explicit WholeRange(std::vector<std::string> lines) : history_(std::move(lines)), drawings_(history_, allLines()) {}
    const RangeDrawings& drawings() const { return drawings_; }

private:
    std::vector<size_t> allLines() const {
        std::vector<size_t> lines(history_.size());
        for (size_t i = 0; i < lines.size(); ++i) lines[i] = i;
        return lines;
    }

    DrawingHistory history_;
    RangeDrawings drawings_;
};

// Lines "1/1 <numbers>", "1/2 <numbers>", ... for the numbers texts given.
inline std::vector<std::string> Dated(const std::vector<std::string>& numbers) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < numbers.size(); ++i) lines.push_back("1/" + std::to_string(i + 1) + " " + numbers[i]);
    return lines;
}

using TableRows = std::vector<TableRow>;

// Every row of the result rows as plain texts.
inline TableRows AllRows(const ResultRows& rows) {
    TableRows out;
    for (size_t r = 0; r < rows.size(); ++r) out.push_back(rows.row(r));
    return out;
}

// The rows given, each padded with empty fields to `fieldCount`.
inline TableRows Padded(TableRows rows, size_t fieldCount) {
    for (TableRow& row : rows) row.resize(fieldCount);
    return rows;
}
