// The duplicate removal of the tickets file: the distinct ticket texts of the
// file, kept in sets suited to the tickets of each kind and read from the
// parts of a large file on several threads, then written in ascending byte
// order of their texts.
#include "tickettransforms.h"

#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "ticketbytes.h"
#include "ticketsfile.h"
#include "ticketsreading.h"
#include "ticketswriter.h"
#include "ticketwalk.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

// A ticket's text (its numbers joined by blanks) of at most 16 characters,
// packed 4 bits a character with the first one in the highest nibble: 0 pads,
// a blank is 1, the digits are 2 to 11. Comparing two keys then compares the
// texts byte by byte, a prefix first; only the empty text packs to 0.
bool PackTicketText(const int* numbers, std::size_t count, std::uint64_t& key) {
    std::uint64_t k = 0;
    int used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) {
            if (used == 16) return false;
            k = k << 4 | 1;
            ++used;
        }
        unsigned v = static_cast<unsigned>(numbers[i]);
        if (v < 10) {
            if (used == 16) return false;
            k = k << 4 | (v + 2);
            ++used;
            continue;
        }
        unsigned digits[10];
        int n = 0;
        do {
            digits[n++] = v % 10;
            v /= 10;
        } while (v);
        if (used + n > 16) return false;
        while (n) {
            k = k << 4 | (digits[--n] + 2);
            ++used;
        }
    }
    key = used == 0 ? 0 : k << (4 * (16 - used));
    return true;
}

// The key of a plain ticket's text ("1k23k4k", at most 17 bytes: 16
// characters and the last "k") as PackTicketText makes it from its numbers:
// each "k" but the last is the blank between two numbers. `readable`: where
// readable memory after the text ends; 16 bytes are read from its start
// when they lie before it.
std::uint64_t PackPlainText(std::string_view text, const char* readable) {
    const std::size_t characters = text.size() - 1;
    std::uint64_t key = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    if (readable - text.data() >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
        const __m128i isK = _mm_cmpeq_epi8(v, _mm_set1_epi8('k'));
        const __m128i digit = _mm_add_epi8(_mm_and_si128(v, _mm_set1_epi8(0x0F)), _mm_set1_epi8(2));
        const __m128i nibble = _mm_or_si128(_mm_andnot_si128(isK, digit), _mm_and_si128(isK, _mm_set1_epi8(1)));
        // Byte 2i into the high nibble, byte 2i+1 into the low one.
        const __m128i pairs =
            _mm_and_si128(_mm_or_si128(_mm_slli_epi16(nibble, 4), _mm_srli_epi16(nibble, 8)), _mm_set1_epi16(0x00FF));
        key = __builtin_bswap64(static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(pairs, pairs))));
        return characters >= 16 ? key : key & ~(~std::uint64_t{0} >> (4 * characters));
    }
#endif
    (void)readable;
    for (std::size_t i = 0; i < characters; ++i) {
        const char c = text[i];
        key = key << 4 | (c == 'k' ? 1u : static_cast<unsigned>(c - '0') + 2u);
    }
    return key << (4 * (16 - characters));
}

std::string_view UnpackTicketText(std::uint64_t key, char (&buffer)[16]) {
    std::size_t n = 0;
    for (; n < 16; ++n) {
        const unsigned nibble = static_cast<unsigned>(key >> 60);
        if (nibble == 0) break;
        buffer[n] = nibble == 1 ? ' ' : static_cast<char>('0' + nibble - 2);
        key <<= 4;
    }
    return std::string_view(buffer, n);
}

// Open-addressing set of non-zero keys.
class KeySet {
public:
    KeySet() : slots_(1 << 12) {}
    void insert(std::uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash(key) & mask;
        while (slots_[i] != 0) {
            if (slots_[i] == key) return;
            i = (i + 1) & mask;
        }
        slots_[i] = key;
        if (++size_ * 4 > slots_.size() * 3) grow();
    }
    std::size_t size() const { return size_; }
    void moveKeysTo(std::vector<std::uint64_t>& out) {
        for (const auto k : slots_)
            if (k) out.push_back(k);
        slots_ = std::vector<std::uint64_t>();
        size_ = 0;
    }

private:
    static std::size_t hash(std::uint64_t k) {
        k ^= k >> 31;
        k *= 0x9E3779B97F4A7C15ull;
        k ^= k >> 29;
        return static_cast<std::size_t>(k);
    }
    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const auto k : old) {
            if (!k) continue;
            std::size_t i = hash(k) & mask;
            while (slots_[i] != 0) i = (i + 1) & mask;
            slots_[i] = k;
        }
    }
    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
};

