#pragma once
// Paths as the program writes them: folders with a trailing '/', and, in its
// own records, paths made canonical, so that a path read back later can be
// checked to lead where it led when it was written.
#include <string>

// The folder with a trailing '/' ("" stays ""), and without one ("/" stays "/").
std::string WithTrailingSlash(const std::string& folder);
std::string WithoutTrailingSlash(const std::string& path);

// The folder part of a path, with its trailing '/' ("" when there is none).
// A path that ends in '/' names a folder: its part is the folder above it.
std::string ParentFolder(const std::string& path);

// The path made absolute (from the working folder), with every link, "." and
// ".." on the way to its last name resolved, as far as the folders exist
// (those that do not yet are kept as written); the last name is kept, so a
// link at the end stays a link. A trailing '/' is kept. "" for "".
std::string CanonicalPath(const std::string& path);

// Whether the path is canonical now: absolute, and CanonicalPath gives it back
// (no link, ".", ".." or doubled '/' on its way to its last name).
bool IsCanonicalPath(const std::string& path);
