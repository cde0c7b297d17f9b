#include "lockfile.h"

#include "textfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holders come and go between an open and its lock: a few rounds always settle it.
constexpr int kMostRounds = 1000;

[[noreturn]] void CannotLock(const std::string& path, const char* reason) {
    throw FileErrorWithReason(CannotWriteMessage(path), reason);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file held open is still the one at the path.
bool StillAtPath(int fd, const std::string& path) {
    struct stat held {
    }, at{};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &at) == 0 && SameFile(held, at);
}

// The open lock file, or -1 when another holds it.
int TakeLock(const std::string& path) {
    for (int round = 0; round < kMostRounds; ++round) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) CannotLock(path, std::strerror(errno));
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            CannotLock(path, "something other than a file is there");
        }
        int locked = 0;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return -1;
            CannotLock(path, std::strerror(error));
        }
        if (StillAtPath(fd, path)) return fd;
        ::close(fd);  // its holder let go and removed it: the next round takes the file at the path now
    }
    return -1;
}

}  // namespace

LockFile::LockFile(std::string path, int fd) : path_(std::move(path)), fd_(fd), owner_(static_cast<int>(::getpid())) {}

std::optional<LockFile> LockFile::tryToHold(const std::string& path) {
    const int fd = TakeLock(path);
    if (fd < 0) return std::nullopt;
    return LockFile(path, fd);
}

LockFile::LockFile(LockFile&& other) noexcept : path_(std::move(other.path_)), fd_(other.fd_), owner_(other.owner_) {
    other.fd_ = -1;
}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        owner_ = other.owner_;
        other.fd_ = -1;
    }
    return *this;
}

LockFile::~LockFile() { release(); }

void LockFile::release() {
    if (fd_ < 0) return;
    if (owner_ == static_cast<int>(::getpid()) && StillAtPath(fd_, path_)) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}
