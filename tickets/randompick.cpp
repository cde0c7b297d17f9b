/*
 * Collects the free numbers that lie in 0 to fromNumber into a set. That set sizes the refusal
 * check and serves as the pool that random draws are erased from until the wanted count is reached
 * or the pool is empty.
 */
#include "randompick.h"

#include "platform/random.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace {

std::unordered_set<int> ReachableSet(const IntList& freeNumbers, int fromNumber) {
    std::unordered_set<int> set;
    for (const int n : freeNumbers) {
        // Negative numbers and numbers above fromNumber can never be drawn; the set also folds
        // repeats.
        if (n >= 0 && n <= fromNumber) set.insert(n);
    }
    return set;
}

}  // namespace

int ReachableCount(const IntList& freeNumbers, int fromNumber) {
    return static_cast<int>(ReachableSet(freeNumbers, fromNumber).size());
}

std::string RandomCountRefusal(int count, int reachable) {
    // Example: count 5 with 3 reachable gives "Only 3 numbers can be picked here, so 5 different
    // numbers cannot be picked."
    if (count <= reachable) return "";
    return "Only " + std::to_string(reachable) + (reachable == 1 ? " number" : " numbers") +
           " can be picked here, so " + std::to_string(count) + " different numbers cannot be picked.";
}

IntList DrawDistinctNumbers(int count, int fromNumber, const IntList& freeNumbers) {
    std::unordered_set<int> open = ReachableSet(freeNumbers, fromNumber);
    IntList chosen;
    // The draw covers 0 .. fromNumber; a range that does not fit an int draws 0 only.
    const int range = fromNumber >= 0 && fromNumber < INT_MAX ? fromNumber + 1 : 0;
    while (static_cast<int>(chosen.size()) < count && !open.empty()) {
        const int d = ProgramRandom::Next(range);
        // A draw that is not free, or was already chosen, is no longer in the set, so erase
        // returns 0 and the loop draws again.
        if (open.erase(d) == 0) continue;
        chosen.push_back(d);
    }
    return chosen;
}
