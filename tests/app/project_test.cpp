// Projects: saving the state file, tickets, random lines and filter
// conditions beside a ".pr2" file and putting them back.
#include "app/project.h"
#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

#include "support/plantedjournal.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using Rows = std::vector<std::vector<FieldValue>>;

// The state file's bytes, with CRLF line ends. After a save, the ".pr2" file itself holds exactly
// these bytes, so a round trip compares them byte for byte.
const std::string kState = "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\ni_TotalPage=2\r\n[Select]\r\nKey=1\r\n";
const std::string kTickets = "1k2k3ktw4k5k6kyw";

class ProjectTest : public ::testing::Test {
protected:
    // Gives every file a project replaces a known content before each test. The program folder's
    // state file, tickets and random lines are written, and one filter row is made non-default, so
    // a lost or reordered row would show.
    void SetUp() override {
        mainDb_.setDatabasePath(MainDatabasePath(folder_.path()));
        mainDb_.open();
        MakeDirectory(lottery_.folder);
        MakeDirectory(projects_);
        folder_.writeFile(lottery_.name + "/Current_Set.ini", kState);
        folder_.writeFile("Data/Tickets.Txt", kTickets);
        folder_.writeFile("randomlines.txt", "1 2 3\r\n4 5 6\r\n");
        // Row 6 is the one row whose Checked and Condition differ from the rest. changeEverything
        // clears it, and a round trip must bring it back.
        mainDb_.execute("update filters set Checked='1', Condition='10-20' where ID = 6");
    }
    // Ordered by rowid so that two reads of the same rows compare equal as vectors.
    Rows mainRows() { return mainDb_.query("select * from filters order by rowid"); }
    // Everything a project replaces, changed to something else.
    void changeEverything() {
        folder_.writeFile(lottery_.name + "/Current_Set.ini", "[LotteryParam]\r\ni_TotalPage=9\r\n");
        folder_.writeFile("Data/Tickets.Txt", "9k9k9ktw");
        folder_.writeFile("randomlines.txt", "7 7 7\r\n");
        // Clears every row, including the one set in SetUp, so mainRows() differs from the saved
        // rows until an open restores them.
        mainDb_.execute("update filters set Checked='0', Condition=''");
    }
    std::string state() const { return ReadWholeFile(lottery_.folder + "Current_Set.ini"); }
    std::string tickets() const { return ReadWholeFile(lottery_.ticketsFile); }
    std::string randomLines() const { return ReadWholeFile(folder_.path() + "randomlines.txt"); }

    TestProgramFolder folder_;
    // Members are initialised in declaration order, and folder_ is declared above, so
    // folder_.path() is ready here. The same holds for lottery_ below.
    std::string projects_ = folder_.path() + "projects/";
    Connection mainDb_;
    // Passed to every save, check and apply. After ApplyProject it is left closed, as
    // SaveAndOpenRoundTrip checks.
    Connection filtersDb_;
    Lottery lottery_ = OhioPick3Lottery(folder_);
};

}  // namespace

