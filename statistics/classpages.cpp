// The pages that sort each drawing's kept numbers into classes: "Odd-Even",
// "High-Low", "Sum", "Range", "Divided" and "Multiple".
#include <stdexcept>

#include "core/positionpick.h"
#include "platform/convert.h"
#include "statistics/pagerows.h"

namespace {

// The first number of the high class: fromNumber / 2 + 1 (5 for the digit games).
int HighFrom(int fromNumber) { return fromNumber / 2 + 1; }

// n % 2 is -1 for a negative odd n, so testing against 0 counts those as odd too.
bool IsOdd(int n) { return n % 2 != 0; }

// One class of a split in two: its numbers (each followed by a blank), count and sum.
struct ClassTally {
    std::string numbers;
    long long count = 0;
    long long sum = 0;
    void add(int n) {
        numbers += IntToStr(n) + " ";
        ++count;
        sum += n;
    }
};

// Fields 2 to 8 of a split in two: the numbers of the first and second class
// (`emptyText` for a class without numbers), counts, sums, and the pattern of
// `firstMark` / `secondMark` per kept number.
template <class IsFirst>
void WriteSplit(std::span<const int> kept, IsFirst isFirst, char firstMark, char secondMark,
                const std::string& emptyText, ResultRows& rows, size_t j) {
    // Each kept number goes to exactly one class, in order. Kept {3, 8, 5} with IsOdd and marks
    // 1/0 gives "3 5 " and "8 ", counts 2 and 1, sums 8 and 8, and pattern "101".
    ClassTally first, second;
    std::string pattern;
    for (const int n : kept) {
        const bool inFirst = isFirst(n);
        (inFirst ? first : second).add(n);
        pattern += inFirst ? firstMark : secondMark;
    }
    // An empty class shows emptyText instead: "0" on the odd-even page and "-1" on the high-low
    // page.
    rows.set(j, 2, first.numbers.empty() ? emptyText : first.numbers);
    rows.set(j, 3, second.numbers.empty() ? emptyText : second.numbers);
    rows.setNumber(j, 4, first.count);
    rows.setNumber(j, 5, second.count);
    rows.setNumber(j, 6, first.sum);
    rows.setNumber(j, 7, second.sum);
    rows.set(j, 8, pattern);
}

// The counts as one text without separators in field `patternAt`, then each count in a field of its own.
void WriteCounts(const std::vector<long long>& counts, ResultRows& rows, size_t j, size_t patternAt) {
    // Counts {1, 0, 2} at patternAt 2 give "102" in field 2 and 1, 0, 2 in fields 3 to 5; counts
    // of ten or more run together in the text.
    std::string pattern;
    for (size_t i = 0; i < counts.size(); ++i) {
        pattern += IntToStr(counts[i]);
        rows.setNumber(j, patternAt + 1 + i, counts[i]);
    }
    rows.set(j, patternAt, pattern);
}

}  // namespace

void AnalyzeOddEven(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    FillKeptRows(drawings, positions, 9, rows, [](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        WriteSplit(kept.row(j), IsOdd, '1', '0', "0", rows, j);
    });
}

// With fromNumber 9, high is 5: 0 to 4 fall in the first class, marked '0', and 5 to 9 in the
// second, marked '1'.
void AnalyzeHighLow(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows) {
    const int high = HighFrom(fromNumber);
    FillKeptRows(drawings, positions, 9, rows, [high](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        WriteSplit(
            kept.row(j), [high](int n) { return n < high; }, '0', '1', "-1", rows, j);
    });
}

// A number counts as high from `high` on, the same split AnalyzeHighLow makes; the seven values
// fill fields 2 to 8.
void AnalyzeSum(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows) {
    const int high = HighFrom(fromNumber);
    FillKeptRows(drawings, positions, 9, rows, [high](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        long long sum = 0, highSum = 0, lowSum = 0, oddSum = 0, evenSum = 0, primeSum = 0;
        for (const int n : kept.row(j)) {
            sum += n;
            (n >= high ? highSum : lowSum) += n;
            (IsOdd(n) ? oddSum : evenSum) += n;
            if (IsPrime(n)) primeSum += n;
        }
        const long long values[] = {sum, highSum, lowSum, oddSum, evenSum, primeSum, DigitalRoot(sum)};
        for (size_t k = 0; k < std::size(values); ++k) rows.setNumber(j, 2 + k, values[k]);
    });
}

