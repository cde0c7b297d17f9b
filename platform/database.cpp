/*
 * Wraps SQLite. Statement owns one prepared statement and turns failures into DbError. Connection
 * opens only an existing database file that carries the program's application id, runs statements
 * and scripts, and can run one piece of work on a background thread that other uses of the
 * connection wait for first. Transaction begins an immediate transaction, or a numbered savepoint
 * inside an open one, and rolls it back unless committed. Dataset keeps a query's rows in memory
 * with a cursor, edits one table's rows by rowid through an edit buffer, and notifies observers,
 * holding notices while controls are disabled.
 */
#include "database.h"

#include "convert.h"
#include "errorplace.h"
#include "textfile.h"

#include <sqlite3.h>

#include <algorithm>
#include <regex>

namespace {

class Statement {
public:
    // A failed preparation throws from the constructor, so the destructor runs only for a prepared
    // statement.
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
            ThrowSqliteFailure(db, "SQL error in \"" + sql + "\"");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters bind to positions 1, 2, ... in order; SQLITE_TRANSIENT makes SQLite copy each
    // text, so the params may go away before the statement steps.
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
            if (rc != SQLITE_OK) ThrowSqliteFailure(db_, "Cannot bind a parameter");
        }
    }
    // Anything but a row or the end throws, so callers loop while this returns true.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        ThrowSqliteFailure(db_, "Database error");
    }
    int columns() const { return sqlite3_column_count(stmt_); }
    std::string columnName(int i) const { return sqlite3_column_name(stmt_, i); }
    FieldValue column(int i) const {
        // The value comes back in the storage class SQLite holds for this row's value, not the
        // column's declared type; a blob falls to the text case and is read as its bytes.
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

// The alias of the rowid column that selectSqlWithRowId puts first; open() reads that column into
// rowIds_ and leaves it out of the fields.
const std::string kRowIdAlias = "__halvicor_rowid__";

std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    // Embedded double quotes are doubled: a"b becomes "a""b".
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string SqliteFailureText(sqlite3* db, const std::string& what) {
    if (!db) return what + ": no connection";
    // Only the primary result code is tested, which is the low byte of an extended code.
    const int code = sqlite3_errcode(db) & 0xff;
    const char* file = sqlite3_db_filename(db, "main");
    const std::string database = file ? file : "";
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        return "The database \"" + database + "\" is damaged (" + sqlite3_errmsg(db) + ").";
    }
    // A failure of the disk under the database, or a database that cannot be
    // written, names the database.
    if ((code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY) && !database.empty()) {
        const bool folderReadOnly = sqlite3_extended_errcode(db) == SQLITE_READONLY_DIRECTORY;
        return AtFile(what + ": " + sqlite3_errmsg(db),
                      folderReadOnly ? database + ": its folder is read-only" : database);
    }
    return what + ": " + sqlite3_errmsg(db);
}

void ThrowSqliteFailure(sqlite3* db, const std::string& what) { throw DbError(SqliteFailureText(db, what)); }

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

// Any earlier work is joined first, so at most one background thread runs. The returned future
// becomes ready when the work ends and holds any exception it threw.
std::shared_future<void> Connection::startBackgroundWork(std::function<void()> work) {
    waitForBackgroundWork();
    std::packaged_task<void()> task([this, work = std::move(work)] {
        backgroundThread_ = std::this_thread::get_id();  // the work's own uses of the connection do not wait for it
        work();
    });
    std::shared_future<void> done = task.get_future().share();
    const std::lock_guard<std::mutex> lock(backgroundMutex_);
    background_ = std::thread(std::move(task));
    return done;
}

// Joining under the mutex keeps two waiting threads from joining the same thread; the recorded id
// is cleared once that thread has ended.
void Connection::waitForBackgroundWork() const {
    if (onBackgroundThread()) return;
    const std::lock_guard<std::mutex> lock(backgroundMutex_);
    if (!background_.joinable()) return;
    background_.join();
    backgroundThread_ = std::thread::id();
}

// Only a change of path closes the open handle; the new path is opened on the next use, through
// ensureConnected.
void Connection::setDatabasePath(const std::string& path) {
    waitForBackgroundWork();
    if (path != path_) close();
    path_ = path;
}

