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

#include "support/plantedjournal.h"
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
    std::string file(const std::string& name) const { return folder_.path() + name; }
    // The canonical form of a path in the folder.
    std::string canonical(const std::string& name) const { return CanonicalPath(folder_.path()) + name; }

    TestProgramFolder folder_;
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
    folder_.writeFile("record", "12345");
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
    folder_.writeFile("record", "again");
    EXPECT_EQ(SetAside(file("record")), file("record.damaged-2"));
    EXPECT_EQ(SetAside(file("fifo")), file("fifo.damaged"));
    EXPECT_EQ(ReadWholeFile(file("record.damaged")), "12345");
}

// A name set aside records take that is there already, as anything (a link
// that leads nowhere too), is passed over for the next; a rename that fails
// for another reason gives none.
TEST_F(OwnershipTest, ARecordIsSetAsideUnderTheFirstFreeNameOrNotAtAll) {
    folder_.writeFile("record.damaged", "taken");
    fs::create_directories(file("record.damaged-2"));
    fs::create_symlink(file("nowhere"), file("record.damaged-3"));
    folder_.writeFile("record", "set aside");
    EXPECT_EQ(SetAside(file("record")), file("record.damaged-4"));
    EXPECT_EQ(ReadWholeFile(file("record.damaged")), "taken");
    EXPECT_EQ(ReadWholeFile(file("record.damaged-4")), "set aside");
    EXPECT_TRUE(fs::is_directory(file("record.damaged-2")));
    EXPECT_TRUE(fs::is_symlink(file("record.damaged-3")));

    EXPECT_FALSE(SetAside(file("record")));  // nothing there to rename
    EXPECT_FALSE(PathExists(file("record.damaged-5")));
}

TEST_F(OwnershipTest, ANamedPathIsActedOnInItsOwnFolderNeverThroughALink) {
    folder_.writeFile("real/x", "x");
    folder_.writeFile("victim", "the user's");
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
        std::optional<LockFile> held = LockFile::tryToHold(path);
        ASSERT_TRUE(held);
        EXPECT_FALSE(LockFile::tryToHold(path));  // another open, even in this process
        EXPECT_TRUE(FileExists(path));
    }
    EXPECT_FALSE(PathExists(path));
    EXPECT_TRUE(LockFile::tryToHold(path));

    MakeDirectory(file("folder"));
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0644), 0);
    fs::create_symlink(file("elsewhere"), file("link"));
    for (const char* other : {"folder", "fifo", "link"})
        EXPECT_THROW(LockFile::tryToHold(file(other)), FileError) << other;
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
            std::optional<LockFile> held = LockFile::tryToHold(path);
            if (!held || ::write(ready[1], "h", 1) != 1) ::_exit(1);
            if (startsAProgram) ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::pause();
            ::_exit(1);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        if (!startsAProgram) {
            EXPECT_FALSE(LockFile::tryToHold(path));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        // Let go at the kill, or once the program replaced the child.
        bool taken = false;
        for (int i = 0; i < 500 && !taken; ++i) {
            taken = LockFile::tryToHold(path).has_value();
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
        const SwitchLock outer = SwitchLock::hold(folder_.path());
        EXPECT_TRUE(outer.first());
        {
            const std::optional<SwitchLock> inner = SwitchLock::tryToHold(folder_.path());
            ASSERT_TRUE(inner);
            EXPECT_FALSE(inner->first());
            // The filtering run's worker holds it on a thread of its own.
            std::thread([&] { EXPECT_FALSE(SwitchLock::hold(folder_.path()).first()); }).join();
        }
        EXPECT_FALSE(LockFile::tryToHold(lockFile));  // another copy's open of it: still held
    }
    EXPECT_FALSE(PathExists(lockFile));  // gone with the last hold

    {
        const std::optional<LockFile> anotherCopy = LockFile::tryToHold(lockFile);
        ASSERT_TRUE(anotherCopy);
        EXPECT_FALSE(SwitchLock::tryToHold(folder_.path()));
        try {
            SwitchLock::hold(folder_.path());
            ADD_FAILURE() << "held while another copy holds it";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), kAnotherCopyAtWork);
        }
    }

    // A command holds the lock of its run's folder; without a run, nothing.
    EXPECT_FALSE(SwitchLock::holdForCommand().first());
    EXPECT_FALSE(PathExists(lockFile));
    StartRunIn(folder_.path());
    const SwitchLock command = SwitchLock::holdForCommand();
    EXPECT_TRUE(command.first());
    EXPECT_TRUE(FileExists(lockFile));
}

