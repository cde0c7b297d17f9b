/*
 * Reads and writes the program's files. Reads open only a regular file, without blocking, and hand
 * it to a callback in 64 KiB chunks; line readers cut those bytes at CR LF, LF or CR. Writes go
 * through AtomicFileWriter. It makes a scratch file beside the real destination, named
 * "<target>.new-<pid>-<token>" and noted in the run's scratch list, or for a new file the target
 * itself. It then buffers bytes into whole blocks and, on commit, flushes, fsyncs and renames the
 * scratch over the destination. The calls go construct, write() any number of times, commit(); a
 * writer destroyed without commit unlinks its file. ScratchFileProcess and IsScratchNameBeside
 * parse those names back, and a test hook makes one chosen path read as unreadable.
 */
#include "textfile.h"

#include "errorplace.h"
#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>

namespace {

// Test hook shared by every thread: the atomic `any` lets matches() skip the mutex on every read
// while no path is set.
struct UnreadableForTesting {
    std::atomic<bool> any{false};
    std::mutex lock;
    std::string path;

    bool matches(const std::string& candidate) {
        if (!any.load(std::memory_order_relaxed)) return false;
        std::lock_guard<std::mutex> guard(lock);
        return candidate == path;
    }
} unreadableForTesting;

// Scratch names are the target followed by this mark, then "<pid>-<token>".
const std::string_view kScratchMark = ".new-";

constexpr size_t kReadChunk = 1u << 16;
constexpr int kMaxLinkHops = 40;

// Only a non-empty run of decimal digits taken whole: "", "12a" or a value too large for unsigned
// long give none.
std::optional<unsigned long> DecimalValue(std::string_view digits) {
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// RandomToken prints exactly this many lowercase hex digits, so IsToken accepts each token it
// makes.
constexpr size_t kTokenDigits = 16;

bool IsToken(std::string_view text) {
    return text.size() == kTokenDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The process id in the tail of a scratch name, "<pid>-<token>"; none for any other tail.
std::optional<int> ScratchTailProcess(std::string_view tail) {
    // Split at the first dash, so "4242-0123456789abcdef" gives 4242, while a tail like
    // "12-ab-..." fails IsToken. A pid of 0 or above INT32_MAX is refused, so the cast below
    // cannot overflow.
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = DecimalValue(tail.substr(0, dash));
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long>(INT32_MAX) || !IsToken(tail.substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<int>(*pid);
}

// Cuts bytes that come in pieces into lines: CR LF, LF and CR each end a
// line, a CR LF split between two pieces included; a final line end adds no
// empty line.
class LineSplitter {
public:
    // afterCr_ remembers a CR that ended the previous piece. With pieces "a\r" and "\nb", the
    // first yields "a" and sets it, the second skips its leading LF, and finish() adds "b":
    // ["a","b"], not ["a","","b"].
    void feed(std::string_view bytes) {
        size_t start = 0;
        if (afterCr_ && !bytes.empty() && bytes.front() == '\n') start = 1;
        afterCr_ = false;
        for (size_t i = start; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c != '\r' && c != '\n') continue;
            // partial_ carries the start of a line begun in an earlier piece.
            partial_.append(bytes.substr(start, i - start));
            lines_.push_back(std::move(partial_));
            partial_ = std::string();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            else if (c == '\r' && i + 1 == bytes.size()) afterCr_ = true;
            start = i + 1;
        }
        if (start < bytes.size()) partial_.append(bytes.substr(start));
    }
    // A line with no ending is kept, but an empty remainder adds nothing, so "a\n" gives ["a"].
    // The lines are moved out, so call it once.
    std::vector<std::string> finish() {
        if (!partial_.empty()) lines_.push_back(std::move(partial_));
        return std::move(lines_);
    }

private:
    std::vector<std::string> lines_;
    std::string partial_;
    bool afterCr_ = false;
};

const std::string kLinkLoop = "a loop of symbolic links";

// A regular file open for reading, with its size (0 when unknown).
struct FileToRead {
    int fd = -1;
    size_t size = 0;
};

// The regular file at `path`, open for reading. Opened without waiting (a FIFO
// would block an open for reading until a writer comes), then checked:
// anything but a regular file is refused with what it is.
FileToRead OpenToRead(const std::string& path) {
    // A link loop is reported in words, since its errno text would not say which path looped.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP) throw FileError(AtFile("File read error!", path + ": " + kLinkLoop), kLinkLoop);
        throw FileError(AtFile("File read error!", path), std::strerror(error));
    }
    struct stat st {};
    // When fstat fails the kind is not checked and the size is taken as 0; reading still goes on.
    const bool known = ::fstat(fd, &st) == 0;
    const std::string problem = known ? NotAFileKind(st.st_mode) : std::string();
    if (!problem.empty()) {
        ::close(fd);
        throw FileError(AtFile("File read error!", path + ": " + problem), problem);
    }
    // The size is only a hint for reserving room; reads run until end of file whatever it says.
    return {fd, known && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0};
}

// Each line followed by CR LF, into a new file put in place of `path`.
template <class Lines>
void WriteLinesCrLf(const std::string& path, const Lines& lines) {
    AtomicFileWriter writer(path);
    for (const auto& line : lines) {
        writer.write(line);
        writer.write("\r\n");
    }
    writer.commit();
}

}  // namespace

std::string CannotWriteMessage(const std::string& path) { return "Cannot write the file \"" + path + "\""; }

FileError FileErrorWithReason(const std::string& message, const std::string& reason) {
    return FileError(message + ": " + reason, reason);
}

FileError SystemFileError(const std::string& message) { return FileErrorWithReason(message, std::strerror(errno)); }

// Loops over short writes and EINTR; any other error throws with errno's text, and `path` serves
// only the message.
void WriteAll(int fd, const char* data, size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw SystemFileError(CannotWriteMessage(path));
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// "" for a regular file, so callers test for empty; otherwise words that fit after "is".
std::string NotAFileKind(unsigned mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

std::string NotAFileProblem(const std::string& path) {
    struct stat st {};
    // stat follows links. A path that cannot be stat'ed for any reason but a loop reports no
    // problem here.
    if (::stat(path.c_str(), &st) != 0) return errno == ELOOP ? kLinkLoop : "";
    return NotAFileKind(st.st_mode);
}

void ReadFileInChunks(const std::string& path,
                      const std::function<void(std::string_view chunk, size_t fileSize)>& take) {
    // Checked before opening, so the chosen path fails as EACCES would without touching the disk.
    if (unreadableForTesting.matches(path)) throw FileError(AtFile("File read error!", path), std::strerror(EACCES));
    const auto [fd, fileSize] = OpenToRead(path);
    std::unique_ptr<char[]> buffer(new char[kReadChunk]);
    // The descriptor is closed whether read fails or the callback throws, then the error goes on
    // to the caller.
    try {
        for (;;) {
            const ssize_t n = ::read(fd, buffer.get(), kReadChunk);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw FileError(AtFile("File read error!", path), std::strerror(errno));
            }
            if (n == 0) break;
            // fileSize is the size found at open, the same on every call, not the bytes read so
            // far.
            take(std::string_view(buffer.get(), static_cast<size_t>(n)), fileSize);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileAccess FileAccessOf(const std::string& path) {
    struct stat st {};
    // ENOTDIR also means missing: a folder on the way is a file, so nothing can be at the path.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileAccess::Missing : FileAccess::Unreadable;
    if (!S_ISREG(st.st_mode) || unreadableForTesting.matches(path)) return FileAccess::Unreadable;
    // The mode bits alone do not tell whether this process may read it, so it opens and closes the
    // file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileAccess::Unreadable;
    ::close(fd);
    return FileAccess::Readable;
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True too when the folder already exists, such as one another process made between the checks.
bool MakeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || DirectoryExists(path); }

// False both when the file was missing and when unlink failed.
bool DeleteFileIfExists(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// lstat, so a link pointing nowhere still counts as a path that exists.
bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// -1 when stat fails; a link gives the size of what it points to.
long long FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return st.st_size;
}

void SetUnreadableFileForTesting(const std::string& path) {
    std::lock_guard<std::mutex> guard(unreadableForTesting.lock);
    unreadableForTesting.path = path;
    // Both fields are set under the lock; an empty path switches the hook off.
    unreadableForTesting.any = !path.empty();
}

std::string ReadWholeFile(const std::string& path) {
    std::string content;
    ReadFileInChunks(path, [&](std::string_view chunk, size_t fileSize) {
        // Reserves once, at the first chunk; a file whose size read as 0 reserves nothing and
        // grows as it goes.
        if (content.empty()) content.reserve(fileSize);
        content.append(chunk);
    });
    return content;
}

// Views into `text`, valid only while it lives. "a\r\nb\n" gives ["a","b"]; "\n\n" gives ["",""].
std::vector<std::string_view> SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> views = SplitLineViews(text);
    return {views.begin(), views.end()};
}

std::vector<std::string> ReadLines(const std::string& path) {
    LineSplitter splitter;
    ReadFileInChunks(path, [&](std::string_view chunk, size_t) { splitter.feed(chunk); });
    return splitter.finish();
}

// Every line, the last included, ends in CR LF; an empty list gives "".
std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    size_t total = 0;
    for (const auto& line : lines) total += line.size() + 2;
    std::string text;
    text.reserve(total);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void ReplaceFileAtomically(const std::string& path, std::string_view content) {
    AtomicFileWriter writer(path);
    writer.write(content);
    writer.commit();
}

void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines) {
    WriteLinesCrLf(path, lines);
}

void WriteLineViewsAtomically(const std::string& path, const std::vector<std::string_view>& lines) {
    WriteLinesCrLf(path, lines);
}

void CopyFileOver(const std::string& from, const std::string& to) {
    AtomicFileWriter writer(to);
    ReadFileInChunks(from, [&](std::string_view chunk, size_t) { writer.write(chunk); });
    writer.commit();
}

void WriteNewFile(const std::string& path, std::string_view content, const MadeHook& made) {
    AtomicFileWriter writer(path, WriteTarget::AsNewFile, made);
    writer.write(content);
    writer.commit();
}

void CopyToNewFile(const std::string& from, const std::string& to, const MadeHook& made) {
    AtomicFileWriter writer(to, WriteTarget::AsNewFile, made);
    ReadFileInChunks(from, [&](std::string_view chunk, size_t) { writer.write(chunk); });
    writer.commit();
}

// Only FileError becomes false; any other exception reaches the caller.
bool CopyFileReplacing(const std::string& from, const std::string& to) {
    try {
        CopyFileOver(from, to);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::string RandomToken() {
    unsigned long long value = 0;
    // Falls back to std::random_device when getrandom fails or fills fewer than 8 bytes.
    if (::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
        std::random_device device;
        value = (static_cast<unsigned long long>(device()) << 32) ^ device();
    }
    char digits[kTokenDigits + 1];
    // Zero-padded, so even a small value gives all 16 digits that IsToken asks for.
    std::snprintf(digits, sizeof digits, "%016llx", value);
    return digits;
}

std::string ScratchNameBeside(const std::string& target) {
    return target + std::string(kScratchMark) + std::to_string(::getpid()) + "-" + RandomToken();
}

std::optional<int> ScratchFileProcess(std::string_view name) {
    // The last mark counts, so a target whose own name holds ".new-" still parses. A mark at 0
    // leaves no target name and gives none.
    const size_t mark = name.rfind(kScratchMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    return ScratchTailProcess(name.substr(mark + kScratchMark.size()));
}

bool IsScratchNameBeside(const std::string& scratch, const std::string& target) {
    const std::string_view name(scratch);
    // Needs the exact target, then the mark, then a valid "<pid>-<token>" tail; an empty target
    // matches nothing.
    return !target.empty() && name.starts_with(target) && name.substr(target.size()).starts_with(kScratchMark) &&
           ScratchTailProcess(name.substr(target.size() + kScratchMark.size())).has_value();
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    // RENAME_NOREPLACE makes an existing `to` fail with EEXIST, which returns false.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: checked first, which leaves a moment for a race.
    return !PathExists(to) && ::rename(from.c_str(), to.c_str()) == 0;
}

// Resolves a chain of links so that a write replaces the file a link leads to and keeps the link.
// A relative target is joined to the link's own folder; after 40 hops it stops and returns where
// it got.
std::string FollowLinks(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n <= 0) return at;  // no link (or no file): the path itself
        target.resize(static_cast<size_t>(n));
        if (target.front() != '/') {
            const size_t slash = at.find_last_of('/');
            if (slash != std::string::npos) target = at.substr(0, slash + 1) + target;
        }
        at = std::move(target);
    }
    return at;
}

FileVersion FileVersionOfStat(const struct stat& st) {
    // Times are in nanoseconds since the epoch, seconds times 10^9 plus the nanosecond part.
    return FileVersion{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                       static_cast<long long>(st.st_size),
                       static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                       static_cast<long long>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

std::optional<FileVersion> FileVersionOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileVersionOfStat(st);
}

AtomicFileWriter::AtomicFileWriter(const std::string& target, WriteTarget into, const MadeHook& made)
    : target_(target) {
    // AsNewFile opens the target itself with O_EXCL, so it fails when the target exists, and
    // commit renames nothing.
    if (into == WriteTarget::AsNewFile) {
        destination_ = temp_ = target;
    } else {
        destination_ = FollowLinks(target);
        // The scratch sits beside the resolved destination, in the same folder, so commit's rename
        // stays within one file system. The note names it before it is created.
        temp_ = ScratchNameBeside(destination_);
        note_.emplace(temp_);
    }
    // Made here and now, never found: nothing else has its name.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) throw SystemFileError(CannotWriteMessage(target));
    // Every record learns the file's identity before a byte goes in; see tellMade.
    tellMade(made);
    struct stat replaced {};
    // A replaced regular file's permission bits carry over to the new one.
    if (into == WriteTarget::ThroughScratch && ::stat(destination_.c_str(), &replaced) == 0 &&
        S_ISREG(replaced.st_mode)) {
        ::fchmod(fd_, replaced.st_mode & 07777);
    }
}

// The records that name the new file learn that it was made, before a byte is
// written; a failure leaves no file behind.
void AtomicFileWriter::tellMade(const MadeHook& made) {
    try {
        struct stat st {};
        // On any failure, a throwing hook included, the file is closed and unlinked so nothing is
        // left behind.
        if (::fstat(fd_, &st) != 0) throw SystemFileError(CannotWriteMessage(target_));
        const FileIdentity identity = IdentityOfStatus(st);
        if (note_) note_->made(identity);
        if (made) made(identity);
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temp_.c_str());
        throw;
    }
}

// Any file not committed is unlinked: for AsNewFile that is the target itself, and after a failed
// fsync or rename it is the scratch.
AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
}

void AtomicFileWriter::flush() {
    if (used_ == 0) return;
    WriteAll(fd_, buffer_.get(), used_, target_);
    startWriting(used_);
    used_ = 0;
}

void AtomicFileWriter::writeWholeBlocks() {
    // Only whole blocks go out: with two and a half blocks held, two are written and the half
    // block moves to the buffer's start.
    const size_t whole = used_ / kBlock * kBlock;
    WriteAll(fd_, buffer_.get(), whole, target_);
    startWriting(whole);
    used_ -= whole;
    std::memmove(buffer_.get(), buffer_.get() + whole, used_);
}

// The disk starts on the bytes just handed to the file while the rest is
// made: commit()'s fsync then waits only for the last of them.
void AtomicFileWriter::startWriting(size_t n) {
#if defined(__linux__)
    ::sync_file_range(fd_, static_cast<off_t>(written_), static_cast<off_t>(n), SYNC_FILE_RANGE_WRITE);
#endif
    // written_ is the file offset of the next byte handed over, where the next range starts.
    written_ += n;
}

// A small buffer for small files; room for two blocks once more is written
// (the bytes held stay below a block between calls, so asking for more room
// never sends a part of a block to the file).
char* AtomicFileWriter::makeRoom(size_t n) {
    constexpr size_t kSmall = 64u << 10;
    constexpr size_t kChunk = 2 * kBlock;
    if (capacity_ - used_ < n) {
        // Up to 64 KiB held, the buffer is 64 KiB: a first write of 100 bytes gets 64 KiB. Beyond
        // that it is two blocks, or used_ + n if that is larger.
        const size_t grown = std::max(used_ + n, used_ + n <= kSmall ? kSmall : kChunk);
        std::unique_ptr<char[]> bigger(new char[grown]);
        if (used_ > 0) std::memcpy(bigger.get(), buffer_.get(), used_);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    return buffer_.get() + used_;
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (bytes.empty()) return;     // nothing to copy, and perhaps no buffer yet
    // Pieces of a block or more are written straight from the caller's buffer where possible.
    if (bytes.size() >= kBlock) {  // large pieces go straight through
        writeThrough(bytes);
        return;
    }
    char* at = room(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    advance(at + bytes.size());
}

// The bytes held are topped up to a block and written, then the caller's
// whole blocks straight from its own buffer; the rest is held.
void AtomicFileWriter::writeThrough(std::string_view bytes) {
    if (used_ > 0) {
        // Tops the held bytes up to exactly one block, so that the whole-block writes below start
        // on a block boundary.
        const size_t top = std::min(bytes.size(), kBlock - used_);
        char* at = room(top);
        std::memcpy(at, bytes.data(), top);
        advance(at + top);
        bytes.remove_prefix(top);
    }
    const size_t whole = bytes.size() / kBlock * kBlock;
    if (whole > 0) {
        WriteAll(fd_, bytes.data(), whole, target_);
        startWriting(whole);
        bytes.remove_prefix(whole);
    }
    if (!bytes.empty()) {
        char* at = room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        advance(at + bytes.size());
    }
}

void AtomicFileWriter::commit() {
    flush();
    // EINVAL is let through: it is what fsync gives for a file that does not support syncing.
    if (::fsync(fd_) != 0 && errno != EINVAL) throw SystemFileError(CannotWriteMessage(target_));
    ::close(fd_);
    fd_ = -1;
    // Only a scratch is renamed; rename swaps the destination for the finished file in one step.
    if (temp_ != destination_ && ::rename(temp_.c_str(), destination_.c_str()) != 0) {
        throw SystemFileError("Cannot replace the file \"" + target_ + "\"");
    }
    // Set only after the rename, so any earlier throw leaves the destructor to remove the file.
    committed_ = true;
}

std::string FileNamePart(const std::string& path) {
    // "a/b/c.txt" gives "c.txt", a path with no slash gives itself, and one ending in '/' gives
    // "".
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
