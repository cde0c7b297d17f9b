// The logic rule: a memo's logic text and the run's logical condition (the
// text check of "Start Filtering  >>") become the rule a plain reading of the
// rules gives, or the same refusal; a rule is met exactly as the rules say.
//   input: a count byte, a members byte, then the logic text
#include "filtering/filterrecord.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"

#include <algorithm>

namespace {

struct Rule {
    bool refused = false;
    std::string message;
    IntList rule;
    bool operator==(const Rule&) const = default;
};

std::string Describe(const Rule& r) { return r.refused ? "refused: " + r.message : "{" + JoinNumbers(r.rule) + "}"; }

template <class Make>
Rule RuleOf(Make make) {
    try {
        return {false, "", make()};
    } catch (const ConvertError& e) {
        return {true, e.what(), {}};
    }
}

Rule FromReading(const fuzz::NumberListReading& reading) { return {reading.refused, reading.message, reading.numbers}; }

// A memo's logic text: exact "AND" or "" and "OR", else the text as a number list.
Rule ReferenceMemoRule(const std::string& text) {
    if (text.empty() || text == "AND") return {false, "", {LogicAnd}};
    if (text == "OR") return {false, "", {LogicOr}};
    return FromReading(fuzz::ReadNumberListText(text));
}

// The run's logical condition: "AND" and "OR" after the blanks at both ends
// (every character up to the blank) are cut off; otherwise the untrimmed text
// must read as a number list, the empty text giving AND.
Rule ReferenceRunRule(const std::string& text) {
    const std::string trimmed = fuzz::ReferenceTrim(text);
    if (trimmed == "AND") return {false, "", {LogicAnd}};
    if (trimmed == "OR") return {false, "", {LogicOr}};
    Rule read = FromReading(fuzz::ReadNumberListText(text));
    if (!read.refused && text.empty()) read.rule = {LogicAnd};
    return read;
}

bool ReferenceSatisfied(long long satisfied, long long members, const IntList& rule) {
    if (rule == IntList{LogicAnd}) return satisfied == members;
    if (rule == IntList{LogicOr}) return satisfied > 0;
    return std::count(rule.begin(), rule.end(), satisfied) > 0;
}

void CheckSatisfied(long long satisfied, long long members, const IntList& rule) {
    const bool met = LogicRuleSatisfied(satisfied, members, rule);
    FUZZ_CHECK(met == ReferenceSatisfied(satisfied, members, rule),
               std::to_string(satisfied) + " of " + std::to_string(members) + " members against {" + JoinNumbers(rule) +
                   "}: " + (met ? "met" : "not met"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const int satisfied = input.pick(0, 12);
    const int members = input.pick(0, 12);
    const std::string text = input.rest();

    const Rule memo = RuleOf([&] { return LogicTextToRule(text); });
    const Rule expectedMemo = ReferenceMemoRule(text);
    FUZZ_CHECK(memo == expectedMemo, "logic text " + fuzz::Printable(text) + " gives " + Describe(memo) +
                                         ", expected " + Describe(expectedMemo));

    const Rule run = RuleOf([&] { return RunLogicRule(text); });
    const Rule expectedRun = ReferenceRunRule(text);
    FUZZ_CHECK(run == expectedRun, "logical condition " + fuzz::Printable(text) + " gives " + Describe(run) +
                                       ", expected " + Describe(expectedRun));

    // A text without blanks at its ends is read alike by both.
    const bool plainEnds = text.empty() || (static_cast<unsigned char>(text.front()) > ' ' &&
                                            static_cast<unsigned char>(text.back()) > ' ');
    if (plainEnds) {
        FUZZ_CHECK(run == memo,
                   fuzz::Printable(text) + ": the run reads " + Describe(run) + ", a memo " + Describe(memo));
    }

    for (const Rule* rule : {&memo, &run}) {
        if (rule->refused) continue;
        CheckSatisfied(satisfied, members, rule->rule);
        for (const int n : rule->rule) {
            if (rule->rule.size() > 64) break;
            CheckSatisfied(n, members, rule->rule);
            CheckSatisfied(n, n, rule->rule);
        }
    }
    return 0;
}
