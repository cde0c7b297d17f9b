// Readers of the tickets file against the plain reference reader: the page
// and ticket counts, every page the tickets view can load (found by counting
// page marks, parsed alone), the walk fed in pieces of any size, the numbers
// hits, and the part that the statistics and output readers read; every
// visitor of the walk (taking every shape or none, reading byte by byte,
// passing runs of tickets, telling page marks, handing the bytes of the
// tickets it reads by the rules) against the reference and each other. The
// files are read in pieces of the size the replay sets (fuzzsupport.h).
#include "fuzz/support/fuzzsupport.h"
#include "support/scannervariants.h"
#include "support/ticketsreference.h"
#include "tickets/numbershits.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketwalk.h"

#include <algorithm>
#include <set>

namespace {

using ticketsreference::JoinRef;
using ticketsreference::RefTicket;

std::string Describe(const std::vector<TicketRow>& rows) {
    std::string s;
    for (const auto& r : rows) s += std::to_string(r.id) + ":" + r.numbers + (r.tagged ? "x" : "") + " | ";
    return s;
}

// The rows that the page load shows for `page`: the page's first 100 tickets,
// read from the start with the tag "tagged" in force.
std::vector<TicketRow> ReferencePage(const std::vector<RefTicket>& tickets, int page) {
    std::vector<TicketRow> rows;
    int id = (page - 1) * kTicketsPerPage;
    for (const auto& t : tickets) {
        if (t.page != page) continue;
        rows.push_back({++id, JoinRef(t.numbers), t.tagged});
        if (rows.size() == static_cast<std::size_t>(kTicketsPerPage)) break;
    }
    return rows;
}

void CheckPages(const std::string& path, const std::string& bytes, int chosenPage) {
    const auto tickets = ticketsreference::ReferenceRead(bytes, true);
    const int marks = static_cast<int>(std::count(bytes.begin(), bytes.end(), 'p'));
    std::set<int> pages{1, 2, marks, marks + 1, marks + 2, chosenPage};
    if (!tickets.empty()) pages.insert(tickets.back().page);
    for (const int page : pages) {
        if (page < 1) continue;
        const auto got = ReadTicketsPage(path, page);
        const auto expected = ReferencePage(tickets, page);
        FUZZ_CHECK(got == expected, "page " + std::to_string(page) + " of " + fuzz::Printable(bytes) + "\n    got " +
                                        Describe(got) + "\n    expected " + Describe(expected));
    }
    FUZZ_CHECK(ReadTicketsPage(path, 0).empty() && ReadTicketsPage(path, -chosenPage).empty(), "a page below 1");
}

// Every visitor, fed whole and cut at `cuts`, hands on what the reference reads.
void CheckReaderVariants(const std::string& bytes, bool initiallyTagged, const std::vector<std::size_t>& cuts) {
    using namespace scannervariants;
    const auto expected = ticketsreference::ReferenceRead(bytes, initiallyTagged);
    for (const Variant variant : kVariants) {
        for (const bool cut : {false, true}) {
            const std::size_t at = FirstDifference(
                Read(variant, bytes, initiallyTagged, cut ? cuts : std::vector<std::size_t>{}, cut), expected);
            FUZZ_CHECK(at == std::string::npos, std::string(NameOf(variant)) + " reader" + (cut ? " in pieces" : "") +
                                                    " differs at ticket " + std::to_string(at + 1) + " of " +
                                                    fuzz::Printable(bytes));
        }
    }
}

// Passing runs of tickets keeps the tag in force and the pages; passing every
// ticket tells each page's start; the bytes of the tickets read by the rules
// are handed on whole.
void CheckPassingAndBytes(const std::string& bytes, bool initiallyTagged, const std::vector<std::size_t>& cuts) {
    using namespace scannervariants;
    for (const auto& runs : std::vector<std::vector<std::size_t>>{{0, 3}, {2, 0, 1, 1, 0}, {70, 0}}) {
        FUZZ_CHECK(FirstDifference(ReadKept(bytes, initiallyTagged, runs, cuts, true),
                                   KeptOfReference(bytes, initiallyTagged, runs)) == std::string::npos,
                   "passing runs from " + std::to_string(runs[0]) + " of " + fuzz::Printable(bytes));
    }
    FUZZ_CHECK(PageStartsRead(bytes, initiallyTagged, cuts) == ReferencePageStarts(bytes, initiallyTagged),
               "page starts of " + fuzz::Printable(bytes));
    FUZZ_CHECK(TicketBytesRead(bytes, cuts) == ticketsreference::ReferenceTicketBytes(bytes),
               "ticket bytes of " + fuzz::Printable(bytes));
}

// Digits 0 to 9 counted over every ticket, ranked by count, ties in digit order.
void CheckNumbersHits(const std::string& path, const std::string& bytes) {
    HitsTable expected = EmptyHitsTable();
    for (const auto& t : ticketsreference::ReferenceRead(bytes, false))
        for (const long long n : t.numbers)
            if (n >= 0 && n <= 9) ++expected[static_cast<std::size_t>(n)].count;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const HitPair& a, const HitPair& b) { return a.count > b.count; });
    FUZZ_CHECK(CountNumberHits(path) == expected, "numbers hits of " + fuzz::Printable(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const int chosenPage = input.pick(1, 40);
    const bool initiallyTagged = input.flag();
    std::vector<std::size_t> cuts;
    for (int i = input.pick(0, 4); i > 0; --i) cuts.push_back(input.byte());
    std::sort(cuts.begin(), cuts.end());
    const std::string bytes = input.rest();

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("Tickets.Txt");
    FUZZ_CHECK(CountTickets(path) == 0 && CountTicketPages(path) == 0 && ReadTicketsPage(path, 1).empty(),
               "a missing tickets file holds tickets");
    fuzz::WriteFileBytes(path, bytes);

    const auto w = static_cast<int>(std::count(bytes.begin(), bytes.end(), 'w'));
    const auto p = static_cast<int>(std::count(bytes.begin(), bytes.end(), 'p'));
    FUZZ_CHECK(CountTickets(path) == w,
               "CountTickets " + std::to_string(CountTickets(path)) + " of " + fuzz::Printable(bytes));
    FUZZ_CHECK(CountTicketPages(path) == p, "CountTicketPages " + std::to_string(CountTicketPages(path)));
    FUZZ_CHECK(CountBytesEqual(bytes, 'k') == static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), 'k')),
               "CountBytesEqual");
    for (std::size_t n = 1; n <= static_cast<std::size_t>(p) + 1; n += 1 + n / 4) {
        std::size_t expected = std::string_view::npos, seen = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == 'p' && ++seen == n) {
                expected = i;
                break;
            }
        FUZZ_CHECK(FindNthByte(bytes, 'p', n) == expected, "FindNthByte " + std::to_string(n));
    }

    CheckPages(path, bytes, chosenPage);
    CheckReaderVariants(bytes, initiallyTagged, cuts);
    CheckPassingAndBytes(bytes, initiallyTagged, cuts);
    CheckNumbersHits(path, bytes);

    const std::size_t end = std::min(bytes.find('\0'), bytes.find('\n'));
    FUZZ_CHECK(BytesBeforeNulOrLf(bytes) == std::string_view(bytes).substr(0, end), "BytesBeforeNulOrLf");
    FUZZ_CHECK(fuzz::ReadFileBytes(path) == bytes && scratch.files() == std::vector<std::string>{"Tickets.Txt"},
               "a reader changed the folder");
    return 0;
}
