// The format building blocks: byte counting, the reader rules as the walk
// reads them, the writer rules, the reading in pieces.
#include "tickets/ticketbytes.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "support/childpeak.h"
#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

RefTicket FromScanned(const ScannedTicket& t) {
    return {std::vector<long long>(t.numbers, t.numbers + t.count), t.tagged, t.hasT, t.hasY, static_cast<int>(t.page)};
}

// Every ticket of the bytes as the walk hands them to a visitor that takes no
// shape apart.
class Collect : public TicketVisitor {
public:
    explicit Collect(std::vector<RefTicket>& out) : out_(out) {}
    void ticket(const ScannedTicket& t) { out_.push_back(FromScanned(t)); }

private:
    std::vector<RefTicket>& out_;
};

std::vector<RefTicket> Scan(const std::string& bytes, bool initiallyTagged = false) {
    std::vector<RefTicket> out;
    TicketWalk walk(initiallyTagged);
    Collect collect(out);
    walk.walk(bytes, collect);
    return out;
}

void ExpectSameTickets(const std::vector<RefTicket>& a, const std::vector<RefTicket>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].numbers, b[i].numbers) << "ticket " << i;
        EXPECT_EQ(a[i].tagged, b[i].tagged) << "ticket " << i;
        EXPECT_EQ(a[i].hasT, b[i].hasT) << "ticket " << i;
        EXPECT_EQ(a[i].hasY, b[i].hasY) << "ticket " << i;
        EXPECT_EQ(a[i].page, b[i].page) << "ticket " << i;
    }
}

}  // namespace

TEST(TicketsFormat, CountBytesEqualMatchesStdCountAtEveryLengthAndAlignment) {
    std::mt19937 rng(7);
    std::string data(70000, 'k');
    for (auto& c : data) c = "kpwty0123"[rng() % 9];
    for (size_t offset : {0u, 1u, 3u, 15u}) {
        for (size_t length : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 4031u, 4032u, 4033u, 16128u, 40000u, 69000u}) {
            const std::string_view view(data.data() + offset, length);
            for (char c : {'p', 'w', 'x'}) {
                EXPECT_EQ(CountBytesEqual(view, c), static_cast<size_t>(std::count(view.begin(), view.end(), c)))
                    << "offset " << offset << " length " << length << " byte " << c;
            }
        }
    }
}

TEST(TicketsFormat, CountBytesEqualDoesNotWrapItsLaneCounters) {
    const std::string all(1 << 20, 'p');
    EXPECT_EQ(CountBytesEqual(all, 'p'), all.size());
    EXPECT_EQ(CountBytesEqual(all, 'w'), 0u);
}

TEST(TicketsFormat, FindNthByte) {
    std::mt19937 rng(11);
    std::string data(200000, 'k');
    std::vector<size_t> positions;
    for (size_t i = 0; i < data.size(); ++i) {
        if (rng() % 97 == 0) {
            data[i] = 'p';
            positions.push_back(i);
        }
    }
    for (size_t n = 1; n <= positions.size(); n += 7) EXPECT_EQ(FindNthByte(data, 'p', n), positions[n - 1]);
    EXPECT_EQ(FindNthByte(data, 'p', positions.size()), positions.back());
    EXPECT_EQ(FindNthByte(data, 'p', positions.size() + 1), std::string_view::npos);
    EXPECT_EQ(FindNthByte(data, 'p', 0), std::string_view::npos);
    EXPECT_EQ(FindNthByte("", 'p', 1), std::string_view::npos);
}

TEST(TicketsFormat, LastTagLetterIsTheLastTOrYWhereverItStands) {
    // One "t" or "y" (or both, in either order) at every distance from the end,
    // near the end and far from it, among bytes of no tag.
    for (size_t size = 0; size <= 80; ++size) {
        for (size_t first = 0; first <= size; ++first) {
            for (const char* letters : {"t", "y", "ty", "yt"}) {
                std::string bytes(size, 'k');
                if (first < size) bytes[first] = letters[0];
                if (letters[1] && first + 9 < size) bytes[first + 9] = letters[1];
                const auto last = bytes.find_last_of("ty");
                EXPECT_EQ(LastTagLetter(bytes), last == std::string::npos ? 0 : bytes[last])
                    << "size " << size << " first " << first << " letters " << letters;
            }
        }
    }
}

