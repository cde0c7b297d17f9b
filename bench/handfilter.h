#pragma once
// The floors of the filtering benchmark and of the sort of the numbers inside
// each ticket, written by hand so that none of the program's code runs in
// them. Both read a tickets file of Pick 4 tickets as the tickets writer lays
// it out ("dkdkdkdk", a tag letter, "w"; a "p" after every 100th ticket and
// after the last when the count is not a multiple of 100) a whole ticket per
// step: its eight bytes of numbers in one load, checked for their shape, its
// four digits made one number 0 to 9999 in one multiplication, and what is
// written for it looked up in a table of the 10,000 tickets made at the start
// of the pass. A ticket of another shape stops the pass (the benchmarks'
// files hold none).
//   - HandFilterPass: the filter for plain conditions over the four digits
//     (each kind's measure written here by hand; the allowed values and
//     whether a condition is to be met come from the run's records), every
//     one to be met. Its table holds each ticket's new tag ("t" passed, "y"
//     filtered out); the pass writes every ticket with its new tag, lays the
//     page marks anew and counts the tickets of each value, whose counts give
//     each condition's hits. On several threads the file is cut into parts,
//     each starting just after a page mark (at a ticket that begins a page),
//     read with pread and filtered side by side; their output is written in
//     file order.
//   - TableSortPass: the table holds each ticket's numbers in ascending
//     order; tag letters and page marks stay as they are. It writes another
//     file, so that every pass sorts the same tickets.
// Both write through SyncedWriter, as the program's writer writes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "yardstick.h"

