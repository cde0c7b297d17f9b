// The project state of a lottery folder's Current_Set.ini.
#include "core/projectsettings.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"
#include "support/unreadablepath.h"

#include <gtest/gtest.h>

namespace {

class ProjectSettingsTest : public ::testing::Test {
protected:
    TestProgramFolder folder_;
    std::string path_ = folder_.path() + "Current_Set.ini";
    void write(const std::string& text) { ReplaceFileAtomically(path_, text); }
};

ProjectSettings SomeState() {
    ProjectSettings s;
    s.drawingsIndex = 2;
    s.selectedNumbers = {"0 4 7 ", "3 4 5 ", "12 ", ""};
    s.rightCountValue = "1-2 3";
    s.totalPages = 3;
    s.currentPage = 2;
    s.ticketCount = 250;
    s.width = 798;
    s.height = 568;
    s.generationPage = 2;
    s.randomCountIndex = 4;
    return s;
}

}  // namespace

TEST_F(ProjectSettingsTest, AMissingFileIsNoProjectState) {
    EXPECT_FALSE(ReadProjectSettings(folder_.path() + "No Lottery/Current_Set.ini").has_value());
    EXPECT_FALSE(ReadProjectSettings("").has_value());
}

// What cannot be read as the state file is reported, naming the file and what
// stands there: it is not taken for a missing file.
TEST_F(ProjectSettingsTest, WhatCannotBeReadAsTheFileIsReported) {
    for (const Unreadable kind : kUnreadableKinds) {
        SCOPED_TRACE(Describe(kind));
        write("[LotteryParam]\r\ni_TotalPage=3\r\n");
        const UnreadableAt unreadable(path_, kind);
        try {
            ReadProjectSettings(path_);
            ADD_FAILURE() << "read";
        } catch (const IniError& e) {
            EXPECT_EQ(std::string(e.what()), SettingsFileUnreadable(path_, kind));
        }
    }
}

TEST_F(ProjectSettingsTest, MissingKeysAndBadIntegersTakeTheirDefaults) {
    write("[LotteryParam]\r\ni_TotalPage=many\r\n");
    const auto s = ReadProjectSettings(path_);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(*s, ProjectSettings());
    EXPECT_EQ(s->drawingsIndex, -1);
    EXPECT_EQ(s->rightCountValue, "AND");
}

TEST_F(ProjectSettingsTest, WritesEveryKeyInItsSectionAndReadsTheStateBack) {
    write("");
    WriteProjectSettings(path_, SomeState());
    EXPECT_EQ(ReadWholeFile(path_),
              "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\nSelectedNumbers_2=3 4 5 \r\nSelectedNumbers_3=12 \r\n"
              "SelectedNumbers_4=\r\nDraingsIndex=2\r\nRightCountValue=1-2 3\r\ni_TotalPage=3\r\n"
              "g_iCurrentPage=2\r\niz_Count=250\r\nWidth=798\r\nHeight=568\r\nRun=0\r\n"
              "[GenActivePageIndex]\r\nPageIndex=2\r\n[randomComboBox]\r\nranComboBox=4\r\n");
    ProjectSettings expected = SomeState();
    // Width, Height and Run are written only; values come back without their blanks.
    expected.width = expected.height = 0;
    expected.selectedNumbers = {"0 4 7", "3 4 5", "12", ""};
    EXPECT_EQ(ReadProjectSettings(path_), expected);
}

// The counters of a tickets file of more than 2^31 tickets are written as
// their digits and read back whole; a count beyond 64 bits takes the default.
TEST_F(ProjectSettingsTest, CountsPast2To31AreWrittenAsTheirDigitsAndReadBackWhole) {
    write("");
    ProjectSettings s = SomeState();
    s.totalPages = 30000001;
    s.ticketCount = 3000000001;
    WriteProjectSettings(path_, s);
    const std::string text = ReadWholeFile(path_);
    EXPECT_NE(text.find("\r\ni_TotalPage=30000001\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\niz_Count=3000000001\r\n"), std::string::npos) << text;
    const auto back = ReadProjectSettings(path_);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticketCount, 3000000001);
    EXPECT_EQ(back->totalPages, 30000001);

    write("[LotteryParam]\r\niz_Count=99999999999999999999\r\ni_TotalPage=-5\r\n");
    EXPECT_EQ(ReadProjectSettings(path_)->ticketCount, 0);
    EXPECT_EQ(ReadProjectSettings(path_)->totalPages, -5);
}

