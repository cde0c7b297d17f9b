/*
 * Converts between text and numbers without regard to locale. Integers go through a hand-written
 * parser that the throwing and defaulting forms share. Floating point goes through std::to_chars
 * and std::from_chars, which always use ".". ConvertError carries the message shown to the user,
 * and its private tag constructor lets the two factory functions set a whole message instead of
 * the integer one.
 */
#include "convert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value") {}

ConvertError ConvertError::fromMessage(const std::string& message) { return ConvertError(MessageTag{}, message); }

ConvertError ConvertError::notAFloat(const std::string& text) {
    return ConvertError(MessageTag{}, "'" + text + "' is not a valid floating point value");
}

namespace {

// An integer of type T: an optional sign, then decimal digits or a
// hexadecimal form, within T's range.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
    size_t i = 0;
    bool negative = false;
    // At most one sign is taken; "--5" fails later because '-' is no digit.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    // A "$" or "0x" prefix after the sign selects hexadecimal: "-$1F" gives -31, and "0x" alone
    // leaves nothing after it and fails.
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) return false;
    // The magnitude, up to one past T's largest value (the least negative one).
    const unsigned long long limit = static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1;
    unsigned long long value = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned digit;
        if (std::isdigit(c)) digit = c - '0';
        else if (base == 16 && std::isxdigit(c)) digit = static_cast<unsigned>(std::tolower(c) - 'a' + 10);
        else return false;
        // The test comes before the multiply, so value*base+digit never passes the limit and
        // cannot wrap. For int, "214748364" then '9' would give 2147483649 and fails, while '8'
        // gives exactly the limit, which only a negative number may have.
        if (value > (limit - digit) / base) return false;
        value = value * base + digit;
    }
    // Hexadecimal forms are held to the same range as decimal ones: "$80000000"
    // is no more a valid integer than "2147483648".
    if (negative) {
        if (value > limit) return false;
        // Negating in T stays in range because value is below the limit here; the limit itself
        // maps straight to T's minimum without negating.
        out = value == limit ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(value));
        return true;
    }
    if (value >= limit) return false;
    out = static_cast<T>(value);
    return true;
}

}  // namespace

int StrToInt(const std::string& text) {
    int value = 0;
    if (!ParseInteger(text, value)) throw ConvertError(text);
    return value;
}

int StrToIntDef(const std::string& text, int fallback) {
    int value = 0;
    return ParseInteger(text, value) ? value : fallback;
}

long long StrToInt64Def(const std::string& text, long long fallback) {
    long long value = 0;
    return ParseInteger(text, value) ? value : fallback;
}

long long LeadingDigitsValue(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        // Stops at the first non-digit and takes no sign: "42px" gives 42, "-3" gives 0.
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

std::string CharsText(char* begin, std::to_chars_result result) {
    return result.ec == std::errc() ? std::string(begin, result.ptr) : std::string();
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    char buffer[400];  // the longest double in fixed notation, with room for the decimals
    // decimals is held to 0..30; when to_chars fails, CharsText gives an empty string.
    return CharsText(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                           decimals < 0    ? 0
                                           : decimals > 30 ? 30
                                                           : decimals));
}

std::string FloatToStr(double value) {
    char buffer[64];
    return CharsText(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15));
}

double StrToFloat(const std::string& text) {
    std::string_view digits(text);
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
    // from_chars takes no leading '+', so one is dropped; "+-1" keeps it and then fails.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars also reads "inf" and "nan", which no number text of the program holds.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw ConvertError::notAFloat(text);
    }
    return value;
}

bool SameText(std::string_view a, std::string_view b) {
    // Lengths are compared first, then each byte is lowered through unsigned char, since tolower
    // takes only unsigned char values or EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
