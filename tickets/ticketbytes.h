#pragma once
// The bytes of the tickets file as its readers see them: what each byte is
// (its class under the reader rules, tickets/ticketwalk.h), counts of one
// byte, and the tests on many bytes at once that the walk over the file is
// made of (namespace ticketbytes: used inside this folder only).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

constexpr int kTicketsPerPage = 100;

// What one byte of the tickets file is to a reader.
enum class TicketByte : std::uint8_t {
    kOther,      // a character of a number that is not a digit
    kDigit,      // "0" to "9"
    kSeparator,  // "k", blank, CR: ends a number
    kTagT,       // "t": not tagged
    kTagY,       // "y": tagged
    kEnd,        // "w": ends a ticket
    kPage,       // "p": a page mark
    kSkipped,    // NUL, LF
};

constexpr TicketByte ClassOfTicketByte(unsigned char c) {
    return (c >= '0' && c <= '9')                ? TicketByte::kDigit
           : (c == 'k' || c == ' ' || c == '\r') ? TicketByte::kSeparator
           : c == 't'                            ? TicketByte::kTagT
           : c == 'y'                            ? TicketByte::kTagY
           : c == 'w'                            ? TicketByte::kEnd
           : c == 'p'                            ? TicketByte::kPage
           : (c == 0 || c == '\n')               ? TicketByte::kSkipped
                                                 : TicketByte::kOther;
}

// The class of every byte, looked up.
struct TicketByteTable {
    TicketByte of[256];
    constexpr TicketByteTable() : of{} {
        for (int i = 0; i < 256; ++i) of[i] = ClassOfTicketByte(static_cast<unsigned char>(i));
    }
};
inline constexpr TicketByteTable kTicketBytes{};

// Number of bytes equal to `c` (vectorised; memory speed).
std::size_t CountBytesEqual(std::string_view bytes, char c);
// Offset of the n-th (1-based) byte equal to `c`, or npos when there are fewer.
std::size_t FindNthByte(std::string_view bytes, char c, std::size_t n);
// The last tag letter ("t" or "y") of the bytes, or 0 when there is none.
char LastTagLetter(std::string_view bytes);
// The bytes that the readers of the statistics and output windows read: all
// before the first NUL or LF byte, which ends their reading (memory speed).
std::string_view BytesBeforeNulOrLf(std::string_view bytes);

