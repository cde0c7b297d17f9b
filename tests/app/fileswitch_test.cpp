// Switching a set of files and the rows of a filters table as one step, and
// settling at start a switch that was cut short: only what its journal may
// name, only while no other copy of the program holds the switch lock.
#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "core/datamod.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/textfile.h"

#include "support/plantedjournal.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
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

// Three files of the program's own stand for the files of a switch: the
// random lines ("a"), a lottery folder's project state, not there before
// ("b"), and the tickets file, which goes ("gone").
const std::string kA = "randomlines.txt";
const std::string kB = "Ohio Midday Pick-3/Current_Set.ini";
const std::string kGone = "Data/Tickets.Txt";

// Random bytes with no line end among them.
std::string RandomBytes(size_t count) {
    std::mt19937 random(20240611);
    std::string bytes;
    while (bytes.size() < count) {
        const char c = static_cast<char>(random());
        if (c != '\r' && c != '\n') bytes += c;
    }
    return bytes;
}

class FileSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainDb_.setDatabasePath(MainDatabasePath(folder_.path()));
        mainDb_.open();
        folder_.writeFile(kA, "old a");
        folder_.writeFile(kGone, "old gone");
        folder_.writeFile("source.txt", "1k2k3ktw");
        MakeDirectory(folder_.path() + "Ohio Midday Pick-3");
    }
    Rows mainRows() { return mainDb_.query("select * from filters order by rowid"); }
    std::string file(const std::string& name) const { return root() + name; }
    // The canonical program folder.
    std::string root() const { return WithTrailingSlash(CanonicalPath(folder_.path())); }
    std::string journal() const { return root() + kSwitchJournalName; }
    std::string aside() const { return root() + "Switch_Journal.damaged.txt"; }
    // A scratch name beside the file, as a switch of process 999999 makes them.
    std::string scratchBeside(const std::string& name, const std::string& token = "0123456789abcdef") const {
        return file(name) + ".new-999999-" + token;
    }
    // The files the staged switch changes, all the program's own.
    SwitchTargets targets() const { return {.ownFiles = {file(kA), file(kB), file(kGone), mainDb_.databasePath()}}; }
    // Plants a journal of this version, its head for process 999999 and `own` targets, then the steps.
    std::string plantJournal(const std::vector<std::string>& own, const std::vector<RecordLine>& steps) const {
        std::vector<RecordLine> targets;
        for (const std::string& name : own) targets.push_back({"own", {file(name)}});
        const std::string text = RecordsText(Then(JournalHead(root(), 999999, targets), steps));
        folder_.writeFile(kSwitchJournalName, text);
        return text;
    }
    // Stages a new a and b, the removal of gone and new filter rows.
    void stage(FileSetSwitch& files) {
        files.write(file(kA), "new a");
        files.copy(file("source.txt"), file(kB));
        files.remove(file(kGone));
        files.keepFilterRows(mainDb_.databasePath(), "filters", FiltersWorkCopyPath(folder_.path()));
        mainDb_.execute("update filters set Condition='changed'");
    }
    void expectOldSet(const Rows& oldRows) {
        EXPECT_EQ(ReadWholeFile(file(kA)), "old a");
        EXPECT_FALSE(FileExists(file(kB)));
        EXPECT_EQ(ReadWholeFile(file(kGone)), "old gone");
        EXPECT_EQ(mainRows(), oldRows);
    }
    // A switch works: it writes a anew.
    void expectASwitchWorks() {
        {
            FileSetSwitch files(folder_.path(), targets());
            files.write(file(kA), "new a");
            files.complete();
        }
        EXPECT_EQ(ReadWholeFile(file(kA)), "new a");
        EXPECT_FALSE(PathExists(journal()));
        folder_.writeFile(kA, "old a");
    }

    TestProgramFolder folder_;
    Connection mainDb_;
};

}  // namespace

