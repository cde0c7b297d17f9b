// Condition memos and ".Ffl" condition lists as the editors write and read
// them. Built from any items, a memo and a list file read back as a plain
// reading of the format reads them, and unchanged whenever no text holds the
// marks the format does not escape ("|" in a memo, a line break in a file);
// any text read as a memo, and any file read as a condition list, gives what
// the plain reading gives, or the same refusal, and reading changes no file.
//   input: a flags byte, a positions byte (bit i ticks position i + 1), then
//   parts: the logic text, then the items; the whole input after the two bytes
//   is also read as a memo and as a list file.
#include "filtering/conditionmemo.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"

#include <stdexcept>

namespace {

std::string Describe(const TextList& texts) {
    std::string s = "{";
    for (const auto& t : texts) s += fuzz::Printable(t, 40) + " ";
    return s + "}";
}

std::string Describe(const EditorItems& r) {
    return Describe(r.items) + (r.logicTicked ? " ticked " : " unticked ") + fuzz::Printable(r.logicText);
}

bool Holds(const std::string& text, const char* marks) { return text.find_first_of(marks) != std::string::npos; }

bool AnyHolds(const TextList& texts, const char* marks) {
    for (const auto& t : texts)
        if (Holds(t, marks)) return true;
    return false;
}

// The texts before each "|", and what follows the last one.
TextList PiecesBeforeBars(const std::string& memo, std::string& rest) {
    // With "a|b|c" the pieces are "a" and "b" and the rest is "c"; a text with no "|" gives no
    // pieces and itself as the rest, and "a|" gives "a" with an empty rest.
    TextList pieces;
    std::string piece;
    for (const char c : memo) {
        if (c == '|') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    rest = piece;
    return pieces;
}

// A reading that is either a value or a refusal with its message.
template <class T>
struct Reading {
    bool refused = false;
    std::string message;
    T value{};
    bool operator==(const Reading&) const = default;
};

template <class T, class Read>
Reading<T> ReadingOf(Read read) {
    // Turns a ConvertError into a refusal with its message and a std::out_of_range into one whose
    // message starts "out of range: ", which is how the checks recognise a line that is not there;
    // any other exception passes on.
    try {
        return {false, "", read()};
    } catch (const ConvertError& e) {
        return {true, e.what(), {}};
    } catch (const std::out_of_range& e) {
        return {true, std::string("out of range: ") + e.what(), {}};
    }
}

template <class T>
Reading<T> Refusal(const std::string& message) {
    return {true, message, {}};
}

// The logic digit: one character that is a decimal digit.
bool LogicDigit(const std::string& text, size_t at, bool& ticked, std::string& refusalMessage) {
    // Fails for a position past the end or a character outside 0-9, with the message ConvertError
    // builds from that one character, or from an empty text past the end; any digit but 0 ticks
    // the box, so "7" ticks as "1" does.
    if (at >= text.size() || text[at] < '0' || text[at] > '9') {
        refusalMessage = ConvertError(at < text.size() ? text.substr(at, 1) : std::string()).what();
        return false;
    }
    ticked = text[at] != '0';
    return true;
}

// Never refused: a tail without its digit leaves the box unticked, with the
// text after "$" (or "AND" when there is none).
Reading<EditorItems> ReferenceItemMemo(const std::string& memo) {
    EditorItems read;
    // "a|b|$1OR" gives the items "a" and "b", ticked, with logic "OR"; "a|$x" has no digit, so
    // logic is "x"; the tail's first character is not checked, so "a|x1OR" also reads as ticked
    // "OR".
    if (memo.empty()) return {false, "", read};
    std::string tail;
    read.items = PiecesBeforeBars(memo, tail);
    std::string message;
    if (LogicDigit(tail, 1, read.logicTicked, message)) {
        read.logicText = tail.substr(2);
    } else if (tail.starts_with("$") && tail.size() > 1) {
        read.logicText = tail.substr(1);
    }
    return {false, "", read};
}

// The text before the first "[", none when there is no "[".
std::string ReferenceHead(const std::string& item) {
    const size_t open = item.find('[');
    return open == std::string::npos ? std::string() : item.substr(0, open);
}

std::string ReferenceBracket(const std::string& item, int n) {
    // Finds the nth "[" and takes the text up to the next "]", empty when there are fewer than n
    // "[" or no "]" follows: for "h[1 2][x]", n = 2 gives "x" and n = 3 nothing, and for "h[a[b]"
    // n = 1 gives "a[b".
    size_t open = std::string::npos, from = 0;
    for (int i = 0; i < n; ++i) {
        open = item.find('[', from);
        if (open == std::string::npos) return {};
        from = open + 1;
    }
    const size_t close = item.find(']', from);
    return close == std::string::npos ? std::string() : item.substr(from, close - from);
}

HotColdTexts ReferenceHotCold(const std::string& memo) {
    std::string rest;
    // The hot text is the first piece and the cold text the second, or what follows the only "|";
    // each gives its head and second bracket, so "H[1][x]|C[2][y]" gives "H", "x", "C", "y", and a
    // memo with no "|" gives all four empty.
    TextList pieces = PiecesBeforeBars(memo, rest);
    if (pieces.empty()) return {};
    const std::string hot = pieces[0];
    const std::string cold = pieces.size() > 1 ? pieces[1] : rest;
    return {ReferenceHead(hot), ReferenceBracket(hot, 2), ReferenceHead(cold), ReferenceBracket(cold, 2)};
}

struct Drawings {
    TextList items;
    IntList positions;
    bool operator==(const Drawings&) const = default;
};

Reading<Drawings> ReferenceDrawingsMemo(const std::string& memo) {
    // An empty memo reads as no items and no positions; otherwise the text after the last "|" must
    // parse as a number list, so "a|b|1 3" gives "a", "b" and 1, 3, and a parser refusal becomes
    // this reading's refusal.
    if (memo.empty()) return {};
    std::string rest;
    Drawings read{PiecesBeforeBars(memo, rest), {}};
    const fuzz::NumberListReading positions = fuzz::ReadNumberListText(rest);
    if (positions.refused) return Refusal<Drawings>(positions.message);
    read.positions = positions.numbers;
    return {false, "", read};
}

Reading<Drawings> DrawingsMemo(const std::string& memo) {
    return ReadingOf<Drawings>([&] {
        DrawingsItems read = ReadDrawingsMemo(memo);
        return Drawings{read.items, read.positions};
    });
}

void CheckItemMemo(const std::string& memo) {
    const auto read = ReadingOf<EditorItems>([&] { return ReadItemMemo(memo); });
    // The reference never refuses, so any refusal by ReadItemMemo fails here; heads and brackets 1
    // to 4 of each item read are then checked too.
    const auto expected = ReferenceItemMemo(memo);
    FUZZ_CHECK(read == expected, "memo " + fuzz::Printable(memo) + " reads as " +
                                     (read.refused ? read.message : Describe(read.value)) + ", expected " +
                                     (expected.refused ? expected.message : Describe(expected.value)));
    if (read.refused) return;
    for (const auto& item : read.value.items) {
        FUZZ_CHECK(ItemHead(item) == ReferenceHead(item), "head of " + fuzz::Printable(item));
        for (int n = 1; n <= 4; ++n)
            FUZZ_CHECK(ItemBracketText(item, n) == ReferenceBracket(item, n),
                       "bracket " + std::to_string(n) + " of " + fuzz::Printable(item));
    }
}

void CheckRawMemo(const std::string& memo) {
    CheckItemMemo(memo);
    FUZZ_CHECK(ReadHotColdMemo(memo) == ReferenceHotCold(memo), "hot-cold memo " + fuzz::Printable(memo));
    const auto drawings = DrawingsMemo(memo);
    FUZZ_CHECK(drawings == ReferenceDrawingsMemo(memo),
               "drawings memo " + fuzz::Printable(memo) + " reads as " +
                   (drawings.refused ? drawings.message : Describe(drawings.value.items)));
    const std::string logic = EditorLogicText(memo);
    FUZZ_CHECK(logic == (memo == "&&" ? "AND" : memo == "##" ? "OR" : memo), "logic text " + fuzz::Printable(memo));
}

void CheckBuiltMemos(const TextList& items, const IntList& ticked, bool logicTicked, const std::string& logic) {
    const std::string memo = ItemConditionMemo(items, logicTicked, logic);
    // Each item is followed by "|", then "$", the tick digit and the logic text: "a", "b", ticked,
    // "OR" gives "a|b|$1OR".
    std::string expected;
    for (const auto& item : items) expected += item + "|";
    expected += std::string("$") + (logicTicked ? "1" : "0") + logic;
    FUZZ_CHECK(memo == expected, "built " + fuzz::Printable(memo) + ", expected " + fuzz::Printable(expected));
    CheckItemMemo(memo);
    // The format does not escape "|", so only without it must the memo read back as built; an item
    // "x|y" would read back as two items.
    if (!AnyHolds(items, "|") && !Holds(logic, "|")) {
        const EditorItems read = ReadItemMemo(memo);
        const EditorItems original{items, logicTicked, logic};
        FUZZ_CHECK(read == original, "memo of " + Describe(original) + " reads back as " + Describe(read));
    }

    const std::string drawingsMemoText = DrawingsConditionMemo(items, ticked);
    std::string joined;
    for (const auto& item : items) joined += item + "|";
    joined += JoinNumbers(ticked);
    FUZZ_CHECK(drawingsMemoText == fuzz::ReferenceTrim(joined), "drawings memo " + fuzz::Printable(drawingsMemoText));
    const auto drawings = DrawingsMemo(drawingsMemoText);
    FUZZ_CHECK(drawings == ReferenceDrawingsMemo(drawingsMemoText),
               "drawings memo " + fuzz::Printable(drawingsMemoText));
    if (!AnyHolds(items, "|")) {
        TextList expectedItems = items;
        // Since the whole memo was trimmed, the first item is expected as ReferenceTrim with true
        // leaves it, and the positions must come back as ticked.
        if (!expectedItems.empty()) expectedItems[0] = fuzz::ReferenceTrim(expectedItems[0], true);
        FUZZ_CHECK(!drawings.refused && drawings.value.items == expectedItems && drawings.value.positions == ticked,
                   "drawings memo of " + Describe(items) + " reads back as " +
                       (drawings.refused ? drawings.message : Describe(drawings.value.items)));
    }

    // The head and bracket makers.
    if (!items.empty()) {
        const std::string& head = items[0];
        const std::string condition = items.size() > 1 ? items[1] : logic;
        // ConditionItem writes the head, the positions in brackets each followed by a blank, then
        // the condition in brackets: "H", 1 and 3, "c" give "H[1 3 ][c]".
        const std::string item = ConditionItem(head, ticked, condition);
        std::string positions;
        for (const int p : ticked) positions += std::to_string(p) + " ";
        FUZZ_CHECK(item == head + "[" + positions + "][" + condition + "]", "item " + fuzz::Printable(item));
        if (!Holds(head, "[]") && !Holds(condition, "[]")) {
            FUZZ_CHECK(ItemHead(item) == head && ItemBracketText(item, 1) == positions &&
                           ItemBracketText(item, 2) == condition,
                       "item " + fuzz::Printable(item) + " reads back otherwise");
        }
        FUZZ_CHECK(LockedItemHead(head, condition) == head + "[" + condition + "]", "locked head");
        FUZZ_CHECK(RangeItemHead(head, condition) == head + "-" + condition, "range head");
    }
}

void CheckListFile(const TextList& items, const IntList& ticked, bool withLogicLine, bool logicTicked,
                   const std::string& logic) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get();
    const std::string path = scratch.path("written.Ffl");
    // The file is the positions line, then, when asked for, the tick digit followed by the logic
    // text, then one line per item, all with CR LF ends.
    WriteConditionListFile(path, ticked, withLogicLine, logicTicked, logic, items);
    TextList lines{JoinNumbers(ticked)};
    if (withLogicLine) lines.push_back((logicTicked ? "1" : "0") + logic);
    lines.insert(lines.end(), items.begin(), items.end());
    const std::string expected = fuzz::CrLfText(lines);
    const std::string written = fuzz::ReadFileBytes(path);
    FUZZ_CHECK(written == expected,
               "list file " + fuzz::Printable(written) + ", expected " + fuzz::Printable(expected));
    // A line break inside an item or the logic would split it into more lines, so reading back is
    // checked only without them.
    if (AnyHolds(items, "\r\n") || Holds(logic, "\r\n")) return;

    const TextList read = ReadConditionListLines(path);
    FUZZ_CHECK(read == lines, "list file lines " + Describe(read) + ", written " + Describe(lines));
    FUZZ_CHECK(ConditionListPositions(read) == ticked, "positions of " + fuzz::Printable(written));
    if (withLogicLine) {
        FUZZ_CHECK(ConditionListLogic(read) == (LogicLine{logicTicked, logic}),
                   "logic line of " + fuzz::Printable(written));
    }
    FUZZ_CHECK(ConditionListItems(read, withLogicLine ? 3 : 2) == items, "items of " + fuzz::Printable(written));
}

void CheckRawListFile(const std::string& bytes) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get();
    const std::string path = scratch.path("chosen.Ffl");
    fuzz::WriteFileBytes(path, bytes);
    const TextList lines = ReadConditionListLines(path);
    const TextList expected = fuzz::ReferenceLines(bytes);
    FUZZ_CHECK(lines == expected, "list file " + fuzz::Printable(bytes) + " reads as " + Describe(lines));

