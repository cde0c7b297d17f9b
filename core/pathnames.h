#pragma once
// Names derived from a path chosen in a save or open dialog. The extension
// counts from the first "." of the file-name part only, so that a dotted
// folder name takes no part in it.
#include <string>
#include <vector>

// The text of up to `length` characters that begins at the first "." of the
// file-name part ("" when that part holds no ".").
std::string ExtensionAtFirstDot(const std::string& path, size_t length);

// The chosen path when its extension (as above) is exactly one of `forms`,
// otherwise the chosen path with `extension` appended.
std::string PathWithExtension(const std::string& chosenPath, size_t length, const std::vector<std::string>& forms,
                              const std::string& extension);

// The path up to, not including, the first "." of its file-name part (the
// whole path when that part holds none).
std::string PathBeforeFirstDot(const std::string& path);

// Whether the file-name part has nothing before its first "." (".pr2",
// ".x.pr2", ".FLT"): such a name gives no companion folder of its own.
bool NothingBeforeFirstDot(const std::string& path);
// The message that refuses such a name.
std::string NothingBeforeFirstDotMessage(const std::string& path);