void Connection::open() {
    close();
    // The file is checked before SQLite sees it, and the open flags leave out SQLITE_OPEN_CREATE,
    // so a missing file is never created.
    switch (path_.empty() ? FileAccess::Missing : FileAccessOf(path_)) {
        case FileAccess::Missing: throw DbError("Cannot open the database \"" + path_ + "\": the file does not exist.");
        case FileAccess::Unreadable:
            throw DbError("Cannot open the database \"" + path_ + "\": the file cannot be read.");
        case FileAccess::Readable: break;
    }
    sqlite3* db = nullptr;
    // FULLMUTEX serializes calls on the handle, so the background thread and this one can share
    // it.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw DbError("Cannot open the database \"" + path_ + "\": " + why);
    }
    // Waits up to 3000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db, 3000);
    sqlite3_stmt* stmt = nullptr;
    int id = 0;
    // The application id probe is also the first read of the file. A file that is not SQLite fails
    // here with NOTADB and becomes UnreadableDatabase, while a readable database with another id
    // gives DbError.
    int probe = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr);
    if (probe == SQLITE_OK) probe = sqlite3_step(stmt);
    const bool readable = probe == SQLITE_ROW;
    if (readable) id = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    if (!readable || id != kHalvicorApplicationId) {
        const bool unreadable = (probe & 0xff) == SQLITE_NOTADB || (probe & 0xff) == SQLITE_CORRUPT;
        sqlite3_close(db);
        const std::string message =
            "Cannot open the database \"" + path_ + "\": the file is not a database of this program.";
        if (unreadable) throw UnreadableDatabase(message);
        throw DbError(message);
    }
    // The handle is kept only after every check has passed; each failure closes it before
    // throwing.
    db_ = db;
}

void Connection::close() {
    waitForBackgroundWork();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Connection::ensureConnected() {
    waitForBackgroundWork();
    if (!db_) open();
}

// Steps through every result row and discards it, then returns the rows changed by the most recent
// insert, update or delete.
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
    // sqlite3_exec runs each statement of the text in turn and stops at the first error.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        const int code = sqlite3_errcode(db_) & 0xff;
        // Disk, permission and damage errors get the text that names the database; other errors
        // carry SQLite's message for the failing statement.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FULL || code == SQLITE_IOERR ||
            code == SQLITE_READONLY) {
            ThrowSqliteFailure(db_, "SQL error");
        }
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

