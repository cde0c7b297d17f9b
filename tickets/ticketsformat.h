#pragma once
// The tickets file format, as building blocks for every reader
// and writer of the system (this subsystem, the filtering run, the bonus
// rewrite, the winnings check, the exports):
//
//   ticket  = { number-text "k" } tag "w"      tag = "t" (not tagged) | "y" (tagged)
//   a "p" after every 100th ticket, and one more after the last ticket when the
//   number of tickets is not a multiple of 100; no line breaks, no header.
//
// Reader rules (one left-to-right pass): "k", blank and CR end a number; "t"
// and "y" set the tag; "w" ends a ticket; "p" raises the page counter; NUL and
// LF are skipped; any other byte is a character of the current number, whose
// value is its leading decimal digits (0 when it starts with none).
//
// Reading choices, made here once for all readers:
// - two separators in a row (an empty number text) add no number;
// - a number text of any length is read by its leading digits; a value above
//   2147483647 reads as 2147483647;
// - characters collected after the last separator of a ticket (no "k" before
//   the "w") are dropped with the ticket's number list at its "w";
// - a ticket keeps at most kMostTicketNumbers numbers (far more than any the
//   program writes): those after them are read past, not kept, so that no
//   file, whatever it holds, makes a reader hold more than a bounded part of
//   a ticket.
#include "platform/textfile.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

constexpr int kTicketsPerPage = 100;
constexpr std::size_t kMostTicketNumbers = std::size_t{1} << 20;

// ---------------------------------------------------------------- byte scans

// Number of bytes equal to `c` (vectorised; memory speed).
std::size_t CountBytesEqual(std::string_view bytes, char c);
// Offset of the n-th (1-based) byte equal to `c`, or npos when there are fewer.
std::size_t FindNthByte(std::string_view bytes, char c, std::size_t n);

// ---------------------------------------------------------------- reading

// The last tag letter ("t" or "y") of the bytes, or 0 when there is none.
char LastTagLetter(std::string_view bytes);

// One ticket as a reader hands it on at its "w".
struct ScannedTicket {
    const int* numbers = nullptr;  // the ticket's numbers in file order
    std::size_t count = 0;
    bool tagged = false;  // the tag in force: the last "t"/"y" read so far (carried over)
    bool hasT = false;    // a "t" occurred since the previous "w"
    bool hasY = false;    // a "y" occurred since the previous "w"
    int page = 1;         // the page counter at the "w" (1 + the "p" bytes before it)
};

namespace ticketsformat_detail {
enum : std::uint8_t { kOther, kDigit, kSep, kTagT, kTagY, kEnd, kPage, kSkip };
constexpr std::uint8_t ClassOf(unsigned char c) {
    return (c >= '0' && c <= '9')                ? kDigit
           : (c == 'k' || c == ' ' || c == '\r') ? kSep
           : c == 't'                            ? kTagT
           : c == 'y'                            ? kTagY
           : c == 'w'                            ? kEnd
           : c == 'p'                            ? kPage
           : (c == 0 || c == '\n')               ? kSkip
                                                 : kOther;
}
struct ClassTable {
    std::uint8_t v[256];
    constexpr ClassTable() : v{} {
        for (int i = 0; i < 256; ++i) v[i] = ClassOf(static_cast<unsigned char>(i));
    }
};
inline constexpr ClassTable kClass{};
}  // namespace ticketsformat_detail

// ---------------------------------------------------------------- fast reader

