/*
 * Builds the number panel's texts: NumberPanelTag and NumberPanelCaption undo each other (number 5
 * gives Tag 6, which gives "5"). The result box is filled from the marked captions or from the
 * typed numbers.
 */
#include "numberselect.h"

#include "selectednumbers.h"
#include "ticketswriter.h"

int NumberPanelTag(int number) { return number + 1; }

std::string NumberPanelCaption(int tag) { return std::to_string(tag - 1); }

std::string MarkedNumbersText(const std::vector<std::string>& markedCaptions) {
    return PositionListText(markedCaptions);
}

std::string InputNumbersText(const IntList& numbers, int fromNumber) {
    std::string text;
    for (const int n : numbers) {
        // Numbers above fromNumber are skipped without a separator.
        if (n > fromNumber) continue;
        if (!text.empty()) text += ' ';
        char buffer[16];
        text.append(buffer, AppendLeadingZeroDecimal(buffer, n));
    }
    return text;
}
