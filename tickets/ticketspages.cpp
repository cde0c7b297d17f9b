#include "ticketspages.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

using namespace ticketsformat_detail;

constexpr std::size_t kPageRows = kTicketsPerPage;

// The ticket ends ("w") of the bytes counted, and the offsets of their page
// marks ("p"), plus `offset`, listed in order: 64 bytes at a time (SSE2),
// with kPadding readable bytes after them.
long long countEndsAndMarks(const unsigned char* bytes, std::size_t size, std::vector<std::size_t>& marks,
                            std::size_t offset = 0) {
    long long ends = 0;
    for (std::size_t block = 0; block < size; block += 64) {
        const std::uint64_t inside = size - block >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (size - block)) - 1;
        ends += bitCount64(byteMask64(bytes + block, 'w') & inside);
        if (!anyByte64(bytes + block, 'p')) continue;  // page marks are rare
        for (std::uint64_t bits = byteMask64(bytes + block, 'p') & inside; bits; bits &= bits - 1) {
            marks.push_back(offset + block + static_cast<unsigned>(__builtin_ctzll(bits)));
        }
    }
    return ends;
}

#if defined(__x86_64__)
// The same 64 bytes at a time in two 32-byte registers, the ends added up in
// byte counters (on processors with AVX2: about twice as fast).
__attribute__((target("avx2"))) long long countEndsAndMarksAvx2(const unsigned char* bytes, std::size_t size,
                                                                std::vector<std::size_t>& marks) {
    const __m256i end = _mm256_set1_epi8('w'), mark = _mm256_set1_epi8('p'), zero = _mm256_setzero_si256();
    long long ends = 0;
    std::size_t block = 0;
    while (size - block >= 64) {
        // At most 127 blocks, two ends a byte each: the byte counters cannot wrap.
        const std::size_t stop = block + 64 * std::min<std::size_t>(127, (size - block) / 64);
        __m256i counters = zero;
        for (; block < stop; block += 64) {
            const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + block));
            const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + block + 32));
            counters =
                _mm256_sub_epi8(counters, _mm256_add_epi8(_mm256_cmpeq_epi8(low, end), _mm256_cmpeq_epi8(high, end)));
            const __m256i lowMarks = _mm256_cmpeq_epi8(low, mark), highMarks = _mm256_cmpeq_epi8(high, mark);
            const __m256i anyMark = _mm256_or_si256(lowMarks, highMarks);
            if (_mm256_testz_si256(anyMark, anyMark)) continue;
            std::uint64_t bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(lowMarks)) |
                                 static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(highMarks)))
                                     << 32;
            for (; bits; bits &= bits - 1) marks.push_back(block + static_cast<unsigned>(__builtin_ctzll(bits)));
        }
        const __m256i sums = _mm256_sad_epu8(counters, zero);
        ends += _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) + _mm256_extract_epi64(sums, 2) +
                _mm256_extract_epi64(sums, 3);
    }
    return ends + countEndsAndMarks(bytes + block, size - block, marks, block);
}
#endif

// The page starts of a file fed in pieces, each ending just after a "w" (or
// at the file's end), with kPadding readable bytes after it, as
// TicketsFilePieces hands them on: at each "p" the page it opens starts just
// after the last "w" before it.
class PageStartFinder {
public:
    void feed(std::string_view piece, long long at);

    long long tickets = 0;
    std::vector<std::uint64_t> starts;  // one a page mark

private:
    // The tag in force just before `offset` (not before where the last one
    // was asked, and within the piece being fed or at its end).
    bool tagInForceBefore(const unsigned char* piece, long long at, long long offset);

    std::vector<std::size_t> marks_;    // of the piece being fed, reused
    long long afterLastTicketEnd_ = 0;  // just after the last "w" so far; 0 when none
    long long tagKnownAt_ = 0;          // where the tag in force is known:
    bool tagThere_ = true;              // the page load starts "tagged"
};

bool PageStartFinder::tagInForceBefore(const unsigned char* piece, long long at, long long offset) {
    if (offset > tagKnownAt_) {
        const char* const known = reinterpret_cast<const char*>(piece) + (tagKnownAt_ - at);
        if (const char tag = LastTagLetter(std::string_view(known, static_cast<std::size_t>(offset - tagKnownAt_)))) {
            tagThere_ = tag == 'y';
        }
    }
    tagKnownAt_ = offset;
    return tagThere_;
}