TEST(TicketsFormat, ReaderRules) {
    // Leading zeros, blanks and CR end numbers, LF and NUL are skipped.
    auto t = Scan("01k02k03ktw");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].numbers, (std::vector<long long>{1, 2, 3}));
    t = Scan(std::string("1 2 3\r\ntw"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].numbers, (std::vector<long long>{1, 2, 3}));
    EXPECT_FALSE(t[0].tagged);
    t =
        Scan(std::string("1\0"
                         "2k3kyw",
                         8));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].numbers, (std::vector<long long>{12, 3}));
    EXPECT_TRUE(t[0].tagged);
    // A text that does not begin with a digit reads as 0; leading digits count.
    t = Scan("a5k5a7k12345678901234ktw");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].numbers, (std::vector<long long>{0, 5, 2147483647}));
    // Two separators in a row add no number; characters without a "k" before
    // the "w" are dropped with the ticket.
    t = Scan("1kk 2k3tw4kw");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].numbers, (std::vector<long long>{1, 2}));
    EXPECT_EQ(t[1].numbers, (std::vector<long long>{4}));
}

TEST(TicketsFormat, TagInForceCarriesOverAndPagesCount) {
    const auto t = Scan("1kyw2kwp3ktw4kw5kyk6ktwp", true);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_TRUE(t[0].tagged);
    EXPECT_TRUE(t[1].tagged);  // no tag letter: the one before
    EXPECT_FALSE(t[1].hasT || t[1].hasY);
    EXPECT_FALSE(t[2].tagged);
    EXPECT_FALSE(t[3].tagged);
    EXPECT_FALSE(t[4].tagged);  // y then t: the last one is in force
    EXPECT_TRUE(t[4].hasT && t[4].hasY);
    EXPECT_EQ(t[0].page, 1);
    EXPECT_EQ(t[1].page, 1);
    EXPECT_EQ(t[2].page, 2);
    EXPECT_EQ(t[4].page, 2);
    // Without a tag letter before it, the first ticket has the initial tag.
    EXPECT_TRUE(Scan("1kw", true)[0].tagged);
    EXPECT_FALSE(Scan("1kw", false)[0].tagged);
}

TEST(TicketsFormat, ScannerAgreesWithReferenceReaderOnRandomBytes) {
    std::mt19937 rng(3);
    const std::string alphabet = std::string("0123456789kkkkttyywwp \r\n", 24) + std::string(1, '\0') + "ax";
    for (int round = 0; round < 50; ++round) {
        std::string bytes(2000, ' ');
        for (auto& c : bytes) c = alphabet[rng() % alphabet.size()];
        ExpectSameTickets(Scan(bytes, round % 2), ReferenceRead(bytes, round % 2));
    }
}

// A visitor that stops the walk after two tickets.
class StopAfterTwo : public TicketVisitor {
public:
    static constexpr bool kMayStop = true;
    void ticket(const ScannedTicket&) { ++seen; }
    bool stopped() const { return seen == 2; }
    int seen = 0;
};

TEST(TicketsFormat, TheWalkStopsAtATicketStartWhenTheVisitorSaysSo) {
    // Whole, in one piece with page marks at the stop, and in pieces ending there.
    for (const std::string bytes : {"1kw2kw3kw", "1k2k3ktw4k5k6kywpp7k8k9ktw"}) {
        TicketWalk walk;
        StopAfterTwo stop;
        const std::size_t at = walk.walk(bytes, stop);
        EXPECT_EQ(stop.seen, 2) << bytes;
        const std::size_t second = bytes.find('w', bytes.find('w') + 1) + 1;
        EXPECT_EQ(at, second) << bytes;
        TicketWalk inPieces;
        StopAfterTwo stopInPieces;
        EXPECT_EQ(inPieces.walk(std::string_view(bytes).substr(0, second), stopInPieces), second) << bytes;
        EXPECT_EQ(inPieces.walk(std::string_view(bytes).substr(second), stopInPieces), 0u) << bytes;
        EXPECT_EQ(stopInPieces.seen, 2) << bytes;
    }
}

