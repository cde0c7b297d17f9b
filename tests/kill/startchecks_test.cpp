// What the start of a copy of the program reads, it checks: a switch journal
// or a scratch list planted in the program folder, of an earlier form, or
// damaged into naming other paths, or something other than a small file, is
// set aside whole and deletes nothing of the user's; and the start ends within
// seconds, in a few megabytes, whatever it found.
#include "childruns.h"

#include "app/fileswitch.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/scratchfiles.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// How a start went: what it said, how long it took, the most memory it held.
struct Start {
    bool ended = false;  // within the time allowed
    int status = 0;
    double seconds = 0;
    long peakKilobytes = 0;
    std::string said;
};

Start RunStart(const std::string& folder, const std::string& errorOutput) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kAllowed = std::chrono::seconds(20);
    const auto started = Clock::now();
    const pid_t pid = SpawnRewrite("start", folder, errorOutput);
    Start start;
    rusage usage{};
    while (!start.ended && Clock::now() - started < kAllowed) {
        const pid_t ended = ::wait4(pid, &start.status, WNOHANG, &usage);
        start.ended = ended == pid;
        if (!start.ended) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!start.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    start.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    start.peakKilobytes = usage.ru_maxrss;
    start.said = ReadBytes(errorOutput);
    return start;
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(StartChecks, APlantedOrDamagedRecordIsSetAsideDeletesNothingAndTheStartEndsSoon) {
    ChildFolder folder, output;
    const std::string root = CanonicalPath(folder.path());
    const std::string user = root + "home/me/";
    const std::string said = output.path() + "said.txt";
    const std::string dead = std::to_string(EndedProcess());
    const std::string journal = root + kSwitchJournalName;
    const std::string list = root + ScratchListName(std::stoi(dead));
    const std::string userScratch = user + "saved.Tck.new-" + dead + "-0";
    // The user's files, and a scratch file of an ended run among them.
    WriteFile(user + "victim.txt", "the user's");
    WriteFile(user + "Week1.pr2", "the user's project");
    WriteFile(user + "Week1/Tickets.Txt", "the user's tickets");
    WriteFile(userScratch, "a scratch file");
    fs::create_directories(user + "empty");
    fs::create_directory_symlink(user, root + "Linked");
    const Files usersFiles = FilesIn(user);

    // A clean start: how much memory a start holds.
    const Start clean = RunStart(folder.path(), said);
    ASSERT_TRUE(clean.ended && WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.said;
    EXPECT_EQ(clean.said, "");

    // Written piece by piece: a start's peak counts the memory of the process
    // that started it, up to the moment it did.
    const auto writeFiftyMegabytes = [&] {
        std::ofstream out(list, std::ios::binary);
        const std::string entry = userScratch + '\0';
        for (size_t written = 0; written < (50u << 20); written += entry.size()) out << entry;
    };
    const std::string project = "process\t999999\r\nproject\t" + user + "Week1.pr2\r\n";
    const struct {
        const char* name;
        std::string record;  // the journal or the list
        std::function<void()> plant;
    } cases[] = {
        {"a journal that removes a user's file", journal,
         [&] { WriteFile(journal, project + "remove\t" + user + "victim.txt\r\ncomplete\r\n"); }},
        {"a journal that removes a user's folder", journal,
         [&] { WriteFile(journal, project + "folder\t" + user + "empty/\r\n"); }},
        {"a journal with a user's file as its target", journal,
         [&] {
             WriteFile(journal,
                       "process\t1\r\nown\t" + user + "victim.txt\r\nremove\t" + user + "victim.txt\r\ncomplete\r\n");
         }},
        {"a FIFO for a journal", journal, [&] { ASSERT_EQ(::mkfifo(journal.c_str(), 0644), 0); }},
        {"a FIFO for a scratch list", list, [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); }},
        {"a scratch list of 50 MB", list, writeFiftyMegabytes},
        {"a scratch list with a relative entry", list,
         [&] { WriteFile(list, userScratch + '\0' + "home/me/saved.Tck.new-" + dead + "-0" + '\0'); }},
        {"a scratch list with an entry through a linked folder", list,
         [&] { WriteFile(list, root + "Linked/saved.Tck.new-" + dead + "-0" + '\0'); }},
        // Journals of the earlier form, which names no targets: set aside unread.
        {"an earlier journal that removes a user's file", journal,
         [&] { WriteFile(journal, "process\t999999\r\nremove\t" + user + "victim.txt\r\ncomplete\r\n"); }},
        {"an earlier journal that removes a user's folder", journal,
         [&] { WriteFile(journal, "process\t999999\r\nfolder\t" + user + "empty/\r\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        const Start start = RunStart(folder.path(), said);
        if (!start.ended) {
            ADD_FAILURE() << "the start did not end";
            fs::remove(c.record);
            continue;
        }
        EXPECT_TRUE(WIFEXITED(start.status) && WEXITSTATUS(start.status) == 0) << start.said;
        EXPECT_NE(start.said.find("\"" + c.record + "\", "), std::string::npos) << start.said;
        EXPECT_NE(start.said.find(", so it has been set aside as \""), std::string::npos) << start.said;
        EXPECT_FALSE(PathExists(c.record));
        EXPECT_EQ(FilesIn(user), usersFiles);  // nothing of the user's deleted
        EXPECT_TRUE(fs::is_directory(user + "empty"));
        EXPECT_LT(start.seconds, 5.0);
        EXPECT_LT(start.peakKilobytes, clean.peakKilobytes + 16 * 1024) << "a clean start: " << clean.peakKilobytes;
        for (const auto& e : fs::directory_iterator(root)) {
            if (e.path().filename().string().find(".damaged") != std::string::npos) fs::remove(e.path());
        }
    }
}

}  // namespace
