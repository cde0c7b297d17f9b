// The Tickets table: page load, the two reloads, paging.
#include "tickets/ticketsview.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/convert.h"
#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

using Rows = std::vector<std::vector<std::string>>;

TEST(TicketsView, SchemaDatabaseOpensAndHasAnEmptyTicketsTable) {
    TestDatabase db;
    EXPECT_EQ(db.ticketRowCount(), 0);
}

TEST(TicketsView, LoadTicketsPageAppendsRowsWithTagsLeadingZerosAndMissingTag) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    WriteBytes(dir / "t", "01k02k03kw4k5k6kyw7k8k9ktw1k2k3kwp");
    Dataset query(db.connection(), "select * from Tickets");
    LoadTicketsPage(1, query, dir / "t", index);
    EXPECT_EQ(db.ticketRows(),
              (Rows{{"1", "1 2 3", "x"}, {"2", "4 5 6", "x"}, {"3", "7 8 9", " "}, {"4", "1 2 3", " "}}));
    // The query is open on the table, at its first row, with the rows.
    EXPECT_TRUE(query.active());
    EXPECT_EQ(query.sql(), "Select * from Tickets");
    EXPECT_EQ(query.recordCount(), 4);
    EXPECT_EQ(query.recNo(), 0);
    EXPECT_EQ(query.field("ID").asInteger(), 1);
    EXPECT_EQ(query.asString("Tickets"), "1 2 3");
    EXPECT_EQ(query.asString("Tag"), "x");
}

TEST(TicketsView, LoadTicketsPageOfAMissingFileOpensTheQueryAndAppendsNothing) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection(), "delete from Tickets");
    LoadTicketsPage(1, query, dir / "missing", index);
    EXPECT_TRUE(query.active());
    EXPECT_EQ(query.recordCount(), 0);
    WriteBytes(dir / "empty", "");
    LoadTicketsPage(1, query, dir / "empty", index);
    EXPECT_EQ(db.ticketRowCount(), 0);
}

TEST(TicketsView, LoadTicketsPageBeyondTheLastPageLeavesTheTableEmpty) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    TicketLinesToTicketsFile(std::vector<std::string>(150, "1 2 3"), dir / "t");
    Dataset query(db.connection());
    LoadTicketsPage(3, query, dir / "t", index);
    EXPECT_EQ(db.ticketRowCount(), 0);
    LoadTicketsPage(2, query, dir / "t", index);
    EXPECT_EQ(db.ticketRowCount(), 50);
    EXPECT_EQ(db.ticketRows().front()[0], "101");
}

TEST(TicketsView, EmptyTicketsTable) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktwp");
    Dataset query(db.connection());
    LoadTicketsPage(1, query, dir / "t", index);
    ASSERT_EQ(db.ticketRowCount(), 1);
    EmptyTicketsTable(query);
    EXPECT_EQ(db.ticketRowCount(), 0);
    EXPECT_EQ(query.sql(), "delete from Tickets");
    EXPECT_FALSE(query.active());
    EXPECT_THROW(EmptyTicketsTable(query, "Tickets; drop table filters"), DbError);
}

TEST(TicketsView, ReloadTicketsViewCountsAndLoadsPage1) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    TicketLinesToTicketsFile(std::vector<std::string>(250, "4 5 6"), dir / "t");
    Dataset query(db.connection());
    LoadTicketsPage(3, query, dir / "t", index);  // a stale page on show
    const TicketsView view = ReloadTicketsView(query, dir / "t");
    EXPECT_EQ(view.totalPages, 3);
    EXPECT_EQ(view.ticketCount, 250);
    EXPECT_EQ(view.currentPage, 1);
    EXPECT_TRUE(view.pageLoaded);
    EXPECT_EQ(db.ticketRowCount(), 100);
    EXPECT_EQ(db.ticketRows().front(), (std::vector<std::string>{"1", "4 5 6", " "}));
    EXPECT_EQ(query.recNo(), 0);
}

TEST(TicketsView, ReloadTicketsViewOfAFileWithoutPageMarks) {
    TestDatabase db;
    TempFolder dir;
    std::string bytes;
    for (int i = 0; i < 120; ++i) bytes += "1k2k3ktw";
    WriteBytes(dir / "t", bytes);
    Dataset query(db.connection());
    const TicketsView view = ReloadTicketsView(query, dir / "t");
    EXPECT_EQ(view.totalPages, 0);
    EXPECT_EQ(view.ticketCount, 120);
    EXPECT_EQ(db.ticketRowCount(), 100);
}

TEST(TicketsView, ReloadTicketsViewOfAMissingFile) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    EXPECT_EQ(ReloadTicketsView(query, dir / "missing"), (TicketsView{0, 0, 1, true, ""}));
    EXPECT_EQ(db.ticketRowCount(), 0);
}

