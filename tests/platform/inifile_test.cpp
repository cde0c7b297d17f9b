#include "platform/inifile.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"
#include "support/unreadablepath.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    TestProgramFolder folder_;
    std::string path_ = folder_.path() + "t.ini";
    void write(const std::string& text) { ReplaceFileAtomically(path_, text); }
};

}  // namespace

TEST_F(IniFileTest, AMissingFileSectionOrKeyGivesTheDefault) {
    IniFile ini(folder_.path() + "none.ini");
    EXPECT_EQ(ini.readString("S", "K", "dflt"), "dflt");
    write("[S]\r\nK=1\r\n");
    IniFile present(path_);
    EXPECT_EQ(present.readInteger("Other", "K", 7), 7);
    EXPECT_EQ(present.readInteger("S", "Missing", 8), 8);
}

TEST_F(IniFileTest, LooksUpSectionsAndKeysIgnoringCase) {
    write("[PlayLottery]\r\nLotteryName=Ohio Midday Pick-3\r\n");
    EXPECT_EQ(IniFile(path_).readString("playlottery", "LOTTERYNAME", ""), "Ohio Midday Pick-3");
}

TEST_F(IniFileTest, ValuesComeBackTrimmedAndWithoutOnePairOfQuotes) {
    write("[S]\r\nA =  spaced  \r\nB=\"quoted \"\r\nC='x'\r\nD=\"\"inner\"\"\r\nE=\"open\r\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.readString("S", "A", ""), "spaced");
    EXPECT_EQ(ini.readString("S", "B", ""), "quoted ");
    EXPECT_EQ(ini.readString("S", "C", ""), "x");
    EXPECT_EQ(ini.readString("S", "D", ""), "\"inner\"");
    EXPECT_EQ(ini.readString("S", "E", ""), "\"open");
}

TEST_F(IniFileTest, IntegersThatDoNotParseGiveTheDefaultAndBooleansAreNonZero) {
    write("[S]\r\nN=12\r\nBad=1x\r\nT=5\r\nF=0\r\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.readInteger("S", "N", 0), 12);
    EXPECT_EQ(ini.readInteger("S", "Bad", 3), 3);
    EXPECT_TRUE(ini.readBool("S", "T", false));
    EXPECT_FALSE(ini.readBool("S", "F", true));
}

TEST_F(IniFileTest, A64BitIntegerIsWrittenAsItsDigitsAndReadBackWhole) {
    write("[S]\r\n");
    IniFile ini(path_);
    ini.writeInteger("S", "Count", 3000000000LL);
    EXPECT_EQ(ReadWholeFile(path_), "[S]\r\nCount=3000000000\r\n");
    EXPECT_EQ(ini.readInt64("S", "Count", 0), 3000000000LL);
    EXPECT_EQ(ini.readInteger("S", "Count", 7), 7);  // past the 32-bit range: the default
    EXPECT_EQ(ini.readInt64("S", "Missing", -2), -2);
}

TEST_F(IniFileTest, WritesKeepOtherLinesInOrderAndUseCrLf) {
    write("; note\n[A]\nx=1\n\n[B]\ny=2\n");
    IniFile ini(path_);
    ini.writeString("a", "X", "10");         // existing key: replaced in place, spelling kept as written now
    ini.writeString("A", "z", "trailing ");  // new key: appended to its section, blank kept
    ini.writeBool("C", "On", true);          // new section at the end
    ini.writeInteger("B", "y", -4);
    EXPECT_EQ(ReadWholeFile(path_), "; note\r\n[A]\r\nX=10\r\nz=trailing \r\n\r\n[B]\r\ny=-4\r\n[C]\r\nOn=1\r\n");
    EXPECT_EQ(ini.readString("A", "z", ""), "trailing");
}

TEST_F(IniFileTest, EraseSectionRemovesOnlyThatSection) {
    write("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    IniFile ini(path_);
    ini.eraseSection("a");
    EXPECT_FALSE(ini.sectionExists("A"));
    EXPECT_EQ(ini.readString("B", "y", ""), "2");
}

// A file that exists but cannot be read (a permission, a disk error) must not
// be taken for an empty one: the next write would replace it with one key.
TEST_F(IniFileTest, AFileThatCannotBeReadIsAnErrorAndIsNeverRewritten) {
    const std::string original = "[LotteryParam]\r\nSelectedNumbers_1=1 2 3\r\nRun=1\r\n";
    write(original);
    SetUnreadableFileForTesting(path_);
    IniFile ini(path_);
    EXPECT_THROW(ini.readString("LotteryParam", "Run", "0"), IniError);
    EXPECT_THROW(ini.readInteger("LotteryParam", "Run", 0), IniError);
    EXPECT_THROW(ini.sectionExists("LotteryParam"), IniError);
    EXPECT_THROW(ini.writeInteger("LotteryParam", "Width", 800), IniError);
    EXPECT_THROW(ini.eraseSection("LotteryParam"), IniError);
    EXPECT_THROW(IniFile::Batch{ini}, IniError);
    SetUnreadableFileForTesting("");
    EXPECT_EQ(ReadWholeFile(path_), original);
}

TEST_F(IniFileTest, RefusesKeysAndValuesTheFileCannotHold) {
    const std::string original = "[S]\r\nkept=1\r\n";
    write(original);
    IniFile ini(path_);
    const std::pair<std::string, std::string> refused[] = {
        {"[Other]", "x"},  // would read as a section header and hide the keys after it
        {" [x", "y]"},     // the line "[x=y]" would too
        {"a=b", "c"},      // would read as key "a" with value "b=c"
        {";note", "1"},    // would read as a comment
        {"two\r\nlines", "1"},
        {"line\nbreak", "1"},
        {"Key", "first\r\nsecond=1"},
        {"Key", "cr\ronly"},
        {"", "2"},  // no key
        {"  ", "2"},
    };
    for (const auto& [key, value] : refused) {
        try {
            ini.writeString("S", key, value);
            ADD_FAILURE() << "wrote key '" << key << "' value '" << value << "'";
        } catch (const IniError& e) {
            EXPECT_NE(std::string(e.what()).find(path_), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ini.writeString("Two\nLines", "k", "v"), IniError);
    EXPECT_EQ(ReadWholeFile(path_), original);
    // Blanks, quotes and other punctuation are fine.
    ini.writeString("S", "Key [1]", "a=b; \"c\" ");
    EXPECT_EQ(ini.readString("S", "Key [1]", ""), "a=b; \"c\"");
}

TEST_F(IniFileTest, ABatchWritesTheFileOnceAtCommit) {
    write("; settings\r\n[S]\r\nold=1\r\n");
    IniFile ini(path_);
    {
        IniFile::Batch batch(ini);
        ini.writeString("S", "old", "2");
        ini.writeInteger("S", "Width", 800);
        ini.writeBool("T", "On", true);
        EXPECT_EQ(ini.readInteger("S", "Width", 0), 800);                   // reads see the batch
        EXPECT_EQ(ReadWholeFile(path_), "; settings\r\n[S]\r\nold=1\r\n");  // the file is not yet touched
        batch.commit();
    }
    EXPECT_EQ(ReadWholeFile(path_), "; settings\r\n[S]\r\nold=2\r\nWidth=800\r\n[T]\r\nOn=1\r\n");
}

TEST_F(IniFileTest, ABatchLeftWithoutCommitKeepsTheFileAsItWas) {
    write("[S]\r\nold=1\r\n");
    IniFile ini(path_);
    try {
        IniFile::Batch batch(ini);
        ini.writeString("S", "old", "2");
        ini.writeString("S", "bad=key", "3");  // refused half way through the command
        batch.commit();
    } catch (const IniError&) {
    }
    EXPECT_EQ(ReadWholeFile(path_), "[S]\r\nold=1\r\n");
    EXPECT_EQ(ini.readString("S", "old", ""), "1");  // the batch's lines are gone
    ini.writeString("S", "old", "4");                // and writes go to the file again
    EXPECT_EQ(ReadWholeFile(path_), "[S]\r\nold=4\r\n");
}

TEST_F(IniFileTest, KeysWithBlanksAroundThemAreFoundAgainAndNotRepeated) {
    write("[S]\r\nK=1\r\n");
    IniFile ini(path_);
    ini.writeString("S", " K", "2");
    ini.writeString("S", "New ", "3");
    ini.writeString("S", " New", "4");
    EXPECT_EQ(ini.readString("S", "K ", ""), "2");
    EXPECT_EQ(ini.readString("S", " new ", ""), "4");
    EXPECT_EQ(ReadWholeFile(path_), "[S]\r\n K=2\r\n New=4\r\n");
}

// A command that reads many keys reads the file once: the lines stay while the
// file is unchanged, and a file put in place since is read again.
TEST_F(IniFileTest, ReadsTheFileOnceWhileItIsUnchangedAndAgainOnceItChanges) {
    write("[S]\r\nA=1\r\nB=2\r\n");
    IniFile ini(path_);
    EXPECT_EQ(ini.readString("S", "A", ""), "1");
    SetUnreadableFileForTesting(path_);  // a second read of the file would fail
    EXPECT_EQ(ini.readString("S", "B", ""), "2");
    EXPECT_TRUE(ini.valueExists("S", "A"));
    ini.writeString("S", "C", "3");  // the write keeps what it wrote
    EXPECT_EQ(ini.readString("S", "C", ""), "3");
    SetUnreadableFileForTesting("");
    EXPECT_EQ(ReadWholeFile(path_), "[S]\r\nA=1\r\nB=2\r\nC=3\r\n");

    write("[S]\r\nA=changed by another writer\r\n");
    EXPECT_EQ(ini.readString("S", "A", ""), "changed by another writer");
    EXPECT_FALSE(ini.valueExists("S", "C"));
    DeleteFileIfExists(path_);
    EXPECT_EQ(ini.readString("S", "A", "gone"), "gone");
}

// A folder or a loop of links where the file should be is no missing file:
// read as one, it would give the defaults without a word.
TEST_F(IniFileTest, WhatCannotBeReadAsAFileIsAnErrorAndIsLeftAsItWas) {
    for (const Unreadable kind : kUnreadableKinds) {
        SCOPED_TRACE(Describe(kind));
        const UnreadableAt unreadable(path_, kind);
        IniFile ini(path_);
        try {
            ini.readString("PlayLottery", "LotteryName", "Delaware Midday Pick-4");
            ADD_FAILURE() << "read as a missing file";
        } catch (const IniError& e) {
            EXPECT_EQ(std::string(e.what()), SettingsFileUnreadable(path_, kind));
        }
        EXPECT_THROW(ini.writeString("PlayLottery", "LotteryName", "x"), IniError);
        EXPECT_EQ(DirectoryExists(path_), kind == Unreadable::Folder);
    }
    // A link that leads nowhere is a missing file.
    ASSERT_EQ(::symlink((folder_.path() + "nowhere.ini").c_str(), path_.c_str()), 0);
    EXPECT_EQ(IniFile(path_).readString("S", "K", "dflt"), "dflt");
}
