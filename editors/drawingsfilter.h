#pragma once
// The conditions built from past drawings, kinds 38 "Delete History Drawings"
// and 39 "Hot-Cold Filter": the range and positions each keeps in its settings
// file in the lottery folder, the hot and cold numbers of the listed drawings,
// and the memo a "Hot-Cold Filter" row stores.
#include <string>
#include <vector>

#include "core/numberlist.h"
#include "filtering/conditionmemo.h"

constexpr int kDeleteHistoryKind = 38;
constexpr int kHotColdKind = 39;

// The settings file name and section of kind 38 ("Delete History Drawings.ini",
// "DHD") or 39 ("Hot-Cold Filter.ini", "HCF").
struct DrawingsFilterFile {
    std::string fileName;
    std::string section;
};
DrawingsFilterFile DrawingsFilterFileOf(int kind);

// The stored range (item indexes of the From and To boxes, -1 for none) and the
// ticks of the positions 1 to matchCount + bonusCount.
struct DrawingsFilterSettings {
    int fromIndex = -1;
    int toIndex = -1;
    std::vector<bool> ticks;
    bool operator==(const DrawingsFilterSettings&) const = default;
};

// Reads "fromdate" (default: drawingCount - 20), "todate" (drawingCount - 1)
// and "pos0", "pos1", ... (default: ticked for the drawn positions, not for the
// bonus ones). A missing file gives the defaults; IniError for a file that
// cannot be read.
DrawingsFilterSettings ReadDrawingsFilterSettings(const std::string& path, const std::string& section,
                                                  size_t drawingCount, int matchCount, int bonusCount);
// Writes the range and every position's tick, replacing the file once.
void WriteDrawingsFilterSettings(const std::string& path, const std::string& section,
                                 const DrawingsFilterSettings& settings);

struct HotColdNumbers {
    std::string hot;   // the most frequent numbers, most frequent first
    std::string cold;  // the least frequent numbers, least frequent first
    bool operator==(const HotColdNumbers&) const = default;
};
// The first fromNumber numbers of RankNumbersByFrequency, which ranks the
// numbers 1 to 80 by how often they stand at the positions of the drawings
// (each a numbers text, trimmed and read as a number list; ConvertError for
// one that is no number list): with digit drawings and fromNumber 9, the
// digits 1 to 9. fromNumber / 3 of them are hot (the first of the ranking)
// and as many cold (the last, the last first),
// each written as TwoDigitText and joined by single blanks. A position beyond
// a drawing's numbers counts nothing there.
HotColdNumbers RankHotCold(const TextList& drawingItems, const IntList& positions, int fromNumber);

// The memo of a "Hot-Cold Filter" row: the hot and the cold numbers as two
// items with the positions and their conditions, then the tail "$0AND", as the
// filtering run reads it.
std::string HotColdMemo(const HotColdTexts& texts, const IntList& positions);
