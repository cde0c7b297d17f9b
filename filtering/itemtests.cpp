/*
 * Evaluates the advanced conditions item by item. Each kind's entry point gives ItemRule an item
 * count and a per-item check; ItemRule picks the ticket's numbers at that item's positions, counts
 * the items whose check passes, and LogicRuleSatisfied turns the count into the answer. Kinds 22
 * to 24 check through TestSubKind. TestNotInHistory compares whole drawings and uses no item rule.
 */
#include "itemtests.h"

#include <algorithm>

#include "core/positionpick.h"
#include "filtering/filterrecord.h"

namespace {

// One shared empty list that EntryOf returns by reference, so it outlives every call.
const IntList kNone;

const IntList& EntryOf(const ItemLists& lists, size_t j) { return j < lists.size() ? lists[j] : kNone; }

bool Holds(Numbers numbers, int value) { return std::find(numbers.begin(), numbers.end(), value) != numbers.end(); }

// The item loop shared by every item test: `passes(j, picked)` for each item
// j, then the item rule over the count of passing items.
template <class Passes>
bool ItemRule(size_t items, Numbers ticket, const ItemLists& itemPositions, const IntList& itemLogic, Passes passes) {
    long long passing = 0;
    IntList picked;
    for (size_t j = 0; j < items; ++j) {
        // PickByPositionsInto clears `picked` before filling it, so one buffer serves every item;
        // the view handed to `passes` is only valid until the next item's pick.
        PickByPositionsInto(ticket, EntryOf(itemPositions, j), picked);
        if (passes(j, Numbers(picked))) ++passing;
    }
    // The item count, not the passing count, is the member count: with 3 items, rule {LogicAnd}
    // needs all 3 to pass, while rule {1, 2} needs exactly one or two.
    return LogicRuleSatisfied(passing, static_cast<long long>(items), itemLogic);
}

bool TestSubKindItems(int kind, Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                      const ItemLists& itemValues, const IntList& itemLogic, int fromNumber) {
    // itemKinds fixes the item count and is indexed directly; positions and values go through
    // EntryOf, so a shorter list gives the item nothing to pick or allow.
    return ItemRule(itemKinds.size(), ticket, itemPositions, itemLogic, [&](size_t j, Numbers picked) {
        return TestSubKind(kind, itemKinds[j], picked, EntryOf(itemValues, j), fromNumber);
    });
}

}  // namespace

bool TestSubKind(int kind, int code, Numbers picked, Numbers allowed, int fromNumber) {
    // One switch over kind and code together: kind 23 with code 4 gives 234, TestOddNumbersSum;
    // code 0 or a code beyond the kind's table reaches default.
    switch (kind * 10 + code) {
        case 221: return TestOddCount(picked, allowed);
        case 222: return TestEvenCount(picked, allowed);
        case 223: return TestHighCount(picked, allowed, fromNumber);
        case 224: return TestLowCount(picked, allowed);
        case 225: return TestPrimeCount(picked, allowed);
        case 231: return TestNumberSum(picked, allowed);
        case 232: return TestHighNumbersSum(picked, allowed);
        case 233: return TestLowNumbersSum(picked, allowed, fromNumber);
        case 234: return TestOddNumbersSum(picked, allowed);
        case 235: return TestEvenNumbersSum(picked, allowed);
        case 236: return TestPrimeSum(picked, allowed);
        case 237: return TestUnitNumberSum(picked, allowed);
        case 241: return TestSuccessive(picked, allowed);
        case 242: return TestSuccessiveGroups(picked, allowed);
        case 243: return TestOddSuccessive(picked, allowed);
        case 244: return TestEvenSuccessive(picked, allowed);
        case 245: return TestSuccessive2(picked, allowed);
        case 246: return TestSuccessive3(picked, allowed);
        case 247: return TestSuccessive4(picked, allowed);
        case 248: return TestSuccessive5(picked, allowed);
        default: return false;
    }
}

bool TestAdvNumberCount(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                        const ItemLists& itemValues, const IntList& itemLogic, int fromNumber) {
    return TestSubKindItems(22, ticket, itemKinds, itemPositions, itemValues, itemLogic, fromNumber);
}

bool TestAdvNumberSum(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                      const ItemLists& itemValues, const IntList& itemLogic, int fromNumber) {
    return TestSubKindItems(23, ticket, itemKinds, itemPositions, itemValues, itemLogic, fromNumber);
}

bool TestSuccessiveNumberFilter(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                                const ItemLists& itemValues, const IntList& itemLogic) {
    return TestSubKindItems(24, ticket, itemKinds, itemPositions, itemValues, itemLogic, 0);
}

bool TestGroupCount(Numbers numbers, Numbers group, Numbers allowed) {
    long long hits = 0;
    // Example: numbers {3, 7, 12} and group {3, 5, 7} give 2 hits, so allowed {2, 3} passes and
    // allowed {1} fails.
    for (const int g : group) hits += Holds(numbers, g) ? 1 : 0;
    return AllowedHas(allowed, hits);
}

bool ContainsAll(Numbers numbers, Numbers required) {
    return std::all_of(required.begin(), required.end(), [&](int r) { return Holds(numbers, r); });
}

bool TestLockedGroup(Numbers numbers, int locked, Numbers counted, Numbers allowed) {
    // Short-circuits, so the counted numbers are looked at only when the locked number is present.
    return !Holds(numbers, locked) || TestGroupCount(numbers, counted, allowed);
}

bool TestNumberGroups(Numbers ticket, const ItemLists& itemNumbers, const ItemLists& itemPositions,
                      const ItemLists& itemValues, const IntList& itemLogic) {
    return ItemRule(itemNumbers.size(), ticket, itemPositions, itemLogic, [&](size_t j, Numbers picked) {
        return TestGroupCount(picked, itemNumbers[j], EntryOf(itemValues, j));
    });
}

bool TestMustContain(Numbers ticket, const ItemLists& itemNumbers, const ItemLists& itemPositions,
                     const IntList& itemLogic) {
    return ItemRule(itemNumbers.size(), ticket, itemPositions, itemLogic,
                    [&](size_t j, Numbers picked) { return ContainsAll(picked, itemNumbers[j]); });
}

bool TestLockedNumbers(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                       const ItemLists& itemNumbers, const ItemLists& itemValues, const IntList& itemLogic) {
    // itemKinds holds each item's locked number and so fixes the item count; the counted numbers
    // come from itemNumbers.
    return ItemRule(itemKinds.size(), ticket, itemPositions, itemLogic, [&](size_t j, Numbers picked) {
        return TestLockedGroup(picked, itemKinds[j], EntryOf(itemNumbers, j), EntryOf(itemValues, j));
    });
}

bool TestNotInHistory(Numbers ticket, const ItemLists& drawings, const IntList& positions) {
    // p is checked to be at least 1 before the cast value is used, so a negative position never
    // becomes an index. Ticket {1, 2, 3} and drawing {1, 5, 3} at positions {1, 3} are equal at
    // both positions and so match.
    const auto equalAt = [&](const IntList& drawing, int p) {
        const auto at = static_cast<size_t>(p);
        return p >= 1 && at <= ticket.size() && at <= drawing.size() && ticket[at - 1] == drawing[at - 1];
    };
    for (const IntList& drawing : drawings) {
        // With no positions, all_of is true for every drawing, so any listed drawing makes the
        // test fail; with no drawings it passes.
        const bool matches =
            std::all_of(positions.begin(), positions.end(), [&](int p) { return equalAt(drawing, p); });
        if (matches) return false;
    }
    return true;
}
