// A filtering run killed at random moments in a child process leaves the
// tickets file byte for byte either as it was or as the complete new file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "killrun.h"
#include "platform/programfolder.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "support/childpiecesize.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

pid_t StartChild(const std::string& ticketsFile) {
    std::string program = FILTERING_KILL_CHILD;
    std::string file = ticketsFile;
    char* argv[] = {program.data(), file.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Puts the old file back between two kills (no child runs then; no need to sync it to the disk).
void Restore(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Pick4Tickets(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        const int n = (i * 7919) % 10000;
        for (const int d : {n / 1000, n / 100 % 10, n / 10 % 10, n % 10}) bytes += std::to_string(d) + "k";
        bytes += "tw";
        if ((i + 1) % 100 == 0) bytes += "p";
    }
    return bytes;
}

// Kills the run `kills` times in children that read the tickets file in
// pieces of `pieceSize` (0: the usual) at random moments.
void ExpectTheOldOrTheCompleteNewFileAfterKills(std::size_t pieceSize, int kills) {
    const ChildPieceSize pieces(pieceSize);
    const fs::path dir = fs::temp_directory_path() / ("halvicor-kill-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string ticketsFile = (dir / "Tickets.Txt").string();
    const std::string before = Pick4Tickets(20000);

    // The complete new file, from the same run in this process.
    Restore(ticketsFile, before);
    const std::atomic<bool> noAbort{false};
    RunFiltering(KillTestSnapshot(ticketsFile), noAbort);
    const std::string after = ReadWholeFile(ticketsFile);
    ASSERT_NE(after, before);

    // How long a whole child run takes, to spread the kills over it.
    Restore(ticketsFile, before);
    const auto started = std::chrono::steady_clock::now();
    const pid_t whole = StartChild(ticketsFile);
    ASSERT_GT(whole, 0);
    const int status = WaitFor(whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(ReadWholeFile(ticketsFile), after);
    const auto duration = std::chrono::steady_clock::now() - started;
    const long long span = std::chrono::duration_cast<std::chrono::microseconds>(duration).count() * 5 / 4 + 1;

    std::mt19937 random(20240611);
    int oldFiles = 0, newFiles = 0;
    std::vector<std::string> scratch;  // left by killed runs
    for (int i = 0; i < kills; ++i) {
        Restore(ticketsFile, before);
        const pid_t pid = StartChild(ticketsFile);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % span));
        ::kill(pid, SIGKILL);
        WaitFor(pid);
        const std::string now = ReadWholeFile(ticketsFile);
        ASSERT_TRUE(now == before || now == after) << "kill " << i << ": a file of " << now.size() << " bytes";
        (now == before ? oldFiles : newFiles) += 1;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename() != "Tickets.Txt") scratch.push_back(e.path().filename().string());
        }
        // The start-up clean-up takes away what the killed run left, but for
        // the switch lock's file, which the next holder takes as it is.
        RemoveStaleScratchFiles(dir.string());
        for (const auto& e : fs::directory_iterator(dir)) {
            const auto name = e.path().filename();
            EXPECT_TRUE(name == "Tickets.Txt" || name == kSwitchLockName)
                << "kill " << i << ": the clean-up left " << e.path();
        }
    }
    std::cout << "kills leaving the old file: " << oldFiles << ", the new file: " << newFiles
              << "; files of killed runs the start-up clean-up removed: " << scratch.size() << "\n";
    for (const std::string& name : scratch) {
        std::cout << "  " << name << "\n";
        const bool ownRecord =
            name.starts_with("Scratch_List-") || name.starts_with("Run_Lock-") || name == kSwitchLockName;
        EXPECT_TRUE(name.starts_with("Tickets.Txt.new-") || ownRecord) << "only the run's own scratch files";
    }
    fs::remove_all(dir);
}

TEST(KilledRun, LeavesTheOldOrTheCompleteNewFile) { ExpectTheOldOrTheCompleteNewFileAfterKills(0, 100); }

// The file's ranges and pieces end every few tickets (a run then takes ten
// times as long: fewer kills cover it).
TEST(KilledRun, ReadInSmallPiecesLeavesTheOldOrTheCompleteNewFile) {
    ExpectTheOldOrTheCompleteNewFileAfterKills(64, 30);
}

}  // namespace
