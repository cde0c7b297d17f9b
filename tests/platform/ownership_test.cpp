// Who owns the program's scratch files, and what the start-up clean-up
// trusts: lock files held for a copy's whole run decide, never a process id;
// the records the start reads and the paths they name are checked before
// anything is removed.
#include "platform/lockfile.h"
#include "platform/ownfiles.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/scratchfiles.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended: a child that exits at once, reaped.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Another copy of the program, at work in the folder: a child process that
// started its run there, until the object goes.
class CopyAtWork {
public:
    explicit CopyAtWork(const std::string& programFolder) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(end_) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            StartRunIn(programFolder);
            char byte = 0;
            if (::write(ready[1], "r", 1) != 1 || ::read(end_[0], &byte, 1) < 0) ::_exit(1);
            ::_exit(0);
        }
        char byte = 0;
        if (::read(ready[0], &byte, 1) != 1) throw std::runtime_error("the copy did not start");
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~CopyAtWork() {
        if (::write(end_[1], "e", 1) != 1) ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ::close(end_[0]);
        ::close(end_[1]);
    }
    CopyAtWork(const CopyAtWork&) = delete;
    CopyAtWork& operator=(const CopyAtWork&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    int end_[2] = {-1, -1};
};

class OwnershipTest : public ::testing::Test {
protected:
    void TearDown() override { StartRunIn(""); }
    std::string file(const std::string& name) const { return folder.path() + name; }
    // The canonical form of a path in the folder.
    std::string canonical(const std::string& name) const { return CanonicalPath(folder.path()) + name; }

    TestProgramFolder folder;
};

}  // namespace

TEST_F(OwnershipTest, ACanonicalPathHasNoLinkOnTheWayToItsLastName) {
    fs::create_directories(file("real/sub"));
    fs::create_directory_symlink(file("real"), file("link"));
    const struct {
        std::string path, canonical;
        bool isCanonical;
    } cases[] = {
        {file("real/x"), canonical("real/x"), true},
        {file("link/x"), canonical("real/x"), false},
        {file("link"), canonical("link"), true},  // the last name is kept, link or not
        {file("real/../real/x"), canonical("real/x"), false},
        {file("real/./x"), canonical("real/x"), false},
        {file("real//x"), canonical("real/x"), false},
        {file("real/sub/.."), canonical("real"), false},
        {file("real/sub/"), canonical("real/sub/"), true},
        {file("missing/deeper/x"), canonical("missing/deeper/x"), true},
        {file("link/missing/x"), canonical("real/missing/x"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanonicalPath(c.path), c.canonical) << c.path;
        EXPECT_EQ(IsCanonicalPath(c.path), c.isCanonical && c.path == c.canonical) << c.path;
    }
    EXPECT_FALSE(IsCanonicalPath("real/x"));  // relative
    EXPECT_EQ(CanonicalPath("x"), WithTrailingSlash(CanonicalPath(fs::current_path().string())) + "x");
}

TEST_F(OwnershipTest, OnlyAFileWithinItsCapIsReadAsARecordWithoutWaiting) {
    folder.writeFile("record", "12345");
    EXPECT_EQ(ReadOwnRecord(file("record"), 5).state, OwnRecord::State::Read);
    EXPECT_EQ(ReadOwnRecord(file("record"), 5).bytes, "12345");
    EXPECT_EQ(ReadOwnRecord(file("record"), 4).state, OwnRecord::State::Unfit);
    EXPECT_EQ(ReadOwnRecord(file("missing"), 5).state, OwnRecord::State::Missing);
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0644), 0);
    EXPECT_EQ(ReadOwnRecord(file("fifo"), 5).state, OwnRecord::State::Unfit);  // returns at once
    fs::create_symlink(file("record"), file("link"));
    EXPECT_EQ(ReadOwnRecord(file("link"), 5).state, OwnRecord::State::Unfit);
    EXPECT_EQ(ReadOwnRecord(file("Data"), 5).state, OwnRecord::State::Unfit);
    EXPECT_EQ(ReadOwnRecord("/dev/zero", 5).state, OwnRecord::State::Unfit);

    EXPECT_EQ(SetAside(file("record")), file("record.damaged"));
    folder.writeFile("record", "again");
    EXPECT_EQ(SetAside(file("record")), file("record.damaged-2"));
    EXPECT_EQ(SetAside(file("fifo")), file("fifo.damaged"));
    EXPECT_EQ(ReadWholeFile(file("record.damaged")), "12345");
}