namespace yardstick {

// One condition as the hand filter reads it from a run's record.
struct HandCondition {
    int kind = 0;
    std::vector<int> allowed;
    bool met = true;  // met when the measure is allowed (else when it is not)
};

struct HandConditions {
    std::vector<HandCondition> list;
    int fromNumber = 9;
    std::vector<int> lastDrawn;
};

// The longest run of neighbours that pass `pair` (0 when none) and the number of runs.
template <class Pair>
inline std::pair<int, int> HandRuns(const int (&d)[4], Pair pair) {
    int longest = 0, runs = 0, run = 1;
    for (int i = 1; i <= 4; ++i) {
        if (i < 4 && pair(d[i - 1], d[i])) {
            ++run;
            continue;
        }
        if (run > 1) {
            longest = std::max(longest, run);
            ++runs;
        }
        run = 1;
    }
    return {longest, runs};
}

// What the plain conditions measure of the digits (the places 1 to 4 of a
// Pick 4 ticket for the digit kinds), by kind; -1 for a kind without a measure.
constexpr int kHandKinds = 57;
inline std::array<int, kHandKinds> HandMeasures(const int (&d)[4], const HandConditions& c) {
    int count[10] = {}, sum = 0;
    for (const int x : d) {
        ++count[x];
        sum += x;
    }
    const auto counted = [&](auto test) {
        int n = 0;
        for (const int x : d) n += test(x) ? 1 : 0;
        return n;
    };
    unsigned values = 0, neighbourDistances = 0, pairDistances = 0;
    int largest = 0, smallest = 9;
    for (int i = 0; i < 4; ++i) {
        values |= 1u << d[i];
        for (int j = i + 1; j < 4; ++j) {
            const int distance = d[i] > d[j] ? d[i] - d[j] : d[j] - d[i];
            pairDistances |= 1u << distance;
            if (j != i + 1) continue;
            neighbourDistances |= 1u << distance;
            largest = std::max(largest, distance);
            smallest = std::min(smallest, distance);
        }
    }
    const auto ascending = HandRuns(d, [](int x, int y) { return y == x + 1; });
    std::array<int, kHandKinds> m;
    m.fill(-1);
    m[1] = counted([](int x) { return x % 2 == 1; });
    m[2] = 4 - m[1];
    m[3] = counted([&](int x) { return x >= c.fromNumber / 2 + 1; });
    m[4] = counted([](int x) { return x <= 4; });
    m[5] = counted([](int x) { return x == 2 || x == 3 || x == 5 || x == 7; });
    m[6] = m[8] = sum;
    m[7] = sum / 4;
    m[9] = m[45] = __builtin_popcount(values);
    m[10] = ascending.first;
    m[11] = ascending.second;
    m[12] = HandRuns(d, [](int x, int y) { return x % 2 == 1 && y % 2 == 1; }).first;
    m[13] = HandRuns(d, [](int x, int y) { return x % 2 == 0 && y % 2 == 0; }).first;
    m[14] = *std::min_element(d, d + 4);
    m[15] = *std::max_element(d, d + 4);
    m[16] = m[15] - m[14];
    m[17] = largest;
    m[18] = smallest;
    m[19] = __builtin_popcount(neighbourDistances);
    m[20] = __builtin_popcount(pairDistances);
    m[21] = 0;
    for (const int drawn : c.lastDrawn) m[21] += drawn >= 0 && drawn <= 9 && count[drawn] > 0;
    for (int place = 0; place < 4; ++place) m[41 + place] = d[place];
    for (int digit = 0; digit <= 9; ++digit) m[46 + digit] = count[digit];
    m[56] = sum == 0 ? 0 : 1 + (sum - 1) % 9;
    return m;
}

// The conditions a ticket of four digits meets, one bit each: each
// condition's allowed values (every measure is below 64) as a mask.
class HandJudge {
public:
    explicit HandJudge(const HandConditions& c) : conditions_(c) {
        if (c.list.size() > 64) throw std::invalid_argument("the hand filter judges at most 64 conditions");
        for (const HandCondition& condition : c.list) {
            if (condition.kind < 0 || condition.kind >= kHandKinds)
                throw std::invalid_argument("the hand filter has no measure for kind " +
                                            std::to_string(condition.kind));
            std::uint64_t allowed = 0;
            for (const int v : condition.allowed)
                if (v >= 0 && v < 64) allowed |= std::uint64_t{1} << v;
            allowed_.push_back(allowed);
        }
    }
    std::uint64_t met(const int (&d)[4]) const {
        const std::array<int, kHandKinds> measures = HandMeasures(d, conditions_);
        std::uint64_t met = 0;
        for (std::size_t i = 0; i < allowed_.size(); ++i) {
            const int measure = measures[static_cast<std::size_t>(conditions_.list[i].kind)];
            if (measure < 0) throw std::invalid_argument("the hand filter has no measure for a kind");
            const bool allowed = (allowed_[i] >> measure & 1) != 0;
            met |= std::uint64_t{allowed == conditions_.list[i].met} << i;
        }
        return met;
    }

private:
    const HandConditions& conditions_;
    std::vector<std::uint64_t> allowed_;
};

// The digits of the ticket whose four digits read as one number are `v`.
inline void HandDigits(int v, int (&d)[4]) {
    d[0] = v / 1000;
    d[1] = v / 100 % 10;
    d[2] = v / 10 % 10;
    d[3] = v % 10;
}

// ---------------------------------------------------------------- a ticket per step

// Whether the eight bytes are four digits, each followed by "k".
inline bool FourDigitNumbers(std::uint64_t x) {
    constexpr std::uint64_t kKs = 0x6B006B006B006B00ull, kKMask = 0xFF00FF00FF00FF00ull;
    constexpr std::uint64_t kHighNibbles = 0x00F000F000F000F0ull, kDigitHigh = 0x0030003000300030ull;
    // A digit byte is 0x30 to 0x39: its high nibble 3, and so after adding 6.
    return (x & kKMask) == kKs && (x & kHighNibbles) == kDigitHigh &&
           ((x + 0x0006000600060006ull) & kHighNibbles) == kDigitHigh;
}

// The four digits of "dkdkdkdk" as one number 0 to 9999, the first the thousands.
inline unsigned FourDigitValue(std::uint64_t x) {
    x &= 0x000F000F000F000Full;
    return static_cast<unsigned>((x * (1 + (10ull << 16) + (100ull << 32) + (1000ull << 48))) >> 48);
}

[[noreturn]] inline void OtherShape() { throw std::runtime_error("a ticket the hand passes do not read"); }

// Reads the file with read(2) through a buffer of 2 MB; hands every run of
// whole tickets (a ticket of ten bytes, page marks before them) to
// `take(begin, end)`, which returns where it stopped (the start of a ticket
// not whole in the bytes given).
template <class Take>
void ForEveryPieceOfTickets(const std::string& path, Take&& take) {
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw std::runtime_error("cannot open " + path);
    // The bytes of a ticket not whole in what was read go just before where
    // the next read puts its bytes, at the start of a cache line.
    constexpr std::size_t kHeadroom = 64;
    std::vector<char> buffer(kHeadroom + (std::size_t{2} << 20));
    char* const readInto = buffer.data() + kHeadroom;
    std::size_t held = 0;
    for (ssize_t got; (got = ::read(in, readInto, buffer.size() - kHeadroom)) > 0;) {
        const char* const end = readInto + got;
        const char* const stop = take(readInto - held, end);
        held = static_cast<std::size_t>(end - stop);
        if (held > kHeadroom) OtherShape();
        std::memmove(readInto - held, stop, held);
    }
    ::close(in);
    if (held != 0) OtherShape();  // a ticket the file does not end
}

// The bytes of input a pass turns into output at a time: the output stays in
// the processor's cache until the writer takes it.
constexpr std::ptrdiff_t kHandPartBytes = 64 << 10;

// Whether the ten bytes at `p` are a ticket of four digits.
inline bool FourDigitTicket(const char* p, std::uint64_t& numbers) {
    std::memcpy(&numbers, p, 8);
    std::uint16_t end;
    std::memcpy(&end, p + 8, 2);
    // Without a branch on the tag letter, which no processor could foresee.
    return FourDigitNumbers(numbers) & ((end == ('t' | 'w' << 8)) | (end == ('y' | 'w' << 8)));
}

// ---------------------------------------------------------------- the hand filter

// What filtering a part of the tickets leaves: how many tickets of each value
// were read, counted in 16 bits (a table that stays in the processor's
// nearest cache) and added to the totals before any count can overflow.
struct HandFilterCounts {
    static constexpr int kMostCounted = 65535;
    std::vector<std::uint16_t> ofValue = std::vector<std::uint16_t>(10000);
    std::vector<long long> totals = std::vector<long long>(10000);
    int countedSince = 0;  // tickets counted in ofValue
    void addToTotals() {
        for (std::size_t v = 0; v < 10000; ++v) totals[v] += ofValue[v];
        std::fill(ofValue.begin(), ofValue.end(), 0);
        countedSince = 0;
    }
};

// Filters the whole tickets from `p` to `end` into `out` (room for the same
// bytes and a page mark), `onPage` tickets of the page read before, counting
// the tickets of each value in `ofValue`; returns where it stopped in the
// input, `out` left at the end of what it wrote.
inline const char* HandFilterTickets(const char* p, const char* end, char*& out, int& onPage, const char* tags,
                                     HandFilterCounts& counts) {
    char* o = out;
    int page = onPage;
    std::uint16_t* const ofValue = counts.ofValue.data();
    for (int countable = HandFilterCounts::kMostCounted - counts.countedSince;; --countable) {
        if (p < end && *p == 'p') ++p;  // the old page mark
        if (end - p < 10) {
            counts.countedSince = HandFilterCounts::kMostCounted - countable;
            break;
        }
        if (countable == 0) {
            counts.addToTotals();
            countable = HandFilterCounts::kMostCounted;
        }
        std::uint64_t x;
        if (!FourDigitTicket(p, x)) OtherShape();
        const unsigned value = FourDigitValue(x);
        ++ofValue[value];
        std::memcpy(o, &x, 8);
        o[8] = tags[value];
        o[9] = 'w';
        o += 10;
        p += 10;
        if (++page == 100) {
            *o++ = 'p';
            page = 0;
        }
    }
    onPage = page;
    out = o;
    return p;
}

// The tag of each of the 10,000 tickets under the conditions (every one to be met).
inline std::array<char, 10000> HandTags(const HandConditions& c, std::vector<std::uint64_t>& met) {
    std::array<char, 10000> tags{};
    met.assign(10000, 0);
    const std::uint64_t all = c.list.size() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << c.list.size()) - 1;
    const HandJudge judge(c);
    for (int v = 0; v < 10000; ++v) {
        int d[4];
        HandDigits(v, d);
        met[static_cast<std::size_t>(v)] = judge.met(d);
        tags[static_cast<std::size_t>(v)] = met[static_cast<std::size_t>(v)] == all ? 't' : 'y';
    }
    return tags;
}

