#include "core/lotterysettings.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

TEST(LotterySettings, AMissingFileGivesTheDefaultLottery) {
    TestProgramFolder folder;
    const LotterySettings s = ReadLotterySettings(folder.path() + "none.ini");
    EXPECT_EQ(s.name, "Delaware Midday Pick-4");
    EXPECT_EQ(s.from, 9);
    EXPECT_EQ(s.match, 4);
    EXPECT_EQ(s.bonus, 1);
    EXPECT_EQ(s.file, "Delaware_Midday_Pick-4.dat");
}

TEST(LotterySettings, ReadsWhatWasWrittenAndDefaultsABadInteger) {
    TestProgramFolder folder;
    const std::string ini = folder.path() + "Lottery_Set.ini";
    WriteLotterySettings(ini, {"Ohio Evening Pick-3", 9, 3, 0, "Ohio_Evening_Pick-3.dat"});
    LotterySettings s = ReadLotterySettings(ini);
    EXPECT_EQ(s.name, "Ohio Evening Pick-3");
    EXPECT_EQ(s.match, 3);
    EXPECT_EQ(s.bonus, 0);
    folder.writeFile("Lottery_Set.ini", "[PlayLottery]\r\nMatch=three\r\n");
    s = ReadLotterySettings(ini);
    EXPECT_EQ(s.match, 4);
    EXPECT_EQ(s.name, "Delaware Midday Pick-4");
}

TEST(LotterySettings, TheLotteryFollowsTheSettings) {
    const Lottery lottery = LotteryFromSettings("/prog/", {"Ohio Evening Pick-3", 8, 3, 2, "Ohio_Evening_Pick-3.dat"});
    EXPECT_EQ(lottery.appPath, "/prog/");
    EXPECT_EQ(lottery.name, "Ohio Evening Pick-3");
    EXPECT_EQ(lottery.folder, "/prog/Ohio Evening Pick-3/");
    EXPECT_EQ(lottery.ticketsFile, "/prog/Data/Tickets.Txt");
    EXPECT_EQ(lottery.drawingsFile, "/prog/Drawings/Ohio_Evening_Pick-3.dat");
    EXPECT_EQ(lottery.matchCount, 3);
    EXPECT_EQ(lottery.fromNumber, 8);
    EXPECT_EQ(lottery.bonusCount, 2);
    EXPECT_TRUE(lottery.lastDrawnNumbers.empty());
}

TEST(LotteryNameProblem, RefusesNamesThatCannotBeAFolderOfTheirOwn) {
    for (const char* bad : {"", ".", "a/b", "a\\b", "..", "x..y", "Data", "Drawings", "tab\there", "bell\x07"}) {
        EXPECT_FALSE(LotteryNameProblem(bad).empty()) << bad;
    }
    for (const char* good : {"Delaware Midday Pick-4", "Québec Pick-3", "data"}) {
        EXPECT_TRUE(LotteryNameProblem(good).empty()) << good;
    }
}