// Asks for transparent huge pages on a large, still untouched allocation: the
// radix passes scatter over it, and 4 KB pages make that TLB-bound.
void AdviseHugePages(void* data, std::size_t bytes) {
    constexpr std::uintptr_t kHuge = 2u << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// LSD radix sort by bytes, skipping the bytes that every key shares.
void RadixSort(std::vector<std::uint64_t>& keys) {
    if (keys.size() < 4096) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    // Left uninitialised: every pass writes each element before it is read.
    std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[keys.size()]);
    AdviseHugePages(buffer.get(), keys.size() * sizeof(std::uint64_t));
    std::uint64_t* from = keys.data();
    std::uint64_t* to = buffer.get();
    std::vector<std::size_t> counts(8 * 256, 0);
    for (const auto k : keys)
        for (int b = 0; b < 8; ++b) ++counts[static_cast<std::size_t>(b * 256 + ((k >> (8 * b)) & 0xFF))];
    for (int b = 0; b < 8; ++b) {
        std::size_t* c = counts.data() + b * 256;
        if (*std::max_element(c, c + 256) == keys.size()) continue;  // one value: nothing to order
        std::size_t sum = 0;
        for (int v = 0; v < 256; ++v) {
            const std::size_t n = c[v];
            c[v] = sum;
            sum += n;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::uint64_t k = from[i];
            to[c[(k >> (8 * b)) & 0xFF]++] = k;
        }
        std::swap(from, to);
    }
    if (from != keys.data()) std::copy(from, from + keys.size(), keys.data());
}

// The distinct tickets of one to six one-digit numbers (the Pick 3 and Pick 4
// tickets): one bit for each, at the place of its digits read as a decimal
// number among the tickets of its count.
class OneDigitTickets {
public:
    static constexpr std::size_t kMostNumbers = 6;

    OneDigitTickets() : seen_(kFirst[kBytesUpTo], 0), bits_((kFirst[kMostNumbers + 1] + 63) / 64, 0) {}

    void add(std::size_t count, unsigned digits) {
        const std::size_t at = kFirst[count] + digits;
        if (at < kFirst[kBytesUpTo]) {
            seen_[at] = 1;
        } else {
            bits_[at / 64] |= std::uint64_t{1} << (at % 64);
        }
    }
    // The Pick 4 ticket whose digits read as `digits`.
    void addFour(unsigned digits) { seen_[kFirst[4] + digits] = 1; }

    // Takes in the tickets of another set.
    void merge(const OneDigitTickets& other) {
        for (std::size_t at = 0; at < seen_.size(); ++at) seen_[at] |= other.seen_[at];
        for (std::size_t word = 0; word < bits_.size(); ++word) bits_[word] |= other.bits_[word];
    }

    // Appends the packed text key of every ticket present, and forgets them.
    void moveKeysTo(std::vector<std::uint64_t>& keys) {
        for (std::size_t at = 0; at < seen_.size(); ++at)
            if (seen_[at]) bits_[at / 64] |= std::uint64_t{1} << (at % 64);
        seen_ = std::vector<std::uint8_t>();
        for (std::size_t word = 0; word < bits_.size(); ++word) {
            for (std::uint64_t bits = bits_[word]; bits; bits &= bits - 1) {
                const std::size_t at = word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
                std::size_t count = 1;
                while (kFirst[count + 1] <= at) ++count;
                int numbers[kMostNumbers];
                auto digits = static_cast<unsigned>(at - kFirst[count]);
                for (std::size_t i = count; i-- > 0; digits /= 10) numbers[i] = static_cast<int>(digits % 10);
                std::uint64_t key = 0;
                PackTicketText(numbers, count, key);
                keys.push_back(key);
            }
        }
        bits_ = std::vector<std::uint64_t>();
    }

private:
    // Where the tickets of each count begin: 10 of one number, 100 of two, ...
    static constexpr std::size_t kFirst[kMostNumbers + 2] = {0, 0, 10, 110, 1110, 11110, 111110, 1111110};
    // The tickets of up to four numbers have a byte each (11 KB: a store
    // with no load before it), the others a bit.
    static constexpr std::size_t kBytesUpTo = 5;
    std::vector<std::uint8_t> seen_;
    std::vector<std::uint64_t> bits_;
};

