/*
 * Makes lines of random digits separated by blanks and writes them, under the switch lock, to a
 * fixed file name appended to the program folder path. It reads that file back only when it
 * exists.
 */
#include "randomlines.h"

#include "platform/random.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

const std::vector<std::string>& RandomLinesCountItems() {
    static const std::vector<std::string> items{"1", "5", "10", "20", "50", "100", "200"};
    return items;
}

std::vector<std::string> MakeRandomLines(int count, int matchCount) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int p = 0; p < matchCount; ++p) {
            // Blanks go between digits only, so a line of 3 digits reads like "4 0 7" with no
            // trailing blank.
            if (p) line += ' ';
            line += static_cast<char>('0' + ProgramRandom::Next(10));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void WriteRandomLines(const std::string& appPath, const std::vector<std::string>& lines) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    // The name is appended as is, so appPath must already end with a folder separator.
    WriteLinesAtomically(appPath + kRandomLinesFile, lines);
}

bool ReadRandomLines(const std::string& appPath, std::vector<std::string>& lines) {
    const std::string path = appPath + kRandomLinesFile;
    // Only a missing file gives false; every other access problem is left to ReadLines to raise.
    if (FileAccessOf(path) == FileAccess::Missing) return false;
    lines = ReadLines(path);
    return true;
}
