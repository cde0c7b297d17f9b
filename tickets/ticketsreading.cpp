#include "ticketsreading.h"

#include "platform/errorplace.h"
#include "platform/textfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The sizes a test set, if any.
struct SizesForTesting {
    std::mutex lock;
    std::optional<TicketsReadingSizes> sizes;
    std::atomic<bool> any{false};  // whether `sizes` holds any
};

SizesForTesting& SizesSetForTesting() {
    static SizesForTesting set;
    return set;
}

// The reader's message with the file it could not read and why, "<message>
// (<path>: <reason>)"; when the message names that file already (the bonus
// numbers' "Read File Error: <path>", the number statistics' "Cannot read
// file \"<path>\"."), "<message> (<reason>)".
std::string PlacedMessage(const std::string& message, const std::string& path, const std::string& reason) {
    if (message.ends_with(path) || message.find('"' + path + '"') != std::string::npos) {
        return WithReason(message, reason);
    }
    return AtFile(message, reason.empty() ? path : path + ": " + reason);
}

// Why an open file (`opened`), or the path that could not be opened (the
// open's or fstat's `error`), is no tickets file to read.
std::string WhyUnreadable(const std::string& path, bool opened, int error, const struct stat& st) {
    if (opened && S_ISREG(st.st_mode)) return "the file is empty";
    const std::string problem = NotAFileProblem(path);  // a folder, a loop of links, a FIFO
    return problem.empty() ? std::strerror(error) : problem;
}

}  // namespace

TicketsReadingSizes TicketsReadingSizes::small(std::size_t bytes) {
    TicketsReadingSizes sizes;
    bytes = std::max<std::size_t>(bytes, 1);
    sizes.rewritePiece = sizes.readPassPiece = bytes;
    sizes.longestHeldTicket = 4 * bytes;
    sizes.searchChunk = bytes;
    sizes.filteringPart = bytes;
    sizes.pageStartsKept = 4;
    return sizes;
}

TicketsReadingSizes CurrentTicketsReadingSizes() {
    SizesForTesting& set = SizesSetForTesting();
    if (!set.any.load(std::memory_order_acquire)) return {};  // no lock for the usual sizes
    std::lock_guard<std::mutex> guard(set.lock);
    return set.sizes.value_or(TicketsReadingSizes{});
}

void SetTicketsReadingSizesForTesting(const std::optional<TicketsReadingSizes>& sizes) {
    SizesForTesting& set = SizesSetForTesting();
    std::lock_guard<std::mutex> guard(set.lock);
    set.sizes = sizes;
    set.any.store(sizes.has_value(), std::memory_order_release);
}

void SetTicketsPieceSizeForTesting(std::size_t bytes) {
    SetTicketsReadingSizesForTesting(bytes ? std::optional(TicketsReadingSizes::small(bytes)) : std::nullopt);
}

TicketsFilePieces::TicketsFilePieces(const std::string& path, const std::string& message, TicketsPass pass)
    : sizes_(CurrentTicketsReadingSizes()), message_(message), path_(path) {
    pieceSize_ = capacity_ = pass == TicketsPass::kRewrite ? sizes_.rewritePiece : sizes_.readPassPiece;
    // Without waiting: a FIFO at the path would block the open until a writer came.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    const bool opened = fd_ >= 0 && ::fstat(fd_, &st) == 0;
    if (!opened || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        const FileError error = failure(WhyUnreadable(path, opened, errno, st));
        close();
        throw error;
    }
    version_ = FileVersionOfStat(st);
    to_ = version_.size;
}

void TicketsFilePieces::readRange(long long from, long long to) {
    offset_ = std::clamp(from, 0LL, fileSize());
    to_ = std::clamp(to, offset_, fileSize());
    used_ = handed_ = 0;
    atEnd_ = false;
}

std::optional<long long> TicketsFilePieces::afterTicketEndWithin(long long from, long long most) const {
    std::vector<char> chunk(sizes_.searchChunk);
    long long at = std::clamp(from, 0LL, fileSize());
    const long long stop = std::min(fileSize(), at + std::max(most, 0LL));
    while (at < stop) {
        const auto wanted =
            static_cast<std::size_t>(std::min<long long>(stop - at, static_cast<long long>(chunk.size())));
        const std::size_t n = readAt(at, chunk.data(), wanted);
        if (n == 0) break;
        if (const void* w = std::memchr(chunk.data(), 'w', n)) {
            return at + (static_cast<const char*>(w) - chunk.data()) + 1;
        }
        at += static_cast<long long>(n);
    }
    if (at >= fileSize()) return fileSize();
    return std::nullopt;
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
    const auto most = static_cast<long long>(sizes_.longestHeldTicket);
    for (int k = 1; k < parts; ++k) {
        const long long from = std::max(bounds.back(), fileSize() * k / parts);
        const std::optional<long long> cut = afterTicketEndWithin(from, most);
        if (cut && *cut > bounds.back() && *cut < fileSize()) bounds.push_back(*cut);
    }
    bounds.push_back(fileSize());
    return bounds;
}

bool OpenTicketsFileIfAny(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                          const std::string& message) {
    pieces.reset();
    try {
        pieces.emplace(ticketsFile, message, TicketsPass::kReadWhole);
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
    return FileError(PlacedMessage(message_, path_, reason), reason);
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
    if (!buffer_) {  // set aside at the first piece, no larger than the range read needs (a page: one)
        capacity_ =
            static_cast<std::size_t>(std::clamp<long long>(to_ - offset_, 1, static_cast<long long>(capacity_)));
        buffer_.reset(new char[capacity_ + kPadding]);
    }
    // What the last piece left (the start of a ticket it did not end) goes to the front.
    used_ -= handed_;
    if (used_ > 0 && handed_ > 0) std::memmove(buffer_.get(), buffer_.get() + handed_, used_);
    handed_ = 0;
    std::size_t searched = 0;
    for (;;) {
        used_ += fill(used_);
        const void* w = used_ > searched ? ::memrchr(buffer_.get() + searched, 'w', used_ - searched) : nullptr;
        // A piece ends after its last "w", at the end of the range, or inside a
        // ticket too long to be held whole.
        if (w || atEnd_ || capacity_ >= sizes_.longestHeldTicket) {
            handed_ = w && !atEnd_ ? static_cast<std::size_t>(static_cast<const char*>(w) - buffer_.get()) + 1 : used_;
            std::memset(buffer_.get() + used_, 0, kPadding);
            return std::string_view(buffer_.get(), handed_);
        }
        // No ticket ends in a full buffer: a larger one.
        searched = used_;
        const std::size_t larger = std::min(2 * capacity_, std::max(sizes_.longestHeldTicket, capacity_));
        std::unique_ptr<char[]> grown(new char[larger + kPadding]);
        std::memcpy(grown.get(), buffer_.get(), used_);
        buffer_ = std::move(grown);
        capacity_ = larger;
    }
}
