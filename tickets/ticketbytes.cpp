#include "ticketbytes.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

#if defined(__SSE2__) && defined(__x86_64__)
// Counts the bytes equal to `c` in whole 16-byte blocks; returns the count and
// leaves the unscanned tail to the caller.
std::size_t CountBlocks(const char*& p, std::size_t& n, char c) {
    const __m128i needle = _mm_set1_epi8(c);
    const __m128i zero = _mm_setzero_si128();
    std::size_t total = 0;
    // Per-lane 8-bit counters can take 255 blocks before they would wrap.
    while (n >= 16) {
        const std::size_t blocks = std::min<std::size_t>(n / 16, 252);
        __m128i acc0 = zero, acc1 = zero, acc2 = zero, acc3 = zero;
        std::size_t i = 0;
        for (; i + 4 <= blocks; i += 4) {
            const auto* q = reinterpret_cast<const __m128i*>(p + i * 16);
            acc0 = _mm_sub_epi8(acc0, _mm_cmpeq_epi8(_mm_loadu_si128(q), needle));
            acc1 = _mm_sub_epi8(acc1, _mm_cmpeq_epi8(_mm_loadu_si128(q + 1), needle));
            acc2 = _mm_sub_epi8(acc2, _mm_cmpeq_epi8(_mm_loadu_si128(q + 2), needle));
            acc3 = _mm_sub_epi8(acc3, _mm_cmpeq_epi8(_mm_loadu_si128(q + 3), needle));
        }
        for (; i < blocks; ++i) {
            const auto* q = reinterpret_cast<const __m128i*>(p + i * 16);
            acc0 = _mm_sub_epi8(acc0, _mm_cmpeq_epi8(_mm_loadu_si128(q), needle));
        }
        // Each accumulator holds at most 63 per lane: their sum fits in a byte.
        const __m128i sum = _mm_add_epi8(_mm_add_epi8(acc0, acc1), _mm_add_epi8(acc2, acc3));
        const __m128i sad = _mm_sad_epu8(sum, zero);
        total += static_cast<std::size_t>(_mm_cvtsi128_si64(sad)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sad, sad)));
        p += blocks * 16;
        n -= blocks * 16;
    }
    return total;
}
#endif

#if defined(__x86_64__)
// The same 64 bytes at a time in two 32-byte registers, on processors with
// AVX2 (about twice as fast): byte counters, added up every 127 blocks.
[[gnu::target("avx2")]] std::size_t CountBlocksAvx2(const char*& p, std::size_t& n, char c) {
    const __m256i needle = _mm256_set1_epi8(c), zero = _mm256_setzero_si256();
    std::size_t total = 0;
    while (n >= 64) {
        // At most 127 blocks, two counts a byte each: the byte counters cannot wrap.
        const std::size_t blocks = std::min<std::size_t>(127, n / 64);
        __m256i counters = zero;
        for (std::size_t i = 0; i < blocks; ++i) {
            const auto* q = reinterpret_cast<const __m256i*>(p + 64 * i);
            counters = _mm256_sub_epi8(counters, _mm256_add_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(q), needle),
                                                                 _mm256_cmpeq_epi8(_mm256_loadu_si256(q + 1), needle)));
        }
        const __m256i sums = _mm256_sad_epu8(counters, zero);
        total += static_cast<std::size_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                          _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
        p += 64 * blocks;
        n -= 64 * blocks;
    }
    return total;
}
#endif

std::size_t CountBytes(const char* p, std::size_t n, char c) {
    std::size_t total = 0;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && n >= 64) total = CountBlocksAvx2(p, n, c);
#endif
#if defined(__SSE2__) && defined(__x86_64__)
    total += CountBlocks(p, n, c);
#endif
    return total + static_cast<std::size_t>(std::count(p, p + n, c));
}

}  // namespace

std::size_t CountBytesEqual(std::string_view bytes, char c) { return CountBytes(bytes.data(), bytes.size(), c); }

std::size_t FindNthByte(std::string_view bytes, char c, std::size_t n) {
    if (n == 0) return std::string_view::npos;
    constexpr std::size_t kChunk = 1 << 15;
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t length = std::min(kChunk, bytes.size() - offset);
        const std::size_t inChunk = CountBytes(bytes.data() + offset, length, c);
        if (inChunk >= n) {
            const char* p = bytes.data() + offset;
            const char* const end = p + length;
            for (;;) {
                p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)));
                if (--n == 0) return static_cast<std::size_t>(p - bytes.data());
                ++p;
            }
        }
        n -= inChunk;
        offset += length;
    }
    return std::string_view::npos;
}

char LastTagLetter(std::string_view bytes) {
    const char* const data = bytes.data();
    // A stretch of tickets ends with a ticket's tag letter and "w": found at
    // once, and a stretch of tagged tickets is not searched for a "t" whole.
    std::size_t size = bytes.size();
    for (const std::size_t stop = size > 16 ? size - 16 : 0; size > stop;) {
        const char c = data[--size];
        if (c == 't' || c == 'y') return c;
    }
    const void* t = size ? ::memrchr(data, 't', size) : nullptr;
    const std::size_t from = t ? static_cast<std::size_t>(static_cast<const char*>(t) - data) + 1 : 0;
    if (size > from && ::memrchr(data + from, 'y', size - from)) return 'y';
    return t ? 't' : 0;
}

std::string_view BytesBeforeNulOrLf(std::string_view bytes) {
    if (bytes.empty()) return bytes;
    std::size_t end = bytes.size();
    if (const void* nul = std::memchr(bytes.data(), '\0', end)) end = static_cast<const char*>(nul) - bytes.data();
    if (const void* lf = std::memchr(bytes.data(), '\n', end)) end = static_cast<const char*>(lf) - bytes.data();
    return bytes.substr(0, end);
}
