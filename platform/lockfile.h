#pragma once
// Lock files: a file held with flock by whoever made or found it, and removed
// by its holder when it lets go. Whoever takes one checks, once it holds the
// lock, that the file is still the one at the path (a holder that let go
// meanwhile removed it), so only one holds the lock of the file at the path.
// A flock belongs to the open file, not to the process: no other open of the
// file, in this process or another, takes it while it is held, and only the
// end of its holder (or of this object) lets it go. The file is not handed
// to programs this process starts (O_CLOEXEC).
#include <optional>
#include <string>

class LockFile {
public:
    // Holds the lock at `path`, making the file when it is missing; none when
    // another holds it now (never waiting for it). Throws FileError when the
    // file cannot be made or opened, or something other than a file is there.
    static std::optional<LockFile> tryToHold(const std::string& path);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    // Removes the file, then lets go of the lock. A child process that got
    // the object by a fork lets go of its copy only.
    ~LockFile();

private:
    LockFile(std::string path, int fd);
    void release();
    std::string path_;
    int fd_ = -1;
    int owner_ = 0;  // the process that took the lock
};
