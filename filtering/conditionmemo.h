#pragma once
// The texts of the advanced conditions: the Condition_Memo of a filters row
// and the ".Ffl" condition list files, as the condition editors write and read
// them. No character is escaped: a head, condition or logic text holding "|",
// "[" or "]" is written as it is and reads back differently. Plain C++.
//
//   item memo (kinds 22 to 37):  item|item|...|$<digit><logic text>
//   item:                        head[<position> <position> ][<condition text>]
//   "Locked Numbers" item:       <locked>[<numbers>][<positions> ][<condition text>]
//   "Delete History Drawings":   <drawing>|<drawing>|...|<positions>   (trimmed)
//
// The digit is 1 when the editor's "Logical Condition:" box is ticked, 0 when
// not; the logic text is the logic box's text, unchanged.
#include <string>
#include <vector>

#include "core/numberlist.h"

using TextList = std::vector<std::string>;

// The Condition of every advanced row: the values live in the memo.
inline const std::string kAdvancedConditionText = "......";

// "1" for true, "0" for false.
std::string BoolToText(bool value);

// ---------------------------------------------------------------- writing

// The ticked positions, each followed by one blank, the whole trimmed: "1 2 3 4"
// (IncludePos and the first line of a condition list file).
std::string PositionsText(const IntList& ticked);
// head + "[" + every position followed by one blank + "]" + "[" + condition text + "]".
std::string ConditionItem(const std::string& head, const IntList& ticked, const std::string& conditionText);
// The head of a "Range Filter" item: low + "-" + high ("0-4").
std::string RangeItemHead(const std::string& low, const std::string& high);
// The head of a "Locked Numbers" item: locked + "[" + numbers + "]" ("03[1 5 7]").
std::string LockedItemHead(const std::string& locked, const std::string& numbers);
// Every item followed by "|", then "$", the logic digit and the logic text.
std::string ItemConditionMemo(const TextList& items, bool logicTicked, const std::string& logicText);
// Every drawing item followed by "|", then the positions text, the whole trimmed.
std::string DrawingsConditionMemo(const TextList& items, const IntList& ticked);

// ---------------------------------------------------------------- reading into an editor

struct EditorItems {
    TextList items;
    bool logicTicked = false;
    std::string logicText = "AND";  // the logic box's design text
    bool operator==(const EditorItems&) const = default;
};

// An item memo as an editor shows it: every text before a "|" is an item; of
// the rest the first character is dropped, the next one is the logic digit
// and the remainder the logic text. The empty memo gives no items, the box
// unticked and "AND"; a rest without the digit ("$AND", "$", nothing) gives
// the items, the box unticked and the text after "$", or "AND" when there is none.
EditorItems ReadItemMemo(const std::string& memo);
// The logic text an editor shows: "&&" becomes "AND" and "##" "OR".
std::string EditorLogicText(const std::string& stored);

struct DrawingsItems {
    TextList items;
    IntList positions;
};
// A "Delete History Drawings" memo: every text before a "|" is an item, the
// rest its positions (ConvertError when they are no number list).
DrawingsItems ReadDrawingsMemo(const std::string& memo);

struct HotColdTexts {
    std::string hotNumbers, hotCondition, coldNumbers, coldCondition;
    bool operator==(const HotColdTexts&) const = default;
};
// A "Hot-Cold Filter" memo: the heads and the second bracket texts of its first
// two items (empty texts when the memo holds no "|"; an item without "[" has
// an empty head).
HotColdTexts ReadHotColdMemo(const std::string& memo);

// The text between the n-th (1-based) "[" of an item and the "]" after it ("" when missing).
std::string ItemBracketText(const std::string& item, int n);
// The text of an item before its first "[" ("" when it has none).
std::string ItemHead(const std::string& item);

// ---------------------------------------------------------------- condition list files (".Ffl")

inline const std::string kConditionListFilter = "Filter file(*.Ffl)|*.Ffl";

// The chosen name with ".Ffl" appended unless its last four characters are exactly ".Ffl".
std::string ConditionListFileName(const std::string& chosen);

// Writes the file whole (every line ending with CR LF), replacing one that exists:
// the positions line, the logic line when `withLogicLine` (digit and text, no "$"),
// then one item per line.
void WriteConditionListFile(const std::string& path, const IntList& ticked, bool withLogicLine, bool logicTicked,
                            const std::string& logicText, const TextList& items);

// The lines of a condition list file (CR LF, LF or CR); FileError when it cannot be read.
TextList ReadConditionListLines(const std::string& path);
// Line 1, trimmed, as a number list; std::out_of_range for a file without lines.
IntList ConditionListPositions(const TextList& lines);
struct LogicLine {
    bool ticked = false;
    std::string text;
    bool operator==(const LogicLine&) const = default;
};
// Line 2: its first character the logic digit (ConvertError when the line is
// empty or does not start with a digit), the rest the logic text;
// std::out_of_range for a file of one line.
LogicLine ConditionListLogic(const TextList& lines);
// The item lines from line `firstItemLine` (1-based) to the end, as they are.
TextList ConditionListItems(const TextList& lines, size_t firstItemLine);
