#pragma once
// The tickets file and the one walk over its bytes that every reader of the
// system goes through (the page load and count, the rewrites, the text
// export, the filtering run, the readers of the statistics and output
// windows):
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
// Reading choices, made here once for every reader:
// - two separators in a row (an empty number text) add no number;
// - a number text of any length is read by its leading digits; a value above
//   2147483647 reads as 2147483647;
// - characters collected after the last separator of a ticket (no "k" before
//   the "w") are dropped with the ticket's number list at its "w";
// - a ticket keeps at most TicketsReadingSizes::mostTicketNumbers numbers
//   (2^20: far more than any the program writes), its first ones, whichever
//   way it is read and by whichever reader: those after them are read past,
//   not kept, so that no file, whatever it holds, makes a reader hold more
//   than a bounded part of a ticket.
//
// The walk (TicketWalk::walk) goes over the bytes 64 at a time, finding the
// ticket ends ("w") of each step at once, and tells a visitor what it meets,
// each by a member of its own (TicketVisitor): a run of Pick 4 tickets as
// the writers write them, a ticket of one-digit numbers, a ticket of the
// visitor's own shape, a plain ticket, any other ticket as the reader rules
// read it (with its bytes when the visitor asks), a run of tickets passed
// unread, a page mark met among them. Every shape it takes apart is read
// exactly as the reader rules read it, so a visitor sees the same tickets
// whichever shapes it takes. Bytes may be fed in pieces of any size: the
// state of the walk (WalkState) carries a ticket over from one to the next.
#include "ticketbytes.h"
#include "ticketsreading.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

// A ticket as the reader rules read it, handed on at its "w".
struct ScannedTicket {
    const int* numbers = nullptr;  // the ticket's numbers in file order
    std::size_t count = 0;
    bool tagged = false;  // the tag in force: the last "t"/"y" read so far (carried over)
    bool hasT = false;    // a "t" occurred since the previous "w"
    bool hasY = false;    // a "y" occurred since the previous "w"
    long long page = 1;   // the page counter at the "w" (the first page + the "p" bytes before it)
};

// A ticket of one-digit numbers as the writers write it ("1k2k3kyw"); 16
// bytes can be read from its start.
struct DigitTicket {
    const unsigned char* digits = nullptr;  // digit i at digits[2 * i], the tag letter at digits[2 * count]
    int count = 0;                          // 0 to 7
    bool tagged = false;                    // its tag letter is "y"
    int digit(int i) const { return digits[2 * i] - '0'; }
    // Its digits read as one decimal number, the first the highest.
    unsigned value() const {
        if (count <= 4) {  // read as the first digits of four, in one multiplication
            constexpr unsigned kScale[5] = {1, 1000, 100, 10, 1};
            const std::uint64_t x = ticketbytes::Load64(digits);
            return ticketbytes::FourDigitsValue(count == 4 ? x : x & ((std::uint64_t{1} << (16 * count)) - 1)) /
                   kScale[count];
        }
        unsigned v = 0;
        for (int i = 0; i < count; ++i) v = v * 10 + static_cast<unsigned>(digit(i));
        return v;
    }
};

// A ticket whose bytes are exactly what the writers write for its numbers and
// tag (plain decimal numbers each followed by "k", one tag letter, "w").
struct PlainTicket {
    std::string_view text;  // its numbers with their "k"s ("1k23k4k"), without the tag letter and "w"
    bool tagged = false;    // its tag letter is "y"
    long long page = 1;     // the page counter at its "w"
};

// Pick 4 tickets as the writers write them ("1k2k3k4ktw" or "1k2k3k4kyw"),
// ten bytes each, back to back with no page mark between them; 16 bytes can
// be read from each one's start.
struct FourDigitRun {
    static constexpr std::size_t kTicketBytes = ticketbytes::kFourDigitTicketBytes;
    const unsigned char* first = nullptr;
    std::size_t tickets = 0;
    // The i-th ticket: its digits at [0], [2], [4], [6], its tag letter at [8].
    const unsigned char* ticket(std::size_t i) const { return first + kTicketBytes * i; }
    const unsigned char* end() const { return ticket(tickets); }
    bool tagged(std::size_t i) const { return ticket(i)[8] == 'y'; }
    // The four digits of the i-th ticket read as one number, 0 to 9999.
    unsigned value(std::size_t i) const { return valueAt(ticket(i)); }
    // The same of the ticket at `ticket` (for a walk over the run's tickets).
    static unsigned valueAt(const unsigned char* ticket) {
        return ticketbytes::FourDigitsValue(ticketbytes::Load64(ticket));
    }
};

