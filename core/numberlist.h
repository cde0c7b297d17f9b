#pragma once
// The number-list text every subsystem reads and writes: numbers and ranges
// ("3-6") separated by single blanks; "" and "null" are the empty list.
#include <string>
#include <string_view>
#include <vector>

// The two kinds of list the program passes around: numbers and texts.
using IntList = std::vector<int>;
using TextList = std::vector<std::string>;

// At most this many tokens are taken from one text.
constexpr int kMaxNumberListTokens = 1000000;
// A range that would add more numbers than this fails like a bad number.
constexpr long long kMaxNumberListRange = 1000000;
// A text whose tokens and ranges add more numbers than this in all fails like a
// bad number too; the error names the text's start.
constexpr size_t kMaxNumberListNumbers = 1000000;

// Throws ConvertError for an empty token or a part that is no integer.
IntList ParseNumberList(const std::string& text);
// The same with a smaller bound on the numbers of the whole text: a text that
// would give more than `maxNumbers` fails like a bad number, naming its start,
// before any of its numbers are made.
IntList ParseNumberListUpTo(const std::string& text, size_t maxNumbers);

// The start of a text (its first 30 characters and "..."), as an error about
// the whole text names it.
std::string NumberTextStart(const std::string& text);

// The text without the blanks and control characters (code 32 or less) at
// either end, as callers trim a number-list text before they parse it.
std::string TrimText(std::string_view text);
// ParseNumberList of the trimmed text.
IntList ParseTrimmedNumberList(std::string_view text);
IntList ParseTrimmedNumberListUpTo(std::string_view text, size_t maxNumbers);

// Joins numbers with single blanks ("1 2 3").
std::string JoinNumbers(const IntList& numbers, const std::string& separator = " ");