// What a hand filter pass found: the tickets passed and each condition's hits.
struct HandFilterResult {
    long long passed = 0;
    std::vector<long long> hits;
};

inline HandFilterResult HandFilterResultOf(const HandFilterCounts& counts, const std::array<char, 10000>& tags,
                                           const std::vector<std::uint64_t>& met, std::size_t conditions) {
    HandFilterResult result;
    result.hits.assign(conditions, 0);
    for (std::size_t v = 0; v < 10000; ++v) {
        const long long n = counts.totals[v] + counts.ofValue[v];
        if (n == 0) continue;
        if (tags[v] == 't') result.passed += n;
        for (std::size_t i = 0; i < conditions; ++i) result.hits[i] += (met[v] >> i & 1) ? n : 0;
    }
    return result;
}

// Filters the tickets file in place on one thread.
inline HandFilterResult HandFilterPass(const std::string& path, const HandConditions& conditions) {
    std::vector<std::uint64_t> met;
    const std::array<char, 10000> tags = HandTags(conditions, met);
    HandFilterCounts counts;
    SyncedWriter out(path);
    int onPage = 0;
    ForEveryPieceOfTickets(path, [&](const char* p, const char* end) {
        while (end - p >= 10 || (p < end && *p == 'p')) {
            const char* const stop = p + std::min(end - p, kHandPartBytes);
            char* o = out.room();
            p = HandFilterTickets(p, stop, o, onPage, tags.data(), counts);
            out.advance(o);
        }
        return p;
    });
    if (onPage != 0) {
        char* o = out.room();
        *o++ = 'p';
        out.advance(o);
    }
    out.commit();
    return HandFilterResultOf(counts, tags, met, conditions.list.size());
}

