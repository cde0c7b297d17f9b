#pragma once
// The value rules of a few numbers (a ticket, or the picked numbers of one
// drawing): odd and even, counts and sums of the numbers that pass a test,
// distances, different values and stretches of neighbours. The ticket tests
// and the condition values both measure with them; inline, since they run
// once per ticket or drawing.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/positionpick.h"

namespace valuerules {

using Numbers = std::span<const int>;

inline constexpr auto IsOdd = [](long long n) { return n % 2 != 0; };
inline constexpr auto IsEven = [](long long n) { return n % 2 == 0; };

// IsPrime with the numbers below 64 (every number of a digit game) read from a mask.
inline constexpr auto IsPrimeNumber = [](int n) {
    constexpr std::uint64_t kPrimesBelow64 = 0x28208a20a08a28acULL;
    return n >= 0 && n < 64 ? ((kPrimesBelow64 >> n) & 1) != 0 : IsPrime(n);
};

template <class Pred>
long long CountIf(Numbers numbers, Pred pred) {
    long long count = 0;
    for (const int n : numbers) count += pred(n) ? 1 : 0;
    return count;
}

template <class Pred>
long long SumIf(Numbers numbers, Pred pred) {
    long long sum = 0;
    for (const int n : numbers) {
        if (pred(n)) sum += n;
    }
    return sum;
}

inline long long Sum(Numbers numbers) {
    return SumIf(numbers, [](int) { return true; });
}

inline long long Distance(int x, int y) {
    const long long d = static_cast<long long>(x) - y;
    return d < 0 ? -d : d;
}

// The largest and the smallest distance between neighbours in list order (0
// with fewer than two numbers), and the distance of the largest from the
// smallest number (0 for no number).
inline long long LargestNeighbourDistance(Numbers a) {
    long long best = 0;
    for (size_t i = 0; i + 1 < a.size(); ++i) best = std::max(best, Distance(a[i], a[i + 1]));
    return best;
}

inline long long SmallestNeighbourDistance(Numbers a) {
    if (a.size() < 2) return 0;
    long long best = Distance(a[0], a[1]);
    for (size_t i = 1; i + 1 < a.size(); ++i) best = std::min(best, Distance(a[i], a[i + 1]));
    return best;
}

inline long long FirstLastDistance(Numbers a) {
    if (a.empty()) return 0;
    const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
    return static_cast<long long>(*hi) - *lo;
}

// Counts the different values added since the last count: values 0 to 63
// (every digit, distance and unit of a digit game) in a bit mask, any other in
// a scratch list whose room is kept for the next numbers.
class DistinctValues {
public:
    void add(long long v) {
        if (v >= 0 && v < 64) mask_ |= std::uint64_t{1} << v;
        else others_.push_back(v);
    }
    long long countAndReset() {
        long long count = std::popcount(mask_);
        if (!others_.empty()) {
            std::sort(others_.begin(), others_.end());
            count += std::unique(others_.begin(), others_.end()) - others_.begin();
            others_.clear();
        }
        mask_ = 0;
        return count;
    }

private:
    std::uint64_t mask_ = 0;
    std::vector<long long> others_;
};

// How many different values there are among the numbers, their units digits
// (UnitDigit), the distances of neighbours in list order and the distances of
// every pair; `scratch` is reused from call to call.
inline long long DifferentValueCount(Numbers a, DistinctValues& scratch) {
    for (const int n : a) scratch.add(n);
    return scratch.countAndReset();
}

inline long long DifferentUnitDigitCount(Numbers a, DistinctValues& scratch) {
    for (const int n : a) scratch.add(UnitDigit(n));
    return scratch.countAndReset();
}

inline long long DifferentNeighbourDistanceCount(Numbers a, DistinctValues& scratch) {
    for (size_t i = 0; i + 1 < a.size(); ++i) scratch.add(Distance(a[i], a[i + 1]));
    return scratch.countAndReset();
}

inline long long DifferentPairDistanceCount(Numbers a, DistinctValues& scratch) {
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = i + 1; j < a.size(); ++j) scratch.add(Distance(a[i], a[j]));
    }
    return scratch.countAndReset();
}

// The sum of the units digits (UnitDigit) of the numbers.
inline long long UnitDigitSum(Numbers a) {
    long long sum = 0;
    for (const int n : a) sum += UnitDigit(n);
    return sum;
}

// Stretches: the scan starts at the first number, grows while the pair test
// passes for each number and the one before it, records a stretch of two or
// more numbers and goes on after it, else at the next number. These are the
// longest runs of neighbours that pass the test.
template <class PairTest, class Record>
void ScanStretches(Numbers a, PairTest pass, Record record) {
    size_t run = 1;
    for (size_t i = 1; i < a.size(); ++i) {
        if (pass(a[i - 1], a[i])) {
            ++run;
        } else {
            if (run > 1) record(run);
            run = 1;
        }
    }
    if (run > 1) record(run);
}

template <class PairTest>
long long LongestStretch(Numbers a, PairTest pass) {
    size_t longest = 0;
    ScanStretches(a, pass, [&](size_t length) { longest = std::max(longest, length); });
    return static_cast<long long>(longest);
}

// How many stretches there are (`onlyLength` 0) or how many have exactly `onlyLength` numbers.
template <class PairTest>
long long StretchCount(Numbers a, PairTest pass, size_t onlyLength = 0) {
    long long count = 0;
    ScanStretches(a, pass, [&](size_t length) {
        if (onlyLength == 0 || length == onlyLength) ++count;
    });
    return count;
}

inline constexpr auto Ascending = [](int x, int y) {
    return static_cast<long long>(y) == static_cast<long long>(x) + 1;
};
inline constexpr auto BothOdd = [](int x, int y) { return IsOdd(x) && IsOdd(y); };
inline constexpr auto BothEven = [](int x, int y) { return IsEven(x) && IsEven(y); };

}  // namespace valuerules
