#pragma once
// Printing lines of text on a printer (or into a PDF file, or a print
// preview): a fixed-pitch font, as large as fits the widest line up to
// 10 points and no smaller than 6, longer lines continued on the next line,
// as many pages as the lines need.
#include <string>
#include <vector>

class QPrinter;

// The lines are UTF-8. Throws std::runtime_error when the printer cannot start.
void PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines);
