/*
 * Trims only space characters from both ends of a view, without copying.
 */
#include "trimming.h"

std::string_view TrimBlanks(std::string_view text) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