TEST_F(OwnershipTest, ANamedPathIsActedOnInItsOwnFolderNeverThroughALink) {
    folder.writeFile("real/x", "x");
    folder.writeFile("victim", "the user's");
    fs::create_directories(file("real/empty"));
    fs::create_directories(file("real/full/inside"));
    fs::create_directory_symlink(file("real"), file("link"));
    fs::create_symlink(file("victim"), file("real/to-victim"));
    fs::create_directory_symlink(file("real/empty"), file("real/to-empty"));

    EXPECT_FALSE(RemoveCheckedFile(file("link/x")));               // a linked folder on the way
    EXPECT_FALSE(RemoveCheckedFile(canonical("real/to-victim")));  // a link, not a file
    EXPECT_FALSE(RemoveCheckedFile(canonical("real/empty")));
    EXPECT_TRUE(RemoveCheckedEntry(canonical("real/to-victim")));  // the link goes, not what it leads to
    EXPECT_EQ(ReadWholeFile(file("victim")), "the user's");
    EXPECT_FALSE(RemoveCheckedEmptyFolder(canonical("real/to-empty")));
    EXPECT_FALSE(RemoveCheckedEmptyFolder(canonical("real/full")));
    EXPECT_FALSE(RemoveCheckedEmptyFolder(file("link/empty")));
    EXPECT_TRUE(FileExists(file("real/x")));
    EXPECT_TRUE(DirectoryExists(file("real/empty")));

    EXPECT_TRUE(RemoveCheckedFile(canonical("real/x")));
    EXPECT_TRUE(RemoveCheckedEmptyFolder(canonical("real/empty")));
    EXPECT_FALSE(PathExists(file("real/x")));
    EXPECT_FALSE(PathExists(file("real/empty")));
}

TEST_F(OwnershipTest, ALockIsHeldByOneOpenAtATimeAndItsFileGoesWithIt) {
    const std::string path = file("Lock");
    {
        std::optional<LockFile> held = LockFile::TryToHold(path);
        ASSERT_TRUE(held);
        EXPECT_FALSE(LockFile::TryToHold(path));  // another open, even in this process
        EXPECT_TRUE(FileExists(path));
    }
    EXPECT_FALSE(PathExists(path));
    EXPECT_TRUE(LockFile::TryToHold(path));

    MakeDirectory(file("folder"));
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0644), 0);
    fs::create_symlink(file("elsewhere"), file("link"));
    for (const char* other : {"folder", "fifo", "link"})
        EXPECT_THROW(LockFile::TryToHold(file(other)), FileError) << other;
    EXPECT_FALSE(PathExists(file("elsewhere")));
}