// What a visitor of the walk takes. A visitor derives from it and sets the
// flags of the shapes it takes in a member of its own; each ticket of a shape
// it does not take reaches, read by the reader rules, its one member it must
// have:
//   void ticket(const ScannedTicket&)
// A flag set asks for its member:
struct TicketVisitor {
    // Pick 4 tickets as the writers write them between two page marks, many
    // at a time: void fourDigitRun(const FourDigitRun&).
    static constexpr bool kTakesFourDigitRuns = false;
    // A ticket of one-digit numbers as the writers write it:
    // void digitTicket(const DigitTicket&) (and so every ticket of a run, one
    // at a time, when runs are not taken).
    static constexpr bool kTakesDigitTickets = false;
    // A ticket of the visitor's own shape, asked of every other ticket that
    // starts at a ticket start, with 16 bytes readable from it:
    // bool shapedTicket(const unsigned char* from, const unsigned char* w),
    // `w` at its "w"; true when it took the ticket (whose own tag letter then
    // sets the tag in force).
    static constexpr bool kTakesShapedTickets = false;
    // A plain ticket: void plainTicket(const PlainTicket&).
    static constexpr bool kTakesPlainTickets = false;
    // The bytes of every ticket that reaches ticket(), before it, in one or
    // more stretches (a ticket may span pieces): every byte from just after
    // the "w" before it (or the first byte walked) up to its "w"; and so the
    // bytes after the last "w" of the file: void ticketBytes(std::string_view).
    static constexpr bool kTakesTicketBytes = false;
    // Runs of tickets passed unread: std::size_t dropRun(), asked at a ticket
    // start, says how many tickets to pass from there (0: the next one is
    // read and handed on, and it is asked again after it). A passed ticket's
    // tag letters still set the tag in force and its page marks still count.
    static constexpr bool kPassesTickets = false;
    // Every ticket passed unread (ticketsPassed() counts them), and every
    // page mark told: void pageMark(long long pageStart, bool tagged), where
    // the page the mark opens starts (just after the last "w" before it, as
    // an offset from the first byte walked) and the tag in force there.
    static constexpr bool kPassesEveryTicket = false;
    // The walk may stop: bool stopped(), asked at each ticket start (and
    // after each run of Pick 4 tickets); once it says so the walk stops
    // there and says where (nothing of that ticket is taken).
    static constexpr bool kMayStop = false;
};

// The state of one walk, carried from one piece of bytes to the next.
struct WalkState {
    bool tagged = false;   // the tag in force
    long long page = 1;    // the page counter
    long long walked = 0;  // bytes walked before the piece being walked
    // The ticket being read by the reader rules.
    std::vector<int> numbers;  // at most mostNumbers
    std::size_t mostNumbers = 0;
    long long value = 0;   // of the number text being read
    long long length = 0;  // characters of the number text being read
    bool leading = true;   // its characters so far are digits
    bool hasT = false, hasY = false;
    bool midTicket = false;  // a number, a character of one or a tag letter of it read
    // Passing tickets.
    std::size_t passing = 0;     // tickets still to pass
    bool keepNext = false;       // the next ticket is read (dropRun() said so)
    bool tagsUnsettled = false;  // tag letters passed since `tagged` was last settled
    char pendingTag = 0;         // the last of them in earlier pieces, after the last "w" there
    long long afterLastEnd = 0;  // just after the last "w" walked (of a walk that passes every ticket)
    long long ticketsPassed = 0;
};

class TicketWalk {
public:
    // `initiallyTagged`: the tag in force before the first tag letter (the page
    // load starts with "tagged", the rewrites with "not tagged"); `firstPage`:
    // the page counter before the first page mark.
    explicit TicketWalk(bool initiallyTagged = false, long long firstPage = 1);

