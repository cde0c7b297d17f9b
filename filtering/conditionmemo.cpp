#include "conditionmemo.h"

#include <stdexcept>

#include "platform/convert.h"
#include "platform/textfile.h"

namespace {

// Every text before a "|" of `memo`, in order; `rest` gets what follows the last "|".
TextList ItemsBeforeBars(const std::string& memo, std::string& rest) {
    TextList items;
    size_t start = 0;
    // Tracing "a|b|$1AND": the items are "a" and "b", and rest is "$1AND". A memo with no "|"
    // gives no items and the whole memo as rest.
    for (size_t bar = memo.find('|'); bar != std::string::npos; bar = memo.find('|', start)) {
        items.push_back(memo.substr(start, bar - start));
        start = bar + 1;
    }
    rest = memo.substr(start);
    return items;
}

// A one-character text converted strictly (ConvertError for a missing or non-digit character).
bool LogicDigitTicked(const std::string& text, size_t at) {
    // A position past the end converts the empty string; any digit other than "0" counts as
    // ticked.
    return StrToInt(at < text.size() ? text.substr(at, 1) : std::string()) != 0;
}

const std::string& LineAt(const TextList& lines, size_t number) {
    // number is 1-based; a number past the last line throws instead of reading out of bounds.
    if (number > lines.size()) {
        throw std::out_of_range("The condition list file has no line " + std::to_string(number) + ".");
    }
    return lines[number - 1];
}

}  // namespace

std::string BoolToText(bool value) { return value ? "1" : "0"; }

std::string PositionsText(const IntList& ticked) { return TrimText(JoinNumbers(ticked)); }

std::string ConditionItem(const std::string& head, const IntList& ticked, const std::string& conditionText) {
    std::string item = head + "[";
    // Every position is followed by a blank: the head "5", positions [1, 2] and "0-1" give "5[1 2
    // ][0-1]".
    for (const int p : ticked) item += std::to_string(p) + " ";
    return item + "][" + conditionText + "]";
}

std::string RangeItemHead(const std::string& low, const std::string& high) { return low + "-" + high; }

std::string LockedItemHead(const std::string& locked, const std::string& numbers) {
    return locked + "[" + numbers + "]";
}

std::string ItemConditionMemo(const TextList& items, bool logicTicked, const std::string& logicText) {
    std::string memo;
    for (const std::string& item : items) memo += item + "|";
    // For example, ["a", "b"], ticked, "OR" gives "a|b|$1OR"; no items, unticked, "AND" gives
    // "$0AND".
    return memo + "$" + BoolToText(logicTicked) + logicText;
}

std::string DrawingsConditionMemo(const TextList& items, const IntList& ticked) {
    std::string memo;
    for (const std::string& item : items) memo += item + "|";
    return TrimText(memo + PositionsText(ticked));
}

EditorItems ReadItemMemo(const std::string& memo) {
    EditorItems read;
    if (memo.empty()) return read;
    std::string tail;
    read.items = ItemsBeforeBars(memo, tail);
    // The first character ("$") is dropped unread; the digit follows it.
    const bool hasDigit = tail.size() >= 2 && tail[1] >= '0' && tail[1] <= '9';
    if (!hasDigit) {
        // "$AND", "$" or nothing: the items still show, so that the row can
        // be mended, with the box unticked.
        if (tail.size() > 1 && tail[0] == '$') read.logicText = tail.substr(1);
        return read;
    }
    // Any digit other than "0" ticks the box; for "$1OR", the logic text is "OR".
    read.logicTicked = tail[1] != '0';
    read.logicText = tail.substr(2);
    return read;
}

std::string EditorLogicText(const std::string& stored) {
    if (stored == "&&") return "AND";
    if (stored == "##") return "OR";
    return stored;
}

DrawingsItems ReadDrawingsMemo(const std::string& memo) {
    DrawingsItems read;
    if (memo.empty()) return read;
    std::string rest;
    read.items = ItemsBeforeBars(memo, rest);
    read.positions = ParseNumberList(rest);
    return read;
}

std::string ItemHead(const std::string& item) {
    const size_t open = item.find('[');
    return open == std::string::npos ? std::string() : item.substr(0, open);
}

std::string ItemBracketText(const std::string& item, int n) {
    size_t open = std::string::npos;
    // Each pass moves to the next "[". In "5[1 2 ][0-1]" with n = 2, the second "[" is found and
    // the text up to the following "]" is "0-1".
    for (size_t from = 0; n > 0; --n, from = open + 1) {
        open = item.find('[', from);
        if (open == std::string::npos) return {};
    }
    const size_t close = item.find(']', open + 1);
    return close == std::string::npos ? std::string() : item.substr(open + 1, close - open - 1);
}

HotColdTexts ReadHotColdMemo(const std::string& memo) {
    HotColdTexts read;
    const size_t first = memo.find('|');
    if (first == std::string::npos) return read;
    const std::string hot = memo.substr(0, first);
    const size_t second = memo.find('|', first + 1);
    // The cold item ends at the second "|", or at the end of the memo when there is none.
    const std::string cold =
        memo.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    read.hotNumbers = ItemHead(hot);
    read.hotCondition = ItemBracketText(hot, 2);
    read.coldNumbers = ItemHead(cold);
    read.coldCondition = ItemBracketText(cold, 2);
    return read;
}

std::string ConditionListFileName(const std::string& chosen) {
    // The comparison is case-sensitive, so "x.ffl" becomes "x.ffl.Ffl".
    return chosen.ends_with(".Ffl") ? chosen : chosen + ".Ffl";
}

void WriteConditionListFile(const std::string& path, const IntList& ticked, bool withLogicLine, bool logicTicked,
                            const std::string& logicText, const TextList& items) {
    TextList lines{PositionsText(ticked)};
    // Unlike the memo, the file's logic line has no "$": "1AND", not "$1AND".
    if (withLogicLine) lines.push_back(BoolToText(logicTicked) + logicText);
    lines.insert(lines.end(), items.begin(), items.end());
    WriteLinesAtomically(path, lines);
}

TextList ReadConditionListLines(const std::string& path) { return ReadLines(path); }

IntList ConditionListPositions(const TextList& lines) { return ParseNumberList(TrimText(LineAt(lines, 1))); }

LogicLine ConditionListLogic(const TextList& lines) {
    const std::string& line = LineAt(lines, 2);
    // The logic text is everything after the first character; an empty line yields empty text, but
    // the digit read above has already been done.
    return {LogicDigitTicked(line, 0), line.empty() ? std::string() : line.substr(1)};
}

TextList ConditionListItems(const TextList& lines, size_t firstItemLine) {
    // A first line outside 1 to the line count gives no items; for example, 3 on a two-line file
    // gives an empty list.
    if (firstItemLine < 1 || firstItemLine > lines.size()) return {};
    return TextList(lines.begin() + static_cast<long>(firstItemLine - 1), lines.end());
}