namespace ticketsformat_detail {

inline std::uint64_t load64(const unsigned char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;  // little-endian: the byte at p is the lowest
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;

// The high bit of each byte of `x` set where that byte is a decimal digit
// (exact: no carry crosses a byte).
inline std::uint64_t digitBytes(std::uint64_t x) {
    const std::uint64_t z = x ^ (kOnes * '0');
    return ~(((z & ~kHigh) + kOnes * 0x76) | z) & kHigh;
}

// The high bit of each byte of `x` set where that byte equals `c` (exact).
inline std::uint64_t bytesEqual(std::uint64_t x, unsigned char c) {
    const std::uint64_t y = x ^ (kOnes * c);
    return ~(((y & ~kHigh) + ~kHigh) | y) & kHigh;
}

// How many one-digit numbers, each with its "k", the eight bytes of `x` start
// with (0 to 4); the i-th digit's value is (x >> 16 * i) & 0x0F.
inline int leadingDigitPairs(std::uint64_t x) {
    constexpr std::uint64_t kEven = 0x0080008000800080ull;
    const std::uint64_t pairs = digitBytes(x) & (bytesEqual(x, 'k') >> 8) & kEven;
    const std::uint64_t bad = ~pairs & kEven;
    return bad ? __builtin_ctzll(bad) >> 4 : 4;
}

// 0 when the eight bytes of `x` are four digits each followed by `after`
// ("1k2k3k4k" with "k", "1 2 3 4 " with a blank), else not 0. Without a
// branch, so that it can be one test with others.
inline std::uint64_t fourDigitsMisfit(std::uint64_t x, unsigned char after) {
    // A digit is 0x30 to 0x39: its high half 3, also once 6 is added (which
    // carries into no other byte).
    constexpr std::uint64_t kDigitHighHalves = 0x00F000F000F000F0ull, kThrees = 0x0030003000300030ull;
    return ((x & (0xFF00FF00FF00FF00ull | kDigitHighHalves)) ^ (kThrees | 0x0100010001000100ull * after)) |
           (((x + 0x0006000600060006ull) & kDigitHighHalves) ^ kThrees);
}

// Whether the eight bytes of `x` are four digits each followed by `after`.
inline bool fourDigitsEachFollowedBy(std::uint64_t x, unsigned char after) { return fourDigitsMisfit(x, after) == 0; }

// The same eight bytes with every byte after a digit made `after`.
inline std::uint64_t withEveryDigitFollowedBy(std::uint64_t x, unsigned char after) {
    return (x & 0x00FF00FF00FF00FFull) | (0x0100010001000100ull * after);
}

// The four digits of a Pick 4 ticket's numbers ("1k2k3k4k", whose eight bytes
// are `x`) read as one number, 0 to 9999, the first digit the thousands.
inline unsigned fourDigitsValue(std::uint64_t x) {
    x &= 0x000F000F000F000Full;
    return static_cast<unsigned>((x * (1 + (10ull << 16) + (100ull << 32) + (1000ull << 48))) >> 48);
}

// A number text of at most nine digits and its "k" at `q`: the length with the
// "k", or 0. `plain`: only as the writers write it (no leading zero).
template <bool kPlain>
inline std::size_t numberAt(const unsigned char* q, const unsigned char* end, int& value) {
    const unsigned char* r = q;
    unsigned v = 0;
    while (r < end && r - q < 9 && static_cast<unsigned>(*r - '0') < 10u) v = v * 10 + (*r++ - '0');
    if (r == q || r == end || *r != 'k') return 0;
    if (kPlain && *q == '0' && r - q > 1) return 0;
    value = static_cast<int>(v);
    return static_cast<std::size_t>(r + 1 - q);
}

// Reads the ticket that starts at `p` when its bytes are as the writers make
// them: number texts of at most nine digits each followed by "k", then one
// tag letter and "w". Returns the end of its numbers (where its tag letter
// is), or nullptr when the ticket has any other shape or does not end before
// `end`; nothing beyond `end` is read. Each number's value goes to
// `onNumber(int)`. `kPlain` also refuses a leading zero, so that the
// ticket's bytes are exactly what the writer would write for it.
template <bool kPlain, class OnNumber>
inline const unsigned char* wellFormedTicket(const unsigned char* p, const unsigned char* end, OnNumber&& onNumber) {
    const unsigned char* q = p;
    for (;;) {
        // Four one-digit numbers at a time (the Pick 3 and Pick 4 tickets).
        while (end - q >= 8) {
            const std::uint64_t x = load64(q);
            const int good = leadingDigitPairs(x);
            for (int i = 0; i < good; ++i) onNumber(static_cast<int>((x >> (16 * i)) & 0x0F));
            q += 2 * good;
            if (good < 4) break;
        }
        int value = 0;
        const std::size_t length = numberAt<kPlain>(q, end, value);
        if (length == 0) break;
        onNumber(value);
        q += length;
    }
    if (end - q < 2 || (q[0] != 't' && q[0] != 'y') || q[1] != 'w') return nullptr;
    return q;
}

}  // namespace ticketsformat_detail

// A ticket whose bytes are exactly what the writers write for its numbers and
// tag (plain decimal numbers each followed by "k", one tag letter, "w").
struct PlainTicket {
    std::string_view text;  // its numbers with their "k"s ("1k23k4k"), without the tag letter and "w"
    bool tagged = false;    // its tag letter is "y"
    int page = 1;           // the page counter at its "w"
};

// Pick 4 tickets as the writers write them ("1k2k3k4ktw" or "1k2k3k4kyw"),
// ten bytes each, back to back with no page mark between them; 16 bytes can
// be read from each one's start.
struct FourDigitRun {
    static constexpr std::size_t kTicketBytes = 10;
    const unsigned char* first = nullptr;
    std::size_t tickets = 0;
    // The i-th ticket: its digits at [0], [2], [4], [6], its tag letter at [8].
    const unsigned char* ticket(std::size_t i) const { return first + kTicketBytes * i; }
    const unsigned char* end() const { return ticket(tickets); }
};

// The state of one reader pass; bytes may be fed in pieces.
//
// A ticket that starts where the reader stands at a ticket start (nothing of a
// number, no number and no tag letter read since the last "w") and is shaped
// as the writers make it is read in one step; any other ticket, and any
// ticket not whole in the bytes given, is read byte by byte by the reader
// rules above from that point on to its "w", with the state carried over. Both
// hand on the same tickets.
class TicketScanner {
public:
    // `initiallyTagged`: the tag in force before the first tag letter (the page
    // load starts with "tagged", the sort and the reduction with "not tagged").
    explicit TicketScanner(bool initiallyTagged = false, int firstPage = 1)
        : tagged_(initiallyTagged), page_(firstPage) {
        numbers_.reserve(64);
    }

    // Feeds bytes; calls onTicket(const ScannedTicket&) at every "w". The
    // callback returns true to go on, false to stop; scan() returns the offset
    // just after the byte at which it stopped (bytes.size() when it read all).
    template <class OnTicket>
    std::size_t scan(std::string_view bytes, OnTicket&& onTicket);

    // The same by the byte-by-byte reader alone (what scan() falls back to).
    template <class OnTicket>
    std::size_t scanByteByByte(std::string_view bytes, OnTicket&& onTicket) {
        const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto* const end = begin + bytes.size();
        bool stopped = false;
        const unsigned char* p = begin;
        while (p < end && !stopped) p = readToTicketEnd(p, end, onTicket, stopped);
        return static_cast<std::size_t>(p - begin);
    }

