#include "lotterysettings.h"

#include "core/lotterypaths.h"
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
    const bool known = !appPath.empty();
    if (known && LotteryNameProblem(s.name).empty()) lottery.folder = LotteryFolderPath(appPath, s.name);
    lottery.fromNumber = s.from;
    lottery.matchCount = s.match;
    lottery.bonusCount = s.bonus;
    if (known && DrawingsFileNameProblem(s.file).empty()) lottery.drawingsFile = DrawingsFilePath(appPath, s.file);
    return lottery;
}