TEST_F(OwnershipTest, ARunHasEndedWhenNobodyHoldsItsLockWhateverProcessHasItsId) {
    const std::string root = CanonicalPath(folder_.path());
    {
        CopyAtWork other(folder_.path());
        EXPECT_TRUE(FileExists(file(RunLockName(other.pid()))));
        EXPECT_FALSE(ClaimEndedRun(root, other.pid()));
    }
    EXPECT_FALSE(PathExists(file(RunLockName(::getpid()))));
    StartRunIn(folder_.path());
    EXPECT_EQ(RunFolder(), root);
    EXPECT_TRUE(FileExists(file(RunLockName(::getpid()))));
    EXPECT_FALSE(ClaimEndedRun(root, ::getpid()));  // this process's own run
    StartRunIn("");
    EXPECT_FALSE(PathExists(file(RunLockName(::getpid()))));

    // Process 1 runs, but holds no run lock here; a killed copy's lock file stays behind.
    for (const pid_t ended : {pid_t{1}, EndedProcess()}) {
        folder_.writeFile(RunLockName(ended), "");
        {
            std::optional<LockFile> claim = ClaimEndedRun(root, ended);
            EXPECT_TRUE(claim);
        }
        EXPECT_FALSE(PathExists(file(RunLockName(ended))));  // gone with the claim
    }
}

// A rewrite killed half way leaves its scratch file beside the file, which its
// run's list names. No file goes for its name alone, however much it looks
// like a scratch file of a run that ended.
TEST_F(OwnershipTest, OnlyTheFilesTheListOfARunThatEndedNamesAreRemoved) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string token = "-0123456789abcdef";
    CopyAtWork other(folder_.path());
    const std::string atWork = std::to_string(other.pid());
    StartRunIn(folder_.path());
    const std::string own = std::to_string(::getpid());
    const std::string byName[] = {
        "Data/Tickets.Txt.new-" + ended + "-0",
        "Data/Tickets.Txt.new-" + ended + token,
        "Data/Filters_Data.mdb.new-" + ended + token + "-journal",
        "Drawings/New_York_Pick-3.dat.new-" + ended + token,
        "Ohio Pick-3/Current_Set.ini.new-" + ended + token,
        "Current_Set.ini.new-" + ended + token,
        "Data/Tickets.Txt.new-1" + token,
        "Data/Tickets.Txt.new-" + atWork + token,
        "Data/Tickets.Txt.new-" + own + token,
        "Exports/backup.new-2024-12",
        "Data/notes.new-2025-1",
    };
    for (const std::string& path : byName) folder_.writeFile(path, "x");
    fs::create_directories(file("home/me"));

    // A copy killed while it wrote two files, one in the program folder and one elsewhere.
    const pid_t killed = ::fork();
    if (killed == 0) {
        StartRunIn(folder_.path());
        AtomicFileWriter tickets(file("Data/Tickets.Txt"));
        tickets.write(std::string(5000, 'x'));
        AtomicFileWriter saved(file("home/me/saved.Tck"));
        saved.write(std::string(5000, 'y'));
        ::_exit(0);  // as a kill would, without unwinding
    }
    ::waitpid(killed, nullptr, 0);
    const auto itsScratchFiles = [&] {
        std::vector<std::string> found;
        for (const auto& e : fs::recursive_directory_iterator(folder_.path())) {
            if (e.path().filename().string().find(".new-" + std::to_string(killed) + "-") != std::string::npos)
                found.push_back(e.path().string());
        }
        return found;
    };
    ASSERT_EQ(itsScratchFiles().size(), 2u);

    EXPECT_TRUE(RemoveStaleScratchFiles(folder_.path()).empty());

    EXPECT_EQ(itsScratchFiles(), std::vector<std::string>{});
    EXPECT_FALSE(PathExists(file(ScratchListName(killed))));
    EXPECT_FALSE(PathExists(file(RunLockName(killed))));
    for (const std::string& path : byName) EXPECT_TRUE(FileExists(file(path))) << path;
    EXPECT_TRUE(FileExists(file(RunLockName(other.pid()))));
    EXPECT_TRUE(FileExists(file(RunLockName(::getpid()))));
}

