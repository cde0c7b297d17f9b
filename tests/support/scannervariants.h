#pragma once
// Every way the tickets reader can read a file, each collecting the tickets it
// hands on as reference tickets, so that tests and fuzz targets can hold them
// against the plain reference reader (support/ticketsreference.h) and against
// each other. Plain C++ (no test framework), so that both can include it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/ticketsreference.h"
#include "tickets/ticketsformat.h"

namespace scannervariants {

using ticketsreference::RefTicket;

inline RefTicket FromScanned(const ScannedTicket& t) {
    return {std::vector<long long>(t.numbers, t.numbers + t.count), t.tagged, t.hasT, t.hasY, t.page};
}

// A plain ticket as the reader would have handed it on: its numbers read from
// its text, its one tag letter.
inline RefTicket FromPlain(const PlainTicket& t) {
    RefTicket r{{}, t.tagged, !t.tagged, t.tagged, t.page};
    long long value = 0;
    for (const char c : t.text) {
        if (c == 'k') {
            r.numbers.push_back(value);
            value = 0;
        } else {
            value = value * 10 + (c - '0');
        }
    }
    return r;
}

// A ticket of one-digit numbers as scanDigits hands it on.
inline RefTicket FromDigits(const unsigned char* digits, int count, bool tagged, int page) {
    RefTicket r{{}, tagged, !tagged, tagged, page};
    for (int i = 0; i < count; ++i) r.numbers.push_back(digits[2 * i] - '0');
    return r;
}

enum class Variant { kFast, kByteByByte, kFastInPieces, kDigits, kDigitsInPieces };
inline const char* NameOf(Variant v) {
    switch (v) {
        case Variant::kFast: return "fast";
        case Variant::kByteByByte: return "byte by byte";
        case Variant::kFastInPieces: return "fast in pieces";
        case Variant::kDigits: return "digits";
        default: return "digits in pieces";
    }
}
inline constexpr Variant kVariants[] = {Variant::kFast, Variant::kByteByByte, Variant::kFastInPieces, Variant::kDigits,
                                        Variant::kDigitsInPieces};

// Every ticket of `bytes` read by one variant; the pieces variant is fed the
// bytes cut at `cuts` (offsets, ascending).
inline std::vector<RefTicket> Read(Variant variant, std::string_view bytes, bool initiallyTagged,
                                   const std::vector<std::size_t>& cuts = {}) {
    std::vector<RefTicket> out;
    TicketScanner scanner(initiallyTagged);
    auto keep = [&](const ScannedTicket& t) {
        out.push_back(FromScanned(t));
        return true;
    };
    auto digits = [&](std::string_view piece) {
        scanner.scanDigits<true>(
            piece,
            [&](const unsigned char* d, int count, bool tagged) {
                out.push_back(FromDigits(d, count, tagged, scanner.page()));
            },
            [&](const PlainTicket& t) { out.push_back(FromPlain(t)); }, keep);
    };
    switch (variant) {
        case Variant::kFast: scanner.scan(bytes, keep); break;
        case Variant::kDigits: digits(bytes); break;
        case Variant::kByteByByte: scanner.scanByteByByte(bytes, keep); break;
        case Variant::kFastInPieces:
        case Variant::kDigitsInPieces: {
            std::size_t at = 0;
            for (const std::size_t cut : cuts) {
                const std::size_t end = std::min(bytes.size(), std::max(at, cut));
                if (variant == Variant::kDigitsInPieces) digits(bytes.substr(at, end - at));
                else scanner.scan(bytes.substr(at, end - at), keep);
                at = end;
            }
            if (variant == Variant::kDigitsInPieces) digits(bytes.substr(at));
            else scanner.scan(bytes.substr(at), keep);
            break;
        }
    }
    return out;
}

inline bool Same(const RefTicket& a, const RefTicket& b) {
    return a.numbers == b.numbers && a.tagged == b.tagged && a.hasT == b.hasT && a.hasY == b.hasY && a.page == b.page;
}

// The first position at which two readings differ (their size when one is a
// prefix of the other), or npos when they are the same.
inline std::size_t FirstDifference(const std::vector<RefTicket>& a, const std::vector<RefTicket>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!Same(a[i], b[i])) return i;
    return a.size() == b.size() ? std::string::npos : n;
}

}  // namespace scannervariants