    // Walks `bytes`, telling `visitor` what it meets. `readable` bytes (at
    // least bytes.size()) can be read from bytes.data(): a piece of
    // TicketsFilePieces with its padding; bytes past the end are only looked
    // at, never read as tickets. Returns where the walk stopped (see
    // TicketVisitor::kMayStop), bytes.size() when it walked them all.
    template <class Visitor>
    std::size_t walk(std::string_view bytes, std::size_t readable, Visitor& visitor);
    template <class Visitor>
    std::size_t walk(std::string_view bytes, Visitor& visitor) {
        return walk(bytes, bytes.size(), visitor);
    }
    // Walks every piece that `pieces` reads, each with its padding, until
    // they end or the visitor stops the walk. `untilNulOrLf`: the walk ends
    // at the first NUL or LF byte, as the readers of the statistics and
    // output windows read (BytesBeforeNulOrLf).
    template <class Visitor>
    void walkPieces(TicketsFilePieces& pieces, Visitor& visitor, bool untilNulOrLf = false);

    long long page() const { return state_.page; }
    // The tag in force after the bytes walked so far.
    bool tagged() const { return state_.pendingTag ? state_.pendingTag == 'y' : state_.tagged; }
    // The tickets passed, of a walk that passes every ticket.
    long long ticketsPassed() const { return state_.ticketsPassed; }

private:
    // Where the walk stands in the bytes of one call of walk(), with the
    // state of its passing of tickets, kept here (in registers) meanwhile.
    struct Cursor {
        const unsigned char* begin;
        const unsigned char* end;
        const unsigned char* readable;   // the end of the readable bytes
        const unsigned char* from;       // the first byte of the ticket being read, in these bytes
        const unsigned char* at;         // where its reading stands (past the page marks at its start), or passed
        const unsigned char* unsettled;  // passed tag letters from here on not in state_.tagged
        const unsigned char* lastEnd;    // just after the last "w" passed in these bytes (or nullptr; known
                                         // before each page mark of a walk that passes every ticket, and
                                         // at the end of passing)
        std::size_t passing;             // as WalkState
        bool keepNext;
        bool tagsUnsettled;
        long long passed;  // tickets passed in these bytes (of a walk that passes every ticket)
    };
    Cursor cursorOver(std::string_view bytes, std::size_t readable) const {
        const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
        return {begin,
                begin + bytes.size(),
                begin + std::max(readable, bytes.size()),
                begin,
                begin,
                begin,
                nullptr,
                state_.passing,
                state_.keepNext,
                state_.tagsUnsettled,
                0};
    }
    // The passing state of the cursor kept in the walk's state.
    void keep(const Cursor& c) {
        state_.passing = c.passing;
        state_.keepNext = c.keepNext;
        state_.tagsUnsettled = c.tagsUnsettled;
        state_.ticketsPassed += c.passed;
    }

    // Nothing of a ticket read yet (but skipped bytes and page marks).
    bool atTicketStart() const { return !state_.midTicket; }

    // Page marks at a ticket start: counted and passed.
    const unsigned char* passPageMarks(const unsigned char* p, const unsigned char* end) {
        while (p < end && *p == 'p') {
            ++state_.page;
            ++p;
        }
        return p;
    }

    // A number of the ticket being read, unless it has all it keeps.
    [[gnu::always_inline]] void addNumber(int value) {
        if (state_.numbers.size() < state_.mostNumbers) state_.numbers.push_back(value);
    }

    // Nothing of a ticket read yet (the tag in force and the page counter stay).
    void startTicket() {
        state_.midTicket = false;
        state_.numbers.clear();
        state_.value = 0;
        state_.length = 0;
        state_.leading = true;
        state_.hasT = state_.hasY = false;
    }

    // The ticket read so far handed on at its "w", then emptied.
    template <class Visitor>
    void endTicket(Visitor& visitor) {
        visitor.ticket(ScannedTicket{state_.numbers.data(), state_.numbers.size(), state_.tagged, state_.hasT,
                                     state_.hasY, state_.page});
        startTicket();
    }

