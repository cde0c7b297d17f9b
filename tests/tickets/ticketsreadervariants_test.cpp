// The fast reader against the byte-by-byte reader it falls back to: on files
// as the writers make them, on the same files with one odd byte put in or
// cut off anywhere, and on the fuzz corpus, every reader variant hands on the
// reference reader's tickets; and every rewrite writes the same bytes whether
// its tickets take the fast path (the Pick 4 ones in runs of many) or (each
// ticket preceded by a NUL byte, which every reader skips) the byte-by-byte
// one, and whether the file is read in one piece or in many.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "support/scannervariants.h"
#include "tickets/ticketsfile.h"
#include "tickets/tickettransforms.h"
#include "ticketstestutil.h"

using namespace ticketstest;
using namespace scannervariants;

namespace {

// Tickets as the writers make them, of one kind: `digits` one-digit numbers,
// or numbers up to `largest` (with a leading zero below 10 when `leadingZero`,
// as the bonus rewrite writes them); one in three tagged, some empty tickets.
std::string WrittenTickets(int n, int count, int largest, bool leadingZero, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s;
    for (int i = 0; i < n; ++i) {
        const int numbers = i % 37 == 36 ? 0 : count;
        for (int j = 0; j < numbers; ++j) {
            const int v = static_cast<int>(rng() % static_cast<unsigned>(largest + 1));
            if (leadingZero && v < 10) s += '0';
            s += std::to_string(v) + "k";
        }
        s += rng() % 3 == 0 ? "yw" : "tw";
        if ((i + 1) % 100 == 0) s += 'p';
    }
    if (n % 100) s += 'p';
    return s;
}

struct Kind {
    const char* name;
    int count, largest;
    bool leadingZero;
};
const Kind kKinds[] = {{"Pick 3", 3, 9, false},
                       {"Pick 4", 4, 9, false},
                       {"two digits", 2, 9, false},
                       {"seven digits", 7, 9, false},
                       {"Pick 4 of two-digit numbers", 4, 99, false},
                       {"three with leading zeros", 3, 99, true},
                       {"bonus numbers", 6, 40, true},
                       {"two-digit numbers", 5, 99, false},
                       {"long numbers", 2, 999999999, false},
                       {"many numbers", 11, 9, false}};

// The bytes that take every ticket off the fast path without changing what
// is read: a NUL before each ticket.
std::string WithNulBeforeEachTicket(const std::string& bytes) {
    std::string out = std::string(1, '\0');
    for (const char c : bytes) {
        out += c;
        if (c == 'w') out += '\0';
    }
    return out;
}

const std::string& OddBytes() {
    static const std::string odd = std::string("k pwty0a9\r\n", 11) + std::string(1, '\0') + "\xff";
    return odd;
}

// The file variants of one written file: odd bytes put in, bytes changed,
// and cut off, each at a few positions.
std::vector<std::string> OddVariants(const std::string& bytes, unsigned seed) {
    const std::string& odd = OddBytes();
    std::mt19937 rng(seed);
    std::vector<std::string> out{bytes};
    for (int i = 0; i < 24; ++i) {
        const std::size_t at = rng() % (bytes.size() + 1);
        const char c = odd[rng() % odd.size()];
        out.push_back(bytes.substr(0, at) + c + bytes.substr(at));
        if (at < bytes.size()) {
            std::string changed = bytes;
            changed[at] = c;
            out.push_back(changed);
        }
        out.push_back(bytes.substr(0, at));
    }
    // Ten digits, a leading zero and a number text without its "k" in the first ticket.
    out.push_back("1234567890k" + bytes);
    out.push_back("0012k" + bytes);
    out.push_back("12tw" + bytes);
    return out;
}

// A written file with odd bytes put in at a dozen places (tickets go off the
// fast path and back on), and the same cut off in its middle.
std::vector<std::string> Sprinkled(const std::string& bytes, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out = bytes;
    for (int i = 0; i < 12; ++i) out.insert(rng() % (out.size() + 1), 1, OddBytes()[rng() % OddBytes().size()]);
    return {bytes, out, out.substr(0, out.size() / 2 + 3)};
}

void ExpectEveryVariantReadsTheReference(const std::string& bytes, const std::string& what) {
    for (const bool tagged : {false, true}) {
        const auto expected = ReferenceRead(bytes, tagged);
        const std::vector<std::size_t> cuts{bytes.size() / 3, bytes.size() / 3 + 7, bytes.size() / 2 + 1};
        for (const Variant variant : kVariants) {
            for (const bool cut : {false, true}) {
                EXPECT_EQ(FirstDifference(Read(variant, bytes, tagged, cut ? cuts : std::vector<std::size_t>{}, cut),
                                          expected),
                          std::string::npos)
                    << NameOf(variant) << " reader, " << what << ", starting tagged " << tagged << ", cut " << cut;
            }
        }
    }
}

void ExpectKeptTicketsOfTheReference(const std::string& bytes, const std::string& what) {
    // The reductions' runs, a run longer than a 64-byte block, runs of one,
    // and runs passed one right after another (whose tag letters all count).
    const std::vector<std::vector<std::size_t>> patterns{
        {0, 0, 0, 0, 0, 0, 0, 0, 2}, {19, 0}, {0, 7}, {70, 0, 0}, {1, 0}, {1, 1, 0}, {2, 3, 0}};
    for (const bool tagged : {false, true}) {
        const std::vector<std::size_t> cuts{bytes.size() / 3, bytes.size() / 3 + 7, bytes.size() / 2 + 1};
        for (const auto& runs : patterns) {
            const auto expected = KeptOfReference(bytes, tagged, runs);
            for (const bool padded : {false, true}) {
                for (const bool cut : {false, true}) {
                    EXPECT_EQ(
                        FirstDifference(ReadKept(bytes, tagged, runs, cut ? cuts : std::vector<std::size_t>{}, padded),
                                        expected),
                        std::string::npos)
                        << what << ", runs from " << runs[0] << ", starting tagged " << tagged << ", padded " << padded
                        << ", cut " << cut;
                }
            }
        }
    }
}

// Passing every ticket tells each page's start (just after the last "w"
// before its mark) with the tag in force there, and the walk hands on the
// bytes of every ticket it reads by the rules, fed whole or in pieces.
void ExpectPageStartsAndTicketBytesOfTheReference(const std::string& bytes, const std::string& what) {
    const std::vector<std::size_t> cuts{bytes.size() / 3, bytes.size() / 3 + 7, bytes.size() / 2 + 1};
    for (const bool tagged : {false, true}) {
        for (const bool cut : {false, true}) {
            EXPECT_EQ(PageStartsRead(bytes, tagged, cut ? cuts : std::vector<std::size_t>{}),
                      ReferencePageStarts(bytes, tagged))
                << what << ", starting tagged " << tagged << ", cut " << cut;
        }
    }
    EXPECT_EQ(TicketBytesRead(bytes, cuts), ticketsreference::ReferenceTicketBytes(bytes)) << what;
}

// `check(bytes, what)` on written files of every kind and their odd variants
// (until one fails: one input is enough to show).
void ForEveryOddVariant(unsigned seed, const std::function<void(const std::string&, const std::string&)>& check) {
    for (const Kind& kind : kKinds) {
        const std::string written = WrittenTickets(250, kind.count, kind.largest, kind.leadingZero, seed);
        for (const std::string& bytes : OddVariants(written, ++seed)) {
            check(bytes, kind.name);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Every rewrite of the tickets file, by name, with what it returns (0 for those that return nothing).
using Rewrite = std::function<long long(const std::string&)>;
const std::vector<std::pair<std::string, Rewrite>>& EveryRewrite() {
    static const std::vector<std::pair<std::string, Rewrite>> rewrites = {
        {"sort",
         [](const std::string& p) {
             SortTicketNumbers(p);
             return 0LL;
         }},
        {"delete tagged",
         [](const std::string& p) {
             DeleteXTagTickets(p);
             return 0LL;
         }},
        {"delete untagged",
         [](const std::string& p) {
             DeleteBlankTagTickets(p);
             return 0LL;
         }},
        {"reduce 80%", [](const std::string& p) { return static_cast<long long>(ReduceTickets(p, "80%")); }},
        {"reduce 50%", [](const std::string& p) { return static_cast<long long>(ReduceTickets(p, "50%")); }},
        {"reduce 30%", [](const std::string& p) { return static_cast<long long>(ReduceTickets(p, "30%")); }},
        {"reduce 10%", [](const std::string& p) { return static_cast<long long>(ReduceTickets(p, "10%")); }},
        {"reduce 5%", [](const std::string& p) { return static_cast<long long>(ReduceTickets(p, "5%")); }},
        {"duplicates", [](const std::string& p) { return static_cast<long long>(RemoveDuplicateTickets(p)); }},
        {"export",
         [](const std::string& p) {
             TicketsFileToText(p, p + ".text");
             const std::string text = ReadBytes(p + ".text");
             WriteBytes(p, text);
             std::filesystem::remove(p + ".text");
             return 0LL;
         }},
    };
    return rewrites;
}

struct Outcome {
    long long result = -1;
    std::string error;
};

// The result and error of one rewrite of `bytes` written at `path`, the file
// read in pieces of `pieceSize` (0: the usual).
Outcome OutcomeOf(const Rewrite& rewrite, const std::string& path, const std::string& bytes, std::size_t pieceSize) {
    WriteBytes(path, bytes);
    SetTicketsPieceSizeForTesting(pieceSize);
    Outcome outcome;
    try {
        outcome.result = rewrite(path);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    SetTicketsPieceSizeForTesting(0);
    return outcome;
}

// A Pick 4 ticket as the writers write it, one in three tagged.
std::string Pick4Ticket(std::mt19937& rng) {
    std::string t;
    for (int i = 0; i < 4; ++i) t += {static_cast<char>('0' + rng() % 10), 'k'};
    return t + (rng() % 3 == 0 ? "yw" : "tw");
}

// A Pick 4 ticket with one of its bytes put in the place of another: a byte
// that ends or splits a ticket, or one next to a digit, "k", a tag letter or
// "w" (so that one test may take it for them).
std::string DamagedPick4Ticket(std::mt19937& rng) {
    static const std::string nearMisses = std::string("pwtyk \r\n\0/:jlsuvxz\xff", 19);
    std::string ticket = Pick4Ticket(rng);
    ticket[rng() % ticket.size()] = nearMisses[rng() % nearMisses.size()];
    return ticket;
}

// `bytes` long: runs of Pick 4 tickets of every length, from none to several
// pages, one in forty of their tickets damaged, each run followed by one of
// the things that end a run: page marks (one or more, where the writers
// would put none too), a Pick 3 ticket, a ticket of a two-digit number, a
// byte every reader skips, an empty ticket.
std::string RunsAmongOtherTickets(unsigned seed, std::size_t bytes) {
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < bytes) {
        const unsigned run = rng() % 4 == 0 ? rng() % 320 : rng() % 20;
        for (unsigned i = 0; i < run; ++i) s += rng() % 40 == 0 ? DamagedPick4Ticket(rng) : Pick4Ticket(rng);
        switch (rng() % 5) {
            case 0: s += std::string(1 + rng() % 3, 'p'); break;
            case 1: s += Pick4Ticket(rng).substr(2); break;
            case 2: s += std::to_string(10 + rng() % 90) + "k" + Pick4Ticket(rng).substr(2); break;
            case 3: s += rng() % 2 ? '\0' : '\n'; break;
            default: s += "tw"; break;
        }
    }
    return s.substr(0, bytes);
}

}  // namespace

TEST(ReaderVariants, PassingTicketsKeepsTheTagInForceAndThePages) {
    ForEveryOddVariant(7, ExpectKeptTicketsOfTheReference);
    for (const char* target : {"ticketsreader", "ticketsrewrite"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(HALVICOR_FUZZ_CORPUS) + "/" + target)) {
            ExpectKeptTicketsOfTheReference(ReadBytes(entry.path().string()), entry.path().filename().string());
            if (HasFailure()) return;
        }
    }
}

TEST(ReaderVariants, WrittenFilesAndTheirOddVariants) { ForEveryOddVariant(1, ExpectEveryVariantReadsTheReference); }

TEST(ReaderVariants, PageStartsAndTicketBytes) {
    ForEveryOddVariant(9, ExpectPageStartsAndTicketBytesOfTheReference);
    for (const std::string bytes : {"p", "pp1kw", "1ktyw\np", "1k2kytp3ktwpp", "tyty", "1kwpy2kw", "ypw"}) {
        ExpectPageStartsAndTicketBytesOfTheReference(bytes, bytes);
    }
}

// The Pick 4 tickets taken many at a time are the reference reader's tickets
// when any one byte of sixteen of them is any other byte: the test of many
// at once takes exactly the tickets the reader rules give.
TEST(ReaderVariants, RunsOfPick4TicketsWithAnyOneByteChanged) {
    std::mt19937 rng(6);
    std::string tickets;
    for (int i = 0; i < 16; ++i) tickets += Pick4Ticket(rng);
    for (std::size_t at = 0; at < tickets.size(); ++at) {
        for (int byte = 0; byte < 256; ++byte) {
            std::string changed = tickets;
            changed[at] = static_cast<char>(byte);
            ASSERT_EQ(FirstDifference(Read(Variant::kRuns, changed, false), ReferenceRead(changed, false)),
                      std::string::npos)
                << "byte " << byte << " at " << at;
        }
    }
}

// The Pick 4 tickets taken many at a time are the reference reader's tickets
// however the bytes are cut: a run is never taken past the end of the bytes
// given, whatever follows them.
TEST(ReaderVariants, RunsOfPick4TicketsCutAtEveryOffset) {
    for (const unsigned seed : {4u, 5u}) {
        const std::string bytes = RunsAmongOtherTickets(seed, 2500);
        for (const bool tagged : {false, true}) {
            const auto expected = ReferenceRead(bytes, tagged);
            for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
                ASSERT_EQ(FirstDifference(Read(Variant::kRuns, bytes, tagged, {cut}), expected), std::string::npos)
                    << "seed " << seed << ", cut at " << cut << ", starting tagged " << tagged;
            }
        }
    }
}

TEST(ReaderVariants, FuzzCorpus) {
    int files = 0;
    for (const char* target : {"ticketsreader", "ticketsrewrite"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(HALVICOR_FUZZ_CORPUS) + "/" + target)) {
            ExpectEveryVariantReadsTheReference(ReadBytes(entry.path().string()), entry.path().filename().string());
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "no corpus found";
}

TEST(ReaderVariants, EveryRewriteWritesTheSameOnTheFastAndTheByteByBytePath) {
    TempFolder dir;
    const std::string fast = dir / "fast.Txt";
    const std::string slow = dir / "slow.Txt";
    unsigned seed = 100;
    for (const Kind& kind : kKinds) {
        const std::string written = WrittenTickets(330, kind.count, kind.largest, kind.leadingZero, seed);
        for (const std::string& bytes : Sprinkled(written, ++seed)) {
            for (const auto& [name, rewrite] : EveryRewrite()) {
                const Outcome slowOutcome = OutcomeOf(rewrite, slow, WithNulBeforeEachTicket(bytes), 0);
                for (const std::size_t pieceSize : {0, 1, 9, 64, 1000}) {
                    const Outcome fastOutcome = OutcomeOf(rewrite, fast, bytes, pieceSize);
                    EXPECT_EQ(fastOutcome.error, slowOutcome.error) << name << ", " << kind.name;
                    EXPECT_EQ(fastOutcome.result, slowOutcome.result) << name << ", " << kind.name;
                    EXPECT_EQ(ReadBytes(fast), ReadBytes(slow))
                        << name << ", " << kind.name << ", pieces of " << pieceSize << ", of " << bytes.substr(0, 200);
                    if (HasFailure()) return;
                }
            }
        }
    }
}

// The Pick 4 tickets of a file are taken many at a time, in runs between
// page marks and tickets of other shapes; what the rewrites write of them,
// page marks included, is what they write of the same tickets read byte by
// byte, wherever a run begins or ends, wherever a page of the new file ends
// inside a run, and wherever the pieces of the file end.
TEST(ReaderVariants, EveryRewriteWritesTheSameOfRunsOfPick4TicketsAsOfTicketsReadByteByByte) {
    TempFolder dir;
    const std::string fast = dir / "fast.Txt";
    const std::string slow = dir / "slow.Txt";
    for (const unsigned seed : {1u, 2u, 3u}) {
        for (const bool startTagged : {false, true}) {
            const std::string bytes = (startTagged ? "yw" : "") + RunsAmongOtherTickets(seed, 40000);
            for (const auto& [name, rewrite] : EveryRewrite()) {
                const Outcome slowOutcome = OutcomeOf(rewrite, slow, WithNulBeforeEachTicket(bytes), 0);
                for (const std::size_t pieceSize : {0, 1, 10, 79, 80, 81, 101, 1001, 4099}) {
                    const Outcome fastOutcome = OutcomeOf(rewrite, fast, bytes, pieceSize);
                    EXPECT_EQ(fastOutcome.error, slowOutcome.error) << name << ", seed " << seed;
                    EXPECT_EQ(fastOutcome.result, slowOutcome.result) << name << ", seed " << seed;
                    const std::string fastBytes = ReadBytes(fast), slowBytes = ReadBytes(slow);
                    const auto differ =
                        std::mismatch(fastBytes.begin(), fastBytes.end(), slowBytes.begin(), slowBytes.end());
                    EXPECT_EQ(fastBytes, slowBytes) << name << ", seed " << seed << ", pieces of " << pieceSize
                                                    << ", first difference at " << differ.first - fastBytes.begin();
                    if (HasFailure()) return;
                }
            }
        }
    }
}