namespace ticketbytes {

inline std::uint64_t Load64(const unsigned char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;  // little-endian: the byte at p is the lowest
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;

// The high bit of each byte of `x` set where that byte is a decimal digit
// (exact: no carry crosses a byte).
inline std::uint64_t DigitBytes(std::uint64_t x) {
    const std::uint64_t z = x ^ (kOnes * '0');
    return ~(((z & ~kHigh) + kOnes * 0x76) | z) & kHigh;
}

// The high bit of each byte of `x` set where that byte equals `c` (exact).
inline std::uint64_t BytesEqual(std::uint64_t x, unsigned char c) {
    const std::uint64_t y = x ^ (kOnes * c);
    return ~(((y & ~kHigh) + ~kHigh) | y) & kHigh;
}

// How many one-digit numbers, each with its "k", the eight bytes of `x` start
// with (0 to 4); the i-th digit's value is (x >> 16 * i) & 0x0F.
inline int LeadingDigitPairs(std::uint64_t x) {
    constexpr std::uint64_t kEven = 0x0080008000800080ull;
    const std::uint64_t pairs = DigitBytes(x) & (BytesEqual(x, 'k') >> 8) & kEven;
    const std::uint64_t bad = ~pairs & kEven;
    return bad ? __builtin_ctzll(bad) >> 4 : 4;
}

// 0 when the eight bytes of `x` are four digits each followed by `after`
// ("1k2k3k4k" with "k", "1 2 3 4 " with a blank), else not 0. Without a
// branch, so that it can be one test with others.
inline std::uint64_t FourDigitsMisfit(std::uint64_t x, unsigned char after) {
    // A digit is 0x30 to 0x39: its high half 3, also once 6 is added (which
    // carries into no other byte).
    constexpr std::uint64_t kDigitHighHalves = 0x00F000F000F000F0ull, kThrees = 0x0030003000300030ull;
    return ((x & (0xFF00FF00FF00FF00ull | kDigitHighHalves)) ^ (kThrees | 0x0100010001000100ull * after)) |
           (((x + 0x0006000600060006ull) & kDigitHighHalves) ^ kThrees);
}

// Whether the eight bytes of `x` are four digits each followed by `after`.
inline bool FourDigitsEachFollowedBy(std::uint64_t x, unsigned char after) { return FourDigitsMisfit(x, after) == 0; }

// The same eight bytes with every byte after a digit made `after`.
inline std::uint64_t WithEveryDigitFollowedBy(std::uint64_t x, unsigned char after) {
    return (x & 0x00FF00FF00FF00FFull) | (0x0100010001000100ull * after);
}

// The four digits of a Pick 4 ticket's numbers ("1k2k3k4k", whose eight bytes
// are `x`) read as one number, 0 to 9999, the first digit the thousands.
inline unsigned FourDigitsValue(std::uint64_t x) {
    x &= 0x000F000F000F000Full;
    return static_cast<unsigned>((x * (1 + (10ull << 16) + (100ull << 32) + (1000ull << 48))) >> 48);
}

// Bit i set where p[i] == c, for the 64 bytes at `p` (all readable).
inline std::uint64_t ByteMask64(const unsigned char* p, unsigned char c) {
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

// Whether any of the 64 bytes at `p` (all readable) equals `c`.
inline bool AnyByte64(const unsigned char* p, unsigned char c) {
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

// Bit i set where p[i] == c, for the `n` (below 64) bytes at `p`, byte by byte.
inline std::uint64_t ByteMaskOf(const unsigned char* p, std::size_t n, unsigned char c) {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < n; ++i) mask |= static_cast<std::uint64_t>(p[i] == c) << i;
    return mask;
}

// The number of set bits of `x`, inline (without the processor's own
// instruction the compiler calls a library routine for it).
inline unsigned BitCount64(std::uint64_t x) {
#if defined(__POPCNT__)
    return static_cast<unsigned>(__builtin_popcountll(x));
#else
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<unsigned>((x * 0x0101010101010101ull) >> 56);
#endif
}

// The bits of `x` below bit `n` (0 to 64).
inline std::uint64_t BitsBelow(std::uint64_t x, unsigned n) { return n >= 64 ? x : x & ((std::uint64_t{1} << n) - 1); }

// Which of the 16 bytes from `p` are digits, which are "k" and which are tag
// letters ("t" or "y"), bit i for byte i.
struct ByteKinds {
    unsigned digits = 0, ks = 0, tags = 0;
};
inline ByteKinds ByteKindsOf16(const unsigned char* p) {
    ByteKinds kinds;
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
// `w`, checked in one step when 16 bytes can be read from `p` before
// `readable`; returns the number of numbers (0 to 7), or -1 when it is not
// such a ticket (or could not be checked so).
inline int OneDigitTicketAt(const unsigned char* p, const unsigned char* w, const unsigned char* readable) {
    const auto length = static_cast<unsigned>(w - p);  // the numbers and the tag letter
    if (length - 1 >= 15u || readable - p < 16) return -1;
    const unsigned tagAt = length - 1;
    const unsigned text = (1u << tagAt) - 1;
    const ByteKinds kinds = ByteKindsOf16(p);
    // One test for all (the tag letter's kind alone would be a branch the processor cannot foresee).
    const bool shaped = (length & 1) & (kinds.tags >> tagAt) & ((kinds.digits & text) == (0x5555u & text)) &
                        ((kinds.ks & text) == (0xAAAAu & text));
    return shaped ? static_cast<int>(tagAt / 2) : -1;
}

// The bytes of a Pick 4 ticket as the writers write it ("1k2k3k4ktw").
constexpr std::size_t kFourDigitTicketBytes = 10;

// Whether the ten bytes at `p` are a Pick 4 ticket as the writers write it
// ("1k2k3k4ktw" or "1k2k3k4kyw").
inline bool IsFourDigitTicket(const unsigned char* p) {
    // One test for all (the tag letter's kind alone would be a branch the
    // processor cannot foresee): the product is 0 for "t" and "y" alone.
    const int tag = p[8];
    return (FourDigitsMisfit(Load64(p), 'k') | static_cast<unsigned>((tag - 't') * (tag - 'y')) |
            static_cast<unsigned>(p[9] ^ 'w')) == 0;
}

// The bytes of eight Pick 4 tickets as AreEightFourDigitTickets() expects
// them: `expected`, "0k0k0k0ktw" eight times, and `headroom`. A byte's
// difference from the expected one is their exclusive or: 0 to 9 for a digit
// (its value), 0 for any other byte that fits; the headroom added to it
// reaches 0x80 exactly when it is more than that.
struct EightTicketsShape {
    static constexpr int kBytes = 8 * kFourDigitTicketBytes;
    unsigned char expected[kBytes];
    unsigned char headroom[kBytes];
    constexpr EightTicketsShape() : expected{}, headroom{} {
        for (int i = 0; i < kBytes; ++i) {
            const int at = i % kFourDigitTicketBytes;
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
inline bool AreEightFourDigitTickets(const unsigned char* p) {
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
inline const unsigned char* FourDigitTicketsFrom(const unsigned char* p, const unsigned char* last) {
    constexpr std::ptrdiff_t kEightAfterFirst = 7 * kFourDigitTicketBytes;
    while (last - p >= kEightAfterFirst && AreEightFourDigitTickets(p)) p += EightTicketsShape::kBytes;
    while (p <= last && IsFourDigitTicket(p)) p += kFourDigitTicketBytes;
    return p;
}

// A number text of at most nine digits and its "k" at `q`: the length with the
// "k", or 0. `kPlain`: only as the writers write it (no leading zero).
template <bool kPlain>
inline std::size_t NumberAt(const unsigned char* q, const unsigned char* end, int& value) {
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
inline const unsigned char* WellFormedTicket(const unsigned char* p, const unsigned char* end, OnNumber&& onNumber) {
    const unsigned char* q = p;
    for (;;) {
        // Four one-digit numbers at a time (the Pick 3 and Pick 4 tickets).
        while (end - q >= 8) {
            const std::uint64_t x = Load64(q);
            const int good = LeadingDigitPairs(x);
            for (int i = 0; i < good; ++i) onNumber(static_cast<int>((x >> (16 * i)) & 0x0F));
            q += 2 * good;
            if (good < 4) break;
        }
        int value = 0;
        const std::size_t length = NumberAt<kPlain>(q, end, value);
        if (length == 0) break;
        onNumber(value);
        q += length;
    }
    if (end - q < 2 || (q[0] != 't' && q[0] != 'y') || q[1] != 'w') return nullptr;
    return q;
}

}  // namespace ticketbytes
