// Switching a set of files and the rows of a filters table as one step, and
// settling at start a switch that was cut short.
#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "core/datamod.h"
#include "platform/database.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

using Rows = std::vector<std::vector<FieldValue>>;

class FileSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainDb.setDatabasePath(MainDatabasePath(folder.path()));
        mainDb.open();
        folder.writeFile("set/a.txt", "old a");
        folder.writeFile("set/gone.txt", "old gone");
    }
    Rows mainRows() { return mainDb.query("select * from filters order by rowid"); }
    std::string file(const std::string& name) const { return folder.path() + "set/" + name; }
    // Stages a new a.txt and b.txt, the removal of gone.txt and new filter rows.
    void stage(FileSetSwitch& files) {
        files.write(file("a.txt"), "new a");
        files.copy(folder.path() + "Data/Tickets.Txt", file("b.txt"));
        files.remove(file("gone.txt"));
        files.keepFilterRows(mainDb.databasePath(), "filters", FiltersWorkCopyPath(folder.path()));
        mainDb.execute("update filters set Condition='changed'");
    }
    void expectOldSet(const Rows& oldRows) {
        EXPECT_EQ(ReadWholeFile(file("a.txt")), "old a");
        EXPECT_FALSE(FileExists(file("b.txt")));
        EXPECT_EQ(ReadWholeFile(file("gone.txt")), "old gone");
        EXPECT_EQ(mainRows(), oldRows);
    }

    TestProgramFolder folder;
    Connection mainDb;
};

// Ends a switch as a killed process ends it: its destructor, which would roll
// it back, never runs. It stays where the sanitized build's leak check finds
// it, for what a killed process held is no leak of the program's.
void AbandonAsKilled(std::unique_ptr<FileSetSwitch> killed) {
    static auto* const abandoned = new std::vector<std::unique_ptr<FileSetSwitch>>;  // never destroyed
    abandoned->push_back(std::move(killed));
}

}  // namespace

TEST_F(FileSwitchTest, ACompletedSwitchPutsEveryNewFileInPlace) {
    folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
    const std::vector<std::string> before = folder.files();
    {
        FileSetSwitch files(folder.path());
        stage(files);
        files.complete();
    }
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "new a");
    EXPECT_EQ(ReadWholeFile(file("b.txt")), "1k2k3ktw");
    EXPECT_FALSE(FileExists(file("gone.txt")));
    std::vector<std::string> expected = before;
    expected.push_back("set/b.txt");
    std::erase(expected, "set/gone.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.files(), expected);  // no new file beside a target, no kept rows, no journal
}

TEST_F(FileSwitchTest, ASwitchCutShortBeforeItsCompletionIsRolledBack) {
    folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
    const Rows oldRows = mainRows();
    const std::vector<std::string> before = folder.files();
    // Left by an error on the way (the switch's end), or by a killed process (the next start).
    {
        FileSetSwitch files(folder.path());
        stage(files);
    }
    expectOldSet(oldRows);
    EXPECT_EQ(folder.files(), before);

    auto killed = std::make_unique<FileSetSwitch>(folder.path());
    stage(*killed);
    AbandonAsKilled(std::move(killed));  // its process ends here, without unwinding
    EXPECT_TRUE(FileExists(folder.path() + kSwitchJournalName));
    CleanUpAtStart(folder.path());
    expectOldSet(oldRows);
    EXPECT_EQ(folder.files(), before);
}

TEST_F(FileSwitchTest, AnyByteOfANameSurvivesTheJournal) {
    const std::string odd = file("tab\tline\nfeed\r%25.txt");
    ReplaceFileAtomically(odd, "old");
    const std::vector<std::string> before = folder.files();
    auto killed = std::make_unique<FileSetSwitch>(folder.path());
    killed->write(odd, "new");
    AbandonAsKilled(std::move(killed));
    FinishInterruptedSwitch(folder.path());
    EXPECT_EQ(ReadWholeFile(odd), "old");
    EXPECT_EQ(folder.files(), before);
}

// Random bytes with no line end among them.
std::string randomBytes(size_t count) {
    std::mt19937 random(20240611);
    std::string bytes;
    while (bytes.size() < count) {
        const char c = static_cast<char>(random());
        if (c != '\r' && c != '\n') bytes += c;
    }
    return bytes;
}