// The extension is kept when it is ".pr2" or ".PR2"; "/p/Week1.Pr2" gets ".pr2" added. The folder
// is cut at the first dot of the file-name part only, so "/p/My.Work/p1.pr2" gives
// "/p/My.Work/p1/", not "/p/My/".
TEST(ProjectNames, TheFirstDotOfTheFileNamePartDecides) {
    const struct {
        std::string chosen, file, folder;
    } cases[] = {
        {"/p/Week1", "/p/Week1.pr2", "/p/Week1/"},
        {"/p/Week1.pr2", "/p/Week1.pr2", "/p/Week1/"},
        {"/p/Week1.PR2", "/p/Week1.PR2", "/p/Week1/"},
        {"/p/Week1.Pr2", "/p/Week1.Pr2.pr2", "/p/Week1/"},
        {"/p/My.Work/p1.pr2", "/p/My.Work/p1.pr2", "/p/My.Work/p1/"},  // two projects there keep two folders
        {"/p/My.Work/p2", "/p/My.Work/p2.pr2", "/p/My.Work/p2/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectFilePath(c.chosen), c.file) << c.chosen;
        // The folder is derived from the project file path, not from the chosen name. This way
        // "/p/Week1" and "/p/Week1.pr2" share "/p/Week1/".
        EXPECT_EQ(ProjectFolder(ProjectFilePath(c.chosen)), c.folder) << c.chosen;
    }
}

TEST_F(ProjectTest, SaveAndOpenRoundTrip) {
    const Rows filters = mainRows();
    const std::string file = ProjectFilePath(projects_ + "Week1");
    // Writes the state into the ".pr2" file and the tickets, random lines and a filters database
    // into the folder beside it.
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    EXPECT_EQ(ReadWholeFile(file), kState);
    EXPECT_EQ(ReadWholeFile(projects_ + "Week1/Tickets.Txt"), kTickets);
    EXPECT_EQ(ReadWholeFile(projects_ + "Week1/randomlines.txt"), "1 2 3\r\n4 5 6\r\n");
    EXPECT_TRUE(FileExists(projects_ + "Week1/Filters_Data.mdb"));

    // Changing everything first means the apply below has to restore each part, and an open that
    // did nothing would fail every check.
    changeEverything();
    // CheckProject reports the folder and which optional companions exist. ApplyProject then acts
    // on that result.
    const ProjectToOpen project = CheckProject(filtersDb_, file);
    EXPECT_EQ(project.folder, projects_ + "Week1/");
    EXPECT_TRUE(project.hasTickets);
    EXPECT_TRUE(project.hasRandomLines);
    ApplyProject(lottery_, mainDb_, filtersDb_, project);
    EXPECT_EQ(state(), kState);
    EXPECT_EQ(tickets(), kTickets);
    EXPECT_EQ(randomLines(), "1 2 3\r\n4 5 6\r\n");
    EXPECT_EQ(mainRows(), filters);
    EXPECT_FALSE(filtersDb_.connected());
}

TEST_F(ProjectTest, AProjectWithoutItsFiltersDatabaseChangesNothing) {
    const std::string file = ProjectFilePath(projects_ + "Week1");
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    changeEverything();
    const Rows filters = mainRows();
    const std::string stateBefore = state();

    // Without its filters database the project is refused at the check. The message has two spaces
    // after the colon.
    DeleteFileIfExists(projects_ + "Week1/Filters_Data.mdb");
    try {
        CheckProject(filtersDb_, file);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot find file:  " + projects_ + "Week1/Filters_Data.mdb");
    }
    // A file that is there but no database fails as DbError, not FileError.
    ReplaceFileAtomically(projects_ + "Week1/Filters_Data.mdb", "<html>not ours</html>");
    EXPECT_THROW(CheckProject(filtersDb_, file), DbError);
    EXPECT_THROW(CheckProject(filtersDb_, projects_ + "none.pr2"), FileError);
    // None of the three refused checks changed the program folder's state, tickets, random lines
    // or filter rows.
    EXPECT_EQ(state(), stateBefore);
    EXPECT_EQ(tickets(), "9k9k9ktw");
    EXPECT_EQ(randomLines(), "7 7 7\r\n");
    EXPECT_EQ(mainRows(), filters);
}

// A save copies only the companions that exist. An open of such a project leaves the program
// folder's own tickets and random lines as they are.
TEST_F(ProjectTest, OptionalCompanionsThatAreMissingKeepWhatIsThere) {
    DeleteFileIfExists(lottery_.ticketsFile);
    DeleteFileIfExists(folder_.path() + "randomlines.txt");
    const std::string file = ProjectFilePath(projects_ + "Bare");
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    EXPECT_FALSE(FileExists(projects_ + "Bare/Tickets.Txt"));
    EXPECT_FALSE(FileExists(projects_ + "Bare/randomlines.txt"));

    changeEverything();
    const ProjectToOpen project = CheckProject(filtersDb_, file);
    EXPECT_FALSE(project.hasTickets);
    EXPECT_FALSE(project.hasRandomLines);
    ApplyProject(lottery_, mainDb_, filtersDb_, project);
    EXPECT_EQ(state(), kState);
    EXPECT_EQ(tickets(), "9k9k9ktw");
    EXPECT_EQ(randomLines(), "7 7 7\r\n");
}

TEST_F(ProjectTest, SavingAgainLeavesNoStaleCopyBehind) {
    const std::string file = ProjectFilePath(projects_ + "Week1");
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    DeleteFileIfExists(folder_.path() + "randomlines.txt");
    // The second save finds no random lines to copy, so it removes the copy the first save made.
    // An open therefore cannot bring back lines that were gone at the last save.
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    EXPECT_FALSE(FileExists(projects_ + "Week1/randomlines.txt"));
}

TEST_F(ProjectTest, AFolderThatCannotBeMadeIsAnErrorBeforeTheProjectFileIsWritten) {
    // A file at the folder's path stops the folder from being made. The message below has no space
    // after its colon.
    folder_.writeFile("projects/Blocked", "a file where the folder would go");
    const std::string file = ProjectFilePath(projects_ + "Blocked");
    try {
        SaveProject(lottery_, mainDb_, filtersDb_, file);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create:" + projects_ + "Blocked directory.");
    }
    // The error comes before the ".pr2" file is written, so no project file is left without its
    // folder.
    EXPECT_FALSE(FileExists(file));
}

TEST_F(ProjectTest, ANameWithNothingBeforeItsFirstDotIsRefusedAndTouchesNothing) {
    // Such a project's folder would be the chosen folder itself, whose own files the save would replace.
    folder_.writeFile("projects/mine/randomlines.txt", "the user's own lines\r\n");
    folder_.writeFile("projects/mine/Tickets.Txt", "the user's own tickets");
    folder_.writeFile("projects/mine/.x.pr2", kState);
    // Taken before any attempt, so the check at the end proves the refusals wrote, renamed and
    // removed nothing.
    const std::vector<std::string> before = folder_.files();
    const auto message = [](const std::string& name) {
        return "The name \"" + name + "\" has nothing before its first \".\": choose another name.";
    };
    const struct {
        std::string chosen, savedAs;
    } cases[] = {
        {projects_ + "mine/.pr2", ".pr2"},
        {projects_ + "mine/.x.pr2", ".x.pr2.pr2"},
        {projects_ + "mine/", ".pr2"},
    };
    for (const auto& c : cases) {
        try {
            SaveProject(lottery_, mainDb_, filtersDb_, ProjectFilePath(c.chosen));
            ADD_FAILURE() << c.chosen << ": saved";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), message(c.savedAs)) << c.chosen;
        }
    }
    // An open refuses the same names, even ".x.pr2", which exists and holds a valid state.
    for (const std::string name : {".pr2", ".x.pr2"}) {
        try {
            CheckProject(filtersDb_, projects_ + "mine/" + name);
            ADD_FAILURE() << name << ": opened";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), message(name)) << name;
        }
    }
    EXPECT_EQ(folder_.files(), before);
    EXPECT_EQ(ReadWholeFile(projects_ + "mine/randomlines.txt"), "the user's own lines\r\n");
    EXPECT_EQ(ReadWholeFile(projects_ + "mine/Tickets.Txt"), "the user's own tickets");
}