    // Reads bytes of whole tickets (as TicketsFilePieces hands them on) from a
    // ticket start: a ticket of one-digit numbers only, as the writers write it
    // ("1k2k3k4kyw"), goes to onDigits(const unsigned char* digits, int count,
    // bool tagged) with its digits at digits[0], digits[2], ... and its tag
    // letter at digits[2 * count]; when onDigits also takes a
    // const FourDigitRun&, the Pick 4 tickets between two page marks go to it
    // many at a time instead (so that it can keep what it writes in registers
    // over many tickets); page marks before a ticket are counted;
    // when `kPlain`, another plain ticket goes to onPlain(const PlainTicket&);
    // every other ticket is read byte by byte and goes to
    // onTicket(const ScannedTicket&). The callbacks return nothing; the tag in
    // force carries over as scan() carries it. Before all but the one-digit
    // ticket check, a ticket at a ticket start goes to
    // onShape(const unsigned char* p, const unsigned char* w) (`w` at its "w",
    // 16 bytes readable from `p`), which returns true when it took the ticket
    // (its own tag letter then sets the tag in force).
    template <bool kPlain, class OnDigits, class OnPlain, class OnTicket>
    void scanDigits(std::string_view bytes, OnDigits&& onDigits, OnPlain&& onPlain, OnTicket&& onTicket) {
        scanDigits<kPlain>(
            bytes, onDigits, [](const unsigned char*, const unsigned char*) { return false; }, onPlain, onTicket);
    }
    template <bool kPlain, class OnDigits, class OnShape, class OnPlain, class OnTicket>
    void scanDigits(std::string_view bytes, OnDigits&& onDigits, OnShape&& onShape, OnPlain&& onPlain,
                    OnTicket&& onTicket) {
        scanDigits<kPlain>(bytes, bytes.size(), onDigits, onShape, onPlain, onTicket);
    }
    // The same when `readable` bytes (at least bytes.size()) can be read from
    // bytes.data(): a piece of TicketsFilePieces with its padding, or a run of
    // tickets inside one. Bytes past the end are only looked at, never read
    // as tickets.
    template <bool kPlain, class OnDigits, class OnShape, class OnPlain, class OnTicket>
    void scanDigits(std::string_view bytes, std::size_t readable, OnDigits&& onDigits, OnShape&& onShape,
                    OnPlain&& onPlain, OnTicket&& onTicket);

    // scanDigits<false>() for some of the tickets only, the others passed
    // unread. `dropRun()` is asked, at a ticket start, how many tickets to pass
    // from there (0: the next ticket is read and handed on, and it is asked
    // again after it); what it said carries over to the next bytes. A passed
    // ticket's tag letters still set the tag in force and its page marks still
    // count, as when it is read, so the tickets handed on are exactly those
    // scanDigits() would hand on. `readable` as for scanDigits().
    template <class DropRun, class OnDigits, class OnTicket>
    void scanKept(std::string_view bytes, std::size_t readable, DropRun&& dropRun, OnDigits&& onDigits,
                  OnTicket&& onTicket);

    int page() const { return page_; }
    bool tagged() const { return tagged_; }

private:
    bool atTicketStart() const { return length_ == 0 && numbers_.empty() && !hasT_ && !hasY_; }

    template <class WellFormed, class OnTicket>
    std::size_t readTickets(std::string_view bytes, WellFormed&& wellFormed, OnTicket& onTicket);

    // The Pick 4 tickets as the writers write them ("1k2k3k4kyw") from a
    // ticket start at `p`, with the page marks before each, in runs between
    // the page marks: each run goes to onDigits as scanDigits() hands it on.
    // Returns the start of the first ticket of another shape, or not whole
    // before `end`, or with fewer than 16 bytes readable (before `readable`).
    template <class OnDigits>
    const unsigned char* readFourDigitRuns(const unsigned char* p, const unsigned char* end,
                                           const unsigned char* readable, OnDigits& onDigits);

    // Page marks at a ticket start: counted and passed.
    const unsigned char* passPageMarks(const unsigned char* p, const unsigned char* end) {
        while (p < end && *p == 'p') {
            ++page_;
            ++p;
        }
        return p;
    }

    // The byte-by-byte reader from `p` up to and including the next "w"
    // (`stopped` when the callback said so there); returns where it stopped.
    template <class OnTicket>
    const unsigned char* readToTicketEnd(const unsigned char* p, const unsigned char* end, OnTicket& onTicket,
                                         bool& stopped);

    // The "w": hands the ticket on, then empties it; returns the callback's answer.
    template <class OnTicket>
    bool endTicket(OnTicket& onTicket) {
        const ScannedTicket ticket{numbers_.data(), numbers_.size(), tagged_, hasT_, hasY_, page_};
        const bool goOn = onTicket(ticket);
        startTicket();
        return goOn;
    }

    // Nothing of a ticket read yet (the tag in force and the page counter stay).
    void startTicket() {
        numbers_.clear();
        value_ = 0;
        length_ = 0;
        leading_ = true;
        hasT_ = hasY_ = false;
    }

    // Of scanKept(): tickets still to pass, and whether the next ticket is to be read.
    std::size_t passing_ = 0;
    bool keepNext_ = false;

    // A number of the ticket being read, unless it has kMostTicketNumbers already.
    void addNumber(int value) {
        if (numbers_.size() < kMostTicketNumbers) numbers_.push_back(value);
    }

    std::vector<int> numbers_;
    long long value_ = 0;
    long long length_ = 0;  // characters of the number being read
    bool leading_ = true;
    bool tagged_;
    bool hasT_ = false;
    bool hasY_ = false;
    int page_;
};

template <class OnTicket>
const unsigned char* TicketScanner::readToTicketEnd(const unsigned char* p, const unsigned char* end,
                                                    OnTicket& onTicket, bool& stopped) {
    using namespace ticketsformat_detail;
    for (; p < end; ++p) {
        const unsigned char c = *p;
        switch (kClass.v[c]) {
            case kDigit:
                if (leading_) {
                    value_ = value_ * 10 + (c - '0');
                    if (value_ > INT_MAX) value_ = INT_MAX;
                }
                ++length_;
                break;
            case kOther:
                leading_ = false;
                ++length_;
                break;
            case kSep:
                if (length_ > 0) addNumber(static_cast<int>(value_));
                value_ = 0;
                length_ = 0;
                leading_ = true;
                break;
            case kTagT:
                tagged_ = false;
                hasT_ = true;
                break;
            case kTagY:
                tagged_ = true;
                hasY_ = true;
                break;
            case kEnd: stopped = !endTicket(onTicket); return p + 1;
            case kPage: ++page_; break;
            default:  // NUL, LF
                break;
        }
    }
    return p;
}

namespace ticketsformat_detail {

// Bit i set where bytes[i] == c, for the 64 bytes at `p` (all readable).
inline std::uint64_t byteMask64(const unsigned char* p, unsigned char c) {
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i needle = _mm_set1_epi8(static_cast<char>(c));
    auto part = [&](int i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, needle))));
    };
    return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
