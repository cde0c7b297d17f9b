/*
 * Makes paths absolute and canonical without following a link at their end. CanonicalPath splits
 * off the last name, resolves the folder above it with realpath, and for folders that do not exist
 * yet resolves the nearest existing one above and keeps the rest as written. The last name is
 * joined back unresolved. IsCanonicalPath compares a path with that form.
 */
#include "paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace {

std::string Absolute(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    char cwd[PATH_MAX];
    // When the working folder cannot be read, the path stays relative.
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return WithTrailingSlash(cwd) + path;
}

// The folder resolved by realpath where it exists, otherwise its own folder
// resolved and its name kept.
std::string CanonicalFolder(const std::string& folder) {
    if (folder.empty() || folder == "/") return "/";
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved)) return resolved;
    // Any failure other than a missing folder returns the folder as written, unresolved.
    if (errno != ENOENT) return folder;
    const size_t slash = folder.find_last_of('/');
    // Recursion example: "/a/b/c" with only "/a" there resolves "/a", then appends "b" and "c".
    const std::string parent = slash == 0 ? "/" : folder.substr(0, slash);
    return WithTrailingSlash(CanonicalFolder(parent)) + folder.substr(slash + 1);
}

}  // namespace

std::string WithTrailingSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string WithoutTrailingSlash(const std::string& path) {
    return path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

std::string ParentFolder(const std::string& path) {
    const std::string trimmed = WithoutTrailingSlash(path);
    const size_t slash = trimmed.find_last_of('/');
    return slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1);
}

std::string CanonicalPath(const std::string& path) {
    if (path.empty()) return path;
    const std::string full = WithoutTrailingSlash(Absolute(path));
    if (full == "/") return full;
    const size_t slash = full.find_last_of('/');
    const std::string name = full.substr(slash + 1);
    const std::string folder = slash == 0 ? "/" : full.substr(0, slash);
    std::string canonical = WithTrailingSlash(CanonicalFolder(folder));
    // For example, "/a/b/.." gives ParentFolder("/a/b/"), which is "/a/".
    if (name == "..") canonical = ParentFolder(canonical);
    else if (name != ".") canonical += name;
    // The input's trailing '/' decides the output's.
    return path.back() == '/' ? WithTrailingSlash(canonical) : WithoutTrailingSlash(canonical);
}

bool IsCanonicalPath(const std::string& path) {
    return !path.empty() && path.front() == '/' && CanonicalPath(path) == path;
}
