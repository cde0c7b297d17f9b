#pragma once
// Every way the walk over the tickets file can read a file, each collecting
// the tickets it hands on as reference tickets, so that tests and fuzz
// targets can hold them against the plain reference reader
// (support/ticketsreference.h) and against each other. Plain C++ (no test
// framework), so that both can include it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/ticketsreference.h"
#include "tickets/ticketwalk.h"

namespace scannervariants {

using ticketsreference::RefTicket;

inline RefTicket FromScanned(const ScannedTicket& t) {
    return {std::vector<long long>(t.numbers, t.numbers + t.count), t.tagged, t.hasT, t.hasY, static_cast<int>(t.page)};
}

// A plain ticket as the reader would have handed it on: its numbers read from
// its text, its one tag letter.
inline RefTicket FromPlain(const PlainTicket& t) {
    RefTicket r{{}, t.tagged, !t.tagged, t.tagged, static_cast<int>(t.page)};
    long long value = 0;
    for (const char c : t.text) {
        if (c == 'k') {
            r.numbers.push_back(value);
            value = 0;
        } else {
            value = value * 10 + (c - '0');
        }
    }
    return r;
}

// A ticket of one-digit numbers as the walk hands it on.
inline RefTicket FromDigits(const DigitTicket& t, long long page) {
    RefTicket r{{}, t.tagged, !t.tagged, t.tagged, static_cast<int>(page)};
    for (int i = 0; i < t.count; ++i) r.numbers.push_back(t.digit(i));
    return r;
}

// A ticket of one- and two-digit number texts each followed by "k", then its
// tag letter, of at most 40 bytes, taken as a shape of the visitor's own.
inline bool IsOwnShape(const unsigned char* p, const unsigned char* w) {
    if (w - p < 1 || w - p > 40 || (w[-1] != 't' && w[-1] != 'y')) return false;
    int digits = 0;
    for (const unsigned char* q = p; q < w - 1; ++q) {
        if (*q == 'k') {
            if (digits == 0) return false;
            digits = 0;
        } else if (*q < '0' || *q > '9' || ++digits > 2) {
            return false;
        }
    }
    return digits == 0;
}

// Collects what the walk hands on, taking the shapes its flags say.
template <bool kRuns, bool kDigits, bool kPlain, bool kShaped, bool kBytes>
class Collector : public TicketVisitor {
public:
    static constexpr bool kTakesFourDigitRuns = kRuns;
    static constexpr bool kTakesDigitTickets = kDigits;
    static constexpr bool kTakesPlainTickets = kPlain;
    static constexpr bool kTakesShapedTickets = kShaped;
    static constexpr bool kTakesTicketBytes = kBytes;

    Collector(const TicketWalk& walk, std::vector<RefTicket>& out) : walk_(walk), out_(out) {}

    void fourDigitRun(const FourDigitRun& run) {
        for (std::size_t i = 0; i < run.tickets; ++i) {
            RefTicket r{{}, run.tagged(i), !run.tagged(i), run.tagged(i), static_cast<int>(walk_.page())};
            for (int d = 0; d < 4; ++d) r.numbers.push_back(run.ticket(i)[2 * d] - '0');
            // The first number as the ticket's value read in one step gives it,
            // so that a wrong value shows as a wrong number.
            r.numbers[0] = run.value(i) / 1000;
            out_.push_back(r);
        }
    }
    void digitTicket(const DigitTicket& t) {
        RefTicket r = FromDigits(t, walk_.page());
        // The first number as the ticket's value read in one step gives it.
        if (t.count > 0) r.numbers[0] = static_cast<long long>(t.value() / power10(t.count - 1));
        out_.push_back(r);
    }
    void plainTicket(const PlainTicket& t) { out_.push_back(FromPlain(t)); }
    bool shapedTicket(const unsigned char* p, const unsigned char* w) {
        if (!IsOwnShape(p, w)) return false;
        const bool tagged = w[-1] == 'y';
        RefTicket r{{}, tagged, !tagged, tagged, static_cast<int>(walk_.page())};
        long long value = 0;
        for (const unsigned char* q = p; q < w - 1; ++q) {
            if (*q == 'k') {
                r.numbers.push_back(value);
                value = 0;
            } else {
                value = value * 10 + (*q - '0');
            }
        }
        out_.push_back(r);
        return true;
    }
    void ticketBytes(std::string_view bytes) { bytes_.back() += bytes; }
    void ticket(const ScannedTicket& t) {
        out_.push_back(FromScanned(t));
        if constexpr (kBytes) bytes_.emplace_back();
    }

