// The pages that show the kept numbers themselves: "Drawings", "Drawings
// Distributing" and "Prior Drawings".
#include <algorithm>

#include "statistics/pagerows.h"

namespace {
constexpr size_t kDrawingsColumns = 15;     // fields 2 to 16 of DrawingsNumber
constexpr size_t kDistributedEntries = 4;   // groups of ten cells that are written
constexpr size_t kDistributingFields = 82;  // label, numbers, eight groups of ten

bool Contains(std::span<const int> numbers, int n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// How many entries of `current` occur in at least one of the rows j - 1 down to j - depth.
long long FoundBefore(const KeptNumbers& kept, size_t j, size_t depth) {
    long long found = 0;
    for (const int n : kept.row(j)) {
        bool seen = false;
        for (size_t back = 1; back <= depth && !seen; ++back) seen = Contains(kept.row(j - back), n);
        found += seen;
    }
    return found;
}

// How many entries of row j occur in row j - back alone.
long long FoundIn(const KeptNumbers& kept, size_t j, size_t back) {
    long long found = 0;
    for (const int n : kept.row(j)) found += Contains(kept.row(j - back), n);
    return found;
}

}  // namespace

void AnalyzeDrawings(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    FillKeptRows(drawings, positions, 2 + kDrawingsColumns, rows,
                 [](const KeptNumbers& kept, size_t j, ResultRows& rows) {
                     const auto numbers = kept.row(j);
                     for (size_t i = 0; i < numbers.size() && i < kDrawingsColumns; ++i)
                         rows.setNumber(j, 2 + i, numbers[i]);
                 });
}

void AnalyzeDrawingsDistributing(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    // A row writes its label, its numbers and one cell per distributed entry:
    // it keeps those cells only, not all 82.
    const auto fill = [](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        const auto numbers = kept.row(j);
        for (size_t i = 0; i < numbers.size() && i < kDistributedEntries; ++i) {
            const int digit = numbers[i];
            if (digit >= 0 && digit <= 9) rows.setNumber(j, 2 + 10 * i + static_cast<size_t>(digit), digit);
        }
    };
    FillKeptRows(drawings, positions, kDistributingFields, rows, fill, 2 + kDistributedEntries);
}

void AnalyzePriorDrawings(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    FillKeptRows(drawings, positions, 10, rows, [](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        // Each of the four drawings before taken singly (from the K-th row on).
        for (size_t back = 1; back <= 4; ++back) rows.setNumber(j, 1 + back, j >= back ? FoundIn(kept, j, back) : 0);
        // The two to five drawings before taken together (only once the row has one more before it).
        for (size_t depth = 2; depth <= 5; ++depth) {
            rows.setNumber(j, 4 + depth, j > depth ? FoundBefore(kept, j, depth) : 0);
        }
    });
}
