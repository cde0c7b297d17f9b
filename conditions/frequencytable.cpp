#include "conditions/frequencytable.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/convert.h"

namespace {

// What one backward walk over the values learns of one distinct value.
struct ValueSkips {
    long long count = 0;
    long long open = 0;           // values passed since the last occurrence met
    long long current = 0;        // the first closed gap: values after the newest occurrence
    std::vector<long long> gaps;  // the following gaps, newest first
};

std::map<std::string, ValueSkips> WalkBackwards(const std::vector<std::string>& values) {
    std::map<std::string, ValueSkips> skips;  // std::string orders byte by byte
    // Each value's entry, found once per distinct text through a hash of the texts.
    std::unordered_map<std::string_view, ValueSkips*> entries;
    std::vector<ValueSkips*> entryOf(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        auto [entry, added] = entries.try_emplace(values[i], nullptr);
        if (added) entry->second = &skips[values[i]];
        entryOf[i] = entry->second;
    }
    long long passed = 0;
    for (auto it = entryOf.rbegin(); it != entryOf.rend(); ++it, ++passed) {
        ValueSkips& s = **it;
        const long long gap = passed - s.open;  // values since the previous (newer) occurrence, or since the end
        if (s.count == 0) s.current = gap;
        else s.gaps.push_back(gap);
        ++s.count;
        s.open = passed + 1;
    }
    return skips;
}

// A share held in single precision before it is scaled: 1 of 3 gives 33.33%.
std::string Share(long long count, size_t total) {
    const float share = static_cast<float>(count) / static_cast<float>(total);
    return FormatFixed(static_cast<double>(share) * 100, 2) + "%";
}

std::string GapList(const std::vector<long long>& gaps) {
    std::string text;
    for (const long long g : gaps) text += (text.empty() ? "" : "-") + IntToStr(g);
    return text;
}

std::string MeanGap(const std::vector<long long>& gaps) {
    long long sum = 0;
    for (const long long g : gaps) sum += g;
    const float mean = static_cast<float>(sum) / static_cast<float>(gaps.size());
    return FormatFixed(static_cast<double>(mean), 2);
}

}  // namespace

std::vector<TmpRow> FrequencyRows(const std::vector<std::string>& values) {
    const auto skips = WalkBackwards(values);
    std::vector<TmpRow> rows;
    rows.reserve(skips.size() + 6);
    long long maxCount = 0, minCount = 0, distinctSum = 0;
    for (const auto& [value, s] : skips) {
        const bool once = s.count == 1;
        rows.push_back({value, IntToStr(s.count), Share(s.count, values.size()), once ? "-" : GapList(s.gaps),
                        once ? "-" : MeanGap(s.gaps), IntToStr(s.current)});
        maxCount = rows.size() == 1 ? s.count : std::max(maxCount, s.count);
        minCount = rows.size() == 1 ? s.count : std::min(minCount, s.count);
        distinctSum += StrToIntDef(value, 0);
    }
    rows.push_back({"Total", IntToStr(static_cast<long long>(values.size())), "100%"});
    if (skips.empty()) return rows;
    rows.push_back({"Max Frequency", IntToStr(maxCount), ""});
    rows.push_back({"Min Frequency", IntToStr(minCount), ""});
    rows.push_back({"Max", skips.rbegin()->first, ""});
    rows.push_back({"Min", skips.begin()->first, ""});
    rows.push_back(
        {"Average", FormatFixed(static_cast<double>(distinctSum) / static_cast<double>(skips.size()), 2), ""});
    return rows;
}