    // The bytes of each ticket read by the rules, then those after the last.
    const std::vector<std::string>& bytes() const { return bytes_; }

private:
    static unsigned power10(int n) {
        unsigned p = 1;
        while (n-- > 0) p *= 10;
        return p;
    }
    const TicketWalk& walk_;
    std::vector<RefTicket>& out_;
    std::vector<std::string> bytes_ = std::vector<std::string>(1);
};

enum class Variant { kEvery, kByRules, kDigits, kRuns, kShaped, kEveryShape };
inline const char* NameOf(Variant v) {
    switch (v) {
        case Variant::kEvery: return "every ticket by the rules or in one step";
        case Variant::kByRules: return "byte by byte";
        case Variant::kDigits: return "digits and plain";
        case Variant::kRuns: return "runs";
        case Variant::kShaped: return "own shape";
        default: return "every shape";
    }
}
inline constexpr Variant kVariants[] = {Variant::kEvery, Variant::kByRules, Variant::kDigits,
                                        Variant::kRuns,  Variant::kShaped,  Variant::kEveryShape};

// Walks `bytes` cut at `cuts` (offsets, ascending), each piece on its own;
// `padded`: each piece may look at the bytes after it.
template <class Visitor>
void WalkInPieces(TicketWalk& walk, std::string_view bytes, const std::vector<std::size_t>& cuts, bool padded,
                  Visitor& visitor) {
    std::size_t at = 0;
    auto feed = [&](std::size_t to) {
        const std::string_view piece = bytes.substr(at, to - at);
        walk.walk(piece, padded ? bytes.size() - at : piece.size(), visitor);
        at = to;
    };
    for (const std::size_t cut : cuts) feed(std::min(bytes.size(), std::max(at, cut)));
    feed(bytes.size());
}

// Every ticket of `bytes` read by one visitor, fed whole or cut at `cuts`
// (offsets, ascending); `padded`: each piece may look at the bytes after it.
template <class Visitor>
std::vector<RefTicket> ReadWith(std::string_view bytes, bool initiallyTagged, const std::vector<std::size_t>& cuts,
                                bool padded) {
    std::vector<RefTicket> out;
    TicketWalk walk(initiallyTagged);
    Visitor visitor(walk, out);
    WalkInPieces(walk, bytes, cuts, padded, visitor);
    return out;
}

// Every ticket of `bytes` read by one variant, fed whole or cut at `cuts`.
inline std::vector<RefTicket> Read(Variant variant, std::string_view bytes, bool initiallyTagged,
                                   const std::vector<std::size_t>& cuts = {}, bool padded = false) {
    switch (variant) {
        case Variant::kEvery:
            return ReadWith<Collector<false, false, false, false, false>>(bytes, initiallyTagged, cuts, padded);
        case Variant::kByRules: {
            std::vector<std::size_t> everyByte;
            for (std::size_t i = 1; i < bytes.size(); ++i) everyByte.push_back(i);
            return ReadWith<Collector<false, false, false, false, false>>(bytes, initiallyTagged, everyByte, false);
        }
        case Variant::kDigits:
            return ReadWith<Collector<false, true, true, false, false>>(bytes, initiallyTagged, cuts, padded);
        case Variant::kRuns:
            return ReadWith<Collector<true, true, false, false, false>>(bytes, initiallyTagged, cuts, padded);
        case Variant::kShaped:
            return ReadWith<Collector<false, false, false, true, false>>(bytes, initiallyTagged, cuts, padded);
        default: return ReadWith<Collector<true, true, true, true, true>>(bytes, initiallyTagged, cuts, padded);
    }
}

// The bytes the walk hands on with the tickets it reads by the rules (every
// other shape declined), fed cut at `cuts`: ticket by ticket, then those
// after the last "w".
inline std::vector<std::string> TicketBytesRead(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    std::vector<RefTicket> out;
    TicketWalk walk;
    Collector<false, false, false, false, true> visitor(walk, out);
    WalkInPieces(walk, bytes, cuts, false, visitor);
    return visitor.bytes();
}

// Reads every ticket it is not told to pass, passing runs of tickets as
// `runs` says over and over (0: read the next one).
class KeptCollector : public TicketVisitor {
public:
    static constexpr bool kTakesDigitTickets = true;
    static constexpr bool kPassesTickets = true;