// The offsets just after the first page mark at or after each multiple of
// `partBytes` (0 for the first part, the file's size at the end).
inline std::vector<long long> PageBoundaries(int fd, long long size, long long partBytes) {
    std::vector<long long> bounds{0};
    char look[4096];
    for (long long at = partBytes; at < size; at += partBytes) {
        long long from = at, found = size;
        for (ssize_t got; found == size && (got = ::pread(fd, look, sizeof look, from)) > 0; from += got) {
            if (const void* mark = std::memchr(look, 'p', static_cast<std::size_t>(got)))
                found = from + (static_cast<const char*>(mark) - look) + 1;
        }
        if (found > bounds.back() && found < size) bounds.push_back(found);
    }
    bounds.push_back(size);
    return bounds;
}

// The same on `threads` threads.
inline HandFilterResult HandFilterPass(const std::string& path, const HandConditions& conditions, unsigned threads) {
    if (threads <= 1) return HandFilterPass(path, conditions);
    std::vector<std::uint64_t> met;
    const std::array<char, 10000> tags = HandTags(conditions, met);
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw std::runtime_error("cannot open " + path);
    const long long size = ::lseek(in, 0, SEEK_END);
    const std::vector<long long> bounds = PageBoundaries(in, size, SyncedWriter::kBlock);
    const std::size_t parts = bounds.size() - 1;
    struct Part {
        std::vector<char> output;
        std::size_t size = 0;
        bool ready = false;
        int onPage = 0;
    };
    std::vector<Part> done(parts);
    std::vector<HandFilterCounts> counts(threads);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0, written = 0;
    bool failed = false;
    const std::size_t window = 2 * threads;
    std::vector<std::vector<char>> spare;  // output buffers written, to be filled again
    const auto work = [&](unsigned index) {
        std::vector<char> input;
        for (;;) {
            std::size_t i;
            std::vector<char> output;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return failed || next >= parts || next < written + window; });
                if (failed || next >= parts) return;
                i = next++;
                if (!spare.empty()) {
                    output = std::move(spare.back());
                    spare.pop_back();
                }
            }
            const auto length = static_cast<std::size_t>(bounds[i + 1] - bounds[i]);
            input.resize(length);
            output.resize(length + 2);
            int onPage = 0;
            char* o = output.data();
            bool whole = ::pread(in, input.data(), length, bounds[i]) == static_cast<ssize_t>(length);
            if (whole) {
                try {
                    whole = HandFilterTickets(input.data(), input.data() + length, o, onPage, tags.data(),
                                              counts[index]) == input.data() + length;
                } catch (const std::runtime_error&) {
                    whole = false;
                }
            }
            const auto size = static_cast<std::size_t>(o - output.data());
            std::lock_guard lock(mutex);
            failed = failed || !whole;
            done[i] = {std::move(output), size, true, onPage};
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
    SyncedWriter out(path);
    int onLastPage = 0;
    for (std::size_t i = 0; i < parts; ++i) {
        Part part;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return failed || done[i].ready; });
            if (failed) break;
            part = std::move(done[i]);
        }
        out.writeThrough(part.output.data(), part.size);
        onLastPage = part.onPage;
        std::lock_guard lock(mutex);
        ++written;
        spare.push_back(std::move(part.output));
        changed.notify_all();
    }
    for (std::thread& t : pool) t.join();
    ::close(in);
    if (failed) OtherShape();
    if (onLastPage != 0) out.writeThrough("p", 1);
    out.commit();
    HandFilterCounts all;
    for (HandFilterCounts& c : counts) {
        c.addToTotals();
        for (std::size_t v = 0; v < 10000; ++v) all.totals[v] += c.totals[v];
    }
    return HandFilterResultOf(all, tags, met, conditions.list.size());
}

