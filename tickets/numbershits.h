#pragma once
// Numbers hits: how often each digit 0 to 9 occurs in all the tickets of the
// tickets file, ranked from the most to the least frequent; and the stable
// ranking of count pairs that the hot and cold picks, the condition values and
// the statistics share.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A count and what was counted (here a digit).
struct HitPair {
    std::int32_t count = 0;
    std::int32_t payload = 0;
    bool operator==(const HitPair&) const = default;
};

// Sorts the first `count` pairs by count, highest first; pairs with equal
// counts keep their relative order. A count of 0 or 1 changes nothing.
void SortHitsDescending(HitPair* table, int count);

// The table of the numbers-hits command: payloads 0 to 79, of which only the
// digits 0 to 9 ever receive counts.
constexpr int kHitsTableSize = 80;
using HitsTable = std::array<HitPair, kHitsTableSize>;

// Every count 0, payloads 0 to 79 in order.
HitsTable EmptyHitsTable();

// Counts every number 0 to 9 of every ticket of the tickets file (tagged
// tickets too; larger numbers are not counted; "05" counts as 5) and sorts the
// table. A missing, empty or unreadable file leaves every count 0, the table
// in payload order. Reads the file once, with read(2).
HitsTable CountNumberHits(const std::string& ticketsFile);

// The memo of "Numbers Hits": a heading, an empty line, the ten digits from hot
// to cold, a rule of 77 "=", and one line per digit with its count.
std::vector<std::string> NumbersHitsMemoLines(const HitsTable& table);
