/*
 * Parses blank-separated number-list text into integers, expanding ranges such as "3-6" into 3 4 5
 * 6, and joins integers back into text. ParseNumberListUpTo cuts the text at each blank and passes
 * every token to AppendToken. AppendToken converts the token and checks the range and whole-text
 * limits before adding any number.
 */
#include "numberlist.h"

#include "core/trim.h"
#include "platform/convert.h"

#include <algorithm>
#include <string_view>

namespace {

void AppendToken(std::string_view token, const std::string& text, size_t maxNumbers, IntList& out) {
    const auto dash = token.find('-');
    long long count = 1;
    int from = 0;
    int to = 0;
    if (dash == std::string_view::npos) {
        from = to = StrToInt(std::string(token));
    } else {
        // The first "-" splits the token, so "-5" is read as a range with an empty start, not as a
        // negative number.
        from = StrToInt(std::string(token.substr(0, dash)));
        to = StrToInt(std::string(token.substr(dash + 1)));
        // A reversed range such as "6-3" adds nothing and is no error.
        if (to < from) return;
        count = static_cast<long long>(to) - from + 1;
        if (count > kMaxNumberListRange) throw ConvertError(std::string(token));
    }
    // The limit is checked before anything is added. With maxNumbers 4, "1 2-5" fails on its
    // range, since 1 + 4 > 4.
    if (out.size() + static_cast<size_t>(count) > maxNumbers) throw ConvertError(NumberTextStart(text));
    for (long long v = from; v <= to; ++v) out.push_back(static_cast<int>(v));
}

}  // namespace

std::string NumberTextStart(const std::string& text) {
    constexpr size_t kShown = 30;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

IntList ParseNumberList(const std::string& text) { return ParseNumberListUpTo(text, kMaxNumberListNumbers); }

IntList ParseNumberListUpTo(const std::string& text, size_t maxNumbers) {
    maxNumbers = std::min(maxNumbers, kMaxNumberListNumbers);
    IntList out;
    // Only the exact text "null" counts as empty; " null" is parsed token by token.
    if (text.empty() || text == "null") return out;
    const std::string_view view(text);
    size_t start = 0;
    // Two blanks in a row give an empty token, and any text past the millionth token is not read.
    for (int taken = 0; taken < kMaxNumberListTokens; ++taken) {
        const size_t blank = view.find(' ', start);
        const size_t end = blank == std::string_view::npos ? view.size() : blank;
        AppendToken(view.substr(start, end - start), text, maxNumbers, out);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return out;
}

std::string TrimText(std::string_view text) { return std::string(Trim(text)); }

IntList ParseTrimmedNumberList(std::string_view text) { return ParseNumberList(TrimText(text)); }

IntList ParseTrimmedNumberListUpTo(std::string_view text, size_t maxNumbers) {
    return ParseNumberListUpTo(TrimText(text), maxNumbers);
}

std::string JoinNumbers(const IntList& numbers, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += separator;
        text += std::to_string(numbers[i]);
    }
    return text;
}