TEST_F(ProjectSettingsTest, KeepsTheLinksAndTheSectionsOfOtherWindows) {
    write(
        "[LotteryParam]\r\nWebsiteurl=http://example.org\r\nTwritter=t\r\nRun=5\r\n"
        "[Select]\r\nSelectCount=7\r\n[Multi-Number Combination of Stat]\r\nComboBox1=2\r\n");
    ProjectSettings s = SomeState();
    s.links.websiteUrl = "changed";  // the links are never written back
    WriteProjectSettings(path_, s);
    const IniFile ini(path_);
    EXPECT_EQ(ini.readString("LotteryParam", "Websiteurl", ""), "http://example.org");
    EXPECT_EQ(ini.readString("Select", "SelectCount", ""), "7");
    EXPECT_EQ(ini.readString("Multi-Number Combination of Stat", "ComboBox1", ""), "2");
    EXPECT_EQ(ini.readInteger("LotteryParam", "Run", -1), 0);
    const auto back = ReadProjectSettings(path_);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->links.websiteUrl, "http://example.org");
    EXPECT_EQ(back->links.twitter, "t");
    EXPECT_EQ(back->links.mailToUrl, "");
}

TEST_F(ProjectSettingsTest, AStateNeverChangedWritesTheDefaultsOfEveryKey) {
    write("");
    WriteProjectSettings(path_, ProjectSettings());
    EXPECT_EQ(ReadWholeFile(path_),
              "[LotteryParam]\r\nSelectedNumbers_1=\r\nSelectedNumbers_2=\r\nSelectedNumbers_3=\r\n"
              "SelectedNumbers_4=\r\nDraingsIndex=-1\r\nRightCountValue=AND\r\ni_TotalPage=0\r\n"
              "g_iCurrentPage=0\r\niz_Count=0\r\nWidth=0\r\nHeight=0\r\nRun=0\r\n"
              "[GenActivePageIndex]\r\nPageIndex=0\r\n[randomComboBox]\r\nranComboBox=0\r\n");
}

TEST_F(ProjectSettingsTest, PositionTextsKeepTheirTrailingBlankInTheFileAndOverKeysAlreadyThere) {
    write("[LotteryParam]\r\nSelectedNumbers_2=9\r\nSelectedNumbers_1=1\r\n");
    ProjectSettings s;
    s.selectedNumbers = {SelectedNumbersText({"0", "4", "7"}), SelectedNumbersText({"12"}), "", "5 "};
    WriteProjectSettings(path_, s);
    const std::string text = ReadWholeFile(path_);
    // The keys keep their places; the values are written as given, blank included.
    EXPECT_EQ(text.substr(0, text.find("SelectedNumbers_3")),
              "[LotteryParam]\r\nSelectedNumbers_2=12 \r\nSelectedNumbers_1=0 4 7 \r\n");
    EXPECT_NE(text.find("SelectedNumbers_4=5 \r\n"), std::string::npos);
}

TEST(DrawingsIndexToChoose, OnlyAnIndexAboveZeroThatTheListHoldsIsApplied) {
    struct Case {
        int saved, items;
        std::optional<int> chosen;
    };
    const Case cases[] = {
        {0, 3, std::nullopt},   // the oldest drawing is never restored
        {-1, 3, std::nullopt},  // nothing was chosen
        {1, 3, 1},
        {2, 3, 2},
        {3, 3, std::nullopt},  // the drawings file has become shorter
        {1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingsIndexToChoose(c.saved, c.items), c.chosen) << c.saved << " of " << c.items;
    }
}

TEST(SelectedNumbersText, EveryEntryIsFollowedByOneBlank) {
    EXPECT_EQ(SelectedNumbersText({"0", "4", "7"}), "0 4 7 ");
    EXPECT_EQ(SelectedNumbersText({"12"}), "12 ");
    EXPECT_EQ(SelectedNumbersText({}), "");
}

// A window that never loaded the state saves it back as it was: every key that
// is read comes from the saved state, the keys only written from the window.
TEST(WithLoadedKeysOf, TakesEveryReadKeyFromTheSavedStateAndTheWrittenOnesFromTheWindow) {
    ProjectSettings onScreen;
    onScreen.width = 900;
    onScreen.height = 700;
    onScreen.run = 1;
    onScreen.links.blog = "on screen";
    ProjectSettings saved = SomeState();
    saved.links.blog = "saved";
    ProjectSettings expected = SomeState();
    expected.width = 900;
    expected.height = 700;
    expected.run = 1;
    expected.links.blog = "saved";
    EXPECT_EQ(WithLoadedKeysOf(onScreen, saved), expected);
}