TEST_F(OwnershipTest, ALockGoesWithItsProcessAndIsNotHandedToProgramsItStarts) {
    const std::string path = file("Lock");
    for (const bool startsAProgram : {false, true}) {
        SCOPED_TRACE(startsAProgram ? "a program started" : "killed");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            std::optional<LockFile> held = LockFile::TryToHold(path);
            if (!held || ::write(ready[1], "h", 1) != 1) ::_exit(1);
            if (startsAProgram) ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::pause();
            ::_exit(1);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        if (!startsAProgram) {
            EXPECT_FALSE(LockFile::TryToHold(path));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        // Let go at the kill, or once the program replaced the child.
        bool taken = false;
        for (int i = 0; i < 500 && !taken; ++i) {
            taken = LockFile::TryToHold(path).has_value();
            if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(taken);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
    }
}

TEST_F(OwnershipTest, TheSwitchLocksHoldsNestWithinACopyAndRefuseAnother) {
    const std::string lockFile = file(kSwitchLockName);
    {
        const SwitchLock outer = SwitchLock::Hold(folder.path());
        EXPECT_TRUE(outer.first());
        {
            const std::optional<SwitchLock> inner = SwitchLock::TryToHold(folder.path());
            ASSERT_TRUE(inner);
            EXPECT_FALSE(inner->first());
            // The filtering run's worker holds it on a thread of its own.
            std::thread([&] { EXPECT_FALSE(SwitchLock::Hold(folder.path()).first()); }).join();
        }
        EXPECT_FALSE(LockFile::TryToHold(lockFile));  // another copy's open of it: still held
    }
    EXPECT_FALSE(PathExists(lockFile));  // gone with the last hold

    {
        const std::optional<LockFile> anotherCopy = LockFile::TryToHold(lockFile);
        ASSERT_TRUE(anotherCopy);
        EXPECT_FALSE(SwitchLock::TryToHold(folder.path()));
        try {
            SwitchLock::Hold(folder.path());
            ADD_FAILURE() << "held while another copy holds it";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), kAnotherCopyAtWork);
        }
    }

    // A command holds the lock of its run's folder; without a run, nothing.
    EXPECT_FALSE(SwitchLock::HoldForCommand().first());
    EXPECT_FALSE(PathExists(lockFile));
    StartRunIn(folder.path());
    const SwitchLock command = SwitchLock::HoldForCommand();
    EXPECT_TRUE(command.first());
    EXPECT_TRUE(FileExists(lockFile));
}

TEST_F(OwnershipTest, ARunHasEndedWhenNobodyHoldsItsLockWhateverProcessHasItsId) {
    const std::string root = CanonicalPath(folder.path());
    {
        CopyAtWork other(folder.path());
        EXPECT_TRUE(FileExists(file(RunLockName(other.pid()))));
        EXPECT_FALSE(ClaimEndedRun(root, other.pid()));
    }
    EXPECT_FALSE(PathExists(file(RunLockName(::getpid()))));
    StartRunIn(folder.path());
    EXPECT_EQ(RunFolder(), root);
    EXPECT_TRUE(FileExists(file(RunLockName(::getpid()))));
    EXPECT_FALSE(ClaimEndedRun(root, ::getpid()));  // this process's own run
    StartRunIn("");
    EXPECT_FALSE(PathExists(file(RunLockName(::getpid()))));

    // Process 1 runs, but holds no run lock here; a killed copy's lock file stays behind.
    for (const pid_t ended : {pid_t{1}, EndedProcess()}) {
        folder.writeFile(RunLockName(ended), "");
        {
            std::optional<LockFile> claim = ClaimEndedRun(root, ended);
            EXPECT_TRUE(claim);
        }
        EXPECT_FALSE(PathExists(file(RunLockName(ended))));  // gone with the claim
    }
}

// A rewrite killed half way leaves "<file>.new-<pid>-<n>" beside the file.
TEST_F(OwnershipTest, ScratchFilesOfRunsThatEndedAreRemovedThoseOfCopiesAtWorkSpared) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string unlocked = "1";  // a process that runs but is no copy at work here
    CopyAtWork other(folder.path());
    const std::string atWork = std::to_string(other.pid());
    StartRunIn(folder.path());
    const std::string own = std::to_string(::getpid());
    const std::pair<std::string, bool> files[] = {
        // path, removed
        {"Data/Tickets.Txt.new-" + ended + "-0", true},
        {"Data/Filters_Data.mdb.new-" + ended + "-3-journal", true},  // SQLite's journal of a scratch database
        {"Drawings/New_York_Pick-3.dat.new-" + ended + "-12", true},
        {"Ohio Pick-3/Current_Set.ini.new-" + ended + "-1", true},  // a lottery folder
        {"Current_Set.ini.new-" + ended + "-0", true},
        {"Data/Tickets.Txt.new-" + unlocked + "-0", true},
        {RunLockName(std::stoi(ended)), true},
        {"Data/Tickets.Txt.new-" + atWork + "-0", false},
        {"Data/Tickets.Txt.new-" + own + "-3", false},
        {"Data/Tickets.Txt", false},
        {"Data/notes.new-abc-0", false},
        {"Data/notes.new-" + ended, false},
        {"Data/notes.new-" + ended + "-", false},
        {"Data/.new-" + ended + "-0", false},
        {"Data/notes.new-" + ended + "-0.bak", false},
        {"Ohio Pick-3/project/Tickets.Txt.new-" + ended + "-0", false},  // deeper than a lottery folder
    };
    for (const auto& [path, removed] : files) folder.writeFile(path, "x");
    fs::create_directories(file("Data/folder.new-" + ended + "-0"));
    fs::create_directories(file("home/me"));
    folder.writeFile("home/me/saved.Tck.new-" + ended + "-0", "the user's");
    fs::create_directory_symlink(file("home/me"), file("Linked"));  // a linked folder is not looked through

    EXPECT_TRUE(RemoveStaleScratchFiles(folder.path()).empty());

    for (const auto& [path, removed] : files) EXPECT_EQ(fs::exists(file(path)), !removed) << path;
    EXPECT_TRUE(fs::is_directory(file("Data/folder.new-" + ended + "-0")));
    EXPECT_TRUE(FileExists(file("home/me/saved.Tck.new-" + ended + "-0")));
    EXPECT_TRUE(FileExists(file(RunLockName(other.pid()))));
    EXPECT_TRUE(FileExists(file(RunLockName(::getpid()))));
}