    const auto positions = ReadingOf<IntList>([&] { return ConditionListPositions(lines); });
    // An empty file has no first line, so the positions must be refused as out of range; otherwise
    // they are what the number-list parser gives the trimmed first line, refusal message included.
    if (lines.empty()) {
        FUZZ_CHECK(positions.refused && positions.message.starts_with("out of range"), "positions of an empty file");
    } else {
        const fuzz::NumberListReading reference = fuzz::ReadNumberListText(fuzz::ReferenceTrim(lines[0]));
        FUZZ_CHECK(positions.refused == reference.refused && (reference.refused ? positions.message == reference.message
                                                                                : positions.value == reference.numbers),
                   "positions line " + fuzz::Printable(lines[0]));
    }

    const auto logic = ReadingOf<LogicLine>([&] { return ConditionListLogic(lines); });
    // The second line's first character is the tick digit and the rest its text: "0AND" is
    // unticked "AND", while "x" or an empty line is refused with the message LogicDigit builds.
    if (lines.size() < 2) {
        FUZZ_CHECK(logic.refused && logic.message.starts_with("out of range"), "logic line of a file of one line");
    } else {
        LogicLine expectedLogic;
        std::string message;
        const bool ok = LogicDigit(lines[1], 0, expectedLogic.ticked, message);
        if (ok) expectedLogic.text = lines[1].substr(1);
        FUZZ_CHECK(logic == (ok ? Reading<LogicLine>{false, "", expectedLogic} : Refusal<LogicLine>(message)),
                   "logic line " + fuzz::Printable(lines[1]));
    }
    // first is a one-based line number, and 0 or a number past the last line gives no items: with
    // lines "a", "b", "c", first 2 gives "b", "c" and first 4 none; the loop ends after 4 or one
    // past the last line.
    for (size_t first = 0; first <= lines.size() + 1; ++first) {
        const TextList items = ConditionListItems(lines, first);
        const TextList expectedItems = first >= 1 && first <= lines.size()
                                           ? TextList(lines.begin() + static_cast<long>(first - 1), lines.end())
                                           : TextList{};
        FUZZ_CHECK(items == expectedItems, "items from line " + std::to_string(first));
        if (first > 3) break;
    }
    FUZZ_CHECK(fuzz::ReadFileBytes(path) == bytes, "reading changed the list file");

