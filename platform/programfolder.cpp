#include "programfolder.h"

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
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.find_last_of('/') + 1);
}

void SetExecutableFolderForTesting(const std::string& folder) {
    std::string f = folder;
    if (!f.empty() && f.back() != '/') f += '/';
    overrideFolder() = f;
}
