/*
 * Exercises Connection and Dataset over SQLite. Opening refuses files that are missing, not
 * SQLite, or carry another application_id. Values are passed as bound parameters. Transactions
 * nest and roll back when destroyed without a commit. Background work runs one job at a time, and
 * every other use of the connection waits for it to finish. A Dataset edits only the table it was
 * given, and its observers are held back while controls are disabled. Damaged, full, read-only and
 * unreadable files must give DbErrors that name the file and the cause.
 */
#include "platform/database.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"
#include "support/unreadablepath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// SetUp opens Data/Ombrel_data.mdb inside the fixture's TestProgramFolder, so every test starts
// with db_ connected.
class DatabaseTest : public ::testing::Test {
protected:
    TestProgramFolder folder_;
    Connection db_;
    void SetUp() override {
        db_.setDatabasePath(folder_.path() + "Data/Ombrel_data.mdb");
        db_.open();
    }
};

// One Connection is reused across calls with a new path each time. open must throw a DbError whose
// text contains reason and must leave the connection not connected. FAIL() returns from this
// function, so the last check is skipped when open wrongly succeeds.
void ExpectOpenFails(Connection& c, const std::string& path, const std::string& reason) {
    c.setDatabasePath(path);
    try {
        c.open();
        FAIL() << "opened " << path;
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
    EXPECT_FALSE(c.connected());
}

}  // namespace

TEST_F(DatabaseTest, OpensTheShippedDatabasesAndRefusesMissingOrForeignFiles) {
    EXPECT_TRUE(db_.connected());
    Connection filters;
    filters.setDatabasePath(folder_.path() + "Data/Filters_Data.mdb");
    EXPECT_NO_THROW(filters.open());

    Connection other;
    ExpectOpenFails(other, folder_.path() + "Data/none.mdb", "does not exist");
    // A plain text file given the database's extension must be refused as foreign, not reported as
    // missing.
    ReplaceFileAtomically(folder_.path() + "Data/text.mdb", "this is not a database at all, just some text");
    ExpectOpenFails(other, folder_.path() + "Data/text.mdb", "not a database of this program");
    // A real SQLite database, but not one of ours.
    db_.execute("VACUUM INTO ?", {folder_.path() + "Data/foreign.mdb"});
    Connection foreign;
    foreign.setDatabasePath(folder_.path() + "Data/foreign.mdb");
    foreign.open();
    foreign.execute("PRAGMA application_id = 42");
    foreign.close();
    ExpectOpenFails(other, folder_.path() + "Data/foreign.mdb", "not a database of this program");
}

TEST_F(DatabaseTest, ValuesGoInAsBoundParametersWhateverTheyHold) {
    // The quote and comment marks must reach the table as plain data. Reading the value back
    // intact with a bound parameter shows that the Tickets table survived.
    const std::string hostile = "x'); drop table Tickets; --";
    db_.execute("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)", {1, hostile, " "});
    const auto rows = db_.query("select Tickets from Tickets where Tickets = ?", {hostile});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asString(), hostile);
}

TEST_F(DatabaseTest, ARolledBackTransactionLeavesTheTableAsItWas) {
    db_.execute("insert into Tickets (ID, Tickets, Tag) values (1, '1 2 3', ' ')");
    // The exception destroys t without a commit, which undoes both the delete and the insert, so
    // only row 1 is left.
    try {
        Connection::Transaction t(db_);
        db_.execute("delete from Tickets");
        db_.execute("insert into Tickets (ID) values (2)");
        throw std::runtime_error("failure half way");
    } catch (const std::runtime_error&) {
    }
    auto rows = db_.query("select ID from Tickets");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asInteger(), 1);
    {
        // commit before the end of the scope keeps the delete.
        Connection::Transaction t(db_);
        db_.execute("delete from Tickets");
        t.commit();
    }
    EXPECT_TRUE(db_.query("select * from Tickets").empty());
}

