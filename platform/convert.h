#pragma once
// Strict text-to-number conversions shared by every parser of the program, and
// the number texts it writes. Every one of them reads and writes "1.5" whatever
// the user's locale. Also the one comparison of names without case.
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not a valid integer; the message names the refused text.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& text);
    // The same error again from the message of an earlier one.
    static ConvertError fromMessage(const std::string& message);
    // The error for a text that is no floating point number.
    static ConvertError notAFloat(const std::string& text);

private:
    struct MessageTag {};
    ConvertError(MessageTag, const std::string& message) : std::runtime_error(message) {}
};

// Signed 32-bit integer from text: optional sign, then decimal digits, or a
// hexadecimal form ("$1F", "0x1F"). Anything else throws ConvertError.
int StrToInt(const std::string& text);

// Same conversion, but returns `fallback` instead of throwing.
int StrToIntDef(const std::string& text, int fallback);
// The same for a signed 64-bit integer.
long long StrToInt64Def(const std::string& text, long long fallback);

// Leading decimal digits of a text as a number (0 when it starts with none).
long long LeadingDigitsValue(const std::string& text);

std::string IntToStr(long long value);

// Fixed-point text with `decimals` digits after the point, rounded to nearest
// ("33.33", "6.50").
std::string FormatFixed(double value, int decimals);

// A floating point value as short text: at most 15 significant digits, no
// trailing zeros, an exponent only for very large or small values ("1.5", "0.1", "1e-07").
std::string FloatToStr(double value);

// Floating point number from text: blanks around it, an optional sign, decimal
// digits with an optional "." part and exponent. Anything else throws ConvertError.
double StrToFloat(const std::string& text);

// Equal texts but for the case of ASCII letters ("Width" and "WIDTH"): INI
// sections and keys, database field names.
bool SameText(std::string_view a, std::string_view b);
