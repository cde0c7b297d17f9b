/*
 * Turns records into lines of a kind and tab-separated fields, escaped so each record stays one CR
 * LF-ended line, and parses them back; file identities travel as such fields. ReadOwnRecord reads
 * a file only when it is a regular file within a size cap. SetAside renames a file to the first
 * free ".damaged" name. CheckedFolder holds an opened folder whose path was checked, and acts on
 * its entries by plain name relative to that descriptor. The free functions open a path's parent
 * folder this way for a single act.
 */
#include "ownfiles.h"

#include "paths.h"
#include "textfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>

namespace {

constexpr int kMostSetAsideNames = 1000;
// Names with a random token, tried once every numbered name is taken: the
// next one only when the one before is taken too (a rename that fails for
// another reason gives up at once), which a random token all but rules out.
constexpr int kMostTokenNames = 8;

const std::string kRecordEnd = "\r\n";

// Escaping "%" itself keeps decoding unambiguous: "a\tb%" becomes "a%09b%25".
std::string Escaped(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (const char c : field) {
        switch (c) {
            case '%': out += "%25"; break;
            case '\t': out += "%09"; break;
            case '\r': out += "%0D"; break;
            case '\n': out += "%0A"; break;
            default: out += c;
        }
    }
    return out;
}

// Accepts only the four codes Escaped makes, in upper case; "%0d", "%41", or a "%" with fewer than
// two characters after it fails the whole field.
std::optional<std::string> Unescaped(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        const std::string_view code = field.substr(i + 1, 2);
        if (code == "25") out += '%';
        else if (code == "09") out += '\t';
        else if (code == "0D") out += '\r';
        else if (code == "0A") out += '\n';
        else return std::nullopt;
        i += 2;
    }
    return out;
}

// Digits only: from_chars takes no sign or blanks, a value past unsigned long long sets an error,
// and trailing text such as "12a" fails.
std::optional<unsigned long long> Decimal(const std::string& text) {
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A single entry name: no separator, and neither "." nor "..", so the acts stay inside the folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// "<stem>.damaged<mark><extension>": "<stem>.damaged<extension>",
// "<stem>.damaged-2<extension>", ...
std::string SetAsideName(const std::string& path, const std::string& mark) {
    const std::string folder = ParentFolder(path);
    const std::string name = path.substr(folder.size());
    const size_t dot = name.find_last_of('.');
    // A dot at position 0 starts no extension: ".cfg" gives ".cfg.damaged", while "a.tar.gz" gives
    // "a.tar.damaged.gz".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    std::string aside = folder + stem + ".damaged";
    return aside.append(mark).append(extension);
}

// The mark of an attempt's name: "" for the first, "-2" up to "-1000", then
// "-<random token>". Appended piece by piece: GCC 12 at -O3 takes "-" +
// std::string for a copy between overlapping bytes (-Wrestrict).
std::string SetAsideMark(int attempt) {
    if (attempt == 1) return {};
    // Attempts 2 to 1000 give "-2" to "-1000"; from attempt 1001 on, each gives "-" and a fresh
    // RandomToken().
    return std::string("-").append(attempt <= kMostSetAsideNames ? std::to_string(attempt) : RandomToken());
}

// Renames `path` to `aside` unless something is there. Taken: something was.
enum class Renamed { Done, Taken, Failed };
Renamed RenameAside(const std::string& path, const std::string& aside) {
    if (RenameWithoutReplacing(path, aside)) return Renamed::Done;
    // A failed rename counts as Taken only when something is at the new name afterwards; any other
    // failure is Failed.
    return PathExists(aside) ? Renamed::Taken : Renamed::Failed;
}

// Closes a file when the scope ends.
struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd() { ::close(fd); }
};

}  // namespace

std::string RecordLineText(const RecordLine& line) {
    // The kind is written as is, and each field is escaped after a tab: kind "F" with the fields
    // "a" and "b\tc" gives "F\ta\tb%09c\r\n".
    std::string text = line.kind;
    // Appended piece by piece, as in SetAsideMark (-Wrestrict of GCC 12 at -O3).
    for (const std::string& field : line.fields) text.append("\t").append(Escaped(field));
    return text.append(kRecordEnd);
}