// Work on the connection's own thread: it may use the connection and commit
// a transaction begun before it; every other use waits until it has ended, so
// sees all it wrote; its failure is kept in its future, and the connection
// goes on serving.
TEST_F(DatabaseTest, BackgroundWorkEndsBeforeAnyOtherUse) {
    // The transaction is begun on the test thread, and its ownership then moves into a shared_ptr
    // so that the background lambda can commit it and release it.
    std::unique_ptr<Connection::Transaction> begun = std::make_unique<Connection::Transaction>(db_);
    db_.execute("insert into Tickets (ID, Tickets, Tag) values (1, '1 2 3', ' ')");
    std::shared_ptr<Connection::Transaction> handed(begun.release());
    std::shared_future<void> done = db_.startBackgroundWork([this, handed]() mutable {
        // The delay lets the calls below run first, so each of them has to wait for this job.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the other uses come first
        for (int id = 2; id <= 200; ++id) db_.execute("insert into Tickets (ID) values (?)", {id});
        handed->commit();
        handed.reset();
    });
    // inTransaction being false, a finished future and a count of 200 all show that the first
    // later use waited for the background commit.
    EXPECT_FALSE(db_.inTransaction());  // waited for the commit
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(db_.query("select count(*) from Tickets")[0][0].asInteger(), 200);
    done.get();

    // The job's DbError stays in its future. The connection still runs the delete, which keeps IDs
    // 1 to 100, so the count is 100.
    std::shared_future<void> failed =
        db_.startBackgroundWork([this] { db_.execute("insert into NoSuchTable values (1)"); });
    db_.execute("delete from Tickets where ID > 100");
    EXPECT_THROW(failed.get(), DbError);
    EXPECT_EQ(db_.query("select count(*) from Tickets")[0][0].asInteger(), 100);

    // Work started while other work runs starts after it.
    std::vector<int> order;
    // The 30 ms delay would let the second job finish first if the two ran at the same time, so
    // the order 1, 2 shows that they ran one after the other.
    db_.startBackgroundWork([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        order.push_back(1);
    });
    db_.startBackgroundWork([&] { order.push_back(2); });
    db_.waitForBackgroundWork();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A command that keeps its own changes in one transaction can run inside
// another command's transaction.
TEST_F(DatabaseTest, TransactionsNestAndAnInnerRollbackUndoesOnlyItsOwnChanges) {
    // Ordering by rowid lists the IDs in the order they were inserted.
    auto ids = [&] {
        std::vector<int> out;
        for (const auto& row : db_.query("select ID from Tickets order by rowid")) out.push_back(row[0].asInteger());
        return out;
    };
    auto insert = [&](int id) { db_.execute("insert into Tickets (ID) values (?)", {id}); };
    {
        Connection::Transaction outer(db_);
        insert(1);
        {
            // inner is destroyed without a commit, so only row 2 is undone and outer's row 1
            // stays.
            Connection::Transaction inner(db_);
            insert(2);
        }  // rolled back
        {
            Connection::Transaction inner(db_);
            insert(3);
            {
                Connection::Transaction innermost(db_);
                insert(4);
                innermost.commit();
            }
            inner.commit();
        }
        // The inner commits have ended only their own levels, so the outer transaction is still
        // open.
        EXPECT_TRUE(db_.inTransaction());
        outer.commit();
    }
    EXPECT_FALSE(db_.inTransaction());
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 4}));
    {
        // outer is never committed here, so both 5 and 6 go, even though inner committed 6.
        Connection::Transaction outer(db_);
        insert(5);
        Connection::Transaction inner(db_);
        insert(6);
        inner.commit();
    }  // the outer one rolls back what its committed inner one kept
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(db_.inTransaction());
}