// The view of a lottery that becomes current: counted from the file whatever
// page was saved, the saved page kept within the pages, the table refilled; a
// file that cannot be read counts 0 with the reader's message.
TEST(TicketsView, TicketsViewAtPageCountsTheFileAndKeepsTheSavedPageWithinIt) {
    TicketsPageIndex index;  // the count the pages are read through
    const struct {
        const char* name;
        int tickets;  // -1: no file; -2: a folder in its place
        int savedPage;
        int pages, count, page;
        std::string firstId;  // of the rows shown ("" for none)
        bool refused;         // the reader's message comes back
    } cases[] = {
        {"the saved page", 250, 2, 3, 250, 2, "101", false},
        {"past the last page", 250, 20, 3, 250, 3, "201", false},
        {"never saved (0)", 250, 0, 3, 250, 1, "1", false},
        {"negative", 250, -4, 3, 250, 1, "1", false},
        {"no tickets", 0, 20, 0, 0, 1, "", false},
        {"no file", -1, 7, 0, 0, 1, "", false},
        {"a folder in place of the file", -2, 5, 0, 0, 1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase db;
        TempFolder dir;
        const std::string file = dir / "t";
        TicketLinesToTicketsFile(std::vector<std::string>(150, "9 9 9"), file);
        Dataset query(db.connection());
        LoadTicketsPage(2, query, file, index);  // a page of other tickets on show
        if (c.tickets >= 0) {
            TicketLinesToTicketsFile(std::vector<std::string>(static_cast<size_t>(c.tickets), "4 5 6"), file);
        } else {
            std::filesystem::remove(file);
            if (c.tickets == -2) std::filesystem::create_directory(file);
        }
        TicketsCountAhead countNow;  // nothing counted ahead
        const CountedTicketsView counted = TicketsViewAtPage(query, file, c.savedPage, countNow);
        EXPECT_EQ(counted.view.totalPages, c.pages);
        EXPECT_EQ(counted.view.ticketCount, c.count);
        EXPECT_EQ(counted.view.currentPage, c.page);
        EXPECT_EQ(counted.countError, c.refused ? "Failed to create a mapping file! (" + file + ": a folder)" : "");
        const Rows rows = db.ticketRows();
        EXPECT_EQ(rows.empty() ? "" : rows.front()[0], c.firstId);
        if (!rows.empty()) {
            EXPECT_EQ(rows.front()[1], "4 5 6");
        }
        EXPECT_TRUE(query.active());
    }
}

TEST(TicketsView, ReloadTicketsViewSwallowsAPageLoadError) {
    TestDatabase db;
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktwp");
    Dataset query(db.connection());
    db.connection().execute("drop table Tickets");
    db.connection().execute("create table Tickets (ID INTEGER, Tickets TEXT, Tag TEXT CHECK (Tag <> ' '))");
    const TicketsView view = ReloadTicketsView(query, dir / "t");
    EXPECT_EQ(view.totalPages, 1);
    EXPECT_EQ(view.ticketCount, 1);
    EXPECT_FALSE(view.pageLoaded);
    EXPECT_FALSE(view.pageError.empty());
    EXPECT_EQ(db.ticketRowCount(), 0);  // the load's transaction was rolled back
    EXPECT_TRUE(query.active());
    EXPECT_EQ(query.recordCount(), 0);
}

TEST(TicketsView, PageLoadWritesItsRowsInOneTransaction) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    TicketLinesToTicketsFile(std::vector<std::string>(100, "1 2 3"), dir / "t");
    Dataset query(db.connection());
    // A trigger that fails on the 50th row: no row of the page may stay.
    db.connection().execute(
        "create trigger fail50 before insert on Tickets when new.ID = 50 "
        "begin select raise(abort, 'row 50 refused'); end");
    EXPECT_THROW(LoadTicketsPage(1, query, dir / "t", index), DbError);
    EXPECT_EQ(db.ticketRowCount(), 0);
    EXPECT_EQ(query.recordCount(), 0);
}