// The ranks of the numbers 0 to 99 in the byte order of their texts ("0" <
// "1" < "10" < ... < "19" < "2" < ...), from 1; and each one's text packed as
// PackTicketText packs it, alone and after a blank.
struct NumberRanks {
    static constexpr int kLargest = 99;
    unsigned rankOf[kLargest + 1] = {};
    std::uint64_t text[kLargest + 2] = {};       // by rank; 0 for rank 0 (no number)
    std::uint64_t blankText[kLargest + 2] = {};  // the same after a blank
    unsigned length[kLargest + 2] = {};          // characters of `text`
    unsigned blankLength[kLargest + 2] = {};     // of `blankText`: 0 for rank 0
    constexpr NumberRanks() {
        for (int v = 0; v <= kLargest; ++v) {
            unsigned rank = 1;
            for (int u = 0; u <= kLargest; ++u) rank += textBefore(u, v) ? 1 : 0;
            rankOf[v] = rank;
            length[rank] = v < 10 ? 1 : 2;
            text[rank] = v < 10 ? static_cast<std::uint64_t>(v + 2)
                                : static_cast<std::uint64_t>((v / 10 + 2) << 4 | (v % 10 + 2));
            blankText[rank] = std::uint64_t{1} << (4 * length[rank]) | text[rank];
            blankLength[rank] = length[rank] + 1;
        }
    }
    // The text of u before the text of v.
    static constexpr bool textBefore(int u, int v) {
        const char a[2] = {static_cast<char>(u < 10 ? '0' + u : '0' + u / 10),
                           static_cast<char>(u < 10 ? 0 : '0' + u % 10)};
        const char b[2] = {static_cast<char>(v < 10 ? '0' + v : '0' + v / 10),
                           static_cast<char>(v < 10 ? 0 : '0' + v % 10)};
        return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
    }
};
inline constexpr NumberRanks kNumberRanks{};

// The distinct tickets of one to four numbers up to 99 (two-digit tickets,
// bonus numbers): one bit each, at the place of the numbers' ranks (0 for no
// number) as the four 7-bit fields of one number, so that the bits in order
// are the texts in byte order. The bits (26 MB, untouched pages left to the
// system) are set aside at the first ticket; a mark per 4 KB of them keeps the
// walk off the pages never written.
class SmallTickets {
public:
    static constexpr std::size_t kMostNumbers = 4;

    // False (nothing kept) for a ticket of another kind.
    bool add(const int* numbers, std::size_t count) {
        if (count == 0 || count > kMostNumbers) return false;
        std::size_t at = 0;
        for (std::size_t i = 0; i < kMostNumbers; ++i) {
            unsigned rank = 0;
            if (i < count) {
                if (numbers[i] < 0 || numbers[i] > NumberRanks::kLargest) return false;
                rank = kNumberRanks.rankOf[numbers[i]];
            }
            at = at << kRankBits | rank;
        }
        if (!bits_) {
            bits_.reset(static_cast<std::uint64_t*>(std::calloc(kWords, sizeof(std::uint64_t))));
            if (!bits_) throw std::bad_alloc();
            pages_.assign(kWords / kPageWords, 0);
        }
        bits_[at / 64] |= std::uint64_t{1} << (at % 64);
        pages_[at / 64 / kPageWords] = 1;
        return true;
    }