TEST_F(ProjectTest, ASaveThatFailsPartWayLeavesTheOldProjectWhole) {
    const std::string file = ProjectFilePath(projects_ + "Week1");
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    // The files of the first save, kept to show the failed save added no scratch file or journal.
    const std::vector<std::string> saved = folder_.files();
    // The rows of the filters' work copy after the first save. The failed save must leave them as
    // they were.
    const Rows workCopyRows = [&] {
        Connection c;
        c.setDatabasePath(FiltersWorkCopyPath(folder_.path()));
        return c.query("select * from Filters order by rowid");
    }();

    changeEverything();
    // The tickets are copied after the save has started, so this tests a failure part way through.
    SetUnreadableFileForTesting(lottery_.ticketsFile);  // the tickets cannot be copied
    EXPECT_THROW(SaveProject(lottery_, mainDb_, filtersDb_, file), FileError);
    // An empty path turns the unreadable-file hook off again for the checks below.
    SetUnreadableFileForTesting("");
    EXPECT_EQ(ReadWholeFile(file), kState);
    EXPECT_EQ(ReadWholeFile(projects_ + "Week1/Tickets.Txt"), kTickets);
    EXPECT_EQ(ReadWholeFile(projects_ + "Week1/randomlines.txt"), "1 2 3\r\n4 5 6\r\n");
    EXPECT_EQ(folder_.files(), saved);  // no new file, no journal left
    Connection c;
    c.setDatabasePath(FiltersWorkCopyPath(folder_.path()));
    EXPECT_EQ(c.query("select * from Filters order by rowid"), workCopyRows);
}

