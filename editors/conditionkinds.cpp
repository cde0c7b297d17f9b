/*
 * Holds the names of condition kinds 1 to 56 and the per-kind lists the advanced editors offer.
 * These are the sub-kind names, cut to what the editor shows, and the residue captions and items
 * of the divided and multiple kinds.
 */
#include "editors/conditionkinds.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "filtering/memoparsers.h"

namespace {

constexpr int kMultipleKind = 37;

// Kinds 1 to 56 by code; index 0 and code 40 are empty.
constexpr std::array<std::string_view, 57> kKindNames{
    "",
    "Odd",
    "Even",
    "High",
    "Low",
    "Prime",
    "Number Sum",
    "Average Value",
    "The Unit Number Sum",
    "The Unit Number Different",
    "Successive",
    "Successive Groups",
    "Odd Successive",
    "Even Successive",
    "Minimum Number",
    "Maximum Number",
    "First-Last Distance",
    "Max Distance",
    "Smallest Distance",
    "Different Distance",
    "AC",
    "Same Last Drawn",
    "Adv Number Count",
    "Adv Number Sum",
    "Successive Number Filter",
    "Range Filter",
    "Number Groups Filter",
    "Must Contain the Numbers",
    "Locked Numbers",
    "Divided by 3",
    "Divided by 4",
    "Divided by 5",
    "Divided by 6",
    "Divided by 7",
    "Divided by 8",
    "Divided by 9",
    "Divided by 10",
    "Multiple Filter",
    "Delete History Drawings",
    "Hot-Cold Filter",
    "",
    "Thousands Digit",
    "Hundreds Digit",
    "Tens Digit",
    "Units Digit",
    "Different Number Count",
    "Units (0) number count",
    "Units (1) number count",
    "Units (2) number count",
    "Units (3) number count",
    "Units (4) number count",
    "Units (5) number count",
    "Units (6) number count",
    "Units (7) number count",
    "Units (8) number count",
    "Units (9) number count",
    "Root Sum",
};

// How many of the run's sub-kinds an editor offers.
size_t OfferedSubKindCount(int kind, int matchCount) {
    // Kinds other than 22 to 24 offer no sub-kinds.
    switch (kind) {
        case 22: return 5;
        case 23: return 6;                        // not "The Unit Number Sum"
        case 24: return matchCount == 4 ? 7 : 6;  // "Successive 4" only for four numbers; never "Successive 5"
        default: return 0;
    }
}

}  // namespace

std::string ConditionKindName(int kind) {
    // Codes outside 1 to 56 give an empty name, and code 40 gives one too, from the table.
    if (kind < 1 || kind >= static_cast<int>(kKindNames.size())) return {};
    return std::string(kKindNames[static_cast<size_t>(kind)]);
}

TextList OfferedSubKindNames(int kind, int matchCount) {
    TextList names = SubKindNames(kind);
    // The list is only ever shortened. With seven names and matchCount 5, kind 24 keeps the first
    // six, and a kind offering nothing ends up empty.
    names.resize(std::min(names.size(), OfferedSubKindCount(kind, matchCount)));
    return names;
}

// Kinds 29 to 36 divide by 3 to 10 (kind minus 26, so 33 divides by 7); any other kind gets 0.
int DivisorOfKind(int kind) { return kind >= 29 && kind <= 36 ? kind - 26 : 0; }

std::string ResidueGroupCaption(int kind) {
    if (const int divisor = DivisorOfKind(kind)) return "Select Divided by " + std::to_string(divisor) + ": ";
    return kind == kMultipleKind ? "Select multiple: " : std::string();
}

TextList ResidueGroupItems(int kind) {
    // The multiple kind lists fixed items, highest first.
    if (kind == kMultipleKind) return {"7", "5", "3", "2", "1"};
    TextList items;
    // There is one item per remainder: kind 31 (divisor 5) gives "0" to "4", and a divisor of 0
    // gives no items.
    for (int r = 0; r < DivisorOfKind(kind); ++r) items.push_back(std::to_string(r));
    return items;
}