    // Takes in the tickets of another set.
    void merge(SmallTickets&& other) {
        if (!other.bits_) return;
        if (!bits_) {
            bits_ = std::move(other.bits_);
            pages_ = std::move(other.pages_);
            return;
        }
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            if (!other.pages_[page]) continue;
            pages_[page] = 1;
            for (std::size_t word = page * kPageWords; word < (page + 1) * kPageWords; ++word)
                bits_[word] |= other.bits_[word];
        }
    }

    // Hands on the packed text key of every ticket kept, in ascending order.
    class Walk {
    public:
        explicit Walk(const SmallTickets& set) : set_(set) {}
        bool next(std::uint64_t& key) {
            if (!set_.bits_) return false;
            while (current_ == 0) {
                if (++word_ >= kWords) return false;
                if (word_ % kPageWords == 0) {
                    while (word_ < kWords && !set_.pages_[word_ / kPageWords]) word_ += kPageWords;
                    if (word_ >= kWords) return false;
                }
                current_ = set_.bits_[word_];
            }
            const std::size_t at = word_ * 64 + static_cast<std::size_t>(__builtin_ctzll(current_));
            current_ &= current_ - 1;
            constexpr std::size_t kMask = (1u << kRankBits) - 1;
            const std::size_t first = at >> (3 * kRankBits);
            std::uint64_t k = kNumberRanks.text[first];
            unsigned used = kNumberRanks.length[first];
            for (int field = 2; field >= 0; --field) {
                const std::size_t rank = at >> (field * kRankBits) & kMask;
                k = k << (4 * kNumberRanks.blankLength[rank]) | kNumberRanks.blankText[rank];
                used += kNumberRanks.blankLength[rank];
            }
            key = k << (4 * (16 - used));
            return true;
        }

    private:
        const SmallTickets& set_;
        std::size_t word_ = 0;
        std::uint64_t current_ = set_.bits_ ? set_.bits_[0] : 0;
    };

private:
    static constexpr unsigned kRankBits = 7;
    static constexpr std::size_t kWords = (std::size_t{1} << (4 * kRankBits)) / 64;
    static constexpr std::size_t kPageWords = 512;  // 4 KB

    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint64_t[], Free> bits_;
    std::vector<std::uint8_t> pages_;
};

// True when more than `n` bits of `bits` are set.
constexpr bool FewestBitsAbove(unsigned bits, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) bits &= bits - 1;
    return bits != 0;
}

// The numbers of the ticket from `p` to its "w" at `w` when it is one to four
// number texts of one or two digits, each followed by "k", then one tag
// letter (16 bytes readable from `p`); false for any other.
bool SmallTicketAt(const unsigned char* p, const unsigned char* w, int (&numbers)[SmallTickets::kMostNumbers],
                   std::size_t& count) {
    const auto length = static_cast<unsigned>(w - p);  // the numbers and the tag letter
    if (length < 3 || length > 13) return false;
    const unsigned tagAt = length - 1;
    const unsigned text = (1u << tagAt) - 1;
    const ticketbytes::ByteKinds kinds = ticketbytes::ByteKindsOf16(p);
    const unsigned digits = kinds.digits & text;
    const unsigned ks = kinds.ks & text;
    const bool shaped = kinds.tags >> tagAt & 1;
    // Digits and "k"s only, a digit first and a "k" last, no "kk", no three digits in a row, at most four "k"s.
    if (!shaped || (digits | ks) != text || !(digits & 1) || !(ks >> (tagAt - 1)) || (ks & ks >> 1) ||
        (digits & digits >> 1 & digits >> 2) || FewestBitsAbove(ks, SmallTickets::kMostNumbers))
        return false;
    count = 0;
    for (unsigned starts = (1u | ks << 1) & text; starts; starts &= starts - 1) {
        const int at = __builtin_ctz(starts);
        const int first = p[at] - '0';
        const int second = p[at + 1] - '0';
        numbers[count++] = (digits >> (at + 1) & 1) ? first * 10 + second : first;
    }
    return true;
}

// Writes the ticket whose text PackTicketText packed into `key`, untagged.
void WritePackedTicket(TicketsFileWriter& writer, std::uint64_t key) {
    char* p = writer.ticketRoom(17);
    const std::size_t length = key ? 16 - static_cast<std::size_t>(__builtin_ctzll(key)) / 4 : 0;
#if defined(__SSE2__) && defined(__x86_64__)
    // The sixteen nibbles into sixteen bytes, first character first; then
    // blank (1) to "k" and digit (2 to 11) to its character.
    const __m128i v = _mm_cvtsi64_si128(static_cast<long long>(__builtin_bswap64(key)));
    const __m128i low = _mm_and_si128(v, _mm_set1_epi8(0x0F));
    const __m128i high = _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F));
    const __m128i nibbles = _mm_unpacklo_epi8(high, low);
    const __m128i blank = _mm_cmpeq_epi8(nibbles, _mm_set1_epi8(1));
    const __m128i text = _mm_or_si128(_mm_and_si128(blank, _mm_set1_epi8('k')),
                                      _mm_andnot_si128(blank, _mm_add_epi8(nibbles, _mm_set1_epi8('0' - 2))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), text);
