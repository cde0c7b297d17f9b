#include "memoparsers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "filtering/filterrecord.h"
#include "platform/convert.h"

namespace {

// The numbers a memo's lists hold in all, held to the bound of one number-list text.
class NumberBudget {
public:
    explicit NumberBudget(const std::string& memo) : memo_(memo) {}
    IntList counted(IntList numbers) {
        used_ += numbers.size();
        if (used_ > kMaxNumberListNumbers) throw ConvertError(NumberTextStart(memo_));
        return numbers;
    }

private:
    const std::string& memo_;
    size_t used_ = 0;
};

// The rest of a memo still to read, with the three text operations the
// parsers are written in, and the conversion of what they find.
class MemoRest {
public:
    explicit MemoRest(const std::string& memo) : text_(memo), budget_(memo) {}

    const std::string& text() const { return text_; }
    bool contains(char mark) const { return text_.find(mark) != std::string::npos; }
    // From the first character up to the first `mark`; "" when there is none.
    std::string before(char mark) const {
        const size_t at = text_.find(mark);
        return at == std::string::npos ? std::string() : text_.substr(0, at);
    }
    // Deletes up to and including the first `mark`; nothing when there is none.
    void removeThrough(char mark) {
        const size_t at = text_.find(mark);
        if (at != std::string::npos) text_.erase(0, at + 1);
    }
    void removeFirst(size_t count) { text_.erase(0, std::min(count, text_.size())); }

    // A text as a number list, counted against the memo's bound.
    IntList numbers(const std::string& text) { return budget_.counted(ParseNumberList(text)); }
    // The text of the next bracket group, trimmed, as a number list.
    IntList readGroup() {
        removeThrough('[');
        return numbers(TrimText(before(']')));
    }
    // The logic text that remains as a rule.
    IntList logicRule() { return budget_.counted(LogicTextToRule(text_)); }

private:
    std::string text_;
    NumberBudget budget_;
};

// Walks the items of an item memo, handing each to `readItem`, then reads the
// tail ("|$", the logic digit, the logic text) into `itemLogic`.
template <class ReadItem>
void ParseItemMemo(const std::string& memo, IntList& itemLogic, ReadItem readItem) {
    if (memo.empty()) return;
    MemoRest rest(memo);
    while (rest.contains('|')) {
        const size_t sizeBefore = rest.text().size();
        if (rest.text().front() == '|') {
            if (rest.text().size() > 1 && rest.text()[1] == '$') break;
            rest.removeFirst(1);
        }
        readItem(rest);
        // A text with a "|" but neither "[" nor "]" ahead of it would be read
        // again and again: it is no memo of ours.
        if (rest.text().size() == sizeBefore) throw ConvertError(rest.text());
    }
    rest.removeFirst(2);  // the "|$" that ended the items
    const int digit = StrToInt(rest.text().substr(0, 1));
    rest.removeFirst(1);
    itemLogic = digit == 1 ? rest.logicRule() : IntList{LogicAnd};
}

struct SubKind {
    int kind;
    std::string_view caption;
    int code;
};

constexpr std::array kSubKinds{
    SubKind{22, "Odd", 1},
    SubKind{22, "Even", 2},
    SubKind{22, "High", 3},
    SubKind{22, "Low", 4},
    SubKind{22, "Prime", 5},
    SubKind{23, "Number Sum", 1},
    SubKind{23, "High Numbers Sum", 2},
    SubKind{23, "Low Numbers Sum", 3},
    SubKind{23, "Odd Numbers Sum", 4},
    SubKind{23, "Even Numbers Sum", 5},
    SubKind{23, "Prime Sum", 6},
    SubKind{23, "The Unit Number Sum", 7},
    SubKind{24, "Successive", 1},
    SubKind{24, "Successive Groups", 2},
    SubKind{24, "Odd Successive", 3},
    SubKind{24, "Even Successive", 4},
    SubKind{24, "Successive 2", 5},
    SubKind{24, "Successive 3", 6},
    SubKind{24, "Successive 4", 7},
    SubKind{24, "Successive 5", 8},
};

}  // namespace

int SubKindCode(int kind, const std::string& head) {
    for (const SubKind& s : kSubKinds) {
        if (s.kind == kind && s.caption == head) return s.code;
    }
    return 0;
}

std::vector<std::string> SubKindNames(int kind) {
    std::vector<std::string> names;
    for (const SubKind& s : kSubKinds) {
        if (s.kind == kind) names.emplace_back(s.caption);
    }
    return names;
}

void ParseAdvCondition(int kind, const std::string& memo, IntList& itemKinds, std::vector<IntList>& itemPositions,
                       std::vector<IntList>& itemValues, IntList& itemLogic) {
    ParseItemMemo(memo, itemLogic, [&](MemoRest& rest) {
        if (const int code = SubKindCode(kind, rest.before('['))) itemKinds.push_back(code);
        itemPositions.push_back(rest.readGroup());
        itemValues.push_back(rest.readGroup());
        rest.removeThrough(']');
    });
}

void ParseGroupsMemo(const std::string& memo, std::vector<IntList>& itemNumbers, std::vector<IntList>& itemPositions,
                     std::vector<IntList>& itemValues, IntList& itemLogic) {
    ParseItemMemo(memo, itemLogic, [&](MemoRest& rest) {
        itemNumbers.push_back(rest.numbers(rest.before('[')));
        itemPositions.push_back(rest.readGroup());
        itemValues.push_back(rest.readGroup());
        rest.removeThrough(']');
    });
}

void ParseMustContainMemo(const std::string& memo, std::vector<IntList>& itemNumbers,
                          std::vector<IntList>& itemPositions, IntList& itemLogic) {
    ParseItemMemo(memo, itemLogic, [&](MemoRest& rest) {
        itemNumbers.push_back(rest.numbers(rest.before('[')));
        itemPositions.push_back(rest.readGroup());
        rest.removeThrough(']');
        rest.removeThrough(']');  // the values group, unread
    });
}

void ParseLockedNumbersMemo(const std::string& memo, IntList& itemKinds, std::vector<IntList>& itemNumbers,
                            std::vector<IntList>& itemPositions, std::vector<IntList>& itemValues, IntList& itemLogic) {
    ParseItemMemo(memo, itemLogic, [&](MemoRest& rest) {
        itemKinds.push_back(StrToInt(rest.before('[')));
        itemNumbers.push_back(rest.readGroup());
        itemPositions.push_back(rest.readGroup());
        itemValues.push_back(rest.readGroup());
        rest.removeThrough(']');
    });
}

void ParseDeleteHistoryMemo(const std::string& memo, std::vector<IntList>& itemNumbers, IntList& positions) {
    MemoRest rest(memo);
    while (rest.contains('|')) {
        itemNumbers.push_back(rest.numbers(TrimText(rest.before('|'))));
        rest.removeThrough('|');
    }
    positions = rest.numbers(TrimText(rest.text()));
}