#else
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(p[i] == c) << i;
    return mask;
#endif
}

// `onTicket` (returning nothing) as the byte-by-byte reader's callback, which never stops.
template <class OnTicket>
auto goingOn(OnTicket& onTicket) {
    return [&onTicket](const ScannedTicket& t) {
        onTicket(t);
        return true;
    };
}

// Whether any of the 64 bytes at `p` (all readable) equals `c`.
inline bool anyByte64(const unsigned char* p, unsigned char c) {
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i needle = _mm_set1_epi8(static_cast<char>(c));
    auto part = [&](int i) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)), needle);
    };
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(part(0), part(1)), _mm_or_si128(part(2), part(3)))) != 0;
#else
    return std::memchr(p, c, 64) != nullptr;
#endif
}

// The number of set bits of `x`, inline (without the processor's own
// instruction the compiler calls a library routine for it).
inline unsigned bitCount64(std::uint64_t x) {
#if defined(__POPCNT__)
    return static_cast<unsigned>(__builtin_popcountll(x));
#else
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<unsigned>((x * 0x0101010101010101ull) >> 56);
#endif
}

// Which of the 16 bytes from `p` are digits, which are "k" and which are tag
// letters ("t" or "y"), bit i for byte i.
struct TicketByteKinds {
    unsigned digits = 0, ks = 0, tags = 0;
};
inline TicketByteKinds ticketByteKinds(const unsigned char* p) {
    TicketByteKinds kinds;
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    kinds.digits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d)));
    kinds.ks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('k'))));
    kinds.tags = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('y')))));
#else
    for (unsigned i = 0; i < 16; ++i) {
        kinds.digits |= static_cast<unsigned>(static_cast<unsigned>(p[i] - '0') < 10u) << i;
        kinds.ks |= static_cast<unsigned>(p[i] == 'k') << i;
        kinds.tags |= static_cast<unsigned>(p[i] == 't' || p[i] == 'y') << i;
    }
#endif
    return kinds;
}

// A ticket of one-digit numbers only, "d k d k ... tag" from `p` to its "w" at
// `w`, checked in one step when 16 bytes can be read from `p` before `end`;
// returns the number of numbers, or -1 when it is not such a ticket (or
// could not be checked so).
inline int oneDigitTicket(const unsigned char* p, const unsigned char* w, const unsigned char* end) {
    const auto length = static_cast<unsigned>(w - p);  // the numbers and the tag letter
    if (length - 1 >= 15u || end - p < 16) return -1;
    const unsigned tagAt = length - 1;
    const unsigned text = (1u << tagAt) - 1;
    const TicketByteKinds kinds = ticketByteKinds(p);
    // One test for all (the tag letter's kind alone would be a branch the processor cannot foresee).
    const bool shaped = (length & 1) & (kinds.tags >> tagAt) & ((kinds.digits & text) == (0x5555u & text)) &
                        ((kinds.ks & text) == (0xAAAAu & text));
    return shaped ? static_cast<int>(tagAt / 2) : -1;
}

// Whether the ten bytes at `p` are a Pick 4 ticket as the writers write it
// ("1k2k3k4ktw" or "1k2k3k4kyw").
inline bool isFourDigitTicket(const unsigned char* p) {
    // One test for all (the tag letter's kind alone would be a branch the
    // processor cannot foresee): the product is 0 for "t" and "y" alone.
    const int tag = p[8];
    return (fourDigitsMisfit(load64(p), 'k') | static_cast<unsigned>((tag - 't') * (tag - 'y')) |
            static_cast<unsigned>(p[9] ^ 'w')) == 0;
}

// The bytes of eight Pick 4 tickets as areEightFourDigitTickets() expects
// them: `expected`, "0k0k0k0ktw" eight times, and `headroom`. A byte's
// difference from the expected one is their exclusive or: 0 to 9 for a digit
// (its value), 0 for any other byte that fits; the headroom added to it
// reaches 0x80 exactly when it is more than that.
struct EightTicketsShape {
    static constexpr int kBytes = 8 * FourDigitRun::kTicketBytes;
    unsigned char expected[kBytes];
    unsigned char headroom[kBytes];
    constexpr EightTicketsShape() : expected{}, headroom{} {
        for (int i = 0; i < kBytes; ++i) {
            const int at = i % FourDigitRun::kTicketBytes;
            const bool digit = at < 8 && at % 2 == 0;
            expected[i] = digit ? '0' : at < 8 ? 'k' : at == 8 ? 't' : 'w';
            headroom[i] = digit ? 0x7F - 9 : 0x7F;
        }
    }
};
inline constexpr EightTicketsShape kEightTickets{};

