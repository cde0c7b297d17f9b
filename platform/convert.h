#pragma once
// Strict text-to-integer conversion shared by every parser of the program.
#include <stdexcept>
#include <string>

// Raised when a text is not a valid integer; the message names the refused text.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& text);
    // The same error again from the message of an earlier one.
    static ConvertError FromMessage(const std::string& message);

private:
    struct MessageTag {};
    ConvertError(MessageTag, const std::string& message) : std::runtime_error(message) {}
};

// Signed 32-bit integer from text: optional sign, then decimal digits, or a
// hexadecimal form ("$1F", "0x1F"). Anything else throws ConvertError.
int StrToInt(const std::string& text);

// Same conversion, but returns `fallback` instead of throwing.
int StrToIntDef(const std::string& text, int fallback);

// Leading decimal digits of a text as a number (0 when it starts with none).
long long LeadingDigitsValue(const std::string& text);

std::string IntToStr(long long value);
