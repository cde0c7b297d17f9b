// counts, the page read, ticket text import and export.
#include "tickets/ticketsfile.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketspages.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <thread>

#include <sys/stat.h>

#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

std::vector<std::string> Lines(int n, const std::string& prefix = "") {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(prefix + std::to_string(i % 10) + " " + std::to_string((i / 10) % 10) + " 7");
    return lines;
}

std::vector<TicketRow> ReferencePage(const std::vector<RefTicket>& tickets, int page) {
    std::vector<TicketRow> rows;
    int id = (page - 1) * 100;
    for (const auto& t : tickets) {
        if (t.page != page) continue;
        rows.push_back({++id, JoinRef(t.numbers), t.tagged});
        if (rows.size() == 100) break;
    }
    return rows;
}

}  // namespace

TEST(TicketsFile, CountsOfMissingAndEmptyFilesAreZero) {
    TempFolder dir;
    EXPECT_EQ(CountTicketPages(dir / "missing"), 0);
    EXPECT_EQ(CountTickets(dir / "missing"), 0);
    WriteBytes(dir / "empty", "");
    EXPECT_EQ(CountTicketPages(dir / "empty"), 0);
    EXPECT_EQ(CountTickets(dir / "empty"), 0);
    EXPECT_TRUE(ReadTicketsPage(dir / "missing", 1).empty());
    EXPECT_TRUE(ReadTicketsPage(dir / "empty", 1).empty());
}

// Something at the tickets file's path that is no file to read is not a
// missing file: the readers refuse it with their messages, naming the path.
TEST(TicketsFile, AFolderALinkLoopOrAFifoInPlaceOfTheFileIsRefusedNotCountedAsMissing) {
    TempFolder dir;
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "loop", dir / "loop");
    const auto messageOf = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    ::mkfifo((dir / "fifo").c_str(), 0644);  // refused, not waited on for a writer
    const std::pair<std::string, std::string> cases[] = {
        {"folder", "a folder"}, {"loop", "a loop of symbolic links"}, {"fifo", "a FIFO"}};
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        const std::string place = " (" + dir / name + ": " + why + ")";
        EXPECT_EQ(messageOf([&] { CountTicketPages(dir / name); }), "Failed to create a mapping file!" + place);
        EXPECT_EQ(messageOf([&] { CountTickets(dir / name); }), "File read error!" + place);
        EXPECT_EQ(messageOf([&] { ReadTicketsPage(dir / name, 1); }), "File error!" + place);
    }
    // A link that leads nowhere is a missing file.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    EXPECT_EQ(CountTickets(dir / "dangling"), 0);
}

TEST(TicketsFile, CountsArePlainByteCounts) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktw4k5k6kywp");
    EXPECT_EQ(CountTicketPages(dir / "t"), 1);
    EXPECT_EQ(CountTickets(dir / "t"), 2);
    // A foreign file: only "p" and "w" bytes matter.
    WriteBytes(dir / "f", "hello world, pp");
    EXPECT_EQ(CountTicketPages(dir / "f"), 2);
    EXPECT_EQ(CountTickets(dir / "f"), 1);
}