// Every scratch file is named in the process's list before it is made, with
// its identity once made; the list goes with the last file it names.
TEST_F(OwnershipTest, EveryScratchFileIsListedWhileItMayBeThere) {
    const std::string elsewhere = file("home/me/");
    fs::create_directories(elsewhere);
    const std::string list = file(ScratchListName(::getpid()));
    StartRunIn(folder_.path());
    for (const std::string& target : {elsewhere + "saved.Tck", file("Data/Tickets.Txt"), file("Current_Set.ini")}) {
        SCOPED_TRACE(target);
        {
            AtomicFileWriter writer(target);
            writer.write("1k2ktwp");
            const auto records = ParseRecordLines(ReadWholeFile(list));
            ASSERT_TRUE(records);
            ASSERT_EQ(records->size(), 4u);
            EXPECT_EQ((*records)[0], (RecordLine{"scratch-list", {"2"}}));
            EXPECT_EQ((*records)[1], (RecordLine{"program", {WithTrailingSlash(CanonicalPath(folder_.path()))}}));
            const std::string scratch = (*records)[2].fields.at(0);
            EXPECT_EQ((*records)[2].kind, "named");
            EXPECT_TRUE(IsScratchNameBeside(scratch, CanonicalPath(target))) << scratch;
            EXPECT_TRUE(IsCanonicalPath(scratch)) << scratch;
            EXPECT_TRUE(FileExists(scratch));
            struct stat st {};
            ASSERT_EQ(::lstat(scratch.c_str(), &st), 0);
            RecordLine made{"made", {scratch}};
            for (const std::string& field : IdentityFields(IdentityOfStatus(st), false)) made.fields.push_back(field);
            EXPECT_EQ((*records)[3], made);
            writer.commit();
        }
        EXPECT_FALSE(PathExists(list));  // gone with the last file it named
    }
}

