// Two copies of the program never rewrite the files they share at once, and
// a start never waits on a lock, whatever stands in the way: a journal that
// cannot be set aside under any of its usual names, a switch lock deleted
// while a copy holds it, a run lock held by another process. Copy A sorts the
// tickets file while it holds the switch lock; copy B's rewrite, which takes
// the lock itself as the program runs it, is refused meanwhile, and A's sort
// ends whole, as it would have alone. The copies are processes of their own,
// stepped through their start and their rewrite.
#include "childruns.h"
#include "rewritekinds.h"

#include "app/switchjournal.h"
#include "platform/lockfile.h"
#include "platform/process.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Long enough for any start; a start that waits on a lock says nothing within it.
constexpr std::chrono::seconds kPromptly(10);

const std::string kTickets = "Data/Tickets.Txt";

class LockedCopies : public ::testing::Test {
protected:
    // Lays out the folder for A's sort, keeps what the sort makes of it alone,
    // and lays it out again.
    void SetUp() override {
        const RewriteKind* sort = FindRewriteKind("sort");
        ASSERT_NE(sort, nullptr);
        sort->layOut(folder_.path());
        const Files old = FilesIn(folder_.path());
        oldTickets_ = old.at(kTickets);
        ASSERT_EQ(WaitFor(SpawnRewrite("sort", folder_.path())), 0);
        sortedTickets_ = ReadBytes(folder_.path() + kTickets);
        ASSERT_NE(sortedTickets_, oldTickets_);
        Restore(folder_.path(), old);
    }

    // A copy that rewrites `kind`, its error output in a file named for it.
    PacedCopy copy(const std::string& kind, const std::string& name, Pacing pacing) {
        return PacedCopy(kind, folder_.path(), output_.path() + name, pacing);
    }
    std::string saidBy(const std::string& name) const { return ReadBytes(output_.path() + name); }

    // The copy started: what it says once its start is over ("held" or
    // "refused <why>"), or once its rewrite is too when it rewrites at once;
    // none when it says nothing in time.
    static std::optional<std::string> started(PacedCopy& copy) {
        EXPECT_EQ(copy.nextLine(kPromptly), "ready");
        copy.go();
        return copy.nextLine(kPromptly);
    }

    // B, started while A holds the switch lock, rewrites at once, as the
    // program does: its rewrite's own hold is refused and it changes nothing.
    void expectBRefused() {
        {
            PacedCopy b = copy("delete-tagged", "b.txt", Pacing::RewriteAtOnce);
            const std::optional<std::string> said = started(b);
            EXPECT_EQ(said, "refused " + kAnotherCopyAtWork) << saidBy("b.txt");
            // Having said what came of its rewrite, it ends, its exit status
            // agreeing; silent, it waits on a lock and is killed as it goes.
            if (said) {
                const int status = b.end();
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (said == "rewrote" ? 0 : 1));
            }
        }
        EXPECT_TRUE(ReadBytes(folder_.path() + kTickets) == oldTickets_) << "B rewrote while A held the lock";
    }

    // A goes on: its sort ends whole.
    void expectASortsWhole(PacedCopy& a) {
        a.go();
        const int status = a.end();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << saidBy("a.txt");
        EXPECT_TRUE(ReadBytes(folder_.path() + kTickets) == sortedTickets_) << "A's sort was not kept whole";
    }

    ChildFolder folder_, output_;
    std::string oldTickets_, sortedTickets_;
};

TEST_F(LockedCopies, AJournalWhoseUsualSetAsideNamesAreAllTakenIsSetAsideAllTheSame) {
    const std::string journal = folder_.path() + kSwitchJournalName;
    const std::string damaged = "journal\t1\r\n";
    std::ofstream(journal, std::ios::binary) << damaged;
    std::ofstream(folder_.path() + "Switch_Journal.damaged.txt") << "taken";
    for (int i = 2; i <= 1000; ++i) {
        std::ofstream(folder_.path() + "Switch_Journal.damaged-" + std::to_string(i) + ".txt") << "taken";
    }
    PacedCopy a = copy("sort", "a.txt", Pacing::HeldAcrossAGo);
    ASSERT_EQ(started(a), "held") << saidBy("a.txt");
    EXPECT_NE(saidBy("a.txt").find("so it has been set aside as \""), std::string::npos) << saidBy("a.txt");
    EXPECT_FALSE(PathExists(journal));
    int kept = 0;  // the journal, whole, under a name of its own
    for (const auto& e : fs::directory_iterator(folder_.path())) {
        kept += e.path().filename().string().starts_with("Switch_Journal.damaged") && ReadBytes(e.path()) == damaged;
    }
    EXPECT_EQ(kept, 1);
    expectBRefused();
    expectASortsWhole(a);
}

TEST_F(LockedCopies, ASwitchLockDeletedWhileACopyHoldsItLetsNoOtherCopyRewrite) {
    PacedCopy a = copy("sort", "a.txt", Pacing::HeldAcrossAGo);
    ASSERT_EQ(started(a), "held") << saidBy("a.txt");
    ASSERT_TRUE(fs::remove(folder_.path() + kSwitchLockName));  // a user tidying the folder
    expectBRefused();
    expectASortsWhole(a);
}

TEST_F(LockedCopies, ARunLockHeldByAnotherProcessIsSaidOnceAndNoRewriteRunsWithoutIt) {
    PacedCopy a = copy("sort", "a.txt", Pacing::HeldAcrossAGo);
    ASSERT_EQ(a.nextLine(kPromptly), "ready");
    // Another process (this one, as one in another process id space would)
    // holds the run lock A's start would take.
    const std::string runLock = RunLockName(a.pid());
    const std::optional<LockFile> taken = LockFile::tryToHold(folder_.path() + runLock);
    ASSERT_TRUE(taken);
    a.go();
    const std::optional<std::string> said = a.nextLine(kPromptly);
    ASSERT_TRUE(said) << "the start waited on the run lock";
    EXPECT_TRUE(said->starts_with("refused ")) << *said;
    EXPECT_NE(said->find(runLock), std::string::npos) << *said;
    const int status = a.end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    // The start said it once; the refusal says why again.
    const std::string start = saidBy("a.txt");
    const size_t first = start.find(runLock);
    EXPECT_NE(first, std::string::npos) << start;
    EXPECT_EQ(start.find(runLock, first + 1), std::string::npos) << start;
    EXPECT_TRUE(ReadBytes(folder_.path() + kTickets) == oldTickets_) << "A rewrote without its run";
    // Its start kept no lock: another copy holds the switch lock now.
    EXPECT_TRUE(SwitchLock::tryToHold(folder_.path()));
}

}  // namespace
