/*
 * Ranks the numbers 1 to 80 by how often they occur, builds the chart points and table rows behind
 * the distribution and history views, splits a chart into pages, and refills table tmp. Both
 * builders share BuildRows, and both derive everything from one map ordered by text. As a result,
 * the k-th value row and the k-th bar of a distribution describe the same value. WriteTmpRows does
 * its work inside a transaction; ShowTmpRows runs it with the dataset's controls detached and then
 * reopens the dataset.
 */
#include "conditions/statistic.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/preparedstatement.h"

// ---- RankNumbersByFrequency ---------------------------------------------------------

IntList RankNumbersByFrequency(const std::vector<IntList>& drawings, const IntList& positions, int fromNumber) {
    // Slot i counts the number i + 1, so a number outside 1 to 80 has no slot and is dropped.
    constexpr int kTally = 80;
    struct Hit {
        int count;
        int number;
    };
    std::vector<Hit> tally(kTally);
    for (int i = 0; i < kTally; ++i) tally[i] = {0, i + 1};
    for (const IntList& drawing : drawings) {
        const long long size = static_cast<long long>(drawing.size());
        for (const int p : positions) {
            if (p < 1 || p > size) continue;  // no caller passes one; skipped
            const int n = drawing[static_cast<size_t>(p - 1)];
            if (n >= 1 && n <= kTally) ++tally[n - 1].count;
        }
    }
    // SortHitsDescending is a bubble sort that swaps only on a strictly
    // smaller count: a stable sort by count, highest first.
    std::stable_sort(tally.begin(), tally.end(), [](const Hit& a, const Hit& b) { return a.count > b.count; });
    // A fromNumber of 100 takes all 80 numbers; one of -3 takes none.
    const int take = std::clamp(fromNumber, 0, kTally);
    IntList ranking;
    ranking.reserve(take);
    for (int i = 0; i < take; ++i) ranking.push_back(tally[i].number);
    return ranking;
}

// ---- ShowStatDistribution / ShowStatHistory -------------------------------------------

namespace {

std::string Format2(double value) { return FormatFixed(value, 2); }

// count / total held as a 32-bit float, times 100, "%.2f" and "%": 1 of 3 gives 33.33%.
std::string ShareText(int count, size_t total) {
    // An empty value list leaves the distribution empty, so this is never reached with a total of
    // 0.
    const float ratio = static_cast<float>(count) / static_cast<float>(total);
    const float percent = ratio * 100;
    return Format2(percent) + "%";
}

// The distribution in text order and the rows of both routines. `frequencies`
// adds "Max Frequency" and "Min Frequency" (ShowStatHistory).
void BuildRows(const TextList& values, const std::map<std::string, int>& distribution, bool frequencies,
               StatResult& result) {
    // The counts add up to values.size(), so the "Total" row equals the number of values.
    long long total = 0;
    long long distinctSum = 0;
    std::vector<int> distinct;
    distinct.reserve(distribution.size());
    int maxCount = 0, minCount = 0;
    for (const auto& [key, count] : distribution) {
        // The row shows the value re-rendered as an integer, so a key "07" appears as "7".
        const int value = StrToInt(key);  // ConvertError for a text that is no integer
        result.rows.push_back({IntToStr(value), IntToStr(count), ShareText(count, values.size())});
        total += count;
        distinctSum += value;
        distinct.push_back(value);
        // The first entry seeds both max and min. A seed of 0 would pin Min Frequency at 0.
        maxCount = distinct.size() == 1 ? count : std::max(maxCount, count);
        minCount = distinct.size() == 1 ? count : std::min(minCount, count);
    }
    result.rows.push_back({"Total", IntToStr(total), "100%"});
    if (distinct.empty()) return;  // empty value list: "Total" alone, proposal unchanged
    if (frequencies) {
        result.rows.push_back({"Max Frequency", IntToStr(maxCount), ""});
        result.rows.push_back({"Min Frequency", IntToStr(minCount), ""});
    }
    // Max and Min compare integers, not texts: keys "10" and "9" sort as texts with "10" first,
    // yet the maximum is 10.
    const auto [lo, hi] = std::minmax_element(distinct.begin(), distinct.end());
    const std::string maxText = IntToStr(*hi);
    const std::string minText = IntToStr(*lo);
    result.rows.push_back({"Max", maxText, ""});
    result.rows.push_back({"Min", minText, ""});
    result.rows.push_back(
        {"Average", Format2(static_cast<double>(distinctSum) / static_cast<double>(distinct.size())), ""});
    // A lowest value of 2 and a highest of 9 propose "2-9"; a single value 4 proposes "4".
    result.conditionText = minText == maxText ? minText : minText + "-" + maxText;
}

std::map<std::string, int> Distribution(const TextList& values) {
    std::map<std::string, int> distribution;  // std::string orders byte by byte
    for (const std::string& v : values) ++distribution[v];
    return distribution;
}

}  // namespace