// Whether the 80 bytes at `p` are eight Pick 4 tickets as the writers write
// them: one test for all, 16 bytes at a time (the processor's vector
// registers where it has them; the compiler writes plain code elsewhere).
inline bool areEightFourDigitTickets(const unsigned char* p) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    // The high bit set where one of the 16 bytes from p + i does not fit.
    auto misfitAt = [p](int i) {
        Bytes bytes, expected, headroom;
        std::memcpy(&bytes, p + i, 16);
        std::memcpy(&expected, kEightTickets.expected + i, 16);
        std::memcpy(&headroom, kEightTickets.headroom + i, 16);
        // A "y" taken as the "t" expected ("y" - 5: fits nowhere else).
        const Bytes difference = (bytes - ((Bytes)(bytes == 'y') & 5)) ^ expected;
        return (difference + headroom) | difference;
    };
    static_assert(EightTicketsShape::kBytes == 5 * 16);
    const Bytes misfit = misfitAt(0) | misfitAt(16) | misfitAt(32) | misfitAt(48) | misfitAt(64);
    std::uint64_t halves[2];
    std::memcpy(halves, &misfit, 16);
    return ((halves[0] | halves[1]) & kHigh) == 0;
}

// The end of the run of such tickets from `p`, each starting at or before
// `last`: eight at a time while eight fit, then one at a time.
inline const unsigned char* fourDigitTicketsFrom(const unsigned char* p, const unsigned char* last) {
    constexpr std::ptrdiff_t kEightAfterFirst = 7 * FourDigitRun::kTicketBytes;
    while (last - p >= kEightAfterFirst && areEightFourDigitTickets(p)) p += EightTicketsShape::kBytes;
    while (p <= last && isFourDigitTicket(p)) p += FourDigitRun::kTicketBytes;
    return p;
}

// A run handed on: whole to onDigits(const FourDigitRun&) when onDigits
// takes runs, else a ticket at a time to onDigits(digits, 4, tagged).
template <class OnDigits>
void handOnRun(OnDigits& onDigits, const FourDigitRun& run) {
    if constexpr (std::is_invocable_v<OnDigits&, const FourDigitRun&>) {
        onDigits(run);
    } else {
        for (std::size_t i = 0; i < run.tickets; ++i) onDigits(run.ticket(i), 4, run.ticket(i)[8] == 'y');
    }
}

}  // namespace ticketsformat_detail

template <class OnDigits>
const unsigned char* TicketScanner::readFourDigitRuns(const unsigned char* p, const unsigned char* end,
                                                      const unsigned char* readable, OnDigits& onDigits) {
    using namespace ticketsformat_detail;
    // The last start of a ticket whole before `end` with 16 bytes readable.
    const std::ptrdiff_t room = std::min(end - p - 10, readable - p - 16);
    if (room < 0) return p;
    const unsigned char* const last = p + room;
    for (;;) {
        p = passPageMarks(p, last + 1);
        const unsigned char* const runEnd = fourDigitTicketsFrom(p, last);
        if (runEnd == p) return p;
        handOnRun(onDigits, FourDigitRun{p, static_cast<std::size_t>(runEnd - p) / FourDigitRun::kTicketBytes});
        tagged_ = runEnd[-2] == 'y';
        p = runEnd;
    }
}

// The reading loop of scan() and scanDigits(): the ticket ends ("w") are found
// 64 bytes at a time; each ticket between two of them that starts at a
// ticket start goes to `wellFormed(from, w)` (after its page marks), which
// hands it on and returns 1 to go on, 0 to stop, or -1 when the ticket is
// not shaped as the writers make it; every other ticket is read byte by byte.
template <class WellFormed, class OnTicket>
std::size_t TicketScanner::readTickets(std::string_view bytes, WellFormed&& wellFormed, OnTicket& onTicket) {
    using namespace ticketsformat_detail;
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const unsigned char* p = begin;  // the start of the ticket being read
    bool stopped = false;
    // One ticket, ending at `w`; false to stop.
    auto ticketTo = [&](const unsigned char* w) {
        if (atTicketStart()) {
            p = passPageMarks(p, w);
            const int answer = wellFormed(p, w);
            if (answer >= 0) {
                p = w + 1;
                return answer == 1;
            }
        }
        p = readToTicketEnd(p, end, onTicket, stopped);
        return !stopped;
    };
    const unsigned char* block = begin;
    for (; end - block >= 64; block += 64) {
        for (std::uint64_t ends = byteMask64(block, 'w'); ends; ends &= ends - 1) {
            if (!ticketTo(block + __builtin_ctzll(ends))) return static_cast<std::size_t>(p - begin);
        }
    }
    for (const unsigned char* w = block; w < end; ++w) {
        if (*w == 'w' && !ticketTo(w)) return static_cast<std::size_t>(p - begin);
    }
    if (p < end) p = readToTicketEnd(p, end, onTicket, stopped);  // a ticket the bytes do not end
    return static_cast<std::size_t>(p - begin);
}

template <class OnTicket>
std::size_t TicketScanner::scan(std::string_view bytes, OnTicket&& onTicket) {
    const auto* const end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
    auto wellFormed = [&](const unsigned char* p, const unsigned char* w) {
        const int count = ticketsformat_detail::oneDigitTicket(p, w, end);
        if (count >= 0) {
            tagged_ = w[-1] == 'y';
            int digits[8];
            for (int i = 0; i < count; ++i) digits[i] = p[2 * i] - '0';
            return onTicket(ScannedTicket{digits, static_cast<std::size_t>(count), tagged_, !tagged_, tagged_, page_})
                       ? 1
                       : 0;
        }
        if (ticketsformat_detail::wellFormedTicket<false>(p, w + 1, [this](int v) { addNumber(v); }) != w - 1) {
            numbers_.clear();  // what the fast step read of a ticket it could not take
            return -1;
        }
        tagged_ = w[-1] == 'y';
        hasY_ = tagged_;
        hasT_ = !tagged_;
        return endTicket(onTicket) ? 1 : 0;
    };
    return readTickets(bytes, wellFormed, onTicket);
}

