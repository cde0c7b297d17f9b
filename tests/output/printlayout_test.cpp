// The print file of the tickets: title block, date line, numbered rows and
// the empty lines between groups of rows.
#include "output/printlayout.h"

#include <gtest/gtest.h>

#include "outputtestutil.h"
#include "platform/convert.h"
#include "platform/textfile.h"

namespace {

using Lines = std::vector<std::string>;

// Ticket text lines as the tickets text export writes them.
Lines TicketLines(int count) {
    // Ticket i reads "i%10 2 3 " with a trailing blank, so ticket 12 is "2 2 3 ".
    Lines lines;
    for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i % 10) + " 2 3 ");
    return lines;
}

// With title and date off, the expected lines are one leading empty line and then the rows.
PrintSettings Plain(const std::string& columns, const std::string& rows, bool lines) {
    PrintSettings s;
    s.columnsText = columns;
    s.rowsText = rows;
    s.lines = lines;
    s.printTitle = false;
    s.printDate = false;
    return s;
}

// Builds the cell that PrintFileLines gives ticket number `ordinal` of TicketLines.
std::string Cell(int ordinal) { return PrintCell(ordinal, std::to_string(ordinal % 10) + " 2 3 "); }

// The text loses its outer blanks, and the ordinal is right-aligned to five places or wider,
// followed by ". ", the text and three blanks: 99999 with " 4 5 6 7 " gives "99999. 4 5 6 7   ".
TEST(PrintCell, RightAlignsTheOrdinalInFiveAndEndsInThreeBlanks) {
    EXPECT_EQ(PrintCell(7, "1 2 3 "), "    7. 1 2 3   ");
    EXPECT_EQ(PrintCell(99999, " 4 5 6 7 "), "99999. 4 5 6 7   ");
    EXPECT_EQ(PrintCell(100000, "1 2 3 "), "100000. 1 2 3   ");
    EXPECT_EQ(PrintCell(1234567, "0 0 0"), "1234567. 0 0 0   ");
}

