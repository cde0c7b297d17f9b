// The pages of numbers drawn together: "Hot-Cold " and "Same The Time Appear
// Count Analyze".
#include <algorithm>

#include "conditions/statistic.h"
#include "statistics/pagerows.h"

namespace {

constexpr size_t kHotColdWindow = 20;  // drawings before a row that rank its groups

// The numbers at the ticked positions of the rows [first, last) ranked by
// frequency, most frequent first: the condition values' ranking, reached only
// through here. `window` holds the rows' numbers, kept from row to row so
// that no row allocates once it is warm.
IntList RankWindow(const RangeDrawings& drawings, const IntList& positions, size_t first, size_t last, int fromNumber,
                   std::vector<IntList>& window) {
    window.resize(last - first);
    for (size_t j = first; j < last; ++j) {
        const auto numbers = drawings.history().numbers(drawings.line(j));
        window[j - first].assign(numbers.begin(), numbers.end());
    }
    return RankNumbersByFrequency(window, positions, fromNumber);
}

// The hot, cold and other numbers of a ranking: the first fromNumber / 3, the
// last fromNumber / 3 from the least frequent up, and the rest in ranking order.
struct HotColdGroups {
    IntList hot, cold, other;
    int groupOf(int n) const {
        if (std::find(hot.begin(), hot.end(), n) != hot.end()) return 0;
        if (std::find(cold.begin(), cold.end(), n) != cold.end()) return 1;
        if (std::find(other.begin(), other.end(), n) != other.end()) return 2;
        return -1;
    }
};

HotColdGroups GroupsOf(const IntList& ranking, int fromNumber) {
    const size_t size = ranking.size();
    const size_t third = std::min(static_cast<size_t>(std::max(fromNumber, 0) / 3), size / 2);
    HotColdGroups groups;
    groups.hot.assign(ranking.begin(), ranking.begin() + static_cast<long>(third));
    groups.cold.assign(ranking.rbegin(), ranking.rbegin() + static_cast<long>(third));
    groups.other.assign(ranking.begin() + static_cast<long>(third), ranking.end() - static_cast<long>(third));
    return groups;
}

// Fields 2 to 4 of row j: the group texts; fields 5 to 7: the hits of `current` per group.
void WriteHotCold(const HotColdGroups& groups, std::span<const int> current, ResultRows& rows, size_t j) {
    rows.set(j, 2, JoinNumbers(groups.hot));
    rows.set(j, 3, JoinNumbers(groups.cold));
    rows.set(j, 4, JoinNumbers(groups.other));
    long long hits[3] = {0, 0, 0};
    for (const int n : current) {
        if (const int group = groups.groupOf(n); group >= 0) ++hits[group];
    }
    for (size_t g = 0; g < 3; ++g) rows.setNumber(j, 5 + g, hits[g]);
}

void WriteZeros(ResultRows& rows, size_t j) {
    for (size_t f = 2; f < rows.fieldCount(); ++f) rows.set(j, f, "0");
}

size_t WindowStart(size_t j) { return j > kHotColdWindow ? j - kHotColdWindow : 0; }

}  // namespace

void AnalyzeHotCold(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows) {
    const KeptNumbers kept = KeepNumbers(drawings, positions);
    RowsOfDrawings(drawings, 8, rows, 0, 1);  // and the row of the next drawing
    std::vector<IntList> window;
    const auto groupsBefore = [&](size_t j) {
        return GroupsOf(RankWindow(drawings, positions, WindowStart(j), j, fromNumber, window), fromNumber);
    };
    const size_t n = rows.size();
    for (size_t j = 0; j < n; ++j) {
        if (j < 2) {
            WriteZeros(rows, j);
            continue;
        }
        WriteHotCold(groupsBefore(j), kept.row(j), rows, j);
    }
    if (n >= 2) {
        const size_t next = rows.appendRow();
        rows.set(next, 0, "Next Drawing");
        rows.set(next, 1, " ============== ");
        WriteHotCold(groupsBefore(n), {}, rows, next);
    }
}

std::map<int, int> CountCompanionNumbers(int n, const KeptNumbers& kept, int fromNumber) {
    std::map<int, int> counts;
    for (int k = 1; k <= fromNumber; ++k) {
        if (k != n) counts.emplace_hint(counts.end(), k, 0);
    }
    for (size_t j = 0; j < kept.rows(); ++j) {
        const auto drawing = kept.row(j);
        if (std::find(drawing.begin(), drawing.end(), n) == drawing.end()) continue;
        for (const int e : drawing) {
            if (e == n) continue;
            if (const auto it = counts.find(e); it != counts.end()) ++it->second;
        }
    }
    return counts;
}

void AnalyzeAppearCount(const RangeDrawings& drawings, const IntList& positions, int fromNumber, ResultRows& rows) {
    const KeptNumbers kept = KeepNumbers(drawings, positions);
    rows.clear(9);
    for (int n = 1; n <= fromNumber; ++n) {
        // Groups by how often a number came up with n: never, once, twice, three times, four or more.
        IntList groups[5];
        for (const auto& [k, count] : CountCompanionNumbers(n, kept, fromNumber)) {
            groups[std::min(count, 4)].push_back(k);
        }
        const size_t row = rows.appendRow();
        rows.setNumber(row, 0, n);
        for (size_t g = 0; g < 5; ++g) rows.set(row, 1 + g, EachFollowedByBlank(groups[g]));
    }
}
