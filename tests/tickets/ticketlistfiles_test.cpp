// .Tck copies, text export and import, clear, clipboard text, menu.
#include "tickets/ticketlistfiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "ticketstestutil.h"

using namespace ticketstest;

TEST(TicketListFiles, ExtensionRule) {
    // The extension is added unless the name already ends in it with the same case. ".tck" and
    // ".TCK" therefore still get ".Tck" appended.
    EXPECT_EQ(WithSaveExtension("week1", ".Tck"), "week1.Tck");
    EXPECT_EQ(WithSaveExtension("week1.tck", ".Tck"), "week1.tck.Tck");
    EXPECT_EQ(WithSaveExtension("week1.TCK", ".Tck"), "week1.TCK.Tck");
    EXPECT_EQ(WithSaveExtension("week1.Tck", ".Tck"), "week1.Tck");
    // The dot in the folder name "a.b" is not taken for an extension.
    EXPECT_EQ(WithSaveExtension("/a.b/week1", ".Txt"), "/a.b/week1.Txt");
    // "ck" is shorter than ".Tck" and simply gets the extension appended.
    EXPECT_EQ(WithSaveExtension("ck", ".Tck"), "ck.Tck");
}

TEST(TicketListFiles, SaveTicketsFileCopiesByteForByteAndReplaces) {
    TempFolder dir;
    const std::string bytes = MakeTicketsBytes(1234, 4, true);
    WriteBytes(dir / "Tickets.Txt", bytes);
    // An older copy under the target name exists, to show it is overwritten.
    WriteBytes(dir / "week1.Tck", "older");
    // The return value is the path actually written, with the extension added.
    EXPECT_EQ(SaveTicketsFileCopy(dir / "Tickets.Txt", dir / "week1"), dir / "week1.Tck");
    EXPECT_EQ(ReadBytes(dir / "week1.Tck"), bytes);
    // No tickets file: nothing is written.
    EXPECT_EQ(SaveTicketsFileCopy(dir / "missing", dir / "week2"), "");
    EXPECT_FALSE(FileExists(dir / "week2.Tck"));
}

TEST(TicketListFiles, LoadTicketsFileCopiesWhateverTheFileHoldsAndReloads) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    WriteBytes(dir / "Tickets.Txt", "1k2k3ktwp");
    WriteBytes(dir / "saved.Tck", MakeTicketsBytes(150));
    auto outcome = LoadTicketsFileCommand(query, dir / "saved.Tck", dir / "Tickets.Txt");
    EXPECT_EQ(outcome.copyError, "");
    // 150 tickets make 2 pages at 100 per page, and the view starts on page 1.
    EXPECT_EQ(outcome.view, (TicketsView{2, 150, 1, true, ""}));
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), MakeTicketsBytes(150));
    // The table holds only the shown page, so 100 rows of the 150 tickets.
    EXPECT_EQ(db.ticketRowCount(), 100);
    // A file that is not a tickets file is copied all the same.
    WriteBytes(dir / "foreign.Tck", "hello");
    outcome = LoadTicketsFileCommand(query, dir / "foreign.Tck", dir / "Tickets.Txt");
    EXPECT_EQ(outcome.view.totalPages, 0);
    EXPECT_EQ(outcome.view.ticketCount, 0);
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "hello");
    // A file that cannot be copied leaves the tickets file; the view reloads from it.
    WriteBytes(dir / "Tickets.Txt", "1k2k3ktwp");
    outcome = LoadTicketsFileCommand(query, dir / "nowhere.Tck", dir / "Tickets.Txt");
    // A failed copy is reported in copyError instead of being thrown.
    EXPECT_NE(outcome.copyError, "");
    EXPECT_EQ(outcome.view.ticketCount, 1);
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "1k2k3ktwp");
    // Each row holds the ID, the numbers joined by blanks, and a blank for an untagged ticket.
    EXPECT_EQ(db.ticketRows(), (std::vector<std::vector<std::string>>{{"1", "1 2 3", " "}}));
    // An empty .Tck gives an empty tickets file.
    WriteBytes(dir / "empty.Tck", "");
    outcome = LoadTicketsFileCommand(query, dir / "empty.Tck", dir / "Tickets.Txt");
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "");
    EXPECT_EQ(outcome.view.ticketCount, 0);
}

TEST(TicketListFiles, SaveToTxtFile) {
    TempFolder dir;
    // A missing tickets file makes the export unavailable. Asking for it anyway returns an empty
    // path and creates nothing.
    EXPECT_FALSE(SaveToTextAvailable(dir / "Tickets.Txt"));
    EXPECT_EQ(SaveTicketsToTextFile(dir / "Tickets.Txt", dir / "out"), "");
    EXPECT_FALSE(FileExists(dir / "out.Txt"));
    WriteBytes(dir / "Tickets.Txt", "1k2k3ktw4k5k6kywp");
    EXPECT_TRUE(SaveToTextAvailable(dir / "Tickets.Txt"));
    EXPECT_EQ(SaveTicketsToTextFile(dir / "Tickets.Txt", dir / "out"), dir / "out.Txt");
    // Each ticket becomes its numbers, each followed by a blank, then CR LF. The second ticket's
    // tag is not written.
    EXPECT_EQ(ReadBytes(dir / "out.Txt"), "1 2 3 \r\n4 5 6 \r\n");
    // An existing but empty tickets file raises; the chosen file stays as it was.
    WriteBytes(dir / "Tickets.Txt", "");
    EXPECT_THROW(SaveTicketsToTextFile(dir / "Tickets.Txt", dir / "out.Txt"), FileError);
    EXPECT_EQ(ReadBytes(dir / "out.Txt"), "1 2 3 \r\n4 5 6 \r\n");
}