    const std::string name = ConditionListFileName(bytes);
    // The ".Ffl" ending is compared case by case, so "x" gives "x.Ffl", "x.Ffl" stays, and "x.ffl"
    // gives "x.ffl.Ffl".
    const bool named = bytes.size() >= 4 && bytes.compare(bytes.size() - 4, 4, ".Ffl") == 0;
    FUZZ_CHECK(name == (named ? bytes : bytes + ".Ffl"), "file name of " + fuzz::Printable(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    // Bit 0 of flags ticks the memo's logic box, bit 1 asks for the list file's logic line and bit
    // 2 ticks it; a mask of 0x05 ticks positions 1 and 3.
    const std::uint8_t flags = input.byte();
    const std::uint8_t mask = input.byte();
    // The copy is read to the end, so the whole input after the two bytes is the raw memo and list
    // file, while input itself still yields the parts.
    const std::string whole = fuzz::FuzzInput(input).rest();
    const std::string logic = input.part();
    TextList items;
    while (!input.empty()) items.push_back(input.part());
    IntList ticked;
    for (int p = 0; p < 8; ++p)
        if (mask & (1 << p)) ticked.push_back(p + 1);

    // Only chosen.Ffl and written.Ffl, one from each list-file check, may be left in the cleared
    // scratch folder at the end.
    fuzz::ScratchFolder::get().clear();
    CheckRawMemo(whole);
    CheckBuiltMemos(items, ticked, flags & 1, logic);
    CheckListFile(items, ticked, flags & 2, flags & 4, logic);
    CheckRawListFile(whole);
    FUZZ_CHECK(fuzz::ScratchFolder::get().files() == (std::vector<std::string>{"chosen.Ffl", "written.Ffl"}),
               "a scratch file was left");
    return 0;
}
