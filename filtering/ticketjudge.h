#pragma once
// Judging one ticket in a filtering run: each filter's test chosen by its kind,
// its HoldRemove flag applied, and the satisfied filters combined by the run's
// logic rule. A ticket's verdict depends on its numbers only, so a run keeps
// the verdict of every different ticket it has seen (TicketVerdicts) and tests
// each one once. Plain C++; one object per thread.
#include <cstdint>
#include <vector>

#include "core/numberlist.h"
#include "filtering/filterrecord.h"
#include "filtering/tickettests.h"

// What the tests need of the lottery, besides the ticket.
struct JudgeLottery {
    int fromNumber = 9;
    int matchCount = 4;
    IntList lastDrawnNumbers;
};

class TicketJudge {
public:
    TicketJudge(const TFiltersList& filters, IntList logicRule, JudgeLottery lottery);

    size_t filterCount() const { return filters_.size(); }
    // Sets satisfied[i] to 1 or 0 for every filter i and returns whether the
    // ticket passes the logic rule. Exceptions of a test go through.
    bool judge(Numbers ticket, std::uint8_t* satisfied);

private:
    // The test of a kind that measures the numbers at the filter's positions
    // against its allowed values.
    using PickTest = bool (*)(Numbers picked, Numbers allowed, const JudgeLottery& lottery, int kind);
    static PickTest pickTestOf(int kind);  // nullptr for any other kind
    // What judging a filter needs, gathered once.
    struct Plan {
        PickTest test = nullptr;
        size_t pick = 0;  // its entry in picks_
        Numbers allowed;
        int kind = 0;
        bool satisfiedWhen = true;  // the test's answer that satisfies the filter (HoldRemove 1)
    };
    // Whether the ticket satisfies filter `f` (an index into the filters): its
    // test's answer read through HoldRemove; a kind without a test is never
    // satisfied.
    bool satisfies(size_t f, Numbers ticket);
    // The numbers of the current ticket at a filter's positions. Filters that
    // look at the same positions share one pick per ticket.
    Numbers picked(size_t f, Numbers ticket) {
        const size_t pick = plans_[f].pick;
        return pickedValid_[pick] ? Numbers(picked_[pick]) : pickNow(pick, ticket);
    }
    Numbers pickNow(size_t pick, Numbers ticket);

    const TFiltersList& filters_;
    IntList logicRule_;
    JudgeLottery lottery_;
    std::vector<Plan> plans_;            // per filter
    std::vector<const IntList*> picks_;  // the different position lists
    std::vector<IntList> picked_;        // per entry of picks_: the current ticket's pick
    std::vector<std::uint8_t> pickedValid_;
};

// The verdicts of a run's different tickets, each judged once, and the hits
// of every filter counted over the tickets passed through pass(). Tickets of up
// to five digits are found by their digits in a table; other tickets of up to
// eight numbers below 128 by a hash of their numbers; any other ticket (or any
// beyond a million different ones) is judged each time.
class TicketVerdicts {
public:
    explicit TicketVerdicts(TicketJudge& judge);

