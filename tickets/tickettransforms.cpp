#include "tickettransforms.h"

#include "platform/database.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "ticketbytes.h"
#include "ticketsfile.h"
#include "ticketsreading.h"
#include "ticketswriter.h"
#include "ticketwalk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// Branch-free: the numbers of a ticket are never negative, so a - b cannot overflow.
inline void CompareSwap(int& a, int& b) {
    const int d = a - b;
    const int negative = d & (d >> 31);  // d when a < b, else 0
    const int lo = b + negative;
    b = a - negative;
    a = lo;
}

// Ascending order; branch-free networks for the usual three and four numbers.
void SortSmall(int* a, std::size_t n) {
    switch (n) {
        case 0:
        case 1: return;
        case 2: CompareSwap(a[0], a[1]); return;
        case 3:
            CompareSwap(a[0], a[1]);
            CompareSwap(a[1], a[2]);
            CompareSwap(a[0], a[1]);
            return;
        case 4:
            CompareSwap(a[0], a[1]);
            CompareSwap(a[2], a[3]);
            CompareSwap(a[0], a[2]);
            CompareSwap(a[1], a[3]);
            CompareSwap(a[1], a[2]);
            return;
        default: break;
    }
    if (n > 16) {
        std::sort(a, a + n);
        return;
    }
    for (std::size_t i = 1; i < n; ++i) {
        const int v = a[i];
        std::size_t j = i;
        while (j > 0 && a[j - 1] > v) {
            a[j] = a[j - 1];
            --j;
        }
        a[j] = v;
    }
}

// The frame of the in-place rewrites: read the old file piece by piece, walk
// it with the visitor that `makeVisitor(writer)` makes, which streams the
// survivors into the new file beside it, then replace the old (whose pages
// are released off the caller's time). Returns the tickets written.
template <class MakeVisitor>
long long RewriteTickets(const std::string& ticketsFile, const std::string& readError, MakeVisitor&& makeVisitor) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketsFilePieces pieces(ticketsFile, readError);
    TicketsFileWriter writer(ticketsFile);
    auto visitor = makeVisitor(writer);
    TicketWalk walk;
    walk.walkPieces(pieces, visitor);
    writer.commit();
    pieces.closeInBackground();
    return writer.ticketCount();
}

// The numbers of every Pick 4 ticket sorted, as their text ("0k1k1k9k"), by
// the value of its four digits read as one number (FourDigitRun::value).
const std::uint64_t* SortedFourDigitTexts() {
    static const std::vector<std::uint64_t> texts = [] {
        std::vector<std::uint64_t> sorted(10000);
        for (int value = 0; value < 10000; ++value) {
            int d[4] = {value / 1000, value / 100 % 10, value / 10 % 10, value % 10};
            SortSmall(d, 4);
            std::uint64_t text = 0x6B306B306B306B30ull;  // "0k0k0k0k"
            for (int i = 0; i < 4; ++i) text |= static_cast<std::uint64_t>(d[i]) << (16 * i);
            sorted[static_cast<std::size_t>(value)] = text;
        }
        return sorted;
    }();
    return texts.data();
}

// Writes tickets with their numbers sorted and their tags (the sort and the
// reduction's survivors).
class SortedTickets {
public:
    explicit SortedTickets(TicketsFileWriter& writer) : writer_(writer), sortedFour_(SortedFourDigitTexts()) {
        buffer_.reserve(64);
    }

    void write(const ScannedTicket& t) {
        buffer_.assign(t.numbers, t.numbers + t.count);
        SortSmall(buffer_.data(), buffer_.size());
        writer_.addTicket(buffer_, t.tagged);
    }
    // A Pick 4 ticket's sorted text is looked up.
    void write(const DigitTicket& t) {
        if (t.count != 4) {
            writeSortedDigits(t);
            return;
        }
        char* p = writer_.ticketRoom(8);
        std::memcpy(p, &sortedFour_[ticketbytes::FourDigitsValue(ticketbytes::Load64(t.digits))], 8);
        writer_.endTicket(p + 8, t.tagged);
    }
    // The tickets of a run that keep() keeps (asked for each ticket in turn), each sorted.
    template <class Keep>
    void writeRun(const FourDigitRun& run, Keep&& keep) {
        const std::uint64_t* const sorted = sortedFour_;  // in a register (the bytes written could overwrite members)
        TicketsFileWriter::Cursor out = writer_.startTickets(run.tickets, FourDigitRun::kTicketBytes);
        for (const unsigned char *ticket = run.first, *const end = run.end(); ticket != end;
             ticket += FourDigitRun::kTicketBytes) {
            std::memcpy(out.at, &sorted[FourDigitRun::valueAt(ticket)], 8);
            std::memcpy(out.at + 8, ticket + 8, 2);  // its tag letter and "w"
            out.endTicket(out.at + FourDigitRun::kTicketBytes, keep());
        }
        writer_.endTickets(out);
    }

private:
    void writeSortedDigits(const DigitTicket& t) {
        char* p = writer_.ticketRoom(16);
        int d[8];
        for (int i = 0; i < t.count; ++i) d[i] = t.digit(i);
        SortSmall(d, static_cast<std::size_t>(t.count));
        for (int i = 0; i < t.count; ++i) {
            p[2 * i] = static_cast<char>('0' + d[i]);
            p[2 * i + 1] = 'k';
        }
        writer_.endTicket(p + 2 * t.count, t.tagged);
    }

