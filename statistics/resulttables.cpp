/*
 * Stores result rows compactly and writes them into database tables. Each cell is four bytes: a
 * text of up to three bytes sits in the cell itself, a longer one in shared text blocks, with the
 * cell holding its offset. In a sparse layout fieldOf_ records which field each cell holds and set
 * fills the first free one. clear keeps cell memory and some text blocks for the next fill;
 * RefillResultTable replaces a table's rows in one transaction.
 */
#include "statistics/resulttables.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/database.h"
#include "platform/preparedstatement.h"

ResultRows::ResultRows(size_t fieldCount, size_t cellsPerRow) { shape(fieldCount, cellsPerRow); }

void ResultRows::shape(size_t fieldCount, size_t cellsPerRow) {
    const size_t width = cellsPerRow == 0 ? fieldCount : std::min(cellsPerRow, fieldCount);
    // fieldOf_ keeps field numbers as 16-bit values with kNoField marking a free cell, so rows of
    // fewer cells than fields can only name fields below kNoField.
    if (width < fieldCount && fieldCount > kNoField) throw std::length_error("Too many fields for rows of few cells.");
    fields_ = fieldCount;
    width_ = width;
}

void ResultRows::clear(size_t fieldCount, size_t cellsPerRow) {
    shape(fieldCount, cellsPerRow);
    rows_ = 0;
    cells_.clear();
    fieldOf_.clear();
    // Texts start over at block 0, writing into the kept blocks.
    textEnd_ = 0;
    // The blocks of one kTextBlock stay, up to the first text longer than a
    // block (the block before a place of no block), which goes with the blocks after it.
    const auto longText = std::adjacent_find(textBlocks_.begin(), textBlocks_.end(),
                                             [](const auto& block, const auto& next) { return block && !next; });
    // A long text's allocation takes one entry followed by empty entries for its other blocks;
    // cutting there leaves only non-empty single blocks, which takeTextRoom may reuse one at a
    // time.
    textBlocks_.erase(longText, textBlocks_.end());
}

void ResultRows::reserve(size_t rows) {
    cells_.reserve(rows * width_);
    if (sparse()) fieldOf_.reserve(rows * width_);
}

size_t ResultRows::appendRow() {
    cells_.resize(cells_.size() + width_);
    if (sparse()) fieldOf_.resize(fieldOf_.size() + width_, kNoField);
    return rows_++;
}

void ResultRows::check(size_t row, size_t field) const {
    if (field >= fields_ || row >= rows_) throw std::out_of_range("No such cell of the result rows.");
}

const ResultRows::Cell* ResultRows::find(size_t row, size_t field) const {
    // Without fieldOf_ each field has its own cell at row * width_ + field; otherwise the row's
    // cells are searched and a field never set gives nullptr.
    if (!sparse()) return &cells_[row * width_ + field];
    for (size_t c = row * width_; c < (row + 1) * width_; ++c) {
        if (fieldOf_[c] == field) return &cells_[c];
    }
    return nullptr;
}

void ResultRows::set(size_t row, size_t field, std::string_view text) {
    check(row, field);
    Cell* c = const_cast<Cell*>(find(row, field));
    if (!c) {
        const auto first = fieldOf_.begin() + static_cast<std::ptrdiff_t>(row * width_);
        const auto free = std::find(first, first + static_cast<std::ptrdiff_t>(width_), kNoField);
        if (free == first + static_cast<std::ptrdiff_t>(width_)) {
            throw std::length_error("A row of the result rows sets more fields than it has cells.");
        }
        *free = static_cast<uint16_t>(field);
        c = &cells_[static_cast<size_t>(free - fieldOf_.begin())];
    }
    *c = store(text);
}

namespace {
constexpr unsigned kLongestInCell = 3;
constexpr unsigned kFirstOffsetTag = 4;
// The tag byte runs from kFirstOffsetTag to 255 and carries offset bits 24 and up, so offsets stay
// below (256 - 4) << 24.
constexpr size_t kMostTextBytes = static_cast<size_t>(256 - kFirstOffsetTag) << 24;
}  // namespace

// After the last text when its block has room, else at the start of a new
// block (a block kept from the rows before clear() when there is one; of
// blocks enough for a text longer than one, whose places no other text then takes).
size_t ResultRows::takeTextRoom(size_t bytes) {
    const size_t used = textEnd_ % kTextBlock;
    // used is 0 at the very start, after a block filled exactly and after a long text, so each of
    // these opens a new block.
    if (used != 0 && used + bytes <= kTextBlock) {
        const size_t place = textEnd_;
        textEnd_ += bytes;
        return place;
    }
    // With block size B, textEnd_ = B + 10 and 2.5B bytes give place 2B and blocks 3; the text
    // owns blocks 2 to 4 and textEnd_ moves to 5B.
    const size_t place = (textEnd_ + kTextBlock - 1) / kTextBlock * kTextBlock;
    const size_t blocks = std::max<size_t>(1, (bytes + kTextBlock - 1) / kTextBlock);
    if (place + blocks * kTextBlock > kMostTextBytes) throw std::length_error("Too much text for the result rows.");
    if (blocks == 1 && place / kTextBlock < textBlocks_.size()) {
        textEnd_ = place + bytes;
        return place;
    }
    // Drops any kept blocks from place on, then allocates one array for all blocks; the extra
    // entries stay empty, so only the first owns the memory.
    textBlocks_.resize(place / kTextBlock);
    textBlocks_.emplace_back(new char[blocks * kTextBlock]);
    textBlocks_.resize(place / kTextBlock + blocks);
    textEnd_ = blocks == 1 ? place + bytes : place + blocks * kTextBlock;
    return place;
}

