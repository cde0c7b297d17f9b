#pragma once
// The file-name filters of the open and save dialogs, written
// "Description|*.ext|Description|*.ext" (several masks of one filter are
// separated by ";"). Display-free: the dialog layer turns them into the
// entries a dialog lists.
#include <string>
#include <vector>

struct FileFilter {
    std::string description;
    std::vector<std::string> masks;
};

std::vector<FileFilter> ParseFileFilters(const std::string& filter);

// Each filter as a dialog lists it, naming its masks once: a description that
// ends with its masks in parentheses ("Text file(*.Txt)") stands as written;
// any other gets them appended ("Filters" -> "Filters (*.FLT)").
std::vector<std::string> ShownFileFilters(const std::string& filter);

// The same entries with every letter of a mask matching either case
// ("Text file(*.[tT][xX][tT])"), for a dialog that compares masks letter by
// letter: file names then match without regard to case.
std::vector<std::string> CaseBlindFileFilters(const std::string& filter);

// "*.Txt" -> "*.[tT][xX][tT]"; other characters stay.
std::string CaseBlindMask(const std::string& mask);