TEST(TicketsFile, PageMarksAt100_101_200_250Tickets) {
    TempFolder dir;
    for (int n : {100, 101, 200, 250}) {
        const std::string path = dir / ("t" + std::to_string(n));
        TicketLinesToTicketsFile(Lines(n), path);
        const std::string bytes = ReadBytes(path);
        EXPECT_EQ(CountTickets(path), n);
        EXPECT_EQ(CountTicketPages(path), (n + 99) / 100);
        // A "p" right after every 100th "w", and at the end of a partial page.
        int tickets = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == 'w') {
                ++tickets;
                const bool markDue = tickets % 100 == 0 || tickets == n;
                EXPECT_EQ(i + 1 < bytes.size() && bytes[i + 1] == 'p', markDue) << n << " tickets, ticket " << tickets;
            }
        }
        EXPECT_EQ(bytes.back(), 'p');
    }
    // 100 tickets: one page, no final mark after the one that closes it.
    const std::string b100 = ReadBytes(dir / "t100");
    EXPECT_EQ(b100.substr(b100.size() - 3), "twp");
    // 101 tickets: page 2 holds ticket 101 with ID 101.
    const auto page2 = ReadTicketsPage(dir / "t101", 2);
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0], (TicketRow{101, "0 0 7", false}));
    EXPECT_EQ(ReadTicketsPage(dir / "t101", 1).size(), 100u);
    EXPECT_EQ(ReadTicketsPage(dir / "t250", 3).size(), 50u);
    EXPECT_EQ(ReadTicketsPage(dir / "t250", 3).front().id, 201);
    EXPECT_EQ(ReadTicketsPage(dir / "t250", 3).back(), (TicketRow{250, "9 4 7", false}));
    EXPECT_TRUE(ReadTicketsPage(dir / "t250", 4).empty());  // beyond the last page
    EXPECT_TRUE(ReadTicketsPage(dir / "t250", 0).empty());
}

TEST(TicketsFile, PageReadEdgeCases) {
    TempFolder dir;
    // Leading zeros; blanks and CR end numbers, LF skipped.
    WriteBytes(dir / "a", "01k02k03ktw");
    EXPECT_EQ(ReadTicketsPage(dir / "a", 1), (std::vector<TicketRow>{{1, "1 2 3", false}}));
    WriteBytes(dir / "b", "1 2 3\r\ntw");
    EXPECT_EQ(ReadTicketsPage(dir / "b", 1), (std::vector<TicketRow>{{1, "1 2 3", false}}));
    // A ticket without a tag letter shows the tag before it, "x" at the start.
    WriteBytes(dir / "c", "1k2k3kw4k5k6ktw7k8k9kwp");
    EXPECT_EQ(ReadTicketsPage(dir / "c", 1),
              (std::vector<TicketRow>{{1, "1 2 3", true}, {2, "4 5 6", false}, {3, "7 8 9", false}}));
    EXPECT_EQ(ReadTicketsPage(dir / "c", 1)[0].tagText(), "x");
    EXPECT_EQ(ReadTicketsPage(dir / "c", 1)[1].tagText(), " ");
    // A ticket with no numbers: an empty Tickets text.
    WriteBytes(dir / "d", "twp");
    EXPECT_EQ(ReadTicketsPage(dir / "d", 1), (std::vector<TicketRow>{{1, "", false}}));
}

TEST(TicketsFile, FileWithoutPageMarksShowsItsFirst100AsPage1) {
    TempFolder dir;
    std::string bytes;
    for (int i = 0; i < 250; ++i) bytes += std::to_string(i % 10) + "k1k2ktw";
    WriteBytes(dir / "t", bytes);
    EXPECT_EQ(CountTicketPages(dir / "t"), 0);
    EXPECT_EQ(CountTickets(dir / "t"), 250);
    const auto rows = ReadTicketsPage(dir / "t", 1);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.back(), (TicketRow{100, "9 1 2", false}));
    EXPECT_TRUE(ReadTicketsPage(dir / "t", 2).empty());
}

TEST(TicketsFile, PageOfMoreThan100TicketsShowsItsFirst100) {
    TempFolder dir;
    std::string bytes = "1kywp";
    for (int i = 0; i < 150; ++i) bytes += "5k6kw";
    bytes += "p";
    WriteBytes(dir / "t", bytes);
    const auto rows = ReadTicketsPage(dir / "t", 2);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front(), (TicketRow{101, "5 6", true}));  // the tag of the ticket before carries over the mark
    EXPECT_EQ(rows.back().id, 200);
}

TEST(TicketsFile, TicketStraddlingAPageMarkIsReadWhole) {
    TempFolder dir;
    WriteBytes(dir / "t", "1ktwp2kp3ktwp");
    EXPECT_EQ(ReadTicketsPage(dir / "t", 1), (std::vector<TicketRow>{{1, "1", false}}));
    EXPECT_TRUE(ReadTicketsPage(dir / "t", 2).empty());
    EXPECT_EQ(ReadTicketsPage(dir / "t", 3), (std::vector<TicketRow>{{201, "2 3", false}}));
}

