#pragma once
// The numbers selected per position (SelectedNumbers1 to SelectedNumbers4):
// their summary texts, the count of combinations they span, their clipboard
// text, the fixed picks of the pick boxes and the reading of position texts.
// Display-free: the position panel keeps the lists and the buttons and shows
// what these return.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numberlist.h"

// The four position lists, positions 1 to 4 in order; entries are plain decimal texts.
using PositionLists = std::array<TextList, 4>;
// The four positions as numbers.
using PositionNumbers = std::array<IntList, 4>;

// The number of combinations (one entry per position): for mode 3 the product
// of the sizes of lists 1 to 3, for mode 4 of all four, 0 for any other mode.
// Computed in 64 bits; a product beyond that range gives the largest 64-bit value.
long long CountPositionTickets(int mode, const TextList& list1, const TextList& list2, const TextList& list3,
                               const TextList& list4);

// "Total: " + n + " Combinations." (the last line of the selected-numbers and sum memos).
std::string CombinationsTotalText(long long count);

// The selected-numbers memo: "Position k: " followed by a blank and each entry
// for positions 1 to 3, and 4 when the game box shows "Pick 4 Games" (item 1);
// then the total, counted with mode 3 for "Pick 3 Games" (item 0), 4 for
// "Pick 4 Games" and 0 for any other item. The game box decides, not the lottery.
std::vector<std::string> SelectedNumbersInfoLines(int gameBoxIndex, const PositionLists& lists);

// Every entry followed by one blank: a position as stored in files and the
// project state, and the lists of the number panel's result box and the sum memo.
std::string PositionListText(const TextList& list);

// "Copy Selected": the lines of positions 1 to 3, and 4 when the current
// lottery has four numbers per drawing, each line ended by CR LF.
std::string SelectedNumbersClipboardText(const PositionLists& lists, int matchCount);

// A position list holds at most this many numbers (repeats and numbers
// without a digit button count too): a longer text reads as no number list.
constexpr size_t kMaxPositionNumbers = 1000;

// Four position texts (number lists) to numbers, each trimmed first. The first
// text that is no number list, or would give more than kMaxPositionNumbers,
// leaves its own position and every later one empty; the positions before it
// keep their numbers. Nothing is raised.
PositionNumbers ParsePositionTexts(const std::array<std::string, 4>& texts);

// Numbers as plain decimal texts, in order, repeats kept.
TextList NumbersAsTexts(const IntList& numbers);

// The pick boxes' items: "Random", "Odd", "Even", "High", "Low".
const std::vector<std::string>& PickBoxItems();
// The numbers of a fixed pick ("Odd" 1 3 5 7 9, "Even" 0 2 4 6 8, "High"
// 5 6 7 8 9, "Low" 0 1 2 3 4); nothing for "Random" or any other text.
std::optional<IntList> FixedPickNumbers(std::string_view item);

// A row's list after a press of one of its digit buttons: the digits whose
// buttons are selected and visible, ascending (index = digit).
TextList RowListOfButtons(const std::array<bool, 10>& selectedAndVisible);

// The per-position lists of a pick (previous drawings, hot or cold digits) as
// the panel takes them: lists 1 to 4, a position without a list left empty.
PositionNumbers PickForPanel(const std::vector<IntList>& perPosition);

// The text with every blank (code 32) removed; tabs and all else stay.
std::string RemoveSpaces(std::string_view text);