    // Whether the ticket passes; counts the filters it satisfies.
    bool pass(Numbers ticket) {
        size_t index = 0;
        return digitIndex(ticket, index) ? passDigits(ticket, index) : passFirstTime(ticket);
    }
    // pass() for a ticket of up to five digits whose DigitIndex() is `index`.
    bool passDigits(Numbers ticket, size_t index) {
        bool passes = false;
        return keptDigitVerdict(index, passes) ? passes : passFirstTime(ticket);
    }
    // Whether the ticket of digits whose DigitIndex() is `index` has been
    // judged before: then `passes` is its kept verdict, and it is counted.
    // Else pass() or passDigits() is to judge it.
    bool keptDigitVerdict(size_t index, bool& passes) {
        if (index >= digitSeen_.size()) return false;
        const unsigned state = digitSeen_[index];
        if (state - kDigitJudged >= kDigitSeenMost) return false;  // not judged yet, or its count full
        digitSeen_[index] = static_cast<std::uint16_t>(state + kDigitSeenOne);
        passes = (state & kDigitPasses) != 0;
        return true;
    }
    // Where a ticket of `count` digits (0 to 5) whose value is `value` is
    // found: the index pass() computes for it.
    static size_t digitIndexOf(size_t count, size_t value) { return kDigitKeyOffsets[count] + value; }
    // Adds the hits counted so far to `hits` (one entry per filter) and starts again from 0.
    void takeHits(std::vector<long long>& hits);

private:
    static constexpr size_t kMostDigits = 5;
    // Where the tickets of 0 to 5 digits start in the digit table: 10^0 + ... + 10^(n-1).
    static constexpr size_t kDigitKeyOffsets[kMostDigits + 1] = {0, 1, 11, 111, 1111, 11111};
    struct Verdict {
        std::uint64_t seen = 0;  // tickets with these numbers since the last takeHits(), but those in digitSeen_
        std::uint32_t bits = 0;  // first word of its satisfied filters in bits_
        bool passes = false;
        std::uint32_t digitIndex = kNoDigitIndex;  // a ticket of digits: its entry in digitSeen_
    };
    static constexpr std::uint32_t kNoDigitIndex = ~std::uint32_t{0};
    // A ticket of digits judged before is counted in its entry of digitSeen_
    // (a table small enough to stay in the processor's nearest cache for
    // tickets of four digits): bit 0 its verdict, bit 1 set once judged, the
    // higher bits the tickets seen since they were last moved to the Verdict,
    // which takeHits() does, and passFirstTime() when the count is full.
    static constexpr unsigned kDigitPasses = 1;
    static constexpr unsigned kDigitJudged = 2;
    static constexpr unsigned kDigitSeenOne = 4;
    // Judged and not full: the entry less kDigitJudged is below this.
    static constexpr unsigned kDigitSeenMost = 0x10000 - kDigitSeenOne - kDigitJudged;
    // Moves the tickets counted in the verdict's digitSeen_ entry to its `seen`.
    void moveDigitSeen(Verdict& v) {
        std::uint16_t& counted = digitSeen_[v.digitIndex];
        v.seen += counted / kDigitSeenOne;
        counted %= kDigitSeenOne;
    }
    struct Slot {
        std::uint64_t key = 0;  // 0: free
        std::uint32_t id = 0;   // as add() returns it
    };
    static bool digitIndex(Numbers ticket, size_t& index) {
        if (ticket.size() > kMostDigits) return false;
        size_t value = 0;
        for (const int n : ticket) {
            if (static_cast<unsigned>(n) > 9u) return false;
            value = value * 10 + static_cast<size_t>(n);
        }
        index = digitIndexOf(ticket.size(), value);
        return true;
    }
    // Counts one more ticket of a kept verdict (found as add() answers); whether it passes.
    bool seen(std::uint32_t found) {
        ++verdicts_[found >> 1].seen;
        return (found & 1) != 0;
    }
    // pass() for a ticket not found among the digit tickets judged before.
    bool passFirstTime(Numbers ticket);
    static bool keyOf(Numbers ticket, std::uint64_t& key);
    Slot* findSlot(std::uint64_t key);
    void grow();
    // Judges the ticket and keeps its verdict; returns its index times 2, plus 1 when it passes.
    std::uint32_t add(Numbers ticket);
    bool passUnkept(Numbers ticket);

    TicketJudge& judge_;
    size_t words_;                          // 64-bit words of satisfied flags per verdict
    std::vector<std::uint32_t> digitIds_;   // by DigitIndex: add()'s answer + 1, 0 when not judged yet
    std::vector<std::uint16_t> digitSeen_;  // by DigitIndex: verdict and count, 0 when not judged yet
    std::vector<Slot> slots_;               // open addressing, by KeyOf
    size_t usedSlots_ = 0;
    std::vector<Verdict> verdicts_;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint8_t> satisfied_;
    std::vector<long long> unkeptHits_;  // hits of tickets judged each time
};
