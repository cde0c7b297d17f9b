#pragma once
// The item tests of the advanced condition kinds: each item of a condition
// picks the ticket's numbers at its own positions and runs its check; the
// number of passing items meets the condition's logic rule or not (the item
// rule, LogicRuleSatisfied with the number of items). An empty rule is never
// met. Item lists of one record are parallel (entry j belongs to item j); an
// entry a list lacks counts as empty. Plain C++, re-entrant, nothing changed.
#include <vector>

#include "core/numberlist.h"
#include "filtering/tickettests.h"

using ItemLists = std::vector<IntList>;

// The single test of a sub-kind code of kinds 22 ("Odd" 1 .. "Prime" 5),
// 23 ("Number Sum" 1 .. "The Unit Number Sum" 7) and 24 ("Successive" 1 ..
// "Successive 5" 8); false for a code outside the kind's table.
bool TestSubKind(int kind, int code, Numbers picked, Numbers allowed, int fromNumber);

// Kinds 22, 23 and 24: one item per entry of itemKinds.
bool TestAdvNumberCount(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                        const ItemLists& itemValues, const IntList& itemLogic, int fromNumber);
bool TestAdvNumberSum(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                      const ItemLists& itemValues, const IntList& itemLogic, int fromNumber);
bool TestSuccessiveNumberFilter(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                                const ItemLists& itemValues, const IntList& itemLogic);

// Per-item checks on the numbers picked at an item's positions.
// How many entries of the group occur among the numbers (an entry listed
// twice counts twice) is one of the allowed counts.
bool TestGroupCount(Numbers numbers, Numbers group, Numbers allowed);
// Every required entry occurs among the numbers (an empty list passes).
bool ContainsAll(Numbers numbers, Numbers required);
// Passes without the locked number; with it, as TestGroupCount of the counted numbers.
bool TestLockedGroup(Numbers numbers, int locked, Numbers counted, Numbers allowed);

// Kinds 25, 26, 29 to 37 and 39: one item per entry of itemNumbers.
bool TestNumberGroups(Numbers ticket, const ItemLists& itemNumbers, const ItemLists& itemPositions,
                      const ItemLists& itemValues, const IntList& itemLogic);
// Kind 27: one item per entry of itemNumbers.
bool TestMustContain(Numbers ticket, const ItemLists& itemNumbers, const ItemLists& itemPositions,
                     const IntList& itemLogic);
// Kind 28: one item per entry of itemKinds (the locked numbers).
bool TestLockedNumbers(Numbers ticket, const IntList& itemKinds, const ItemLists& itemPositions,
                       const ItemLists& itemNumbers, const ItemLists& itemValues, const IntList& itemLogic);
// Kind 38: passes when no listed drawing equals the ticket at every one of the
// positions (a position outside the ticket or the drawing counts as unequal).
bool TestNotInHistory(Numbers ticket, const ItemLists& drawings, const IntList& positions);
