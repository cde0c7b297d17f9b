#include "scratchfiles.h"

#include "paths.h"
#include "process.h"
#include "textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace {

const std::string kListPrefix = "Scratch_List-";

// The list this process writes into, and how many of its notes live in each
// list (a list goes when its last note does). Notes come from every thread.
struct Lists {
    std::mutex lock;
    std::string folder;  // "" before ListScratchFilesIn
    std::map<std::string, int> liveNotes;
} lists;

std::string absolute(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

// Whether the start-up clean-up looks in the folder of `path`: the program
// folder or a folder directly under it.
bool seenByTheStart(const std::string& root, const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (folder == root) return true;
    if (!folder.starts_with(root)) return false;
    const std::string_view below = std::string_view(folder).substr(root.size(), folder.size() - root.size() - 1);
    return !below.empty() && below.find('/') == std::string_view::npos && below != "." && below != "..";
}

bool appendEntry(const std::string& list, const std::string& path) {
    const int fd = ::open(list.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // One write: an entry ends in a NUL, which no path holds.
    const std::string entry = path + '\0';
    const bool written = ::write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
    ::close(fd);
    return written;
}

std::optional<int> listProcess(std::string_view name) {
    if (!name.starts_with(kListPrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kListPrefix.size());
    int pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

// The whole entries of a list (a cut last entry is no entry).
std::vector<std::string> entriesOf(const std::string& bytes) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
        entries.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

int removeListed(const std::string& list, int pid) {
    std::string bytes;
    try {
        bytes = ReadWholeFile(list);
    } catch (const FileError&) {
        return 0;  // left for a later start
    }
    int removed = 0;
    for (const std::string& path : entriesOf(bytes)) {
        struct stat st {};
        if (ScratchFileProcess(FileNamePart(path)) == pid && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    DeleteFileIfExists(list);
    return removed;
}

}  // namespace

std::string ScratchListName(int pid) { return kListPrefix + std::to_string(pid); }

void ListScratchFilesIn(const std::string& programFolder) {
    std::lock_guard<std::mutex> guard(lists.lock);
    lists.folder = programFolder.empty() ? std::string() : WithTrailingSlash(absolute(programFolder));
}

ScratchFileNote::ScratchFileNote(const std::string& path) {
    std::lock_guard<std::mutex> guard(lists.lock);
    if (lists.folder.empty()) return;
    const std::string scratch = absolute(path);
    if (seenByTheStart(lists.folder, scratch)) return;
    const std::string list = lists.folder + ScratchListName(CurrentProcessId());
    if (!appendEntry(list, scratch)) return;
    ++lists.liveNotes[list];
    list_ = list;
}

ScratchFileNote::ScratchFileNote(ScratchFileNote&& other) noexcept : list_(std::move(other.list_)) {
    other.list_.reset();
}

ScratchFileNote::~ScratchFileNote() {
    if (!list_) return;
    std::lock_guard<std::mutex> guard(lists.lock);
    const auto live = lists.liveNotes.find(*list_);
    if (live == lists.liveNotes.end() || --live->second > 0) return;
    lists.liveNotes.erase(live);
    DeleteFileIfExists(*list_);
}

int RemoveListedScratchFiles(const std::string& programFolder) {
    const std::string root = WithTrailingSlash(programFolder);
    DIR* dir = ::opendir(root.c_str());
    if (!dir) return 0;
    std::vector<std::pair<std::string, int>> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const auto pid = listProcess(entry->d_name);
        if (pid && !ProcessRuns(*pid)) stale.emplace_back(root + entry->d_name, *pid);
    }
    ::closedir(dir);
    int removed = 0;
    for (const auto& [list, pid] : stale) removed += removeListed(list, pid);
    return removed;
}
