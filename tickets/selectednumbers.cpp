/*
 * Summarizes the per-position text lists as memo lines, combination counts and clipboard or file
 * text. It also turns position texts back into numbers, position by position, stopping at the
 * first bad one, and supplies the fixed picks and button-row helpers that the position panel uses.
 */
#include "selectednumbers.h"

#include "platform/convert.h"

#include <algorithm>
#include <climits>

long long CountPositionTickets(int mode, const TextList& list1, const TextList& list2, const TextList& list3,
                               const TextList& list4) {
    // Any mode other than 3 or 4 counts as no combinations.
    if (mode != 3 && mode != 4) return 0;
    const TextList* lists[] = {&list1, &list2, &list3, &list4};
    long long product = 1;
    for (int p = 0; p < mode; ++p) {
        const auto size = static_cast<long long>(lists[p]->size());
        // An empty list gives 0 at once, even after an earlier overflow. Example: sizes 3, 2 and 5
        // in mode 3 give 30.
        if (size == 0) return 0;
        // Once saturated, further factors of 2 or more overflow again and keep LLONG_MAX; a factor
        // of 1 leaves it.
        if (__builtin_mul_overflow(product, size, &product)) product = LLONG_MAX;
    }
    return product;
}

std::string CombinationsTotalText(long long count) { return "Total: " + IntToStr(count) + " Combinations."; }

std::vector<std::string> SelectedNumbersInfoLines(int gameBoxIndex, const PositionLists& lists) {
    const int shown = gameBoxIndex == 1 ? 4 : 3;
    // Item 2 or beyond shows three positions but counts with mode 0, so its total is always 0.
    const int mode = gameBoxIndex == 0 ? 3 : gameBoxIndex == 1 ? 4 : 0;
    std::vector<std::string> lines;
    for (int p = 0; p < shown; ++p) {
        std::string line = "Position " + std::to_string(p + 1) + ": ";
        // Each entry follows its own blank, so "Position 1: " then " 3" reads "Position 1:  3".
        for (const auto& entry : lists[static_cast<size_t>(p)]) line += " " + entry;
        lines.push_back(std::move(line));
    }
    lines.push_back(CombinationsTotalText(CountPositionTickets(mode, lists[0], lists[1], lists[2], lists[3])));
    return lines;
}

std::string PositionListText(const TextList& list) {
    std::string text;
    // Leaves a trailing blank, so a list "1","2" becomes "1 2 " and an empty list becomes "".
    for (const auto& entry : list) text += entry + " ";
    return text;
}

std::string SelectedNumbersClipboardText(const PositionLists& lists, int matchCount) {
    // Every matchCount other than 4 copies three positions.
    const int positions = matchCount == 4 ? 4 : 3;
    std::string text;
    for (int p = 0; p < positions; ++p) text += PositionListText(lists[static_cast<size_t>(p)]) + "\r\n";
    return text;
}

PositionNumbers ParsePositionTexts(const std::array<std::string, 4>& texts) {
    PositionNumbers numbers;
    for (size_t p = 0; p < texts.size(); ++p) {
        try {
            numbers[p] = ParseTrimmedNumberListUpTo(texts[p], kMaxPositionNumbers);
        } catch (const ConvertError&) {
            // The positions from here on keep the empty lists they were constructed with.
            break;  // this position and the later ones stay empty
        }
    }
    return numbers;
}

TextList NumbersAsTexts(const IntList& numbers) {
    TextList texts;
    texts.reserve(numbers.size());
    for (const int n : numbers) texts.push_back(std::to_string(n));
    return texts;
}

const std::vector<std::string>& PickBoxItems() {
    static const std::vector<std::string> items{"Random", "Odd", "Even", "High", "Low"};
    return items;
}

std::optional<IntList> FixedPickNumbers(std::string_view item) {
    // Each fixed pick is parsed from its literal text on every call.
    if (item == "Odd") return ParseNumberList("1 3 5 7 9");
    if (item == "Even") return ParseNumberList("0 2 4 6 8");
    if (item == "High") return ParseNumberList("5 6 7 8 9");
    if (item == "Low") return ParseNumberList("0 1 2 3 4");
    return std::nullopt;
}

TextList RowListOfButtons(const std::array<bool, 10>& selectedAndVisible) {
    TextList list;
    for (int d = 0; d < 10; ++d) {
        if (selectedAndVisible[static_cast<size_t>(d)]) list.push_back(std::to_string(d));
    }
    return list;
}

PositionNumbers PickForPanel(const std::vector<IntList>& perPosition) {
    PositionNumbers numbers;
    // Lists beyond the fourth are ignored; missing ones stay empty.
    for (size_t p = 0; p < numbers.size() && p < perPosition.size(); ++p) numbers[p] = perPosition[p];
    return numbers;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}
