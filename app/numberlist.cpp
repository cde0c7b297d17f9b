/*
 * Reads and writes number-list text: ParseNumberList cuts the text at each blank and passes every
 * token to appendToken, which adds one number or expands a range. TrimText strips the ends, and
 * JoinNumbers writes a list back as text.
 */
#include "numberlist.h"

#include "platform/convert.h"

#include <string_view>

namespace {

void appendToken(std::string_view token, IntList& out) {
    const auto dash = token.find('-');
    if (dash == std::string_view::npos) {
        out.push_back(StrToInt(std::string(token)));
        return;
    }
    const int from = StrToInt(std::string(token.substr(0, dash)));
    const int to = StrToInt(std::string(token.substr(dash + 1)));
    // "3-6" adds 3, 4, 5, 6, and a reversed range such as "6-3" adds nothing. The count is taken
    // in long long, so to - from cannot overflow int.
    if (to < from) return;
    if (static_cast<long long>(to) - from + 1 > kMaxNumberListRange) throw ConvertError(std::string(token));
    for (long long v = from; v <= to; ++v) out.push_back(static_cast<int>(v));
}

}  // namespace

IntList ParseNumberList(const std::string& text) {
    IntList out;
    if (text.empty() || text == "null") return out;
    const std::string_view view(text);
    size_t start = 0;
    // Text after kMaxNumberListTokens tokens is ignored. Two blanks in a row give an empty token
    // that still goes to StrToInt.
    for (int taken = 0; taken < kMaxNumberListTokens; ++taken) {
        const size_t blank = view.find(' ', start);
        const size_t end = blank == std::string_view::npos ? view.size() : blank;
        appendToken(view.substr(start, end - start), out);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return out;
}

// The unsigned char cast keeps bytes above 127 as text, so only control characters and the blank
// are stripped.
std::string TrimText(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return std::string(text);
}

std::string JoinNumbers(const IntList& numbers, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += separator;
        text += std::to_string(numbers[i]);
    }
    return text;
}