long long Connection::lastInsertRowId() const {
    waitForBackgroundWork();
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

bool Connection::inTransaction() const {
    waitForBackgroundWork();
    return db_ && !sqlite3_get_autocommit(db_);
}

// Outside a transaction it begins one with BEGIN IMMEDIATE, which takes the write lock at once.
// Inside one it opens a savepoint named from the connection's counter, so each nested transaction
// commits or rolls back on its own.
Connection::Transaction::Transaction(Connection& c) : c_(c) {
    c_.ensureConnected();
    if (!c_.inTransaction()) {
        c_.execute("BEGIN IMMEDIATE");
        return;
    }
    const std::string name = "halvicor_savepoint_" + std::to_string(++c_.savepoints_);
    c_.execute("SAVEPOINT " + name);
    savepoint_ = name;
}

Connection::Transaction::~Transaction() {
    // An error that SQLite answers by rolling back the whole transaction itself
    // leaves nothing to roll back here.
    if (done_ || !c_.inTransaction()) return;
    // Rolling back to a savepoint does not end it, so it is released too, leaving the outer
    // transaction as it was before the savepoint.
    const std::string sql = savepoint_.empty() ? "ROLLBACK" : "ROLLBACK TO " + savepoint_ + "; RELEASE " + savepoint_;
    // Results are not checked here, so the destructor does not throw, even while unwinding.
    sqlite3_exec(c_.handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

void Connection::Transaction::commit() {
    if (done_) return;
    // A savepoint is committed by releasing it into the outer transaction; a second commit does
    // nothing because done_ is set.
    c_.execute(savepoint_.empty() ? "COMMIT" : "RELEASE " + savepoint_);
    done_ = true;
}

// ---------------------------------------------------------------- Dataset

Dataset::Dataset(Connection& connection, std::string sql, EditableTable ownTable)
    : conn_(&connection), sql_(std::move(sql)), ownTable_(std::move(ownTable.name)), table_(ownTable_) {}

// This overload keeps the dataset's own table as the editable one; the three-argument form can
// name another.
void Dataset::setSql(const std::string& sql, const Params& params) { setSql(sql, params, EditableTable{ownTable_}); }

void Dataset::setSql(const std::string& sql, const Params& params, EditableTable table) {
    close();
    sql_ = sql;
    params_ = params;
    table_ = std::move(table.name);
}

std::string Dataset::selectSqlWithRowId() const {
    // The editable table's rowid comes first, so that edits find their row;
    // without an order of its own the text keeps the table's insertion order.
    static const std::regex select(R"(^\s*select\b)", std::regex::icase);
    static const std::regex ordered(R"(\border\s+by\b)", std::regex::icase);
    std::smatch m;
    if (!std::regex_search(sql_, m, select)) {
        throw DbError("The editable dataset of table \"" + table_ + "\" needs a select: \"" + sql_ + "\"");
    }
    // With "select * from CheckWinning" and the table CheckWinning, this becomes select
    // "CheckWinning".rowid as the alias, then * from CheckWinning. It is then wrapped and ordered
    // by the alias, so the rows come in rowid order.
    const std::string sql = "select " + QuotedName(table_) + ".rowid as " + kRowIdAlias + ", " + m.suffix().str();
    if (std::regex_search(sql_, ordered)) return sql;
    return "select * from (" + sql + "\n) order by " + kRowIdAlias;
}

void Dataset::open() {
    close();
    conn_->ensureConnected();
    // Only an editable dataset gets the rowid column; column 0 is then left out of the fields and
    // kept as the row's id.
    const std::string sql = editable() ? selectSqlWithRowId() : sql_;
    Statement st(conn_->handle(), sql);
    st.bind(params_);
    const int first = editable() ? 1 : 0;
    fields_.clear();
    rows_.clear();
    rowIds_.clear();
    for (int i = first; i < st.columns(); ++i) fields_.push_back(st.columnName(i));
    while (st.step()) {
        std::vector<FieldValue> row;
        row.reserve(fields_.size());
        for (int i = first; i < st.columns(); ++i) row.push_back(st.column(i));
        rows_.push_back(std::move(row));
        const FieldValue rowId = first ? st.column(0) : FieldValue();
        // A row whose rowid is not an integer, and any row of a read-only dataset, gets id 0.
        rowIds_.push_back(rowId.isInteger() ? std::get<long long>(rowId.raw()) : 0);
    }
    state_ = DatasetState::Browse;
    // cur_ is -1 only when there are no rows; bof is always set after opening, and eof only when
    // there are no rows.
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    notify(DatasetEvent::Opened);
}

void Dataset::close() {
    // Closing an inactive dataset does nothing, so observers get one Closed notice per open.
    if (state_ == DatasetState::Inactive) return;
    state_ = DatasetState::Inactive;
    rows_.clear();
    rowIds_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    notify(DatasetEvent::Closed);
}

// Runs the dataset's text as a statement with its parameters and returns the changed row count;
// the dataset stays closed.
int Dataset::execSql() {
    close();
    return conn_->execute(sql_, params_);
}

void Dataset::requireActive() const {
    if (state_ == DatasetState::Inactive) throw DbError("Cannot perform this operation on a closed dataset");
}

void Dataset::requireRow() const {
    requireActive();
    if (cur_ < 0) throw DbError("Cannot perform this operation on an empty dataset");
}

void Dataset::requireEditable() const {
    if (!editable()) throw DbError("Cannot modify a read-only dataset");
}

void Dataset::moveTo(int row) {
    requireActive();
    // A pending edit or append is posted before the cursor moves, as in next().
    if (state_ != DatasetState::Browse) post();
    if (rows_.empty()) {
        eof_ = bof_ = true;
        return;
    }
    // A row past either end is clamped: moveTo(-5) lands on row 0 with bof set, and moveTo(99)
    // lands on the last row with eof still false.
    cur_ = std::clamp(row, 0, recordCount() - 1);
    bof_ = row <= 0 && cur_ == 0;
    eof_ = false;
    notify(DatasetEvent::Scrolled);
}

void Dataset::first() { moveTo(0); }

void Dataset::last() {
    moveTo(recordCount() - 1);
    // moveTo sets bof only when asked for row 0 or less, so last() sets it itself when the last
    // row is also the first.
    if (!rows_.empty()) bof_ = cur_ == 0;
}

void Dataset::next() {
    requireActive();
    if (state_ != DatasetState::Browse) post();
    // At the last row next() sets eof without moving or notifying, so loops run while eof is
    // false.
    if (rows_.empty() || cur_ >= recordCount() - 1) {
        eof_ = true;
        return;
    }
    ++cur_;
    bof_ = false;
    notify(DatasetEvent::Scrolled);
}

int Dataset::fieldIndex(const std::string& name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (SameText(fields_[i], name)) return static_cast<int>(i);
    }
    return -1;
}

const FieldValue& Dataset::field(int index) const {
    requireActive();
    if (index < 0 || index >= fieldCount()) throw DbError("Field index out of range");
    // During an edit or append the field reads from the buffer, so values that are not yet posted
    // show.
    if (state_ != DatasetState::Browse) return buffer_.at(static_cast<size_t>(index));
    if (cur_ < 0) {
        // With no current row, every field reads as this one shared null.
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
    // A row being appended is not among the rows yet; one being edited shows its edits.
    if (state_ == DatasetState::Edit && row == cur_) return buffer_.at(static_cast<size_t>(column));
    return rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

void Dataset::append() {
    requireActive();
    requireEditable();
    if (state_ != DatasetState::Browse) post();
    // The new row starts all null with no field touched; it joins rows_ only when posted.
    buffer_.assign(fields_.size(), FieldValue());
    touched_.assign(fields_.size(), false);
    state_ = DatasetState::Insert;
}

void Dataset::edit() {
    requireRow();
    // An edit called during an edit or append keeps the buffer as it is.
    if (state_ != DatasetState::Browse) return;
    requireEditable();
    buffer_ = rows_[static_cast<size_t>(cur_)];
    touched_.assign(fields_.size(), false);
    state_ = DatasetState::Edit;
}

void Dataset::setField(int index, const FieldValue& value) {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw DbError("Dataset not in edit or insert mode");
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
        // Only fields set since edit or append go into the statement; untouched ones keep the
        // table's values or defaults.
        if (!touched_[i]) continue;
        const std::string sep = params.empty() ? "" : ", ";
        columns += sep + QuotedName(fields_[i]) + (state_ == DatasetState::Insert ? "" : " = ?");
        marks += sep + "?";
        params.push_back(buffer_[i]);
    }
    long long rowId;
    if (state_ == DatasetState::Insert) {
        // With Name and Count touched, an insert is insert into "T" ("Name", "Count") values (?,
        // ?); with none touched, it inserts default values.
        conn_->execute(params.empty()
                           ? "insert into " + QuotedName(table_) + " default values"
                           : "insert into " + QuotedName(table_) + " (" + columns + ") values (" + marks + ")",
                       params);
        rowId = conn_->lastInsertRowId();
    } else {
        rowId = rowIds_[static_cast<size_t>(cur_)];
        // An edit that set nothing writes nothing, but the stored row is still read back.
        if (!params.empty()) {
            params.push_back(FieldValue(rowId));
            conn_->execute("update " + QuotedName(table_) + " set " + columns + " where rowid = ?", params);
        }
    }
    std::vector<FieldValue> row = storedRow(rowId);
    const bool inserted = state_ == DatasetState::Insert;
    state_ = DatasetState::Browse;
    // An appended row goes to the end of rows_, whatever the dataset's order, and becomes current.
    if (inserted) {
        notify(DatasetEvent::RowInserting);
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

// The row as stored, so that defaults and affinities show as stored: each
// field of the dataset from the table's column of its name, the edit buffer's
// value where the table has none.
std::vector<FieldValue> Dataset::storedRow(long long rowId) const {
    std::vector<FieldValue> row = buffer_;
    Statement st(conn_->handle(), "select * from " + QuotedName(table_) + " where rowid = ?");
    st.bind({FieldValue(rowId)});
    // If the row cannot be found again, the buffer is kept as the row.
    if (!st.step()) return row;
    for (int column = 0; column < st.columns(); ++column) {
        const int field = fieldIndex(st.columnName(column));
        if (field >= 0) row[static_cast<size_t>(field)] = st.column(column);
    }
    return row;
}

void Dataset::cancel() {
    // The buffer is left as it is; the next edit or append overwrites it.
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) state_ = DatasetState::Browse;
}

void Dataset::deleteRow() {
    requireRow();
    // A pending edit or append is dropped, not posted, before the delete.
    cancel();
    requireEditable();
    conn_->execute("delete from " + QuotedName(table_) + " where rowid = ?",
                   {FieldValue(rowIds_[static_cast<size_t>(cur_)])});
    notify(DatasetEvent::RowDeleting);
    rows_.erase(rows_.begin() + cur_);
    rowIds_.erase(rowIds_.begin() + cur_);
    // After the last row is deleted the cursor moves back one, to -1 when no rows are left.
    if (cur_ >= recordCount()) cur_ = recordCount() - 1;
    eof_ = rows_.empty();
    notify(DatasetEvent::RowDeleted);
}

int Dataset::addObserver(Observer observer) {
    observers_.emplace_back(nextObserverId_, std::move(observer));
    // The returned id is what removeObserver takes; ids are not reused.
    return nextObserverId_++;
}

void Dataset::removeObserver(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Dataset::disableControls() { ++disabled_; }

void Dataset::enableControls() {
    // Calls nest: only the call that brings the count back to zero sends a notice, and it sends
    // one Refreshed in place of all the events held since.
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
    // Observers are called on a copy, so one can add or remove observers while it is being
    // notified.
    const auto snapshot = observers_;
    for (const auto& [id, observer] : snapshot) observer(event);
}
