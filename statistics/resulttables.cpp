#include "statistics/resulttables.h"

#include <charconv>
#include <stdexcept>

#include "platform/database.h"
#include "platform/preparedstatement.h"

size_t ResultRows::appendRow() {
    cells_.resize(cells_.size() + fields_);
    return size() - 1;
}

ResultRows::Cell& ResultRows::cell(size_t row, size_t field) {
    if (field >= fields_ || row >= size()) throw std::out_of_range("No such cell of the result rows.");
    return cells_[row * fields_ + field];
}

void ResultRows::set(size_t row, size_t field, std::string_view text) {
    Cell& c = cell(row, field);
    c.begin = static_cast<uint32_t>(text_.size());
    c.length = static_cast<uint32_t>(text.size());
    text_.append(text);
}

void ResultRows::setNumber(size_t row, size_t field, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    set(row, field, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

std::string_view ResultRows::get(size_t row, size_t field) const {
    const Cell& c = const_cast<ResultRows*>(this)->cell(row, field);
    return std::string_view(text_).substr(c.begin, c.length);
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

size_t FieldCount(Connection& db, const std::string& table) {
    const size_t count = db.query("pragma table_info(" + Quoted(table) + ")").size();
    if (count == 0) throw DbError("The table " + table + " is missing from the database.");
    return count;
}
}  // namespace

void RefillResultTable(Connection& db, const std::string& table, const ResultRows& rows) {
    db.ensureConnected();
    const size_t tableFields = FieldCount(db, table);
    const size_t written = std::min(tableFields, rows.fieldCount());
    std::string marks;
    for (size_t f = 0; f < tableFields; ++f) marks += f == 0 ? "?" : ",?";
    Connection::Transaction transaction(db);
    db.execute("delete from " + Quoted(table));
    PreparedStatement insert(db, "insert into " + Quoted(table) + " values (" + marks + ")");
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t f = 0; f < written; ++f) {
            const std::string_view text = rows.get(r, f);
            if (!text.empty()) insert.bindText(static_cast<int>(f) + 1, text);
        }
        insert.run();  // unbound parameters are NULL
    }
    transaction.commit();
}