// A save into a folder the start does not look through (a folder of the
// user's, a project folder) names its scratch file in the process's list
// before it makes it.
TEST_F(OwnershipTest, ScratchFilesWhereTheStartDoesNotLookAreListedWhileTheyMayBeThere) {
    const std::string elsewhere = file("home/me/");
    fs::create_directories(elsewhere);
    const std::string list = file(ScratchListName(::getpid()));
    StartRunIn(folder.path());
    {
        AtomicFileWriter writer(elsewhere + "saved.Tck");
        writer.write("1k2ktwp");
        const std::string listed = ReadWholeFile(list);
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.back(), '\0');
        const std::string scratch = listed.substr(0, listed.size() - 1);
        EXPECT_TRUE(IsScratchNameBeside(scratch, CanonicalPath(elsewhere + "saved.Tck"))) << scratch;
        EXPECT_TRUE(IsCanonicalPath(scratch)) << scratch;
        EXPECT_TRUE(FileExists(scratch));
        writer.commit();
    }
    EXPECT_FALSE(PathExists(list));  // gone with the last file it named
    {
        AtomicFileWriter seen(file("Data/Tickets.Txt"));
        AtomicFileWriter alsoSeen(file("Current_Set.ini"));
        EXPECT_FALSE(PathExists(list));
    }

    // A copy killed while it writes there: the next start removes the file, the list and its lock.
    StartRunIn("");
    const pid_t child = ::fork();
    if (child == 0) {
        StartRunIn(folder.path());
        AtomicFileWriter writer(elsewhere + "big.Tck");
        writer.write(std::string(5000, 'x'));
        ::_exit(0);  // as a kill would, without unwinding
    }
    ::waitpid(child, nullptr, 0);
    const std::string childList = file(ScratchListName(child));
    ASSERT_TRUE(FileExists(childList));
    const std::string left = elsewhere + "big.Tck.new-" + std::to_string(child) + "-";
    auto leftBehind = [&] {
        int count = 0;
        for (const auto& e : fs::directory_iterator(elsewhere)) count += e.path().string().starts_with(left) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(leftBehind(), 1);
    EXPECT_TRUE(RemoveStaleScratchFiles(folder.path()).empty());
    EXPECT_EQ(leftBehind(), 0);
    EXPECT_FALSE(PathExists(childList));
    EXPECT_FALSE(PathExists(file(RunLockName(child))));
    EXPECT_TRUE(FileExists(elsewhere + "saved.Tck"));
}

