#include "textfile.h"

#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>

namespace {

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

const std::string_view kScratchMark = ".new-";


std::optional<unsigned long> decimalValue(std::string_view digits) {
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The process id in a scratch file's name "<file>.new-<pid>-<n>"; none for any other name.
std::optional<pid_t> scratchFileProcess(std::string_view name) {
    const size_t mark = name.rfind(kScratchMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view tail = name.substr(mark + kScratchMark.size());
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = decimalValue(tail.substr(0, dash));
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long>(INT32_MAX) || !decimalValue(tail.substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

void writeAll(int fd, const char* data, size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("Cannot write the file \"" + path + "\": " + std::strerror(errno));
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectory(const std::string& path) {
    return ::mkdir(path.c_str(), 0755) == 0 || DirectoryExists(path);
}

bool DeleteFileIfExists(const std::string& path) { return ::unlink(path.c_str()) == 0; }

long long FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return st.st_size;
}

void SetUnreadableFileForTesting(const std::string& path) {
    std::lock_guard<std::mutex> guard(unreadableForTesting.lock);
    unreadableForTesting.path = path;
    unreadableForTesting.any = !path.empty();
}

std::string ReadWholeFile(const std::string& path) {
    if (unreadableForTesting.matches(path)) throw FileError("File read error!");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("File read error!");
    std::string content;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) content.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw FileError("File read error!");
        }
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReadLines(const std::string& path) { return SplitLines(ReadWholeFile(path)); }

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
    ReplaceFileAtomically(path, JoinLinesCrLf(lines));
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
    try {
        ReplaceFileAtomically(to, ReadWholeFile(from));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::string ScratchNameBeside(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + std::string(kScratchMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool RenameReplacing(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

AtomicFileWriter::AtomicFileWriter(const std::string& target) : target_(target), temp_(ScratchNameBeside(target)) {
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throw FileError("Cannot create the file \"" + target + "\": " + std::strerror(errno));
    struct stat replaced {};
    if (::stat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) ::fchmod(fd_, replaced.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
}

void AtomicFileWriter::flush() {
    if (used_ == 0) return;
    writeAll(fd_, buffer_.get(), used_, target_);
    used_ = 0;
}

// A small buffer for small files; one of a whole chunk once more is written.
// A full chunk goes to the file.
char* AtomicFileWriter::makeRoom(size_t n) {
    constexpr size_t kSmall = 64u << 10;
    constexpr size_t kChunk = 4u << 20;
    if (used_ > 0 && used_ + n > kChunk) flush();
    if (capacity_ - used_ < n) {
        const size_t grown = std::max(used_ + n, used_ + n <= kSmall ? kSmall : kChunk);
        std::unique_ptr<char[]> bigger(new char[grown]);
        if (used_ > 0) std::memcpy(bigger.get(), buffer_.get(), used_);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    return buffer_.get() + used_;
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (bytes.empty()) return;  // nothing to copy, and perhaps no buffer yet
    if (bytes.size() >= (2u << 20)) {  // large blocks go straight through
        flush();
        writeAll(fd_, bytes.data(), bytes.size(), target_);
        return;
    }
    char* at = room(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void AtomicFileWriter::commit() {
    flush();
    if (::fsync(fd_) != 0 && errno != EINVAL) {
        throw FileError("Cannot write the file \"" + target_ + "\": " + std::strerror(errno));
    }
    ::close(fd_);
    fd_ = -1;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        throw FileError("Cannot replace the file \"" + target_ + "\": " + std::strerror(errno));
    }
    committed_ = true;
}

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("Failed to open the file!");
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        throw FileError("Failed to open the file!");
    }
    size_ = static_cast<size_t>(st.st_size);
    if (size_ > 0) {
        void* p = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            throw FileError("Failed to create a mapping file!");
        }
        ::madvise(p, size_, MADV_SEQUENTIAL);
        data_ = static_cast<const char*>(p);
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<char*>(data_), size_);
}

int RemoveStaleScratchFilesIn(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const auto pid = scratchFileProcess(entry->d_name);
        if (!pid || ProcessRuns(*pid)) continue;
        const std::string path = prefix + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::string FileNamePart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
