#include "switchlock.h"

#include "lockfile.h"
#include "paths.h"
#include "process.h"
#include "textfile.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// A switch lock this process holds, with how many holds share it.
struct Held {
    std::string folder;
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

}  // namespace

std::optional<SwitchLock> SwitchLock::TryToHold(const std::string& programFolder) {
    const std::string folder = WithTrailingSlash(CanonicalPath(programFolder));
    HeldLocks& locks = ThisProcessLocks();
    std::lock_guard<std::mutex> guard(locks.lock);
    if (const auto held = locks.find(folder); held != locks.held.end()) {
        ++held->holds;
        return SwitchLock(folder, false);
    }
    std::optional<LockFile> file = LockFile::tryToHold(folder + kSwitchLockName);
    if (!file) return std::nullopt;
    locks.held.push_back({folder, std::move(*file), 1});
    return SwitchLock(folder, true);
}

SwitchLock SwitchLock::Hold(const std::string& programFolder) {
    std::optional<SwitchLock> lock = TryToHold(programFolder);
    if (!lock) throw AnotherCopyAtWork();
    return std::move(*lock);
}

SwitchLock SwitchLock::HoldForCommand() {
    const std::string folder = RunFolder();
    if (folder.empty()) return SwitchLock(std::string(), false);
    return Hold(folder);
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
    if (held != locks.held.end() && --held->holds == 0) locks.held.erase(held);  // the file lock goes with it
    folder_.clear();
}
