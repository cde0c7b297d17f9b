#pragma once
// The program's database layer over SQLite: a connection to one database file
// and datasets with a static cursor (open a select, move through its rows,
// append/edit/post, delete), as every window and computation uses them.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The DbError of an open of a file that SQLite cannot read as a database:
// damaged on the disk, or no database at all.
class UnreadableDatabase : public DbError {
public:
    using DbError::DbError;
};

// The DbError of a failed SQLite call on `db`: `what`, ": " and SQLite's own
// message; a damaged file instead names the file and says it is damaged, and
// a full disk, a failed read or write of the disk and a database that cannot
// be written name the database after the message ("Database error: database
// or disk is full (<path>)"; "... (<path>: its folder is read-only)" where the
// folder stops the write).
std::string SqliteFailureText(sqlite3* db, const std::string& what);
[[noreturn]] void ThrowSqliteFailure(sqlite3* db, const std::string& what);

// One field value: NULL, integer, real or text.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(long long v) : v_(v) {}
    FieldValue(int v) : v_(static_cast<long long>(v)) {}
    FieldValue(double v) : v_(v) {}
    FieldValue(std::string v) : v_(std::move(v)) {}
    FieldValue(const char* v) : v_(std::string(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<long long>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    std::string asString() const;  // NULL gives ""
    int asInteger() const;         // text is converted strictly (ConvertError); NULL gives 0
    double asFloat() const;
    bool operator==(const FieldValue& other) const = default;

    const std::variant<std::monostate, long long, double, std::string>& raw() const { return v_; }

private:
    std::variant<std::monostate, long long, double, std::string> v_;
};

using Params = std::vector<FieldValue>;

// Value written into every database file the program ships, so that a foreign
// SQLite file is refused on open.
constexpr int kHalvicorApplicationId = 1212238934;  // "HALV"

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The file the connection opens; takes effect at the next open.
    void setDatabasePath(const std::string& path);
    const std::string& databasePath() const { return path_; }

    // Opens the file (never creates it). A missing file, one that cannot be
    // read (a folder or a loop of links included), a file that is not a
    // database, or a database without our mark throws DbError; a file that
    // SQLite cannot read as a database throws UnreadableDatabase.
    void open();
    void close();
    bool connected() const { return db_ != nullptr; }
    // Opens when not yet connected (each use of a closed connection retries).
    void ensureConnected();

    // Runs one statement with bound parameters; returns the rows it changed.
    int execute(const std::string& sql, const Params& params = {});
    // Runs a script of several statements (no parameters).
    void executeScript(const std::string& sql);
    // All rows of a query, as values.
    std::vector<std::vector<FieldValue>> query(const std::string& sql, const Params& params = {});
    long long lastInsertRowId() const;
    // True while a transaction is open on this connection.
    bool inTransaction() const;

    // Runs `work` over this connection on a thread of its own and returns at
    // once (after any earlier such work has ended). Until the work ends, every
    // other use of the connection, from any thread, waits for it; the work's
    // own uses do not. Its exception is kept in the future returned.
    std::shared_future<void> startBackgroundWork(std::function<void()> work);
    // Waits for the background work to end (its exception stays in its future).
    void waitForBackgroundWork() const;

    // A transaction for a scope: rolled back unless committed. Transactions
    // nest: inside an open one, a Transaction is a savepoint, whose rollback
    // undoes only its own changes and whose commit keeps them for the outer
    // transaction to commit or roll back. Inner ones end before outer ones.
    class Transaction {
    public:
        explicit Transaction(Connection& c);
        ~Transaction();
        void commit();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Connection& c_;
        std::string savepoint_;  // empty for the outermost transaction
        bool done_ = false;
    };

private:
    friend class Dataset;
    sqlite3* handle() {
        waitForBackgroundWork();
        return db_;
    }
    bool onBackgroundThread() const { return std::this_thread::get_id() == backgroundThread_.load(); }

    friend class PreparedStatement;  // prepares on this connection's handle
    std::string path_;
    sqlite3* db_ = nullptr;
    unsigned savepoints_ = 0;             // names each savepoint apart
    mutable std::mutex backgroundMutex_;  // over background_ (its joining)
    mutable std::thread background_;
    mutable std::atomic<std::thread::id> backgroundThread_{};
};

