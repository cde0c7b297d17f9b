#include "platform/inifile.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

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

TEST_F(IniFileTest, ABatchReachesTheDiskOnlyWhenCommittedAndKeepsTheOtherLines) {
    write("; note\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(path);
    {
        IniFile::Batch batch(ini);
        ini.WriteString("A", "x", "one");
        ini.WriteInteger("A", "z", 3);
        ini.WriteString("C", "k", "v");
        EXPECT_EQ(ini.ReadString("A", "x", ""), "one");  // the batch's own reads see its writes
        EXPECT_EQ(ReadWholeFile(path), "; note\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
        batch.commit();
    }
    EXPECT_EQ(ReadWholeFile(path), "; note\r\n[A]\r\nx=one\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nk=v\r\n");
    {
        IniFile::Batch dropped(ini);
        ini.WriteString("A", "x", "two");
    }
    EXPECT_EQ(ini.ReadString("A", "x", ""), "one");
}