    // The reader rules from `p` up to and with the next "w" before `to`;
    // returns just after it, or `to`. The ticket's bytes in these bytes
    // start at `from` (before `p` by the page marks at its start).
    template <class Visitor>
    const unsigned char* readByRules(const unsigned char* from, const unsigned char* p, const unsigned char* to,
                                     Visitor& visitor);

    // A ticket from `p` (at a ticket start, its page marks from `from`
    // passed) to its "w" at `w` taken in one step when it has a shape the
    // walk reads so; false (nothing taken) when it has none.
    template <class Visitor>
    bool takeShaped(const unsigned char* from, const unsigned char* p, const unsigned char* w,
                    const unsigned char* readable, bool sevenNumbersKept, Visitor& visitor);

    template <class Visitor>
    void handDigitTicket(const unsigned char* from, const DigitTicket& ticket, Visitor& visitor);

    template <class Visitor>
    static void handBytes(const unsigned char* from, const unsigned char* to, Visitor& visitor) {
        if constexpr (Visitor::kTakesTicketBytes) {
            if (to > from) {
                visitor.ticketBytes(
                    std::string_view(reinterpret_cast<const char*>(from), static_cast<std::size_t>(to - from)));
            }
        }
    }

    // The Pick 4 tickets as the writers write them from a ticket start, with
    // the page marks before each, in runs between the page marks, each handed
    // on; the cursor is left at the first ticket of another shape, or not
    // whole before the end, or with fewer than 16 bytes readable (its page
    // marks passed).
    template <class Visitor>
    void takeFourDigitRuns(Cursor& c, Visitor& visitor);

    // The passed tag letters up to `to` taken into the tag in force.
    void settleTags(Cursor& c, const unsigned char* to);
    // The passed tag letters dropped: a ticket read since set the tag in force by its own.
    void dropUnsettledTags(Cursor& c) {
        c.tagsUnsettled = false;
        state_.pendingTag = 0;
    }
    // Asked at a ticket start: whether to pass tickets from `at` on (inlined
    // where it is asked, so that the cursor stays in registers).
    template <class Visitor>
    [[gnu::always_inline]] void decide(Cursor& c, const unsigned char* at, Visitor& visitor);
    // Passes the tickets that end in the block at `block` (its ends `ends`,
    // its page marks `marks`, both of the bytes before `blockEnd`) from
    // where the walk stands; returns true when the block is passed to its
    // end, false when the passing ends in it (`ends` then holds the ends left
    // to read).
    template <class Visitor>
    [[gnu::always_inline]] bool pass(Cursor& c, const unsigned char* block, const unsigned char* blockEnd,
                                     std::uint64_t& ends, std::uint64_t marks, Visitor& visitor);
    // Passes every ticket of the bytes, counting their ends and telling each
    // page mark with where its page starts: from one page mark to the next.
    template <class Visitor>
    void passEveryTicket(Cursor& c, Visitor& visitor);
    // The end of the bytes with tickets being passed.
    void endPassing(Cursor& c);

    WalkState state_;
};

inline TicketWalk::TicketWalk(bool initiallyTagged, long long firstPage) {
    state_.tagged = initiallyTagged;
    state_.page = firstPage;
    state_.mostNumbers = CurrentTicketsReadingSizes().mostTicketNumbers;
    state_.numbers.reserve(64);
}

// ---------------------------------------------------------------- reading by the rules

template <class Visitor>
const unsigned char* TicketWalk::readByRules(const unsigned char* from, const unsigned char* p, const unsigned char* to,
                                             Visitor& visitor) {
    WalkState& s = state_;
    for (; p < to; ++p) {
        const unsigned char c = *p;
        switch (kTicketBytes.of[c]) {
            case TicketByte::kDigit:
                if (s.leading) {
                    s.value = s.value * 10 + (c - '0');
                    if (s.value > INT_MAX) s.value = INT_MAX;
                }
                ++s.length;
                break;
            case TicketByte::kOther:
                s.leading = false;
                ++s.length;
                break;
            case TicketByte::kSeparator:
                if (s.length > 0) addNumber(static_cast<int>(s.value));
                s.value = 0;
                s.length = 0;
                s.leading = true;
                break;
            case TicketByte::kTagT:
                s.tagged = false;
                s.hasT = true;
                break;
            case TicketByte::kTagY:
                s.tagged = true;
                s.hasY = true;
                break;
            case TicketByte::kEnd:
                handBytes(from, p, visitor);
                endTicket(visitor);
                return p + 1;
            case TicketByte::kPage: ++s.page; break;
            case TicketByte::kSkipped: break;
        }
    }
    s.midTicket = s.length > 0 || !s.numbers.empty() || s.hasT || s.hasY;
    handBytes(from, p, visitor);
    return p;
}