template <bool kPlain, class OnDigits, class OnShape, class OnPlain, class OnTicket>
void TicketScanner::scanDigits(std::string_view bytes, std::size_t readable, OnDigits&& onDigits, OnShape&& onShape,
                               OnPlain&& onPlain, OnTicket&& onTicket) {
    using namespace ticketsformat_detail;
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* const readableEnd = begin + std::max(readable, bytes.size());
    auto goOn = goingOn(onTicket);
    bool stopped = false;
    const unsigned char* p = begin;  // the start of the ticket being read
    // readTickets()'s walk, written out: with no way to stop and a masked
    // last block it runs about a fifth faster on the rewrites' pieces.
    // The ticket ends ("w") found 64 bytes at a time: the tickets between
    // them are then checked independently of one another.
    // Where a run of Pick 4 tickets ends, the next block starts.
    for (const unsigned char* block = begin; block < end; block += 64) {
        if (atTicketStart()) {
            p = readFourDigitRuns(p, end, readableEnd, onDigits);
            block = std::max(block, p);
            if (block >= end) break;
        }
        std::uint64_t ends = 0;
        if (end - block >= 64) {
            ends = byteMask64(block, 'w');
        } else if (readableEnd - block >= 64) {
            ends = byteMask64(block, 'w') & ((std::uint64_t{1} << (end - block)) - 1);
        } else {
            for (int i = 0; i < end - block; ++i) ends |= static_cast<std::uint64_t>(block[i] == 'w') << i;
        }
        for (; ends; ends &= ends - 1) {
            const unsigned char* const w = block + __builtin_ctzll(ends);
            if (atTicketStart()) {
                p = passPageMarks(p, w);
                const int count = oneDigitTicket(p, w, readableEnd);
                if (count >= 0) {
                    tagged_ = w[-1] == 'y';
                    onDigits(p, count, tagged_);
                    p = w + 1;
                    continue;
                }
                if (readableEnd - p >= 16 && onShape(p, w)) {
                    tagged_ = w[-1] == 'y';
                    p = w + 1;
                    continue;
                }
                if constexpr (kPlain) {
                    if (wellFormedTicket<true>(p, w + 1, [](int) {}) == w - 1) {
                        tagged_ = w[-1] == 'y';
                        onPlain(PlainTicket{
                            std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(w - 1 - p)),
                            tagged_, page_});
                        p = w + 1;
                        continue;
                    }
                }
            }
            p = readToTicketEnd(p, end, goOn, stopped);  // up to and with this "w"
        }
    }
    if (p < end) readToTicketEnd(p, end, goOn, stopped);  // a ticket the bytes do not end
}

template <class DropRun, class OnDigits, class OnTicket>
void TicketScanner::scanKept(std::string_view bytes, std::size_t readable, DropRun&& dropRun, OnDigits&& onDigits,
                             OnTicket&& onTicket) {
    using namespace ticketsformat_detail;
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* const readableEnd = begin + std::max(readable, bytes.size());
    auto goOn = goingOn(onTicket);
    // The run state in locals while the bytes are read (kept in registers).
    std::size_t passing = passing_;
    bool keepNext = keepNext_;
    bool stopped = false;
    const unsigned char* p = begin;           // the start of the ticket being read or passed
    const unsigned char* passedFrom = begin;  // where the tickets passed since the last one read start
    bool tagsPassed = passing > 0;            // tag letters in them not yet taken into the tag in force
    auto settleTags = [&](const unsigned char* to) {
        if (!tagsPassed) return;
        tagsPassed = false;
        const char tag = LastTagLetter(
            std::string_view(reinterpret_cast<const char*>(passedFrom), static_cast<std::size_t>(to - passedFrom)));
        if (tag) tagged_ = tag == 'y';
    };
    auto decide = [&](const unsigned char* at) {
        if (passing > 0 || keepNext) return;
        passing = dropRun();
        keepNext = passing == 0;
        if (passing > 0) {
            passedFrom = at;
            tagsPassed = true;
        }
    };
    // The page marks from `from` to `to` (both within the block at `block`) counted.
    auto countPages = [&](const unsigned char* block, std::uint64_t marks, const unsigned char* from,
                          const unsigned char* to) {
        const auto lo = static_cast<unsigned>(from - block), hi = static_cast<unsigned>(to - block);
        if (!marks || lo >= 64) return;  // no page marks, or `from` at the block's end
        const std::uint64_t below = hi >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
        page_ += static_cast<int>(bitCount64(marks & below & ~((std::uint64_t{1} << lo) - 1)));
    };
    for (const unsigned char* block = begin; block < end; block += 64) {
        const unsigned char* const blockEnd = std::min(block + 64, end);
        std::uint64_t ends = 0, marks = 0;
        if (readableEnd - block >= 64) {
            const std::uint64_t inside =
                blockEnd - block == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (blockEnd - block)) - 1;
            ends = byteMask64(block, 'w') & inside;
            if (anyByte64(block, 'p')) marks = byteMask64(block, 'p') & inside;  // page marks are rare
        } else {
            for (int i = 0; i < blockEnd - block; ++i) {
                ends |= static_cast<std::uint64_t>(block[i] == 'w') << i;
                marks |= static_cast<std::uint64_t>(block[i] == 'p') << i;
            }
        }
        decide(p);
        for (;;) {
            if (passing > 0) {
                const unsigned from = static_cast<unsigned>(std::max(p, block) - block);
                const unsigned found = bitCount64(ends);
                if (found < passing) {  // every ticket that ends in the block is passed
                    passing -= found;
                    countPages(block, marks, block + from, blockEnd);
                    if (found > 0) {
                        startTicket();
                        p = block + 64 - __builtin_clzll(ends);
                    }
                    if (p < blockEnd) p = blockEnd;  // inside a passed ticket
                    break;
                }
                for (std::size_t i = 1; i < passing; ++i) ends &= ends - 1;
                const unsigned char* const w = block + __builtin_ctzll(ends);
                ends &= ends - 1;
                countPages(block, marks, block + from, w + 1);
                startTicket();
                p = w + 1;
                passing = 0;
                decide(p);
                continue;
            }
            if (!ends) break;
            // The ticket to read, ending at the next "w".
            const unsigned char* const w = block + __builtin_ctzll(ends);
            ends &= ends - 1;
            keepNext = false;
            const unsigned char* const start = p;
            if (atTicketStart()) {
                p = passPageMarks(p, w);
                const int count = oneDigitTicket(p, w, readableEnd);
                if (count >= 0) {  // its own tag letter sets the tag in force
                    tagsPassed = false;
                    tagged_ = w[-1] == 'y';
                    onDigits(p, count, tagged_);
                    p = w + 1;
                    decide(p);
                    continue;
                }
            }
            settleTags(start);
            p = readToTicketEnd(p, end, goOn, stopped);  // up to and with this "w"
            decide(p);
        }
    }
    if (passing > 0) {
        settleTags(end);
    } else {
        settleTags(p);
        if (p < end) {
            keepNext = true;  // the ticket begun here is read on in the next bytes
            readToTicketEnd(p, end, goOn, stopped);
        }
    }
    passing_ = passing;
    keepNext_ = keepNext;
}

