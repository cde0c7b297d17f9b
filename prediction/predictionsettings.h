#pragma once
// The prediction window's choices, last prediction text and trend grid look,
// kept in section LotteryParam of the program folder's Current_Set.ini. Other
// keys of that file belong to other windows and are left alone.
#include <array>
#include <string>

struct PredictionSettings {
    int formulaIndex = 0;                  // "Formulaindex"
    int precountIndex = 0;                 // "Precount"
    std::array<std::string, 4> memoLines;  // "Pre", "Pre_1", "Pre_2", "Pre_3"
    bool digit = true;                     // "digitRadioButton"
    bool sign = false;                     // "signRadioButton"
    int signIndex = 0;                     // "signComboBox"
    int titleFontSize = 9;                 // "DBGridEh-Title-Font-Size"
    std::string titleFontName = "MS Sans Serif";
    int titleFontColor = 0;
    std::string fontName = "MS Sans Serif";
    int fontSize = 9;
    int fontColor = 17919;
    int gridColor = 14286847;
    int drawingsIndex1 = -1;  // "DraingsIndex1", "DraingsIndex2": written, never read
    int drawingsIndex2 = -1;
    bool operator==(const PredictionSettings&) const = default;
};

// A missing key gives the default above.
PredictionSettings ReadPredictionSettings(const std::string& iniPath);

// Writes every key, creating the file when it is missing; the file is
// replaced once, when all keys are written.
void WritePredictionSettings(const std::string& iniPath, const PredictionSettings& settings);
