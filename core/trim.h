#pragma once
// Trim as the program's texts are trimmed before they are read: every
// character of code 32 or less (blanks, tabs, line ends, control characters)
// goes from both ends.
#include <string_view>

std::string_view Trim(std::string_view text);
