#include "database.h"

#include "convert.h"
#include "textfile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace {

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw DbError(what + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
            fail(db, "SQL error in \"" + sql + "\"");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const Params& params) {
        for (size_t i = 0; i < params.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            const auto& raw = params[i].raw();
            int rc = SQLITE_OK;
            if (std::holds_alternative<std::monostate>(raw)) rc = sqlite3_bind_null(stmt_, at);
            else if (auto* n = std::get_if<long long>(&raw)) rc = sqlite3_bind_int64(stmt_, at, *n);
            else if (auto* d = std::get_if<double>(&raw)) rc = sqlite3_bind_double(stmt_, at, *d);
            else {
                const auto& s = std::get<std::string>(raw);
                rc = sqlite3_bind_text(stmt_, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK) fail(db_, "Cannot bind a parameter");
        }
    }
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail(db_, "Database error");
    }
    int columns() const { return sqlite3_column_count(stmt_); }
    std::string columnName(int i) const { return sqlite3_column_name(stmt_, i); }
    FieldValue column(int i) const {
        switch (sqlite3_column_type(stmt_, i)) {
            case SQLITE_INTEGER: return FieldValue(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
            case SQLITE_FLOAT: return FieldValue(sqlite3_column_double(stmt_, i));
            case SQLITE_NULL: return FieldValue();
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                return FieldValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))));
            }
        }
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

const std::string kRowIdAlias = "__halvicor_rowid__";

}  // namespace

// ---------------------------------------------------------------- FieldValue

std::string FieldValue::asString() const {
    if (auto* n = std::get_if<long long>(&v_)) return std::to_string(*n);
    if (auto* d = std::get_if<double>(&v_)) return FloatToStr(*d);
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

int FieldValue::asInteger() const {
    if (auto* n = std::get_if<long long>(&v_)) return static_cast<int>(*n);
    if (auto* d = std::get_if<double>(&v_)) return static_cast<int>(*d);
    if (auto* s = std::get_if<std::string>(&v_)) return StrToInt(*s);
    return 0;
}

double FieldValue::asFloat() const {
    if (auto* n = std::get_if<long long>(&v_)) return static_cast<double>(*n);
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* s = std::get_if<std::string>(&v_)) return StrToFloat(*s);
    return 0;
}

// ---------------------------------------------------------------- Connection

Connection::~Connection() { close(); }

void Connection::setDatabasePath(const std::string& path) {
    if (path != path_) close();
    path_ = path;
}

void Connection::open() {
    close();
    if (path_.empty() || !FileExists(path_)) {
        throw DbError("Cannot open the database \"" + path_ + "\": the file does not exist.");
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw DbError("Cannot open the database \"" + path_ + "\": " + why);
    }
    sqlite3_busy_timeout(db, 3000);
    sqlite3_stmt* stmt = nullptr;
    int id = 0;
    const bool readable = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr) == SQLITE_OK &&
                          sqlite3_step(stmt) == SQLITE_ROW;
    if (readable) id = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    if (!readable || id != kHalvicorApplicationId) {
        sqlite3_close(db);
        throw DbError("Cannot open the database \"" + path_ + "\": the file is not a database of this program.");
    }
    db_ = db;
}

void Connection::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Connection::ensureConnected() {
    if (!db_) open();
}

int Connection::execute(const std::string& sql, const Params& params) {
    ensureConnected();
    Statement st(db_, sql);
    st.bind(params);
    while (st.step()) {
    }
    return sqlite3_changes(db_);
}

void Connection::executeScript(const std::string& sql) {
    ensureConnected();
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError("SQL error: " + message);
    }
}