// ---------------------------------------------------------------- shapes taken in one step

template <class Visitor>
void TicketWalk::handDigitTicket(const unsigned char* from, const DigitTicket& ticket, Visitor& visitor) {
    if constexpr (Visitor::kTakesDigitTickets) {
        visitor.digitTicket(ticket);
    } else {
        int numbers[8];
        for (int i = 0; i < ticket.count; ++i) numbers[i] = ticket.digit(i);
        const bool tagged = ticket.tagged;
        handBytes(from, ticket.digits + 2 * ticket.count + 1, visitor);
        visitor.ticket(
            ScannedTicket{numbers, static_cast<std::size_t>(ticket.count), tagged, !tagged, tagged, state_.page});
    }
}

template <class Visitor>
bool TicketWalk::takeShaped(const unsigned char* from, const unsigned char* p, const unsigned char* w,
                            const unsigned char* readable, bool sevenNumbersKept, Visitor& visitor) {
    using namespace ticketbytes;
    const int count = OneDigitTicketAt(p, w, readable);
    if (count >= 0 && (sevenNumbersKept || static_cast<std::size_t>(count) <= state_.mostNumbers)) {
        // Its own tag letter sets the tag in force.
        state_.tagged = w[-1] == 'y';
        handDigitTicket(from, DigitTicket{p, count, state_.tagged}, visitor);
        return true;
    }
    if constexpr (Visitor::kTakesShapedTickets) {
        if (readable - p >= 16 && visitor.shapedTicket(p, w)) {
            state_.tagged = w[-1] == 'y';
            return true;
        }
    }
    if constexpr (Visitor::kTakesPlainTickets) {
        std::size_t numbers = 0;
        if (WellFormedTicket<true>(p, w + 1, [&numbers](int) { ++numbers; }) == w - 1 &&
            numbers <= state_.mostNumbers) {
            state_.tagged = w[-1] == 'y';
            visitor.plainTicket(
                PlainTicket{std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(w - 1 - p)),
                            state_.tagged, state_.page});
            return true;
        }
    }
    // Numbers of at most nine digits each, leading zeros and all (for a
    // visitor that takes digit tickets apart, tickets of other numbers are
    // too few to gain by it).
    if constexpr (Visitor::kTakesDigitTickets) return false;
    if (WellFormedTicket<false>(p, w + 1, [this](int v) { addNumber(v); }) != w - 1) {
        state_.numbers.clear();  // what the one step read of a ticket it could not take
        return false;
    }
    state_.tagged = w[-1] == 'y';
    state_.hasY = state_.tagged;
    state_.hasT = !state_.tagged;
    handBytes(from, w, visitor);
    endTicket(visitor);
    return true;
}

template <class Visitor>
void TicketWalk::takeFourDigitRuns(Cursor& c, Visitor& visitor) {
    using namespace ticketbytes;
    // The last start of a ticket whole before the end with 16 bytes readable.
    const std::ptrdiff_t room = std::min(c.end - c.at - 10, c.readable - c.at - 16);
    if (room < 0 || state_.mostNumbers < 4) return;
    const unsigned char* const last = c.at + room;
    for (;;) {
        if constexpr (Visitor::kMayStop) {
            if (visitor.stopped()) return;
        }
        c.at = passPageMarks(c.at, last + 1);
        const unsigned char* const runEnd = FourDigitTicketsFrom(c.at, last);
        if (runEnd == c.at) return;
        const FourDigitRun run{c.at, static_cast<std::size_t>(runEnd - c.at) / FourDigitRun::kTicketBytes};
        if constexpr (Visitor::kTakesFourDigitRuns) {
            visitor.fourDigitRun(run);
        } else {
            for (std::size_t i = 0; i < run.tickets; ++i)
                visitor.digitTicket(DigitTicket{run.ticket(i), 4, run.tagged(i)});
        }
        state_.tagged = runEnd[-2] == 'y';
        c.at = c.from = runEnd;
    }
}