    TicketsFileWriter& writer_;
    const std::uint64_t* sortedFour_;
    std::vector<int> buffer_;
};

// The sort: every ticket written with its numbers sorted.
class SortingVisitor : public TicketVisitor {
public:
    static constexpr bool kTakesFourDigitRuns = true;
    static constexpr bool kTakesDigitTickets = true;

    explicit SortingVisitor(TicketsFileWriter& writer) : sorted_(writer) {}
    void fourDigitRun(const FourDigitRun& run) {
        sorted_.writeRun(run, [] { return true; });
    }
    void digitTicket(const DigitTicket& t) { sorted_.write(t); }
    void ticket(const ScannedTicket& t) { sorted_.write(t); }

private:
    SortedTickets sorted_;
};

// Writes untagged the tickets in which no tag letter of one kind occurs ("y"
// when `dropTagged`, else "t"), the others dropped. A plain ticket has exactly
// one tag letter, so its own decides, and its numbers are copied.
class UntaggedSurvivors : public TicketVisitor {
public:
    static constexpr bool kTakesFourDigitRuns = true;
    static constexpr bool kTakesDigitTickets = true;
    static constexpr bool kTakesPlainTickets = true;

    UntaggedSurvivors(TicketsFileWriter& writer, bool dropTagged) : writer_(writer), dropTagged_(dropTagged) {}

    void fourDigitRun(const FourDigitRun& run) {
        // In a register (the bytes written could overwrite members).
        const unsigned char dropped = dropTagged_ ? 'y' : 't';
        TicketsFileWriter::Cursor out = writer_.startTickets(run.tickets, FourDigitRun::kTicketBytes);
        for (const unsigned char *ticket = run.first, *const end = run.end(); ticket != end;
             ticket += FourDigitRun::kTicketBytes) {
            std::memcpy(out.at, ticket, 8);
            std::memcpy(out.at + 8, "tw", 2);
            out.endTicket(out.at + FourDigitRun::kTicketBytes, ticket[8] != dropped);
        }
        writer_.endTickets(out);
    }
    void digitTicket(const DigitTicket& t) {
        char* p = writer_.ticketRoom(16);
        std::memcpy(p, t.digits, 16);
        writer_.endTicketIfKept(p, p + 2 * t.count, false, t.tagged != dropTagged_);
    }
    void plainTicket(const PlainTicket& t) {
        if (t.tagged != dropTagged_) writer_.addEncodedTicket(t.text, {}, false);
    }
    void ticket(const ScannedTicket& t) {
        if (!(dropTagged_ ? t.hasY : t.hasT)) writer_.addTicket(t.numbers, t.count, false);
    }

private:
    TicketsFileWriter& writer_;
    bool dropTagged_;
};

void DeleteTagTickets(const std::string& ticketsFile, const std::string& readError, bool dropTagged) {
    RewriteTickets(ticketsFile, readError,
                   [dropTagged](TicketsFileWriter& w) { return UntaggedSurvivors(w, dropTagged); });
}

struct ReductionRule {
    int block;      // 10 or 20
    int keepFirst;  // positions 1..keepFirst survive (block of ten)
    bool keepLast;  // only the last of the block survives (block of twenty)
};

ReductionRule ReductionRuleOf(const std::string& text) {
    if (text == "80%") return {10, 8, false};
    if (text == "50%") return {10, 5, false};
    if (text == "30%") return {10, 3, false};
    if (text == "20%") return {10, 2, false};
    if (text == "10%") return {10, 1, false};
    if (text == "5%") return {20, 0, true};
    throw std::invalid_argument("Unknown reduction \"" + text + "\"");
}

// The positions of a reduction's tickets in their blocks, from the first. A
// small value: a run of tickets takes a copy into registers.
class ReductionPositions {
public:
    explicit ReductionPositions(const ReductionRule& rule) : block_(rule.block) {
        for (int at = 0; at < block_; ++at)
            if (rule.keepLast ? at == block_ - 1 : at < rule.keepFirst) kept_ |= 1u << at;
        kept_ |= 1u << block_;  // the next block's first position, where a run dropped to the block's end stops
    }
    // Whether the next ticket is kept (and on to the one after it).
    bool keepNext() {
        const bool keep = (kept_ >> position_) & 1;
        if (++position_ == block_) position_ = 0;
        return keep;
    }
    // How many tickets from the next one on are dropped (0: the next is kept),
    // and on past them (or past the kept one).
    std::size_t dropRun() {
        const int run = __builtin_ctz(kept_ >> position_);  // up to the next kept position
        position_ += std::max(run, 1);
        if (position_ >= block_) position_ -= block_;
        return static_cast<std::size_t>(run);
    }

private:
    int block_;
    std::uint32_t kept_ = 0;  // bit i set when position i of a block is kept
    int position_ = 0;        // of the next ticket
};