// A copy whose start could not register its run (its run lock could not be
// held) refuses every rewrite a command holds the switch lock for and every
// switch, and says why; a process that never started a run (a tool working on
// files) holds nothing for a command, as before.
TEST_F(FileSwitchTest, ACopyWhoseRunCouldNotStartRefusesEveryRewriteAndSaysWhy) {
    const std::string runLock = file(RunLockName(::getpid()));
    ASSERT_TRUE(MakeDirectory(runLock));
    StartRunIn(folder_.path());
    const auto expectRefused = [&](const char* what, const std::function<void()>& run) {
        SCOPED_TRACE(what);
        try {
            run();
            ADD_FAILURE() << "it ran";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + runLock + "\""), std::string::npos) << e.what();
        }
    };
    expectRefused("a command's hold", [] { SwitchLock::holdForCommand(); });
    expectRefused("a switch", [&] { FileSetSwitch files(folder_.path(), targets()); });
    expectRefused("a hold of the folder's lock", [&] { SwitchLock::hold(folder_.path()); });
    expectRefused("a try to hold it", [&] { SwitchLock::tryToHold(folder_.path()); });
    EXPECT_EQ(ReadWholeFile(file(kA)), "old a");

    StartRunIn("");
    EXPECT_FALSE(SwitchLock::holdForCommand().first());
    expectASwitchWorks();
}

// A start made again in a process whose earlier start could not register its
// run is not refused for it: it settles what a switch cut short left, and
// says why its run cannot start where that is still so.
TEST_F(FileSwitchTest, AStartMadeAfterOneThatFailedStillCleansUp) {
    const std::string runLock = file(RunLockName(::getpid()));
    std::optional<LockFile> heldElsewhere = LockFile::tryToHold(runLock);
    ASSERT_TRUE(heldElsewhere);
    const std::string said = CleanUpAtStart(folder_.path());
    EXPECT_NE(said.find("\"" + runLock + "\""), std::string::npos) << said;
    ASSERT_FALSE(RunStartFailure().empty());
    EXPECT_EQ(said, NoRunRegistered(RunStartFailure()).what());  // what every refused hold says
    folder_.writeFile(kSwitchJournalName, RandomBytes(100));
    const std::string message = CleanUpAtStart(folder_.path());
    EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"" + runLock + "\""), std::string::npos) << message;
    EXPECT_EQ(message.find(kAnotherCopyAtWork), std::string::npos) << message;
    EXPECT_FALSE(PathExists(journal()));

    heldElsewhere.reset();
    EXPECT_EQ(StartAndEnd(folder_.path()), "");
    expectASwitchWorks();
}

TEST_F(FileSwitchTest, AFileOfTheProgramsOwnThatIsALinkIsNoTargetOfASwitch) {
    folder_.writeFile("elsewhere.txt", "the user's");
    std::filesystem::remove(file(kA));
    std::filesystem::create_symlink(file("elsewhere.txt"), file(kA));
    try {
        FileSetSwitch files(folder_.path(), targets());
        ADD_FAILURE() << "a switch started";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + file(kA) + "\" is a symbolic link"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(PathExists(journal()));
    EXPECT_EQ(ReadWholeFile(file("elsewhere.txt")), "the user's");
}

TEST_F(FileSwitchTest, AFileOfTheProgramsOwnMadeALinkDuringASwitchIsNotWrittenThrough) {
    folder_.writeFile("elsewhere.txt", "the user's");
    {
        FileSetSwitch files(folder_.path(), targets());
        std::filesystem::remove(file(kA));
        std::filesystem::create_symlink(file("elsewhere.txt"), file(kA));
        EXPECT_THROW(files.write(file(kA), "new a"), std::invalid_argument);
    }
    EXPECT_EQ(ReadWholeFile(file("elsewhere.txt")), "the user's");
}

TEST_F(FileSwitchTest, ACompletedSwitchPutsEveryNewFileInPlace) {
    const std::vector<std::string> before = folder_.files();
    {
        FileSetSwitch files(folder_.path(), targets());
        stage(files);
        files.complete();
    }
    EXPECT_EQ(ReadWholeFile(file(kA)), "new a");
    EXPECT_EQ(ReadWholeFile(file(kB)), "1k2k3ktw");
    EXPECT_FALSE(FileExists(file(kGone)));
    std::vector<std::string> expected = before;
    expected.push_back(kB);
    std::erase(expected, kGone);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder_.files(), expected);  // no new file beside a target, no kept rows, no journal, no lock
}

