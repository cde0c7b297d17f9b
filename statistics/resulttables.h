#pragma once
// The rows of the statistics result tables, and their writing: every refill
// of a table is one transaction.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Connection;

// One row as plain texts (fields by position from 0).
using TableRow = std::vector<std::string>;

// Rows of a result table: every row has the table's fields, each a text; an
// empty text is a field left unwritten (NULL). A cell takes four bytes: a text
// of up to three characters is kept in the cell itself, a longer one in the
// text blocks the rows share, so that a table of many thousand rows costs no
// allocation per cell and little memory. Nothing the rows hold is ever moved
// as they grow: the cells of the rows reserved come in one allocation, and the
// texts fill blocks of a megabyte, a new one when the last is full, so that
// rows of a million drawings cost as much per row as rows of a thousand.
//
// A row keeps a cell for each of its fields, or, for a wide table whose rows
// write few of their fields, only `cellsPerRow` cells, each naming its field
// (setting more fields than that in one row is a std::length_error).
//
// Rows refilled after clear() reuse the memory of the rows before: the cells
// and the blocks of text they held, so that a refill as long as the one before
// writes only into memory it has written before.
//
// A text given out (get, forEachWritten) stays valid until the rows change.
class ResultRows {
public:
    // `cellsPerRow` 0 (or not below `fieldCount`): a cell for every field.
    explicit ResultRows(size_t fieldCount, size_t cellsPerRow = 0);
    ResultRows(ResultRows&&) noexcept = default;
    ResultRows& operator=(ResultRows&&) noexcept = default;

    // No row, and the fields (and cells per row) given, as the constructor
    // takes them; the memory of the rows before is kept for the rows to come.
    void clear(size_t fieldCount, size_t cellsPerRow = 0);

    size_t fieldCount() const { return fields_; }
    size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    // Room for `rows` rows in all, made before the rows are appended: the cells
    // then never move.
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
            if (field != kNoField && !cells_[c].empty()) write(field, textOf(cells_[c]));
        }
    }

    TableRow row(size_t row) const;
    std::vector<std::string> column(size_t field) const;

private:
    // bytes[3] 0: no text; 1 to 3: that many characters in bytes[0..2]; 4 on:
    // the text is in the text blocks (its length, then its characters) at the
    // place (bytes[3] - 4) * 2^24 + bytes[2] * 2^16 + bytes[1] * 2^8 + bytes[0]:
    // block place / kTextBlock, at place % kTextBlock in it.
    struct Cell {
        unsigned char bytes[4] = {0, 0, 0, 0};
        bool empty() const { return bytes[3] == 0; }
    };
    static constexpr uint16_t kNoField = 0xFFFF;
    void shape(size_t fieldCount, size_t cellsPerRow);
    bool sparse() const { return width_ < fields_; }
    void check(size_t row, size_t field) const;
    // The cell of a field, nullptr when a row of few cells has none for it.
    const Cell* find(size_t row, size_t field) const;
    Cell store(std::string_view text);
    std::string_view textOf(const Cell& c) const;
    // The place in the text blocks of `bytes` more bytes, in one piece.
    size_t takeTextRoom(size_t bytes);

    size_t fields_;
    size_t width_;  // cells per row
    size_t rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<uint16_t> fieldOf_;  // rows of few cells: the field of each cell, kNoField when free
    static constexpr size_t kTextBlock = size_t{1} << 20;
    // Blocks of kTextBlock bytes; a text longer than a block has blocks of its
    // own in one allocation, at the first of their places (the others hold none).
    // Blocks past the one of textEnd_ are kept from rows before clear().
    std::vector<std::unique_ptr<char[]>> textBlocks_;
    size_t textEnd_ = 0;  // the place of the next text
};

// The field names of one of the program's own result tables, in order; a
// DbError when the database has no such table.
std::vector<std::string> ResultTableFields(Connection& db, const std::string& table);

// Replaces every row of `table` (one of the program's own result tables) by
// `rows`, in order, inside one transaction: on a failure the table keeps its
// old rows and the DbError passes to the caller. Fields beyond the rows' own
// are left NULL. Returns the table's field names (ResultTableFields).
std::vector<std::string> RefillResultTable(Connection& db, const std::string& table, const ResultRows& rows);
