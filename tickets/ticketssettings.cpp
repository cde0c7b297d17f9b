/*
 * Stores and reads the number-selection settings as sections and keys of an IniFile at the given
 * path. KeyOf picks the section and key for a dialog mode. BonusEntries and ModeEntry turn values
 * into entries, so the combined writer can pass every key to one writeValues call. The readers
 * fall back to empty text, count index 0 and a ticked random box.
 */
#include "ticketssettings.h"

#include "platform/convert.h"
#include "platform/inifile.h"

#include <vector>

namespace {

struct ModeKey {
    const char* section;
    const char* key;
};

// Every mode other than Random maps to [Select] SelectNumbers.
ModeKey KeyOf(RandomDialogMode mode) {
    // "Ramdom" is the section the files have always had: kept on purpose.
    return mode == RandomDialogMode::Random ? ModeKey{"Ramdom", "RamdomNumbers"} : ModeKey{"Select", "SelectNumbers"};
}

const char* const kBonusSection = "AddBouns";

using Entry = IniFile::Entry;

// Count is written as the index's decimal text and random as "1" or "0". These are the same three
// keys that ReadBonusSettings reads back.
std::vector<Entry> BonusEntries(const BonusSettings& s) {
    return {{kBonusSection, "Count", IntToStr(s.countIndex)},
            // "Bumbers" is the key the files have always had: kept on purpose.
            {kBonusSection, "Bumbers", s.numbers},
            {kBonusSection, "RandomChecked", s.random ? "1" : "0"}};
}

Entry ModeEntry(RandomDialogMode mode, const std::string& text) {
    const ModeKey k = KeyOf(mode);
    return {k.section, k.key, text};
}

}  // namespace

std::string ReadRandomDialogText(const std::string& iniPath, RandomDialogMode mode) {
    const ModeKey k = KeyOf(mode);
    return IniFile(iniPath).readString(k.section, k.key, "");
}

void WriteRandomDialogText(const std::string& iniPath, RandomDialogMode mode, const std::string& text) {
    IniFile(iniPath).writeValues({ModeEntry(mode, text)});
}

BonusSettings ReadBonusSettings(const std::string& iniPath) {
    const IniFile ini(iniPath);
    BonusSettings s;
    s.countIndex = ini.readInteger(kBonusSection, "Count", 0);
    s.numbers = ini.readString(kBonusSection, "Bumbers", "");
    s.random = ini.readBool(kBonusSection, "RandomChecked", true);
    return s;
}

void WriteBonusSettings(const std::string& iniPath, const BonusSettings& settings) {
    IniFile(iniPath).writeValues(BonusEntries(settings));
}

// Three separate reads, each building its own IniFile from the path.
NumberSelectionSettings ReadNumberSelectionSettings(const std::string& iniPath) {
    return {ReadRandomDialogText(iniPath, RandomDialogMode::InputNumbers),
            ReadRandomDialogText(iniPath, RandomDialogMode::Random), ReadBonusSettings(iniPath)};
}

// Collects the two mode entries and the three bonus entries into one list, so a single writeValues
// call stores all five instead of one call per group.
void WriteNumberSelectionSettings(const std::string& iniPath, const NumberSelectionSettings& settings) {
    std::vector<Entry> entries{ModeEntry(RandomDialogMode::InputNumbers, settings.selectNumbers),
                               ModeEntry(RandomDialogMode::Random, settings.ramdomNumbers)};
    // The entries are moved out of the temporary vector that BonusEntries returns.
    for (auto& e : BonusEntries(settings.bonus)) entries.push_back(std::move(e));
    IniFile(iniPath).writeValues(entries);
}