std::optional<std::vector<RecordLine>> ParseRecordLines(std::string_view text) {
    std::vector<RecordLine> lines;
    // Only text up to the last CR LF is parsed; bytes after it, a line without its end, are left
    // out.
    for (size_t end = text.find(kRecordEnd); end != std::string_view::npos; end = text.find(kRecordEnd)) {
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + kRecordEnd.size());
        // A lone CR, LF or NUL within a line makes the whole text fail, as does any bad escape
        // below.
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
        RecordLine record;
        size_t start = 0;
        for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
            // The text before the first tab is the kind, taken without unescaping; each later
            // piece between tabs is a field.
            if (start > 0) {
                const auto field = Unescaped(line.substr(start, tab - start));
                if (!field) return std::nullopt;
                record.fields.push_back(*field);
            } else {
                record.kind = std::string(line.substr(0, tab));
            }
            start = tab + 1;
        }
        // The piece after the last tab is a field too, even when empty: "F\ta\t" gives the fields
        // "a" and "". A line with no tab is all kind.
        if (start > 0) {
            const auto field = Unescaped(line.substr(start));
            if (!field) return std::nullopt;
            record.fields.push_back(*field);
        } else {
            record.kind = std::string(line);
        }
        lines.push_back(std::move(record));
    }
    return lines;
}

