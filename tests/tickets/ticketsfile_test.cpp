// counts, the page read, ticket text import and export.
#include "tickets/ticketsfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

std::vector<std::string> Lines(int n, const std::string& prefix = "") {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(prefix + std::to_string(i % 10) + " " + std::to_string((i / 10) % 10) + " 7");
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
TEST(TicketsFile, AFolderOrALinkLoopInPlaceOfTheFileIsRefusedNotCountedAsMissing) {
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
    for (const std::string name : {"folder", "loop"}) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        EXPECT_EQ(messageOf([&] { CountTicketPages(path); }), "Failed to create a mapping file! (" + path + ")");
        EXPECT_EQ(messageOf([&] { CountTickets(path); }), "File read error! (" + path + ")");
        EXPECT_EQ(messageOf([&] { ReadTicketsPage(path, 1); }), "File error! (" + path + ")");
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
        // ones (each read maps and unmaps the file, which is slow on some VMs).
        for (int page = 1; page <= pages + 2; page += (round < 20 || page + 3 > pages) ? 1 : 13) {
            ASSERT_EQ(ReadTicketsPage(path, page), ReferencePage(byPage[page], page)) << "round " << round << " page " << page;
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
    for (const std::string& source : {dir / "missing", dir / "empty"}) {
        if (source == dir / "empty") WriteBytes(source, "");
        try {
            TicketsFileToText(source, dir / "out.txt");
            FAIL() << source;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Read File Error! (" + source + ")");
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