// A page load inside a command's own transaction keeps its rows in one inner
// transaction: a failure removes the page's rows and nothing the command did before.
TEST(TicketsView, APageLoadInsideAnotherTransactionRollsBackOnlyItsOwnRows) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    TicketLinesToTicketsFile(std::vector<std::string>(100, "1 2 3"), dir / "t");
    db.connection().execute(
        "create trigger fail50 before insert on Tickets when new.ID = 50 and new.Tag <> 'kept' "
        "begin select raise(abort, 'row 50 refused'); end");
    Dataset query(db.connection());
    {
        Connection::Transaction command(db.connection());
        db.connection().execute("insert into Tickets (ID, Tickets, Tag) values (50, 'before', 'kept')");
        EXPECT_THROW(LoadTicketsPage(1, query, dir / "t", index), DbError);
        EXPECT_EQ(db.ticketRows(), (std::vector<std::vector<std::string>>{{"50", "before", "kept"}}));
        command.commit();
    }
    EXPECT_EQ(db.ticketRowCount(), 1);
    {
        Connection::Transaction command(db.connection());
        db.connection().execute("drop trigger fail50");
        LoadTicketsPage(1, query, dir / "t", index);
        EXPECT_EQ(db.ticketRowCount(), 101);
    }  // the command rolls back, and the page with it
    EXPECT_EQ(db.ticketRowCount(), 1);
}

TEST(TicketsView, ReloadTicketsPageLoadsTheCurrentPageAndLetsErrorsThrough) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    TicketLinesToTicketsFile(std::vector<std::string>(250, "4 5 6"), dir / "t");
    Dataset query(db.connection());
    ReloadTicketsPage(query, dir / "t", 2, index);
    auto rows = db.ticketRows();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front()[0], "101");
    EXPECT_EQ(rows.back()[0], "200");
    ReloadTicketsPage(query, dir / "t", 7, index);  // beyond the end: an empty table
    EXPECT_EQ(db.ticketRowCount(), 0);
}

TEST(TicketsView, LabelAndHintTexts) {
    EXPECT_EQ(PagesLabelText(3), "Total: 3 Pages.");
    EXPECT_EQ(TicketsLabelText(250), "Total: 250 Tickets.");
    // Counts of a file of more than 2^31 tickets, never shown negative.
    EXPECT_EQ(TicketsLabelText(2200000000LL), "Total: 2200000000 Tickets.");
    EXPECT_EQ(PagesLabelText(22000000), "Total: 22000000 Pages.");
    EXPECT_EQ(PageHintText(1), "Current Page: 1");
    EXPECT_EQ(kInitialPagesLabel, "Total: 0 Page.");
    EXPECT_EQ(kInitialTicketsLabel, "Total: 0 Tickets.");
}

TEST(TicketsPaging, PriorAndNextStayWithinTheCountedPages) {
    EXPECT_EQ(PriorPageTarget(1), std::nullopt);
    EXPECT_EQ(PriorPageTarget(3), 2);
    EXPECT_EQ(NextPageTarget(3, 3), std::nullopt);
    EXPECT_EQ(NextPageTarget(1, 3), 2);
    EXPECT_EQ(NextPageTarget(1, 0), std::nullopt);  // empty tickets file
}

TEST(TicketsPaging, ShowPriorAndNextPage) {
    TicketsPageIndex index;  // the count the pages are read through
    TestDatabase db;
    TempFolder dir;
    TicketLinesToTicketsFile(std::vector<std::string>(250, "4 5 6"), dir / "t");
    Dataset query(db.connection());
    int page = 1;
    EXPECT_FALSE(ShowPriorPage(query, dir / "t", page, index));
    EXPECT_EQ(page, 1);
    EXPECT_TRUE(ShowNextPage(query, dir / "t", page, 3, index));
    EXPECT_EQ(page, 2);
    EXPECT_EQ(db.ticketRows().front()[0], "101");
    EXPECT_TRUE(ShowNextPage(query, dir / "t", page, 3, index));
    EXPECT_FALSE(ShowNextPage(query, dir / "t", page, 3, index));
    EXPECT_EQ(page, 3);
    EXPECT_EQ(db.ticketRowCount(), 50);
    EXPECT_TRUE(ShowPriorPage(query, dir / "t", page, index));
    EXPECT_EQ(page, 2);
    // Stale counters: pages beyond the file's end load as an empty table.
    int stale = 4;
    EXPECT_TRUE(ShowNextPage(query, dir / "t", stale, 9, index));
    EXPECT_EQ(stale, 5);
    EXPECT_EQ(db.ticketRowCount(), 0);
}

TEST(TicketsPaging, PageChooser) {
    EXPECT_EQ(PageChooserCount(3), 3);
    EXPECT_EQ(PageChooserCount(0), 0);
    EXPECT_EQ(PageChooserCount(-1), 0);
    EXPECT_EQ(PageChooserCount(5000000000LL), INT_MAX);
    EXPECT_EQ(PageChooserItem(0), "1");
    EXPECT_EQ(PageChooserItem(2749999), "2750000");
    EXPECT_EQ(PageChooserIndex(2, 3), 1);
    EXPECT_EQ(PageChooserIndex(4, 3), -1);
    EXPECT_EQ(PageChooserIndex(1, 0), -1);
    EXPECT_EQ(PageFromChooserText("17"), 17);
    try {
        PageFromChooserText("");
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}
