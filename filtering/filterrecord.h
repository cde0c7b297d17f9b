#pragma once
// One checked filter condition prepared for a filtering run, the list of them,
// and the logic rule by which the answers of several filters (or of the items
// of one advanced condition) combine. Plain C++, no Qt.
#include <cstdint>
#include <string>
#include <vector>

#include "core/numberlist.h"

// The two single-entry logic rules; any other rule lists the allowed numbers
// of satisfied members.
constexpr int LogicOr = 1000000;
constexpr int LogicAnd = 1000001;

// A plain value type: copying a record copies every list it holds.
struct TFilters_Structure {
    IntList allowedValues;               // plain kinds: the values of Condition, in text order
    IntList positions;                   // plain kinds: IncludePos; "Delete History Drawings": the memo's positions
    std::uint8_t holdRemove = 0;         // 1: satisfied when the test passes; 0: when it fails
    int kind = 0;                        // Condition_Tag as a number
    int conditionType = 0;               // Condition_Type as a number (carried, not consulted)
    std::string caption;                 // Condition_Caption; the report names the filter by it
    int hits = 0;                        // tickets that satisfied the filter in a run
    IntList itemKinds;                   // per item: sub-kind code (22 to 24) or locked number (28)
    std::vector<IntList> itemNumbers;    // per item: group, required or counted numbers; 38: past drawings
    std::vector<IntList> itemPositions;  // per item: the positions it looks at
    std::vector<IntList> itemValues;     // per item: allowed values or counts
    IntList itemLogic;                   // the memo's logic rule; empty for an empty memo and for 38

    bool operator==(const TFilters_Structure&) const = default;
};

using TFiltersList = std::vector<TFilters_Structure>;

// A logic text as a rule: "AND" or the empty text give {LogicAnd}, "OR" gives
// {LogicOr} (exact, case-sensitive), any other text is ParseNumberList of the
// text as it stands (ConvertError when it is no number list; "null" gives the
// empty rule, which nothing satisfies).
IntList LogicTextToRule(const std::string& text);

// The run's logical condition (the text of the logical-condition box): with
// the blanks at both ends removed, "AND" and "OR" give their rules; any other
// text must convert as it stands with ParseNumberList (ConvertError when it
// does not: the command's "[Logical Condition] formate error!"); the empty text
// then gives {LogicAnd}, every other text its numbers.
IntList RunLogicRule(const std::string& text);

// Whether `satisfied` of `members` meets the rule: a single LogicAnd needs all
// of them, a single LogicOr at least one, any other rule `satisfied` equal to
// one of its entries; the empty rule is never met.
bool LogicRuleSatisfied(long long satisfied, long long members, const IntList& rule);
