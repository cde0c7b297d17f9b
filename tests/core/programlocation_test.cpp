// The program folder: the executable's own when writable, else the user's data
// folder filled from the files shipped beside the executable.
#include "core/programlocation.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// An installed program folder (the executable and its shipped files) and an
// empty home for the user's data folder, both throw-away.
class ProgramLocation : public ::testing::Test {
protected:
    void SetUp() override {
        installed = folder.path() + "libexec/Halvicor/";
        user = folder.path() + "home/.local/share/Halvicor/";
        folder.writeFile("libexec/Halvicor/Halvicor", "the executable");
        folder.writeFile("libexec/Halvicor/Data/Ombrel_data.mdb", "shipped database");
        folder.writeFile("libexec/Halvicor/Data/1000.Txt", "shipped list");
        folder.writeFile("libexec/Halvicor/Lottery_Set.ini", "[PlayLottery]\r\n");
        folder.writeFile("libexec/Halvicor/Drawings/New_York_Evening_Pick-3.dat", "shipped history");
    }

    TestProgramFolder folder;
    std::string installed;
    std::string user;
    const WritableCheck writable = [](const std::string&) { return true; };
    const WritableCheck readOnly = [](const std::string&) { return false; };
};

// Restores an environment variable when the test ends.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(ProgramLocation, AWritableExecutableFolderIsTheProgramFolder) {
    EXPECT_EQ(SetUpProgramFolder(folder.path() + "libexec/Halvicor", user, writable), installed);
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(ProgramLocation, OtherwiseTheUserFolderGetsTheShippedFilesButNotTheExecutable) {
    EXPECT_EQ(SetUpProgramFolder(installed, user, readOnly), user);
    EXPECT_EQ(ReadWholeFile(user + "Data/Ombrel_data.mdb"), "shipped database");
    EXPECT_EQ(ReadWholeFile(user + "Data/1000.Txt"), "shipped list");
    EXPECT_EQ(ReadWholeFile(user + "Lottery_Set.ini"), "[PlayLottery]\r\n");
    EXPECT_TRUE(DirectoryExists(user + "Drawings"));
    EXPECT_EQ(ReadWholeFile(user + "Drawings/New_York_Evening_Pick-3.dat"), "shipped history");
    EXPECT_FALSE(FileExists(user + "Halvicor"));
}

TEST_F(ProgramLocation, TheUsersCopiesAreWritableByTheUser) {
    fs::permissions(installed + "Data/Ombrel_data.mdb", fs::perms::owner_read | fs::perms::group_read);
    SetUpProgramFolder(installed, user, readOnly);
    const fs::perms copied = fs::status(user + "Data/Ombrel_data.mdb").permissions();
    EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none);
}

TEST_F(ProgramLocation, TheUsersFilesAreNeverOverwrittenAndMissingOnesComeBack) {
    SetUpProgramFolder(installed, user, readOnly);
    ReplaceFileAtomically(user + "Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Mine\r\n");
    ReplaceFileAtomically(user + "Drawings/Mine.dat", "1/2/2003 1 2 3\r\n");
    ReplaceFileAtomically(user + "Drawings/New_York_Evening_Pick-3.dat", "the user's history, brought up to date");
    fs::remove(user + "Data/1000.Txt");
    folder.writeFile("libexec/Halvicor/Data/Ombrel_data.mdb", "a newer shipped database");

    EXPECT_EQ(SetUpProgramFolder(installed, user, readOnly), user);
    EXPECT_EQ(ReadWholeFile(user + "Lottery_Set.ini"), "[PlayLottery]\r\nLotteryName=Mine\r\n");
    EXPECT_EQ(ReadWholeFile(user + "Drawings/Mine.dat"), "1/2/2003 1 2 3\r\n");
    EXPECT_EQ(ReadWholeFile(user + "Drawings/New_York_Evening_Pick-3.dat"), "the user's history, brought up to date");
    EXPECT_EQ(ReadWholeFile(user + "Data/Ombrel_data.mdb"), "shipped database");
    EXPECT_EQ(ReadWholeFile(user + "Data/1000.Txt"), "shipped list");
}

TEST(UserDataFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    {
        EnvironmentVariable dataHome("XDG_DATA_HOME", "/data/alice");
        EXPECT_EQ(UserDataFolder(), "/data/alice/Halvicor/");
    }
    EnvironmentVariable home("HOME", "/home/alice");
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        EnvironmentVariable dataHome("XDG_DATA_HOME", unusable);
        EXPECT_EQ(UserDataFolder(), "/home/alice/.local/share/Halvicor/");
    }
}

TEST(ProgramFolderOfTheRun, IsTheChosenOneOnceChosen) {
    TestProgramFolder folder;  // points the executable's folder at itself
    EXPECT_EQ(ProgramFolder(), folder.path());
    UseProgramFolder("/somewhere/else");
    EXPECT_EQ(ProgramFolder(), "/somewhere/else/");
    UseProgramFolder("");
    EXPECT_EQ(ProgramFolder(), folder.path());
}