    KeptCollector(const TicketWalk& walk, std::vector<RefTicket>& out, const std::vector<std::size_t>& runs)
        : walk_(walk), out_(out), runs_(runs) {}
    std::size_t dropRun() { return runs_[next_++ % runs_.size()]; }
    void digitTicket(const DigitTicket& t) { out_.push_back(FromDigits(t, walk_.page())); }
    void ticket(const ScannedTicket& t) { out_.push_back(FromScanned(t)); }

private:
    const TicketWalk& walk_;
    std::vector<RefTicket>& out_;
    const std::vector<std::size_t>& runs_;
    std::size_t next_ = 0;
};

// The tickets the walk hands on when it passes runs of tickets as `runs`
// says, the bytes fed whole or cut at `cuts`; with `padded`, each piece may
// look at the bytes after it. The last ticket is the tag in force and the
// page counter at the end (with no numbers).
inline std::vector<RefTicket> ReadKept(std::string_view bytes, bool initiallyTagged,
                                       const std::vector<std::size_t>& runs, const std::vector<std::size_t>& cuts,
                                       bool padded) {
    std::vector<RefTicket> out;
    TicketWalk walk(initiallyTagged);
    KeptCollector visitor(walk, out, runs);
    WalkInPieces(walk, bytes, cuts, padded, visitor);
    out.push_back({{}, walk.tagged(), false, false, static_cast<int>(walk.page())});
    return out;
}

// The reference reader's tickets that the same runs keep, then the tag in
// force and the page counter at the end.
inline std::vector<RefTicket> KeptOfReference(const std::string& bytes, bool initiallyTagged,
                                              const std::vector<std::size_t>& runs) {
    const std::vector<RefTicket> all = ticketsreference::ReferenceRead(bytes, initiallyTagged);
    std::vector<RefTicket> kept;
    std::size_t next = 0;
    for (std::size_t i = 0; i < all.size();) {
        const std::size_t run = runs[next++ % runs.size()];
        if (run == 0) kept.push_back(all[i++]);
        i += run;
    }
    bool tagged = initiallyTagged;
    for (const char c : bytes)
        if (c == 't' || c == 'y') tagged = c == 'y';
    kept.push_back({{}, tagged, false, false, 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), 'p'))});
    return kept;
}

// A page mark as the walk tells it, passing every ticket.
struct PageStart {
    long long offset = 0;
    bool tagged = false;
    bool operator==(const PageStart&) const = default;
};

class PageStartCollector : public TicketVisitor {
public:
    static constexpr bool kPassesEveryTicket = true;
    explicit PageStartCollector(std::vector<PageStart>& out) : out_(out) {}
    void ticket(const ScannedTicket&) {}
    void pageMark(long long offset, bool tagged) { out_.push_back({offset, tagged}); }

private:
    std::vector<PageStart>& out_;
};

// The page starts the walk tells of `bytes` fed cut at `cuts`, then the
// tickets it passed with the tag in force at the end, and the page counter.
inline std::vector<PageStart> PageStartsRead(std::string_view bytes, bool initiallyTagged,
                                             const std::vector<std::size_t>& cuts) {
    std::vector<PageStart> out;
    TicketWalk walk(initiallyTagged);
    PageStartCollector visitor(out);
    WalkInPieces(walk, bytes, cuts, false, visitor);
    out.push_back({walk.ticketsPassed(), walk.tagged()});
    out.push_back({walk.page(), false});
    return out;
}

// The same by the reference rule: each "p" opens a page that starts just
// after the last "w" before it (or at the start), with the tag in force there.
inline std::vector<PageStart> ReferencePageStarts(std::string_view bytes, bool initiallyTagged) {
    std::vector<PageStart> out;
    long long afterLastEnd = 0, tickets = 0, page = 1;
    bool tagged = initiallyTagged, taggedAtEnd = initiallyTagged;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == 't' || c == 'y') tagged = c == 'y';
        if (c == 'w') {
            afterLastEnd = static_cast<long long>(i) + 1;
            taggedAtEnd = tagged;
            ++tickets;
        }
        if (c == 'p') {
            out.push_back({afterLastEnd, taggedAtEnd});
            ++page;
        }
    }
    out.push_back({tickets, tagged});
    out.push_back({page, false});
    return out;
}

inline bool Same(const RefTicket& a, const RefTicket& b) {
    return a.numbers == b.numbers && a.tagged == b.tagged && a.hasT == b.hasT && a.hasY == b.hasY && a.page == b.page;
}

// The first position at which two readings differ (their size when one is a
// prefix of the other), or npos when they are the same.
inline std::size_t FirstDifference(const std::vector<RefTicket>& a, const std::vector<RefTicket>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!Same(a[i], b[i])) return i;
    return a.size() == b.size() ? std::string::npos : n;
}

}  // namespace scannervariants