// ---------------------------------------------------------------- the table sort

// Writes `target` as `source` with the numbers inside every ticket sorted.
inline void TableSortPass(const std::string& source, const std::string& target) {
    std::vector<std::uint64_t> sorted(10000);
    for (int v = 0; v < 10000; ++v) {
        int d[4];
        HandDigits(v, d);
        std::sort(d, d + 4);
        std::uint64_t text = 0x6B306B306B306B30ull;  // "0k0k0k0k"
        for (int i = 0; i < 4; ++i) text |= static_cast<std::uint64_t>(d[i]) << (16 * i);
        sorted[static_cast<std::size_t>(v)] = text;
    }
    SyncedWriter out(target);
    ForEveryPieceOfTickets(source, [&](const char* p, const char* end) {
        while (end - p >= 10 || (p < end && *p == 'p')) {
            const char* const stop = p + std::min(end - p, kHandPartBytes);
            char* o = out.room();
            for (;;) {
                if (p < stop && *p == 'p') *o++ = *p++;  // a page mark stays
                if (stop - p < 10) break;
                std::uint64_t x;
                if (!FourDigitTicket(p, x)) OtherShape();
                std::memcpy(o, &sorted[FourDigitValue(x)], 8);
                o[8] = p[8];
                o[9] = 'w';
                o += 10;
                p += 10;
            }
            out.advance(o);
        }
        return p;
    });
    out.commit();
}

}  // namespace yardstick