// An empty line follows each complete group of rows only when lines is set. With 3 per row and 2
// rows per group, 7 tickets give rows 1-3 and 4-6, an empty line, then 7 alone with none after it;
// 6 tickets end with the empty line.
TEST(PrintFileLines, RowsAndGroups) {
    const struct {
        const char* what;
        int tickets;
        PrintSettings settings;
        Lines expected;
    } cases[] = {
        {"7 tickets, 3 per row, a gap after every 2nd row",
         7,
         Plain("3", "2", true),
         {"", Cell(1) + Cell(2) + Cell(3), Cell(4) + Cell(5) + Cell(6), "", Cell(7)}},
        {"6 tickets end with the gap",
         6,
         Plain("3", "2", true),
         {"", Cell(1) + Cell(2) + Cell(3), Cell(4) + Cell(5) + Cell(6), ""}},
        {"no gaps without \"Lines:\"",
         7,
         Plain("3", "1", false),
         {"", Cell(1) + Cell(2) + Cell(3), Cell(4) + Cell(5) + Cell(6), Cell(7)}},
        {"one ticket per row", 3, Plain("1", "5", true), {"", Cell(1), Cell(2), Cell(3)}},
        {"one row holds all when N is larger", 2, Plain("16", "20", true), {"", Cell(1) + Cell(2)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintFileLines(TicketLines(c.tickets), c.settings), c.expected) << c.what;
    }
}

// With a title, the lines begin with an empty line, the title after 11 blanks and another empty
// line; the date line then follows as 24 blanks, the label and the date text, with an empty line
// before the rows.
TEST(PrintFileLines, TitleAndDateLinesComeFirst) {
    PrintSettings s = Plain("1", "5", false);
    s.printTitle = true;
    s.title = "My tickets";
    s.printDate = true;
    s.dateTimeText = "6/1/2024 10:15:30";
    EXPECT_EQ(PrintFileLines({"1 2 3 "}, s), (Lines{"", "           My tickets", "",
                                                    std::string(24, ' ') + "Print datetime\xEF\xBC\x9A"
                                                                           "6/1/2024 10:15:30",
                                                    "", "    1. 1 2 3   "}));

    // An empty title still gives its 11-blank line, and with the date turned off an empty line
    // takes its place.
    s.printDate = false;
    s.title.clear();
    EXPECT_EQ(PrintFileLines({"1 2 3 "}, s), (Lines{"", std::string(11, ' '), "", "", "    1. 1 2 3   "}));
}

// An empty column or row count throws ConvertError; the row count is refused even when no group
// lines are drawn.
TEST(PrintFileLines, CountsThatAreNoIntegerAreRefused) {
    EXPECT_THROW(PrintFileLines(TicketLines(3), Plain("", "5", true)), ConvertError);
    EXPECT_THROW(PrintFileLines(TicketLines(3), Plain("3", "", false)), ConvertError);
}

struct PrintFiles : ::testing::Test {
    TestProgramFolder folder;
    std::string tickets = folder.path() + "Data/Tickets.Txt";
    std::string lotteryFolder = folder.path() + "Pick 3/";
    // The lottery folder is made before each test, and ASSERT ends the test if that fails.
    void SetUp() override { ASSERT_TRUE(MakeDirectory(lotteryFolder)); }
};

TEST_F(PrintFiles, WritesTheTicketTextAndThePrintFileByteForByte) {
    folder.writeFile("Data/Tickets.Txt", outputtest::TicketBytes({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1}));
    PrintSettings s = Plain("2", "1", true);
    s.printDate = true;
    s.dateTimeText = "1/2/2024 3:04:05 PM";
    const Lines lines = BuildPrintFile(lotteryFolder, tickets, s);
    // tmp_print.Txt gets one CRLF line per ticket, keeping the trailing blank of the ticket text;
    // the tagged second ticket is written like the others.
    EXPECT_EQ(ReadWholeFile(lotteryFolder + "tmp_print.Txt"), "1 2 3 \r\n4 5 6 \r\n7 8 9 \r\n");
    // With the title off the file begins at the date line, and with 1 row per group an empty line
    // follows each row, the last one too. The bytes after the label differ from those in the lines
    // PrintFileLines returns above.
    EXPECT_EQ(ReadWholeFile(lotteryFolder + "Tickets_Print.Txt"), std::string(24, ' ') +
                                                                      "Print datetime\xA3\xBA"
                                                                      "1/2/2024 3:04:05 PM\r\n"
                                                                      "\r\n"
                                                                      "    1. 1 2 3       2. 4 5 6   \r\n"
                                                                      "\r\n"
                                                                      "    3. 7 8 9   \r\n"
                                                                      "\r\n");
    // The returned lines match the file's six lines.
    EXPECT_EQ(lines.size(), 6u);

    // DeletePrintFiles removes both files from the lottery folder.
    DeletePrintFiles(lotteryFolder);
    EXPECT_FALSE(FileExists(lotteryFolder + "tmp_print.Txt"));
    EXPECT_FALSE(FileExists(lotteryFolder + "Tickets_Print.Txt"));
    DeletePrintFiles(lotteryFolder);  // nothing left to delete is no error
}

TEST_F(PrintFiles, NoPrintFileWithoutTicketsOrWithABadCount) {
    EXPECT_THROW(
        {
            try {
                BuildPrintFile(lotteryFolder, tickets, Plain("1", "5", true));
            } catch (const FileError& e) {
                // The FileError message names the tickets path and the system's reason, and no
                // print file is written.
                EXPECT_EQ(std::string(e.what()), "Read File Error! (" + tickets + ": No such file or directory)");
                throw;
            }
        },
        FileError);
    EXPECT_FALSE(FileExists(lotteryFolder + "Tickets_Print.Txt"));

    folder.writeFile("Data/Tickets.Txt", outputtest::TicketBytes({{1, 2, 3}}));
    // A bad count is refused before the print file is written.
    EXPECT_THROW(BuildPrintFile(lotteryFolder, tickets, Plain("", "5", true)), ConvertError);
    EXPECT_FALSE(FileExists(lotteryFolder + "Tickets_Print.Txt"));
}

TEST_F(PrintFiles, EachBuildReflectsTheCurrentTickets) {
    folder.writeFile("Data/Tickets.Txt", outputtest::TicketBytes({{1, 2, 3}}));
    BuildPrintFile(lotteryFolder, tickets, Plain("1", "5", false));
    folder.writeFile("Data/Tickets.Txt", outputtest::TicketBytes({{1, 2, 3}, {0, 0, 1}}));
    BuildPrintFile(lotteryFolder, tickets, Plain("1", "5", false));
    // The second build overwrites the print file with both current tickets, and with lines off no
    // empty line follows the rows.
    EXPECT_EQ(ReadWholeFile(lotteryFolder + "Tickets_Print.Txt"), "\r\n    1. 1 2 3   \r\n    2. 0 0 1   \r\n");
}

}  // namespace