std::vector<std::vector<FieldValue>> Connection::query(const std::string& sql, const Params& params) {
    ensureConnected();
    Statement st(db_, sql);
    st.bind(params);
    std::vector<std::vector<FieldValue>> rows;
    while (st.step()) {
        std::vector<FieldValue> row;
        for (int i = 0; i < st.columns(); ++i) row.push_back(st.column(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

long long Connection::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

Connection::Transaction::Transaction(Connection& c) : c_(c) { c_.execute("BEGIN IMMEDIATE"); }

Connection::Transaction::~Transaction() {
    if (!done_ && c_.connected()) sqlite3_exec(c_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::Transaction::commit() {
    c_.execute("COMMIT");
    done_ = true;
}

// ---------------------------------------------------------------- Dataset

Dataset::Dataset(Connection& connection, std::string sql) : conn_(&connection), sql_(std::move(sql)) {}

void Dataset::setConnection(Connection& connection) {
    close();
    conn_ = &connection;
}

void Dataset::setSql(const std::string& sql, const Params& params) {
    close();
    sql_ = sql;
    params_ = params;
}

std::string Dataset::selectSqlWithRowId() const {
    // A plain "select * from <table> [...]" is editable: fetch the rowid with it
    // and keep insertion order when the text gives none.
    static const std::regex plain(R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*)\b(.*)$)",
                                  std::regex::icase);
    std::smatch m;
    if (!std::regex_match(sql_, m, plain)) return {};
    std::string rest = m[2].str();
    std::string lower = rest;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string sql = "select rowid as " + kRowIdAlias + ", * from " + m[1].str() + rest;
    if (lower.find("order by") == std::string::npos && lower.find("group by") == std::string::npos) {
        sql += " order by rowid";
    }
    return sql;
}

void Dataset::open() {
    close();
    conn_->ensureConnected();
    const std::string withRowId = selectSqlWithRowId();
    static const std::regex tableName(R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*))", std::regex::icase);
    std::smatch m;
    table_ = (!withRowId.empty() && std::regex_search(sql_, m, tableName)) ? m[1].str() : std::string();
    Statement st(conn_->handle(), withRowId.empty() ? sql_ : withRowId);
    st.bind(params_);
    const int first = withRowId.empty() ? 0 : 1;
    fields_.clear();
    rows_.clear();
    rowIds_.clear();
    for (int i = first; i < st.columns(); ++i) fields_.push_back(st.columnName(i));
    while (st.step()) {
        std::vector<FieldValue> row;
        row.reserve(fields_.size());
        for (int i = first; i < st.columns(); ++i) row.push_back(st.column(i));
        rows_.push_back(std::move(row));
        rowIds_.push_back(first ? st.column(0).asInteger() : 0);
    }
    state_ = DatasetState::Browse;
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    notify(DatasetEvent::Opened);
}

void Dataset::close() {
    if (state_ == DatasetState::Inactive) return;
    state_ = DatasetState::Inactive;
    rows_.clear();
    rowIds_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    notify(DatasetEvent::Closed);
}

int Dataset::execSql() {
    close();
    return conn_->execute(sql_, params_);
}

void Dataset::refresh() {
    const int keep = cur_;
    open();
    if (!rows_.empty()) moveTo(std::clamp(keep, 0, recordCount() - 1));
}

void Dataset::requireActive() const {
    if (state_ == DatasetState::Inactive) throw DbError("Cannot perform this operation on a closed dataset");
}

void Dataset::requireRow() const {
    requireActive();
    if (cur_ < 0) throw DbError("Cannot perform this operation on an empty dataset");
}

void Dataset::moveTo(int row) {
    requireActive();
    if (state_ != DatasetState::Browse) post();
    if (rows_.empty()) {
        eof_ = bof_ = true;
        return;
    }
    cur_ = std::clamp(row, 0, recordCount() - 1);
    bof_ = row <= 0 && cur_ == 0;
    eof_ = false;
    notify(DatasetEvent::Scrolled);
}

void Dataset::first() { moveTo(0); }

void Dataset::last() {
    moveTo(recordCount() - 1);
    if (!rows_.empty()) bof_ = cur_ == 0;
}

void Dataset::next() {
    requireActive();
    if (state_ != DatasetState::Browse) post();
    if (rows_.empty() || cur_ >= recordCount() - 1) {
        eof_ = true;
        return;
    }
    ++cur_;
    bof_ = false;
    notify(DatasetEvent::Scrolled);
}

void Dataset::prior() {
    requireActive();
    if (state_ != DatasetState::Browse) post();
    if (rows_.empty() || cur_ <= 0) {
        bof_ = true;
        return;
    }
    --cur_;
    eof_ = false;
    notify(DatasetEvent::Scrolled);
}

int Dataset::fieldIndex(const std::string& name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (sameName(fields_[i], name)) return static_cast<int>(i);
    }
    return -1;
}

const FieldValue& Dataset::field(int index) const {
    requireActive();
    if (index < 0 || index >= fieldCount()) throw DbError("Field index out of range");
    if (state_ != DatasetState::Browse) return buffer_.at(static_cast<size_t>(index));
    if (cur_ < 0) {
        static const FieldValue null;
        return null;
    }
    return rows_[static_cast<size_t>(cur_)][static_cast<size_t>(index)];
}

const FieldValue& Dataset::field(const std::string& name) const {
    const int index = fieldIndex(name);
    if (index < 0) throw DbError("Field '" + name + "' not found");
    return field(index);
}

const FieldValue& Dataset::valueAt(int row, int column) const {
    if (state_ != DatasetState::Browse && row == cur_) return buffer_.at(static_cast<size_t>(column));
    return rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

void Dataset::append() {
    requireActive();
    if (state_ != DatasetState::Browse) post();
    if (table_.empty()) throw DbError("Cannot modify a read-only dataset");
    buffer_.assign(fields_.size(), FieldValue());
    touched_.assign(fields_.size(), false);
    state_ = DatasetState::Insert;
}

void Dataset::edit() {
    requireRow();
    if (state_ != DatasetState::Browse) return;
    if (table_.empty()) throw DbError("Cannot modify a read-only dataset");
    buffer_ = rows_[static_cast<size_t>(cur_)];
    touched_.assign(fields_.size(), false);
    state_ = DatasetState::Edit;
}

void Dataset::setField(int index, const FieldValue& value) {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) throw DbError("Dataset not in edit or insert mode");
    buffer_.at(static_cast<size_t>(index)) = value;
    touched_.at(static_cast<size_t>(index)) = true;
}

void Dataset::setField(const std::string& name, const FieldValue& value) {
    const int index = fieldIndex(name);
    if (index < 0) throw DbError("Field '" + name + "' not found");
    setField(index, value);
}

void Dataset::post() {
    if (state_ == DatasetState::Browse || state_ == DatasetState::Inactive) return;
    std::string columns;
    std::string marks;
    Params params;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!touched_[i]) continue;
        const std::string sep = params.empty() ? "" : ", ";
        columns += sep + "\"" + fields_[i] + "\"" + (state_ == DatasetState::Insert ? "" : " = ?");
        marks += sep + "?";
        params.push_back(buffer_[i]);
    }
    long long rowId;
    if (state_ == DatasetState::Insert) {
        conn_->execute(params.empty() ? "insert into \"" + table_ + "\" default values"
                                      : "insert into \"" + table_ + "\" (" + columns + ") values (" + marks + ")",
                       params);
        rowId = conn_->lastInsertRowId();
    } else {
        rowId = rowIds_[static_cast<size_t>(cur_)];
        if (!params.empty()) {
            params.push_back(FieldValue(rowId));
            conn_->execute("update \"" + table_ + "\" set " + columns + " where rowid = ?", params);
        }
    }
    // Read the stored row back, so defaults and affinities show as stored.
    auto stored = conn_->query("select * from \"" + table_ + "\" where rowid = ?", {FieldValue(rowId)});
    std::vector<FieldValue> row = stored.empty() ? buffer_ : stored.front();
    row.resize(fields_.size());
    const bool inserted = state_ == DatasetState::Insert;
    state_ = DatasetState::Browse;
    if (inserted) {
        rows_.push_back(std::move(row));
        rowIds_.push_back(rowId);
        cur_ = recordCount() - 1;
        eof_ = bof_ = false;
        notify(DatasetEvent::RowInserted);
    } else {
        rows_[static_cast<size_t>(cur_)] = std::move(row);
        notify(DatasetEvent::RowChanged);
    }
}

void Dataset::cancel() {
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) state_ = DatasetState::Browse;
}

void Dataset::deleteRow() {
    requireRow();
    cancel();
    if (table_.empty()) throw DbError("Cannot modify a read-only dataset");
    conn_->execute("delete from \"" + table_ + "\" where rowid = ?", {FieldValue(rowIds_[static_cast<size_t>(cur_)])});
    rows_.erase(rows_.begin() + cur_);
    rowIds_.erase(rowIds_.begin() + cur_);
    if (cur_ >= recordCount()) cur_ = recordCount() - 1;
    eof_ = rows_.empty();
    notify(DatasetEvent::RowDeleted);
}

int Dataset::addObserver(Observer observer) {
    observers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void Dataset::removeObserver(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Dataset::disableControls() { ++disabled_; }

void Dataset::enableControls() {
    if (disabled_ > 0 && --disabled_ == 0 && pendingNotify_) {
        pendingNotify_ = false;
        notify(DatasetEvent::Refreshed);
    }
}

void Dataset::notify(DatasetEvent event) {
    if (disabled_ > 0) {
        pendingNotify_ = true;
        return;
    }
    const auto snapshot = observers_;
    for (const auto& [id, observer] : snapshot) observer(event);
}
