/*
 * Splits a drawings line at its first blank into a label and a numbers text, parses those numbers
 * strictly, and reads the file's lines, a missing file giving none.
 */
#include "drawingsfile.h"

#include "platform/textfile.h"

std::string DrawingLabel(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

std::string DrawingNumbersText(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? line : line.substr(blank + 1);
}

IntList DrawingNumbers(const std::string& line) { return ParseNumberList(DrawingNumbersText(line)); }

std::vector<std::string> ReadDrawingLines(const std::string& path) {
    if (FileAccessOf(path) == FileAccess::Missing) return {};
    return ReadLines(path);
}
