#pragma once
// The floors every benchmark is measured against, written by hand so that no
// floor runs the program's own code:
//   - ReadPass: one pass over a file's bytes with read(2) through one reused
//     buffer of 2 MB, counting one byte with memchr (as the program reads the
//     tickets file);
//   - CopyPass: a read + write + fsync + rename copy of a file (plain read(2)
//     and write(2)): what any rewrite of that output must cost;
//   - DigitSumPass: a hand loop summing the digits of every drawing of a
//     history text.
// A benchmark times its operation with RatioToFloor, which runs the floor
// after every run of the operation, in the same loop (the benchmark's own
// clock paused for the floor), so that both see the same state of the
// machine. It reports the medians of the operation's and the floor's times
// ("op_ms", "floor_ms"), the median of the ratios of the alternations
// ("ratio", over at least kMinAlternations of them: "alternations"), and the
// same for the processor times ("op_cpu_ms", "floor_cpu_ms", "cpu_ratio"),
// which a machine busy with other work disturbs less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace yardstick {

using Clock = std::chrono::steady_clock;

// What a floor does: the least work the operation it judges must do.
using Floor = std::function<void()>;

// A ratio is the median of at least this many alternations of the operation and its floor.
constexpr int kMinAlternations = 5;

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

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Counts `byte` in the file, read with read(2) through one reused buffer of 2 MB.
inline long long ReadPass(const std::string& path, char byte = '\n') {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    static thread_local std::vector<char> buffer(std::size_t{2} << 20);
    long long count = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got <= 0) break;
        const char* p = buffer.data();
        const char* const end = p + got;
        while ((p = static_cast<const char*>(std::memchr(p, byte, static_cast<size_t>(end - p)))) != nullptr) {
            ++count;
            ++p;
        }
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

// The floor of a reader: one read pass over the file.
inline Floor ReadPassFloor(const std::string& path) {
    return [path] { benchmark::DoNotOptimize(ReadPass(path)); };
}

// The floor of a rewrite: one read pass over its input and a copy of a file
// of its output's size (`output`, which the copy writes to `output` + ".floor").
inline Floor RewriteFloor(const std::string& input, const std::string& output) {
    return [input, output] {
        benchmark::DoNotOptimize(ReadPass(input));
        CopyPass(output, output + ".floor");
    };
}

// The floor of a pass over a history held in memory: DigitSumPass over the
// text (read once, here); none (the benchmark reports no ratio) when it
// cannot be read.
inline Floor DigitSumFloorOfText(std::string text) {
    if (text.empty()) return {};
    auto held = std::make_shared<const std::string>(std::move(text));
    return [held] { benchmark::DoNotOptimize(DigitSumPass(*held)); };
}
inline Floor DigitSumFloorOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return DigitSumFloorOfText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Times an operation and its floor alternately across a benchmark's
// iterations, and reports them.
class RatioToFloor {
public:
    // `prepare`, when given, runs before every run of the operation, with the
    // clocks stopped (a fresh copy of the file a rewrite replaces).
    RatioToFloor(benchmark::State& state, Floor floor, std::function<void()> prepare = {})
        : state_(state), floor_(std::move(floor)), prepare_(std::move(prepare)) {}

    // One alternation, inside the benchmark's loop: the operation, timed by
    // the benchmark too, then the floor with the benchmark's clock paused.
    template <class Op>
    void time(Op&& op) {
        if (!again_) again_ = op;
        if (prepare_) {
            state_.PauseTiming();
            prepare_();
            state_.ResumeTiming();
        }
        timeOperation(op);
        state_.PauseTiming();
        timeFloor();
        state_.ResumeTiming();
    }

    // The medians of the operation's runs so far (0 before any).
    double medianSeconds() const { return Median(op_); }
    double medianCpuSeconds() const { return Median(opCpu_); }
    double floorMedianSeconds() const { return Median(floorTimes_); }
    int alternations() const { return static_cast<int>(op_.size()); }

    // After the benchmark's loop: alternations up to kMinAlternations (not
    // timed by the benchmark), then the counters.
    void report() {
        while (again_ && floor_ && alternations() < kMinAlternations) {
            if (prepare_) prepare_();
            timeOperation(again_);
            timeFloor();
        }
        if (op_.empty()) return;
        state_.counters["op_ms"] = medianSeconds() * 1e3;
        state_.counters["op_cpu_ms"] = medianCpuSeconds() * 1e3;
        if (!floor_ || floorTimes_.empty()) return;
        std::vector<double> ratios, cpuRatios;
        for (size_t i = 0; i < op_.size() && i < floorTimes_.size(); ++i) {
            if (floorTimes_[i] > 0) ratios.push_back(op_[i] / floorTimes_[i]);
            if (floorCpu_[i] > 0) cpuRatios.push_back(opCpu_[i] / floorCpu_[i]);
        }
        state_.counters["floor_ms"] = floorMedianSeconds() * 1e3;
        state_.counters["floor_cpu_ms"] = Median(floorCpu_) * 1e3;
        state_.counters["ratio"] = Median(ratios);
        state_.counters["cpu_ratio"] = Median(cpuRatios);
        state_.counters["alternations"] = static_cast<double>(ratios.size());
    }

private:
    template <class Op>
    void timeOperation(Op&& op) {
        const double cpuBefore = ProcessCpuSeconds();
        const auto start = Clock::now();
        op();
        op_.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        opCpu_.push_back(ProcessCpuSeconds() - cpuBefore);
    }
    void timeFloor() {
        if (!floor_) return;
        const double cpuBefore = ProcessCpuSeconds();
        floorTimes_.push_back(SecondsOf(floor_));
        floorCpu_.push_back(ProcessCpuSeconds() - cpuBefore);
    }

    benchmark::State& state_;
    Floor floor_;
    std::function<void()> prepare_;
    std::function<void()> again_;  // the operation, for the alternations after the loop
    std::vector<double> op_, opCpu_, floorTimes_, floorCpu_;
};

// Runs a benchmark's loop over `op`, timed alternately with `floor`, and reports the ratios.
template <class Op>
void TimeAgainst(benchmark::State& state, const Floor& floor, Op&& op) {
    RatioToFloor ratio(state, floor);
    for (auto _ : state) ratio.time(op);
    ratio.report();
}

// Times `rewrite`, which writes `output` from `input`, against the rewrite
// floor of its input and output, alternately. `prepare`, when given, runs
// before each run with the clocks paused; one untimed run first makes the
// output that the floor copies. The floor's copy is removed at the end.
template <class Rewrite>
void AgainstRewriteFloor(benchmark::State& state, const std::string& input, const std::string& output,
                         const std::function<void()>& prepare, Rewrite&& rewrite) {
    if (prepare) prepare();
    rewrite();
    RatioToFloor ratio(state, RewriteFloor(input, output), prepare);
    for (auto _ : state) ratio.time(rewrite);
    ratio.report();
    std::remove((output + ".floor").c_str());
}

}  // namespace yardstick