// ---------------------------------------------------------------- passing tickets

inline void TicketWalk::settleTags(Cursor& c, const unsigned char* to) {
    if (!c.tagsUnsettled) return;
    // Passed tickets as the writers write them end with their tag letter and
    // "w": the last letter is found at once.
    const bool letterLast = to - c.unsettled >= 2 && to[-1] == 'w' && (to[-2] == 't' || to[-2] == 'y');
    char tag = letterLast ? static_cast<char>(to[-2])
                          : LastTagLetter(std::string_view(reinterpret_cast<const char*>(c.unsettled),
                                                           static_cast<std::size_t>(to - c.unsettled)));
    if (!tag) tag = state_.pendingTag;
    if (tag) state_.tagged = tag == 'y';
    state_.pendingTag = 0;
    c.tagsUnsettled = false;
    c.unsettled = to;
}

template <class Visitor>
inline void TicketWalk::decide(Cursor& c, const unsigned char* at, Visitor& visitor) {
    if (c.passing > 0 || c.keepNext) return;
    c.passing = visitor.dropRun();
    c.keepNext = c.passing == 0;
    // Runs passed one after another share one stretch of unsettled tag letters.
    if (c.passing > 0 && !c.tagsUnsettled) {
        c.tagsUnsettled = true;
        c.unsettled = at;
    }
}

template <class Visitor>
inline bool TicketWalk::pass(Cursor& c, const unsigned char* block, const unsigned char* blockEnd, std::uint64_t& ends,
                             std::uint64_t marks, Visitor& visitor) {
    using namespace ticketbytes;
    // The page marks from where the walk stands to `to` counted.
    const auto countPages = [&](const unsigned char* to) {
        if (!marks) return;
        const auto from = static_cast<unsigned>(std::max(c.at, block) - block);
        state_.page += BitCount64(BitsBelow(marks, static_cast<unsigned>(to - block)) & ~BitsBelow(~0ull, from));
    };
    const unsigned found = BitCount64(ends);
    if (found < c.passing) {  // every ticket that ends in the block is passed
        c.passing -= found;
        countPages(blockEnd);
        c.at = c.from = blockEnd;  // inside a passed ticket, or at the start of the next
        ends = 0;
        return true;
    }
    for (std::size_t i = 1; i < c.passing; ++i) ends &= ends - 1;
    const unsigned char* const w = block + __builtin_ctzll(ends);
    ends &= ends - 1;
    countPages(w + 1);
    startTicket();
    c.at = c.from = w + 1;
    c.passing = 0;
    decide(c, c.at, visitor);
    return false;
}

template <class Visitor>
void TicketWalk::passEveryTicket(Cursor& c, Visitor& visitor) {
    const char* const end = reinterpret_cast<const char*>(c.end);
    for (const char* from = reinterpret_cast<const char*>(c.at);;) {
        const auto* mark = static_cast<const char*>(std::memchr(from, 'p', static_cast<std::size_t>(end - from)));
        const char* const stretchEnd = mark ? mark : end;
        const std::string_view stretch(from, static_cast<std::size_t>(stretchEnd - from));
        c.passed += static_cast<long long>(CountBytesEqual(stretch, 'w'));
        // The page the mark opens starts just after the last "w" before it
        // (the same as the page before when none came since its mark).
        if (const void* w = stretch.empty() ? nullptr : ::memrchr(from, 'w', stretch.size())) {
            c.lastEnd = static_cast<const unsigned char*>(w) + 1;
        }
        if (!mark) break;
        ++state_.page;
        if (c.lastEnd) {
            settleTags(c, c.lastEnd);
            c.tagsUnsettled = true;  // the bytes from there on are passed too
            visitor.pageMark(state_.walked + (c.lastEnd - c.begin), state_.tagged);
        } else {  // no "w" yet in these bytes: the page starts where the last bytes' last ticket ended
            visitor.pageMark(state_.afterLastEnd, state_.tagged);
        }
        from = mark + 1;
    }
    c.at = c.from = c.end;
}

