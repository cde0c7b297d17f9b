/*
 * Turns one column of a statistics grid into chart points and into the rows of its frequency
 * table. FrequencyTableRows runs WalkBackwards once over the values, newest first, to gather in a
 * std::map each distinct value's count, current skip and the gaps between its occurrences. It then
 * writes one row per map entry through AppendRow with the Share, GapList and MeanGap texts, and
 * ends with the summary rows. Decimals go through TwoDecimals, whose std::to_chars output does not
 * depend on the locale.
 */
#include "statistics/frequencytable.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/convert.h"

std::vector<ColumnPoint> ColumnPoints(const std::vector<std::string>& labels, const std::vector<std::string>& cells) {
    std::vector<ColumnPoint> points;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Empty cells are skipped, yet the label still comes from the cell's own row i; a row past
        // the end of `labels` gets an empty label.
        if (!cells[i].empty()) points.push_back({StrToIntDef(cells[i], 0), i < labels.size() ? labels[i] : ""});
    }
    return points;
}

std::vector<std::string> NonEmptyCells(const std::vector<std::string>& cells) {
    std::vector<std::string> values;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(values), [](const std::string& c) { return !c.empty(); });
    return values;
}

std::string TwoDecimals(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

namespace {

// What one backward walk over the values learns of one distinct value.
struct ValueSkips {
    long long count = 0;
    long long open = 0;            // values passed since the last occurrence met
    long long current = 0;         // the first closed gap: values after the newest occurrence
    std::vector<long long> gaps;   // the following gaps, newest first
};

std::map<std::string, ValueSkips> WalkBackwards(const std::vector<std::string>& values) {
    std::map<std::string, ValueSkips> skips;  // std::string orders byte by byte
    for (const std::string& v : values) skips[v];
    long long passed = 0;
    // `passed` counts the values after the current one. For a b a c (oldest first): c is at 0; a
    // at 1 gets current skip 1 and open 2; b at 2 gets current 2; a at 3 gives gap 3 - 2 = 1, the
    // b between its occurrences.
    for (auto it = values.rbegin(); it != values.rend(); ++it, ++passed) {
        ValueSkips& s = skips[*it];
        const long long gap = passed - s.open;  // values since the previous (newer) occurrence, or since the end
        if (s.count == 0) s.current = gap;
        else s.gaps.push_back(gap);
        ++s.count;
        s.open = passed + 1;
    }
    return skips;
}

std::string Share(long long count, size_t total) {
    // Only reached with at least one value, so total is never 0; the quotient is rounded to float
    // before scaling, 3 of 4 giving "75.00%".
    const float share = static_cast<float>(count) / static_cast<float>(total);
    return TwoDecimals(static_cast<double>(share) * 100) + "%";
}

std::string GapList(const std::vector<long long>& gaps) {
    std::string text;
    for (const long long g : gaps) text += (text.empty() ? "" : "-") + IntToStr(g);
    return text;
}

std::string MeanGap(const std::vector<long long>& gaps) {
    long long sum = 0;
    for (const long long g : gaps) sum += g;
    // Only called for a count above 1, so gaps is never empty; gaps 1 and 0 give 0.5, shown as
    // "0.50".
    const float mean = static_cast<float>(sum) / static_cast<float>(gaps.size());
    return TwoDecimals(static_cast<double>(mean));
}

// The row appended with the texts in its first fields.
void AppendRow(ResultRows& rows, std::initializer_list<std::string> texts) {
    const size_t row = rows.appendRow();
    size_t field = 0;
    for (const std::string& text : texts) rows.set(row, field++, text);
}

}  // namespace

ResultRows FrequencyTableRows(const std::vector<std::string>& values) {
    constexpr size_t kFrequencyFields = 6;
    const auto skips = WalkBackwards(values);
    ResultRows rows(kFrequencyFields);
    long long maxCount = 0, minCount = 0, distinctSum = 0;
    for (const auto& [value, s] : skips) {
        const bool once = s.count == 1;
        AppendRow(rows, {value, IntToStr(s.count), Share(s.count, values.size()), once ? "-" : GapList(s.gaps),
                         once ? "-" : MeanGap(s.gaps), IntToStr(s.current)});
        // The first map entry seeds both extremes, since at that point rows holds just that
        // entry's row.
        maxCount = rows.size() == 1 ? s.count : std::max(maxCount, s.count);
        minCount = rows.size() == 1 ? s.count : std::min(minCount, s.count);
        // A value that is no integer adds 0 but still counts in the divisor of the average.
        distinctSum += StrToIntDef(value, 0);
    }
    AppendRow(rows, {"Total", IntToStr(static_cast<long long>(values.size())), "100%"});
    // With no values the map is empty and has no first or last key, so only the Total row is
    // written.
    if (skips.empty()) return rows;
    AppendRow(rows, {"Max Frequency", IntToStr(maxCount)});
    AppendRow(rows, {"Min Frequency", IntToStr(minCount)});
    AppendRow(rows, {"Max", skips.rbegin()->first});
    AppendRow(rows, {"Min", skips.begin()->first});
    AppendRow(rows, {"Average", TwoDecimals(static_cast<double>(distinctSum) / static_cast<double>(skips.size()))});
    return rows;
}