TEST(TicketsFormat, WriterRulesAndPageMarks) {
    TempFolder dir;
    for (int n : {0, 1, 99, 100, 101, 200, 250}) {
        const std::string path = dir / ("w" + std::to_string(n));
        TicketsFileWriter writer(path);
        for (int i = 0; i < n; ++i) writer.addTicket(std::vector<int>{i % 10, 5, 12}, i % 2 == 1);
        writer.commit();
        const std::string bytes = ReadBytes(path);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'w'), n);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'p'), (n + 99) / 100) << n;
        if (n > 0) {
            EXPECT_EQ(bytes.substr(0, 9), "0k5k12ktw");
        }
        if (n > 1) {
            EXPECT_EQ(bytes.substr(9, 9), "1k5k12kyw");
        }
        if (n >= 100) {
            EXPECT_EQ(bytes.substr(99 * 9, 10), "9k5k12kywp");
        }
        if (n == 0) {
            EXPECT_EQ(bytes, "");
        }
        if (n == 250) {
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "wp");
        }
        if (n == 200) {
            EXPECT_EQ(bytes.substr(bytes.size() - 11), "w9k5k12kywp");
        }
    }
}

TEST(TicketsFormat, WriterExample) {
    TempFolder dir;
    TicketsFileWriter writer(dir / "t");
    writer.addTicket(std::vector<int>{1, 2, 3}, false);
    writer.addTicket(std::vector<int>{4, 5, 6}, true);
    writer.commit();
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktw4k5k6kywp");
}

TEST(TicketsFormat, WriterWithoutCommitLeavesTheTargetAndNoTemporary) {
    TempFolder dir;
    WriteBytes(dir / "t", "old");
    {
        TicketsFileWriter writer(dir / "t");
        for (int i = 0; i < 500000; ++i) writer.addTicket(std::vector<int>{1, 2, 3}, false);
    }
    EXPECT_EQ(ReadBytes(dir / "t"), "old");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t"});
}

TEST(TicketsFormat, AppendDecimal) {
    char buffer[16];
    for (int v : {0, 7, 10, 99, 100, 12345, 2147483647}) {
        EXPECT_EQ(std::string(buffer, AppendDecimal(buffer, v)), std::to_string(v));
    }
}

TEST(TicketsFormat, FilePiecesEndAfterATicketAndMakeUpTheFile) {
    TempFolder dir;
    WriteBytes(dir / "empty", "");
    const std::pair<std::string, std::string> cases[] = {{dir / "missing", "No such file or directory"},
                                                         {dir / "empty", "the file is empty"}};
    for (const auto& [path, why] : cases) {
        try {
            TicketsFilePieces pieces(path, "Read File Error!");
            FAIL() << path;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Read File Error! (" + path + ": " + why + ")");
            EXPECT_EQ(e.reason(), why);
        }
    }
    // Tickets of every length, stretches longer than the pieces (and than
    // the room kept before a piece) without a "w", and an end that no "w"
    // closes.
    const std::string bytes =
        "1k2ktw" + std::string(50, '7') + "kyw12k3ktwwp4k5k6ktw" + std::string(5000, '8') + "ktw" + "9k8";
    WriteBytes(dir / "t", bytes);
    for (const std::size_t size : {1, 2, 5, 16, 4096}) {
        SetTicketsPieceSizeForTesting(size);
        TicketsFilePieces pieces(dir / "t", "x");
        SetTicketsPieceSizeForTesting(0);
        EXPECT_EQ(pieces.fileSize(), static_cast<long long>(bytes.size()));
        std::string whole;
        std::vector<std::string> got;
        for (std::string_view piece; !(piece = pieces.next()).empty();) {
            got.emplace_back(piece);
            whole += piece;
        }
        EXPECT_EQ(whole, bytes) << size;
        // A piece ends after a "w", or inside a ticket longer than the reader holds.
        const std::size_t longest = TicketsReadingSizes::small(size).longestHeldTicket;
        for (std::size_t i = 0; i + 1 < got.size(); ++i) {
            EXPECT_TRUE(got[i].back() == 'w' || got[i].size() == longest) << size << ": " << got[i];
            EXPECT_LE(got[i].size(), longest) << size;
        }
        EXPECT_TRUE(got.back().ends_with("9k8")) << size;
        if (size < 16) {
            EXPECT_GE(got.size(), 2u) << size;
        }
        EXPECT_TRUE(pieces.next().empty());
    }
    // Cut into parts read apart: each part starts after a "w" (or at the
    // start), and the parts read in order make up the file; no part is empty,
    // and a cut whose next "w" lies further than the longest held ticket is
    // left out.
    for (const std::size_t longest : {std::size_t{0}, std::size_t{64}}) {
        if (longest) {
            TicketsReadingSizes sizes;
            sizes.longestHeldTicket = longest;
            SetTicketsReadingSizesForTesting(sizes);
        }
        for (const int parts : {1, 2, 3, 7, 40}) {
            const std::vector<long long> bounds = TicketsFilePieces(dir / "t", "x").ticketBoundaries(parts);
            ASSERT_LE(bounds.size(), static_cast<std::size_t>(parts) + 1);
            ASSERT_GE(bounds.size(), 2u);
            if (parts == 2) {
                EXPECT_EQ(bounds.size(), longest ? 2u : 3u) << "the cut in the long ticket";
            }
            EXPECT_EQ(bounds.front(), 0);
            EXPECT_EQ(bounds.back(), static_cast<long long>(bytes.size()));
            std::string whole;
            TicketsFilePieces part(dir / "t", "x");
            for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
                EXPECT_LT(bounds[i], bounds[i + 1]) << parts;
                if (bounds[i] > 0 && bounds[i] < static_cast<long long>(bytes.size())) {
                    EXPECT_EQ(bytes[bounds[i] - 1], 'w') << parts;
                }
                part.readRange(bounds[i], bounds[i + 1]);
                for (std::string_view piece; !(piece = part.next()).empty();) whole += piece;
            }
            EXPECT_EQ(whole, bytes) << parts;
        }
        SetTicketsReadingSizesForTesting(std::nullopt);
    }
}

