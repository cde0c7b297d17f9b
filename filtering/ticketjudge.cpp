/*
 * Decides whether a ticket passes the run and remembers each distinct ticket's answer. TicketJudge
 * turns every filter into a plan once. Plain kinds get a test on the numbers at their positions,
 * with one shared pick per distinct positions list; all other kinds go to satisfies.
 * TicketVerdicts sits in front of a judge: a ticket that has a digit index or a packed key is
 * judged once, and its per-filter flags are kept as bit words. takeHits later totals the hits from
 * those words and from the tickets judged without keeping.
 */
#include "ticketjudge.h"

#include <algorithm>
#include <iterator>

#include "core/positionpick.h"
#include "filtering/itemtests.h"

namespace {

constexpr size_t kFirstTableSize = 1 << 12;
constexpr size_t kMaxKeptTickets = 1 << 20;  // beyond this many different tickets, judge every time
constexpr int kMaxKeyNumbers = 8;
// Eight numbers of 7 bits each, after a 4-bit length field, fill 60 of the key's 64 bits.
constexpr int kKeyNumberBits = 7;  // numbers 0 to 127
// The digit table's entries for the tickets of up to four digits, and of up to five.
constexpr size_t kFewDigitKeys = 11111;
constexpr size_t kDigitKeys = 111111;

size_t SlotOf(std::uint64_t key, size_t mask) {
    // The mask works only for a power-of-two table, and the table starts at 4096 slots and only
    // ever doubles.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
}

}  // namespace

TicketJudge::TicketJudge(const TFiltersList& filters, IntList logicRule, JudgeLottery lottery)
    : filters_(filters), logicRule_(std::move(logicRule)), lottery_(std::move(lottery)) {
    for (const TFilters_Structure& f : filters_) {
        // picks_ holds the addresses of the distinct positions lists in filters_, so filters_ must
        // stay unchanged while the judge is in use. For a new list, `same` is picks_.end(), so the
        // plan's index is the entry pushed below; two filters with positions {1, 2} share pick 0.
        const auto same =
            std::find_if(picks_.begin(), picks_.end(), [&](const IntList* p) { return *p == f.positions; });
        plans_.push_back({pickTestOf(f.kind), static_cast<size_t>(same - picks_.begin()), f.allowedValues, f.kind,
                          f.holdRemove == 1});
        if (same == picks_.end()) picks_.push_back(&f.positions);
    }
    picked_.resize(picks_.size());
    pickedValid_.resize(picks_.size());
}

TicketJudge::PickTest TicketJudge::pickTestOf(int kind) {
    using L = const JudgeLottery&;
    switch (kind) {
        // Every lambda takes the lottery and the kind so that all share one signature; only kind
        // 3, kind 21 and kinds 46 to 55 read them.
        case 1: return [](Numbers p, Numbers a, L, int) { return TestOddCount(p, a); };
        case 2: return [](Numbers p, Numbers a, L, int) { return TestEvenCount(p, a); };
        case 3: return [](Numbers p, Numbers a, L l, int) { return TestHighCount(p, a, l.fromNumber); };
        case 4: return [](Numbers p, Numbers a, L, int) { return TestLowCount(p, a); };
        case 5: return [](Numbers p, Numbers a, L, int) { return TestPrimeCount(p, a); };
        case 6: return [](Numbers p, Numbers a, L, int) { return TestNumberSum(p, a); };
        case 7: return [](Numbers p, Numbers a, L, int) { return TestAverageValue(p, a); };
        case 8: return [](Numbers p, Numbers a, L, int) { return TestUnitNumberSum(p, a); };
        case 9: return [](Numbers p, Numbers a, L, int) { return TestUnitNumberDifferent(p, a); };
        case 10: return [](Numbers p, Numbers a, L, int) { return TestSuccessive(p, a); };
        case 11: return [](Numbers p, Numbers a, L, int) { return TestSuccessiveGroups(p, a); };
        case 12: return [](Numbers p, Numbers a, L, int) { return TestOddSuccessive(p, a); };
        case 13: return [](Numbers p, Numbers a, L, int) { return TestEvenSuccessive(p, a); };
        case 14: return [](Numbers p, Numbers a, L, int) { return TestMinimumNumber(p, a); };
        case 15: return [](Numbers p, Numbers a, L, int) { return TestMaximumNumber(p, a); };
        case 16: return [](Numbers p, Numbers a, L, int) { return TestFirstLastDistance(p, a); };
        case 17: return [](Numbers p, Numbers a, L, int) { return TestMaxDistance(p, a); };
        case 18: return [](Numbers p, Numbers a, L, int) { return TestSmallestDistance(p, a); };
        case 19: return [](Numbers p, Numbers a, L, int) { return TestDifferentDistance(p, a); };
        case 20: return [](Numbers p, Numbers a, L, int) { return TestAC(p, a); };
        case 21: return [](Numbers p, Numbers a, L l, int) { return TestSameLastDrawn(p, a, l.lastDrawnNumbers); };
        case 45: return [](Numbers p, Numbers a, L, int) { return TestDifferentNumberCount(p, a); };
        case 46:
        case 47:
        case 48:
        case 49:
        case 50:
        case 51:
        case 52:
        case 53:
        case 54:
        // Kind 46 passes 0 and kind 55 passes 9 as TestUnitsCount's third argument.
        case 55: return [](Numbers p, Numbers a, L, int k) { return TestUnitsCount(p, a, k - 46); };
        case 56: return [](Numbers p, Numbers a, L, int) { return TestRootSum(p, a); };
        // A kind without a test here leaves the plan's test empty, so judge sends it to satisfies.
        default: return nullptr;
    }
}