TEST(TicketsFile, PageReadAgreesWithAFullScanOnRandomFiles) {
    TempFolder dir;
    std::mt19937 rng(5);
    const std::string alphabet = "0123456789kkkkkkkkttyywwwwp \r\n";
    for (int round = 0; round < 40; ++round) {
        std::string bytes(round < 20 ? 3000 : 30000, ' ');
        for (auto& c : bytes) c = alphabet[rng() % alphabet.size()];
        if (round % 3 == 0) {  // sparse page marks: pages of more than 100 tickets
            for (auto& c : bytes)
                if (c == 'p' && rng() % 8) c = 'k';
        }
        const std::string path = dir / "r";
        WriteBytes(path, bytes);
        const int pages = static_cast<int>(std::count(bytes.begin(), bytes.end(), 'p'));
        std::map<int, std::vector<RefTicket>> byPage;
        for (auto& t : ReferenceRead(bytes, true)) byPage[t.page].push_back(std::move(t));
        // Every page of the small files; a sample and the last ones of the large
        // ones. Every other round counts the file in pieces of a few bytes.
        SetTicketsPieceSizeForTesting(round % 2 ? 1 + round % 7 : 0);
        TicketsPageIndex index = TicketsPageIndex::countOf(path, "x");
        EXPECT_EQ(index.tickets(), std::count(bytes.begin(), bytes.end(), 'w')) << "round " << round;
        EXPECT_EQ(index.pages(), pages) << "round " << round;
        for (int page = 1; page <= pages + 2; page += (round < 20 || page + 3 > pages) ? 1 : 13) {
            ASSERT_EQ(index.readPage(path, page, "x"), ReferencePage(byPage[page], page))
                << "round " << round << " page " << page;
        }
        EXPECT_EQ(ReadTicketsPage(path, pages), ReferencePage(byPage[pages], pages)) << "round " << round;
        SetTicketsPieceSizeForTesting(0);
    }
}

// The count keeps where each page starts, with the tag in force there, across
// the edges of the read buffer: a page mark just after a buffer ends, a page
// whose first ticket has no tag letter of its own after a tagged one, a ticket
// cut by the buffer's end and one that straddles a page mark.
TEST(TicketsFile, PagesAndTicketsAcrossTheEdgesOfTheReadBuffer) {
    TempFolder dir;
    std::string bytes;
    for (int i = 0; i < 99; ++i) bytes += "1k2k3k4ktw";
    bytes += "9k9k9k9kywp";  // page 1 ends with a tagged ticket (1001 bytes)
    bytes += "5k6k7k8kw";    // page 2 starts with a ticket without a tag letter
    for (int i = 0; i < 98; ++i) bytes += "2k3k4k5ktw";
    bytes += "3k3kp4k4ktwp";          // its last ticket straddles a mark: it counts on page 3
    bytes += "7k7k7k7ktw6k6k6k6kyw";  // page 4, no closing mark
    const std::string path = dir / "t";
    WriteBytes(path, bytes);
    std::map<int, std::vector<RefTicket>> byPage;
    for (auto& t : ReferenceRead(bytes, true)) byPage[t.page].push_back(std::move(t));
    ASSERT_EQ(byPage[2].size(), 98u + 1);
    ASSERT_TRUE(byPage[2].front().tagged);
    for (const std::size_t pieceSize : {0, 1, 2, 3, 7, 999, 1000, 1001, 1002, 1005, 1010, 2000, 2010, 4096}) {
        SetTicketsPieceSizeForTesting(pieceSize);
        TicketsPageIndex index = TicketsPageIndex::countOf(path, "x");
        EXPECT_EQ(index.tickets(), 202) << pieceSize;
        EXPECT_EQ(index.pages(), 3) << pieceSize;
        for (int page = 1; page <= 5; ++page) {
            EXPECT_EQ(index.readPage(path, page, "x"), ReferencePage(byPage[page], page))
                << pieceSize << ", page " << page;
        }
    }
    SetTicketsPieceSizeForTesting(0);
    EXPECT_EQ(ReadTicketsPage(path, 2).front(), (TicketRow{101, "5 6 7 8", true}));
    EXPECT_EQ(ReadTicketsPage(path, 3), (std::vector<TicketRow>{{201, "3 3 4 4", false}}));
    EXPECT_EQ(ReadTicketsPage(path, 4), (std::vector<TicketRow>{{301, "7 7 7 7", false}, {302, "6 6 6 6", true}}));
}