// A copy that fails says why after its own text: the system's reason, or
// what stands in place of the file it copies.
TEST_F(ProjectTest, ACopyThatFailsSaysWhy) {
    const std::string file = ProjectFilePath(projects_ + "Week1");
    const std::string randomLines = folder_.path() + "randomlines.txt";
    const struct {
        const char* name;
        std::function<void()> plant, clear;
        std::string message;
    } cases[] = {
        {"no room for the tickets", [&] { folder_.writeFile("Data/Tickets.Txt", std::string(256 * 1024, 'w')); },
         [&] { folder_.writeFile("Data/Tickets.Txt", kTickets); },
         "Cannot copy \"" + lottery_.ticketsFile + "\" to \"" + projects_ + "Week1/Tickets.Txt\". (File too large)"},
        {"unreadable tickets", [&] { SetUnreadableFileForTesting(lottery_.ticketsFile); },
         [] { SetUnreadableFileForTesting(""); },
         "Cannot copy \"" + lottery_.ticketsFile + "\" to \"" + projects_ + "Week1/Tickets.Txt\". (Permission denied)"},
        {"random lines that are a folder",
         [&] {
             // A folder where the random lines should be gives "(a folder)" in the message, not a
             // system error text.
             std::filesystem::remove(randomLines);
             std::filesystem::create_directory(randomLines);
         },
         [&] { std::filesystem::remove(randomLines); },
         "Cannot copy \"" + randomLines + "\" to \"" + projects_ + "Week1/randomlines.txt\". (a folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        try {
            // The limit lasts only for this try block. The 256 KiB tickets (262144 bytes) exceed
            // its 65536 bytes, while the 16-byte tickets and other files of the other cases do
            // not.
            const FileSizeLimit limit(64 * 1024);
            SaveProject(lottery_, mainDb_, filtersDb_, file);
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        c.clear();
        // Every failing case leaves no project file, whichever companion failed.
        EXPECT_FALSE(FileExists(file));
    }
}

TEST_F(ProjectTest, AFirstSaveThatFailsLeavesNoProjectFolder) {
    const std::string file = ProjectFilePath(projects_ + "Week1");
    const struct {
        const char* name;
        std::function<void()> plant, clear;
    } cases[] = {
        {"a journal that cannot be read", [&] { folder_.writeFile("Switch_Journal.txt", "file\tcut"); }, [] {}},
        {"the tickets cannot be copied", [&] { SetUnreadableFileForTesting(lottery_.ticketsFile); },
         [] { SetUnreadableFileForTesting(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the plant, so the journal planted in the first case is not counted.
        const std::vector<std::string> before = folder_.files();
        c.plant();
        EXPECT_THROW(SaveProject(lottery_, mainDb_, filtersDb_, file), FileError);
        c.clear();
        EXPECT_FALSE(DirectoryExists(projects_ + "Week1"));
        EXPECT_FALSE(FileExists(file));
        // The unreadable journal is set aside under this name. Removing it lets the file list
        // match the one taken before. In the tickets case there is nothing to remove.
        DeleteFileIfExists(folder_.path() + "Switch_Journal.damaged.txt");
        EXPECT_EQ(folder_.files(), before);
    }
    // The journal set aside, the next try saves.
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    // The save after both failures succeeds, so neither the set-aside journal nor the reset hook
    // stops a later save.
    EXPECT_EQ(ReadWholeFile(file), kState);
    EXPECT_EQ(ReadWholeFile(projects_ + "Week1/Tickets.Txt"), kTickets);
}

// A journal left in the program folder stops no save for good: neither one
// that names a process that runs (its id taken by now by another process; no
// copy holds the switch lock), nor one whose kept rows are gone, nor one of
// the earlier form.
TEST_F(ProjectTest, AJournalLeftBehindStopsNoSave) {
    const std::string file = ProjectFilePath(projects_ + "Week1");
    // Canonical and with a trailing slash, as the planted heads and the paths the clean-up names
    // must be for the comparisons to hold.
    const std::string root = WithTrailingSlash(CanonicalPath(folder_.path()));
    const std::string workCopy = FiltersWorkCopyPath(root);
    const std::string mainDatabase = MainDatabasePath(root);
    // A kept-rows file of process 999999. No such file is written, which makes its rows "gone".
    const std::string kept = mainDatabase + ".new-999999-0123456789abcdef";
    // A new file named for process 1. Each case writes it fresh, and whether the clean-up removes
    // it is checked below.
    const std::string staged = workCopy + ".new-1-0123456789abcdef";
    const std::string aside = root + "Switch_Journal.damaged.txt";
    // A journal of this version: a head for this folder and process that owns one target, followed
    // by the steps.
    const auto journalOf = [&](int process, const std::string& own, const std::vector<RecordLine>& steps) {
        return RecordsText(Then(JournalHead(root, process, {{"own", {own}}}), steps));
    };
    const std::vector<RecordLine> keptRows{BeforeRecord(mainDatabase),
                                           {"scratch", {kept}},
                                           IdentityRecord("made", kept, {1, 2}, false),
                                           IdentityRecord("whole", kept, {1, 2, 3, 4}, true),
                                           {"rows", {mainDatabase, "filters", kept}}};
    // One "file" step in the earlier form, naming the new file and the file it would replace.
    const std::string earlierNewFile = "file\t" + staged + "\t" + workCopy + "\r\n";
    const struct {
        const char* name;
        std::function<std::string()> journal;
        bool setAside;
    } cases[] = {
        {"a journal of process 1, which always runs",
         [&] {
             return journalOf(1, workCopy, {BeforeRecord(workCopy), {"file", {staged, workCopy}}, MadeRecord(staged)});
         },
         false},
        {"a journal of process 1 of the earlier form",
         [&] { return "process\t1\r\nown\t" + workCopy + "\r\n" + earlierNewFile; }, true},
        {"a journal whose kept rows are gone", [&] { return journalOf(999999, mainDatabase, keptRows); }, true},
        {"a journal of the earlier form whose kept rows are gone",
         [&] {
             return "process\t999999\r\nscratch\t" + kept + "\r\nrows\t" + mainDatabase + "\tfilters\t" + kept + "\r\n";
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The staged path starts with root, so the part after root is the path writeFile expects
        // inside the folder.
        folder_.writeFile(staged.substr(root.size()), "its new copy");
        folder_.writeFile(kSwitchJournalName, c.journal());
        const std::string message = CleanUpAtStart(folder_.path());
        // Ends the run the clean-up began, as a copy does at its exit.
        StartRunIn("");
        // Only the three journals expected to be set aside produce the set-aside message. The
        // process-1 journal of this version is acted on instead.
        EXPECT_EQ(message.find("set aside as \"" + aside + "\"") != std::string::npos, c.setAside) << message;
        // The journal is gone in every case, whether it was acted on or set aside.
        EXPECT_FALSE(PathExists(folder_.path() + kSwitchJournalName));
        // A new file is removed only by a journal of this version that names it.
        EXPECT_EQ(PathExists(staged), c.setAside);
        EXPECT_EQ(CleanUpAtStart(folder_.path()), "");  // told once
        StartRunIn("");

        // After the clean-up, the save works whatever the journal was.
        SaveProject(lottery_, mainDb_, filtersDb_, file);
        EXPECT_EQ(ReadWholeFile(file), kState);
        EXPECT_EQ(ReadWholeFile(projects_ + "Week1/Tickets.Txt"), kTickets);
        DeleteFileIfExists(aside);
        DeleteFileIfExists(staged);
    }
}

// A save holds the switch lock while it fills the filters' work copy, and an
// open while it replaces the filter conditions, both of which take the lock
// too: within the copy whose run the folder is, the holds nest. A save or an
// open does not start inside another hold of its own copy.
TEST_F(ProjectTest, ASaveAndAnOpenNestTheSwitchLocksHoldsOfTheirCopy) {
    // Makes this process the copy whose run the folder is. Only then do the save's and open's lock
    // holds nest instead of failing.
    StartRunIn(folder_.path());
    const Rows filters = mainRows();
    const std::string file = ProjectFilePath(projects_ + "Week1");
    SaveProject(lottery_, mainDb_, filtersDb_, file);
    EXPECT_EQ(ReadWholeFile(projects_ + "Week1/Tickets.Txt"), kTickets);
    changeEverything();
    ApplyProject(lottery_, mainDb_, filtersDb_, CheckProject(filtersDb_, file));
    EXPECT_EQ(tickets(), kTickets);
    EXPECT_EQ(mainRows(), filters);
    // After the save and the open, no lock file is left, so every hold they took was let go.
    EXPECT_FALSE(PathExists(folder_.path() + kSwitchLockName));  // let go

    {
        // While this copy holds the lock for a command, a save does not start and throws
        // std::logic_error. The hold ends with the block.
        const SwitchLock command = SwitchLock::holdForCommand();
        EXPECT_THROW(SaveProject(lottery_, mainDb_, filtersDb_, file), std::logic_error);
    }
    // Ends the run begun at the top of the test.
    StartRunIn("");
}
