#include "lotterysettings.h"

#include "platform/inifile.h"

namespace {

const char* const kSection = "PlayLottery";

std::vector<IniSetting> Keys(LotterySettings& s) {
    return {{kSection, "LotteryName", &s.name},
            {kSection, "From", &s.from},
            {kSection, "Match", &s.match},
            {kSection, "Bouns", &s.bonus},
            {kSection, "LotteryFile", &s.file}};
}

}  // namespace

LotterySettings ReadLotterySettings(const std::string& iniPath) {
    LotterySettings s;
    ReadSettings(iniPath, Keys(s));
    return s;
}

void WriteLotterySettings(const std::string& iniPath, const LotterySettings& settings) {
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
    lottery.ticketsFile = appPath + "Data/Tickets.Txt";
    lottery.name = s.name;
    lottery.folder = appPath + s.name + "/";
    lottery.fromNumber = s.from;
    lottery.matchCount = s.match;
    lottery.bonusCount = s.bonus;
    lottery.drawingsFile = appPath + "Drawings/" + s.file;
    return lottery;
}

std::string LotteryNameProblem(const std::string& name) {
    if (name.empty()) return "The lottery name is empty.";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        return "The lottery name \"" + name + "\" may not hold \"/\", \"\\\" or \"..\".";
    }
    for (unsigned char c : name) {
        if (c < 32 || c == 127) return "The lottery name may not hold control characters.";
    }
    if (name == "." || name == "Data" || name == "Drawings") {
        return "The lottery name \"" + name + "\" is the name of a folder of the program.";
    }
    return {};
}
