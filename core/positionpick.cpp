#include "positionpick.h"

void PickByPositionsInto(std::span<const int> numbers, const IntList& positions, IntList& picked) {
    picked.clear();
    const long long size = static_cast<long long>(numbers.size());
    for (const int p : positions) {
        // Checked before reading: 0, negative and past-the-end positions add nothing.
        if (p >= 1 && p <= size) picked.push_back(numbers[static_cast<size_t>(p - 1)]);
    }
}

IntList PickByPositions(const IntList& numbers, const IntList& positions) {
    IntList picked;
    picked.reserve(numbers.empty() ? 0 : positions.size());
    PickByPositionsInto(numbers, positions, picked);
    return picked;
}

bool IsPrime(int n) {
    if (n < 2) return false;  // 1, 0 and negatives are not prime
    if (n == 2) return true;
    if (n % 2 == 0) return false;
    // Trial division by odd d up to the square root gives the same answer as
    // trying every d from 2 to n - 1.
    for (long long d = 3; d * d <= n; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}
