#pragma once
// Taking numbers out of the prediction window: the digits marked in the trend's
// "Next Drawing" row, listed per shown position, and the predicted digits of
// the memo handed to the main window's position panel.
#include <array>
#include <string>
#include <vector>

// The marked digits of each group of ten cells of the "Next Drawing" row
// (cells 0 to cellCount - 1, field 2 onward): every cell that is neither empty
// nor "=" adds its text and one blank to its group's text.
std::array<std::string, 4> MarkedGroupTexts(const std::vector<std::string>& cells, int cellCount);

// The lines of the pick dialog: "Position k Numbers: " followed by group k's
// text, three lines for 30 cells, four for 40.
std::vector<std::string> PickedNumbersLines(const std::array<std::string, 4>& groups, int cellCount);

// The texts of positions 1 to 4 handed to the position panel: for each of the
// first `matchCount` memo lines the text after its first ":" (the whole line
// when it has none); the other positions get "". Empty when the memo has
// fewer lines than `matchCount`: nothing is handed over then.
std::vector<std::string> HandOverTexts(const std::vector<std::string>& memoLines, int matchCount);
