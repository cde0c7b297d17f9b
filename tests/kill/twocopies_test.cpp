// Two copies of the program at work on one program folder: while copy A
// holds its Save Project, copy B's start and B's own Save Project change
// none of A's files and say that another copy is at work; A's save then ends
// whole. Whose files are whose is told by the locks the copies hold, so B
// needs no process id of A's.
#include "childruns.h"
#include "rewritekinds.h"

#include "app/fileswitch.h"
#include "platform/process.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

namespace {

// The names of the files that differ between two states of the folder (a
// failure shows them, not their bytes).
std::vector<std::string> Differing(const Files& a, const Files& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) names.push_back(name);
    return names;
}

// Starts copy A's save and stops it half way, while it holds its switch (its
// journal is there); none when the save ended before it could be stopped.
std::optional<pid_t> SaveStoppedHalfWay(const RewriteKind& save, const std::string& folder) {
    const std::string journal = folder + kSwitchJournalName;
    const pid_t copyA = SpawnRewrite(save.name, folder);
    for (;;) {
        int status = 0;
        if (PathExists(journal)) {
            ::kill(copyA, SIGSTOP);
            // Stopped once the wait says so; it may have ended first.
            if (::waitpid(copyA, &status, WUNTRACED) == copyA && WIFSTOPPED(status)) {
                if (PathExists(journal)) return copyA;  // stopped inside its switch
                ::kill(copyA, SIGCONT);
                continue;
            }
            return std::nullopt;
        }
        if (::waitpid(copyA, &status, WNOHANG) == copyA) return std::nullopt;
    }
}

TEST(TwoCopies, WhileOneSavesTheOtherChangesNoneOfItsFilesAndSaysSo) {
    const RewriteKind* save = FindRewriteKind("project-save");
    ASSERT_NE(save, nullptr);
    ChildFolder folder;
    save->layOut(folder.path());
    const Files old = FilesIn(folder.path());
    ASSERT_EQ(WaitFor(SpawnRewrite(save->name, folder.path())), 0);
    const Files saved = FilesIn(folder.path());  // a whole save of A's

    constexpr int kMostTries = 50;
    std::optional<pid_t> copyA;
    for (int attempt = 0; attempt < kMostTries && !copyA; ++attempt) {
        Restore(folder.path(), old);
        copyA = SaveStoppedHalfWay(*save, folder.path());
    }
    ASSERT_TRUE(copyA) << "no save of A's could be stopped half way";
    const Files halfWay = FilesIn(folder.path());

    // Copy B (this process): its start, then its Save Project.
    EXPECT_EQ(CleanUpAtStart(folder.path()), kAnotherCopyAtWork);
    StartRunIn("");  // B's run ends
    EXPECT_EQ(Differing(FilesIn(folder.path()), halfWay), std::vector<std::string>{});
    try {
        save->rewrite(folder.path());
        ADD_FAILURE() << "B saved while A was saving";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), kAnotherCopyAtWork);
    }
    EXPECT_EQ(Differing(FilesIn(folder.path()), halfWay), std::vector<std::string>{});

    // A goes on, and its save ends whole.
    ::kill(*copyA, SIGCONT);
    const int status = WaitFor(*copyA);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Differing(FilesIn(folder.path()), saved), std::vector<std::string>{});
}

}  // namespace
