#pragma once
// The message of the conversion error that a converter raises for a text.
#include <string>

#include "platform/convert.h"

// What `convert(text)` refuses the text with, or "(accepted)" when it takes it.
template <typename Convert>
std::string ConversionRefusal(Convert convert, const std::string& text) {
    try {
        convert(text);
    } catch (const ConvertError& e) {
        return e.what();
    }
    return "(accepted)";
}
