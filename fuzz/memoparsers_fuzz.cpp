// The run's condition memo parsers. Any text read by each of the five parsers
// gives the lists of a plain reading written from the text operations of the
// format (the same lists, or a conversion error with the same message); a memo
// that the editors build from items without the unescaped marks gives the
// lists that the editors' own reading of it (items, heads, bracket texts,
// logic box) converts to.
//   input: a mode byte; even: the rest is a memo for every parser; odd: a kind
//   byte, a logic byte, then parts of each item (head, numbers, condition,
//   positions byte) and last the logic text.
#include "filtering/conditionmemo.h"
#include "filtering/filterrecord.h"
#include "filtering/memoparsers.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"

#include <array>
#include <functional>
#include <string_view>

namespace {

enum Parser { kAdv, kGroups, kMustContain, kLocked, kDeleteHistory };
const char* const kParserNames[] = {"ParseAdvCondition", "ParseGroupsMemo", "ParseMustContainMemo",
                                    "ParseLockedNumbersMemo", "ParseDeleteHistoryMemo"};

struct Lists {
    IntList kinds;
    std::vector<IntList> numbers, positions, values;
    IntList logic;
    IntList drawingPositions;
    bool operator==(const Lists&) const = default;
};

struct Parsed {
    bool refused = false;
    std::string message;
    Lists lists;
    bool operator==(const Parsed& o) const {
        return refused == o.refused && message == o.message && (refused || lists == o.lists);
    }
};

std::string Describe(const std::vector<IntList>& lists) {
    std::string s = "{";
    for (const auto& l : lists) s += "{" + JoinNumbers(l) + "}";
    return s + "}";
}

std::string Describe(const Parsed& p) {
    if (p.refused) return "refused: " + p.message;
    const Lists& l = p.lists;
    return "kinds {" + JoinNumbers(l.kinds) + "} numbers " + Describe(l.numbers) + " positions " +
           Describe(l.positions) + " values " + Describe(l.values) + " logic {" + JoinNumbers(l.logic) +
           "} drawing positions {" + JoinNumbers(l.drawingPositions) + "}";
}

Parsed ParsedBy(const std::function<void(Lists&)>& parse) {
    Parsed p;
    try {
        parse(p.lists);
    } catch (const ConvertError& e) {
        p.refused = true;
        p.message = e.what();
    }
    return p;
}

Parsed ParseWithProgram(Parser parser, int kind, const std::string& memo) {
    return ParsedBy([&](Lists& l) {
        switch (parser) {
            case kAdv: ParseAdvCondition(kind, memo, l.kinds, l.positions, l.values, l.logic); break;
            case kGroups: ParseGroupsMemo(memo, l.numbers, l.positions, l.values, l.logic); break;
            case kMustContain: ParseMustContainMemo(memo, l.numbers, l.positions, l.logic); break;
            case kLocked: ParseLockedNumbersMemo(memo, l.kinds, l.numbers, l.positions, l.values, l.logic); break;
            case kDeleteHistory: ParseDeleteHistoryMemo(memo, l.numbers, l.drawingPositions); break;
        }
    });
}

// ---------------------------------------------------------------- the plain reading

struct Caption {
    int kind;
    const char* text;
};
constexpr std::array<Caption, 20> kCaptions{{
    {22, "Odd"},
    {22, "Even"},
    {22, "High"},
    {22, "Low"},
    {22, "Prime"},
    {23, "Number Sum"},
    {23, "High Numbers Sum"},
    {23, "Low Numbers Sum"},
    {23, "Odd Numbers Sum"},
    {23, "Even Numbers Sum"},
    {23, "Prime Sum"},
    {23, "The Unit Number Sum"},
    {24, "Successive"},
    {24, "Successive Groups"},
    {24, "Odd Successive"},
    {24, "Even Successive"},
    {24, "Successive 2"},
    {24, "Successive 3"},
    {24, "Successive 4"},
    {24, "Successive 5"},
}};

// The sub-kind code of a head: its place among the captions of its kind.
int ReferenceCode(int kind, const std::string& head) {
    int code = 0;
    for (const Caption& c : kCaptions) {
        if (c.kind != kind) continue;
        ++code;
        if (head == c.text) return code;
    }
    return 0;
}

IntList NumberList(const std::string& text) {
    const fuzz::NumberListReading r = fuzz::ReadNumberListText(text);
    if (r.refused) throw ConvertError::fromMessage(r.message);
    return r.numbers;
}

IntList MemoLogicRule(const std::string& text) {
    if (text.empty() || text == "AND") return {LogicAnd};
    if (text == "OR") return {LogicOr};
    return NumberList(text);
}

// The text still to read, with the three operations the format's reading is
// made of, and the numbers its lists hold so far: a memo's lists hold no more
// than one number-list text may.
struct Text {
    std::string t;
    std::string memo;
    size_t used = 0;
    IntList counted(IntList numbers) {
        used += numbers.size();
        if (used > kMaxNumberListNumbers) throw ConvertError(NumberTextStart(memo));
        return numbers;
    }
    IntList list(const std::string& text) { return counted(NumberList(text)); }
    bool has(char mark) const { return t.find(mark) != std::string::npos; }
    std::string before(char mark) const {
        const size_t at = t.find(mark);
        return at == std::string::npos ? std::string() : t.substr(0, at);
    }
    void removeThrough(char mark) {
        const size_t at = t.find(mark);
        if (at != std::string::npos) t.erase(0, at + 1);
    }
    IntList group() {
        removeThrough('[');
        return list(fuzz::ReferenceTrim(before(']')));
    }
};

void ReferenceItemMemo(Parser parser, int kind, const std::string& memo, Lists& l) {
    if (memo.empty()) return;
    Text text{memo, memo};
    while (text.has('|')) {
        const size_t before = text.t.size();
        if (text.t[0] == '|') {
            if (text.t.size() > 1 && text.t[1] == '$') break;
            text.t.erase(0, 1);
        }
        const std::string head = text.before('[');
        switch (parser) {
            case kAdv:
                if (const int code = ReferenceCode(kind, head)) l.kinds.push_back(code);
                l.positions.push_back(text.group());
                l.values.push_back(text.group());
                break;
            case kGroups:
                l.numbers.push_back(text.list(head));
                l.positions.push_back(text.group());
                l.values.push_back(text.group());
                break;
            case kMustContain:
                l.numbers.push_back(text.list(head));
                l.positions.push_back(text.group());
                text.removeThrough(']');
                break;
            default:
                l.kinds.push_back(StrToInt(head));
                l.numbers.push_back(text.group());
                l.positions.push_back(text.group());
                l.values.push_back(text.group());
                break;
        }
        text.removeThrough(']');
        // Neither "[" nor "]" ahead of a "|": the same text would be read for ever.
        if (text.t.size() == before) throw ConvertError(text.t);
    }
    text.t.erase(0, std::min<size_t>(2, text.t.size()));
    const std::string digit = text.t.substr(0, 1);
    if (digit.empty() || digit[0] < '0' || digit[0] > '9') throw ConvertError(digit);
    text.t.erase(0, 1);
    l.logic = digit == "1" ? text.counted(MemoLogicRule(text.t)) : IntList{LogicAnd};
}

void ReferenceDeleteHistory(const std::string& memo, Lists& l) {
    Text text{memo, memo};
    while (text.has('|')) {
        l.numbers.push_back(text.list(fuzz::ReferenceTrim(text.before('|'))));
        text.removeThrough('|');
    }
    l.drawingPositions = text.list(fuzz::ReferenceTrim(text.t));
}

Parsed ParseWithReference(Parser parser, int kind, const std::string& memo) {
    return ParsedBy([&](Lists& l) {
        if (parser == kDeleteHistory) ReferenceDeleteHistory(memo, l);
        else ReferenceItemMemo(parser, kind, memo, l);
    });
}

// Against the editors' reading only the refusal counts, not its message.
void CheckParser(Parser parser, int kind, const std::string& memo, const Parsed& expected, const char* against,
                 bool sameMessage = true) {
    Parsed got = ParseWithProgram(parser, kind, memo);
    if (!sameMessage) got.message = expected.message;
    FUZZ_CHECK(got == expected, std::string(kParserNames[parser]) + " (kind " + std::to_string(kind) + ") of " +
                                    fuzz::Printable(memo) + " gives " + Describe(got) + "; " + against + " " +
                                    Describe(expected));
}

// ---------------------------------------------------------------- what the editors read

// The lists that the editors' reading of a memo converts to: ReadItemMemo's
// items, each item's head and bracket texts, and the logic box.
Parsed ParseAsEditorsRead(Parser parser, int kind, const std::string& memo) {
    return ParsedBy([&](Lists& l) {
        const EditorItems read = ReadItemMemo(memo);
        if (read.items.empty()) throw ConvertError("no item");  // "$0AND": the run refuses it
        Text counter{"", memo};
        for (const std::string& item : read.items) {
            const std::string head = ItemHead(item);
            const auto group = [&](int n) { return counter.list(fuzz::ReferenceTrim(ItemBracketText(item, n))); };
            switch (parser) {
                case kAdv:
                    if (const int code = SubKindCode(kind, head)) l.kinds.push_back(code);
                    l.positions.push_back(group(1));
                    l.values.push_back(group(2));
                    break;
                case kGroups:
                    l.numbers.push_back(counter.list(head));
                    l.positions.push_back(group(1));
                    l.values.push_back(group(2));
                    break;
                case kMustContain:
                    l.numbers.push_back(counter.list(head));
                    l.positions.push_back(group(1));
                    break;
                default:
                    l.kinds.push_back(StrToInt(head));
                    l.numbers.push_back(group(1));
                    l.positions.push_back(group(2));
                    l.values.push_back(group(3));
                    break;
            }
        }
        l.logic = read.logicTicked ? counter.counted(MemoLogicRule(read.logicText)) : IntList{LogicAnd};
    });
}

// A text as the editors let it through, less the marks the memo does not escape.
std::string WithoutMarks(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != '|' && c != '[' && c != ']') out += c;
    return out;
}

