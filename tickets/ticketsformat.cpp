#include "ticketsformat.h"

#include "platform/errorplace.h"
#include "platform/textfile.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// ---------------------------------------------------------------- byte scans

namespace {

#if defined(__SSE2__) && defined(__x86_64__)
// Counts the bytes equal to `c` in whole 16-byte blocks; returns the count and
// leaves the unscanned tail to the caller.
std::size_t countBlocks(const char*& p, std::size_t& n, char c) {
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

std::size_t countBytes(const char* p, std::size_t n, char c) {
    std::size_t total = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    total = countBlocks(p, n, c);
#endif
    return total + static_cast<std::size_t>(std::count(p, p + n, c));
}

}  // namespace

std::size_t CountBytesEqual(std::string_view bytes, char c) { return countBytes(bytes.data(), bytes.size(), c); }

std::size_t FindNthByte(std::string_view bytes, char c, std::size_t n) {
    if (n == 0) return std::string_view::npos;
    constexpr std::size_t kChunk = 1 << 15;
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t length = std::min(kChunk, bytes.size() - offset);
        const std::size_t inChunk = countBytes(bytes.data() + offset, length, c);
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

// ---------------------------------------------------------------- reading

char LastTagLetter(std::string_view bytes) {
    const char* const data = bytes.data();
    // A stretch of tickets ends with a ticket's tag letter and "w": found at
    // once, and a stretch of tagged tickets is not searched for a "t" whole.
    std::size_t size = bytes.size();
    for (const std::size_t stop = size > 16 ? size - 16 : 0; size > stop;) {
        const char c = data[--size];
        if (c == 't' || c == 'y') return c;
    }
    const void* t = ::memrchr(data, 't', size);
    const std::size_t from = t ? static_cast<std::size_t>(static_cast<const char*>(t) - data) + 1 : 0;
    if (::memrchr(data + from, 'y', size - from)) return 'y';
    return t ? 't' : 0;
}

std::string_view BytesBeforeNulOrLf(std::string_view bytes) {
    if (bytes.empty()) return bytes;
    std::size_t end = bytes.size();
    if (const void* nul = std::memchr(bytes.data(), '\0', end)) end = static_cast<const char*>(nul) - bytes.data();
    if (const void* lf = std::memchr(bytes.data(), '\n', end)) end = static_cast<const char*>(lf) - bytes.data();
    return bytes.substr(0, end);
}

namespace {

std::atomic<std::size_t> pieceSizeForTesting{0};

// The reader's message with the file it could not read and why, "<message>
// (<path>: <reason>)"; when the message names that file already (the bonus
// numbers' "Read File Error: <path>", the number statistics' "Cannot read
// file \"<path>\"."), "<message> (<reason>)".
std::string placedMessage(const std::string& message, const std::string& path, const std::string& reason) {
    if (message.ends_with(path) || message.find('"' + path + '"') != std::string::npos) {
        return WithReason(message, reason);
    }
    return AtFile(message, reason.empty() ? path : path + ": " + reason);
}

// Why an open file (`opened`), or the path that could not be opened (the
// open's or fstat's `error`), is no tickets file to read.
std::string whyUnreadable(const std::string& path, bool opened, int error, const struct stat& st) {
    if (opened && S_ISREG(st.st_mode)) return "the file is empty";
    const std::string problem = NotAFileProblem(path);  // a folder, a loop of links, a FIFO
    return problem.empty() ? std::strerror(error) : problem;
}

}  // namespace

void SetTicketsPieceSizeForTesting(std::size_t bytes) { pieceSizeForTesting = bytes; }

std::size_t TicketsPieceSize(std::size_t usual) {
    const std::size_t forTesting = pieceSizeForTesting.load();
    return forTesting ? forTesting : usual;
}

TicketsFilePieces::TicketsFilePieces(const std::string& path, const std::string& message, std::size_t pieceSize)
    : message_(message), path_(path) {
    capacity_ = TicketsPieceSize(pieceSize == 0 ? kRewritePieceSize : pieceSize);
    // Without waiting: a FIFO at the path would block the open until a writer came.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    const bool opened = fd_ >= 0 && ::fstat(fd_, &st) == 0;
    if (!opened || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        const FileError error = failure(whyUnreadable(path, opened, errno, st));
        close();
        throw error;
    }
    version_ = FileVersionOfStat(st);
    to_ = version_.size;
    buffer_.reset(new char[capacity_ + kPadding]);
}

void TicketsFilePieces::readRange(long long from, long long to) {
    offset_ = std::clamp(from, 0LL, fileSize());
    to_ = std::clamp(to, offset_, fileSize());
    used_ = handed_ = 0;
    atEnd_ = false;
}

long long TicketsFilePieces::afterTicketEndFrom(long long from) const {
    char chunk[4096];
    long long at = std::clamp(from, 0LL, fileSize());
    for (;;) {
        const std::size_t n = readAt(at, chunk, sizeof chunk);
        if (n == 0) return fileSize();
        if (const void* w = std::memchr(chunk, 'w', n)) {
            return std::min(at + (static_cast<const char*>(w) - chunk) + 1, fileSize());
        }
        at += static_cast<long long>(n);
    }
}

std::size_t TicketsFilePieces::readAt(long long from, char* into, std::size_t size) const {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd_, into + got, size - got, from + static_cast<long long>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::vector<long long> TicketsFilePieces::ticketBoundaries(int parts) const {
    std::vector<long long> bounds{0};
    for (int k = 1; k < parts; ++k)
        bounds.push_back(afterTicketEndFrom(std::max(bounds.back(), fileSize() * k / parts)));
    bounds.push_back(fileSize());
    return bounds;
}

bool OpenTicketsFileIfAny(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                          const std::string& message) {
    pieces.reset();
    try {
        pieces.emplace(ticketsFile, message, TicketsFilePieces::kReadPassPieceSize);
        return true;
    } catch (const FileError&) {
        // Nothing at the path, or an empty file, holds no ticket; anything else is refused.
        const FileAccess access = FileAccessOf(ticketsFile);
        if (access == FileAccess::Missing || (access == FileAccess::Readable && FileSize(ticketsFile) == 0))
            return false;
        throw;
    }
}

TicketsFilePieces::~TicketsFilePieces() { close(); }

FileError TicketsFilePieces::failure(const std::string& reason) const {
    return FileError(placedMessage(message_, path_, reason), reason);
}

void TicketsFilePieces::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TicketsFilePieces::closeInBackground() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

// Reads into the buffer from `from` until it is full or the range read ends
// (then at its end); returns the bytes read.
std::size_t TicketsFilePieces::fill(std::size_t from) {
    if (atEnd_ || from >= capacity_) return 0;
    const auto wanted =
        static_cast<std::size_t>(std::min<long long>(static_cast<long long>(capacity_ - from), to_ - offset_));
    const std::size_t got = readAt(offset_, buffer_.get() + from, wanted);
    offset_ += static_cast<long long>(got);
    atEnd_ = from + got < capacity_;
    return got;
}

std::string_view TicketsFilePieces::next() {
    if (fd_ < 0 && !atEnd_) return {};
    // What the last piece left (the start of a ticket it did not end) goes to the front.
    used_ -= handed_;
    if (used_ > 0 && handed_ > 0) std::memmove(buffer_.get(), buffer_.get() + handed_, used_);
    handed_ = 0;
    std::size_t searched = 0;
    for (;;) {
        used_ += fill(used_);
        const void* w = used_ > searched ? ::memrchr(buffer_.get() + searched, 'w', used_ - searched) : nullptr;
        // A piece ends after its last "w", at the file's end, or inside a
        // ticket too long to be held whole.
        if (w || atEnd_ || capacity_ >= kLongestHeldTicket) {
            handed_ = w && !atEnd_ ? static_cast<std::size_t>(static_cast<const char*>(w) - buffer_.get()) + 1 : used_;
            std::memset(buffer_.get() + used_, 0, kPadding);
            return std::string_view(buffer_.get(), handed_);
        }
        // No ticket ends in a full buffer: a larger one.
        searched = used_;
        std::unique_ptr<char[]> larger(new char[2 * capacity_ + kPadding]);
        std::memcpy(larger.get(), buffer_.get(), used_);
        buffer_ = std::move(larger);
        capacity_ *= 2;
    }
}

// ---------------------------------------------------------------- writing

char* AppendDecimal(char* out, int value) {
    const auto v = static_cast<unsigned>(value);
    if (v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    if (v < 100) {
        out[0] = static_cast<char>('0' + v / 10);
        out[1] = static_cast<char>('0' + v % 10);
        return out + 2;
    }
    return std::to_chars(out, out + 11, value).ptr;
}

char* AppendLeadingZeroDecimal(char* out, int value) {
    if (value >= 0 && value <= 9) *out++ = '0';
    return AppendDecimal(out, value);
}

void TicketsFileWriter::addTicket(const int* numbers, std::size_t count, bool tagged) {
    char* p = out_.room(count * 12 + 3);
    for (std::size_t i = 0; i < count; ++i) {
        p = AppendDecimal(p, numbers[i]);
        *p++ = 'k';
    }
    endTicket(p, tagged);
}

void TicketsFileWriter::addTicketOfCharacters(std::string_view characters, bool tagged) {
    char* p = out_.room(characters.size() * 2 + 3);
    for (const char c : characters) {
        if (c == ' ') continue;
        *p++ = (c >= '0' && c <= '9') ? c : '0';
        *p++ = 'k';
    }
    endTicket(p, tagged);
}

void TicketsFileWriter::addTicketOfNumberText(std::string_view numbersText, bool tagged) {
    char* p = out_.room(numbersText.size() + 4);
    for (const char c : numbersText) *p++ = c == ' ' ? 'k' : c;
    if (!numbersText.empty()) *p++ = 'k';
    endTicket(p, tagged);
}

namespace {

// Copies `bytes` to `out`, returning the end. An empty view copies nothing: its
// data may be null (a default view), which memcpy must never be given, even for
// no bytes.
char* AppendBytes(char* out, std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

}  // namespace

void TicketsFileWriter::addEncodedTicket(std::string_view head, std::string_view tail, bool tagged) {
    char* p = out_.room(head.size() + tail.size() + 3);
    p = AppendBytes(p, head);
    endTicket(AppendBytes(p, tail), tagged);
}

void TicketsFileWriter::commit() {
    if (onPage_ > 0) {
        char* p = out_.room(1);
        *p++ = 'p';
        out_.advance(p);
    }
    out_.commit();
}
