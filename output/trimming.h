#pragma once
// Trimming of the texts that the output side writes and reads.
#include <string_view>

// Without the blanks at both ends (other characters of code 32 or less stay;
// core/trim.h trims those too).
std::string_view TrimBlanks(std::string_view text);
