#pragma once
// Random lines: lines of random digits, one per position of the current
// lottery, kept in "randomlines.txt" in the program folder for the user to
// look at and to save with a project.
#include <string>
#include <vector>

inline const std::string kRandomLinesFile = "randomlines.txt";

// The count box's items "1", "5", "10", "20", "50", "100", "200"; the layout selects "5".
const std::vector<std::string>& RandomLinesCountItems();
constexpr int kRandomLinesDefaultItem = 1;

// `count` lines of `matchCount` digits, each drawn on its own from 0 to 9 with
// the program's random numbers (not seeded here), joined by single blanks.
std::vector<std::string> MakeRandomLines(int count, int matchCount);

// "Generate", in this order: the count is the count box's text converted
// strictly (an empty text raises ConvertError), the list shows
// MakeRandomLines(count, MatchCount), then WriteRandomLines replaces the file
// with them (CR LF line ends; FileError when it cannot be written), under the
// switch lock (platform/switchlock.h): FileError (kAnotherCopyAtWork) and no
// change while another copy of the program holds it.
void WriteRandomLines(const std::string& appPath, const std::vector<std::string>& lines);

// The lines of the program folder's "randomlines.txt", or nothing when it does
// not exist. Anything else there that cannot be read as a file (a folder, a
// loop of links, a FIFO, a file the user may not read) throws the FileError
// that names it and its problem.
bool ReadRandomLines(const std::string& appPath, std::vector<std::string>& lines);