enum class DatasetState { Inactive, Browse, Edit, Insert };
// What a dataset tells its observers. RowInserting and RowDeleting come just
// before the row is added to or taken from the rows (the current row is the
// one going), RowInserted and RowDeleted just after; Refreshed comes when the
// controls are enabled again after changes made while they were disabled.
enum class DatasetEvent {
    Opened,
    Closed,
    Scrolled,
    RowChanged,
    RowInserting,
    RowInserted,
    RowDeleting,
    RowDeleted,
    Refreshed
};

// The table whose rows a dataset's append, edit and delete change. A dataset
// is editable only when it names one; its SQL text is never guessed at.
struct EditableTable {
    std::string name;
};

class Dataset {
public:
    // `ownTable`: the table the dataset edits whenever its SQL text is set
    // without naming another; none leaves the dataset read-only.
    explicit Dataset(Connection& connection, std::string sql = {}, EditableTable ownTable = {});
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    Connection& connection() { return *conn_; }

    // The SQL text; replacing it closes the dataset. Its rows are editable in
    // the dataset's own table (read-only when it has none), or in `table` for
    // this text. An editable text is a select of that table's rows
    // ("select * from T where ..."): the dataset reads each row's rowid with it.
    void setSql(const std::string& sql, const Params& params = {});
    void setSql(const std::string& sql, const Params& params, EditableTable table);
    const std::string& sql() const { return sql_; }
    bool editable() const { return !table_.empty(); }
    const std::string& editableTable() const { return table_; }

    // Runs the select (static cursor; an editable dataset's rows in insertion
    // order unless the text orders them).
    void open();
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }
    // Runs a statement that returns no rows (delete, update, insert).
    int execSql();

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recNo() const { return cur_; }  // 0-based, -1 when empty
    void first();
    void last();
    void next();
    void moveTo(int row);

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const std::string& fieldName(int index) const { return fields_.at(index); }
    int fieldIndex(const std::string& name) const;  // -1 when unknown (case-insensitive)
    const std::vector<std::string>& fieldNames() const { return fields_; }

    const FieldValue& field(int index) const;
    const FieldValue& field(const std::string& name) const;
    const FieldValue& valueAt(int row, int column) const;
    std::string asString(const std::string& name) const { return field(name).asString(); }
    int asInteger(const std::string& name) const { return field(name).asInteger(); }

    void append();
    void edit();
    void setField(const std::string& name, const FieldValue& value);
    void setField(int index, const FieldValue& value);
    void post();
    void cancel();
    void deleteRow();

    // Observers are the grids bound to this dataset.
    using Observer = std::function<void(DatasetEvent)>;
    int addObserver(Observer observer);
    void removeObserver(int id);
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

private:
    void notify(DatasetEvent event);
    void requireActive() const;
    void requireRow() const;
    void requireEditable() const;
    std::string selectSqlWithRowId() const;
    std::vector<FieldValue> storedRow(long long rowId) const;

    Connection* conn_;
    std::string sql_;
    Params params_;
    std::string ownTable_;  // the table edited when the SQL text names none
    std::string table_;     // the table the current text edits; empty: read-only
    DatasetState state_ = DatasetState::Inactive;
    std::vector<std::string> fields_;
    std::vector<std::vector<FieldValue>> rows_;
    std::vector<long long> rowIds_;
    std::vector<FieldValue> buffer_;  // edit/insert buffer
    std::vector<bool> touched_;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    int disabled_ = 0;
    bool pendingNotify_ = false;
    int nextObserverId_ = 1;
    std::vector<std::pair<int, Observer>> observers_;
};

// Detaches a dataset's grids for a scope: they see one refresh at its end.
class ControlsDetached {
public:
    explicit ControlsDetached(Dataset& dataset) : dataset_(dataset) { dataset_.disableControls(); }
    ~ControlsDetached() { dataset_.enableControls(); }
    ControlsDetached(const ControlsDetached&) = delete;
    ControlsDetached& operator=(const ControlsDetached&) = delete;

private:
    Dataset& dataset_;
};