inline void TicketWalk::endPassing(Cursor& c) {
    // The tag in force after the last "w" passed here settled; the tag letters
    // after it kept for the next bytes to settle.
    if (const void* w = c.end > c.unsettled ? ::memrchr(c.unsettled, 'w', static_cast<std::size_t>(c.end - c.unsettled))
                                            : nullptr) {
        c.lastEnd = static_cast<const unsigned char*>(w) + 1;
    }
    if (c.lastEnd && c.lastEnd > c.unsettled) settleTags(c, c.lastEnd);
    if (c.lastEnd) state_.afterLastEnd = state_.walked + (c.lastEnd - c.begin);
    const char tag = LastTagLetter(
        std::string_view(reinterpret_cast<const char*>(c.unsettled), static_cast<std::size_t>(c.end - c.unsettled)));
    if (tag) state_.pendingTag = tag;
    c.tagsUnsettled = true;
}

// ---------------------------------------------------------------- the walk

template <class Visitor>
std::size_t TicketWalk::walk(std::string_view bytes, std::size_t readable, Visitor& visitor) {
    using namespace ticketbytes;
    static_assert(!(Visitor::kPassesTickets && Visitor::kPassesEveryTicket), "pass runs or every ticket, not both");
    constexpr bool kTriesRuns = (Visitor::kTakesFourDigitRuns || Visitor::kTakesDigitTickets) &&
                                !Visitor::kPassesTickets && (Visitor::kTakesFourDigitRuns || !Visitor::kMayStop);
    Cursor c = cursorOver(bytes, readable);
    if constexpr (Visitor::kPassesEveryTicket) {
        c.tagsUnsettled = true;
        passEveryTicket(c, visitor);
        endPassing(c);
        keep(c);
        state_.walked += static_cast<long long>(bytes.size());
        return bytes.size();
    }
    const auto stopAt = [&](const unsigned char* at) {
        keep(c);
        return static_cast<std::size_t>(at - c.begin);
    };
    const bool sevenNumbersKept = state_.mostNumbers >= 7;
    if constexpr (Visitor::kPassesTickets) decide(c, c.at, visitor);
    for (const unsigned char* block = c.begin; block < c.end; block += 64) {
        if constexpr (kTriesRuns) {
            if (atTicketStart()) {
                takeFourDigitRuns(c, visitor);
                if constexpr (Visitor::kMayStop) {
                    if (visitor.stopped()) return stopAt(c.from);
                }
                block = std::max(block, c.at);  // where a run ends, the next block starts
                if (block >= c.end) break;
            }
        }
        const unsigned char* const blockEnd = std::min(block + 64, c.end);
        const bool wholeBlock = c.readable - block >= 64;
        const auto inside = static_cast<unsigned>(blockEnd - block);
        std::uint64_t ends = wholeBlock ? BitsBelow(ByteMask64(block, 'w'), inside) : ByteMaskOf(block, inside, 'w');
        std::uint64_t marks = 0;
        if constexpr (Visitor::kPassesTickets) {
            if (!wholeBlock) marks = ByteMaskOf(block, inside, 'p');
            else if (AnyByte64(block, 'p')) marks = BitsBelow(ByteMask64(block, 'p'), inside);  // page marks are rare
        }
        for (;;) {
            if constexpr (Visitor::kPassesTickets) {
                if (c.passing > 0) {
                    if (pass(c, block, blockEnd, ends, marks, visitor)) break;
                    continue;
                }
            }
            if (!ends) break;
            // The ticket to read, ending at the next "w".
            const unsigned char* const w = block + __builtin_ctzll(ends);
            ends &= ends - 1;
            bool taken = false;
            if (atTicketStart()) {
                if constexpr (Visitor::kMayStop) {
                    if (visitor.stopped()) return stopAt(c.from);
                }
                c.at = passPageMarks(c.at, w);
                taken = takeShaped(c.from, c.at, w, c.readable, sevenNumbersKept, visitor);
                if constexpr (Visitor::kPassesTickets) {
                    if (taken) dropUnsettledTags(c);  // its own tag letter is the one in force
                    else settleTags(c, c.from);
                }
            }
            if (!taken) readByRules(c.from, c.at, w + 1, visitor);  // up to and with this "w"
            c.at = c.from = w + 1;
            if constexpr (Visitor::kPassesTickets) {
                c.keepNext = false;
                decide(c, c.at, visitor);
            }
        }
    }
    if constexpr (Visitor::kPassesTickets) {
        if (c.passing > 0) {
            endPassing(c);
        } else {
            settleTags(c, c.at);
        }
    }
    if (c.at < c.end) {  // a ticket the bytes do not end, read on in the next bytes
        if constexpr (Visitor::kMayStop) {
            if (atTicketStart() && visitor.stopped()) return stopAt(c.from);
        }
        if (atTicketStart()) c.at = passPageMarks(c.at, c.end);
        readByRules(c.from, c.at, c.end, visitor);
    }
    keep(c);
    state_.walked += static_cast<long long>(bytes.size());
    return bytes.size();
}