// The bytes that the readers of the statistics and output windows read: all
// before the first NUL or LF byte, which ends their reading (memory speed).
std::string_view BytesBeforeNulOrLf(std::string_view bytes);

// Reads the tickets file front to back with read(2) through one reusable
// buffer, in pieces of whole tickets: each piece ends just after a "w", or at
// the file's end. A piece grows past the buffer until a "w" ends it, up to
// kLongestHeldTicket bytes: a ticket longer than that (far longer than any
// the program writes) is read past in pieces of that size that end inside
// it, so that the reader never holds more of the file, whatever it holds.
// The readers of the pieces carry a ticket over from one piece to the next
// (TicketScanner). Only a
// regular file is read (a FIFO or a device at the path is refused without
// waiting on it). A file that is missing, empty or no regular file raises
// FileError(`message`) followed by the file and why, " (<path>: <reason>)",
// or by why alone, " (<reason>)", when the message names the file already
// (ends with it, or holds it in double quotes); so does a read that fails on
// the way. At least kPadding readable bytes follow
// every piece (for 16-byte loads).
class TicketsFilePieces {
public:
    static constexpr std::size_t kPadding = 64;
    // The piece size of the rewrites (which write as much as they read), and
    // of the passes that only read the whole file (the count and page index,
    // the readers of the other windows): 2 MB, few system calls for a scan
    // that keeps up with the copy out of the system's cache.
    static constexpr std::size_t kRewritePieceSize = std::size_t{256} << 10;
    static constexpr std::size_t kReadPassPieceSize = std::size_t{2} << 20;
    static constexpr std::size_t kLongestHeldTicket = std::size_t{8} << 20;
    // `pieceSize` 0: kRewritePieceSize. The size set for testing, when there
    // is one, takes the place of either.
    TicketsFilePieces(const std::string& path, const std::string& message, std::size_t pieceSize = 0);
    ~TicketsFilePieces();
    TicketsFilePieces(const TicketsFilePieces&) = delete;
    TicketsFilePieces& operator=(const TicketsFilePieces&) = delete;
    // From here on only the bytes from offset `from` to `to` (see
    // ticketBoundaries()), read from the start of a piece; what is held goes.
    void readRange(long long from, long long to);
    // The next piece; empty once the file is read whole.
    std::string_view next();
    // Where the last piece next() handed on starts in the file.
    long long pieceOffset() const { return offset_ - static_cast<long long>(used_); }
    long long fileSize() const { return version_.size; }
    // The version of the file that is read (as FileVersionOf tells it).
    const FileVersion& version() const { return version_; }
    // The size of a piece (the usual one unless one was given).
    std::size_t pieceSize() const { return capacity_; }
    // Offsets that cut the file into `parts` ranges of whole tickets: the
    // first 0, the last the file's size, each other one just after a "w"
    // (ascending; two may be equal when a ticket is long).
    std::vector<long long> ticketBoundaries(int parts) const;
    // The offset just after the first "w" at or after `from`, or the file's
    // size when no "w" follows.
    long long afterTicketEndFrom(long long from) const;
    // Reads up to `size` bytes from offset `from` into `into` with pread (from
    // any thread); returns how many there were (fewer only at the file's end).
    std::size_t readAt(long long from, char* into, std::size_t size) const;
    // The error of a read that fails: the message, the file and why.
    FileError failure(const std::string& reason) const;
    void close();
    // Closes the file on a thread of its own. Called once the file has been
    // replaced, it keeps the caller from waiting while the system releases
    // the old file's cached pages (tens of milliseconds for 100 MB), which
    // the last close of a replaced file does.
    void closeInBackground();

private:
    std::size_t fill(std::size_t from);
    std::string message_;  // as given: the failure adds the file and why
    std::string path_;
    int fd_ = -1;
    FileVersion version_;
    long long offset_ = 0, to_ = 0;  // the next byte to read and the end of the range read
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;  // without the padding
    std::size_t used_ = 0;      // bytes in the buffer
    std::size_t handed_ = 0;    // of them handed on in the last piece
    bool atEnd_ = false;
};

// Opens the tickets file into `pieces` for a pass that reads it whole (pieces
// of kReadPassPieceSize); false, with nothing opened, when the file is
// missing or empty. Anything else there that cannot be read raises
// FileError(`message`) as TicketsFilePieces does.
bool OpenTicketsFileIfAny(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                          const std::string& message);

