#pragma once
// The drawings file: one drawing per line, oldest first: the date label, one
// blank, then the drawn digits separated by single blanks.
#include <string>
#include <string_view>
#include <vector>

#include "numberlist.h"

// Label of a drawings line: the text before its first blank ("" when none).
std::string DrawingLabel(const std::string& line);
// Numbers text of a drawings line: the text after its first blank (the whole
// line when it has none).
std::string DrawingNumbersText(const std::string& line);
// The numbers of a line, parsed strictly (ConvertError on a malformed line).
IntList DrawingNumbers(const std::string& line);

// Every line of the drawings file; an empty list when the file is missing.
// Anything else at the path that cannot be read as a file (a folder, a loop
// of links, a FIFO, a file the user may not read) throws the FileError that
// names it and its problem.
std::vector<std::string> ReadDrawingLines(const std::string& path);
