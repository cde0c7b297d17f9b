#pragma once
// A plain reference reader and writer of the tickets file: one byte at a time,
// by the reader rules and writer rules of tickets/ticketwalk.h, with no fast
// path. Tests and fuzz targets compare the program's readers and rewrites with
// it. Plain C++ (no test framework), so that both can include it.
#include <algorithm>
#include <string>
#include <vector>

namespace ticketsreference {

struct RefTicket {
    std::vector<long long> numbers;
    bool tagged;
    bool hasT, hasY;
    int page;
};

// The value of a number text: its leading decimal digits, at most 2147483647.
inline long long NumberTextValue(const std::string& text) {
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        v = std::min<long long>(v * 10 + (c - '0'), 2147483647LL);
    }
    return v;
}

// The most numbers a ticket keeps, its first ones (the readers' rule).
constexpr std::size_t kMostNumbers = std::size_t{1} << 20;

// Every ticket of the bytes, read in one pass from the start; a ticket keeps
// its first `mostNumbers` numbers.
inline std::vector<RefTicket> ReferenceRead(const std::string& bytes, bool initiallyTagged,
                                            std::size_t mostNumbers = kMostNumbers) {
    std::vector<RefTicket> out;
    std::vector<long long> numbers;
    std::string text;
    bool tagged = initiallyTagged, hasT = false, hasY = false;
    int page = 1;
    for (const char c : bytes) {
        if (c == 'k' || c == ' ' || c == '\r') {
            if (!text.empty() && numbers.size() < mostNumbers) numbers.push_back(NumberTextValue(text));
            text.clear();
        } else if (c == 't') {
            tagged = false;
            hasT = true;
        } else if (c == 'y') {
            tagged = true;
            hasY = true;
        } else if (c == 'w') {
            out.push_back({numbers, tagged, hasT, hasY, page});
            numbers.clear();
            text.clear();
            hasT = hasY = false;
        } else if (c == 'p') {
            ++page;
        } else if (c == 0 || c == '\n') {
        } else {
            text += c;
        }
    }
    return out;
}

// The bytes of every ticket, from just after the "w" before it (or the start)
// up to its "w", and last the bytes after the last "w".
inline std::vector<std::string> ReferenceTicketBytes(const std::string& bytes) {
    std::vector<std::string> out(1);
    for (const char c : bytes) {
        if (c == 'w') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

inline std::string JoinRef(const std::vector<long long>& numbers) {
    std::string s;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) s += ' ';
        s += std::to_string(numbers[i]);
    }
    return s;
}

// A ticket as a writer is given it.
struct RefWritten {
    std::vector<long long> numbers;
    bool tagged = false;
};

// The tickets file bytes that the writer rules give for the tickets: each
// number's text (with a leading "0" below 10 when `leadingZero`) and "k", the
// tag letter, "w", a "p" after every 100th ticket and after a partial last page.
inline std::string ReferenceWrite(const std::vector<RefWritten>& tickets, bool leadingZero = false) {
    std::string out;
    for (size_t i = 0; i < tickets.size(); ++i) {
        for (const long long n : tickets[i].numbers) {
            if (leadingZero && n >= 0 && n <= 9) out += '0';
            out += std::to_string(n) + "k";
        }
        out += tickets[i].tagged ? "yw" : "tw";
        if ((i + 1) % 100 == 0) out += 'p';
    }
    if (tickets.size() % 100 != 0) out += 'p';
    return out;
}

}  // namespace ticketsreference
