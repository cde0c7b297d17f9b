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
    // Only the installed tree is created on disk. The user folder is named but never made, so a
    // test can check whether SetUpProgramFolder created it.
    void SetUp() override {
        installed_ = folder_.path() + "libexec/Halvicor/";
        user_ = folder_.path() + "home/.local/share/Halvicor/";
        folder_.writeFile("libexec/Halvicor/Halvicor", "the executable");
        folder_.writeFile("libexec/Halvicor/Data/Ombrel_data.mdb", "shipped database");
        folder_.writeFile("libexec/Halvicor/Data/1000.Txt", "shipped list");
        folder_.writeFile("libexec/Halvicor/Lottery_Set.ini", "[PlayLottery]\r\n");
        folder_.writeFile("libexec/Halvicor/Drawings/New_York_Evening_Pick-3.dat", "shipped history");
    }

    TestProgramFolder folder_;
    std::string installed_;
    std::string user_;
    // Each test passes one of these two checks to decide whether the executable's folder counts as
    // writable, with no real permissions involved.
    const WritableCheck writable_ = [](const std::string&) { return true; };
    const WritableCheck readOnly_ = [](const std::string&) { return false; };
};

// Restores an environment variable when the test ends.
class EnvironmentVariable {
public:
    // The prior value is saved before anything changes. A null value unsets the variable, and any
    // other value overwrites it.
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // The saved value is put back, or the variable is removed if it had none, so one test's
    // environment never reaches the next.
    ~EnvironmentVariable() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(ProgramLocation, AWritableExecutableFolderIsTheProgramFolder) {
    // The executable's folder is given without a trailing slash, and the result comes back with
    // one. A writable folder leaves the user folder uncreated.
    EXPECT_EQ(SetUpProgramFolder(folder_.path() + "libexec/Halvicor", user_, writable_), installed_);
    EXPECT_FALSE(fs::exists(user_));
}

TEST_F(ProgramLocation, OtherwiseTheUserFolderGetsTheShippedFilesButNotTheExecutable) {
    EXPECT_EQ(SetUpProgramFolder(installed_, user_, readOnly_), user_);
    EXPECT_EQ(ReadWholeFile(user_ + "Data/Ombrel_data.mdb"), "shipped database");
    EXPECT_EQ(ReadWholeFile(user_ + "Data/1000.Txt"), "shipped list");
    EXPECT_EQ(ReadWholeFile(user_ + "Lottery_Set.ini"), "[PlayLottery]\r\n");
    EXPECT_TRUE(DirectoryExists(user_ + "Drawings"));
    EXPECT_EQ(ReadWholeFile(user_ + "Drawings/New_York_Evening_Pick-3.dat"), "shipped history");
    // Everything beside the executable is copied into the user folder, but the executable file
    // itself is not.
    EXPECT_FALSE(FileExists(user_ + "Halvicor"));
}

TEST_F(ProgramLocation, TheUsersCopiesAreWritableByTheUser) {
    // The shipped database is made read-only for its owner. The copy must still gain owner write,
    // or the program could not update its own data.
    fs::permissions(installed_ + "Data/Ombrel_data.mdb", fs::perms::owner_read | fs::perms::group_read);
    SetUpProgramFolder(installed_, user_, readOnly_);
    const fs::perms copied = fs::status(user_ + "Data/Ombrel_data.mdb").permissions();
    EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none);
}

TEST_F(ProgramLocation, TheUsersFilesAreNeverOverwrittenAndMissingOnesComeBack) {
    // The first run fills the user folder. The user then edits, adds and removes files, and a
    // newer database ships before the second run.
    SetUpProgramFolder(installed_, user_, readOnly_);
    ReplaceFileAtomically(user_ + "Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Mine\r\n");
    ReplaceFileAtomically(user_ + "Drawings/Mine.dat", "1/2/2003 1 2 3\r\n");
    ReplaceFileAtomically(user_ + "Drawings/New_York_Evening_Pick-3.dat", "the user's history, brought up to date");
    fs::remove(user_ + "Data/1000.Txt");
    folder_.writeFile("libexec/Halvicor/Data/Ombrel_data.mdb", "a newer shipped database");

    // The second run copies only what is missing. Edited and added files stay as the user left
    // them, the newer shipped database does not replace the user's copy, and the removed list
    // comes back.
    EXPECT_EQ(SetUpProgramFolder(installed_, user_, readOnly_), user_);
    EXPECT_EQ(ReadWholeFile(user_ + "Lottery_Set.ini"), "[PlayLottery]\r\nLotteryName=Mine\r\n");
    EXPECT_EQ(ReadWholeFile(user_ + "Drawings/Mine.dat"), "1/2/2003 1 2 3\r\n");
    EXPECT_EQ(ReadWholeFile(user_ + "Drawings/New_York_Evening_Pick-3.dat"), "the user's history, brought up to date");
    EXPECT_EQ(ReadWholeFile(user_ + "Data/Ombrel_data.mdb"), "shipped database");
    EXPECT_EQ(ReadWholeFile(user_ + "Data/1000.Txt"), "shipped list");
}

TEST(UserDataFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    {
        EnvironmentVariable dataHome("XDG_DATA_HOME", "/data/alice");
        EXPECT_EQ(UserDataFolder(), "/data/alice/Halvicor/");
    }
    EnvironmentVariable home("HOME", "/home/alice");
    // A null, empty or relative XDG_DATA_HOME is ignored alike, and each falls back to HOME plus
    // .local/share.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        EnvironmentVariable dataHome("XDG_DATA_HOME", unusable);
        EXPECT_EQ(UserDataFolder(), "/home/alice/.local/share/Halvicor/");
    }
}

TEST(ProgramFolderOfTheRun, IsTheChosenOneOnceChosen) {
    TestProgramFolder folder;  // points the executable's folder at itself
    EXPECT_EQ(ProgramFolder(), folder.path());
    // A chosen folder gains a trailing slash. Choosing the empty string returns to the
    // executable's folder.
    UseProgramFolder("/somewhere/else");
    EXPECT_EQ(ProgramFolder(), "/somewhere/else/");
    UseProgramFolder("");
    EXPECT_EQ(ProgramFolder(), folder.path());
}
