#pragma once
// The texts of the number select panel: its 80 number buttons carry the Tags
// 1 to 80, the button of number n the Tag n + 1, each captioned with its
// number ("0" to "79"), so that a caption always names the number its button
// stands for.
#include <string>
#include <vector>

#include "core/numberlist.h"

int NumberPanelTag(int number);           // n + 1
std::string NumberPanelCaption(int tag);  // the number of the button: tag - 1

// The result box after a press: the captions of the marked buttons in Tag
// order, each followed by one blank ("" when none is marked).
std::string MarkedNumbersText(const std::vector<std::string>& markedCaptions);

// The result box after "Input": the typed numbers that do not exceed
// fromNumber, in the typed order with repeats, 0 to 9 as "0" and the digit
// ("07"), others in plain decimal, joined by single blanks.
std::string InputNumbersText(const IntList& numbers, int fromNumber);
