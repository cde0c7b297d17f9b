#pragma once
// Large tickets files from a short fuzz input: the rewrites take other paths
// past a few thousand tickets (radix sort, the collecting set of the duplicate
// removal), which raw inputs of a few kilobytes never reach.
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Up to `maxTickets` tickets (about 40 per input byte) of 1 to 5 numbers,
// mostly digits, some two-digit numbers, tags of both kinds, now and then a
// ticket without a tag letter, with page marks as the writers put them.
inline std::string GeneratedTicketsBytes(std::string_view seedBytes, std::size_t maxTickets) {
    std::uint64_t state = 1469598103934665603ull;
    for (const char c : seedBytes) state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    auto next = [&state](unsigned range) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>((state >> 33) % range);
    };
    const std::size_t count = std::min<std::size_t>(seedBytes.size() * 40, maxTickets);
    const unsigned wide = 1 + next(20);  // how often a number has two digits, in 20ths
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        for (unsigned n = 1 + next(5); n > 0; --n) {
            out += std::to_string(next(20) < wide ? next(100) : next(10));
            out += 'k';
        }
        const unsigned tag = next(16);
        if (tag != 0) out += tag < 6 ? 'y' : 't';
        out += 'w';
        if ((i + 1) % 100 == 0) out += 'p';
    }
    if (count % 100 != 0) out += 'p';
    return out;
}

}  // namespace fuzz
