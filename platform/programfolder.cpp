#include "programfolder.h"

#include "paths.h"
#include "process.h"
#include "scratchfiles.h"
#include "textfile.h"

#include <unistd.h>

#include <climits>
#include <set>

namespace {

std::string& OverrideFolder() {
    static std::string folder;
    return folder;
}

// The process ids of the runs whose scratch lists or run locks are in the folder.
std::set<int> RunsLeftIn(const CheckedFolder& folder) {
    std::set<int> runs;
    for (const std::string& name : folder.names()) {
        if (const auto pid = ScratchListProcess(name)) runs.insert(*pid);
        if (const auto pid = RunLockProcess(name)) runs.insert(*pid);
    }
    return runs;
}

// Sets aside what is at a run lock's name when it is no file: no copy at work
// holds such a lock (a copy runs only while it holds its own), so its run has
// ended. False when it stays in the way.
bool RunLockCleared(const CheckedFolder& folder, const std::string& root, int pid,
                    std::vector<SetAsideRecord>& setAside) {
    const std::string name = RunLockName(pid);
    const FolderEntry entry = folder.entry(name);
    if (entry.kind == FolderEntry::Kind::Missing || entry.kind == FolderEntry::Kind::File) return true;
    const std::string lock = root + name;
    const std::string what = entry.what.empty() ? "not a file" : entry.what;
    if (const std::optional<std::string> aside = SetAside(lock)) {
        setAside.push_back({lock, *aside,
                            "The run lock \"" + lock + "\" of a copy of the program that ended was " + what +
                                ", not a file, so it has been set aside as \"" + *aside +
                                "\", and what that run left behind has been cleared up."});
        return true;
    }
    setAside.push_back({lock, "",
                        "The run lock \"" + lock + "\" of a copy of the program is " + what +
                            ", not a file, and it cannot be set aside: what that run left behind stays until it is "
                            "removed."});
    return false;
}

}  // namespace

std::string ExecutableFolder() {
    if (!OverrideFolder().empty()) return OverrideFolder();
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "./";
    return ParentFolder(std::string(buffer, static_cast<size_t>(n)));
}

void SetExecutableFolderForTesting(const std::string& folder) { OverrideFolder() = WithTrailingSlash(folder); }

std::vector<SetAsideRecord> RemoveStaleScratchFiles(const std::string& programFolder) {
    std::vector<SetAsideRecord> setAside;
    if (programFolder.empty()) return setAside;
    const std::string root = WithTrailingSlash(CanonicalPath(programFolder));
    const std::optional<CheckedFolder> folder = CheckedFolder::open(root);
    if (!folder) return setAside;
    for (const int pid : RunsLeftIn(*folder)) {
        if (!RunLockCleared(*folder, root, pid, setAside)) continue;
        const std::optional<LockFile> ended = ClaimEndedRun(root, pid);
        if (!ended) continue;  // a copy at work
        if (auto aside = RemoveListedScratchFiles(root + ScratchListName(pid), pid)) {
            setAside.push_back(std::move(*aside));
        }
    }  // each claim takes the ended run's lock file with it
    return setAside;
}