// Whether rows can be changed is what the dataset says, not what its text looks like.
TEST_F(DatabaseTest, ADatasetEditsTheTableItNamesWhateverTheLayoutOfItsSelect) {
    db_.execute(
        "insert into Tickets (ID, Tickets, Tag) values (1, '1 2 3', 'x'), (2, '4 5 6', 'x'), (3, '7 8 9', ' ')");
    const std::pair<const char*, std::vector<int>> texts[] = {
        // select, IDs in the order read
        {"select * from Tickets\nwhere Tag = ?", {1, 2}},
        {"  SELECT *\n\tFROM Tickets WHERE Tag = ? ORDER BY ID DESC", {2, 1}},
        {"select ID, Tag from Tickets where Tag = ? limit 5", {1, 2}},
    };
    // The texts differ in case, whitespace, column list, order and limit. Editing works the same
    // for each because the dataset was told its table, not because it reads the text.
    for (const auto& [sql, order] : texts) {
        // Rows 1 and 2 are tagged "x" again at the start of each pass, so every case begins from
        // the same data.
        db_.execute("update Tickets set Tag = 'x' where ID < 3");
        Dataset q(db_);
        q.setSql(sql, {"x"}, EditableTable{"Tickets"});
        q.open();
        std::vector<int> read;
        for (q.first(); !q.eof(); q.next()) read.push_back(q.asInteger("ID"));
        EXPECT_EQ(read, order) << sql;
        q.first();
        q.edit();
        // post updates only the current row, the first one in the select's order, so exactly one
        // table row holds "y".
        q.setField("Tag", "y");
        q.post();
        EXPECT_EQ(q.asString("Tag"), "y") << sql;
        EXPECT_EQ(db_.query("select count(*) from Tickets where Tag = 'y'")[0][0].asInteger(), 1) << sql;
        db_.execute("update Tickets set Tag = 'x' where Tag = 'y'");
    }
}

TEST_F(DatabaseTest, ADatasetWithoutATableIsReadOnlyAndItsOwnTableOutlivesNewTexts) {
    db_.execute("insert into Tickets (ID, Tickets, Tag) values (1, '1 2 3', ' ')");
    // A dataset built without an EditableTable is read-only, and every change throws a DbError.
    Dataset scratch(db_, "select * from Tickets");
    scratch.open();
    EXPECT_FALSE(scratch.editable());
    EXPECT_THROW(scratch.append(), DbError);
    EXPECT_THROW(scratch.edit(), DbError);
    EXPECT_THROW(scratch.deleteRow(), DbError);
    // A table given through setSql lasts only for that text, so the next setSql without one makes
    // the dataset read-only again.
    scratch.setSql("select * from Tickets", {}, EditableTable{"Tickets"});
    EXPECT_EQ(scratch.editableTable(), "Tickets");
    scratch.setSql("select * from tmp");  // the next text names no table: read-only again
    EXPECT_FALSE(scratch.editable());

    // A table given at construction survives a later setSql that names none.
    Dataset tickets(db_, "select * from Tickets", EditableTable{"Tickets"});
    tickets.setSql("Select * from Tickets where ID = ?", {1});
    EXPECT_EQ(tickets.editableTable(), "Tickets");
    tickets.open();
    tickets.deleteRow();
    EXPECT_TRUE(db_.query("select * from Tickets").empty());
}

TEST_F(DatabaseTest, DatasetAppendsEditsPostsAndDeletesInInsertionOrder) {
    Dataset tickets(db_, "select * from Tickets", EditableTable{"Tickets"});
    tickets.open();
    EXPECT_TRUE(tickets.isEmpty());
    // The rows are appended in the order 3, 1, 2 and are read back in that same order, because the
    // select has no ORDER BY.
    for (int id : {3, 1, 2}) {
        tickets.append();
        tickets.setField(0, id);                                   // by position
        tickets.setField("tickets", std::to_string(id) + " 0 0");  // by name, any case
        tickets.setField("Tag", " ");
        tickets.post();
    }
    tickets.open();
    ASSERT_EQ(tickets.recordCount(), 3);
    std::vector<int> ids;
    for (tickets.first(); !tickets.eof(); tickets.next()) ids.push_back(tickets.asInteger("ID"));
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

    // Row 1 holds ID 1. Moving on with next posts its Tag, and deleting row 0 then removes ID 3,
    // so after reopening the first row is ID 1 with Tag "x".
    tickets.moveTo(1);
    tickets.edit();
    tickets.setField("Tag", "x");
    tickets.next();  // moving posts the edit
    tickets.moveTo(0);
    tickets.deleteRow();
    tickets.open();
    ASSERT_EQ(tickets.recordCount(), 2);
    EXPECT_EQ(tickets.asString("Tag"), "x");
    EXPECT_EQ(tickets.asInteger("ID"), 1);
}