FileIdentity IdentityOfStatus(const struct stat& st) {
    // modified is the modification time in nanoseconds: the seconds times 10^9 plus the
    // nanoseconds.
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                        static_cast<long long>(st.st_size),
                        static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

std::vector<std::string> IdentityFields(const FileIdentity& identity, bool whole) {
    std::vector<std::string> fields{std::to_string(identity.device), std::to_string(identity.inode)};
    if (whole) {
        fields.push_back(std::to_string(identity.size));
        fields.push_back(std::to_string(identity.modified));
    }
    return fields;
}

std::optional<FileIdentity> IdentityFromFields(const std::vector<std::string>& fields, size_t first, size_t count) {
    // Only a count of 2 or 4 is read, and only when that many fields follow first.
    if ((count != 2 && count != 4) || first + count > fields.size()) return std::nullopt;
    std::vector<unsigned long long> numbers;
    for (size_t i = first; i < first + count; ++i) {
        const auto number = Decimal(fields[i]);
        // Size and modified are signed, so from the third field on a value above LLONG_MAX is
        // refused; device and inode take any unsigned value.
        if (!number || (i >= first + 2 && *number > static_cast<unsigned long long>(LLONG_MAX))) return std::nullopt;
        numbers.push_back(*number);
    }
    FileIdentity identity{numbers[0], numbers[1]};
    if (count == 4) {
        identity.size = static_cast<long long>(numbers[2]);
        identity.modified = static_cast<long long>(numbers[3]);
    }
    return identity;
}

std::string UnrecordedFileDifference(const FolderEntry& entry) {
    // An empty text means no difference is found: the file holds no bytes and has at most one
    // link.
    if (entry.identity.size != 0) return "it holds bytes";
    return entry.links > 1 ? "it has other names (links)" : "";
}

OwnRecord ReadOwnRecord(const std::string& path, size_t cap) {
    const OwnRecord cannotRead{OwnRecord::State::Unfit, {}, "a file that cannot be read"};
    const OwnRecord tooLarge{OwnRecord::State::Unfit, {}, "larger than a record of the program's can be"};
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        // Nothing at the path, or a parent that is not a folder, gives the default record rather
        // than an Unfit one.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return cannotRead;
    }
    // Checked before the open too, which a device might answer.
    if (!S_ISREG(st.st_mode)) return {OwnRecord::State::Unfit, {}, NotAFileKind(st.st_mode)};
    if (static_cast<unsigned long long>(st.st_size) > cap) return tooLarge;
    // O_NOFOLLOW refuses a link put there since lstat, and O_NONBLOCK keeps the open from waiting
    // on a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return cannotRead;
    ClosedAtEnd closed{fd};
    // The opened file is checked again, since what is at the path may have changed after lstat.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return cannotRead;
    // One byte beyond the cap is asked for, so growth is seen: with a cap of 10, reading 11 bytes
    // means the file grew past it.
    OwnRecord record{OwnRecord::State::Read, std::string(cap + 1, '\0')};
    size_t got = 0;
    while (got < record.bytes.size()) {
        const ssize_t n = ::read(fd, record.bytes.data() + got, record.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return cannotRead;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > cap) return tooLarge;  // it grew past the cap since
    record.bytes.resize(got);
    return record;
}

std::optional<std::string> SetAside(const std::string& path) {
    // At most 1008 names are tried: the bare one, "-2" to "-1000", then eight random ones.
    for (int attempt = 1; attempt <= kMostSetAsideNames + kMostTokenNames; ++attempt) {
        const std::string aside = SetAsideName(path, SetAsideMark(attempt));
        const Renamed renamed = RenameAside(path, aside);
        if (renamed == Renamed::Done) return aside;
        if (renamed == Renamed::Failed) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CheckedFolder> CheckedFolder::open(const std::string& folder) {
    const std::string path = WithoutTrailingSlash(folder);
    if (!IsCanonicalPath(path)) return std::nullopt;
    // O_NOFOLLOW makes the open fail when the last name of the path is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    CheckedFolder opened(fd);
    // The folder opened is the one checked: nothing was put on the way since.
    char at[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(self.c_str(), at, sizeof at);
    // readlink writes no terminating NUL, so its length n is used. When readlink gives nothing,
    // the opened folder is returned all the same.
    if (n > 0 && std::string(at, static_cast<size_t>(n)) != path) return std::nullopt;
    return opened;
}

CheckedFolder::CheckedFolder(CheckedFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

CheckedFolder::~CheckedFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> CheckedFolder::names() const {
    std::vector<std::string> names;
    // A duplicate descriptor is listed because closedir closes the one fdopendir took, and fd_
    // must stay open.
    const int listed = ::dup(fd_);
    if (listed < 0) return names;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return names;
    }
    ::rewinddir(dir);
    // rewinddir is needed because the duplicate shares its read position with fd_, which an
    // earlier listing may have moved.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (IsPlainName(name)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

FolderEntry CheckedFolder::entry(const std::string& name) const {
    struct stat st {};
    if (!IsPlainName(name)) return {FolderEntry::Kind::Unreachable};
    // AT_SYMLINK_NOFOLLOW reports a symbolic link as itself, so it comes back as Other, not as
    // what it points to.
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Only ENOENT means Missing; any other failure, such as a denied search, is Unreachable.
        return {errno == ENOENT ? FolderEntry::Kind::Missing : FolderEntry::Kind::Unreachable};
    }
    FolderEntry found{S_ISREG(st.st_mode)   ? FolderEntry::Kind::File
                      : S_ISDIR(st.st_mode) ? FolderEntry::Kind::Folder
                                            : FolderEntry::Kind::Other,
                      IdentityOfStatus(st), static_cast<unsigned long>(st.st_nlink), NotAFileKind(st.st_mode)};
    return found;
}

bool CheckedFolder::isFile(const std::string& name) const {
    struct stat st {};
    return IsPlainName(name) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool CheckedFolder::isFolder(const std::string& name) const {
    struct stat st {};
    return IsPlainName(name) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool CheckedFolder::removeFile(const std::string& name) const {
    // unlinkat without a flag removes only non-folders, and isFile narrows that to regular files.
    return isFile(name) && ::unlinkat(fd_, name.c_str(), 0) == 0;
}

bool CheckedFolder::removeEntry(const std::string& name) const {
    struct stat st {};
    return IsPlainName(name) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode) &&
           ::unlinkat(fd_, name.c_str(), 0) == 0;
}

bool CheckedFolder::removeEmptyFolder(const std::string& name) const {
    return isFolder(name) && ::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0;
}

bool CheckedFolder::renameFileOver(const std::string& from, const std::string& to) const {
    return isFile(from) && IsPlainName(to) && ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

namespace {

// Acts on the last name of a canonical path within its checked folder.
template <typename Act>
bool InCheckedFolder(const std::string& path, Act act) {
    // A trailing slash is dropped first, so the last name is the entry itself; a folder that
    // cannot be opened gives false without calling act.
    const std::string trimmed = WithoutTrailingSlash(path);
    const std::string folder = ParentFolder(trimmed);
    const std::optional<CheckedFolder> checked = CheckedFolder::open(folder);
    return checked && act(*checked, trimmed.substr(folder.size()));
}

}  // namespace

bool RemoveCheckedFile(const std::string& path) {
    return InCheckedFolder(path, [](const CheckedFolder& f, const std::string& name) { return f.removeFile(name); });
}

bool RemoveCheckedEntry(const std::string& path) {
    return InCheckedFolder(path, [](const CheckedFolder& f, const std::string& name) { return f.removeEntry(name); });
}

bool RemoveCheckedEmptyFolder(const std::string& path) {
    return InCheckedFolder(path,
                           [](const CheckedFolder& f, const std::string& name) { return f.removeEmptyFolder(name); });
}

bool IsCheckedFile(const std::string& path) {
    return InCheckedFolder(path, [](const CheckedFolder& f, const std::string& name) { return f.isFile(name); });
}

FolderEntry CheckedEntry(const std::string& path) {
    const std::string trimmed = WithoutTrailingSlash(path);
    const std::string folder = ParentFolder(trimmed);
    const std::optional<CheckedFolder> checked = CheckedFolder::open(folder);
    if (!checked) {
        struct stat st {};
        // Without a checked folder, stat on the folder path tells a missing one (ENOENT or
        // ENOTDIR) from one that exists but failed the checks.
        const bool missing = ::stat(folder.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
        return {missing ? FolderEntry::Kind::Missing : FolderEntry::Kind::Unreachable};
    }
    return checked->entry(trimmed.substr(folder.size()));
}
