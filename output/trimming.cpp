#include "trimming.h"

namespace {

template <class IsTrimmed>
std::string_view TrimBy(std::string_view text, IsTrimmed isTrimmed) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isTrimmed(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && isTrimmed(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    return TrimBy(text, [](unsigned char c) { return c == ' '; });
}

std::string_view TrimSpaceAndControls(std::string_view text) {
    return TrimBy(text, [](unsigned char c) { return c <= ' '; });
}
