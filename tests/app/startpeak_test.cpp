// The memory a start of the program takes, measured on the program itself:
// a copy of the laid-out program folder is started (offscreen) with a
// tickets file in its Data folder, left until it is done starting, and its
// peak memory read from the system. A tickets file of millions of page marks,
// which the start counts and pages through, keeps the start within bounds.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/textfile.h"
#include "support/childpeak.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A copy of the laid-out program folder beside it (the executable linked in
// where it can be, so that the copy costs little), removed with the object.
class ProgramCopy {
public:
    ProgramCopy() : path_(fs::path(HALVICOR_PROGRAM_DIR).parent_path() / ("start-peak-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (const auto& entry : fs::directory_iterator(HALVICOR_PROGRAM_DIR)) {
            const fs::path to = path_ / entry.path().filename();
            std::error_code linked;
            if (entry.path().filename() == "Halvicor") fs::create_hard_link(entry.path(), to, linked);
            if (entry.path().filename() != "Halvicor" || linked) {
                fs::copy(entry.path(), to, fs::copy_options::recursive);
            }
        }
    }
    ~ProgramCopy() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path path() const { return path_; }

private:
    fs::path path_;
};

// The processor time the process has taken so far, in clock ticks.
long long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = all.rfind(')');
    if (end == std::string::npos) return -1;
    std::istringstream fields(all.substr(end + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

// Starts the program of the copy, waits until it has been idle for a while
// (its start is done: windows shown, the tickets counted and paged), and
// returns its peak memory in kB.
long long PeakOfAStart(const ProgramCopy& copy) {
    const std::string program = (copy.path() / "Halvicor").string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto idleSince = started;
    long long lastCpu = -1, peak = -1;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long long cpu = CpuTicks(pid);
        peak = std::max(peak, StatusKilobytes(std::to_string(pid), "VmHWM"));
        const auto now = Clock::now();
        if (cpu != lastCpu) idleSince = now;
        lastCpu = cpu;
        if (cpu < 0 || (now - started > std::chrono::seconds(2) && now - idleSince > std::chrono::milliseconds(1500)) ||
            now - started > std::chrono::seconds(120)) {
            break;
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return peak;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(ProgramStart, TwentyMegabytesOfPageMarksKeepItsPeakMemoryBounded) {
    ProgramCopy copy;
    WriteRepeated(copy.path() / "Data" / "Tickets.Txt", "1k2k3k4ktw", 100000);
    const long long ordinary = PeakOfAStart(copy);
    WriteRepeated(copy.path() / "Data" / "Tickets.Txt", "p", 20LL << 20);
    const long long marks = PeakOfAStart(copy);
    ASSERT_GT(ordinary, 0);
    ASSERT_GT(marks, 0);
    std::cout << "peak of a start: " << ordinary / 1024 << " MB with 10,000 tickets, " << marks / 1024
              << " MB with 20 MB of page marks\n";
    // The sanitizers' own memory lies on top of the program's: there, the
    // page marks may add what the program keeps of them and no more.
    if (kSanitized) EXPECT_LT(marks - ordinary, 85 << 10) << "kB";
    else EXPECT_LT(marks, 128 << 10) << "kB";
}

}  // namespace
