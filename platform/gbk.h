#pragma once
// The few full-width punctuation marks of the program's texts. On screen they
// are Unicode; written into a file they become their GBK bytes.
#include <string>

namespace FullWidth {
inline const char* const Question = "\xEF\xBC\x9F";     // U+FF1F, UTF-8
inline const char* const Exclamation = "\xEF\xBC\x81";  // U+FF01, UTF-8
inline const char* const Colon = "\xEF\xBC\x9A";        // U+FF1A, UTF-8
}  // namespace FullWidth

// Replaces the full-width marks of a UTF-8 text by their GBK bytes.
std::string FullWidthToGbk(const std::string& utf8);