TEST_F(DatabaseTest, DatasetWithAWhereClauseAndExecSql) {
    db_.execute("insert into Tickets (ID, Tickets, Tag) values (1, 'a', 'x'), (2, 'b', ' ')");
    Dataset q(db_);
    q.setSql("select * from Tickets where Tag = ?", {"x"});
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asString("Tickets"), "a");
    q.setSql("delete from Tickets");
    // execSql returns the number of rows changed, 2 here, and leaves the dataset closed.
    EXPECT_EQ(q.execSql(), 2);
    EXPECT_FALSE(q.active());
}

TEST_F(DatabaseTest, ObserversFollowTheDatasetUnlessControlsAreDisabled) {
    Dataset q(db_, "select * from Tickets", EditableTable{"Tickets"});
    int events = 0;
    // The returned id is what removeObserver needs later. open sends one event.
    const int id = q.addObserver([&](DatasetEvent) { ++events; });
    q.open();
    EXPECT_EQ(events, 1);
    q.disableControls();
    q.append();
    q.setField("ID", 1);
    q.post();
    q.append();
    q.setField("ID", 2);
    q.post();
    // While controls are disabled, appends and posts send no events at all.
    EXPECT_EQ(events, 1);
    q.enableControls();
    EXPECT_EQ(events, 2);  // one refresh for everything that happened meanwhile
    q.removeObserver(id);
}

TEST_F(DatabaseTest, ASecondUseRetriesAClosedConnection) {
    // The connection is never opened explicitly. The first use fails because the file is missing,
    // and the next use tries to open the file again instead of staying failed.
    Connection c;
    c.setDatabasePath(folder_.path() + "Data/missing.mdb");
    EXPECT_THROW(c.execute("select 1"), DbError);
    folder_.writeFile("Data/missing.mdb", ReadWholeFile(folder_.path() + "Data/Ombrel_data.mdb"));
    EXPECT_NO_THROW(c.execute("select 1"));
}

// A file damaged after it was opened names itself and says it is damaged,
// whichever statement meets the damage.
TEST_F(DatabaseTest, ADamagedFileIsNamedAndSaidToBeDamaged) {
    const std::string path = folder_.path() + "Data/damaged.mdb";
    db_.execute("VACUUM INTO ?", {path});
    const size_t pageSize = static_cast<size_t>(db_.query("PRAGMA page_size")[0][0].asInteger());
    std::string bytes = ReadWholeFile(path);
    ASSERT_GT(bytes.size(), pageSize);
    // The first page is kept whole so that open succeeds. Every later byte is overwritten, so the
    // failure shows up in whichever statement reads those pages.
    for (size_t i = pageSize; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);  // every page but the first
    ReplaceFileAtomically(path, bytes);

    // The same message is expected from query, execute and executeScript.
    const std::string damaged = "The database \"" + path + "\" is damaged (database disk image is malformed).";
    const std::function<void(Connection&)> statements[] = {
        [](Connection& c) { c.query("select * from Tickets"); },
        [](Connection& c) { c.execute("delete from Tickets"); },
        [](Connection& c) { c.executeScript("delete from Tickets; delete from Tickets;"); },
    };
    for (const auto& run : statements) {
        Connection c;
        c.setDatabasePath(path);
        c.open();
        try {
            run(c);
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), damaged);
        }
    }
}

