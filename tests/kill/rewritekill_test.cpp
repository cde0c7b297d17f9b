// Kill tests: every rewrite of a user's file runs in a child process that is
// killed (SIGKILL) at a random moment of its run, 100 times per kind of
// rewrite. Afterwards the rewritten file holds either its old bytes or the
// complete new ones, every other file of the folder is as it was, and all that
// may be left besides is the killed rewrite's own new file beside the target.
#include "rewritekinds.h"

#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;  // relative path -> bytes

constexpr int kKillsPerGroup = 100;

// The kinds of rewrite, each killed 100 times in all (spread over its variants).
struct KillGroup {
    const char* name;
    std::vector<std::string> kinds;
};
const KillGroup kGroups[] = {
    {"TicketsFileRewrites",
     {"sort", "delete-tagged", "delete-untagged", "reduce", "duplicates", "rundown", "sum", "past-drawings"}},
    {"TicketsCopyLoad", {"tck-load"}},
    {"TicketsCopySave", {"tck-save"}},
    {"TextImport", {"text-import"}},
    {"TextExport", {"text-export"}},
    {"BonusNumbers", {"bonus-random", "bonus-combinations"}},
    {"IniWrites", {"ini-write", "ini-erase"}},
    {"NumbersFileSave", {"num-save"}},
    {"RandomLines", {"random-lines"}},
};

// Test names and failures name the group, not its bytes.
void PrintTo(const KillGroup& group, std::ostream* out) { *out << group.name; }

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readBytes(e.path());
    return files;
}

void restore(const std::string& folder, const Files& files) {
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) {
        fs::create_directories((fs::path(folder) / name).parent_path());
        std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
    }
}

// A folder in memory when the machine has one: the rewrites sync what they
// write, which on a disk makes each run, and so the test, many times slower;
// replacing a file by renaming is the same on either.
class Folder {
public:
    Folder() {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        std::string pattern = (base / "halvicor-kill-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern + "/";
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

pid_t spawnRewrite(const std::string& kind, const std::string& folder) {
    const std::string program = HALVICOR_REWRITE_CHILD;
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(kind.c_str()),
                            const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Stale scratch files. A killed rewrite may leave its new file beside the
// target, named "<target>.new-<pid>-<n>" after the killed process. Nothing
// else may be left. The program does not yet remove such files at start, so
// the test checks their names and removes them itself; once the start-up
// removal of stale scratch files is in, run it here instead and expect the
// folder to hold only its own files afterwards.
// What a kill may leave is the killed rewrite's own scratch file, which the
// start-up clean-up removes; after it the folder holds only what it held.
void checkAndRemoveLeftovers(const std::string& folder, const Files& before, const std::string& target, pid_t killed,
                             const std::string& context) {
    const std::string scratchStart = target + ".new-" + std::to_string(killed) + "-";
    for (const auto& [name, bytes] : filesIn(folder)) {
        if (!before.count(name)) EXPECT_EQ(name.rfind(scratchStart, 0), 0u) << context << ": left " << name;
    }
    RemoveStaleScratchFilesIn(folder);
    for (const auto& [name, bytes] : filesIn(folder)) {
        EXPECT_TRUE(before.count(name) > 0) << context << ": the start-up clean-up left " << name;
    }
}

class RewriteKill : public ::testing::TestWithParam<KillGroup> {};

TEST_P(RewriteKill, LeavesTheOldOrTheCompleteNewFileAndNoOtherChange) {
    const KillGroup& group = GetParam();
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("random seed " + std::to_string(seed));
    int killedRunning = 0, keptOld = 0, gotNew = 0;

    for (std::size_t k = 0; k < group.kinds.size(); ++k) {
        const RewriteKind* kind = FindRewriteKind(group.kinds[k]);
        ASSERT_NE(kind, nullptr) << group.kinds[k];
        Folder folder;
        kind->layOut(folder.path());
        const Files old = filesIn(folder.path());
        ASSERT_TRUE(old.count(kind->target)) << kind->name << " lays out no " << kind->target;

        // One whole run: the new content, and how long a run takes.
        const auto start = Clock::now();
        const int status = waitFor(spawnRewrite(kind->name, folder.path()));
        const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kind->name << " failed on its own";
        const Files completed = filesIn(folder.path());
        const std::string fresh = completed.at(kind->target);
        ASSERT_NE(fresh, old.at(kind->target)) << kind->name << " does not change its file";

        const int kills = kKillsPerGroup / static_cast<int>(group.kinds.size()) +
                          (static_cast<int>(k) < kKillsPerGroup % static_cast<int>(group.kinds.size()) ? 1 : 0);
        std::uniform_int_distribution<long long> moment(0, duration.count());
        for (int i = 0; i < kills; ++i) {
            restore(folder.path(), old);
            const auto delay = std::chrono::microseconds(moment(random));
            const std::string context = kind->name + " killed after " + std::to_string(delay.count()) + " us of " +
                                        std::to_string(duration.count());
            const pid_t pid = spawnRewrite(kind->name, folder.path());
            std::this_thread::sleep_for(delay);
            ::kill(pid, SIGKILL);
            const int killedStatus = waitFor(pid);
            if (WIFSIGNALED(killedStatus)) ++killedRunning;
            else ASSERT_TRUE(WIFEXITED(killedStatus) && WEXITSTATUS(killedStatus) == 0) << context << ": it failed";

            const std::string now = readBytes(fs::path(folder.path()) / kind->target);
            const bool isOld = now == old.at(kind->target), isNew = now == fresh;
            EXPECT_TRUE(isOld || isNew) << context << ": the file holds " << now.size() << " bytes, neither the "
                                        << old.at(kind->target).size() << " old nor the " << fresh.size() << " new";
            keptOld += isOld;
            gotNew += isNew;
            for (const auto& [name, bytes] : old) {
                if (name == kind->target) continue;
                EXPECT_EQ(readBytes(fs::path(folder.path()) / name) == bytes, true) << context << ": " << name << " changed";
            }
            checkAndRemoveLeftovers(folder.path(), old, kind->target, pid, context);
        }
    }
    std::cout << group.name << ": " << kKillsPerGroup << " kills, " << killedRunning << " cut a running rewrite; "
              << keptOld << " left the old file, " << gotNew << " the new one\n";
    EXPECT_GT(killedRunning, 0) << "no kill landed inside a rewrite";
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, RewriteKill, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<KillGroup>& info) { return std::string(info.param.name); });

}  // namespace
