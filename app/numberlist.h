#pragma once
// The number-list text every subsystem reads and writes: numbers and ranges
// ("3-6") separated by single blanks; "" and "null" are the empty list.
#include <string>
#include <vector>

// The two kinds of list the program passes around: numbers and texts.
using IntList = std::vector<int>;
using TextList = std::vector<std::string>;

// At most this many tokens are taken from one text.
constexpr int kMaxNumberListTokens = 1000000;
// A range that would add more numbers than this fails like a bad number.
constexpr long long kMaxNumberListRange = 1000000;

// Throws ConvertError for an empty token or a part that is no integer.
IntList ParseNumberList(const std::string& text);

// Joins numbers with single blanks ("1 2 3").
std::string JoinNumbers(const IntList& numbers, const std::string& separator = " ");