// A count kept for paging reads each page with one pread while the file is the
// one counted, and counts a file put in its place (or its absence) anew.
TEST(TicketsFile, APageIndexCountsAFileThatReplacedTheCountedOneAnew) {
    TempFolder dir;
    const std::string path = dir / "t";
    TicketLinesToTicketsFile(Lines(250), path);
    TicketsPageIndex index = TicketsPageIndex::countOf(path, "x");
    EXPECT_EQ(index.tickets(), 250);
    EXPECT_EQ(index.pages(), 3);
    EXPECT_EQ(index.readPage(path, 3, "x").size(), 50u);
    TicketLinesToTicketsFile(Lines(120, "9 "), path);  // replaced, as every rewrite replaces it
    const auto page2 = index.readPage(path, 2, "x");
    ASSERT_EQ(page2.size(), 20u);
    EXPECT_EQ(page2.front(), (TicketRow{101, "9 0 0 7", false}));
    EXPECT_EQ(index.tickets(), 120);
    EXPECT_EQ(index.pages(), 2);
    EXPECT_TRUE(index.readPage(path, 3, "x").empty());
    index.update(path, "x");  // unchanged: nothing to count
    EXPECT_EQ(index.tickets(), 120);
    DeleteFileIfExists(path);
    EXPECT_TRUE(index.readPage(path, 1, "x").empty());
    EXPECT_EQ(index.tickets(), 0);
    EXPECT_EQ(index.pages(), 0);
}

