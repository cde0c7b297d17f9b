#include "programfolder.h"

#include "paths.h"
#include "process.h"
#include "scratchfiles.h"
#include "textfile.h"

#include <unistd.h>

#include <climits>
#include <map>

namespace {

// The start looks through the program folder and the folders this many levels below it.
constexpr int kDeepestFolderLookedThrough = 1;

std::string& overrideFolder() {
    static std::string folder;
    return folder;
}

// How many folders `folder` lies below `root` (0 for the root itself); none
// when it does not lie within it. Both canonical, with trailing '/'.
std::optional<int> depthBelow(const std::string& root, const std::string& folder) {
    if (root.empty() || !folder.starts_with(root)) return std::nullopt;
    int depth = 0;
    for (size_t i = root.size(); i < folder.size(); ++i) depth += folder[i] == '/' ? 1 : 0;
    return depth;
}

// What runs that may have ended left where the start looks: their lists, and
// their scratch files; a run's lock file counts as something it left.
struct LeftBehind {
    std::vector<std::string> lists;
    std::vector<std::string> scratchFiles;
};

// Adds what runs left in `folder`, `depth` levels below the program folder:
// scratch files anywhere, lists and run locks in the program folder itself;
// then the same in its folders (not links to folders) while the start looks
// that deep. Each folder is listed once.
void addLeftBehind(const std::string& folder, int depth, std::map<int, LeftBehind>& runs) {
    const std::optional<CheckedFolder> checked = CheckedFolder::Open(folder);
    if (!checked) return;
    std::vector<std::string> below;
    for (const std::string& name : checked->names()) {
        if (const auto pid = ScratchFileProcess(name)) runs[*pid].scratchFiles.push_back(folder + name);
        if (depth < kDeepestFolderLookedThrough && checked->isFolder(name)) below.push_back(folder + name + "/");
        if (depth > 0) continue;
        if (const auto pid = ScratchListProcess(name)) runs[*pid].lists.push_back(folder + name);
        if (const auto pid = RunLockProcess(name)) runs[*pid];
    }
    for (const std::string& subfolder : below) addLeftBehind(subfolder, depth + 1, runs);
}

std::map<int, LeftBehind> leftBehindByRun(const std::string& root) {
    std::map<int, LeftBehind> runs;
    addLeftBehind(root, 0, runs);
    return runs;
}

}  // namespace

std::string ExecutableFolder() {
    if (!overrideFolder().empty()) return overrideFolder();
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "./";
    return ParentFolder(std::string(buffer, static_cast<size_t>(n)));
}

void SetExecutableFolderForTesting(const std::string& folder) { overrideFolder() = WithTrailingSlash(folder); }

bool IsWhereTheStartLooks(const std::string& programFolder, const std::string& path) {
    const std::optional<int> depth = depthBelow(WithTrailingSlash(programFolder), ParentFolder(path));
    return depth && *depth <= kDeepestFolderLookedThrough;
}

std::vector<SetAsideRecord> RemoveStaleScratchFiles(const std::string& programFolder) {
    std::vector<SetAsideRecord> setAside;
    if (programFolder.empty()) return setAside;
    const std::string root = WithTrailingSlash(CanonicalPath(programFolder));
    for (const auto& [pid, left] : leftBehindByRun(root)) {
        const std::optional<LockFile> ended = ClaimEndedRun(root, pid);
        if (!ended) continue;  // a copy at work
        for (const std::string& list : left.lists) {
            if (auto aside = RemoveListedScratchFiles(list, pid)) setAside.push_back(std::move(*aside));
        }
        for (const std::string& file : left.scratchFiles) RemoveCheckedFile(file);
    }  // each claim takes the ended run's lock file with it
    return setAside;
}
