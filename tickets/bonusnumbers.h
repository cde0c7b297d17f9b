#pragma once
// Bonus numbers: appends numbers from a list L to every ticket of the tickets
// file, either k distinct numbers drawn at random per ticket (random mode) or
// one ticket for every selection of k numbers of L (combination mode). The
// whole new tickets file is written beside the old one and replaces it only
// when complete: a failure (a disk that cannot hold it among them) leaves the
// old file as it was and says why. The rewrite holds the switch lock
// (platform/switchlock.h): while another copy of the program holds it,
// FileError (kAnotherCopyAtWork) and nothing changes.
#include <string>
#include <vector>

#include "core/numberlist.h"

// Combination mode holds the selections in memory and writes that many
// tickets per ticket read: more selections than this are refused at OK.
constexpr long long kMaxBonusCombinations = 1000000;

// n choose k, or a value above kMaxBonusCombinations once it grows past it.
long long BonusCombinationCount(long long n, int k);

// OK of the bonus dialog with the list L and the count k. Refused silently
// (`accepted` false, no reason) when k is greater than the length of L;
// refused with a reason when random mode asks for more distinct numbers than
// L holds (the draw could never end), combination mode for more than
// kMaxBonusCombinations selections or more than 14 numbers a selection, or
// either mode for fewer than 1 (which would write tickets without bonus
// numbers, or in combination mode no ticket at all).
struct BonusRequestCheck {
    bool accepted = false;
    std::string reason;
};
BonusRequestCheck CheckBonusRequest(const IntList& numbers, int count, bool random);

// Every selection of k positions p1 < p2 < ... < pk of L, as (L[p1], ..., L[pk]),
// in lexicographic order of the positions (the last one runs fastest). k = 1
// gives each number alone; k outside 1 to 14, or greater than the length of
// L, gives nothing. Values keep the list's order and repeats.
std::vector<IntList> BuildBonusCombinations(const IntList& numbers, int count);

// A number of a rewritten ticket: 0 to 9 with a leading "0" ("05"), others plain ("12").
std::string BonusNumberText(int number);

// Rewrites the tickets file with the bonus numbers added, every ticket untagged
// and every number written by BonusNumberText. Random mode: per ticket k
// numbers of L drawn with the program's random numbers (not seeded here), no
// value twice, written in ascending byte order of their texts; combination
// mode: per ticket one ticket for each selection of BuildBonusCombinations, in
// order. Returns the number of tickets written.
// Throws, leaving the tickets file as it was: FileError("Read File Error: " +
// the tickets file's path) when it is missing or empty; std::invalid_argument
// when CheckBonusRequest refuses the request or the new file would hold more
// tickets than a tickets file can count; FileError naming the reason when the
// new file cannot be written.
long long AddBonusNumbers(const std::string& ticketsFile, const IntList& numbers, int count, bool random);