template <class Visitor>
void TicketWalk::walkPieces(TicketsFilePieces& pieces, Visitor& visitor, bool untilNulOrLf) {
    for (std::string_view piece;;) {
        if constexpr (Visitor::kMayStop) {
            if (visitor.stopped()) return;
        }
        if ((piece = pieces.next()).empty()) return;
        const std::string_view read = untilNulOrLf ? BytesBeforeNulOrLf(piece) : piece;
        walk(read, piece.size() + TicketsFilePieces::kPadding, visitor);
        if (read.size() < piece.size()) return;
    }
}

// ---------------------------------------------------------------- readers of every ticket

// A visitor that hands every ticket, read by the reader rules, to
// onTicket(const ScannedTicket&).
template <class OnTicket>
class EveryTicket : public TicketVisitor {
public:
    explicit EveryTicket(OnTicket& onTicket) : onTicket_(onTicket) {}
    void ticket(const ScannedTicket& ticket) { onTicket_(ticket); }

private:
    OnTicket& onTicket_;
};

// Hands every ticket of `bytes` to onTicket(const ScannedTicket&), "not
// tagged" in force at the start.
template <class OnTicket>
void ForEachTicket(std::string_view bytes, OnTicket&& onTicket) {
    TicketWalk walk;
    EveryTicket<OnTicket> visitor(onTicket);
    walk.walk(bytes, visitor);
}

// The same for every ticket of the file that `pieces` reads. `untilNulOrLf`:
// the reading ends at the first NUL or LF byte, as the readers of the
// statistics and output windows read (BytesBeforeNulOrLf).
template <class OnTicket>
void ScanTicketsFile(TicketsFilePieces& pieces, bool untilNulOrLf, OnTicket&& onTicket) {
    TicketWalk walk;
    EveryTicket<OnTicket> visitor(onTicket);
    walk.walkPieces(pieces, visitor, untilNulOrLf);
}

// ---------------------------------------------------------------- counting

// Counts the tickets it walks, every one passed unread.
class TicketCount : public TicketVisitor {
public:
    static constexpr bool kPassesEveryTicket = true;
    void ticket(const ScannedTicket&) {}
    void pageMark(long long, bool) {}
};

// The tickets of `bytes` (its "w" bytes).
inline long long CountTicketsIn(std::string_view bytes) {
    TicketWalk walk;
    TicketCount count;
    walk.walk(bytes, count);
    return walk.ticketsPassed();
}

// The tickets of the file that `pieces` reads; `untilNulOrLf` as for ScanTicketsFile.
inline long long CountTicketsOf(TicketsFilePieces& pieces, bool untilNulOrLf) {
    TicketWalk walk;
    TicketCount count;
    walk.walkPieces(pieces, count, untilNulOrLf);
    return walk.ticketsPassed();
}