StatResult BuildStatDistribution(const TextList& values, const std::string& name, const std::string& detail) {
    StatResult result;
    result.chart.bars = true;
    result.chart.title = name + " (" + detail + ")";
    result.firstColumnCaption = name;
    const auto distribution = Distribution(values);
    BuildRows(values, distribution, false, result);
    // k advances in map order, so bar k sits beside the k-th value row.
    int k = 0;
    for (const auto& [key, count] : distribution) {
        result.chart.points.push_back({static_cast<double>(k), static_cast<double>(count), key});
        ++k;
    }
    return result;
}

StatResult BuildStatHistory(const TextList& values, const TextList& labels, const std::string& name,
                            const std::string& detail) {
    // The check runs before anything is built, which keeps labels[i] in range in the loop.
    if (labels.size() < values.size())
        throw std::out_of_range("List index out of bounds (" + IntToStr(labels.size()) + ")");
    StatResult result;
    result.chart.bars = false;
    result.chart.title = name + " (" + detail + ")";
    result.firstColumnCaption = name;
    result.chart.points.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        result.chart.points.push_back(
            {static_cast<double>(i), static_cast<double>(StrToIntDef(values[i], 0)), labels[i]});
    }
    BuildRows(values, Distribution(values), true, result);
    return result;
}

StatChartData StatChartPage(const StatChartData& data, size_t first, size_t count) {
    StatChartData page;
    page.bars = data.bars;
    page.title = data.title;
    // Clamping first, then taking at most what remains, avoids forming first + count. With 25
    // points, first 20 and count 10, the page holds points 20 to 24.
    const size_t begin = std::min(first, data.points.size());
    const size_t end = begin + std::min(count, data.points.size() - begin);
    page.points.assign(data.points.begin() + static_cast<long>(begin), data.points.begin() + static_cast<long>(end));
    return page;
}

size_t StatChartPageCount(const StatChartData& data, size_t pointsPerPage) {
    // A size of 0 would divide by zero, so it counts as one page. Otherwise the division rounds
    // up: 25 points at 10 per page need 3 pages.
    if (pointsPerPage == 0 || data.points.empty()) return 1;
    return (data.points.size() + pointsPerPage - 1) / pointsPerPage;
}

void WriteTmpRows(Connection& db, const std::vector<TmpRow>& rows) {
    Connection::Transaction transaction(db);
    db.execute("delete from tmp");
    PreparedStatement insert(db,
                             "insert into tmp (\"Value\", Frequency, Percent, Skips, Average_Skip, Current_Skip) "
                             "values (?, ?, ?, ?, ?, ?)");
    for (const TmpRow& row : rows) {
        // Statement parameters are 1-based, so the index is raised before binding; the first field
        // binds to 1.
        int index = 0;
        for (const std::string* text :
             {&row.value, &row.count, &row.share, &row.skips, &row.averageSkip, &row.currentSkip}) {
            ++index;
            if (!text->empty()) insert.bindText(index, *text);  // an unbound parameter is NULL
        }
        // The same statement is run once per row, with that row's texts bound.
        insert.run();
    }
    // Nothing is committed until every row has been inserted.
    transaction.commit();
}

void ShowTmpRows(Dataset& shown, const std::vector<TmpRow>& rows) {
    {
        // The dataset's grids see one refresh with the new rows, not the dataset closed and opened again.
        const ControlsDetached detached(shown);
        WriteTmpRows(shown.connection(), rows);
        shown.setSql("select * from tmp");
        shown.open();
    }
    // Runs after the block has ended, once the controls are attached again.
    shown.first();
}

std::shared_ptr<Dataset> NewTmpRowsDataset(Connection& db) {
    return std::make_shared<Dataset>(db, "select * from tmp");
}