#else
    for (std::size_t i = 0; i < length; ++i) {
        const auto nibble = static_cast<unsigned>(key >> (60 - 4 * i) & 0xF);
        p[i] = nibble == 1 ? 'k' : static_cast<char>('0' + nibble - 2);
    }
#endif
    p += length;
    if (length) *p++ = 'k';
    writer.endTicket(p, false);
}

// The numbers of a plain ticket's text ("12k3k") when it has one to four
// numbers of at most two digits; false for any other.
bool SmallTicketNumbers(std::string_view text, int (&numbers)[SmallTickets::kMostNumbers], std::size_t& count) {
    if (text.size() > 3 * SmallTickets::kMostNumbers) return false;
    count = 0;
    int value = 0;
    int digits = 0;
    for (const char c : text) {
        if (c == 'k') {
            if (count == SmallTickets::kMostNumbers) return false;
            numbers[count++] = value;
            value = 0;
            digits = 0;
        } else {
            if (++digits > 2) return false;
            value = value * 10 + (c - '0');
        }
    }
    return count > 0;
}

// The distinct ticket texts of a tickets file. Few distinct texts (the usual
// case: the Pick 3 and Pick 4 combinations) stay in a small hash set; past a
// limit every key is collected and radix-sorted, which keeps memory sequential.
class DistinctTickets {
public:
    // `mostTickets`: at most how many tickets there are (room set aside once
    // the keys are collected).
    explicit DistinctTickets(std::size_t mostTickets) : mostTickets_(mostTickets) {}

    // A ticket of `count` one-digit numbers at digits[0], digits[2], ...
    // (8 bytes readable from `digits`).
    void add(const unsigned char* digits, int count) {
        if (count == 4) {  // the Pick 4 ticket: its digits as a decimal number in one multiplication
            oneDigit_.addFour(ticketbytes::FourDigitsValue(ticketbytes::Load64(digits)));
            return;
        }
        if (count == 0 || static_cast<std::size_t>(count) > OneDigitTickets::kMostNumbers) {
            int numbers[8];
            for (int i = 0; i < count; ++i) numbers[i] = digits[2 * i] - '0';
            std::uint64_t key = 0;
            PackTicketText(numbers, static_cast<std::size_t>(count), key);  // at most 7 digits: always fits
            addKey(key);
            return;
        }
        unsigned value = 0;
        for (int i = 0; i < count; ++i) value = value * 10 + static_cast<unsigned>(digits[2 * i] - '0');
        oneDigit_.add(static_cast<std::size_t>(count), value);
    }

    void add(const ScannedTicket& t) {
        if (t.count > 0 && t.count <= OneDigitTickets::kMostNumbers &&
            std::all_of(t.numbers, t.numbers + t.count, [](int v) { return v >= 0 && v <= 9; })) {
            unsigned value = 0;
            for (std::size_t i = 0; i < t.count; ++i) value = value * 10 + static_cast<unsigned>(t.numbers[i]);
            oneDigit_.add(t.count, value);
            return;
        }
        if (small_.add(t.numbers, t.count)) return;
        std::uint64_t key;
        if (!PackTicketText(t.numbers, t.count, key)) {
            longTexts_.insert(JoinTicketNumbers(t.numbers, t.count));
        } else {
            addKey(key);
        }
    }

    // The ticket from `p` to its "w" at `w` when it is one of small numbers
    // (see SmallTicketAt); false (nothing kept) for another.
    bool addSmall(const unsigned char* p, const unsigned char* w) {
        int numbers[SmallTickets::kMostNumbers];
        std::size_t count = 0;
        return SmallTicketAt(p, w, numbers, count) && small_.add(numbers, count);
    }

