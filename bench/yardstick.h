#pragma once
// The floors every benchmark is measured against, written by hand so that no
// floor runs the program's own code:
//   - MemchrPass: one memchr pass over a file's bytes (through a read-only
//     mapping, as the program reads the tickets file), counting one byte;
//   - CopyPass: a read + write + fsync + rename copy of a file (plain read(2)
//     and write(2), no mapping): what any rewrite of that output must cost;
//   - DigitSumPass: a hand loop summing the digits of every drawing of a
//     history text.
// A benchmark times its operation with RatioToFloor, which reports the
// operation's mean time, the floor's time (median of a few runs) and their
// ratio as the counters "op_ms", "floor_ms" and "ratio". Given the floor's
// processor time too, it also reports the ratio of the processor times
// ("cpu_ratio"), which a machine busy with other work disturbs less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace yardstick {

using Clock = std::chrono::steady_clock;

inline double SecondsOf(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this process so far, every thread's together.
inline double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The median time of `repeats` runs of `run`.
inline double MedianSeconds(const std::function<void()>& run, int repeats = 5) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) times.push_back(SecondsOf(run));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A floor's time and processor time, each the median of `repeats` runs.
struct FloorTimes {
    double seconds = 0;
    double cpuSeconds = 0;
};
inline FloorTimes MedianFloorTimes(const std::function<void()>& run, int repeats = 5) {
    std::vector<double> times, cpu;
    for (int i = 0; i < repeats; ++i) {
        const double before = ProcessCpuSeconds();
        times.push_back(SecondsOf(run));
        cpu.push_back(ProcessCpuSeconds() - before);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    return {times[times.size() / 2], cpu[cpu.size() / 2]};
}

// Counts `byte` in the file with memchr over a read-only mapping.
inline long long MemchrPass(const std::string& path, char byte = '\n') {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    struct stat st {};
    ::fstat(fd, &st);
    long long count = 0;
    if (st.st_size > 0) {
        void* map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map == MAP_FAILED) {
            ::close(fd);
            throw std::runtime_error("cannot map " + path);
        }
        const char* p = static_cast<const char*>(map);
        const char* end = p + st.st_size;
        while ((p = static_cast<const char*>(std::memchr(p, byte, static_cast<size_t>(end - p)))) != nullptr) {
            ++count;
            ++p;
        }
        ::munmap(map, static_cast<size_t>(st.st_size));
    }
    ::close(fd);
    return count;
}

// Copies `source` to `target` with read(2) and write(2) through a scratch file
// beside the target, synced and renamed over it.
inline void CopyPass(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY);
    if (in < 0) throw std::runtime_error("cannot open " + source);
    const std::string scratch = target + ".yardstick";
    const int out = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) {
        ::close(in);
        throw std::runtime_error("cannot write " + scratch);
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got <= 0) break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put <= 0) throw std::runtime_error("cannot write " + scratch);
            done += put;
        }
    }
    ::fsync(out);
    ::close(out);
    ::close(in);
    if (std::rename(scratch.c_str(), target.c_str()) != 0) throw std::runtime_error("cannot rename " + scratch);
}

// Sums the digits of every drawing of a drawings text ("M/D/YYYY d d d" lines):
// the least any per-drawing pass over the history can cost.
inline long long DigitSumPass(const std::string& text) {
    long long total = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lineEnd) lineEnd = end;
        const char* blank = static_cast<const char*>(std::memchr(p, ' ', static_cast<size_t>(lineEnd - p)));
        if (blank) {
            int sum = 0;
            for (const char* q = blank; q < lineEnd; ++q)
                if (*q >= '0' && *q <= '9') sum += *q - '0';
            total += sum;
        }
        p = lineEnd + 1;
    }
    return total;
}

// The floor of a rewrite: one memchr pass over its input and a copy of a file
// of its output's size (`output`, which the copy writes to `output` + ".floor").
inline double RewriteFloorSeconds(const std::string& input, const std::string& output, int repeats = 5) {
    return MedianSeconds([&] {
        benchmark::DoNotOptimize(MemchrPass(input));
        CopyPass(output, output + ".floor");
    }, repeats);
}

// Times an operation across a benchmark's iterations and reports it against a floor.
class RatioToFloor {
public:
    explicit RatioToFloor(double floorSeconds) : floor_(floorSeconds) {}
    explicit RatioToFloor(FloorTimes floor) : floor_(floor.seconds), floorCpu_(floor.cpuSeconds) {}

    // Times one run of the operation (call it inside the benchmark's loop;
    // preparation outside `op` is not counted).
    template <class Op>
    void time(Op&& op) {
        const double cpuBefore = ProcessCpuSeconds();
        const auto start = Clock::now();
        op();
        total_ += std::chrono::duration<double>(Clock::now() - start).count();
        cpuTotal_ += ProcessCpuSeconds() - cpuBefore;
        ++runs_;
    }

    // The mean time and processor time of the runs so far (0 before any).
    double meanSeconds() const { return runs_ == 0 ? 0 : total_ / static_cast<double>(runs_); }
    double meanCpuSeconds() const { return runs_ == 0 ? 0 : cpuTotal_ / static_cast<double>(runs_); }

    void report(benchmark::State& state) const {
        if (runs_ == 0 || floor_ <= 0) return;
        const double mean = total_ / static_cast<double>(runs_);
        state.counters["op_ms"] = mean * 1e3;
        state.counters["floor_ms"] = floor_ * 1e3;
        state.counters["ratio"] = mean / floor_;
        if (floorCpu_ <= 0) return;
        const double cpuMean = cpuTotal_ / static_cast<double>(runs_);
        state.counters["op_cpu_ms"] = cpuMean * 1e3;
        state.counters["floor_cpu_ms"] = floorCpu_ * 1e3;
        state.counters["cpu_ratio"] = cpuMean / floorCpu_;
    }

private:
    double floor_;
    double floorCpu_ = 0;
    double total_ = 0;
    double cpuTotal_ = 0;
    long runs_ = 0;
};

// Runs a benchmark's loop over `op`, timed against `floor`, and reports the ratios.
template <class Op>
void TimeAgainst(benchmark::State& state, const FloorTimes& floor, Op&& op) {
    RatioToFloor ratio(floor);
    for (auto _ : state) ratio.time(op);
    ratio.report(state);
}

// The floor of a pass over a drawings file: DigitSumPass over its text,
// measured once per file (zero times when the file cannot be read).
inline const FloorTimes& DigitSumFloorOf(const std::string& path) {
    static std::map<std::string, FloorTimes> measured;
    if (const auto it = measured.find(path); it != measured.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FloorTimes floor;
    if (!text.empty()) floor = MedianFloorTimes([&] { benchmark::DoNotOptimize(DigitSumPass(text)); });
    return measured.emplace(path, floor).first->second;
}

// The floor of a pass over a file's bytes: MemchrPass over it, measured once per file.
inline const FloorTimes& MemchrFloorOf(const std::string& path) {
    static std::map<std::string, FloorTimes> measured;
    if (const auto it = measured.find(path); it != measured.end()) return it->second;
    const FloorTimes floor = MedianFloorTimes([&] { benchmark::DoNotOptimize(MemchrPass(path)); });
    return measured.emplace(path, floor).first->second;
}

}  // namespace yardstick
