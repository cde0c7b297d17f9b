/*
 * Reads and writes the PlayLottery section of an ini file as a LotterySettings, builds a Lottery's
 * paths from those settings, and checks whether a lottery name can serve as a folder name. The
 * writer that takes a path wraps the writer that takes an IniFile in a batch. The IniFile form
 * lets WriteLotteryChoice put other sections into the same write.
 */
#include "lotterysettings.h"

#include "platform/inifile.h"

namespace {
const char* const kSection = "PlayLottery";
}

LotterySettings ReadLotterySettings(const std::string& iniPath) {
    const IniFile ini(iniPath);
    // Each key missing from the file takes the value of a default-constructed LotterySettings.
    const LotterySettings defaults;
    LotterySettings s;
    s.name = ini.ReadString(kSection, "LotteryName", defaults.name);
    s.from = ini.ReadInteger(kSection, "From", defaults.from);
    s.match = ini.ReadInteger(kSection, "Match", defaults.match);
    s.bonus = ini.ReadInteger(kSection, "Bouns", defaults.bonus);
    s.file = ini.ReadString(kSection, "LotteryFile", defaults.file);
    return s;
}

void WriteLotterySettings(const std::string& iniPath, const LotterySettings& s) {
    IniFile ini(iniPath);
    IniFile::Batch batch(ini);
    WriteLotterySettings(ini, s);
    batch.commit();
}

void WriteLotterySettings(IniFile& ini, const LotterySettings& s) {
    ini.WriteString(kSection, "LotteryName", s.name);
    ini.WriteInteger(kSection, "From", s.from);
    ini.WriteInteger(kSection, "Match", s.match);
    ini.WriteInteger(kSection, "Bouns", s.bonus);
    ini.WriteString(kSection, "LotteryFile", s.file);
}

Lottery LotteryFromSettings(const std::string& appPath, const LotterySettings& s) {
    Lottery lottery;
    lottery.appPath = appPath;
    lottery.ticketsFile = appPath + "Data/Tickets.Txt";
    lottery.name = s.name;
    lottery.folder = appPath + s.name + "/";
    lottery.fromNumber = s.from;
    lottery.matchCount = s.match;
    lottery.bonusCount = s.bonus;
    lottery.drawingsFile = appPath + "Drawings/" + s.file;
    return lottery;
}

// "a..b" and "x/y" fail on the separator check. A tab fails as a control character.
std::string LotteryNameProblem(const std::string& name) {
    if (name.empty()) return "The lottery name is empty.";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        return "The lottery name \"" + name + "\" may not hold \"/\", \"\\\" or \"..\".";
    }
    for (unsigned char c : name) {
        if (c < 32 || c == 127) return "The lottery name may not hold control characters.";
    }
    // "Data" and "Drawings" are folders that LotteryFromSettings places under appPath. A lottery
    // of either name would share that folder.
    if (name == "." || name == "Data" || name == "Drawings") {
        return "The lottery name \"" + name + "\" is the name of a folder of the program.";
    }
    return {};
}
