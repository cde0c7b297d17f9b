/*
 * Turns the four position lists into a numbers file's text, one PositionListText per list joined
 * by CR LF. It saves that text under the chosen name with the save extension applied and reads the
 * first four lines back through ParsePositionTexts.
 */
#include "numbersfile.h"

#include "platform/textfile.h"
#include "ticketlistfiles.h"

std::string NumbersFileBytes(const PositionLists& lists) {
    std::vector<std::string> lines;
    for (const auto& list : lists) lines.push_back(PositionListText(list));
    return JoinLinesCrLf(lines);
}

std::string SaveNumbersFile(const std::string& chosenName, const PositionLists& lists) {
    const std::string path = WithSaveExtension(chosenName, kNumExtension);
    ReplaceFileAtomically(path, NumbersFileBytes(lists));
    return path;
}

PositionNumbers LoadNumbersFile(const std::string& path) {
    const std::vector<std::string> lines = ReadLines(path);
    std::array<std::string, 4> texts;
    // Copies at most four lines; positions without a line keep an empty text and so parse to no
    // numbers.
    for (size_t p = 0; p < texts.size() && p < lines.size(); ++p) texts[p] = lines[p];
    return ParsePositionTexts(texts);
}