// A database that runs out of room names itself after SQLite's message,
// whichever way the statement ran.
TEST_F(DatabaseTest, AFullDatabaseIsNamed) {
    const std::string path = folder_.path() + "Data/Ombrel_data.mdb";
    db_.execute("create table filler (t text)");
    const long long pages = db_.query("PRAGMA page_count")[0][0].asInteger();
    // The limit leaves room for only two more pages, and the 64 KiB value below is expected to
    // need more than that.
    db_.query("PRAGMA max_page_count = " + std::to_string(pages + 2));
    const std::string filler(64 * 1024, 'x');
    // execute reports "Database error:", while executeScript reports "SQL error:". Both end with
    // the file's path.
    const struct {
        const char* what;
        std::function<void()> run;
        std::string message;
    } cases[] = {
        {"a statement", [&] { db_.execute("insert into filler values (?)", {filler}); },
         "Database error: database or disk is full (" + path + ")"},
        {"a script", [&] { db_.executeScript("insert into filler values ('" + filler + "');"); },
         "SQL error: database or disk is full (" + path + ")"},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

// A database that cannot be written names itself, and says so where its
// folder is read-only (its journal cannot be made there): a write by a user
// who may not write the folder Data/, or a connection that may only read.
TEST_F(DatabaseTest, ADatabaseThatCannotBeWrittenIsNamed) {
    const std::string path = folder_.path() + "Data/Ombrel_data.mdb";
    // query_only makes this connection refuse writes, and the message must name the path. The
    // connection is then closed so that the forked writer below is the one that meets the file.
    db_.execute("PRAGMA query_only = ON");
    try {
        db_.execute("delete from Tickets");
        ADD_FAILURE() << "written";
    } catch (const DbError& e) {
        EXPECT_EQ(std::string(e.what()), "Database error: attempt to write a readonly database (" + path + ")");
    }
    db_.close();

    // The folder made read-only for a user other than root, whom no mode stops.
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0755), 0);
    // The file can be written by anyone, while the folder Data is made read-only, so the only
    // thing that blocks the write is that the journal cannot be created there.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod((folder_.path() + "Data").c_str(), 0555), 0);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    // The child runs the write as a non-root user, switching to uid and gid 65534 when it is root,
    // because root ignores file modes. When that switch fails it reports "no other user", which
    // fails the comparison. It sends its message through the pipe and leaves with _exit.
    const pid_t writer = ::fork();
    if (writer == 0) {
        std::string message = "written";
        if (::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0)) {
            try {
                Connection c;
                c.setDatabasePath(path);
                c.execute("delete from Tickets");
            } catch (const DbError& e) {
                message = e.what();
            }
        } else {
            message = "no other user";
        }
        ::_exit(::write(said[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(said[1]);
    std::string message;
    char buffer[512];
    // Reading goes on until the child's end of the pipe is closed, that is, until read returns 0
    // or fails.
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<size_t>(n));
    ::close(said[0]);
    ::waitpid(writer, nullptr, 0);
    ::chmod((folder_.path() + "Data").c_str(), 0755);
    EXPECT_EQ(message, "Database error: attempt to write a readonly database (" + path + ": its folder is read-only)");
}

// A folder or a loop of links where the database should be is there, and
// cannot be read: it is not called missing.
TEST_F(DatabaseTest, WhatCannotBeReadAsADatabaseFileIsSaidSo) {
    const std::string path = folder_.path() + "Data/Filters_Data.mdb";
    // Each kind of unreadable path is tried in turn, and SCOPED_TRACE names that kind in any
    // failure.
    for (const Unreadable kind : kUnreadableKinds) {
        SCOPED_TRACE(Describe(kind));
        const UnreadableAt unreadable(path, kind);
        Connection filters;
        filters.setDatabasePath(path);
        try {
            filters.open();
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            // Something does exist at the path, so the message must say that it cannot be read
            // rather than that it is missing.
            EXPECT_EQ(std::string(e.what()), "Cannot open the database \"" + path + "\": the file cannot be read.");
        }
        EXPECT_FALSE(filters.connected());
    }
}
