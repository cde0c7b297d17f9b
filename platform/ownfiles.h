#pragma once
// The program's own small records in its folder (the switch journal, the
// scratch lists), which anything may have put there, and the files they
// name. A record is read only when a file no larger than its cap is there,
// without waiting (a FIFO or a device is never opened for reading) and
// without following a link; anything else is set aside, never deleted. The
// paths a record names are acted on only where they are canonical now, in
// their folder opened once and checked, never through a link.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OwnRecord {
    enum class State { Missing, Read, Unfit } state = State::Missing;
    std::string bytes;  // when Read
};
// Unfit: something other than a file is there, or a link, or a file larger
// than `cap` bytes (left unread), or a file that cannot be read.
OwnRecord ReadOwnRecord(const std::string& path, size_t cap);

// A record that cannot be used, renamed out of the way under a free name that
// says so: "Switch_Journal.damaged.txt", then "Switch_Journal.damaged-2.txt",
// ...; "Scratch_List-12.damaged", ... The name it now has; none when it could
// not be renamed.
std::optional<std::string> SetAside(const std::string& path);

// A record and where it was set aside.
struct SetAsideRecord {
    std::string path;
    std::string aside;
};

// A folder named by a record, opened when its path is canonical now and
// checked to be the folder opened, for acting on its entries by name
// (each a name within it, never a path).
class CheckedFolder {
public:
    // None when the folder is missing, is not canonical now, or cannot be opened.
    static std::optional<CheckedFolder> Open(const std::string& folder);
    CheckedFolder(CheckedFolder&& other) noexcept;
    CheckedFolder& operator=(CheckedFolder&&) = delete;
    CheckedFolder(const CheckedFolder&) = delete;
    CheckedFolder& operator=(const CheckedFolder&) = delete;
    ~CheckedFolder();

    // The names of its entries, less "." and "..".
    std::vector<std::string> names() const;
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