    // A plain ticket: its key straight from its bytes (16 readable from its start).
    void add(std::string_view text) {
        const std::size_t count = text.size() / 2;
        if (count > 0 && count <= OneDigitTickets::kMostNumbers) {
            // One-digit numbers only when every second byte is a "k".
            unsigned value = 0;
            std::size_t i = 0;
            for (; i < count && text[2 * i + 1] == 'k'; ++i)
                value = value * 10 + static_cast<unsigned>(text[2 * i] - '0');
            if (i == count && text.size() == 2 * count) {
                oneDigit_.add(count, value);
                return;
            }
        }
        int numbers[SmallTickets::kMostNumbers];
        std::size_t small = 0;
        if (SmallTicketNumbers(text, numbers, small) && small_.add(numbers, small)) return;
        if (text.size() > 17) {
            std::string joined(text.substr(0, text.size() - 1));
            std::replace(joined.begin(), joined.end(), 'k', ' ');
            longTexts_.insert(std::move(joined));
        } else {
            addKey(text.empty() ? 0 : PackPlainText(text, text.data() + 16));
        }
    }

    void addKey(std::uint64_t key) {
        if (key == 0) {
            emptyText_ = true;
        } else if (collecting_) {
            keys_.push_back(key);
        } else {
            set_.insert(key);
            if (set_.size() > kSetLimit) {
                collecting_ = true;
                keys_.reserve(mostTickets_);
                AdviseHugePages(keys_.data(), keys_.capacity() * sizeof(std::uint64_t));
                set_.moveKeysTo(keys_);
            }
        }
    }

    // Takes in the tickets of other sets (read from other parts of the file).
    void merge(std::vector<DistinctTickets>& others) {
        std::size_t keys = keys_.size() + set_.size();
        for (const DistinctTickets& other : others) keys += other.keys_.size() + other.set_.size();
        if (keys > kSetLimit) {  // collected, then sorted and made unique at the writing
            if (!collecting_) set_.moveKeysTo(keys_);
            collecting_ = true;
            keys_.reserve(keys);
        }
        for (DistinctTickets& other : others) {
            oneDigit_.merge(other.oneDigit_);
            small_.merge(std::move(other.small_));
            std::vector<std::uint64_t> otherKeys = std::move(other.keys_);
            other.set_.moveKeysTo(otherKeys);
            for (const std::uint64_t key : otherKeys) addKey(key);
            longTexts_.merge(other.longTexts_);
            emptyText_ = emptyText_ || other.emptyText_;
            counted_ += other.counted_;
        }
    }

    // Writes the distinct tickets in ascending byte order of their texts;
    // returns how many there are.
    long long write(TicketsFileWriter& writer) {
        if (!collecting_) set_.moveKeysTo(keys_);
        oneDigit_.moveKeysTo(keys_);
        RadixSort(keys_);
        keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
        std::vector<std::string> longs(longTexts_.begin(), longTexts_.end());
        longTexts_.clear();
        std::sort(longs.begin(), longs.end());

        // Three ascending streams merged: the keys, the small tickets' keys
        // and the long texts (a text kept twice is written once).
        long long distinct = 0;
        if (emptyText_) {
            writer.addTicketOfNumberText({}, false);
            ++distinct;
        }
        std::size_t a = 0;
        SmallTickets::Walk small(small_);
        std::uint64_t smallKey = 0;
        bool smallLeft = small.next(smallKey);
        auto nextKey = [&](std::uint64_t& key) {
            const bool keysLeft = a < keys_.size();
            if (!keysLeft && !smallLeft) return false;
            if (smallLeft && (!keysLeft || smallKey <= keys_[a])) {
                if (keysLeft && smallKey == keys_[a]) ++a;
                key = smallKey;
                smallLeft = small.next(smallKey);
            } else {
                key = keys_[a++];
            }
            return true;
        };
        std::size_t b = 0;
        std::uint64_t key = 0;
        bool keyLeft = nextKey(key);
        char buffer[16];
        while (keyLeft || b < longs.size()) {
            if (keyLeft && (b == longs.size() || UnpackTicketText(key, buffer) < std::string_view(longs[b]))) {
                WritePackedTicket(writer, key);
                keyLeft = nextKey(key);
            } else {
                writer.addTicketOfNumberText(longs[b++], false);
            }
            ++distinct;
        }
        return distinct;
    }

    // The tickets read: counted by the caller, in a register rather than here
    // (where every ticket's store into the tables would make it reload it).
    void addCounted(long long tickets) { counted_ += tickets; }
    long long counted() const { return counted_; }

private:
    static constexpr std::size_t kSetLimit = 1 << 16;
    std::size_t mostTickets_;
    OneDigitTickets oneDigit_;
    SmallTickets small_;
    KeySet set_;
    std::vector<std::uint64_t> keys_;
    bool collecting_ = false;
    std::unordered_set<std::string> longTexts_;
    bool emptyText_ = false;
    long long counted_ = 0;
};

