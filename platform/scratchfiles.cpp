#include "scratchfiles.h"

#include "paths.h"
#include "process.h"
#include "programfolder.h"
#include "textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

namespace {

const std::string kListPrefix = "Scratch_List-";

// How many notes of this process live in each list (a list goes when its last
// note does, if this process made it). Notes come from every thread.
struct ListUse {
    int liveNotes = 0;
    bool made = false;
};
struct Lists {
    std::mutex lock;
    std::map<std::string, ListUse> uses;
} lists;

// Opens the list for appending, making it when missing; -1 when it cannot be
// written or something other than a file is there.
int openList(const std::string& list, bool& made) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(list.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    made = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(list.c_str(), kFlags);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool appendEntry(int fd, const std::string& path) {
    // One write: an entry ends in a NUL, which no path holds.
    const std::string entry = path + '\0';
    return ::write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
}

// The whole entries of a list (a cut last entry is no entry).
std::vector<std::string_view> entriesOf(std::string_view bytes) {
    std::vector<std::string_view> entries;
    for (size_t end = bytes.find('\0'); end != std::string_view::npos; end = bytes.find('\0')) {
        entries.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return entries;
}

bool isScratchFileOf(std::string_view entry, int pid) {
    const std::string path(entry);
    return IsCanonicalPath(path) && ScratchFileProcess(FileNamePart(path)) == pid;
}

}  // namespace

std::string ScratchListName(int pid) { return kListPrefix + std::to_string(pid); }

std::optional<int> ScratchListProcess(std::string_view name) { return ProcessIdNamed(name, kListPrefix); }

ScratchFileNote::ScratchFileNote(const std::string& path) {
    const std::string folder = RunFolder();
    if (folder.empty()) return;
    const std::string scratch = CanonicalPath(path);
    if (IsWhereTheStartLooks(folder, scratch)) return;
    const std::string list = folder + ScratchListName(CurrentProcessId());
    std::lock_guard<std::mutex> guard(lists.lock);
    ListUse& use = lists.uses[list];
    bool made = false;
    const int fd = openList(list, made);
    const bool written = fd >= 0 && appendEntry(fd, scratch);
    if (fd >= 0) ::close(fd);
    if (use.liveNotes == 0) use.made = made;
    if (!written) {
        if (use.liveNotes == 0) lists.uses.erase(list);
        return;
    }
    ++use.liveNotes;
    list_ = list;
}

ScratchFileNote::ScratchFileNote(ScratchFileNote&& other) noexcept : list_(std::move(other.list_)) {
    other.list_.reset();
}

ScratchFileNote::~ScratchFileNote() {
    if (!list_) return;
    std::lock_guard<std::mutex> guard(lists.lock);
    const auto use = lists.uses.find(*list_);
    if (use == lists.uses.end() || --use->second.liveNotes > 0) return;
    if (use->second.made) DeleteFileIfExists(*list_);
    lists.uses.erase(use);
}

std::optional<SetAsideRecord> RemoveListedScratchFiles(const std::string& list, int pid) {
    const OwnRecord record = ReadOwnRecord(list, kLargestOwnRecord);
    if (record.state == OwnRecord::State::Missing) return std::nullopt;
    const std::vector<std::string_view> entries =
        record.state == OwnRecord::State::Read ? entriesOf(record.bytes) : std::vector<std::string_view>();
    bool fit = record.state == OwnRecord::State::Read;
    for (const std::string_view entry : entries) fit = fit && isScratchFileOf(entry, pid);
    if (!fit) {
        const std::optional<std::string> aside = SetAside(list);
        if (!aside) return std::nullopt;  // left for a later start
        return SetAsideRecord{list, *aside};
    }
    for (const std::string_view entry : entries) RemoveCheckedFile(std::string(entry));
    RemoveCheckedFile(list);
    return std::nullopt;
}