TEST(TicketListFiles, LoadFromTxtFile) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    WriteBytes(dir / "in.Txt", "1 2 3 \r\n4 5 6 \r\n");
    WriteBytes(dir / "Tickets.Txt", "9k9k9kywp");
    const auto view = LoadTicketsFromTextCommand(query, dir / "in.Txt", dir / "Tickets.Txt");
    // The two text lines give two tickets on one page. The old tagged ticket is gone.
    EXPECT_EQ(view, (TicketsView{1, 2, 1, true, ""}));
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "1k2k3ktw4k5k6ktwp");
    // A file that cannot be read: the error passes, the table is already empty,
    // the old tickets file stays.
    EXPECT_THROW(LoadTicketsFromTextCommand(query, dir / "nothing.Txt", dir / "Tickets.Txt"), FileError);
    // The table is emptied before the read fails, so it stays empty after the throw.
    EXPECT_EQ(db.ticketRowCount(), 0);
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "1k2k3ktw4k5k6ktwp");
}

// A chosen file that cannot be read is named with why; the tickets file stays.
TEST(TicketListFiles, AChosenFileThatCannotBeReadIsNamedWithWhy) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    std::filesystem::create_directory(dir / "folder");
    ::mkfifo((dir / "fifo").c_str(), 0644);  // refused, not waited on for a writer
    const struct {
        std::string path, message;
    } cases[] = {
        {dir / "missing", "Cannot open file \"" + dir / "missing" + "\". The file does not exist."},
        {dir / "folder", "Cannot read file \"" + dir / "folder" + "\". (a folder)"},
        {dir / "fifo", "Cannot read file \"" + dir / "fifo" + "\". (a FIFO)"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        // The tickets file is rewritten on each pass, so both commands start from the same bytes.
        WriteBytes(dir / "Tickets.Txt", "1k2k3ktwp");
        // The copy command reports through copyError, while the import below throws FileError with
        // the same text.
        EXPECT_EQ(LoadTicketsFileCommand(query, path, dir / "Tickets.Txt").copyError, message);
        try {
            LoadTicketsFromTextCommand(query, path, dir / "Tickets.Txt");
            ADD_FAILURE() << "imported";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "1k2k3ktwp");
    }
}

TEST(TicketListFiles, ClearAllTickets) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    WriteBytes(dir / "Tickets.Txt", "1k2k3ktwp");
    // The table is loaded first, so the clear has rows to remove.
    ReloadTicketsView(query, dir / "Tickets.Txt");
    // Clearing deletes the tickets file and empties the table. The view shows 0 pages and 0
    // tickets on page 1.
    EXPECT_EQ(ClearAllTicketsCommand(query, dir / "Tickets.Txt"), (TicketsView{0, 0, 1, true, ""}));
    EXPECT_FALSE(FileExists(dir / "Tickets.Txt"));
    EXPECT_EQ(db.ticketRowCount(), 0);
    // A second clear with no file still succeeds and reports 0 tickets.
    EXPECT_EQ(ClearAllTicketsCommand(query, dir / "Tickets.Txt").ticketCount, 0);  // no file
    // The question keeps its trailing blank.
    EXPECT_EQ(kClearAllQuestion, "Clear All Tickets? ");
}

TEST(TicketListFiles, ClipboardTextOfSelectedRows) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    WriteBytes(dir / "Tickets.Txt", "1k2k3ktw4k5k6kyw7k8k9ktwp");
    ReloadTicketsView(query, dir / "Tickets.Txt");
    // Rows come out in ascending index order whatever order is asked, and index 9 beyond the three
    // rows is skipped. Each line is ID, tab, numbers, tab, tag, then CR LF, and the second
    // ticket's tag shows as "x".
    EXPECT_EQ(SelectedTicketRowsText(query, {2, 0, 1, 9}), "3\t7 8 9\t \r\n1\t1 2 3\t \r\n2\t4 5 6\tx\r\n");
    // Copying rows to text does not rewrite the tickets file.
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "1k2k3ktw4k5k6kyw7k8k9ktwp");
}

TEST(TicketListFiles, MenuEnabling) {
    const auto none = TicketsMenuEnabled(0, 1);
    // With a first argument of 0 every entry is off, even though the second argument is 1.
    EXPECT_EQ(none, TicketsMenuState{});
    const auto some = TicketsMenuEnabled(3, 0);
    EXPECT_TRUE(some.gotoPage && some.saveTicketsFile && some.saveToTxtFile && some.sortNumbers && some.copySelected &&
                some.numbersHits && some.deleteXTag && some.deleteBlankTag && some.clearAllTickets);
    // addBonusNumber stays off when the second argument is 0 and comes on at 2.
    EXPECT_FALSE(some.addBonusNumber);
    EXPECT_TRUE(TicketsMenuEnabled(1, 2).addBonusNumber);
}
