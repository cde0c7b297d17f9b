/*
 * Checks reading and writing of the lottery settings file, and the building of a Lottery from
 * those settings. ReadLotterySettings gives a key its default when the file is missing, when the
 * key is absent or not an integer, or when its number is outside the key's range. For an
 * out-of-range number it also adds a message when given a messages vector. LotteryFromSettings
 * turns the settings into folder and file paths and counts. LotteryNameProblem decides which names
 * may serve as a lottery's folder name.
 */
#include "core/lotterysettings.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

TEST(LotterySettings, AMissingFileGivesTheDefaultLottery) {
    TestProgramFolder folder;
    // A missing file yields every default together: name, highest number 9, 4 numbers per drawing,
    // 1 bonus number and the matching .dat file.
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
    // The fields are positional in the order name, from, match, bonus, file. The
    // LotteryFromSettings test below confirms this order with the distinct values 8, 3 and 2.
    WriteLotterySettings(ini, {"Ohio Evening Pick-3", 9, 3, 0, "Ohio_Evening_Pick-3.dat"});
    LotterySettings s = ReadLotterySettings(ini);
    EXPECT_EQ(s.name, "Ohio Evening Pick-3");
    EXPECT_EQ(s.match, 3);
    EXPECT_EQ(s.bonus, 0);
    // The rewritten file holds only a non-numeric Match key. Match falls back to 4, and the name
    // falls back too, because the LotteryName key is now absent.
    folder.writeFile("Lottery_Set.ini", "[PlayLottery]\r\nMatch=three\r\n");
    s = ReadLotterySettings(ini);
    EXPECT_EQ(s.match, 4);
    EXPECT_EQ(s.name, "Delaware Midday Pick-4");
}

// A number no digit lottery has (a huge count of numbers per drawing would
// make every list, chart and position that long) gets its key's default, and
// a message names the file and the key.
TEST(LotterySettings, ANumberOutOfBoundsGetsItsDefaultWithAMessage) {
    TestProgramFolder folder;
    const std::string ini = folder.path() + "Lottery_Set.ini";
    struct Case {
        const char* key;
        const char* value;
        // A pointer to member lets one table check from, match and bonus alike. The expected
        // default comes from a default-constructed LotterySettings rather than from a written
        // number.
        int LotterySettings::*member;
        const char* message;  // empty: the value is kept
    };
    // Each key is tried just outside both ends of its range and at both ends themselves: From 1 to
    // 99, Match 1 to 20, and bonus 0 to 20. The value 2000000000 is quoted in the message exactly
    // as written.
    const Case cases[] = {
        {"From", "0", &LotterySettings::from, "The highest number must be 1 to 99, not 0: the default 9 is used"},
        {"From", "100", &LotterySettings::from, "The highest number must be 1 to 99, not 100: the default 9 is used"},
        {"From", "1", &LotterySettings::from, ""},
        {"From", "99", &LotterySettings::from, ""},
        {"Match", "0", &LotterySettings::match,
         "The count of numbers per drawing must be 1 to 20, not 0: the default 4 is used"},
        {"Match", "2000000000", &LotterySettings::match,
         "The count of numbers per drawing must be 1 to 20, not 2000000000: the default 4 is used"},
        {"Match", "1", &LotterySettings::match, ""},
        {"Match", "20", &LotterySettings::match, ""},
        {"Bouns", "-1", &LotterySettings::bonus,
         "The count of bonus numbers must be 0 to 20, not -1: the default 1 is used"},
        {"Bouns", "21", &LotterySettings::bonus,
         "The count of bonus numbers must be 0 to 20, not 21: the default 1 is used"},
        {"Bouns", "0", &LotterySettings::bonus, ""},
        {"Bouns", "20", &LotterySettings::bonus, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        folder.writeFile("Lottery_Set.ini", std::string("[PlayLottery]\r\nLotteryName=Ohio Evening Pick-3\r\n") +
                                                c.key + "=" + c.value + "\r\nLotteryFile=Ohio_Evening_Pick-3.dat\r\n");
        std::vector<std::string> messages;
        const LotterySettings s = ReadLotterySettings(ini, &messages);
        EXPECT_EQ(s.name, "Ohio Evening Pick-3");
        if (*c.message) {
            EXPECT_EQ(s.*c.member, LotterySettings().*c.member);
            // The message is the reason followed by " (", the file path, ", key " and the key
            // name. For example, a From of 0 ends in "(…Lottery_Set.ini, key From)".
            EXPECT_EQ(messages, std::vector<std::string>{std::string(c.message) + " (" + ini + ", key " + c.key + ")"});
        } else {
            // A kept value is compared with std::stoi of its own text, so "99" must read back as
            // 99.
            EXPECT_EQ(s.*c.member, std::stoi(c.value));
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST(LotterySettings, TheLotteryFollowsTheSettings) {
    // The folder is the name under appPath with a trailing slash. The tickets file is always
    // Data/Tickets.Txt under appPath, whatever the lottery is, and the drawings file sits in
    // Drawings. lastDrawnNumbers starts empty.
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
    // "x..y" holds no separator yet is refused, so any ".." in a name counts against it. Control
    // characters such as tab and bell are refused, while an accented name such as "Québec Pick-3"
    // is accepted.
    for (const char* bad : {"", ".", "a/b", "a\\b", "..", "x..y", "Data", "Drawings", "tab\there", "bell\x07"}) {
        EXPECT_FALSE(LotteryNameProblem(bad).empty()) << bad;
    }
    for (const char* good : {"Delaware Midday Pick-4", "Québec Pick-3", "data"}) {
        EXPECT_TRUE(LotteryNameProblem(good).empty()) << good;
    }
}