TEST_F(FileSwitchTest, AJournalThatCannotBeReadIsSetAsideOnceAndSwitchesWorkAgain) {
    const std::string journal = folder.path() + kSwitchJournalName;
    const std::string aside = folder.path() + "Switch_Journal.damaged.txt";
    const std::string whole = "process\t999999\r\nfile\t" + file("a.txt.new-999999-0") + "\t" + file("a.txt") + "\r\n";
    const struct {
        const char* name;
        std::string bytes;  // "" for a folder in the journal's place
        bool unreadable = false;
    } cases[] = {
        {"random bytes", randomBytes(4096)},
        {"a record cut short", whole.substr(0, whole.size() - 7)},
        {"a record cut short after a whole one", whole + "rows\t" + mainDb.databasePath() + "\tfilters\t"},
        {"a record with one path too few", "process\t999999\r\nfile\tonly one path\r\n"},
        {"a new file named beside no target", "process\t999999\r\nfile\t" + file("x") + "\t" + file("a.txt") + "\r\n"},
        {"no process first", "complete\r\n"},
        {"an empty file", ""},
        {"a file that cannot be read", whole, true},
        {"a folder", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isFolder = std::string(c.name) == "a folder";
        if (isFolder) MakeDirectory(journal);
        else folder.writeFile(kSwitchJournalName, c.bytes);
        if (c.unreadable) SetUnreadableFileForTesting(journal);
        const std::string message = CleanUpAtStart(folder.path());
        SetUnreadableFileForTesting("");
        EXPECT_NE(message.find("\"" + journal + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("set aside as \"" + aside + "\""), std::string::npos) << message;
        EXPECT_FALSE(PathExists(journal));
        if (isFolder) EXPECT_TRUE(DirectoryExists(aside));
        else EXPECT_EQ(ReadWholeFile(aside), c.bytes);  // kept as it was

        // Told once; a switch then works.
        EXPECT_EQ(CleanUpAtStart(folder.path()), "");
        {
            FileSetSwitch files(folder.path());
            files.write(file("a.txt"), "new a");
            files.complete();
        }
        EXPECT_EQ(ReadWholeFile(file("a.txt")), "new a");
        EXPECT_FALSE(PathExists(journal));

        if (isFolder) RemoveEmptyDirectory(aside);
        else DeleteFileIfExists(aside);
        folder.writeFile("set/a.txt", "old a");
    }
}

TEST_F(FileSwitchTest, AJournalThatCannotBeReadMetByASwitchIsSetAsideAndTheNextTryWorks) {
    folder.writeFile("Switch_Journal.damaged.txt", "set aside before");
    folder.writeFile(kSwitchJournalName, randomBytes(100));
    try {
        FileSetSwitch files(folder.path());
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("set aside as \"" + folder.path() + "Switch_Journal.damaged-2.txt\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadWholeFile(folder.path() + "Switch_Journal.damaged.txt"), "set aside before");
    EXPECT_EQ(ReadWholeFile(folder.path() + "Switch_Journal.damaged-2.txt"), randomBytes(100));
    FileSetSwitch files(folder.path());
    files.write(file("a.txt"), "new a");
    files.complete();
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "new a");
}

TEST_F(FileSwitchTest, AFolderMadeForASwitchGoesWithItsRollBack) {
    const std::string made = folder.path() + "made/";
    const std::vector<std::string> before = folder.files();
    auto killed = std::make_unique<FileSetSwitch>(folder.path());
    ASSERT_TRUE(killed->makeFolder(made));
    killed->write(made + "x.txt", "new x");
    AbandonAsKilled(std::move(killed));
    CleanUpAtStart(folder.path());
    EXPECT_FALSE(DirectoryExists(made));
    EXPECT_EQ(folder.files(), before);

    // A folder that was there before stays, emptied of the new files only.
    MakeDirectory(made);
    {
        FileSetSwitch files(folder.path());
        ASSERT_TRUE(files.makeFolder(made));
        files.write(made + "x.txt", "new x");
    }
    EXPECT_TRUE(DirectoryExists(made));
    EXPECT_EQ(folder.files(), before);
}

TEST_F(FileSwitchTest, ASwitchThatARunningProcessIsMakingIsLeftToIt) {
    // Process 1 always runs: another copy of the program in the middle of a save.
    folder.writeFile("set/a.txt.new-1-0", "its new a");
    folder.writeFile(kSwitchJournalName, "process\t1\r\nfile\t" + file("a.txt.new-1-0") + "\t" + file("a.txt") + "\r\n");
    CleanUpAtStart(folder.path());
    EXPECT_EQ(ReadWholeFile(file("a.txt.new-1-0")), "its new a");
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "old a");
    EXPECT_THROW(FileSetSwitch{folder.path()}, FileError);
    EXPECT_TRUE(FileExists(folder.path() + kSwitchJournalName));
}

TEST_F(FileSwitchTest, ASwitchCutShortAfterItsCompletionIsFinished) {
    // Killed after the completion record, with a.txt still to rename and gone.txt still to remove.
    folder.writeFile("set/a.txt.new-999999-0", "new a");
    folder.writeFile("set/b.txt", "new b");  // renamed already
    folder.writeFile(kSwitchJournalName, "process\t999999\r\nfile\t" + file("a.txt.new-999999-0") + "\t" + file("a.txt") +
                                             "\r\nfile\t" + file("b.txt.new-999999-1") + "\t" + file("b.txt") +
                                             "\r\nremove\t" + file("gone.txt") + "\r\ncomplete\r\n");
    CleanUpAtStart(folder.path());
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "new a");
    EXPECT_EQ(ReadWholeFile(file("b.txt")), "new b");
    EXPECT_FALSE(FileExists(file("gone.txt")));
    EXPECT_FALSE(FileExists(folder.path() + kSwitchJournalName));
    EXPECT_FALSE(FileExists(file("a.txt.new-999999-0")));
}