// What a reader of part of the file hands the distinct tickets of its part,
// each in the shape it met it in; the tickets read are counted in a register
// of the walk rather than in the set (where every ticket's store into the
// tables would make it reload the count).
class DistinctTicketsReader : public TicketVisitor {
public:
    static constexpr bool kTakesDigitTickets = true;
    static constexpr bool kTakesShapedTickets = true;
    static constexpr bool kTakesPlainTickets = true;

    explicit DistinctTicketsReader(DistinctTickets& distinct) : distinct_(distinct) {}

    void digitTicket(const DigitTicket& t) {
        ++tickets_;
        distinct_.add(t.digits, t.count);
    }
    bool shapedTicket(const unsigned char* p, const unsigned char* w) {
        const bool taken = distinct_.addSmall(p, w);
        tickets_ += taken;
        return taken;
    }
    void plainTicket(const PlainTicket& t) {
        ++tickets_;
        distinct_.add(t.text);
    }
    void ticket(const ScannedTicket& t) {
        ++tickets_;
        distinct_.add(t);
    }
    long long tickets() const { return tickets_; }

private:
    DistinctTickets& distinct_;
    long long tickets_ = 0;
};

// The distinct tickets of the part of the file that `pieces` reads (whole tickets).
void ReadDistinctTickets(TicketsFilePieces& pieces, DistinctTickets& distinct) {
    TicketWalk walk;
    DistinctTicketsReader reader(distinct);
    walk.walkPieces(pieces, reader);
    distinct.addCounted(reader.tickets());
}

// How many threads read a file side by side (one for each processor, at most
// eight), and into how many parts it is cut for them: four for each thread,
// so that one held up by other work leaves its later parts to the others;
// each part at least four pieces long.
struct ReadingParts {
    int threads, parts;
};
ReadingParts ReadingPartsOf(const TicketsFilePieces& pieces) {
    const long long processors = std::clamp<long long>(std::thread::hardware_concurrency(), 1, 8);
    const long long parts =
        std::clamp<long long>(pieces.fileSize() / static_cast<long long>(4 * pieces.pieceSize()), 1, 4 * processors);
    return {static_cast<int>(std::min(processors, parts)), static_cast<int>(parts)};
}

}  // namespace

long long RemoveDuplicateTickets(const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketsFilePieces pieces(ticketsFile, "Read File Error!");
    // A ticket's place among the distinct ones depends on no other ticket: the
    // parts of the file, cut after a ticket, are read on threads of their
    // own, each taking the next part not yet taken into its own set.
    const ReadingParts reading = ReadingPartsOf(pieces);
    const std::vector<long long> bounds = pieces.ticketBoundaries(reading.parts);
    const auto threads = static_cast<std::size_t>(reading.threads);
    std::vector<DistinctTickets> distinct;
    for (std::size_t i = 0; i < threads; ++i) {
        // Room for the keys of tickets of eight bytes on average (more grows it).
        distinct.emplace_back(static_cast<std::size_t>(pieces.fileSize() / reading.threads / 8 + 1));
    }
    std::atomic<std::size_t> nextPart{0};
    std::vector<std::exception_ptr> errors(threads);
    auto read = [&](std::size_t reader) {
        try {
            TicketsFilePieces part(ticketsFile, "Read File Error!");
            for (std::size_t i; (i = nextPart++) + 1 < bounds.size();) {
                part.readRange(bounds[i], bounds[i + 1]);
                ReadDistinctTickets(part, distinct[reader]);
            }
        } catch (...) {
            errors[reader] = std::current_exception();
        }
    };
    std::vector<std::thread> readers;
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            readers.emplace_back(read, i);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others read the rest
        }
    }
    read(0);
    for (std::thread& reader : readers) reader.join();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
    std::vector<DistinctTickets> others(std::make_move_iterator(distinct.begin() + 1),
                                        std::make_move_iterator(distinct.end()));
    distinct.front().merge(others);
    TicketsFileWriter writer(ticketsFile);
    const long long kept = distinct.front().write(writer);
    writer.commit();
    pieces.closeInBackground();
    return static_cast<long long>(distinct.front().counted() - kept);
}
