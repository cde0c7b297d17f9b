#pragma once
// A long tickets file for window tests, in the tickets file's bytes.
#include <string>

// `count` Pick 3 tickets, every third one tagged, a hundred to a page.
inline std::string TicketsBytes(int count) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(count) * 8 + static_cast<size_t>(count) / 100 + 1);
    for (int i = 0; i < count; ++i) {
        for (int d : {i % 10, (i / 10) % 10, (i / 100) % 10}) bytes += std::to_string(d) + "k";
        bytes += i % 3 == 0 ? "yw" : "tw";
        if ((i + 1) % 100 == 0) bytes += 'p';
    }
    if (count % 100 != 0) bytes += 'p';
    return bytes;
}
