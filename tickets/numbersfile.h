#pragma once
// Numbers files (".Num"): the four position lists as four text lines, each
// entry followed by one blank, lines ended by CR LF; always four lines.
#include <string>

#include "selectednumbers.h"

inline const std::string kNumExtension = ".Num";
inline const std::string kNumFilter = "Numbers file(*.Num)|*.Num";

// The bytes of a numbers file.
std::string NumbersFileBytes(const PositionLists& lists);

// "Save Selected": writes the four lines to the chosen name, with ".Num"
// appended unless the name ends in exactly ".Num", replacing a file of that
// name without asking. Returns the path written. Throws FileError when it
// cannot be written; an existing file is then left as it was.
std::string SaveNumbersFile(const std::string& chosenName, const PositionLists& lists);

// "Load Selected": the numbers of the first four lines (fewer lines leave the
// later positions empty, more are ignored), read as ParsePositionTexts does.
// Throws FileError when the file cannot be read.
PositionNumbers LoadNumbersFile(const std::string& path);