// The survivors of a reduction that reads every ticket, written sorted.
class ReductionSurvivors : public TicketVisitor {
public:
    static constexpr bool kTakesFourDigitRuns = true;
    static constexpr bool kTakesDigitTickets = true;

    ReductionSurvivors(TicketsFileWriter& writer, const ReductionRule& rule) : sorted_(writer), positions_(rule) {}

    void fourDigitRun(const FourDigitRun& run) {
        ReductionPositions local = positions_;
        sorted_.writeRun(run, [&local] { return local.keepNext(); });
        positions_ = local;
    }
    void digitTicket(const DigitTicket& t) {
        if (positions_.keepNext()) sorted_.write(t);
    }
    void ticket(const ScannedTicket& t) {
        if (positions_.keepNext()) sorted_.write(t);
    }

private:
    SortedTickets sorted_;
    ReductionPositions positions_;
};

// The survivors of a reduction that drops most tickets: the kept ones read
// and written sorted, the dropped ones passed 64 bytes at a time.
class KeptSurvivors : public TicketVisitor {
public:
    static constexpr bool kTakesDigitTickets = true;
    static constexpr bool kPassesTickets = true;

    KeptSurvivors(TicketsFileWriter& writer, const ReductionRule& rule) : sorted_(writer), positions_(rule) {}

    std::size_t dropRun() { return positions_.dropRun(); }
    void digitTicket(const DigitTicket& t) { sorted_.write(t); }
    void ticket(const ScannedTicket& t) { sorted_.write(t); }

private:
    SortedTickets sorted_;
    ReductionPositions positions_;
};

}  // namespace

void SortTicketNumbers(const std::string& ticketsFile) {
    RewriteTickets(ticketsFile, "Read File Error!", [](TicketsFileWriter& w) { return SortingVisitor(w); });
}

void DeleteXTagTickets(const std::string& ticketsFile) { DeleteTagTickets(ticketsFile, "Read File Error!", true); }

void DeleteBlankTagTickets(const std::string& ticketsFile) { DeleteTagTickets(ticketsFile, "Read FileError!", false); }

const std::vector<std::string>& ReductionItems() {
    static const std::vector<std::string> items{"100%", "80%", "50%", "30%", "20%", "10%", "5%"};
    return items;
}

long long ReduceTickets(const std::string& ticketsFile, const std::string& reductionText) {
    const ReductionRule rule = ReductionRuleOf(reductionText);
    // The position of each ticket in its block decides; a dropped ticket's
    // tag letters still set the tag in force after it.
    if (rule.keepFirst * 5 >= rule.block) {
        // A fifth of the tickets kept or more: reading each (the Pick 4 ones
        // many at a time) costs less than passing the dropped ones; with
        // fewer kept, passing them costs less.
        return RewriteTickets(ticketsFile, "Read File Error!",
                              [&rule](TicketsFileWriter& w) { return ReductionSurvivors(w, rule); });
    }
    return RewriteTickets(ticketsFile, "Read File Error!",
                          [&rule](TicketsFileWriter& w) { return KeptSurvivors(w, rule); });
}

// ---------------------------------------------------------------- commands

void SortTicketsCommand(Dataset& query, const std::string& ticketsFile, int currentPage, TicketsPageIndex& index) {
    SortTicketNumbers(ticketsFile);
    ReloadTicketsPage(query, ticketsFile, currentPage, index);
}

std::optional<TicketsView> DeleteTagTicketsCommand(Dataset& query, const std::string& ticketsFile, bool tagged) {
    const auto rows = query.connection().query("select count(*) from " + kTicketsTable);
    if (rows.empty() || rows.front().empty() || rows.front().front().asInteger() < 1) return std::nullopt;
    if (tagged) DeleteXTagTickets(ticketsFile);
    else DeleteBlankTagTickets(ticketsFile);
    return ReloadTicketsView(query, ticketsFile);
}

ReductionOutcome ReductionCommand(Dataset& query, const std::string& ticketsFile, const std::string& reductionText,
                                  int currentPage, TicketsPageIndex& index) {
    ReductionOutcome outcome;
    if (reductionText == "100%") return outcome;
    index.update(ticketsFile, kCountTicketsError);
    outcome.ticketCount = index.tickets();
    if (outcome.ticketCount < 10) return outcome;
    ReduceTickets(ticketsFile, reductionText);
    ReloadTicketsPage(query, ticketsFile, currentPage, index);
    outcome.totalPages = index.pages();
    outcome.ticketCount = index.tickets();
    outcome.reduced = true;
    outcome.message = "After optimization, " + std::to_string(outcome.ticketCount) + " lines are left!";
    return outcome;
}

DuplicatesOutcome RemoveDuplicatesCommand(Dataset& query, const std::string& ticketsFile) {
    DuplicatesOutcome outcome;
    outcome.removed = RemoveDuplicateTickets(ticketsFile);
    outcome.view = ReloadTicketsView(query, ticketsFile);
    outcome.message = "Total Remove Duplicates: " + std::to_string(outcome.removed) + " lines!";
    return outcome;
}
