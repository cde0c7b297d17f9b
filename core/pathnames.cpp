/*
 * Finds the extension of a chosen path at the first "." after its last "/" and derives names from
 * it. These are the extension text, the path with an extension appended, the path without its
 * extension, and the test and message for a name that begins with ".".
 */
#include "pathnames.h"

#include <algorithm>

namespace {
// Index of the first "." of the file-name part, or npos.
size_t FirstDotOfName(const std::string& path) {
    // Only "/" ends a folder part; a backslash stays in the name.
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.find('.', nameStart);
}
}  // namespace

std::string ExtensionAtFirstDot(const std::string& path, size_t length) {
    const size_t dot = FirstDotOfName(path);
    return dot == std::string::npos ? std::string() : path.substr(dot, length);
}

std::string PathWithExtension(const std::string& chosenPath, size_t length, const std::vector<std::string>& forms,
                              const std::string& extension) {
    const std::string current = ExtensionAtFirstDot(chosenPath, length);
    // The match is exact and case-sensitive. A name with no "." never matches, so "report" gets
    // the extension.
    const bool hasIt = !current.empty() && std::find(forms.begin(), forms.end(), current) != forms.end();
    return hasIt ? chosenPath : chosenPath + extension;
}

std::string PathBeforeFirstDot(const std::string& path) { return path.substr(0, FirstDotOfName(path)); }

bool NothingBeforeFirstDot(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // No "." gives npos, which never equals nameStart, so "a" is false; "dir/.x" is true.
    return FirstDotOfName(path) == nameStart;
}

std::string NothingBeforeFirstDotMessage(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return "The name \"" + name + "\" has nothing before its first \".\": choose another name.";
}
