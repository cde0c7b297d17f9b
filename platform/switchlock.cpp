#include "switchlock.h"

#include "lockfile.h"
#include "paths.h"
#include "process.h"
#include "textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// A flock on an open of the program folder itself, let go when the object
// goes (the folder is not handed to programs this process starts). Where the
// folder's file system has no locks on folders, it holds nothing.
class FolderLock {
public:
    // None while another open of the folder holds it; FileError when the
    // folder cannot be opened.
    static std::optional<FolderLock> tryToHold(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

std::optional<FolderLock> FolderLock::tryToHold(const std::string& folder) {
    FolderLock held(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (held.fd_ < 0) throw SystemFileError(CannotWriteMessage(folder + kSwitchLockName));
    int locked = 0;
    do {
        locked = ::flock(held.fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return held;
    if (errno == EWOULDBLOCK) return std::nullopt;
    // No locks on folders there (NFS takes a flock for a lock of bytes, which
    // a folder opened for reading cannot hold): the lock file guards alone.
    return FolderLock(-1);
}

// A switch lock this process holds, with how many holds share it. The lock
// file goes first, then the folder's lock.
struct Held {
    std::string folder;
    FolderLock folderLock;
    LockFile file;
    int holds = 0;
};

struct HeldLocks {
    std::mutex lock;
    std::vector<Held> held;

    std::vector<Held>::iterator find(const std::string& folder) {
        return std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.folder == folder; });
    }
};

HeldLocks& ThisProcessLocks() {
    static HeldLocks locks;
    return locks;
}

// A hold refused where the start of this process's run failed.
void RefuseWithoutRun() {
    if (const std::string why = RunStartFailure(); !why.empty()) throw NoRunRegistered(why);
}

}  // namespace

std::string NoRunRegisteredMessage(const std::string& why) {
    return "This copy of the program could not register its run in the program folder (" + why +
           "), so it changes none of the files that copies of the program share: the tickets, the filters, the "
           "random lines, projects and filter sets. Close it and start the program again.";
}

NoRunRegistered::NoRunRegistered(const std::string& why) : HoldRefused(NoRunRegisteredMessage(why)) {}

std::optional<SwitchLock> SwitchLock::tryToHold(const std::string& programFolder) {
    RefuseWithoutRun();
    const std::string folder = WithTrailingSlash(CanonicalPath(programFolder));
    HeldLocks& locks = ThisProcessLocks();
    std::lock_guard<std::mutex> guard(locks.lock);
    if (const auto held = locks.find(folder); held != locks.held.end()) {
        ++held->holds;
        return SwitchLock(folder, false);
    }
    std::optional<FolderLock> folderLock = FolderLock::tryToHold(folder);
    if (!folderLock) return std::nullopt;
    std::optional<LockFile> file = LockFile::tryToHold(folder + kSwitchLockName);
    if (!file) return std::nullopt;
    locks.held.push_back({folder, std::move(*folderLock), std::move(*file), 1});
    return SwitchLock(folder, true);
}

SwitchLock SwitchLock::hold(const std::string& programFolder) {
    std::optional<SwitchLock> lock = tryToHold(programFolder);
    if (!lock) throw AnotherCopyAtWork();
    return std::move(*lock);
}

SwitchLock SwitchLock::holdForCommand() {
    const std::string folder = RunFolder();
    if (!folder.empty()) return hold(folder);
    RefuseWithoutRun();  // no run folder, no hold: refused here where a start failed
    return SwitchLock(std::string(), false);
}

SwitchLock::SwitchLock(SwitchLock&& other) noexcept : folder_(std::move(other.folder_)), first_(other.first_) {
    other.folder_.clear();
}

SwitchLock& SwitchLock::operator=(SwitchLock&& other) noexcept {
    if (this != &other) {
        release();
        folder_ = std::move(other.folder_);
        first_ = other.first_;
        other.folder_.clear();
    }
    return *this;
}

SwitchLock::~SwitchLock() { release(); }

void SwitchLock::release() {
    if (folder_.empty()) return;
    HeldLocks& locks = ThisProcessLocks();
    std::lock_guard<std::mutex> guard(locks.lock);
    const auto held = locks.find(folder_);
    if (held != locks.held.end() && --held->holds == 0) locks.held.erase(held);  // the locks go with it
    folder_.clear();
}
