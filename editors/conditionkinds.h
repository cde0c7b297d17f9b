#pragma once
// The condition kinds as the editors and the filter assistant know them: the
// kind names (the rows' Condition_Caption), the sub-kinds of the kinds 22 to
// 24, and the remainder and multiple classes of the kinds 29 to 37.
#include <string>
#include <vector>

using TextList = std::vector<std::string>;

// The name of a condition kind 1 to 56 ("Odd", "Range Filter", ...); "" for a
// code that names no kind (40, anything outside 1 to 56).
std::string ConditionKindName(int kind);

// The sub-kind names an editor offers for the kinds 22 ("Odd" .. "Prime"),
// 23 ("Number Sum" .. "Prime Sum") and 24 ("Successive" .. "Successive 3", and
// "Successive 4" when the lottery draws four numbers); none for other kinds.
TextList OfferedSubKindNames(int kind, int matchCount);

// The divisor of a divided kind (29 "Divided by 3" to 36 "Divided by 10"); 0 for any other kind.
int DivisorOfKind(int kind);

// The check group of the kinds 29 to 37: its caption ("Select Divided by 3: ",
// "Select multiple: ") and its items (the remainders "0" to divisor - 1, or the
// multiple classes "7", "5", "3", "2", "1"). Empty for other kinds.
std::string ResidueGroupCaption(int kind);
TextList ResidueGroupItems(int kind);
