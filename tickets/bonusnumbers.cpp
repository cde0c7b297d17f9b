/*
 * Extends each ticket of a tickets file with bonus numbers, either one ticket per combination of
 * `count` of the given numbers, or one random draw of `count` different values per ticket.
 * CheckBonusRequest judges a request before any file work, and AddBonusNumbers throws its reason.
 * It then holds the switch lock, reads the file, checks that the grown ticket count stays within
 * INT_MAX, and scans each ticket. Each ticket's own numbers are written as a head, followed by
 * every combination tail or one drawn tail, and the writer then commits. Both heads and tails use
 * each number's text followed by 'k'.
 */
#include "bonusnumbers.h"

#include "platform/random.h"
#include "platform/switchlock.h"
#include "ticketsreading.h"
#include "ticketswriter.h"
#include "ticketwalk.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <unordered_set>

namespace {

// Caps the size of a combination, which also bounds the index vector in BuildBonusCombinations.
constexpr int kMaxCombinationCount = 14;

// Appends each number's text followed by "k".
void AppendEncoded(std::string& out, const int* numbers, std::size_t count) {
    char buffer[16];
    for (std::size_t i = 0; i < count; ++i) {
        char* p = AppendLeadingZeroDecimal(buffer, numbers[i]);
        *p++ = 'k';
        out.append(buffer, p);
    }
}

// Draws k numbers of L for one ticket, no value twice, as their encoded texts
// in ascending byte order of the number texts.
class RandomBonusDraw {
public:
    RandomBonusDraw(const IntList& numbers, int count) : numbers_(numbers), count_(count) {
        // Texts are built once here, so each draw only compares and joins strings. `numbers_` is
        // kept by reference, so the list must outlive the draw, as it does in AddBonusNumbers.
        for (const int n : numbers) texts_.push_back(BonusNumberText(n));
        chosen_.reserve(static_cast<size_t>(count));
    }
    const std::string& next() {
        chosen_.clear();
        // Ends only once `count_` different values are chosen. A position holding a value already
        // chosen is drawn again, so this relies on CheckBonusRequest having checked that enough
        // distinct values exist.
        while (static_cast<int>(chosen_.size()) < count_) {
            const auto at = static_cast<size_t>(ProgramRandom::Next(static_cast<int>(numbers_.size())));
            const bool repeated =
                std::any_of(chosen_.begin(), chosen_.end(), [&](size_t c) { return numbers_[c] == numbers_[at]; });
            if (!repeated) chosen_.push_back(at);
        }
        // Sorted by text, not by numeric value, so every ticket's tail comes out in one fixed
        // order.
        std::sort(chosen_.begin(), chosen_.end(), [&](size_t a, size_t b) { return texts_[a] < texts_[b]; });
        tail_.clear();
        for (const size_t c : chosen_) (tail_ += texts_[c]) += 'k';
        // The returned reference points into `tail_` and stays valid only until the next call.
        return tail_;
    }

private:
    const IntList& numbers_;
    int count_;
    std::vector<std::string> texts_;
    std::vector<size_t> chosen_;
    std::string tail_;
};

std::string NumbersWord(long long n) { return std::to_string(n) + (n == 1 ? " number" : " numbers"); }

}  // namespace

// Returns 0 when k is negative or larger than n. For n = 5 and k = 2, the steps give 1 * 4 / 1 =
// 4, then 4 * 5 / 2 = 10.
long long BonusCombinationCount(long long n, int k) {
    if (k < 0 || k > n) return 0;
    long long result = 1;
    for (int i = 1; i <= k; ++i) {
        // result * (n - k + i) / i stays whole at every step.
        result = result * (n - k + i) / i;
        // Stops early with the cap plus one, so the product never grows far enough to overflow.
        if (result > kMaxBonusCombinations) return kMaxBonusCombinations + 1;
    }
    return result;
}

