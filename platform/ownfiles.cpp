#include "ownfiles.h"

#include "paths.h"
#include "textfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

constexpr int kMostSetAsideNames = 1000;

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// "<stem>.damaged<extension>", "<stem>.damaged-2<extension>", ...
std::string setAsideName(const std::string& path, int attempt) {
    const std::string folder = ParentFolder(path);
    const std::string name = path.substr(folder.size());
    const size_t dot = name.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    // Appended piece by piece: GCC 12 at -O3 takes "-" + std::string for a
    // copy between overlapping bytes (-Wrestrict).
    std::string aside = folder + stem + ".damaged";
    if (attempt > 1) aside.append("-").append(std::to_string(attempt));
    return aside + extension;
}

// Closes a file when the scope ends.
struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd() { ::close(fd); }
};

}  // namespace

OwnRecord ReadOwnRecord(const std::string& path, size_t cap) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return {errno == ENOENT || errno == ENOTDIR ? OwnRecord::State::Missing : OwnRecord::State::Unfit, {}};
    }
    // Checked before the open too, which a device might answer.
    if (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > cap) return {OwnRecord::State::Unfit, {}};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {OwnRecord::State::Unfit, {}};
    ClosedAtEnd closed{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {OwnRecord::State::Unfit, {}};
    OwnRecord record{OwnRecord::State::Read, std::string(cap + 1, '\0')};
    size_t got = 0;
    while (got < record.bytes.size()) {
        const ssize_t n = ::read(fd, record.bytes.data() + got, record.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {OwnRecord::State::Unfit, {}};
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > cap) return {OwnRecord::State::Unfit, {}};  // it grew past the cap since
    record.bytes.resize(got);
    return record;
}

std::optional<std::string> SetAside(const std::string& path) {
    for (int attempt = 1; attempt <= kMostSetAsideNames; ++attempt) {
        const std::string aside = setAsideName(path, attempt);
        if (PathExists(aside)) continue;
        if (!RenameWithoutReplacing(path, aside)) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

std::optional<CheckedFolder> CheckedFolder::Open(const std::string& folder) {
    const std::string path = WithoutTrailingSlash(folder);
    if (!IsCanonicalPath(path)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    CheckedFolder opened(fd);
    // The folder opened is the one checked: nothing was put on the way since.
    char at[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(self.c_str(), at, sizeof at);
    if (n > 0 && std::string(at, static_cast<size_t>(n)) != path) return std::nullopt;
    return opened;
}

CheckedFolder::CheckedFolder(CheckedFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

CheckedFolder::~CheckedFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> CheckedFolder::names() const {
    std::vector<std::string> names;
    const int listed = ::dup(fd_);
    if (listed < 0) return names;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (isPlainName(name)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool CheckedFolder::isFile(const std::string& name) const {
    struct stat st {};
    return isPlainName(name) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool CheckedFolder::isFolder(const std::string& name) const {
    struct stat st {};
    return isPlainName(name) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool CheckedFolder::removeFile(const std::string& name) const {
    return isFile(name) && ::unlinkat(fd_, name.c_str(), 0) == 0;
}

bool CheckedFolder::removeEntry(const std::string& name) const {
    struct stat st {};
    return isPlainName(name) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode) &&
           ::unlinkat(fd_, name.c_str(), 0) == 0;
}

bool CheckedFolder::removeEmptyFolder(const std::string& name) const {
    return isFolder(name) && ::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0;
}

bool CheckedFolder::renameFileOver(const std::string& from, const std::string& to) const {
    return isFile(from) && isPlainName(to) && ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

namespace {

// Acts on the last name of a canonical path within its checked folder.
template <typename Act>
bool inCheckedFolder(const std::string& path, Act act) {
    const std::string trimmed = WithoutTrailingSlash(path);
    const std::string folder = ParentFolder(trimmed);
    const std::optional<CheckedFolder> checked = CheckedFolder::Open(folder);
    return checked && act(*checked, trimmed.substr(folder.size()));
}

}  // namespace

bool RemoveCheckedFile(const std::string& path) {
    return inCheckedFolder(path, [](const CheckedFolder& f, const std::string& name) { return f.removeFile(name); });
}

bool RemoveCheckedEntry(const std::string& path) {
    return inCheckedFolder(path, [](const CheckedFolder& f, const std::string& name) { return f.removeEntry(name); });
}

bool RemoveCheckedEmptyFolder(const std::string& path) {
    return inCheckedFolder(path,
                           [](const CheckedFolder& f, const std::string& name) { return f.removeEmptyFolder(name); });
}

bool IsCheckedFile(const std::string& path) {
    return inCheckedFolder(path, [](const CheckedFolder& f, const std::string& name) { return f.isFile(name); });
}
