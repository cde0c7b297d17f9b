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
// Every floor that writes a file writes it as the program's writer does
// (SyncedWriter): into a scratch file beside it, in whole blocks of 2 MB each
// handed to the disk at once (sync_file_range), then fsync and rename.
// A benchmark times its operation with RatioToFloor, which runs the floor
// after every run of the operation, in the same loop (the benchmark's own
// clock paused for the floor), so that both see the same state of the
// machine. It reports the medians of the operation's and the floor's times
// ("op_ms", "floor_ms"), the median of the ratios of the alternations
// ("ratio", over at least kMinAlternations of them: "alternations") with the
// least and the largest of them ("ratio_min", "ratio_max"), and the same for
// the processor times ("op_cpu_ms", "floor_cpu_ms", "cpu_ratio"), which a
// machine busy with other work disturbs less.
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
constexpr int kMinAlternations = 7;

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

// Writes a file as the program's writer does: into a scratch file beside the
// target, in whole blocks of 2 MB at offsets that are multiples of 2 MB, the
// disk started on each block as it is written (sync_file_range), the rest at
// commit(), which syncs the file and renames it over the target. Bytes are
// either formatted in its buffer (room, then advance) or handed over
// (writeThrough: whole blocks straight from the caller's buffer).
class SyncedWriter {
public:
    static constexpr std::size_t kBlock = std::size_t{2} << 20;
    explicit SyncedWriter(const std::string& target)
        : target_(target), scratch_(target + ".yardstick"), buffer_(new char[2 * kBlock]) {
        fd_ = ::open(scratch_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0) throw std::runtime_error("cannot write " + scratch_);
    }
    ~SyncedWriter() {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(scratch_.c_str());
        }
    }
    SyncedWriter(const SyncedWriter&) = delete;
    SyncedWriter& operator=(const SyncedWriter&) = delete;

    // Room for up to a block of bytes at the returned pointer.
    char* room() { return buffer_.get() + used_; }
    void advance(char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.get());
        if (used_ >= kBlock) writeHeldBlock();
    }
    void writeThrough(const char* data, std::size_t size) {
        if (used_ > 0) {
            const std::size_t top = std::min(size, kBlock - used_);
            std::memcpy(buffer_.get() + used_, data, top);
            advance(buffer_.get() + used_ + top);
            data += top;
            size -= top;
        }
        const std::size_t whole = size / kBlock * kBlock;
        if (whole > 0) put(data, whole);
        std::memcpy(buffer_.get() + used_, data + whole, size - whole);
        used_ += size - whole;
    }
    void commit() {
        put(buffer_.get(), used_);
        used_ = 0;
        if (::fsync(fd_) != 0) throw std::runtime_error("cannot sync " + scratch_);
        ::close(fd_);
        fd_ = -1;
        if (std::rename(scratch_.c_str(), target_.c_str()) != 0) throw std::runtime_error("cannot rename " + scratch_);
    }

private:
    void writeHeldBlock() {
        put(buffer_.get(), kBlock);
        used_ -= kBlock;
        std::memmove(buffer_.get(), buffer_.get() + kBlock, used_);
    }
    void put(const char* data, std::size_t size) {
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = ::write(fd_, data + done, size - done);
            if (n <= 0) throw std::runtime_error("cannot write " + scratch_);
            done += static_cast<std::size_t>(n);
        }
        ::sync_file_range(fd_, static_cast<off_t>(written_), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
        written_ += size;
    }

    std::string target_, scratch_;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    unsigned long long written_ = 0;
};

// Copies `source` to `target` with read(2) into the writer's blocks.
inline void CopyPass(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw std::runtime_error("cannot open " + source);
    SyncedWriter out(target);
    for (;;) {
        char* const at = out.room();
        const ssize_t got = ::read(in, at, SyncedWriter::kBlock);
        if (got <= 0) break;
        out.advance(at + got);
    }
    ::close(in);
    out.commit();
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
        if (!ratios.empty()) {
            state_.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
            state_.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
        }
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