// Splits 0 to 9 into rangeCount runs of 10 / rangeCount, the last taking the remainder: 3 gives
// 0-2, 3-5, 6-9, and 4 gives 0-1, 2-3, 4-5, 6-9.
std::vector<std::pair<int, int>> RangeBounds(int rangeCount) {
    // Only 1 to 10 ranges are allowed, so each range holds at least one of the ten digits.
    if (rangeCount < 1 || rangeCount > 10) throw std::invalid_argument("The number of ranges must be from 1 to 10.");
    std::vector<std::pair<int, int>> bounds;
    const int size = 10 / rangeCount;
    int next = 0;
    for (int m = 0; m < rangeCount; ++m) {
        const int count = m == rangeCount - 1 ? size + 10 % rangeCount : size;
        bounds.emplace_back(next, next + count - 1);
        next += count;
    }
    return bounds;
}

// 3 is the default handed to StrToIntDef for the range count.
int RangeCountOf(const std::string& text) { return StrToIntDef(text, 3); }

std::vector<std::string> RangeCaptions(int rangeCount) {
    std::vector<std::string> captions;
    for (const auto& [low, high] : RangeBounds(rangeCount)) captions.push_back(IntToStr(low) + "-" + IntToStr(high));
    return captions;
}

// The row has at least six fields even for fewer ranges; a kept number outside 0 to 9 falls in no
// range.
void AnalyzeRange(const RangeDrawings& drawings, const IntList& positions, int rangeCount, ResultRows& rows) {
    const auto bounds = RangeBounds(rangeCount);
    FillKeptRows(drawings, positions, 2 + std::max<size_t>(4, bounds.size()), rows,
                 [&bounds](const KeptNumbers& kept, size_t j, ResultRows& rows) {
                     for (size_t m = 0; m < bounds.size(); ++m) {
                         long long count = 0;
                         for (const int n : kept.row(j)) count += n >= bounds[m].first && n <= bounds[m].second;
                         rows.setNumber(j, 2 + m, count);
                     }
                 });
}

void AnalyzeDivided(const RangeDrawings& drawings, const IntList& positions, int divisor, ResultRows& rows) {
    if (divisor < 1 || divisor > 10) throw std::invalid_argument("The divisor must be from 1 to 10.");
    FillKeptRows(drawings, positions, 13, rows, [divisor](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        std::vector<long long> counts(static_cast<size_t>(divisor));
        // C++ keeps the sign of n for %, so adding divisor maps negatives into 0 to divisor - 1: n
        // = -3 with divisor 4 gives -3 + 4 = 1.
        for (const int n : kept.row(j)) ++counts[static_cast<size_t>((n % divisor + divisor) % divisor)];
        WriteCounts(counts, rows, j, 2);
    });
}

std::vector<int> MultipleClasses(int fromNumber) {
    // Entries start at -1, the mark for no class, so index 0 never gets a class; a fromNumber
    // below 1 leaves only that entry.
    std::vector<int> classes(static_cast<size_t>(std::max(fromNumber, 0)) + 1, -1);
    // Five passes in this order; a number goes to the first class that fits.
    const auto classOf = [](int n) { return n % 7 == 0 ? 0 : n % 5 == 0 ? 1 : n % 3 == 0 ? 2 : n % 2 == 0 ? 3 : 4; };
    // For example, 35 gets class 0 because 7 is tested before 5; 10 gets class 1, 9 class 2, 4
    // class 3 and 1 class 4.
    for (int n = 1; n <= fromNumber; ++n) classes[static_cast<size_t>(n)] = classOf(n);
    return classes;
}

void AnalyzeMultiple(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows) {
    const std::vector<int> classes = MultipleClasses(fromNumber);
    FillKeptRows(drawings, positions, 8, rows, [&classes](const KeptNumbers& kept, size_t j, ResultRows& rows) {
        std::vector<long long> counts(5);
        for (const int n : kept.row(j)) {
            // Numbers outside 1 to fromNumber are skipped rather than indexed.
            if (n >= 0 && static_cast<size_t>(n) < classes.size() && classes[static_cast<size_t>(n)] >= 0) {
                ++counts[static_cast<size_t>(classes[static_cast<size_t>(n)])];
            }
        }
        WriteCounts(counts, rows, j, 2);
    });
}