// Tests: the piece size of every TicketsFilePieces (and text import) made
// after it, whatever size it asks for, so that small files are cut into many
// pieces too (0: back to the sizes asked for).
void SetTicketsPieceSizeForTesting(std::size_t bytes);
// The piece size set for testing, or `usual` when none is set (for the other
// readers of the tickets subsystem that read in pieces).
std::size_t TicketsPieceSize(std::size_t usual);

// Hands every ticket of the file to onTicket(const ScannedTicket&), in one
// TicketScanner pass over the pieces of `pieces` ("not tagged" in force at
// the start). `untilNulOrLf`: the reading ends at the
// first NUL or LF byte, as the readers of the statistics and output windows
// read (BytesBeforeNulOrLf).
template <class OnTicket>
void ScanTicketsFile(TicketsFilePieces& pieces, bool untilNulOrLf, OnTicket&& onTicket) {
    TicketScanner scanner;
    for (std::string_view piece; !(piece = pieces.next()).empty();) {
        const std::string_view read = untilNulOrLf ? BytesBeforeNulOrLf(piece) : piece;
        scanner.scan(read, [&](const ScannedTicket& ticket) {
            onTicket(ticket);
            return true;
        });
        if (read.size() < piece.size()) return;
    }
}

// ---------------------------------------------------------------- writing

// Decimal text of a number, appended at `out`; returns the end. At most 11 bytes.
char* AppendDecimal(char* out, int value);
// The same with a leading "0" for 0 to 9 ("05", "12", "100"), as the bonus
// rewrite and the number select panel write numbers. At most 12 bytes.
char* AppendLeadingZeroDecimal(char* out, int value);

// Writes a tickets file by the writer rules (numbers in plain
// decimal, one tag letter, "w", page marks), replacing the target on commit().
class TicketsFileWriter {
public:
    explicit TicketsFileWriter(const std::string& ticketsFile) : out_(ticketsFile) {}

    void addTicket(const int* numbers, std::size_t count, bool tagged);
    void addTicket(const std::vector<int>& numbers, bool tagged) { addTicket(numbers.data(), numbers.size(), tagged); }
    // A ticket with one single-digit number per character (the text import):
    // blanks are skipped, every other character is followed by "k". A character that is not a digit is
    // written as "0", the value every reader gives it, so that no byte of the
    // text can forge a tag, ticket end or page mark.
    void addTicketOfCharacters(std::string_view characters, bool tagged);
    // A ticket given as its numbers in plain decimal joined by single blanks
    // ("12 3 4", as JoinTicketNumbers makes it): each number followed by "k".
    void addTicketOfNumberText(std::string_view numbersText, bool tagged);
    // A ticket whose numbers are already written out ("01k02k" then "05k12k"):
    // the two parts, then the tag and "w".
    void addEncodedTicket(std::string_view head, std::string_view tail, bool tagged);

    // Writes the final "p" when the last page is partial, then replaces the file.
    void commit();
    long long ticketCount() const { return fullPages_ * kTicketsPerPage + onPage_; }

    // For writers that write a ticket's bytes themselves: room for `n` bytes
    // of numbers at the returned pointer, then endTicket() at their end, which
    // adds the tag letter, "w" and the page mark.
    char* ticketRoom(std::size_t n) { return out_.room(n + 3); }
    void endTicket(char* p, bool tagged) { endTicketIfKept(p, p, tagged, true); }
    // endTicket() when `kept`; else nothing of the ticket at `start` (where
    // ticketRoom() put it) is written. Without a branch on `kept`: for a
    // rewrite that keeps tickets in no order the processor could foresee.
    void endTicketIfKept(char* start, char* p, bool tagged, bool kept) {
        p[0] = tagged ? 'y' : 't';
        p[1] = 'w';
        Cursor cursor = cursorAt(start);
        cursor.endTicket(p + 2, kept);
        endTickets(cursor);
    }

    // Where the next tickets go and how many more end the page, for a caller
    // that writes many tickets in one step and keeps these in its own
    // registers meanwhile (in the writer, the processor would store and
    // reload them at every ticket, since the ticket's bytes could overwrite
    // them). Each ticket's bytes (its tag letter and "w" included) are
    // written at `at`, then endTicket() places it.
    struct Cursor {
        char* at;
        int leftOnPage;            // tickets still to end before the next page mark
        long long pagesEnded = 0;  // page marks written
        // The ticket written at `at` ends at `end`; not kept, it is not
        // written (the next one goes where it was). Without a branch on `kept`.
        void endTicket(char* end, bool kept) {
            at = kept ? end : at;
            leftOnPage -= kept;
            if (leftOnPage == 0) {  // only when this one was kept
                *at++ = 'p';
                leftOnPage = kTicketsPerPage;
                ++pagesEnded;
            }
        }
    };
    // Room for `tickets` tickets of which the caller writes at most
    // `mostBytes` bytes each, with the page marks they may end.
    Cursor startTickets(std::size_t tickets, std::size_t mostBytes) {
        return cursorAt(out_.room(tickets * mostBytes + tickets / kTicketsPerPage + 1));
    }
    // The tickets written through `cursor` taken into the file.
    void endTickets(const Cursor& cursor) {
        fullPages_ += cursor.pagesEnded;
        onPage_ = kTicketsPerPage - cursor.leftOnPage;
        out_.advance(cursor.at);
    }

private:
    Cursor cursorAt(char* at) const { return Cursor{at, kTicketsPerPage - onPage_}; }

    AtomicFileWriter out_;
    long long fullPages_ = 0;
    int onPage_ = 0;  // tickets written after the last full page
};
