/*
 * Reads and writes the settings of the two drawings-based filter kinds in an INI file, ranks the
 * numbers of listed drawings into hot and cold sets, and builds the memo a Hot-Cold row stores.
 * The reader takes its defaults from LastDrawingsIndexes and PositionTicksFor, so missing keys
 * give the last twenty drawings and the drawn positions ticked. RankHotCold parses each drawing
 * text, ranks the numbers with RankNumbersByFrequency and cuts both ends of that ranking.
 */
#include "editors/drawingsfilter.h"

#include "conditions/statistic.h"
#include "editors/editorchoices.h"
#include "editors/labelrange.h"
#include "editors/numberclasses.h"
#include "platform/inifile.h"

namespace {

// Keys are zero-based: position 1 is stored as "pos0".
std::string PositionKey(size_t index) { return "pos" + std::to_string(index); }

std::string NumbersText(const IntList& numbers) {
    std::string text;
    // Each number gets a trailing blank, and trimming drops the last one; an empty list gives "".
    for (const int number : numbers) text += TwoDigitText(number) + " ";
    return TrimText(text);
}

}  // namespace

DrawingsFilterFile DrawingsFilterFileOf(int kind) {
    // Every kind other than 39 falls to the delete-history file, not only kind 38.
    if (kind == kHotColdKind) return {"Hot-Cold Filter.ini", "HCF"};
    return {"Delete History Drawings.ini", "DHD"};
}

DrawingsFilterSettings ReadDrawingsFilterSettings(const std::string& path, const std::string& section,
                                                  size_t drawingCount, int matchCount, int bonusCount) {
    const IniFile ini(path);
    const RangeIndexes defaults = LastDrawingsIndexes(drawingCount);
    DrawingsFilterSettings settings;
    settings.fromIndex = ini.readInteger(section, "fromdate", defaults.from);
    settings.toIndex = ini.readInteger(section, "todate", defaults.to);
    // An empty IncludePos gives the default ticks: with matchCount 5 and bonusCount 1, five true
    // and then one false.
    const std::vector<bool> drawn = PositionTicksFor("", matchCount, bonusCount);
    // The number of keys read is fixed by matchCount + bonusCount, so stored keys beyond that are
    // ignored.
    for (size_t k = 0; k < drawn.size(); ++k) settings.ticks.push_back(ini.readBool(section, PositionKey(k), drawn[k]));
    return settings;
}

void WriteDrawingsFilterSettings(const std::string& path, const std::string& section,
                                 const DrawingsFilterSettings& settings) {
    IniFile ini(path);
    // The writes are gathered by the batch and reach the file at commit.
    IniFile::Batch batch(ini);
    ini.writeInteger(section, "fromdate", settings.fromIndex);
    ini.writeInteger(section, "todate", settings.toIndex);
    for (size_t k = 0; k < settings.ticks.size(); ++k) ini.writeBool(section, PositionKey(k), settings.ticks[k]);
    batch.commit();
}

HotColdNumbers RankHotCold(const TextList& drawingItems, const IntList& positions, int fromNumber) {
    std::vector<IntList> drawings;
    drawings.reserve(drawingItems.size());
    for (const std::string& item : drawingItems) drawings.push_back(ParseTrimmedNumberList(item));
    const IntList ranking = RankNumbersByFrequency(drawings, positions, fromNumber);
    // The count is fromNumber / 3, capped by the ranking size and never negative. For example,
    // fromNumber 9 gives 3 hot and 3 cold. When the ranking holds fewer than twice that, the two
    // sets share numbers.
    const size_t n = std::min(ranking.size(), static_cast<size_t>(std::max(0, fromNumber / 3)));
    const IntList hot(ranking.begin(), ranking.begin() + static_cast<long>(n));
    // Reverse iterators take the tail of the ranking, least frequent first.
    const IntList cold(ranking.rbegin(), ranking.rbegin() + static_cast<long>(n));
    return {NumbersText(hot), NumbersText(cold)};
}

std::string HotColdMemo(const HotColdTexts& texts, const IntList& positions) {
    return ItemConditionMemo({ConditionItem(texts.hotNumbers, positions, texts.hotCondition),
                              ConditionItem(texts.coldNumbers, positions, texts.coldCondition)},
                             false, "AND");
}
