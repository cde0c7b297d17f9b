#pragma once
// The rows of the statistics result tables, and their writing: every refill
// of a table is one transaction.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Connection;

// One row as plain texts (fields by position from 0).
using TableRow = std::vector<std::string>;

// Rows of a result table: every row has the table's fields, each a text; an
// empty text is a field left unwritten (NULL). The texts share one buffer, so
// a table of many thousand rows costs no allocation per cell.
//
// A row keeps a cell for each of its fields, or, for a wide table whose rows
// write few of their fields, only `cellsPerRow` cells, each naming its field
// (setting more fields than that in one row is a std::length_error).
class ResultRows {
public:
    // `cellsPerRow` 0 (or not below `fieldCount`): a cell for every field.
    explicit ResultRows(size_t fieldCount, size_t cellsPerRow = 0);

    size_t fieldCount() const { return fields_; }
    size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    void reserve(size_t rows);

    // A new last row with every field empty; returns its index.
    size_t appendRow();
    void set(size_t row, size_t field, std::string_view text);
    void setNumber(size_t row, size_t field, long long value);
    // The text of a field; out_of_range for a row or field past the rows'.
    std::string_view get(size_t row, size_t field) const;
    // Calls write(field, text) for every field of the row that holds a text.
    template <class Write>
    void forEachWritten(size_t row, Write write) const {
        for (size_t c = row * width_; c < (row + 1) * width_; ++c) {
            const size_t field = sparse() ? fieldOf_[c] : c - row * width_;
            if (field != kNoField && cells_[c].length > 0) write(field, textOf(cells_[c]));
        }
    }

    TableRow row(size_t row) const;
    std::vector<std::string> column(size_t field) const;

private:
    struct Cell {
        uint32_t begin = 0;
        uint32_t length = 0;
    };
    static constexpr uint16_t kNoField = 0xFFFF;
    bool sparse() const { return width_ < fields_; }
    void check(size_t row, size_t field) const;
    // The cell of a field, nullptr when a row of few cells has none for it.
    const Cell* find(size_t row, size_t field) const;
    std::string_view textOf(const Cell& c) const { return std::string_view(text_).substr(c.begin, c.length); }

    size_t fields_;
    size_t width_;  // cells per row
    size_t rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<uint16_t> fieldOf_;  // rows of few cells: the field of each cell, kNoField when free
    std::string text_;
};

// The field names of one of the program's own result tables, in order; a
// DbError when the database has no such table.
std::vector<std::string> ResultTableFields(Connection& db, const std::string& table);

// Replaces every row of `table` (one of the program's own result tables) by
// `rows`, in order, inside one transaction: on a failure the table keeps its
// old rows and the DbError passes to the caller. Fields beyond the rows' own
// are left NULL. Returns the table's field names (ResultTableFields).
std::vector<std::string> RefillResultTable(Connection& db, const std::string& table, const ResultRows& rows);
