/*
 * Works out the Condition text the default-conditions builder writes for one kind code, and
 * whether that kind waits or takes a progress step. Range kinds reduce their calculator's values
 * to "lo-hi" or one value. Kinds 41 to 44 give a sorted, blank-joined list of distinct value
 * texts. Kind 21 with a drawing pair counts equal numbers between the two drawings instead.
 * DefaultConditionTakesStep must be asked separately, because a value and a step do not always go
 * together.
 */
#include "conditions/defaultvalues.h"

#include <algorithm>

#include "conditions/kindvalues.h"

namespace {

// Kind 21 lies in the first span, but it reaches the range rule only when DefaultConditionValue
// has no current pair.
bool IsRangeRuleKind(int kind) { return (kind >= 1 && kind <= 21) || (kind >= 46 && kind <= 56); }

std::string RangeRule(const ValueList& values) {
    if (values.empty()) return "";
    // For values {5, 2, 9} this gives "2-9"; for {4, 4} it gives "4".
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (*lo == *hi) return std::to_string(*lo);
    return std::to_string(*lo) + "-" + std::to_string(*hi);
}

std::string DigitListRule(const ValueList& values) {
    TextList texts = ValuesToTexts(values);
    std::sort(texts.begin(), texts.end());  // byte-wise: "10" before "9"
    // Sorting first puts equal texts next to each other, so unique drops every duplicate.
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    std::string joined;
    for (const std::string& t : texts) {
        if (!joined.empty()) joined += ' ';
        joined += t;
    }
    return joined;
}

std::string PairCount(const IntList& current, const IntList& before, int matchCount) {
    // A matchCount of 0 or less counts nothing and gives "0". Bounding by each list's size skips
    // places a short drawing lacks. For example, current {3, 5}, before {5, 5, 7} and matchCount 3
    // give ni 2, nj 3 and a count of 2.
    const size_t limit = matchCount > 0 ? static_cast<size_t>(matchCount) : 0;
    const size_t ni = std::min(limit, current.size());
    const size_t nj = std::min(limit, before.size());
    long long count = 0;
    for (size_t i = 0; i < ni; ++i) {
        for (size_t j = 0; j < nj; ++j) {
            if (current[i] == before[j]) ++count;
        }
    }
    return std::to_string(count);
}

}  // namespace

bool DefaultConditionWaits(int kind) { return kind == 8 || kind == 19; }

bool DefaultConditionTakesStep(int kind, int matchCount) {
    if (IsRangeRuleKind(kind)) return true;
    if (kind >= 42 && kind <= 44) return true;
    if (kind == 41) return matchCount == 4;
    return false;
}

std::optional<std::string> DefaultConditionValue(int kind, const DrawingHistory& h, DrawingRange r,
                                                 const IntList& positions, int matchCount,
                                                 const std::optional<std::pair<IntList, IntList>>& currentPair) {
    if (kind == 21 && currentPair) return PairCount(currentPair->first, currentPair->second, matchCount);
    if (IsRangeRuleKind(kind)) return RangeRule(*KindValues(kind, h, r, positions, matchCount));
    // This test must come before the digit-list rule below; otherwise kind 41 with matchCount 3
    // would fall through to it.
    if (kind == 41) {
        if (matchCount == 3) return std::string();  // the empty text, with no progress step
        if (matchCount != 4) return std::nullopt;
    }
    if (kind >= 41 && kind <= 44) return DigitListRule(*KindValues(kind, h, r, positions, matchCount));
    return std::nullopt;
}
