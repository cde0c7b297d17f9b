#include "numberselect.h"

#include "ticketsformat.h"

int NumberPanelTag(int number) { return number + 1; }

std::string NumberPanelCaption(int tag) { return std::to_string(tag - 1); }

std::string MarkedNumbersText(const std::vector<std::string>& markedCaptions) {
    std::string text;
    for (const auto& caption : markedCaptions) text += caption + " ";
    return text;
}

std::string InputNumbersText(const IntList& numbers, int fromNumber) {
    std::string text;
    for (const int n : numbers) {
        if (n > fromNumber) continue;
        if (!text.empty()) text += ' ';
        char buffer[16];
        text.append(buffer, AppendLeadingZeroDecimal(buffer, n));
    }
    return text;
}