TEST_F(FileSwitchTest, ASwitchCutShortBeforeItsCompletionIsRolledBack) {
    const Rows oldRows = mainRows();
    const std::vector<std::string> before = folder_.files();
    // Left by an error on the way (the switch's end), or by a killed process (the next start).
    {
        FileSetSwitch files(folder_.path(), targets());
        stage(files);
    }
    expectOldSet(oldRows);
    EXPECT_EQ(folder_.files(), before);

    RunAsKilled(mainDb_, [&] {
        FileSetSwitch files(folder_.path(), targets());
        stage(files);
        ::_exit(0);  // killed here
    });
    EXPECT_TRUE(FileExists(journal()));
    EXPECT_EQ(StartAndEnd(folder_.path()), "");
    expectOldSet(oldRows);
    EXPECT_EQ(folder_.files(), before);
}

TEST_F(FileSwitchTest, AnyByteOfANameSurvivesTheJournal) {
    const std::string odd = "tab\tline\nfeed\r%25/";
    const std::string project = file(odd + "Week1.pr2");
    folder_.writeFile(odd + "Week1.pr2", "old");
    const std::vector<std::string> before = folder_.files();
    RunAsKilled(mainDb_, [&] {
        FileSetSwitch files(folder_.path(), {.project = project});
        files.write(project, "new");
        ::_exit(0);
    });
    EXPECT_EQ(FinishInterruptedSwitch(folder_.path()), "");
    EXPECT_EQ(ReadWholeFile(project), "old");
    EXPECT_EQ(folder_.files(), before);
}