// A list can be planted, damaged, or be something else than a file: it is
// acted on only when every entry is a canonical path of a scratch file of its
// own run; otherwise it is set aside and nothing is removed.
TEST_F(OwnershipTest, AListNamingAnythingButItsRunsScratchFilesIsSetAsideWhole) {
    const int ended = EndedProcess();
    const std::string dead = std::to_string(ended);
    const std::string elsewhere = file("home/me/");
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, file("Linked"));
    const std::string scratch = CanonicalPath(elsewhere + "a.Tck.new-" + dead + "-0");
    const std::string list = file(ScratchListName(ended));
    const std::string aside = list + ".damaged";
    enum class Put { Bytes, Fifo, Link };
    const struct {
        const char* name;
        std::string bytes;
        Put put = Put::Bytes;
    } cases[] = {
        {"a file that is no scratch file", scratch + '\0' + CanonicalPath(elsewhere + "a.Tck") + '\0'},
        {"another process's scratch file", scratch + '\0' + CanonicalPath(elsewhere + "b.Tck.new-1-0") + '\0'},
        {"a relative path", scratch + '\0' + "home/me/a.Tck.new-" + dead + "-0" + '\0'},
        {"a linked folder on the way", file("Linked/a.Tck.new-" + dead + "-0") + '\0'},
        {"a folder climbed out of", CanonicalPath(elsewhere) + "../me/a.Tck.new-" + dead + "-0" + '\0'},
        {"larger than a list can be", scratch + '\0' + std::string(kLargestOwnRecord, 'x')},
        {"a FIFO", "", Put::Fifo},
        {"a link", "", Put::Link},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name :
             {std::string("a.Tck"), std::string("b.Tck.new-1-0"), "a.Tck.new-" + dead + "-0"}) {
            folder.writeFile("home/me/" + name, "the user's");
        }
        const std::vector<std::string> before = folder.files();
        switch (c.put) {
            case Put::Bytes: folder.writeFile(ScratchListName(ended), c.bytes); break;
            case Put::Fifo: ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); break;
            case Put::Link: fs::create_symlink(scratch, list); break;
        }
        const std::vector<SetAsideRecord> setAside = RemoveStaleScratchFiles(folder.path());
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(setAside[0].path, CanonicalPath(list));
        EXPECT_EQ(setAside[0].aside, CanonicalPath(aside));
        EXPECT_FALSE(PathExists(list));
        if (c.put == Put::Bytes) {
            EXPECT_EQ(ReadWholeFile(aside), c.bytes);
        }
        fs::remove(aside);
        EXPECT_EQ(folder.files(), before);  // nothing removed
    }

    // Whole entries of its own scratch files: acted on; a cut last entry (a kill inside its write) is none.
    folder.writeFile(ScratchListName(ended), scratch + '\0' + CanonicalPath(elsewhere + "a.Tck"));
    EXPECT_TRUE(RemoveStaleScratchFiles(folder.path()).empty());
    EXPECT_FALSE(PathExists(scratch));
    EXPECT_TRUE(FileExists(elsewhere + "a.Tck"));
    EXPECT_FALSE(PathExists(list));
}

// The start of a copy that got the id of a run that ended may find that
// run's list, when another copy at work kept the start from removing it: the
// list stays for a later start, with whatever it names.
TEST_F(OwnershipTest, AListThisProcessDidNotMakeStaysForALaterStart) {
    const std::string elsewhere = file("home/me/");
    fs::create_directories(elsewhere);
    const std::string list = file(ScratchListName(::getpid()));
    const std::string earlier = CanonicalPath(elsewhere + "old.Tck.new-" + std::to_string(::getpid()) + "-99");
    folder.writeFile("home/me/old.Tck.new-" + std::to_string(::getpid()) + "-99", "left by the earlier run");
    folder.writeFile(ScratchListName(::getpid()), earlier + '\0');
    StartRunIn(folder.path());
    {
        AtomicFileWriter writer(elsewhere + "saved.Tck");
        writer.write("1k2ktwp");
        writer.commit();
    }
    ASSERT_TRUE(FileExists(list));
    EXPECT_EQ(ReadWholeFile(list).substr(0, earlier.size() + 1), earlier + '\0');
    StartRunIn("");
    EXPECT_TRUE(RemoveStaleScratchFiles(folder.path()).empty());
    EXPECT_FALSE(PathExists(list));
    EXPECT_FALSE(PathExists(earlier));
    EXPECT_TRUE(FileExists(elsewhere + "saved.Tck"));
}
