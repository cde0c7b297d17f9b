#pragma once
// The condition memo parsers: the Condition_Memo text of an advanced filter row
// (item format: head[positions ][values]|...|$<digit><logic>) into the item
// lists and the logic rule of its record. They walk the text by its marks
// and convert what they find; a piece that does not convert raises
// ConvertError, which the record build reports as a format error of the filter.
// Every list given is filled from where it stands (the caller passes empty ones).
// All the lists of one memo hold at most kMaxNumberListNumbers numbers, as one
// number-list text does: a memo that would fill more raises ConvertError
// naming its start (a short memo of many wide ranges would fill gigabytes).
#include <string>
#include <vector>

#include "core/numberlist.h"

// Kinds 22 to 24: the item heads become sub-kind codes (a head that is no
// caption of the kind adds no code but its groups still count).
void ParseAdvCondition(int kind, const std::string& memo, IntList& itemKinds, std::vector<IntList>& itemPositions,
                       std::vector<IntList>& itemValues, IntList& itemLogic);

// "Range Filter", "Number Groups Filter", the divided kinds, "Multiple Filter"
// and "Hot-Cold Filter": the heads are number lists.
void ParseGroupsMemo(const std::string& memo, std::vector<IntList>& itemNumbers, std::vector<IntList>& itemPositions,
                     std::vector<IntList>& itemValues, IntList& itemLogic);

// "Must Contain the Numbers": the heads are the required numbers; the values
// group is skipped unread.
void ParseMustContainMemo(const std::string& memo, std::vector<IntList>& itemNumbers,
                          std::vector<IntList>& itemPositions, IntList& itemLogic);

// "Locked Numbers": the head is the locked number, then three groups:
// counted numbers, positions, allowed counts.
void ParseLockedNumbersMemo(const std::string& memo, IntList& itemKinds, std::vector<IntList>& itemNumbers,
                            std::vector<IntList>& itemPositions, std::vector<IntList>& itemValues, IntList& itemLogic);

// "Delete History Drawings": drawing|drawing|...|positions (no tail).
void ParseDeleteHistoryMemo(const std::string& memo, std::vector<IntList>& itemNumbers, IntList& positions);

// The sub-kind code of an item head for kinds 22 to 24 (exact comparison), or
// 0 when the head names no sub-kind of that kind.
int SubKindCode(int kind, const std::string& head);

// Every sub-kind name the run reads for kinds 22 to 24, in code order (code 1
// first); none for other kinds.
std::vector<std::string> SubKindNames(int kind);
