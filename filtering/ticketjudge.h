#pragma once
// Judging one ticket in a filtering run: each filter's test chosen by its kind,
// its HoldRemove flag applied, and the satisfied filters combined by the run's
// logic rule. A ticket's verdict depends on its numbers only, so a run keeps
// the verdict of every different ticket it has seen (TicketVerdicts) and tests
// each one once. Plain C++; one object per thread.
#include <cstdint>
#include <vector>

#include "app/numberlist.h"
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
    // Whether the ticket satisfies filter `f` (an index into the filters): its
    // test's answer read through HoldRemove; a kind without a test is never
    // satisfied.
    bool satisfies(size_t f, Numbers ticket);
    // The numbers of the current ticket at a filter's positions. Filters that
    // look at the same positions share one pick per ticket.
    Numbers picked(size_t f, Numbers ticket);

    const TFiltersList& filters_;
    IntList logicRule_;
    JudgeLottery lottery_;
    std::vector<size_t> pickOf_;        // per filter: its entry in picks_
    std::vector<const IntList*> picks_; // the different position lists
    std::vector<IntList> picked_;       // per entry of picks_: the current ticket's pick
    std::vector<std::uint8_t> pickedValid_;
};

// The verdicts of a run's different tickets, each judged once, and the hits
// of every filter counted over the tickets passed through pass().
class TicketVerdicts {
public:
    explicit TicketVerdicts(TicketJudge& judge);

    // Whether the ticket passes; counts the filters it satisfies.
    bool pass(Numbers ticket);
    // Adds the hits counted so far to `hits` (one entry per filter) and starts again from 0.
    void takeHits(std::vector<long long>& hits);

private:
    struct Entry {
        std::uint64_t key = 0;  // 0: free
        std::uint64_t seen = 0;
        std::uint32_t bits = 0;  // first word of the satisfied filters in bits_
        bool passes = false;
    };
    static bool KeyOf(Numbers ticket, std::uint64_t& key);
    Entry* find(std::uint64_t key);
    Entry* insert(std::uint64_t key, Numbers ticket);
    void grow();
    bool passUnkept(Numbers ticket);

    TicketJudge& judge_;
    size_t words_;  // 64-bit words of satisfied flags per entry
    std::vector<Entry> table_;
    size_t used_ = 0;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint8_t> satisfied_;
    std::vector<long long> unkeptHits_;  // hits of tickets that have no entry
};
