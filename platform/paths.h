#pragma once
// Paths as the program writes them: folders with a trailing '/'.
#include <string>

// The folder with a trailing '/' ("" stays ""), and without one ("/" stays "/").
std::string WithTrailingSlash(const std::string& folder);
std::string WithoutTrailingSlash(const std::string& path);

// The folder part of a path, with its trailing '/' ("" when there is none).
// A path that ends in '/' names a folder: its part is the folder above it.
std::string ParentFolder(const std::string& path);
