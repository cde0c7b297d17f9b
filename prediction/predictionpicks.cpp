/*
 * Takes the digits marked in the trend row into per-position texts, turns them into pick dialog
 * lines, and cuts the memo's prediction lines into the texts handed to the position panel.
 */
#include "predictionpicks.h"

#include "prediction/predictiontrend.h"

std::array<std::string, 4> MarkedGroupTexts(const std::vector<std::string>& cells, int cellCount) {
    std::array<std::string, 4> groups;
    // Cell k belongs to group k / 10, so cell 25 goes to group 2; the bound on k / 10 keeps cells
    // past 39 out of the four groups.
    for (size_t k = 0; k < static_cast<size_t>(cellCount) && k < cells.size() && k / 10 < groups.size(); ++k) {
        const std::string& cell = cells[k];
        if (!cell.empty() && cell != kUnmarked) groups[k / 10] += cell + " ";
    }
    return groups;
}

std::vector<std::string> PickedNumbersLines(const std::array<std::string, 4>& groups, int cellCount) {
    const size_t count = cellCount == 40 ? 4 : 3;
    std::vector<std::string> lines;
    for (size_t g = 0; g < count; ++g) lines.push_back("Position " + std::to_string(g + 1) + " Numbers: " + groups[g]);
    return lines;
}

std::vector<std::string> HandOverTexts(const std::vector<std::string>& memoLines, int matchCount) {
    // The result always has four entries, and a matchCount above four fills only the first four.
    if (matchCount < 0 || memoLines.size() < static_cast<size_t>(matchCount)) return {};
    std::vector<std::string> texts(4);
    for (size_t i = 0; i < static_cast<size_t>(matchCount) && i < texts.size(); ++i) {
        const std::string& line = memoLines[i];
        const size_t colon = line.find(':');
        texts[i] = colon == std::string::npos ? line : line.substr(colon + 1);
    }
    return texts;
}
