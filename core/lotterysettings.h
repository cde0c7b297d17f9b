#pragma once
// Section PlayLottery of Lottery_Set.ini: which lottery is current.
#include <string>

#include "core/lottery.h"
#include "core/lotterypaths.h"

struct LotterySettings {
    std::string name = "Delaware Midday Pick-4";
    int from = 9;
    int match = 4;
    int bonus = 1;
    std::string file = "Delaware_Midday_Pick-4.dat";
};

// Reads section PlayLottery; a missing file, section or key gives the default.
LotterySettings ReadLotterySettings(const std::string& iniPath);
void WriteLotterySettings(const std::string& iniPath, const LotterySettings& settings);
// The same keys through an INI file the caller holds (inside its update, say).
void WriteLotterySettings(class IniFile& ini, const LotterySettings& settings);

// The lottery that the settings name, in the program folder `appPath` (with
// its trailing '/'): its folder, drawings file and the tickets file. No
// drawing is current yet. A refused lottery name leaves the folder empty, a
// refused drawings file name the drawings file (core/lotterypaths.h).
Lottery LotteryFromSettings(const std::string& appPath, const LotterySettings& settings);
