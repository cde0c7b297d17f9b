/*
 * Turns a logic text into a rule (a lone LogicAnd or LogicOr marker, or a list of numbers) and
 * checks how many members were satisfied against that rule.
 */
#include "filterrecord.h"

#include <algorithm>

IntList LogicTextToRule(const std::string& text) {
    if (text.empty() || text == "AND") return {LogicAnd};
    if (text == "OR") return {LogicOr};
    return ParseNumberList(text);
}

IntList RunLogicRule(const std::string& text) {
    const std::string trimmed = TrimText(text);
    if (trimmed == "AND") return {LogicAnd};
    if (trimmed == "OR") return {LogicOr};
    IntList numbers = ParseNumberList(text);  // blanks at either end fail here
    if (text.empty()) return {LogicAnd};
    return numbers;
}

// Any other rule lists the accepted counts of satisfied members: with {1, 3}, one or three
// satisfied pass, and two do not.
bool LogicRuleSatisfied(long long satisfied, long long members, const IntList& rule) {
    if (rule.size() == 1 && rule.front() == LogicAnd) return satisfied == members;
    if (rule.size() == 1 && rule.front() == LogicOr) return satisfied > 0;
    return std::find(rule.begin(), rule.end(), satisfied) != rule.end();
}
