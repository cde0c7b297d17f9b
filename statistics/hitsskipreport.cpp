/*
 * Builds the text report of digit hits and skips from the kept numbers of a range. CountHits
 * tallies every kept entry 0 to 9 over all drawings, and CountSkips walks back from the newest
 * drawing for each digit. SortedDescending orders either tally, and ListLine turns a tally into
 * one comma-separated line ended by a period, with a lambda formatting each item.
 */
#include "statistics/hitsskipreport.h"

#include <algorithm>
#include <array>

#include "platform/convert.h"

namespace {

constexpr int kDigits = 10;

struct Tally {
    long long count;  // hits, or the skip
    int digit;
};

// By count, highest first; equal counts keep ascending digit order.
std::array<Tally, kDigits> SortedDescending(std::array<Tally, kDigits> tallies) {
    // Stable, and the input is in digit order, so equal counts stay ascending by digit: hits 3, 5,
    // 3 for digits 0, 1, 2 give the order 1, 0, 2.
    std::stable_sort(tallies.begin(), tallies.end(), [](const Tally& a, const Tally& b) { return a.count > b.count; });
    return tallies;
}

std::array<Tally, kDigits> CountHits(const KeptNumbers& range) {
    std::array<Tally, kDigits> hits{};
    for (int d = 0; d < kDigits; ++d) hits[static_cast<size_t>(d)] = {0, d};
    for (size_t j = 0; j < range.rows(); ++j) {
        for (const int n : range.row(j)) {
            if (n >= 0 && n < kDigits) ++hits[static_cast<size_t>(n)].count;
        }
    }
    return hits;
}

// Drawings passed, from the last one back, before one that holds the digit;
// the number of drawings when none does.
std::array<Tally, kDigits> CountSkips(const KeptNumbers& range) {
    std::array<Tally, kDigits> skips{};
    for (int d = 0; d < kDigits; ++d) {
        long long skip = 0;
        size_t j = range.rows();
        while (j > 0) {
            const auto drawing = range.row(j - 1);
            // The walk stops at the newest drawing that holds the digit, so a digit in the last
            // drawing has skip 0; one absent from every drawing reaches rows().
            if (std::find(drawing.begin(), drawing.end(), d) != drawing.end()) break;
            ++skip;
            --j;
        }
        skips[static_cast<size_t>(d)] = {skip, d};
    }
    return skips;
}

// Every item followed by ", ", the last two characters then replaced by ".".
template <class Item>
std::string ListLine(const std::array<Tally, kDigits>& tallies, Item item) {
    std::string line;
    for (const Tally& t : tallies) line += item(t) + ", ";
    // The array always holds ten tallies, so the line is never shorter than the trailing ", " cut
    // here.
    line.resize(line.size() - 2);
    return line + ".";
}

}  // namespace

std::vector<std::string> HitsSkipReportLines(const KeptNumbers& range) {
    const auto hotToCold = SortedDescending(CountHits(range));
    const auto skips = CountSkips(range);
    const std::string rule(130, '-');
    const auto digit = [](const Tally& t) { return IntToStr(t.digit); };
    const auto withCount = [](const Tally& t) { return IntToStr(t.digit) + "(" + IntToStr(t.count) + " times)"; };
    const auto withSkip = [](const Tally& t) { return IntToStr(t.digit) + "(" + IntToStr(t.count) + ")"; };
    // A skip of 0 means drawn in the newest drawing, shown as "Current"; the sorted skip line
    // prints the bare 0.
    const auto withCurrent = [](const Tally& t) {
        return IntToStr(t.digit) + "(" + (t.count == 0 ? std::string("Current") : IntToStr(t.count)) + ")";
    };
    return {"",
            "",
            "Numbers Appear Times(Hits): ",
            "",
            ListLine(hotToCold, withCount),
            "",
            "Numbers From Hot to Cold Sort:",
            ListLine(hotToCold, digit),
            "",
            rule,
            "",
            "",
            "Numbers Skips:",
            "",
            ListLine(skips, withCurrent),
            "",
            "Numbers Skips Sort:",
            ListLine(SortedDescending(skips), withSkip),
            "",
            rule};
}
