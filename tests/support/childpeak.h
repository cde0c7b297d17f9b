#pragma once
// Measures of memory for the tests of bounded readers: a file of a unit
// repeated, and a measure run in a child process whose peak memory is reset
// first, so that what it reads shows in its own peak.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// Writes `size` bytes, `unit` repeated, to a new file at `path`.
inline void WriteRepeated(const std::string& path, const std::string& unit, long long size) {
    std::string block;
    while (block.size() < (std::size_t{1} << 20)) block += unit;
    block.resize(block.size() / unit.size() * unit.size());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    for (long long left = size; left > 0;) {
        const auto n = static_cast<std::size_t>(std::min<long long>(left, static_cast<long long>(block.size())));
        ASSERT_EQ(::write(fd, block.data(), n), static_cast<ssize_t>(n));
        left -= static_cast<long long>(n);
    }
    ::close(fd);
}

// A number in kB from the status of a process ("self" or a process id),
// "VmHWM:  1234 kB"; -1 when the process is gone.
inline long long StatusKilobytes(const std::string& process, const std::string& key) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stoll(line.substr(key.size() + 1));
    return -1;
}

// This process's peak memory in kB since it was last reset.
inline long long PeakKilobytes() { return StatusKilobytes("self", "VmHWM"); }

// Runs `measure` in a child process, its peak memory reset first; returns
// what it answers (three numbers) and how far its peak memory rose (kB).
struct ChildOutcome {
    long long answers[3] = {-1, -1, -1};
    long long peakRiseKb = -1;
};
template <class Measure>
ChildOutcome InChild(Measure&& measure) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ChildOutcome outcome;
        std::ofstream("/proc/self/clear_refs") << "5";
        const long long before = PeakKilobytes();
        try {
            measure(outcome.answers);
        } catch (...) {
        }
        outcome.peakRiseKb = PeakKilobytes() - before;
        const ssize_t written = ::write(channel[1], &outcome, sizeof outcome);
        ::_exit(written == static_cast<ssize_t>(sizeof outcome) ? 0 : 1);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    const ssize_t got = ::read(channel[0], &outcome, sizeof outcome);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return got == static_cast<ssize_t>(sizeof outcome) ? outcome : ChildOutcome{};
}
