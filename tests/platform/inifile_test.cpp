#include "platform/inifile.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    std::string path = folder.path() + "t.ini";
    void write(const std::string& text) { ReplaceFileAtomically(path, text); }
};

}  // namespace

TEST_F(IniFileTest, AMissingFileSectionOrKeyGivesTheDefault) {
    IniFile ini(folder.path() + "none.ini");
    EXPECT_EQ(ini.ReadString("S", "K", "dflt"), "dflt");
    write("[S]\r\nK=1\r\n");
    IniFile present(path);
    EXPECT_EQ(present.ReadInteger("Other", "K", 7), 7);
    EXPECT_EQ(present.ReadInteger("S", "Missing", 8), 8);
}

TEST_F(IniFileTest, LooksUpSectionsAndKeysIgnoringCase) {
    write("[PlayLottery]\r\nLotteryName=Ohio Midday Pick-3\r\n");
    EXPECT_EQ(IniFile(path).ReadString("playlottery", "LOTTERYNAME", ""), "Ohio Midday Pick-3");
}

TEST_F(IniFileTest, ValuesComeBackTrimmedAndWithoutOnePairOfQuotes) {
    write("[S]\r\nA =  spaced  \r\nB=\"quoted \"\r\nC='x'\r\nD=\"\"inner\"\"\r\nE=\"open\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "A", ""), "spaced");
    EXPECT_EQ(ini.ReadString("S", "B", ""), "quoted ");
    EXPECT_EQ(ini.ReadString("S", "C", ""), "x");
    EXPECT_EQ(ini.ReadString("S", "D", ""), "\"inner\"");
    EXPECT_EQ(ini.ReadString("S", "E", ""), "\"open");
}

TEST_F(IniFileTest, IntegersThatDoNotParseGiveTheDefaultAndBooleansAreNonZero) {
    write("[S]\r\nN=12\r\nBad=1x\r\nT=5\r\nF=0\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "N", 0), 12);
    EXPECT_EQ(ini.ReadInteger("S", "Bad", 3), 3);
    EXPECT_TRUE(ini.ReadBool("S", "T", false));
    EXPECT_FALSE(ini.ReadBool("S", "F", true));
}

TEST_F(IniFileTest, WritesKeepOtherLinesInOrderAndUseCrLf) {
    write("; note\n[A]\nx=1\n\n[B]\ny=2\n");
    IniFile ini(path);
    ini.WriteString("a", "X", "10");       // existing key: replaced in place, spelling kept as written now
    ini.WriteString("A", "z", "trailing ");  // new key: appended to its section, blank kept
    ini.WriteBool("C", "On", true);        // new section at the end
    ini.WriteInteger("B", "y", -4);
    EXPECT_EQ(ReadWholeFile(path), "; note\r\n[A]\r\nX=10\r\nz=trailing \r\n\r\n[B]\r\ny=-4\r\n[C]\r\nOn=1\r\n");
    EXPECT_EQ(ini.ReadString("A", "z", ""), "trailing");
}

TEST_F(IniFileTest, EraseSectionRemovesOnlyThatSection) {
    write("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    IniFile ini(path);
    ini.EraseSection("a");
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_EQ(ini.ReadString("B", "y", ""), "2");
}

TEST_F(IniFileTest, SeveralKeysGoInOneRewriteInTheOrderGiven) {
    write("[AddBouns]\r\nCount=1\r\n[Other]\r\nKeep=yes\r\n");
    IniFile ini(path);
    ini.WriteValues({{"AddBouns", "Bumbers", "01 02 "}, {"New", "K", "v"}, {"addbouns", "Count", "3"}});
    EXPECT_EQ(ReadWholeFile(path), "[AddBouns]\r\nCount=3\r\nBumbers=01 02 \r\n[Other]\r\nKeep=yes\r\n[New]\r\nK=v\r\n");
}

TEST_F(IniFileTest, WhatTheFormatCannotHoldIsRefusedAndNothingIsWritten) {
    write("[S]\r\nK=1\r\n");
    IniFile ini(path);
    const std::vector<IniFile::Entry> refused[] = {
        {{"S", "K", "2"}, {"S", "Bumbers", "1\r\n[S]\r\nK=9"}},  // a value with line breaks
        {{"S", "[K", "2"}},                                       // a key that reads as a section
        {{"S", " [K", "]"}},                                      // the same after a blank
        {{"S", ";K", "2"}},                                       // a key that reads as a comment
        {{"S", "K=", "2"}},                                       // a key holding "="
        {{"S", "", "2"}},                                         // no key
        {{"S]x", "K", "2"}},                                      // a section name that ends early
    };
    for (const auto& entries : refused) {
        EXPECT_THROW(ini.WriteValues(entries), std::invalid_argument);
        EXPECT_EQ(ReadWholeFile(path), "[S]\r\nK=1\r\n");
    }
}

TEST_F(IniFileTest, KeysWithBlanksAroundThemAreFoundAgainAndNotRepeated) {
    write("[S]\r\nK=1\r\n");
    IniFile ini(path);
    ini.WriteString("S", " K", "2");
    ini.WriteString("S", "New ", "3");
    ini.WriteString("S", " New", "4");
    EXPECT_EQ(ini.ReadString("S", "K ", ""), "2");
    EXPECT_EQ(ini.ReadString("S", " new ", ""), "4");
    EXPECT_EQ(ReadWholeFile(path), "[S]\r\n K=2\r\n New=4\r\n");
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotRewritten) {
    write("[S]\r\nK=1\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    if (::access(path.c_str(), R_OK) == 0) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_THROW(IniFile(path).WriteString("S", "K", "2"), FileError);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadWholeFile(path), "[S]\r\nK=1\r\n");
}
