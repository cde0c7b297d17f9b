/*
 * Reads a combination list file, keeping each line and the sum of its numbers side by side. It
 * filters those lines by the sums ticked and shown on the sum page and writes the survivors as
 * tickets under the switch lock. It also gets sums of the latest drawings and maps sums to tick
 * boxes for the game box's range.
 */
#include "sumpage.h"

#include "conditions/calculators.h"
#include "platform/convert.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "selectednumbers.h"
#include "ticketsfile.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace {

// A lookup of wanted sums; it accepts the long long sums of combination lines without narrowing
// them first.
class SumSet {
public:
    explicit SumSet(const IntList& sums) : sums_(sums.begin(), sums.end()) {}
    bool has(long long sum) const {
        // Sums outside int are rejected before the cast, so a huge sum can never wrap onto a
        // wanted value.
        return sum >= INT_MIN && sum <= INT_MAX && sums_.count(static_cast<int>(sum)) != 0;
    }

private:
    std::unordered_set<int> sums_;
};

}  // namespace

// The count of sum boxes per game: sums 0 to 27 for item 0, 0 to 36 for item 1; any other item has
// none.
int SumGameHighestTag(int gameBoxIndex) { return gameBoxIndex == 0 ? 28 : gameBoxIndex == 1 ? 37 : 0; }

SumSelection SelectedSums(const std::vector<SumBox>& boxes, int gameBoxIndex) {
    std::vector<SumBox> inRange;
    for (const SumBox& box : boxes) {
        // Keeps boxes whose sum lies in 0 to highest tag minus 1; with the highest tag 0 nothing
        // is kept.
        if (box.sum + 1 >= 1 && box.sum + 1 <= SumGameHighestTag(gameBoxIndex)) inRange.push_back(box);
    }
    // Sorting by sum makes the captions ascend whatever order the boxes arrive in.
    std::sort(inRange.begin(), inRange.end(), [](const SumBox& a, const SumBox& b) { return a.sum < b.sum; });
    SumSelection selection;
    for (const SumBox& box : inRange) {
        if (!box.ticked) continue;
        selection.tickedCaptions.push_back(std::to_string(box.sum));
        // A ticked box that is not shown still appears in the captions but adds no sum to the
        // count.
        if (box.shown) selection.countedSums.push_back(box.sum);
    }
    return selection;
}

std::vector<bool> TicksOfSums(const IntList& sums, int gameBoxIndex) {
    // One tick per box of the game; sums outside that range are dropped.
    std::vector<bool> ticks(static_cast<size_t>(SumGameHighestTag(gameBoxIndex)), false);
    for (const int sum : sums) {
        if (sum >= 0 && sum < static_cast<int>(ticks.size())) ticks[static_cast<size_t>(sum)] = true;
    }
    return ticks;
}

std::string CombinationListPath(const std::string& appPath, int gameBoxIndex) {
    // The folder path is prefixed as is, so it must end with a separator.
    return appPath + (gameBoxIndex == 1 ? "Data/10000.Txt" : "Data/1000.Txt");
}

CombinationList ReadCombinationList(const std::string& path) {
    CombinationList list;
    list.lines = ReadLines(path);
    list.sums.reserve(list.lines.size());
    for (const auto& line : list.lines) {
        long long sum = 0;
        // Each line's numbers are added in 64 bits; an empty line sums to 0.
        for (const int n : ParseTrimmedNumberList(line)) sum += n;
        list.sums.push_back(sum);
    }
    return list;
}

long long CountCombinationsWithSums(const CombinationList& list, const IntList& sums) {
    const SumSet wanted(sums);
    return std::count_if(list.sums.begin(), list.sums.end(), [&](long long s) { return wanted.has(s); });
}

std::vector<std::string> LinesWithSums(const CombinationList& list, const IntList& sums) {
    const SumSet wanted(sums);
    std::vector<std::string> kept;
    for (size_t i = 0; i < list.lines.size(); ++i) {
        // lines and sums share indices, as ReadCombinationList fills both in one pass.
        if (wanted.has(list.sums[i])) kept.push_back(list.lines[i]);
    }
    return kept;
}

std::vector<std::string> SumMemoLines(const std::vector<std::string>& tickedCaptions, long long count) {
    // The captions end in a blank, as PositionListText leaves one after each entry.
    return {"Checked SUM Value: " + PositionListText(tickedCaptions), CombinationsTotalText(count)};
}

long long SumTicketsToTicketsFile(const std::string& appPath, int gameBoxIndex, const IntList& countedSums,
                                  const std::string& ticketsFile) {
    // The lock covers reading the combination list and replacing the tickets file.
    const SwitchLock lock = SwitchLock::holdForCommand();
    const std::vector<std::string> kept =
        LinesWithSums(ReadCombinationList(CombinationListPath(appPath, gameBoxIndex)), countedSums);
    TicketLinesToTicketsFile(kept, ticketsFile);
    return static_cast<long long>(kept.size());
}

std::optional<IntList> PreviousDrawingsSums(const DrawingHistory& history, int n, int matchCount) {
    // An empty history gives nothing, distinct from the list returned for a non-empty one.
    if (history.empty()) return std::nullopt;
    // n is clamped to 0 or above and to the history size. Example: 50 drawings with n 10 give the
    // range 40 to 50, the latest ten.
    const size_t count = n < 0 ? 0 : std::min(history.size(), static_cast<size_t>(n));
    IntList positions;
    // Positions run 1 to matchCount, so each sum spans every number of a drawing.
    for (int p = 1; p <= matchCount; ++p) positions.push_back(p);
    IntList sums;
    for (const long long sum : CalcNumberSumSeries(history, {history.size() - count, history.size()}, positions))
        sums.push_back(static_cast<int>(sum));
    return sums;
}

const std::vector<PreviousSumsItem>& PreviousSumsMenuItems() {
    // Each entry pairs a name, its caption and how many latest drawings it sums.
    static const std::vector<PreviousSumsItem> items{
        {"Least1DrawingsSUMValue1", "Current Drawing SUM ", 1},
        {"Least2DrawingsSUMValue1", "Previous 2 Drawings SUM", 2},
        {"Least3DrawingsSUMValue1", "Previous 3 Drawings SUM", 3},
        {"Least5DrawingsSUMValue1", "Previous 5 Drawings SUM", 5},
        {"Least10DrawingsSUMValue1", "Previous 10 Drawings SUM", 10},
        {"Least15DrawingsSUMValue1", "Previous 15 Drawings SUM", 15},
        {"Least20DrawingsSUMValue1", "Previous 20 Drawings SUM", 20},
        {"Least30DrawingsSUMValue1", "Previous 30 Drawings SUM", 30},
    };
    return items;
}