// 600 MB of digits and no ticket end: no ticket and no page, as for any file
// without "w" and "p", and the readers hold a bounded part of it, not the
// whole file (the process's peak memory rises by far less than the file).
TEST(TicketsFormat, AFileWithoutTicketEndsIsReadInBoundedMemory) {
    TempFolder dir;
    const std::string path = dir / "Tickets.Txt";
    WriteRepeated(path, "7", 600LL << 20);
    const ChildOutcome outcome = InChild([&](long long(&answers)[3]) {
        answers[0] = CountTickets(path);
        answers[1] = CountTicketPages(path);
        TicketsFilePieces pieces(path, "Read File Error!");
        answers[2] = 0;
        ScanTicketsFile(pieces, false, [&](const ScannedTicket&) { ++answers[2]; });
    });
    EXPECT_EQ(outcome.answers[0], 0);
    EXPECT_EQ(outcome.answers[1], 0);
    EXPECT_EQ(outcome.answers[2], 0);
    EXPECT_GE(outcome.peakRiseKb, 0);
    EXPECT_LT(outcome.peakRiseKb, 64 << 10) << "kB";
}

// A ticket longer than the reader holds comes in pieces that end inside it,
// read on as one ticket: the pieces make up the file, and the tickets read
// from them are those of the bytes read whole. A ticket of more numbers than
// a reader keeps is handed on with the first mostTicketNumbers of them.
TEST(TicketsFormat, ATicketLongerThanThePiecesIsReadPastAndItsNumbersBounded) {
    TempFolder dir;
    const std::string path = dir / "t";
    const TicketsReadingSizes sizes;
    const std::size_t longest = sizes.longestHeldTicket;
    std::string bytes = "1k2ktw";
    for (std::size_t i = 0; i < sizes.mostTicketNumbers + 3; ++i) bytes += i % 2 ? "5k" : "17k";
    bytes += std::string(longest + 5, '3') + "kyw4k5ktwp";
    WriteBytes(path, bytes);
    TicketsFilePieces pieces(path, "x", TicketsPass::kReadWhole);
    std::string whole;
    std::vector<RefTicket> read;
    TicketWalk walk;
    Collect collect(read);
    for (std::string_view piece; !(piece = pieces.next()).empty();) {
        EXPECT_LE(piece.size(), longest);
        whole += piece;
        walk.walk(piece, piece.size() + TicketsFilePieces::kPadding, collect);
    }
    EXPECT_EQ(whole, bytes);
    ASSERT_EQ(read.size(), 3u);
    ExpectSameTickets(read, Scan(bytes));
    EXPECT_EQ(read[1].numbers.size(), sizes.mostTicketNumbers);
    EXPECT_EQ(read[1].numbers.front(), 17);
    EXPECT_EQ(read[1].numbers[1], 5);
    EXPECT_EQ(read[1].numbers.back(), 5);
    EXPECT_TRUE(read[1].tagged);
    EXPECT_EQ(read[2].numbers, (std::vector<long long>{4, 5}));
}