BonusRequestCheck CheckBonusRequest(const IntList& numbers, int count, bool random) {
    const auto n = static_cast<long long>(numbers.size());
    // Returns a check with no reason, so AddBonusNumbers words the "greater than the numbers
    // given" message itself.
    if (count > n) return {};
    // A count the dialog never offers: combination mode would write no ticket at all.
    if (count < 1) return {false, "The bonus count must be at least 1, not " + std::to_string(count) + "."};
    if (!random && count > kMaxCombinationCount) {
        return {false, "A combination holds at most " + std::to_string(kMaxCombinationCount) + " bonus numbers, not " +
                           std::to_string(count) + "."};
    }
    if (random) {
        // Duplicates in the list cannot fill a ticket with different values, so only distinct
        // values count.
        const auto distinct = static_cast<long long>(std::unordered_set<int>(numbers.begin(), numbers.end()).size());
        if (count > distinct) {
            return {false, "Only " + NumbersWord(distinct) + " of the list are different, so a ticket cannot get " +
                               std::to_string(count) + " different bonus numbers."};
        }
    } else if (BonusCombinationCount(n, count) > kMaxBonusCombinations) {
        return {false, "Taking " + std::to_string(count) + " of " + NumbersWord(n) + " gives more than " +
                           std::to_string(kMaxBonusCombinations) + " combinations per ticket."};
    }
    return {true, ""};
}

// Makes every combination of `count` positions in lexicographic order, taking values from
// `numbers`. For n = 4 and count = 2, this gives {0,1}, {0,2}, {0,3}, {1,2}, {1,3}, {2,3}.
std::vector<IntList> BuildBonusCombinations(const IntList& numbers, int count) {
    std::vector<IntList> combinations;
    const int n = static_cast<int>(numbers.size());
    if (count < 1 || count > kMaxCombinationCount || count > n) return combinations;
    std::vector<int> at(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) at[static_cast<size_t>(j)] = j;
    for (;;) {
        IntList combination;
        for (const int p : at) combination.push_back(numbers[static_cast<size_t>(p)]);
        combinations.push_back(std::move(combination));
        // The rightmost position that can still move on, then the ones after it just behind it.
        int j = count - 1;
        while (j >= 0 && at[static_cast<size_t>(j)] == n - count + j) --j;
        if (j < 0) break;
        ++at[static_cast<size_t>(j)];
        for (int i = j + 1; i < count; ++i) at[static_cast<size_t>(i)] = at[static_cast<size_t>(i - 1)] + 1;
    }
    return combinations;
}

std::string BonusNumberText(int number) {
    char buffer[16];
    return std::string(buffer, AppendLeadingZeroDecimal(buffer, number));
}

long long AddBonusNumbers(const std::string& ticketsFile, const IntList& numbers, int count, bool random) {
    const BonusRequestCheck check = CheckBonusRequest(numbers, count, random);
    if (!check.accepted) {
        throw std::invalid_argument(check.reason.empty()
                                        ? "The bonus count " + std::to_string(count) + " is greater than the " +
                                              NumbersWord(static_cast<long long>(numbers.size())) + " given."
                                        : check.reason);
    }
    // Held until the function returns, which covers the scan and the commit.
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketsFilePieces pieces(ticketsFile, "Read File Error: " + ticketsFile, TicketsPass::kReadWhole);
    std::vector<std::string> tails;
    if (!random) {
        for (const IntList& combination : BuildBonusCombinations(numbers, count)) {
            AppendEncoded(tails.emplace_back(), combination.data(), combination.size());
        }
    }
    // Random mode adds one tail per ticket. Combination mode adds one ticket per tail.
    const long long perTicket = random ? 1 : static_cast<long long>(tails.size());
    // A file holds at most as many tickets as bytes: only a large one is counted first.
    if (perTicket != 0 && pieces.fileSize() > INT_MAX / perTicket) {
        const long long ticketsRead = CountTicketsOf(pieces, false);
        if (ticketsRead > INT_MAX / perTicket) {
            throw std::invalid_argument("Adding these bonus numbers would make " + std::to_string(ticketsRead) + " x " +
                                        std::to_string(perTicket) + " tickets, more than a tickets file can hold.");
        }
        // The whole file is read again before the scan below.
        pieces.readRange(0, pieces.fileSize());
    }

    TicketsFileWriter writer(ticketsFile);
    RandomBonusDraw draw(numbers, count);
    std::string head;
    // Each ticket's own numbers are encoded again as the head that every added tail follows.
    ScanTicketsFile(pieces, false, [&](const ScannedTicket& t) {
        head.clear();
        AppendEncoded(head, t.numbers, t.count);
        if (random) {
            writer.addEncodedTicket(head, draw.next(), false);
        } else {
            for (const std::string& tail : tails) writer.addEncodedTicket(head, tail, false);
        }
    });
    // The input is closed before the writer commits to the same path.
    pieces.close();
    writer.commit();
    // Returns the count of tickets written, which is the old count times the tails added per
    // ticket.
    return writer.ticketCount();
}
