#pragma once
// Section PlayLottery of Lottery_Set.ini: which lottery is current.
#include <string>
#include <vector>

#include "core/lottery.h"
#include "core/lotterypaths.h"

struct LotterySettings {
    std::string name = "Delaware Midday Pick-4";
    int from = 9;
    int match = 4;
    int bonus = 1;
    std::string file = "Delaware_Midday_Pick-4.dat";
};

// Reads section PlayLottery; a missing file, section or key gives the default,
// and so does a number outside its bounds (BoundLotterySettings). `outOfBounds`,
// when given, gets a message for each key whose number was out of bounds.
LotterySettings ReadLotterySettings(const std::string& iniPath, std::vector<std::string>* outOfBounds = nullptr);
void WriteLotterySettings(const std::string& iniPath, const LotterySettings& settings);
// The same keys through an INI file the caller holds (inside its update, say).
void WriteLotterySettings(class IniFile& ini, const LotterySettings& settings);

// Gives each number outside the bounds of a digit lottery its key's default,
// as a key that holds no number gets: the highest number (From) 1 to 99,
// numbers per drawing (Match) 1 to 20, bonus numbers (Bouns) 0 to 20. Every
// list, chart and position the program makes follows these numbers. Returns a
// message for each such key, naming it and `iniPath`, the file it came from.
std::vector<std::string> BoundLotterySettings(LotterySettings& settings, const std::string& iniPath);

// The lottery that the settings name, in the program folder `appPath` (with
// its trailing '/'): its folder, drawings file and the tickets file. No
// drawing is current yet. A refused lottery name leaves the folder empty, a
// refused drawings file name the drawings file (core/lotterypaths.h).
Lottery LotteryFromSettings(const std::string& appPath, const LotterySettings& settings);

// The tickets file of the program folder `appPath` (with its trailing '/'),
// whichever lottery is current.
std::string TicketsFilePath(const std::string& appPath);