ResultRows::Cell ResultRows::store(std::string_view text) {
    Cell cell;
    // bytes[3] holds the length 0 to 3, below kFirstOffsetTag, which tells textOf the text is
    // inline.
    if (text.size() <= kLongestInCell) {
        std::memcpy(cell.bytes, text.data(), text.size());
        cell.bytes[3] = static_cast<unsigned char>(text.size());
        return cell;
    }
    if (text.size() > UINT32_MAX) throw std::length_error("Too much text for the result rows.");
    const auto length = static_cast<uint32_t>(text.size());
    const size_t offset = takeTextRoom(sizeof length + text.size());
    char* at = textBlocks_[offset / kTextBlock].get() + offset % kTextBlock;
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, text.data(), text.size());
    // The offset goes low byte first into bytes 0 to 2 and its high part into the tag: offset
    // 0x01020304 gives bytes 04, 03, 02 and tag 5.
    cell.bytes[0] = static_cast<unsigned char>(offset & 0xFF);
    cell.bytes[1] = static_cast<unsigned char>((offset >> 8) & 0xFF);
    cell.bytes[2] = static_cast<unsigned char>((offset >> 16) & 0xFF);
    cell.bytes[3] = static_cast<unsigned char>(kFirstOffsetTag + (offset >> 24));
    return cell;
}

std::string_view ResultRows::textOf(const Cell& c) const {
    const unsigned tag = c.bytes[3];
    // An inline text's view points into the cell itself, so it lasts only until cells_ grows or is
    // cleared; a long text's view lasts until its block is freed.
    if (tag < kFirstOffsetTag) return std::string_view(reinterpret_cast<const char*>(c.bytes), tag);
    const size_t offset = (static_cast<size_t>(tag - kFirstOffsetTag) << 24) | (static_cast<size_t>(c.bytes[2]) << 16) |
                          (static_cast<size_t>(c.bytes[1]) << 8) | c.bytes[0];
    const char* at = textBlocks_[offset / kTextBlock].get() + offset % kTextBlock;
    uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return std::string_view(at + sizeof length, length);
}

void ResultRows::setNumber(size_t row, size_t field, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    set(row, field, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

std::string_view ResultRows::get(size_t row, size_t field) const {
    check(row, field);
    const Cell* c = find(row, field);
    // A field of a sparse row never set reads as an empty text, like an empty one set.
    return c ? textOf(*c) : std::string_view();
}

TableRow ResultRows::row(size_t row) const {
    TableRow out;
    for (size_t f = 0; f < fields_; ++f) out.emplace_back(get(row, f));
    return out;
}

std::vector<std::string> ResultRows::column(size_t field) const {
    std::vector<std::string> out;
    out.reserve(size());
    for (size_t r = 0; r < size(); ++r) out.emplace_back(get(r, field));
    return out;
}

namespace {
std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The parameters one statement may take with any build of SQLite.
constexpr size_t kMostParameters = 999;

// "insert into T values (?,...,?),(?,...,?)": `rowCount` rows of `fieldCount` parameters.
std::string InsertRowsSql(const std::string& table, size_t fieldCount, size_t rowCount) {
    // For 2 fields and 2 rows the text is insert into "T" values (?,?),(?,?).
    std::string row = "(";
    for (size_t f = 0; f < fieldCount; ++f) row += f == 0 ? "?" : ",?";
    row += ")";
    std::string sql = "insert into " + Quoted(table) + " values ";
    sql.reserve(sql.size() + rowCount * (row.size() + 1));
    for (size_t r = 0; r < rowCount; ++r) {
        if (r > 0) sql += ',';
        sql += row;
    }
    return sql;
}
}  // namespace

std::vector<std::string> ResultTableFields(Connection& db, const std::string& table) {
    db.ensureConnected();
    std::vector<std::string> names;
    for (const auto& field : db.query("pragma table_info(" + Quoted(table) + ")"))
        names.push_back(field.at(1).asString());
    if (names.empty()) throw DbError("The table " + table + " is missing from the database.");
    return names;
}

std::vector<std::string> RefillResultTable(Connection& db, const std::string& table, const ResultRows& rows) {
    std::vector<std::string> fields = ResultTableFields(db, table);
    const size_t tableFields = fields.size();
    const size_t written = std::min(tableFields, rows.fieldCount());
    // Many rows per insert: the statement's run costs less than the rows it writes.
    const size_t rowsPerInsert = std::max<size_t>(1, kMostParameters / tableFields);
    Connection::Transaction transaction(db);
    db.execute("delete from " + Quoted(table));
    std::optional<PreparedStatement> insert;
    size_t insertRows = 0;
    for (size_t first = 0; first < rows.size(); first += rowsPerInsert) {
        const size_t count = std::min(rowsPerInsert, rows.size() - first);
        // A statement is prepared for the first batch and again only for a last, shorter one.
        if (count != insertRows) {
            insert.reset();
            insert.emplace(db, InsertRowsSql(table, tableFields, count));
            insertRows = count;
        }
        for (size_t k = 0; k < count; ++k) {
            // Parameters are 1-based and each row takes tableFields of them: row k's field f binds
            // to k * tableFields + f + 1.
            const int before = static_cast<int>(k * tableFields) + 1;
            rows.forEachWritten(first + k, [&](size_t f, std::string_view text) {
                // Fields past the table's columns are dropped; columns past the rows' fields are
                // left unbound.
                if (f < written) insert->bindText(before + static_cast<int>(f), text);
            });
        }
        insert->run();  // unbound parameters are NULL
    }
    transaction.commit();
    return fields;
}
