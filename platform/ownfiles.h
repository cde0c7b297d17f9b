#pragma once
// The program's own small records in its folder (the switch journal, the
// scratch lists), which anything may have put there, and the files they
// name. A record is read only when a file no larger than its cap is there,
// without waiting (a FIFO or a device is never opened for reading) and
// without following a link; anything else is set aside, never deleted. The
// paths a record names are acted on only where they are canonical now, in
// their folder opened once and checked, never through a link, and only when
// the entry there is still the one the record says its run made or found.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

// The records are text, one a line ended by CR LF: a kind, then its fields,
// each after a tab. A field keeps every byte: '%', tab, CR and LF are written
// as "%25", "%09", "%0D" and "%0A". Each record is added with one write, so a
// kill leaves at most the last one cut short, which counts as none.
struct RecordLine {
    std::string kind;
    std::vector<std::string> fields;
    bool operator==(const RecordLine&) const = default;
};
std::string RecordLineText(const RecordLine& line);
// The whole records of the text; none when a field holds a '%' of no other
// code or a record holds a NUL (the program writes neither).
std::optional<std::vector<RecordLine>> ParseRecordLines(std::string_view text);

// What tells a file (or folder) a record names from any other: where it
// lives, its device and inode, and, once it is written whole, its size and
// time of last change (nanoseconds), which a rename keeps.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified = 0;
    bool operator==(const FileIdentity&) const = default;
    bool sameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
};
FileIdentity IdentityOfStatus(const struct stat& status);
// The identity as record fields: device and inode, then size and time when `whole`.
std::vector<std::string> IdentityFields(const FileIdentity& identity, bool whole);
// The identity from `count` (2 or 4) fields from `first` on; none unless each is a decimal number.
std::optional<FileIdentity> IdentityFromFields(const std::vector<std::string>& fields, size_t first, size_t count);

// What is at a path, not following a link at its end.
struct FolderEntry {
    // Unreachable: its folder is there but not canonical now, or cannot be opened.
    enum class Kind { Missing, File, Folder, Other, Unreachable } kind = Kind::Missing;
    FileIdentity identity = {};  // of a file or folder
    unsigned long links = 0;
    // "a folder", "a link", "a FIFO", ... for a message ("" for a file and for nothing at all).
    std::string what = {};
};

// Whether the file at the entry can be one a run made and was stopped before
// it recorded it: an empty file with no other name. "" when it can;
// otherwise what tells it apart: "it holds bytes", "it has other names (links)".
std::string UnrecordedFileDifference(const FolderEntry& entry);

struct OwnRecord {
    enum class State { Missing, Read, Unfit } state = State::Missing;
    std::string bytes;     // when Read
    std::string why = {};  // when Unfit: "a folder", "a link", "larger than a record can be", ...
};
// Unfit: something other than a file is there, or a link, or a file larger
// than `cap` bytes (left unread), or a file that cannot be read.
OwnRecord ReadOwnRecord(const std::string& path, size_t cap);

// A record that cannot be used, renamed out of the way under a free name that
// says so: "Switch_Journal.damaged.txt", then "Switch_Journal.damaged-2.txt",
// ... up to "-1000"; "Scratch_List-12.damaged", ... Where all of those are
// taken, a name with a random token: "Switch_Journal.damaged-<16 hex
// digits>.txt". The name it now has; none when it could not be renamed (for
// another reason than a name that is taken).
std::optional<std::string> SetAside(const std::string& path);

// A record (or a lock file) and where it was set aside, with what the user is
// told of it: its name, what was wrong and what that means for the files.
struct SetAsideRecord {
    std::string path;
    std::string aside;
    std::string message;
};

// A folder named by a record, opened when its path is canonical now and
// checked to be the folder opened, for acting on its entries by name
// (each a name within it, never a path).
class CheckedFolder {
public:
    // None when the folder is missing, is not canonical now, or cannot be opened.
    static std::optional<CheckedFolder> open(const std::string& folder);
    CheckedFolder(CheckedFolder&& other) noexcept;
    CheckedFolder& operator=(CheckedFolder&&) = delete;
    CheckedFolder(const CheckedFolder&) = delete;
    CheckedFolder& operator=(const CheckedFolder&) = delete;
    ~CheckedFolder();

    // The names of its entries, less "." and "..".
    std::vector<std::string> names() const;
    FolderEntry entry(const std::string& name) const;
    bool isFile(const std::string& name) const;    // a file, not a link
    bool isFolder(const std::string& name) const;  // a folder, not a link
    // Removes the entry when it is a file (not a link); false otherwise.
    bool removeFile(const std::string& name) const;
    // Removes the entry when it is anything but a folder (a link goes, not
    // what it leads to); false otherwise.
    bool removeEntry(const std::string& name) const;
    // Removes the entry when it is an empty folder (not a link); false otherwise.
    bool removeEmptyFolder(const std::string& name) const;
    // Renames the file `from` over `to`, both within the folder.
    bool renameFileOver(const std::string& from, const std::string& to) const;

private:
    explicit CheckedFolder(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The same acts on a canonical path: in its folder, opened and checked.
bool RemoveCheckedFile(const std::string& path);
bool RemoveCheckedEntry(const std::string& path);
bool RemoveCheckedEmptyFolder(const std::string& path);
bool IsCheckedFile(const std::string& path);
// What is at the canonical path, seen from its checked folder.
FolderEntry CheckedEntry(const std::string& path);
