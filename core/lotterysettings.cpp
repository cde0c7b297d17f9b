/*
 * Reads and writes section PlayLottery through one key list, keeps its numbers within bounds, and
 * turns the settings into a Lottery. Keys binds each key to a field of a LotterySettings, so
 * reading and writing use the same names and order. A read starts from a default-built value, and
 * each number outside kNumbers' bounds then gets its default back.
 */
#include "lotterysettings.h"

#include "core/lotterypaths.h"
#include "platform/convert.h"
#include "platform/errorplace.h"
#include "platform/inifile.h"

namespace {

const char* const kSection = "PlayLottery";

// A number of section PlayLottery and the values it may take.
struct NumberBounds {
    const char* key;
    // A pointer to the field, so one table drives both the key list and the bounds check.
    int LotterySettings::*member;
    const char* meaning;
    int lowest;
    int highest;
};

// In the order the keys are written.
const NumberBounds kNumbers[] = {
    {"From", &LotterySettings::from, "The highest number", 1, 99},
    {"Match", &LotterySettings::match, "The count of numbers per drawing", 1, 20},
    {"Bouns", &LotterySettings::bonus, "The count of bonus numbers", 0, 20},
};

std::vector<IniSetting> Keys(LotterySettings& s) {
    // The written order is LotteryName, then the numbers in kNumbers order, then LotteryFile.
    std::vector<IniSetting> keys{{kSection, "LotteryName", &s.name}};
    for (const NumberBounds& n : kNumbers) keys.push_back({kSection, n.key, &(s.*n.member)});
    keys.push_back({kSection, "LotteryFile", &s.file});
    return keys;
}

}  // namespace

std::vector<std::string> BoundLotterySettings(LotterySettings& settings, const std::string& iniPath) {
    static const LotterySettings defaults;
    std::vector<std::string> messages;
    for (const NumberBounds& n : kNumbers) {
        int& value = settings.*n.member;
        if (value >= n.lowest && value <= n.highest) continue;
        messages.push_back(AtKey(std::string(n.meaning) + " must be " + IntToStr(n.lowest) + " to " +
                                     IntToStr(n.highest) + ", not " + IntToStr(value) + ": the default " +
                                     IntToStr(defaults.*n.member) + " is used",
                                 iniPath, n.key));
        // The value is reset only after the message, which must name the refused value: From 150
        // reports 150 and becomes 9.
        value = defaults.*n.member;
    }
    return messages;
}

LotterySettings ReadLotterySettings(const std::string& iniPath, std::vector<std::string>* outOfBounds) {
    LotterySettings s;
    ReadSettings(iniPath, Keys(s));
    std::vector<std::string> messages = BoundLotterySettings(s, iniPath);
    if (outOfBounds) *outOfBounds = std::move(messages);
    return s;
}

void WriteLotterySettings(const std::string& iniPath, const LotterySettings& settings) {
    // The settings are copied because Keys binds pointers through a non-const reference; the
    // caller's settings stay as given.
    LotterySettings s = settings;
    WriteSettings(iniPath, Keys(s));
}

void WriteLotterySettings(IniFile& ini, const LotterySettings& settings) {
    LotterySettings s = settings;
    WriteSettings(ini, Keys(s));
}

Lottery LotteryFromSettings(const std::string& appPath, const LotterySettings& s) {
    Lottery lottery;
    lottery.appPath = appPath;
    lottery.ticketsFile = TicketsFilePath(appPath);
    lottery.name = s.name;
    const bool known = !appPath.empty();
    // These are the same checks LotteryFolderPath and DrawingsFilePath make, done first. So a
    // refused name or an empty program folder leaves the path empty instead of throwing.
    if (known && LotteryNameProblem(s.name).empty()) lottery.folder = LotteryFolderPath(appPath, s.name);
    lottery.fromNumber = s.from;
    lottery.matchCount = s.match;
    lottery.bonusCount = s.bonus;
    if (known && DrawingsFileNameProblem(s.file).empty()) lottery.drawingsFile = DrawingsFilePath(appPath, s.file);
    return lottery;
}

// An empty appPath gives the relative path "Data/Tickets.Txt".
std::string TicketsFilePath(const std::string& appPath) { return appPath + "Data/Tickets.Txt"; }