// A list can be planted, damaged, copied, of an earlier form, or be something
// else than a file: it is acted on only when every record is as its run
// writes them and every file it names is still the one that run made;
// otherwise it is set aside whole and nothing is removed.
TEST_F(OwnershipTest, AListNamingAnythingButItsRunsScratchFilesIsSetAsideWhole) {
    const int ended = EndedProcess();
    const std::string dead = std::to_string(ended);
    const std::string root = WithTrailingSlash(CanonicalPath(folder_.path()));
    const std::string elsewhere = root + "home/me/";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, file("Linked"));
    const std::string token = "-0123456789abcdef";
    const std::string scratch = elsewhere + "a.Tck.new-" + dead + token;
    const std::string list = file(ScratchListName(ended));
    const std::string aside = list + ".damaged";
    const std::vector<RecordLine> head = ListHead(root);
    const RecordLine named{"named", {scratch}};
    const auto writeUsersFiles = [&] {
        for (const std::string& name : {std::string("a.Tck"), "b.Tck.new-1" + token, "a.Tck.new-" + dead + token}) {
            folder_.writeFile("home/me/" + name, "the user's");
        }
    };
    writeUsersFiles();
    enum class Put { Bytes, Fifo, Link };
    const struct {
        const char* name;
        std::string bytes;
        Put put = Put::Bytes;
    } cases[] = {
        {"a list of the earlier form", scratch + '\0'},
        {"a list of another program folder", RecordsText(Then(ListHead(elsewhere), {named}))},
        {"no program folder", RecordsText({head[0], named})},
        {"a file that is no scratch file", RecordsText(Then(head, {named, {"named", {elsewhere + "a.Tck"}}}))},
        {"another process's scratch file",
         RecordsText(Then(head, {named, {"named", {elsewhere + "b.Tck.new-1" + token}}}))},
        {"a relative path", RecordsText(Then(head, {named, {"named", {"home/me/a.Tck.new-" + dead + token}}}))},
        {"a linked folder on the way",
         RecordsText(Then(head, {{"named", {root + "Linked/a.Tck.new-" + dead + token}}}))},
        {"a folder climbed out of",
         RecordsText(Then(head, {{"named", {elsewhere + "../me/a.Tck.new-" + dead + token}}}))},
        {"a file made that it never named", RecordsText(Then(head, {MadeRecord(elsewhere + "a.Tck")}))},
        {"a record of no kind a run writes", RecordsText(Then(head, {named, {"remove", {scratch}}}))},
        {"a made file that is another now",
         RecordsText(Then(head, {named, IdentityRecord("made", scratch, {1, 2}, false)}))},
        {"a file never recorded made that holds bytes", RecordsText(Then(head, {named}))},
        {"larger than a list can be", RecordsText(Then(head, {named})) + std::string(kLargestOwnRecord, 'x')},
        {"a FIFO", "", Put::Fifo},
        {"a link", "", Put::Link},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeUsersFiles();
        const std::vector<std::string> before = folder_.files();
        switch (c.put) {
            case Put::Bytes: folder_.writeFile(ScratchListName(ended), c.bytes); break;
            case Put::Fifo: ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); break;
            case Put::Link: fs::create_symlink(scratch, list); break;
        }
        const std::vector<SetAsideRecord> setAside = RemoveStaleScratchFiles(folder_.path());
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(setAside[0].path, CanonicalPath(list));
        EXPECT_EQ(setAside[0].aside, CanonicalPath(aside));
        EXPECT_NE(setAside[0].message.find("\"" + CanonicalPath(list) + "\""), std::string::npos);
        EXPECT_NE(setAside[0].message.find("none of the files it names was removed"), std::string::npos)
            << setAside[0].message;
        EXPECT_FALSE(PathExists(list));
        if (c.put == Put::Bytes) {
            EXPECT_EQ(ReadWholeFile(aside), c.bytes);
        }
        fs::remove(aside);
        EXPECT_EQ(folder_.files(), before);  // nothing removed
    }

    // Its own scratch files, whole records: acted on; a cut last record (a kill
    // inside its write) is none. A file the kill kept it from recording made is
    // empty.
    folder_.writeFile("home/me/a.Tck.new-" + dead + token, "");
    const std::string other = elsewhere + "c.Tck.new-" + dead + token;
    folder_.writeFile("home/me/c.Tck.new-" + dead + token, "written");
    folder_.writeFile(ScratchListName(ended),
                      RecordsText(Then(head, {named, {"named", {other}}, MadeRecord(other)})) + "named\t" + elsewhere);
    EXPECT_TRUE(RemoveStaleScratchFiles(folder_.path()).empty());
    EXPECT_FALSE(PathExists(scratch));
    EXPECT_FALSE(PathExists(other));
    EXPECT_TRUE(FileExists(elsewhere + "a.Tck"));
    EXPECT_FALSE(PathExists(list));
}

// The start of a copy that got the id of a run that ended may find that
// run's list, when another copy at work kept the start from removing it: the
// list stays as it is for a later start, with whatever it names.
TEST_F(OwnershipTest, AListThisProcessDidNotMakeStaysForALaterStart) {
    const std::string root = WithTrailingSlash(CanonicalPath(folder_.path()));
    const std::string elsewhere = root + "home/me/";
    fs::create_directories(elsewhere);
    const std::string list = file(ScratchListName(::getpid()));
    const std::string earlier = elsewhere + "old.Tck.new-" + std::to_string(::getpid()) + "-0123456789abcdef";
    folder_.writeFile("home/me/" + earlier.substr(elsewhere.size()), "left by the earlier run");
    const std::string listed = RecordsText(Then(ListHead(root), {{"named", {earlier}}, MadeRecord(earlier)}));
    folder_.writeFile(ScratchListName(::getpid()), listed);
    StartRunIn(folder_.path());
    {
        AtomicFileWriter writer(elsewhere + "saved.Tck");
        writer.write("1k2ktwp");
        writer.commit();
    }
    EXPECT_EQ(ReadWholeFile(list), listed);
    StartRunIn("");
    EXPECT_TRUE(RemoveStaleScratchFiles(folder_.path()).empty());
    EXPECT_FALSE(PathExists(list));
    EXPECT_FALSE(PathExists(earlier));
    EXPECT_TRUE(FileExists(elsewhere + "saved.Tck"));
}