// The count the start makes on a worker thread is the file's count when it is
// taken: the file as it is then, another path counted anew, a file that cannot
// be read refused with the message of a count made then. The pause lets the
// count ahead end before the file changes, where a stale count would show.
TEST(TicketsFile, ACountMadeAheadIsTakenOnlyWhileItIsTheCountOfTheFile) {
    TempFolder dir;
    const std::string path = dir / "t";
    TicketLinesToTicketsFile(Lines(250), path);
    const auto countOf = [](TicketsPageIndex index) { return std::pair(index.tickets(), index.pages()); };
    {
        TicketsCountAhead ahead;
        ahead.start(path);
        EXPECT_EQ(countOf(ahead.take(path, "x")), std::pair(250LL, 3LL));
        TicketLinesToTicketsFile(Lines(120), path);
        EXPECT_EQ(countOf(ahead.take(path, "x")), std::pair(120LL, 2LL)) << "a count is taken once";
    }
    {
        TicketsCountAhead ahead;
        ahead.start(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        TicketLinesToTicketsFile(Lines(30), path);  // replaced after the count
        EXPECT_EQ(countOf(ahead.take(path, "x")), std::pair(30LL, 1LL));
    }
    {
        TicketsCountAhead ahead;
        ahead.start(path);
        TicketLinesToTicketsFile(Lines(101), dir / "other");
        EXPECT_EQ(countOf(ahead.take(dir / "other", "x")), std::pair(101LL, 2LL));
    }
    {
        TicketsCountAhead ahead;
        ahead.start(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        DeleteFileIfExists(path);
        EXPECT_EQ(countOf(ahead.take(path, "x")), std::pair(0LL, 0LL));
        fs::create_directory(path);
        ahead.start(path);
        EXPECT_THROW(ahead.take(path, "Failed to count"), FileError);
        try {
            ahead.take(path, "Failed to count");
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("Failed to count"), std::string::npos) << e.what();
        }
    }
}

// The text import reads its text in pieces of whole lines: a CR LF, a CR and
// an LF each end one line wherever the buffer's edge falls.
TEST(TicketsFile, TextImportAcrossTheEdgesOfTheReadBuffer) {
    TempFolder dir;
    const std::string text = "1 2 3\r\n4 5 6\r7 8 9\n\n\r\n 12 3 \r\r\n4444444444444 5\n6";
    WriteBytes(dir / "in.txt", text);
    TextToTicketsFile(dir / "in.txt", dir / "whole");
    const std::string whole = ReadBytes(dir / "whole");
    EXPECT_EQ(whole, "1k2k3ktw4k5k6ktw7k8k9ktwtwtw1k2k3ktwtw4k4k4k4k4k4k4k4k4k4k4k4k4k5ktw6ktwp");
    for (const std::size_t pieceSize : {1, 2, 3, 4, 5, 6, 7, 8, 13, 16}) {
        SetTicketsPieceSizeForTesting(pieceSize);
        TextToTicketsFile(dir / "in.txt", dir / "t");
        SetTicketsPieceSizeForTesting(0);
        EXPECT_EQ(ReadBytes(dir / "t"), whole) << pieceSize;
    }
}

// The Pick 4 lines as the export writes them ("1 2 3 4 " and CR LF) are read
// many at a time: among lines of nearly their shape, in pieces of any size,
// and in a run longer than the import writes in one step (65,536 lines), the
// import writes what reading each line by itself writes.
TEST(TicketsFile, TextImportReadsPick4LinesAsAnyLine) {
    TempFolder dir;
    const std::vector<std::string> shapes = {"1 2 3 4 \r\n",  "0 9 5 5 \r\n",  "1 2 3 4\r\n",    "1 2 3 4 \n",
                                             "1 2 3 4 \r",    "1 2 x 4 \r\n",  "1 2 3 4 5 \r\n", " 1 2 3 4\r\n",
                                             "1 2 3 4  \r\n", "1\t2 3 4 \r\n", "12 3 4 5 \r\n",  "\r\n"};
    std::mt19937 rng(46);
    std::string mixed, longRun;
    for (int i = 0; i < 3000; ++i) mixed += shapes[rng() % 4 == 0 ? rng() % shapes.size() : rng() % 2];
    for (int i = 0; i < 70000; ++i) longRun += shapes[rng() % 2];
    longRun += shapes[2];
    for (const std::string& text : {mixed, longRun}) {
        WriteBytes(dir / "in.txt", text);
        TicketLinesToTicketsFile(SplitLines(text), dir / "by-line");
        const std::string byLine = ReadBytes(dir / "by-line");
        for (const std::size_t pieceSize : {0, 7, 10, 64, 4096}) {
            SetTicketsPieceSizeForTesting(pieceSize);
            TextToTicketsFile(dir / "in.txt", dir / "t");
            SetTicketsPieceSizeForTesting(0);
            EXPECT_EQ(ReadBytes(dir / "t"), byLine) << pieceSize << ", " << text.size() << " bytes";
        }
    }
}

TEST(TicketsFile, TextToTicketsFileWritesTheFormat) {
    TempFolder dir;
    WriteBytes(dir / "in.txt", "1 2 3 \r\n4 5 6 \r\n");
    TextToTicketsFile(dir / "in.txt", dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktw4k5k6ktwp");
    // Any line end; a last line without one; blank lines; trimming; two-digit
    // numbers split into digits; a non-digit character reads as 0.
    WriteBytes(dir / "in.txt", "1 2 3\r4 5 6\n\n   \r\n\t12 3\t\r\n7a8\r\n9 9 9");
    TextToTicketsFile(dir / "in.txt", dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktw4k5k6ktwtwtw1k2k3ktw7k0k8ktw9k9k9ktwp");
    EXPECT_EQ(CountTickets(dir / "t"), 7);
    // No byte of the text can forge the format's letters.
    WriteBytes(dir / "in.txt", "1wp2ty\r\n");
    TextToTicketsFile(dir / "in.txt", dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k0k0k2k0k0ktwp");
    // An empty text file gives an empty tickets file.
    WriteBytes(dir / "in.txt", "");
    TextToTicketsFile(dir / "in.txt", dir / "t");
    EXPECT_TRUE(FileExists(dir / "t"));
    EXPECT_EQ(ReadBytes(dir / "t"), "");
}

TEST(TicketsFile, TextImportOfAMissingFileKeepsTheOldTicketsFile) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktwp");
    EXPECT_THROW(TextToTicketsFile(dir / "missing.txt", dir / "t"), FileError);
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktwp");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t"});
}

TEST(TicketsFile, TextImportOfTheTicketsFileItself) {
    TempFolder dir;
    WriteBytes(dir / "t", "1 2 3\r\n4 5 6");
    TextToTicketsFile(dir / "t", dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktw4k5k6ktwp");
}

TEST(TicketsFile, TicketLinesToTicketsFile) {
    TempFolder dir;
    TicketLinesToTicketsFile({"3 5 7", "", " 1 2 4 12 "}, dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "3k5k7ktwtw1k2k4k1k2ktwp");
    TicketTextToTicketsFile("1 2 3\r\n", dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktwp");
}

TEST(TicketsFile, TicketsFileToTextWritesTheTicketText) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktw4k5k6kywp");
    TicketsFileToText(dir / "t", dir / "out.txt");
    EXPECT_EQ(ReadBytes(dir / "out.txt"), "1 2 3 \r\n4 5 6 \r\n");
    WriteBytes(dir / "t", "01k02k03k12kywtw");
    TicketsFileToText(dir / "t", dir / "out.txt");
    EXPECT_EQ(ReadBytes(dir / "out.txt"), "1 2 3 12 \r\n\r\n");
}

TEST(TicketsFile, TicketsFileToTextOfAMissingOrEmptyFileRaisesAndKeepsTheTarget) {
    TempFolder dir;
    WriteBytes(dir / "out.txt", "keep me");
    WriteBytes(dir / "empty", "");
    const std::pair<std::string, std::string> cases[] = {{dir / "missing", "No such file or directory"},
                                                         {dir / "empty", "the file is empty"}};
    for (const auto& [source, why] : cases) {
        try {
            TicketsFileToText(source, dir / "out.txt");
            FAIL() << source;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Read File Error! (" + source + ": " + why + ")");
        }
        EXPECT_EQ(ReadBytes(dir / "out.txt"), "keep me");
    }
}

TEST(TicketsFile, TextRoundTripKeepsOneDigitTicketsClearsTagsSplitsTwoDigitNumbers) {
    TempFolder dir;
    WriteBytes(dir / "t", "3k1k2kyw4k5k6ktw7k8k12kywp");
    TicketsFileToText(dir / "t", dir / "x.txt");
    TextToTicketsFile(dir / "x.txt", dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "3k1k2ktw4k5k6ktw7k8k1k2ktwp");
}

TEST(TicketsFile, LargeRoundTrip) {
    TempFolder dir;
    const std::string bytes = MakeTicketsBytes(123457, 4);
    WriteBytes(dir / "t", bytes);
    TicketsFileToText(dir / "t", dir / "x.txt");
    TextToTicketsFile(dir / "x.txt", dir / "t2");
    EXPECT_EQ(ReadBytes(dir / "t2"), bytes);
    EXPECT_EQ(CountTickets(dir / "t2"), 123457);
    EXPECT_EQ(CountTicketPages(dir / "t2"), 1235);
    const auto last = ReadTicketsPage(dir / "t2", 1235);
    ASSERT_EQ(last.size(), 57u);
    EXPECT_EQ(last.back().id, 123457);
}
