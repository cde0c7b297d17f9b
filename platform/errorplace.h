#pragma once
// Where a message about bad input points. The place follows the message's own
// text: the file, and for a line-based file the line number and the line
// ("'x' is not a valid integer value (Drawings/Ohio.dat, line 12: "3/3/2005 1 5 x")").
#include <cstddef>
#include <string>
#include <string_view>

// message + " (" + path + ")"
std::string AtFile(const std::string& message, const std::string& path);
// Why a file could not be used, after a message that names the file itself:
// message + " (" + reason + ")", the message alone without a reason.
std::string WithReason(const std::string& message, const std::string& reason);
// message + " (" + path + ", line " + lineNumber + ": \"" + line + "\")"; without a
// path, the place is the line alone.
std::string AtLine(const std::string& message, const std::string& path, size_t lineNumber, std::string_view line);
// message + " (" + path + ", key " + key + ")", for a setting of an INI file.
std::string AtKey(const std::string& message, const std::string& path, const std::string& key);
// message + " (" + row + ", " + field + ": \"" + value + "\")", for a field of a
// table row that the user edits, the row named as the message's own text names it
// ("'' is not a valid integer value (Filter Name: [Odd], IncludePos: " ")").
std::string AtField(const std::string& message, const std::string& row, const std::string& field,
                    std::string_view value);
