// Switching a set of files and the rows of a filters table as one step, and
// settling at start a switch that was cut short: only what its journal may
// name, only while no other copy of the program holds the switch lock.
#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "core/datamod.h"
#include "platform/database.h"
#include "platform/process.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Rows = std::vector<std::vector<FieldValue>>;

// The start of a copy of the program, whose run then ends as at its exit
// (its run lock goes with it).
std::string StartAndEnd(const std::string& programFolder) {
    const std::string message = CleanUpAtStart(programFolder);
    StartRunIn("");
    return message;
}

// Runs `steps` in a child process that ends as a killed one does: without
// unwinding, so that a switch it makes is neither completed nor rolled back,
// and with nothing of it held any more (its locks go with it). The test's
// connection is closed around the fork; the child opens its own.
void RunAsKilled(Connection& db, const std::function<void()>& steps) {
    db.close();
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            db.open();
            steps();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    db.open();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's steps failed";
}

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
    std::string journal() const { return folder.path() + kSwitchJournalName; }
    std::string aside() const { return folder.path() + "Switch_Journal.damaged.txt"; }
    // The files the staged switch changes, all the program's own.
    SwitchTargets targets() const {
        return {.ownFiles = {file("a.txt"), file("b.txt"), file("gone.txt"), mainDb.databasePath()}};
    }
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
    // A switch works: it writes a.txt anew.
    void expectASwitchWorks() {
        {
            FileSetSwitch files(folder.path(), targets());
            files.write(file("a.txt"), "new a");
            files.complete();
        }
        EXPECT_EQ(ReadWholeFile(file("a.txt")), "new a");
        EXPECT_FALSE(PathExists(journal()));
        folder.writeFile("set/a.txt", "old a");
    }

    TestProgramFolder folder;
    Connection mainDb;
};

}  // namespace

