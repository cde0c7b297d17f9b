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
class ResultRows {
public:
    explicit ResultRows(size_t fieldCount) : fields_(fieldCount) {}

    size_t fieldCount() const { return fields_; }
    size_t size() const { return fields_ == 0 ? 0 : cells_.size() / fields_; }
    bool empty() const { return cells_.empty(); }
    void reserve(size_t rows) { cells_.reserve(rows * fields_); }

    // A new last row with every field empty; returns its index.
    size_t appendRow();
    void set(size_t row, size_t field, std::string_view text);
    void setNumber(size_t row, size_t field, long long value);
    std::string_view get(size_t row, size_t field) const;

    TableRow row(size_t row) const;
    std::vector<std::string> column(size_t field) const;

private:
    struct Cell {
        uint32_t begin = 0;
        uint32_t length = 0;
    };
    Cell& cell(size_t row, size_t field);
    size_t fields_;
    std::vector<Cell> cells_;
    std::string text_;
};

// Replaces every row of `table` (one of the program's own result tables) by
// `rows`, in order, inside one transaction: on a failure the table keeps its
// old rows and the DbError passes to the caller. Fields beyond the rows' own
// are left NULL.
void RefillResultTable(Connection& db, const std::string& table, const ResultRows& rows);
