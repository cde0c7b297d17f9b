#pragma once
// Tickets numbers statistics: over every ticket of the tickets file, how many
// tickets hold each combination of k digits (k = 1, 2 or 3; repeats allowed)
// as k consecutive numbers in that order. A ticket counts at most once per
// combination; the total is the number of ticket-and-combination matches.
// Combinations are ordered lexicographically (0 0, 0 1, ..., 9 9), which is
// the order of their index d1 d2 d3 read as a decimal number.
//
// The tickets file is read with read(2) piece by piece, up to its first NUL
// or LF byte, tagged and untagged alike.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Dataset;

struct DigitCombinationCounts {
    int size = 0;                   // digits per combination; 0 when none is chosen
    std::vector<long long> counts;  // one per combination (10, 100 or 1000), in order
    long long total = 0;            // ticket-and-combination matches
};

// Counts the combinations of `size` digits (1 to 3; any other size gives no
// combination) over ticket bytes.
DigitCombinationCounts CountDigitCombinations(std::string_view ticketBytes, int size);

// A combination's text: its digits joined by single blanks ("0 7").
std::string CombinationText(std::size_t index, int size);

// The count's share of the total, rounded to single precision, times 100,
// with two decimals and "%" ("12.50%"); "0.00%" when the total is 0.
std::string CombinationShareText(long long count, long long total);

// Counts over the tickets file. A missing tickets file holds no ticket; one
// that cannot be read raises FileError naming it.
DigitCombinationCounts CountCombinationsInTicketsFile(const std::string& ticketsFile, int size);

inline const std::string kNumberStatTable = "nsStat";

// "select * from nsStat", with " where AppearCount > 0" when only the
// combinations that appear are shown.
std::string NumberStatSelect(bool onlyAppeared);

// Refills nsStat through `query` (row number, text, count, share; one row per
// combination, in one transaction, the query's grids standing still) and
// calls `onRow` after each row. The query is left open on the whole table.
void FillNumberStatTable(Dataset& query, const DigitCombinationCounts& counts, const std::function<void()>& onRow = {});

// Reopens the query on nsStat with or without the filter.
void OpenNumberStatTable(Dataset& query, bool onlyAppeared);