TEST_F(FileSwitchTest, ACompletedSwitchPutsEveryNewFileInPlace) {
    folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
    const std::vector<std::string> before = folder.files();
    {
        FileSetSwitch files(folder.path(), targets());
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
    EXPECT_EQ(folder.files(), expected);  // no new file beside a target, no kept rows, no journal, no lock
}

TEST_F(FileSwitchTest, ASwitchCutShortBeforeItsCompletionIsRolledBack) {
    folder.writeFile("Data/Tickets.Txt", "1k2k3ktw");
    const Rows oldRows = mainRows();
    const std::vector<std::string> before = folder.files();
    // Left by an error on the way (the switch's end), or by a killed process (the next start).
    {
        FileSetSwitch files(folder.path(), targets());
        stage(files);
    }
    expectOldSet(oldRows);
    EXPECT_EQ(folder.files(), before);

    RunAsKilled(mainDb, [&] {
        FileSetSwitch files(folder.path(), targets());
        stage(files);
        ::_exit(0);  // killed here
    });
    EXPECT_TRUE(FileExists(journal()));
    EXPECT_EQ(StartAndEnd(folder.path()), "");
    expectOldSet(oldRows);
    EXPECT_EQ(folder.files(), before);
}

TEST_F(FileSwitchTest, AnyByteOfANameSurvivesTheJournal) {
    const std::string odd = file("tab\tline\nfeed\r%25.txt");
    ReplaceFileAtomically(odd, "old");
    const std::vector<std::string> before = folder.files();
    RunAsKilled(mainDb, [&] {
        FileSetSwitch files(folder.path(), {.ownFiles = {odd}});
        files.write(odd, "new");
        ::_exit(0);
    });
    EXPECT_EQ(FinishInterruptedSwitch(folder.path()), "");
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
    const std::string head = "process\t999999\r\nown\t" + file("a.txt") + "\r\n";
    enum class Put { Bytes, Folder, Fifo, Link };
    const struct {
        const char* name;
        std::string bytes;
        Put put = Put::Bytes;
    } cases[] = {
        {"random bytes", randomBytes(4096)},
        {"a record with one path too few", "process\t999999\r\nfile\tonly one path\r\n"},
        {"a record of no kind a switch writes", head + "rename\t" + file("a.txt") + "\r\n"},
        {"a path with a bad escape", head + "remove\t" + file("a%zz.txt") + "\r\n"},
        {"a new file named beside no target", head + "file\t" + file("x") + "\t" + file("a.txt") + "\r\n"},
        {"no process first", "complete\r\n"},
        {"the completion before the last record", head + "complete\r\nremove\t" + file("a.txt") + "\r\n"},
        {"an empty file", ""},
        {"larger than a journal can be", head + std::string(kLargestOwnRecord, 'x') + "\r\n"},
        {"a folder", "", Put::Folder},
        {"a FIFO", "", Put::Fifo},
        {"a link to the journal's bytes", head, Put::Link},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string elsewhere = folder.path() + "elsewhere.txt";
        switch (c.put) {
            case Put::Bytes: folder.writeFile(kSwitchJournalName, c.bytes); break;
            case Put::Folder: MakeDirectory(journal()); break;
            case Put::Fifo: ASSERT_EQ(::mkfifo(journal().c_str(), 0644), 0); break;
            case Put::Link:
                folder.writeFile("elsewhere.txt", c.bytes);
                std::filesystem::create_symlink(elsewhere, journal());
                break;
        }
        const std::string message = StartAndEnd(folder.path());
        EXPECT_NE(message.find("\"" + journal() + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
        EXPECT_FALSE(PathExists(journal()));
        if (c.put == Put::Bytes) {
            EXPECT_EQ(ReadWholeFile(aside()), c.bytes);  // kept as it was
        }
        EXPECT_EQ(ReadWholeFile(file("a.txt")), "old a");
        if (c.put == Put::Link) {
            EXPECT_EQ(ReadWholeFile(elsewhere), c.bytes);
        }

        // Told once; a switch then works.
        EXPECT_EQ(StartAndEnd(folder.path()), "");
        expectASwitchWorks();

        std::filesystem::remove_all(aside());
        std::filesystem::remove(elsewhere);
    }
}

TEST_F(FileSwitchTest, AJournalThatCannotBeReadMetByASwitchIsSetAsideAndTheNextTryWorks) {
    folder.writeFile("Switch_Journal.damaged.txt", "set aside before");
    folder.writeFile(kSwitchJournalName, randomBytes(100));
    try {
        FileSetSwitch files(folder.path(), targets());
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("set aside as \"" + folder.path() + "Switch_Journal.damaged-2.txt\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadWholeFile(folder.path() + "Switch_Journal.damaged.txt"), "set aside before");
    EXPECT_EQ(ReadWholeFile(folder.path() + "Switch_Journal.damaged-2.txt"), randomBytes(100));
    expectASwitchWorks();
}

// A journal planted in the program folder, or one damaged into naming other
// paths, changes nothing of the user's: it is set aside whole.
TEST_F(FileSwitchTest, AJournalNamingAnythingButItsTargetsFilesIsSetAsideAndDeletesNothing) {
    const std::string user = folder.path() + "home/me/";
    folder.writeFile("home/me/victim.txt", "the user's");
    folder.writeFile("home/me/Week1.pr2", "the user's project");
    folder.writeFile("home/me/Week1/Tickets.Txt", "the user's tickets");
    folder.writeFile("home/me/Week1/Tickets.Txt.new-999999-0", "a new file");
    std::filesystem::create_directories(user + "empty");
    std::filesystem::create_directory_symlink(user, folder.path() + "set/linked");
    const std::string project = "process\t999999\r\nproject\t" + user + "Week1.pr2\r\n";
    const struct {
        const char* name;
        std::string journal;
    } cases[] = {
        {"a removal of a file of no target", project + "remove\t" + user + "victim.txt\r\ncomplete\r\n"},
        {"a folder of no target", project + "folder\t" + user + "empty/\r\n"},
        {"a user's file as a target",
         "process\t999999\r\nown\t" + user + "victim.txt\r\nremove\t" + user + "victim.txt\r\ncomplete\r\n"},
        {"a user's folder as a project",
         "process\t999999\r\nproject\t" + user + "empty\r\nfolder\t" + user + "empty/\r\n"},
        {"a relative path", project + "remove\thome/me/Week1/Tickets.Txt\r\ncomplete\r\n"},
        {"a folder climbed out of", project + "remove\t" + user + "Week1/../victim.txt\r\ncomplete\r\n"},
        {"a linked folder on the way", "process\t999999\r\nproject\t" + file("linked/Week1.pr2") + "\r\nremove\t" +
                                           file("linked/Week1/Tickets.Txt") + "\r\ncomplete\r\n"},
        {"a new file beside a file of no target",
         project + "file\t" + user + "Week1/Tickets.Txt.new-999999-0\t" + user + "victim.txt\r\ncomplete\r\n"},
        {"a table of no filters", project + "rows\t" + user + "Week1/Filters_Data.mdb\tFilters\"; drop\t" + user +
                                      "Week1/Filters_Data.mdb.new-999999-1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = folder.files();
        folder.writeFile(kSwitchJournalName, c.journal);
        const std::string message = StartAndEnd(folder.path());
        EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
        EXPECT_EQ(ReadWholeFile(aside()), c.journal);
        DeleteFileIfExists(aside());
        EXPECT_EQ(folder.files(), before);
        EXPECT_TRUE(DirectoryExists(user + "empty"));
    }
    // A journal of the previous version names no targets: its removals and
    // folders are passed over, its scratch files alone acted on.
    folder.writeFile(kSwitchJournalName, "process\t999999\r\nremove\t" + user + "victim.txt\r\nfolder\t" + user +
                                             "empty/\r\nfile\t" + user + "Week1/Tickets.Txt.new-999999-0\t" + user +
                                             "Week1/Tickets.Txt\r\n");
    EXPECT_EQ(StartAndEnd(folder.path()), "");
    EXPECT_FALSE(PathExists(journal()));
    EXPECT_EQ(ReadWholeFile(user + "victim.txt"), "the user's");
    EXPECT_TRUE(DirectoryExists(user + "empty"));
    EXPECT_EQ(ReadWholeFile(user + "Week1/Tickets.Txt"), "the user's tickets");
    EXPECT_FALSE(PathExists(user + "Week1/Tickets.Txt.new-999999-0"));  // rolled back
}

TEST_F(FileSwitchTest, AStepOutsideTheTargetsIsRefusedBeforeItIsTaken) {
    folder.writeFile("home/me/victim.txt", "the user's");
    const std::vector<std::string> before = folder.files();
    {
        FileSetSwitch files(folder.path(), {.project = folder.path() + "home/me/Week1.pr2"});
        EXPECT_THROW(files.remove(folder.path() + "home/me/victim.txt"), std::invalid_argument);
        EXPECT_THROW(files.write(folder.path() + "home/me/victim.txt", "x"), std::invalid_argument);
        EXPECT_THROW(files.makeFolder(folder.path() + "home/me/other/"), std::invalid_argument);
    }
    EXPECT_EQ(folder.files(), before);
    EXPECT_THROW(FileSetSwitch(folder.path(), {.ownFiles = {folder.path() + "home/me/victim.txt"}}),
                 std::invalid_argument);
    EXPECT_THROW(FileSetSwitch(folder.path(), {.project = folder.path() + "home/me/victim.txt"}),
                 std::invalid_argument);
}

TEST_F(FileSwitchTest, ALastRecordCutShortWasNeverActedOn) {
    // Each record is added and made durable before its step: one cut short
    // (a kill inside its write, a power cut) names a step never taken.
    folder.writeFile("set/a.txt.new-999999-0", "new a");
    const std::string whole = "process\t999999\r\nown\t" + file("a.txt") + "\r\nown\t" + mainDb.databasePath() +
                              "\r\nfile\t" + file("a.txt.new-999999-0") + "\t" + file("a.txt") + "\r\n";
    for (const std::string& cut :
         {std::string("complete\r"), std::string("comp"), "rows\t" + mainDb.databasePath() + "\tfilters\t"}) {
        SCOPED_TRACE(cut);
        folder.writeFile("set/a.txt.new-999999-0", "new a");
        folder.writeFile(kSwitchJournalName, whole + cut);
        EXPECT_EQ(StartAndEnd(folder.path()), "");
        EXPECT_EQ(ReadWholeFile(file("a.txt")), "old a");  // rolled back
        EXPECT_FALSE(PathExists(file("a.txt.new-999999-0")));
        EXPECT_FALSE(PathExists(journal()));
    }
}

TEST_F(FileSwitchTest, AFolderMadeForASwitchGoesWithItsRollBack) {
    const std::string project = folder.path() + "home/me/Week1.pr2";
    const std::string made = folder.path() + "home/me/Week1/";
    MakeDirectory(folder.path() + "home");
    MakeDirectory(folder.path() + "home/me");
    const std::vector<std::string> before = folder.files();
    RunAsKilled(mainDb, [&] {
        FileSetSwitch files(folder.path(), {.project = project});
        if (!files.makeFolder(made)) ::_exit(1);
        files.write(made + "Tickets.Txt", "new tickets");
        ::_exit(0);
    });
    EXPECT_TRUE(FileExists(journal()));
    StartAndEnd(folder.path());
    EXPECT_FALSE(DirectoryExists(made));
    EXPECT_EQ(folder.files(), before);

    // A folder that was there before stays, emptied of the new files only.
    MakeDirectory(made);
    {
        FileSetSwitch files(folder.path(), {.project = project});
        ASSERT_TRUE(files.makeFolder(made));
        files.write(made + "Tickets.Txt", "new tickets");
    }
    EXPECT_TRUE(DirectoryExists(made));
    EXPECT_EQ(folder.files(), before);
}

// Who made a journal is told by the switch lock alone: a process id may by
// now be that of any process.
TEST_F(FileSwitchTest, AJournalOfARunningProcessIsSettledWhenNobodyHoldsTheLock) {
    // Process 1 always runs.
    folder.writeFile("set/a.txt.new-1-0", "its new a");
    const std::string journalText =
        "process\t1\r\nown\t" + file("a.txt") + "\r\nfile\t" + file("a.txt.new-1-0") + "\t" + file("a.txt") + "\r\n";
    folder.writeFile(kSwitchJournalName, journalText);
    EXPECT_EQ(StartAndEnd(folder.path()), "");
    EXPECT_FALSE(PathExists(file("a.txt.new-1-0")));
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "old a");
    EXPECT_FALSE(PathExists(journal()));
    expectASwitchWorks();

    // Met by a switch, the same.
    folder.writeFile("set/a.txt.new-1-0", "its new a");
    folder.writeFile(kSwitchJournalName, journalText + "complete\r\n");
    expectASwitchWorks();
    EXPECT_FALSE(PathExists(file("a.txt.new-1-0")));
}

TEST_F(FileSwitchTest, ASwitchAnotherCopyIsMakingIsLeftToIt) {
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    mainDb.close();
    const pid_t copy = ::fork();
    if (copy == 0) {
        // The other copy: a switch half way, held until the test says.
        char go = 0;
        try {
            FileSetSwitch files(folder.path(), {.ownFiles = {file("a.txt"), file("gone.txt")}});
            files.write(file("a.txt"), "its new a");
            files.remove(file("gone.txt"));
            if (::write(toParent[1], "h", 1) != 1 || ::read(toChild[0], &go, 1) != 1) ::_exit(1);
            files.complete();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    mainDb.open();
    char held = 0;
    ASSERT_EQ(::read(toParent[0], &held, 1), 1);
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& name : folder.files()) files[name] = ReadWholeFile(folder.path() + name);
        return files;
    };
    const auto itsFiles = snapshot();

    EXPECT_EQ(StartAndEnd(folder.path()), kAnotherCopyAtWork);
    EXPECT_EQ(FinishInterruptedSwitch(folder.path()), "");
    try {
        FileSetSwitch mine(folder.path(), targets());
        ADD_FAILURE() << "a second switch started";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), kAnotherCopyAtWork);
    }
    EXPECT_EQ(snapshot(), itsFiles);

    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int status = 0;
    ::waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "its new a");
    EXPECT_FALSE(PathExists(file("gone.txt")));
    EXPECT_FALSE(PathExists(journal()));
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST_F(FileSwitchTest, ASwitchCutShortAfterItsCompletionIsFinished) {
    // Killed after the completion record, with a.txt still to rename and gone.txt still to remove.
    folder.writeFile("set/a.txt.new-999999-0", "new a");
    folder.writeFile("set/b.txt", "new b");  // renamed already
    folder.writeFile(kSwitchJournalName, "process\t999999\r\nown\t" + file("a.txt") + "\r\nown\t" + file("b.txt") +
                                             "\r\nown\t" + file("gone.txt") + "\r\nfile\t" +
                                             file("a.txt.new-999999-0") + "\t" + file("a.txt") + "\r\nfile\t" +
                                             file("b.txt.new-999999-1") + "\t" + file("b.txt") + "\r\nremove\t" +
                                             file("gone.txt") + "\r\ncomplete\r\n");
    EXPECT_EQ(StartAndEnd(folder.path()), "");
    EXPECT_EQ(ReadWholeFile(file("a.txt")), "new a");
    EXPECT_EQ(ReadWholeFile(file("b.txt")), "new b");
    EXPECT_FALSE(FileExists(file("gone.txt")));
    EXPECT_FALSE(FileExists(journal()));
    EXPECT_FALSE(FileExists(file("a.txt.new-999999-0")));
}

TEST_F(FileSwitchTest, AJournalWhoseKeptRowsAreGoneIsReportedOnceAndSetAside) {
    const Rows rows = mainRows();
    const std::string kept = mainDb.databasePath() + ".new-999999-1";
    const std::string journalText = "process\t999999\r\nown\t" + mainDb.databasePath() + "\r\nscratch\t" + kept +
                                    "\r\nrows\t" + mainDb.databasePath() + "\tfilters\t" + kept + "\r\n";
    folder.writeFile(kSwitchJournalName, journalText);
    const std::string message = StartAndEnd(folder.path());
    EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
    EXPECT_EQ(ReadWholeFile(aside()), journalText);
    EXPECT_EQ(mainRows(), rows);
    EXPECT_EQ(StartAndEnd(folder.path()), "");
    expectASwitchWorks();
}
