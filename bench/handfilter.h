#pragma once
// The floor of the filtering benchmark, written by hand so that none of the
// program's code runs in it: a filter for the benchmark's 37 Pick 4 conditions
// (every plain kind, each with its allowed range, all to be met) over a
// tickets file of single digits as the tickets writer lays it out ("dk" per
// number, a tag letter, "w", a "p" after every 100th ticket and after the last
// when the count is not a multiple of 100). It reads the file with read(2)
// through one reused buffer of 2 MB, walks each byte once, drops the old tags and page marks,
// writes each ticket's new tag ("t" passed, "y" filtered out) and the page
// marks anew, and writes the result with write(2) beside the file, synced and
// renamed over it: the same bytes as the program's run.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace yardstick {

// The longest run of neighbours that pass `pair` (0 when none) and the number of runs.
template <class Pair>
inline std::pair<int, int> Runs(const int (&d)[4], Pair pair) {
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

// Whether the digits meet every condition of the benchmark (the last drawing being 1 2 3 4).
inline bool PassesEveryPlainKind(const int (&d)[4]) {
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    int odd = 0, high = 0, primes = 0, sum = 0, count[10] = {};
    for (const int x : d) {
        odd += x & 1;
        high += x >= 5;
        primes += x == 2 || x == 3 || x == 5 || x == 7;
        sum += x;
        ++count[x];
    }
    const int even = 4 - odd, low = 4 - high;
    int different = 0, mostOfOne = 0;
    for (const int c : count) {
        different += c > 0;
        mostOfOne = std::max(mostOfOne, c);
    }
    const int lowest = *std::min_element(d, d + 4), highest = *std::max_element(d, d + 4);
    int largest = 0, smallest = 9;
    unsigned neighbourDistances = 0, pairDistances = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const int distance = d[i] > d[j] ? d[i] - d[j] : d[j] - d[i];
            pairDistances |= 1u << distance;
            if (j != i + 1) continue;
            neighbourDistances |= 1u << distance;
            largest = std::max(largest, distance);
            smallest = std::min(smallest, distance);
        }
    }
    const auto [ascending, ascendingRuns] = Runs(d, [](int x, int y) { return y == x + 1; });
    const int oddRun = Runs(d, [](int x, int y) { return (x & 1) && (y & 1); }).first;
    const int evenRun = Runs(d, [](int x, int y) { return !(x & 1) && !(y & 1); }).first;
    const int lastDrawnSeen = (count[1] > 0) + (count[2] > 0) + (count[3] > 0) + (count[4] > 0);
    const int root = sum == 0 ? 0 : 1 + (sum - 1) % 9;
    return in(odd, 1, 3) && in(even, 1, 3) && in(high, 1, 3) && in(low, 1, 3) && in(primes, 0, 3) && in(sum, 10, 26) &&
           in(sum / 4, 2, 6) && in(different, 2, 4) && in(ascending, 0, 2) && in(ascendingRuns, 0, 1) &&
           in(oddRun, 0, 2) && in(evenRun, 0, 2) && in(lowest, 0, 4) && in(highest, 5, 9) &&
           in(highest - lowest, 3, 9) && in(largest, 2, 9) && in(smallest, 0, 4) &&
           in(__builtin_popcount(neighbourDistances), 1, 3) && in(__builtin_popcount(pairDistances), 2, 5) &&
           in(lastDrawnSeen, 0, 2) && mostOfOne <= 2 && in(root, 1, 9);
    // Kinds 41 to 44 (the digit at places 1 to 4 in 0-9) hold for every ticket of digits.
}

// Filters the tickets file in place; returns how many tickets passed.
inline long long HandFilterPass(const std::string& path) {
    std::array<char, 10000> tag{};
    for (int v = 0; v < 10000; ++v) {
        const int d[4] = {v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
        tag[static_cast<size_t>(v)] = PassesEveryPlainKind(d) ? 't' : 'y';
    }
    const int in = ::open(path.c_str(), O_RDONLY);
    if (in < 0) throw std::runtime_error("cannot open " + path);
    const std::string scratch = path + ".handfilter";
    const int out = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) throw std::runtime_error("cannot write " + scratch);
    std::vector<char> input(std::size_t{2} << 20);
    std::vector<char> buffer((1 << 20) + 16);
    char* o = buffer.data();
    const auto flush = [&] {
        for (const char* p = buffer.data(); p < o;) {
            const ssize_t put = ::write(out, p, static_cast<size_t>(o - p));
            if (put <= 0) throw std::runtime_error("cannot write " + scratch);
            p += put;
        }
        o = buffer.data();
    };
    const char* const limit = buffer.data() + (1 << 20);
    long long tickets = 0, passed = 0;
    int value = 0;
    for (ssize_t got; (got = ::read(in, input.data(), input.size())) > 0;) {
        for (const char *p = input.data(), *end = p + got; p < end; ++p) {
            const char c = *p;
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                *o++ = c;
            } else if (c == 'k') {
                *o++ = c;
            } else if (c == 'w') {
                const char t = tag[static_cast<size_t>(value % 10000)];
                passed += t == 't';
                *o++ = t;
                *o++ = 'w';
                if (++tickets % 100 == 0) *o++ = 'p';
                value = 0;
                if (o >= limit) flush();
            } else if (c != 't' && c != 'y' && c != 'p') {
                *o++ = c;
            }
        }
    }
    if (tickets % 100 != 0) *o++ = 'p';
    flush();
    ::fsync(out);
    ::close(out);
    ::close(in);
    if (std::rename(scratch.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + scratch);
    return passed;
}

}  // namespace yardstick