Numbers TicketJudge::pickNow(size_t pick, Numbers ticket) {
    PickByPositionsInto(ticket, *picks_[pick], picked_[pick]);
    pickedValid_[pick] = 1;
    return picked_[pick];
}

bool TicketJudge::judge(Numbers ticket, std::uint8_t* satisfied) {
    // The marks from the previous ticket are cleared first, so no pick carries over from one
    // ticket to the next.
    std::fill(pickedValid_.begin(), pickedValid_.end(), 0);
    long long count = 0;
    for (size_t i = 0; i < plans_.size(); ++i) {
        const Plan& plan = plans_[i];
        // A test's answer counts as satisfied when it equals satisfiedWhen, so with holdRemove 0 a
        // failing test satisfies the filter.
        const bool s = plan.test ? plan.test(picked(i, ticket), plan.allowed, lottery_, plan.kind) == plan.satisfiedWhen
                                 : satisfies(i, ticket);
        satisfied[i] = s ? 1 : 0;
        count += satisfied[i];
    }
    // Example: with 5 filters and 4 satisfied, rule {LogicAnd} fails, {LogicOr} passes and {3, 4}
    // passes.
    return LogicRuleSatisfied(count, static_cast<long long>(plans_.size()), logicRule_);
}

// The kinds that read the whole ticket, and those without a test.
bool TicketJudge::satisfies(size_t index, Numbers ticket) {
    const TFilters_Structure& f = filters_[index];
    const Numbers allowed = f.allowedValues;
    bool passed = false;
    switch (f.kind) {
        case 22:
            passed = TestAdvNumberCount(ticket, f.itemKinds, f.itemPositions, f.itemValues, f.itemLogic,
                                        lottery_.fromNumber);
            break;
        case 23:
            passed =
                TestAdvNumberSum(ticket, f.itemKinds, f.itemPositions, f.itemValues, f.itemLogic, lottery_.fromNumber);
            break;
        case 24:
            passed = TestSuccessiveNumberFilter(ticket, f.itemKinds, f.itemPositions, f.itemValues, f.itemLogic);
            break;
        case 25:
        case 26:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 39: passed = TestNumberGroups(ticket, f.itemNumbers, f.itemPositions, f.itemValues, f.itemLogic); break;
        case 27: passed = TestMustContain(ticket, f.itemNumbers, f.itemPositions, f.itemLogic); break;
        case 28:
            passed = TestLockedNumbers(ticket, f.itemKinds, f.itemPositions, f.itemNumbers, f.itemValues, f.itemLogic);
            break;
        case 38: passed = TestNotInHistory(ticket, f.itemNumbers, f.positions); break;
        case 41: passed = TestPosition1Digit(ticket, allowed); break;
        case 42: passed = TestHundredDigit(ticket, allowed, lottery_.matchCount); break;
        case 43: passed = TestTenDigit(ticket, allowed, lottery_.matchCount); break;
        case 44: passed = TestUnitDigit(ticket, allowed, lottery_.matchCount); break;
        default: return false;  // no test for this kind: never satisfied
    }
    // The advanced kinds are flipped by holdRemove just as the plain ones are. The default case
    // returns before this line, so a kind without a test stays unsatisfied whatever holdRemove is.
    return passed == (f.holdRemove == 1);
}

// ---------------------------------------------------------------- verdicts

TicketVerdicts::TicketVerdicts(TicketJudge& judge)
    : judge_(judge),
      words_((judge.filterCount() + 63) / 64),
      satisfied_(judge.filterCount()),
      unkeptHits_(judge.filterCount()) {}

// Packs the ticket's size + 1 into the low 4 bits, then 7 bits per number: {3, 5} gives 3 | 3 << 4
// | 5 << 11 = 10291.
bool TicketVerdicts::keyOf(Numbers ticket, std::uint64_t& key) {
    if (ticket.size() > kMaxKeyNumbers) return false;
    // The size term keeps 0, the empty-slot mark, out of every key and tells {0} apart from {}.
    key = ticket.size() + 1;  // never 0
    int shift = 4;
    for (const int n : ticket) {
        if (n < 0 || n >= (1 << kKeyNumberBits)) return false;
        key |= static_cast<std::uint64_t>(n) << shift;
        shift += kKeyNumberBits;
    }
    return true;
}

TicketVerdicts::Slot* TicketVerdicts::findSlot(std::uint64_t key) {
    if (slots_.empty()) slots_.resize(kFirstTableSize);
    const size_t mask = slots_.size() - 1;
    // Linear probing from the hashed slot stops at the key or at the first empty slot. An empty
    // slot always exists because the table grows before it is more than half full.
    for (size_t slot = SlotOf(key, mask);; slot = (slot + 1) & mask) {
        Slot& s = slots_[slot];
        if (s.key == key || s.key == 0) return &s;
    }
}