void PageStartFinder::feed(std::string_view bytes, long long at) {
    const auto* const piece = reinterpret_cast<const unsigned char*>(bytes.data());
    marks_.clear();
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    tickets +=
        avx2 ? countEndsAndMarksAvx2(piece, bytes.size(), marks_) : countEndsAndMarks(piece, bytes.size(), marks_);
#else
    tickets += countEndsAndMarks(piece, bytes.size(), marks_);
#endif
    // Each mark's page starts after the last "w" before it: one looked for
    // back to the mark before (none between them: the same start).
    std::size_t searchedFrom = 0;
    for (const std::size_t mark : marks_) {
        if (const void* w = ::memrchr(piece + searchedFrom, 'w', mark - searchedFrom)) {
            afterLastTicketEnd_ = at + (static_cast<const unsigned char*>(w) - piece) + 1;
        }
        searchedFrom = mark + 1;
        const bool tagged = tagInForceBefore(piece, at, afterLastTicketEnd_);
        starts.push_back(static_cast<std::uint64_t>(afterLastTicketEnd_) << 1 | static_cast<std::uint64_t>(tagged));
    }
    const std::size_t size = bytes.size();
    if (const void* w = ::memrchr(piece + searchedFrom, 'w', size - searchedFrom)) {
        afterLastTicketEnd_ = at + (static_cast<const unsigned char*>(w) - piece) + 1;
    }
    // The tag in force at the piece's end, for the pages that start in the next piece.
    tagInForceBefore(piece, at, at + static_cast<long long>(size));
}

}  // namespace

TicketsPageIndex TicketsPageIndex::Counted(TicketsFilePieces& pieces) {
    PageStartFinder finder;
    for (std::string_view piece; !(piece = pieces.next()).empty();) finder.feed(piece, pieces.pieceOffset());
    TicketsPageIndex index;
    index.version_ = pieces.version();
    index.tickets_ = finder.tickets;
    index.starts_ = std::move(finder.starts);
    return index;
}

TicketsPageIndex TicketsPageIndex::Of(const std::string& ticketsFile, const std::string& message) {
    std::optional<TicketsFilePieces> pieces;
    if (!OpenTicketsFileIfAny(pieces, ticketsFile, message)) return {};
    return Counted(*pieces);
}

bool TicketsPageIndex::isCountOf(const std::string& ticketsFile) const {
    return version_ && FileVersionOf(ticketsFile) == version_;
}

std::optional<TicketsPageIndex::PageStart> TicketsPageIndex::startOf(long long page) const {
    if (page == 1) return PageStart{};
    const auto at = static_cast<std::size_t>(page - 2);
    if (page < 2 || at >= starts_.size()) return std::nullopt;
    return PageStart{static_cast<long long>(starts_[at] >> 1), (starts_[at] & 1) != 0};
}

long long TicketsPageIndex::endOf(long long page) const {
    const auto next = static_cast<std::size_t>(page - 1);
    return next < starts_.size() ? static_cast<long long>(starts_[next] >> 1) : version_->size;
}

bool TicketsPageIndex::openCurrent(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                                   const std::string& message) {
    if (!OpenTicketsFileIfAny(pieces, ticketsFile, message)) {
        *this = TicketsPageIndex();
        return false;
    }
    if (version_ != pieces->version()) *this = Counted(*pieces);
    return true;
}

void TicketsPageIndex::update(const std::string& ticketsFile, const std::string& message) {
    std::optional<TicketsFilePieces> pieces;
    openCurrent(pieces, ticketsFile, message);
}

std::vector<TicketRow> TicketsPageIndex::readPage(const std::string& ticketsFile, long long page,
                                                  const std::string& message) {
    std::vector<TicketRow> rows;
    if (page < 1) return rows;
    std::optional<TicketsFilePieces> pieces;
    if (!openCurrent(pieces, ticketsFile, message)) return rows;
    const std::optional<PageStart> start = startOf(page);
    if (!start) return rows;

    // The page's own bytes, usually in one piece and one pread.
    pieces->readRange(start->offset, endOf(page));
    rows.reserve(kTicketsPerPage);
    long long ordinal = (page - 1) * kTicketsPerPage;
    TicketScanner scanner(start->tagged);
    for (std::string_view piece; rows.size() < kPageRows && !(piece = pieces->next()).empty();) {
        scanner.scan(piece, [&](const ScannedTicket& t) {
            rows.push_back(TicketRow{++ordinal, JoinTicketNumbers(t.numbers, t.count), t.tagged});
            return rows.size() < kPageRows;
        });
    }
    return rows;
}

TicketsCountAhead::~TicketsCountAhead() {
    // The count runs to its end: it holds only its own open file and buffer.
    if (counting_.valid()) counting_.wait();
}

void TicketsCountAhead::start(const std::string& ticketsFile) {
    if (counting_.valid()) counting_.wait();
    file_ = ticketsFile;
    counting_ = std::async(std::launch::async, [file = ticketsFile] {
        // A file it cannot read is counted again when asked for, and that count says why.
        return TicketsPageIndex::Of(file, std::string());
    });
}

std::optional<TicketsPageIndex> TicketsCountAhead::countMadeAhead(const std::string& ticketsFile) {
    if (!counting_.valid()) return std::nullopt;
    try {
        TicketsPageIndex index = counting_.get();
        if (file_ == ticketsFile && index.isCountOf(ticketsFile)) return index;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

TicketsPageIndex TicketsCountAhead::take(const std::string& ticketsFile, const std::string& message) {
    if (std::optional<TicketsPageIndex> ahead = countMadeAhead(ticketsFile)) return std::move(*ahead);
    return TicketsPageIndex::Of(ticketsFile, message);
}
