#pragma once
// Trimming of the texts that the output side writes and reads.
#include <string_view>

// Without the blanks at both ends.
std::string_view TrimBlanks(std::string_view text);
// Without the blanks and control characters (code 32 or less) at both ends.
std::string_view TrimSpaceAndControls(std::string_view text);