void TicketVerdicts::grow() {
    // Swaps in an empty table of twice the size and reinserts every used slot; any Slot pointer
    // taken earlier is no longer valid.
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old) {
        if (s.key != 0) *findSlot(s.key) = s;
    }
}

std::uint32_t TicketVerdicts::add(Numbers ticket) {
    Verdict v;
    v.passes = judge_.judge(ticket, satisfied_.data());
    // bits is the offset of this ticket's words in bits_. Filter f sets bit f % 64 of word f / 64,
    // so with 70 filters each verdict takes 2 words.
    v.bits = static_cast<std::uint32_t>(bits_.size());
    for (size_t first = 0; first < satisfied_.size(); first += 64) {
        std::uint64_t word = 0;
        const size_t last = std::min(first + 64, satisfied_.size());
        for (size_t f = first; f < last; ++f) word |= std::uint64_t{satisfied_[f] != 0} << (f - first);
        bits_.push_back(word);
    }
    verdicts_.push_back(v);
    // The pass flag sits in bit 0, below the id: the third verdict (index 2), when it passes,
    // gives 5.
    return static_cast<std::uint32_t>(verdicts_.size() - 1) << 1 | (v.passes ? 1 : 0);
}

bool TicketVerdicts::passUnkept(Numbers ticket) {
    const bool passes = judge_.judge(ticket, satisfied_.data());
    // Nothing is kept for this ticket, so its flags go straight into unkeptHits_ each time it is
    // seen.
    for (size_t f = 0; f < satisfied_.size(); ++f) unkeptHits_[f] += satisfied_[f];
    return passes;
}

bool TicketVerdicts::passFirstTime(Numbers ticket) {
    // A kept verdict is found as its id times 2, plus 1 when it passes.
    std::uint32_t found = 0;
    size_t index = 0;
    std::uint64_t key = 0;
    if (digitIndex(ticket, index)) {
        if (index >= digitIds_.size()) {
            // Made for the tickets of up to four digits first (room for all of
            // their verdicts too), grown at the first one of five.
            const size_t keys = index < kFewDigitKeys ? kFewDigitKeys : kDigitKeys;
            if (digitIds_.empty()) {
                verdicts_.reserve(keys);
                bits_.reserve(keys * words_);
            }
            digitIds_.resize(keys, 0);
            digitSeen_.resize(keys, 0);
        }
        if (digitIds_[index] == 0) {
            // Tickets already kept are still found; only new ones fall through to passUnkept.
            if (verdicts_.size() >= kMaxKeptTickets) return passUnkept(ticket);
            const std::uint32_t added = add(ticket);
            digitIds_[index] = added + 1;  // + 1: 0 marks a ticket not judged yet
            digitSeen_[index] = kDigitJudged | (added & 1 ? kDigitPasses : 0);
            verdicts_.back().digitIndex = static_cast<std::uint32_t>(index);
        }
        found = digitIds_[index] - 1;
        if (verdicts_[found >> 1].digitIndex == index) moveDigitSeen(verdicts_[found >> 1]);  // its count was full
    } else if (keyOf(ticket, key)) {
        Slot* s = findSlot(key);
        if (s->key == 0) {
            if (verdicts_.size() >= kMaxKeptTickets) return passUnkept(ticket);
            const std::uint32_t added = add(ticket);
            // The table grows once it would be more than half full: at 4096 slots with 2048 used,
            // the 2049th key first doubles it to 8192. The slot is then looked up again because
            // grow moves every entry.
            if ((usedSlots_ + 1) * 2 > slots_.size()) {
                grow();
                s = findSlot(key);
            }
            *s = {key, added};
            ++usedSlots_;
        }
        found = s->id;
    } else {
        // A ticket with neither a digit index nor a key is judged each time without being kept.
        return passUnkept(ticket);
    }
    return seen(found);
}

void TicketVerdicts::takeHits(std::vector<long long>& hits) {
    for (Verdict& v : verdicts_) {
        if (v.digitIndex != kNoDigitIndex) moveDigitSeen(v);
        if (v.seen == 0) continue;
        for (size_t w = 0; w < words_; ++w) {
            // hits needs one entry per filter, since bits are only set below the filter count.
            // word &= word - 1 drops the lowest set bit, and __builtin_ctzll gives its index, so
            // 0b1010 in word 1 adds seen to filters 65 and 67.
            for (std::uint64_t word = bits_[v.bits + w]; word != 0; word &= word - 1) {
                hits[w * 64 + static_cast<size_t>(__builtin_ctzll(word))] += static_cast<long long>(v.seen);
            }
        }
        // Reset to 0 so that a later call adds only the sightings made since this one.
        v.seen = 0;
    }
    for (size_t f = 0; f < unkeptHits_.size(); ++f) {
        // The unkept counts are added and zeroed the same way.
        hits[f] += unkeptHits_[f];
        unkeptHits_[f] = 0;
    }
}