std::string BuiltMemo(fuzz::FuzzInput& input, Parser parser, bool& logicTicked) {
    logicTicked = input.flag();
    TextList items;
    while (!input.empty() && items.size() < 12) {
        std::string head = WithoutMarks(input.part());
        while (!head.empty() && head[0] == '$') head.erase(0, 1);  // "|$" would end the items
        const std::string numbers = WithoutMarks(input.part());
        const std::string condition = WithoutMarks(input.part());
        const std::uint8_t mask = input.byte();
        IntList ticked;
        for (int p = 0; p < 8; ++p)
            if (mask & (1 << p)) ticked.push_back(p + 1);
        if (parser == kAdv && !head.empty() && (mask & 0x80)) head = kCaptions[head[0] % kCaptions.size()].text;
        items.push_back(ConditionItem(parser == kLocked ? LockedItemHead(head, numbers) : head, ticked, condition));
    }
    return ItemConditionMemo(items, logicTicked, WithoutMarks(input.rest()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    if (mode % 2 == 0) {
        const int kind = 21 + mode / 2 % 5;  // 21 and 25: no captions
        const std::string memo = input.rest();
        for (int p = kAdv; p <= kDeleteHistory; ++p) {
            const Parser parser = static_cast<Parser>(p);
            CheckParser(parser, kind, memo, ParseWithReference(parser, kind, memo), "the plain reading gives");
        }
        return 0;
    }
    const Parser parser = static_cast<Parser>(mode / 2 % 4);
    const int kind = 22 + input.pick(0, 2);
    bool logicTicked = false;
    const std::string memo = BuiltMemo(input, parser, logicTicked);
    CheckParser(parser, kind, memo, ParseWithReference(parser, kind, memo), "the plain reading gives");
    CheckParser(parser, kind, memo, ParseAsEditorsRead(parser, kind, memo), "the editors' reading gives", false);
    return 0;
}