TEST_F(FileSwitchTest, AJournalThatCannotBeReadIsSetAsideOnceAndSwitchesWorkAgain) {
    const std::string head = RecordsText(JournalHead(root(), 999999, {{"own", {file(kA)}}}));
    const std::string before = RecordLineText(BeforeRecord(file(kA)));
    enum class Put { Bytes, Folder, Fifo, Link };
    const struct {
        const char* name;
        std::string bytes;
        Put put = Put::Bytes;
    } cases[] = {
        {"random bytes", RandomBytes(4096)},
        {"a record with one path too few", head + before + "file\tonly one path\r\n"},
        {"a record of no kind a switch writes", head + "rename\t" + file(kA) + "\r\n"},
        {"a path with a bad escape", head + "remove\t" + file("a%zz.txt") + "\r\n"},
        {"a new file named beside no target", head + before + "file\t" + file("x") + "\t" + file(kA) + "\r\n"},
        {"a new file named before its target's identity",
         head + "file\t" + scratchBeside(kA) + "\t" + file(kA) + "\r\n"},
        {"a new file put in place that was never written whole",
         head + before + "file\t" + scratchBeside(kA) + "\t" + file(kA) + "\r\ncomplete\r\n"},
        {"no form first", "complete\r\n"},
        {"no targets", RecordsText(JournalHead(root(), 999999, {})) + "complete\r\n"},
        {"the completion before the last record", head + "complete\r\n" + before},
        {"a line end of no record", head + "before\t" + file(kA) + "\n\r\n"},
        {"an empty file", ""},
        {"larger than a journal can be", head + std::string(kLargestOwnRecord, 'x') + "\r\n"},
        {"a folder", "", Put::Folder},
        {"a FIFO", "", Put::Fifo},
        {"a link to the journal's bytes", head, Put::Link},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string elsewhere = folder_.path() + "elsewhere.txt";
        switch (c.put) {
            case Put::Bytes: folder_.writeFile(kSwitchJournalName, c.bytes); break;
            case Put::Folder: MakeDirectory(journal()); break;
            case Put::Fifo: ASSERT_EQ(::mkfifo(journal().c_str(), 0644), 0); break;
            case Put::Link:
                folder_.writeFile("elsewhere.txt", c.bytes);
                std::filesystem::create_symlink(elsewhere, journal());
                break;
        }
        const std::string message = StartAndEnd(folder_.path());
        EXPECT_NE(message.find("\"" + journal() + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
        EXPECT_FALSE(PathExists(journal()));
        if (c.put == Put::Bytes) {
            EXPECT_EQ(ReadWholeFile(aside()), c.bytes);  // kept as it was
        }
        EXPECT_EQ(ReadWholeFile(file(kA)), "old a");
        if (c.put == Put::Link) {
            EXPECT_EQ(ReadWholeFile(elsewhere), c.bytes);
        }

        // Told once; a switch then works.
        EXPECT_EQ(StartAndEnd(folder_.path()), "");
        expectASwitchWorks();

        std::filesystem::remove_all(aside());
        std::filesystem::remove(elsewhere);
    }
}

TEST_F(FileSwitchTest, AJournalThatCannotBeReadMetByASwitchIsSetAsideAndTheNextTryWorks) {
    folder_.writeFile("Switch_Journal.damaged.txt", "set aside before");
    folder_.writeFile(kSwitchJournalName, RandomBytes(100));
    try {
        FileSetSwitch files(folder_.path(), targets());
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("set aside as \"" + folder_.path() + "Switch_Journal.damaged-2.txt\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadWholeFile(folder_.path() + "Switch_Journal.damaged.txt"), "set aside before");
    EXPECT_EQ(ReadWholeFile(folder_.path() + "Switch_Journal.damaged-2.txt"), RandomBytes(100));
    expectASwitchWorks();
}

// A journal planted in the program folder, or one damaged into naming other
// paths, changes nothing of the user's: it is set aside whole.
TEST_F(FileSwitchTest, AJournalNamingAnythingButItsTargetsFilesIsSetAsideAndDeletesNothing) {
    const std::string user = root() + "home/me/";
    folder_.writeFile("home/me/victim.txt", "the user's");
    folder_.writeFile("home/me/Week1.pr2", "the user's project");
    folder_.writeFile("home/me/Week1/Tickets.Txt", "the user's tickets");
    folder_.writeFile("home/me/Week1/Tickets.Txt.new-999999-0123456789abcdef", "a new file");
    std::filesystem::create_directories(user + "empty");
    std::filesystem::create_directory_symlink(user, folder_.path() + "set-linked");
    const auto journalOf = [&](const std::vector<RecordLine>& targets, const std::vector<RecordLine>& steps) {
        return RecordsText(Then(JournalHead(root(), 999999, targets), steps));
    };
    const std::vector<RecordLine> project{{"project", {user + "Week1.pr2"}}};
    const std::string token = "0123456789abcdef";
    const struct {
        const char* name;
        std::string journal;
    } cases[] = {
        {"a removal of a file of no target",
         journalOf(project, {BeforeRecord(user + "victim.txt"), {"remove", {user + "victim.txt"}}, {"complete", {}}})},
        {"a folder of no target",
         journalOf(project, {{"folder", {user + "empty/", user + "empty.new-999999-" + token + "/"}}})},
        {"a user's file as a target",
         journalOf({{"own", {user + "victim.txt"}}},
                   {BeforeRecord(user + "victim.txt"), {"remove", {user + "victim.txt"}}, {"complete", {}}})},
        {"a user's folder as a project",
         journalOf({{"project", {user + "empty"}}},
                   {{"folder", {user + "empty/", user + "empty.new-999999-" + token + "/"}}})},
        {"a relative path", journalOf(project, {{"remove", {"home/me/Week1/Tickets.Txt"}}, {"complete", {}}})},
        {"a folder climbed out of", journalOf(project, {{"remove", {user + "Week1/../victim.txt"}}, {"complete", {}}})},
        {"a linked folder on the way",
         journalOf({{"project", {root() + "set-linked/Week1.pr2"}}},
                   {{"remove", {root() + "set-linked/Week1/Tickets.Txt"}}, {"complete", {}}})},
        {"a new file beside a file of no target",
         journalOf(project, {BeforeRecord(user + "victim.txt"),
                             {"file", {user + "Week1/Tickets.Txt.new-999999-" + token, user + "victim.txt"}}})},
        {"a table of no filters",
         journalOf(project, {BeforeRecord(user + "Week1/Filters_Data.mdb"),
                             {"scratch", {user + "Week1/Filters_Data.mdb.new-999999-" + token}},
                             {"rows",
                              {user + "Week1/Filters_Data.mdb", "Filters\"; drop",
                               user + "Week1/Filters_Data.mdb.new-999999-" + token}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = folder_.files();
        folder_.writeFile(kSwitchJournalName, c.journal);
        const std::string message = StartAndEnd(folder_.path());
        EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
        EXPECT_EQ(ReadWholeFile(aside()), c.journal);
        DeleteFileIfExists(aside());
        EXPECT_EQ(folder_.files(), before);
        EXPECT_TRUE(DirectoryExists(user + "empty"));
    }
}

TEST_F(FileSwitchTest, AStepOutsideTheTargetsIsRefusedBeforeItIsTaken) {
    folder_.writeFile("home/me/victim.txt", "the user's");
    const std::vector<std::string> before = folder_.files();
    {
        FileSetSwitch files(folder_.path(), {.project = folder_.path() + "home/me/Week1.pr2"});
        EXPECT_THROW(files.remove(folder_.path() + "home/me/victim.txt"), std::invalid_argument);
        EXPECT_THROW(files.write(folder_.path() + "home/me/victim.txt", "x"), std::invalid_argument);
        EXPECT_THROW(files.makeFolder(folder_.path() + "home/me/other/"), std::invalid_argument);
    }
    EXPECT_EQ(folder_.files(), before);
    // Only the program's own files, by name, are its own targets.
    for (const char* notOwn :
         {"home/me/victim.txt", "Drawings/New_York_Evening_Pick-3.dat", "MyExports/report.txt", "Data/1000.Txt",
          "Data/Current_Set.ini", "Lottery_Set.ini", "Ohio Midday Pick-3/Filters_Data.mdb"}) {
        EXPECT_THROW(FileSetSwitch(folder_.path(), {.ownFiles = {folder_.path() + notOwn}}), std::invalid_argument)
            << notOwn;
    }
    EXPECT_THROW(FileSetSwitch(folder_.path(), {.project = folder_.path() + "home/me/victim.txt"}),
                 std::invalid_argument);
    EXPECT_THROW(FileSetSwitch(folder_.path(), {}), std::invalid_argument);
}

TEST_F(FileSwitchTest, ALastRecordCutShortWasNeverActedOn) {
    // Each record is added and made durable before its step: one cut short
    // (a kill inside its write, a power cut) names a step never taken.
    for (const std::string& cut :
         {std::string("complete\r"), std::string("comp"), "rows\t" + mainDb_.databasePath() + "\tfilters\t"}) {
        SCOPED_TRACE(cut);
        const std::string staged = scratchBeside(kA);
        folder_.writeFile(staged.substr(root().size()), "new a");
        plantJournal({kA},
                     {BeforeRecord(file(kA)), {"file", {staged, file(kA)}}, MadeRecord(staged), WholeRecord(staged)});
        folder_.writeFile(kSwitchJournalName, ReadWholeFile(journal()) + cut);
        EXPECT_EQ(StartAndEnd(folder_.path()), "");
        EXPECT_EQ(ReadWholeFile(file(kA)), "old a");  // rolled back
        EXPECT_FALSE(PathExists(staged));
        EXPECT_FALSE(PathExists(journal()));
    }
}

TEST_F(FileSwitchTest, AFolderMadeForASwitchGoesWithItsRollBack) {
    const std::string project = folder_.path() + "home/me/Week1.pr2";
    const std::string made = folder_.path() + "home/me/Week1/";
    MakeDirectory(folder_.path() + "home");
    MakeDirectory(folder_.path() + "home/me");
    const std::vector<std::string> before = folder_.files();
    RunAsKilled(mainDb_, [&] {
        FileSetSwitch files(folder_.path(), {.project = project});
        if (!files.makeFolder(made)) ::_exit(1);
        files.write(made + "Tickets.Txt", "new tickets");
        ::_exit(0);
    });
    EXPECT_TRUE(FileExists(journal()));
    StartAndEnd(folder_.path());
    EXPECT_FALSE(DirectoryExists(made));
    EXPECT_EQ(folder_.files(), before);

    // A folder that was there before stays, emptied of the new files only.
    MakeDirectory(made);
    {
        FileSetSwitch files(folder_.path(), {.project = project});
        ASSERT_TRUE(files.makeFolder(made));
        files.write(made + "Tickets.Txt", "new tickets");
    }
    EXPECT_TRUE(DirectoryExists(made));
    EXPECT_EQ(folder_.files(), before);
}

// Who made a journal is told by the switch lock alone: a process id may by
// now be that of any process.
TEST_F(FileSwitchTest, AJournalOfARunningProcessIsSettledWhenNobodyHoldsTheLock) {
    // Process 1 always runs.
    const std::string staged = file(kA) + ".new-1-0123456789abcdef";
    const auto plant = [&](bool complete) {
        folder_.writeFile(staged.substr(root().size()), "its new a");
        std::vector<RecordLine> records = JournalHead(root(), 1, {{"own", {file(kA)}}});
        records = Then(records,
                       {BeforeRecord(file(kA)), {"file", {staged, file(kA)}}, MadeRecord(staged), WholeRecord(staged)});
        if (complete) records.push_back({"complete", {}});
        folder_.writeFile(kSwitchJournalName, RecordsText(records));
    };
    plant(false);
    EXPECT_EQ(StartAndEnd(folder_.path()), "");
    EXPECT_FALSE(PathExists(staged));
    EXPECT_EQ(ReadWholeFile(file(kA)), "old a");
    EXPECT_FALSE(PathExists(journal()));
    expectASwitchWorks();

    // Met by a switch, the same.
    plant(true);
    expectASwitchWorks();
    EXPECT_FALSE(PathExists(staged));
}

TEST_F(FileSwitchTest, ASwitchAnotherCopyIsMakingIsLeftToIt) {
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    mainDb_.close();
    const pid_t copy = ::fork();
    if (copy == 0) {
        // The other copy: a switch half way, held until the test says.
        char go = 0;
        try {
            FileSetSwitch files(folder_.path(), {.ownFiles = {file(kA), file(kGone)}});
            files.write(file(kA), "its new a");
            files.remove(file(kGone));
            if (::write(toParent[1], "h", 1) != 1 || ::read(toChild[0], &go, 1) != 1) ::_exit(1);
            files.complete();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    mainDb_.open();
    char held = 0;
    ASSERT_EQ(::read(toParent[0], &held, 1), 1);
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& name : folder_.files()) files[name] = ReadWholeFile(folder_.path() + name);
        return files;
    };
    const auto itsFiles = snapshot();

    EXPECT_EQ(StartAndEnd(folder_.path()), kAnotherCopyAtWork);
    EXPECT_EQ(FinishInterruptedSwitch(folder_.path()), "");
    try {
        FileSetSwitch mine(folder_.path(), targets());
        ADD_FAILURE() << "a second switch started";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), kAnotherCopyAtWork);
    }
    EXPECT_EQ(snapshot(), itsFiles);

    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int status = 0;
    ::waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadWholeFile(file(kA)), "its new a");
    EXPECT_FALSE(PathExists(file(kGone)));
    EXPECT_FALSE(PathExists(journal()));
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST_F(FileSwitchTest, ASwitchCutShortAfterItsCompletionIsFinished) {
    // Killed after the completion record, with a still to rename and gone still to remove.
    const std::string stagedA = scratchBeside(kA), stagedB = scratchBeside(kB, "fedcba9876543210");
    folder_.writeFile(stagedA.substr(root().size()), "new a");
    folder_.writeFile(stagedB.substr(root().size()), "new b");
    const RecordLine madeB = MadeRecord(stagedB), wholeB = WholeRecord(stagedB);
    std::filesystem::rename(stagedB, file(kB));  // renamed already
    plantJournal({kA, kB, kGone}, {BeforeRecord(file(kA)),
                                   {"file", {stagedA, file(kA)}},
                                   MadeRecord(stagedA),
                                   WholeRecord(stagedA),
                                   {"absent", {file(kB)}},
                                   {"file", {stagedB, file(kB)}},
                                   madeB,
                                   wholeB,
                                   BeforeRecord(file(kGone)),
                                   {"remove", {file(kGone)}},
                                   {"complete", {}}});
    EXPECT_EQ(StartAndEnd(folder_.path()), "");
    EXPECT_EQ(ReadWholeFile(file(kA)), "new a");
    EXPECT_EQ(ReadWholeFile(file(kB)), "new b");
    EXPECT_FALSE(FileExists(file(kGone)));
    EXPECT_FALSE(FileExists(journal()));
    EXPECT_FALSE(FileExists(stagedA));
}

TEST_F(FileSwitchTest, AJournalWhoseKeptRowsAreGoneIsReportedOnceAndSetAside) {
    const Rows rows = mainRows();
    const std::string kept = mainDb_.databasePath() + ".new-999999-0123456789abcdef";
    const std::string journalText = RecordsText(Then(JournalHead(root(), 999999, {{"own", {mainDb_.databasePath()}}}),
                                                     {BeforeRecord(mainDb_.databasePath()),
                                                      {"scratch", {kept}},
                                                      IdentityRecord("made", kept, {1, 2}, false),
                                                      IdentityRecord("whole", kept, {1, 2, 3, 4}, true),
                                                      {"rows", {mainDb_.databasePath(), "filters", kept}}}));
    folder_.writeFile(kSwitchJournalName, journalText);
    const std::string message = StartAndEnd(folder_.path());
    EXPECT_NE(message.find("its kept filter rows \"" + kept + "\" are gone"), std::string::npos) << message;
    EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"" + mainDb_.databasePath() + "\""), std::string::npos) << "the database may be mixed";
    EXPECT_EQ(ReadWholeFile(aside()), journalText);
    EXPECT_EQ(mainRows(), rows);
    EXPECT_EQ(StartAndEnd(folder_.path()), "");
    expectASwitchWorks();
}

// A switch cut short whose files were changed since: its journal is set aside
// whole and nothing is touched, whichever file differs from what it recorded.
TEST_F(FileSwitchTest, AnInterruptedSwitchWhoseFilesChangedSinceIsSetAsideAndTouchesNothing) {
    const auto namedScratch = [&](const std::string& name) {
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(file(name)).parent_path())) {
            if (e.path().string().starts_with(file(name) + ".new-")) return e.path().string();
        }
        return std::string();
    };
    // Another file put in the place of the one at the path, with the same bytes.
    const auto replace = [](const std::string& path) {
        std::ofstream(path + ".copy", std::ios::binary) << ReadWholeFile(path);
        std::filesystem::rename(path + ".copy", path);
    };
    const struct {
        const char* name;
        std::function<std::string()> change;  // the path it changed
    } cases[] = {
        {"a new file replaced by another of the same name and bytes",
         [&] {
             replace(namedScratch(kA));
             return namedScratch(kA);
         }},
        {"a new file that grew",
         [&] {
             std::ofstream(namedScratch(kA), std::ios::binary | std::ios::app) << "more";
             return namedScratch(kA);
         }},
        {"the kept rows replaced by another copy",
         [&] {
             replace(namedScratch("Data/Ombrel_data.mdb"));
             return namedScratch("Data/Ombrel_data.mdb");
         }},
        {"the database whose rows it changed replaced by a copy",
         [&] {
             mainDb_.close();
             replace(mainDb_.databasePath());
             mainDb_.open();
             return mainDb_.databasePath();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunAsKilled(mainDb_, [&] {
            FileSetSwitch files(folder_.path(), targets());
            stage(files);
            ::_exit(0);  // killed here
        });
        const std::string journalText = ReadWholeFile(journal());
        EXPECT_TRUE(journalText.starts_with("journal\t2\r\nprogram\t" + root() + "\r\n")) << journalText;
        const std::string changed = c.change();
        const Rows rows = mainRows();
        // Each file's bytes, by a hash (the killed switch's lock file goes with the next start).
        const auto filesNow = [&] {
            std::map<std::string, size_t> files;
            for (const std::string& name : folder_.files())
                files[name] = std::hash<std::string>{}(ReadWholeFile(folder_.path() + name));
            files.erase(kSwitchLockName);
            return files;
        };
        std::map<std::string, size_t> files = filesNow();
        files.erase(kSwitchJournalName);

        const std::string message = StartAndEnd(folder_.path());
        EXPECT_NE(message.find("names \"" + changed + "\", which is not the file its save or open"), std::string::npos)
            << message;
        EXPECT_NE(message.find("set aside as \"" + aside() + "\""), std::string::npos) << message;
        EXPECT_EQ(ReadWholeFile(aside()), journalText);
        std::map<std::string, size_t> after = filesNow();
        after.erase("Switch_Journal.damaged.txt");
        EXPECT_EQ(after, files);
        EXPECT_EQ(mainRows(), rows);

        // Put right for the next case.
        DeleteFileIfExists(aside());
        for (const std::string& name : {kA, kB, kGone, std::string("Data/Ombrel_data.mdb")}) {
            while (!namedScratch(name).empty()) DeleteFileIfExists(namedScratch(name));
        }
        mainDb_.execute("update filters set Condition=''");
    }
}
