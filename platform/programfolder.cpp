#include "programfolder.h"

#include "paths.h"
#include "scratchfiles.h"
#include "textfile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {
std::string& overrideFolder() {
    static std::string folder;
    return folder;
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

void RemoveStaleScratchFiles(const std::string& programFolder) {
    const std::string root = WithTrailingSlash(programFolder);
    RemoveListedScratchFiles(root);
    RemoveStaleScratchFilesIn(root);
    DIR* dir = ::opendir(root.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        const std::string folder = root + name;
        if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) RemoveStaleScratchFilesIn(folder);
    }
    ::closedir(dir);
}
