// The formatted export of the tickets in its four line layouts.
#include "output/formatexport.h"

#include <gtest/gtest.h>

#include "outputtestutil.h"
#include "platform/textfile.h"

namespace {

using outputtest::TicketBytes;

TEST(ExportLine, TheFourLayouts) {
    const std::vector<int> ticket = {1, 2, 3};
    EXPECT_EQ(ExportLine(0, 7, ticket), "1 2 3");
    EXPECT_EQ(ExportLine(1, 7, ticket), "1-2-3");
    EXPECT_EQ(ExportLine(2, 7, ticket), "7. 1 2 3");
    EXPECT_EQ(ExportLine(3, 7, ticket), "7. 1-2-3");
    EXPECT_EQ(ExportLine(3, 12, std::vector<int>{10, 2, 35, 4}), "12. 10-2-35-4");
    EXPECT_EQ(ExportLine(1, 1, {}), "");
    EXPECT_EQ(ExportLine(2, 1, {}), "1.");
    EXPECT_EQ(ExportLine(3, 1, {}), "1.");
    EXPECT_EQ(ExportLine(4, 1, ticket), "");
    EXPECT_EQ(ExportLayoutNames(), (std::vector<std::string>{"XX XX XX XX XX XX", "XX-XX-XX-XX-XX-XX",
                                                             "NO. XX XX XX XX XX XX", "NO. XX-XX-XX-XX-XX-XX"}));
}

TEST(FormattedExportText, EveryTicketByteForByte) {
    // A tagged ticket, a bonus number written with a leading zero, a page mark,
    // and numbers after the last "w" that belong to no ticket.
    const std::string bytes = "1k2k3ktw4k5k6kywp7k8k05ktw9k";
    const struct {
        int layout;
        std::string text;
    } cases[] = {
        {0, "1 2 3\r\n4 5 6\r\n7 8 5\r\n"},
        {1, "1-2-3\r\n4-5-6\r\n7-8-5\r\n"},
        {2, "1. 1 2 3\r\n2. 4 5 6\r\n3. 7 8 5\r\n"},
        {3, "1. 1-2-3\r\n2. 4-5-6\r\n3. 7-8-5\r\n"},
    };
    // The page mark before "7k" neither ends a ticket nor takes an ordinal, so the third ticket is
    // still numbered 3.
    for (const auto& c : cases) EXPECT_EQ(FormattedExportText(bytes, c.layout), c.text) << c.layout;
    EXPECT_EQ(FormattedExportText("", 2), "");
    // A newline byte ends the export, so the ticket after it is not written.
    EXPECT_EQ(FormattedExportText("1k2k3ktw\n4k5k6ktw", 0), "1 2 3\r\n");
    // The explicit length 17 keeps the NUL byte and the 8 bytes after it in the string; the export
    // still stops at the NUL and writes only the first ticket.
    EXPECT_EQ(FormattedExportText(std::string("1k2k3ktw\0"
                                              "4k5k6ktw",
                                              17),
                                  0),
              "1 2 3\r\n");
}

TEST(FormattedExportPath, AppendsTxtUnlessTheNameEndsInIt) {
    const struct {
        std::string chosen, path;
    } cases[] = {
        {"/home/u/tickets", "/home/u/tickets.txt"},     {"/home/u/tickets.txt", "/home/u/tickets.txt"},
        {"/home/u/tickets.Txt", "/home/u/tickets.Txt"}, {"/home/u/tickets.TXT", "/home/u/tickets.TXT.txt"},
        {"/home/u/my.set/t", "/home/u/my.set/t.txt"},   {"a", "a.txt"},
    };
    // Only a name ending in ".txt" or ".Txt" is kept as chosen; ".TXT" still gets ".txt" appended,
    // and a dot in a folder name does not count as an extension.
    for (const auto& c : cases) EXPECT_EQ(FormattedExportPath(c.chosen), c.path);
}

// The tickets file sits under Data/, with the intermediate copy and the export beside the folder
// root, all inside a fresh folder per test.
struct ExportFiles : ::testing::Test {
    TestProgramFolder folder;
    std::string tickets = folder.path() + "Data/Tickets.Txt";
    std::string copy = folder.path() + "tmp.Txt";
    std::string output = folder.path() + "out.txt";
};

TEST_F(ExportFiles, ExportsTheCurrentTicketsThroughACopy) {
    folder.writeFile("Data/Tickets.Txt", TicketBytes({{1, 2, 3}}));
    ExportTickets(tickets, copy, 3, output);
    EXPECT_EQ(ReadWholeFile(output), "1. 1-2-3\r\n");
    // The export reads through the copy: afterwards the copy holds the tickets file's exact bytes.
    EXPECT_EQ(ReadWholeFile(copy), ReadWholeFile(tickets));

    // A second export overwrites the output; the tagged first ticket and the ticket of zeros are
    // written like any other.
    folder.writeFile("Data/Tickets.Txt", TicketBytes({{4, 5, 6, 7}, {0, 0, 0, 1}}, {0}));
    ExportTickets(tickets, copy, 0, output);
    EXPECT_EQ(ReadWholeFile(output), "4 5 6 7\r\n0 0 0 1\r\n");
}

TEST_F(ExportFiles, AnEmptyTicketsFileGivesAnEmptyExport) {
    folder.writeFile("Data/Tickets.Txt", "");
    ExportTickets(tickets, copy, 2, output);
    // Even with no tickets the output file is created, empty.
    EXPECT_TRUE(FileExists(output));
    EXPECT_EQ(ReadWholeFile(output), "");
}

TEST_F(ExportFiles, AMissingTicketsFileExportsNothing) {
    folder.writeFile("out.txt", "earlier export\r\n");
    folder.writeFile("tmp.Txt", TicketBytes({{9, 9, 9}}));  // an earlier copy is not exported
    EXPECT_THROW(
        {
            try {
                ExportTickets(tickets, copy, 0, output);
            } catch (const FileError& e) {
                // The message is checked inside the catch and the exception rethrown, so
                // EXPECT_THROW still sees its type.
                EXPECT_STREQ(e.what(), "Can't copy the tickets file!");
                throw;
            }
        },
        FileError);
    // The earlier output is untouched, and the stale copy was not exported in its place.
    EXPECT_EQ(ReadWholeFile(output), "earlier export\r\n");
}

}  // namespace
