#include "platform/database.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    Connection db;
    void SetUp() override {
        db.setDatabasePath(folder.path() + "Data/Ombrel_data.mdb");
        db.open();
    }
};

void expectOpenFails(Connection& c, const std::string& path, const std::string& reason) {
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
    EXPECT_TRUE(db.connected());
    Connection filters;
    filters.setDatabasePath(folder.path() + "Data/Filters_Data.mdb");
    EXPECT_NO_THROW(filters.open());

    Connection other;
    expectOpenFails(other, folder.path() + "Data/none.mdb", "does not exist");
    ReplaceFileAtomically(folder.path() + "Data/text.mdb", "this is not a database at all, just some text");
    expectOpenFails(other, folder.path() + "Data/text.mdb", "not a database of this program");
    // A real SQLite database, but not one of ours.
    db.execute("VACUUM INTO ?", {folder.path() + "Data/foreign.mdb"});
    Connection foreign;
    foreign.setDatabasePath(folder.path() + "Data/foreign.mdb");
    foreign.open();
    foreign.execute("PRAGMA application_id = 42");
    foreign.close();
    expectOpenFails(other, folder.path() + "Data/foreign.mdb", "not a database of this program");
}

TEST_F(DatabaseTest, ValuesGoInAsBoundParametersWhateverTheyHold) {
    const std::string hostile = "x'); drop table Tickets; --";
    db.execute("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)", {1, hostile, " "});
    const auto rows = db.query("select Tickets from Tickets where Tickets = ?", {hostile});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asString(), hostile);
}

TEST_F(DatabaseTest, ARolledBackTransactionLeavesTheTableAsItWas) {
    db.execute("insert into Tickets (ID, Tickets, Tag) values (1, '1 2 3', ' ')");
    try {
        Connection::Transaction t(db);
        db.execute("delete from Tickets");
        db.execute("insert into Tickets (ID) values (2)");
        throw std::runtime_error("failure half way");
    } catch (const std::runtime_error&) {
    }
    auto rows = db.query("select ID from Tickets");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].asInteger(), 1);
    {
        Connection::Transaction t(db);
        db.execute("delete from Tickets");
        t.commit();
    }
    EXPECT_TRUE(db.query("select * from Tickets").empty());
}

TEST_F(DatabaseTest, DatasetAppendsEditsPostsAndDeletesInInsertionOrder) {
    Dataset tickets(db, "select * from Tickets");
    tickets.open();
    EXPECT_TRUE(tickets.isEmpty());
    for (int id : {3, 1, 2}) {
        tickets.append();
        tickets.setField(0, id);  // by position
        tickets.setField("tickets", std::to_string(id) + " 0 0");  // by name, any case
        tickets.setField("Tag", " ");
        tickets.post();
    }
    tickets.open();
    ASSERT_EQ(tickets.recordCount(), 3);
    std::vector<int> ids;
    for (tickets.first(); !tickets.eof(); tickets.next()) ids.push_back(tickets.asInteger("ID"));
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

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
    db.execute("insert into Tickets (ID, Tickets, Tag) values (1, 'a', 'x'), (2, 'b', ' ')");
    Dataset q(db);
    q.setSql("select * from Tickets where Tag = ?", {"x"});
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asString("Tickets"), "a");
    q.setSql("delete from Tickets");
    EXPECT_EQ(q.execSql(), 2);
    EXPECT_FALSE(q.active());
}

TEST_F(DatabaseTest, ObserversFollowTheDatasetUnlessControlsAreDisabled) {
    Dataset q(db, "select * from Tickets");
    int events = 0;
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
    EXPECT_EQ(events, 1);
    q.enableControls();
    EXPECT_EQ(events, 2);  // one refresh for everything that happened meanwhile
    q.removeObserver(id);
}

TEST_F(DatabaseTest, ASecondUseRetriesAClosedConnection) {
    Connection c;
    c.setDatabasePath(folder.path() + "Data/missing.mdb");
    EXPECT_THROW(c.execute("select 1"), DbError);
    folder.writeFile("Data/missing.mdb", ReadWholeFile(folder.path() + "Data/Ombrel_data.mdb"));
    EXPECT_NO_THROW(c.execute("select 1"));
}
