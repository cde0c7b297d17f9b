#include "statistics/gridlook.h"

#include <array>

#include "platform/convert.h"

// The step is s * 0.2 with 0.2 as a double, which is slightly more than one
// fifth, and the result keeps only its integer part. The excess is far below
// one for any font size, so in whole numbers: s + s/5 rounds down to 6s / 5,
// and s - s/5 rounds down to 4s / 5, except that a multiple of 5 (above 0)
// ends just below its exact result and loses one more.
int ZoomedIn(int size) { return size > kLargestZoomedSize || size < 0 ? size : 6 * size / 5; }

int ZoomedOut(int size) {
    if (size > kLargestZoomedSize || size < 0) return size;
    return size > 0 && size % 5 == 0 ? 4 * size / 5 - 1 : 4 * size / 5;
}

uint32_t ValueColour(int index) {
    static constexpr std::array<uint32_t, 7> kColours = {0x800000, 0x008000, 0x000080, 0x008080,
                                                         0xFF00FF, 0x800080, 0x808000};
    return kColours.at(static_cast<size_t>(index));
}

std::optional<uint32_t> CellValueColour(const std::string& text) {
    const int value = StrToIntDef(text, 0);
    if (value < 0 || value > 6) return std::nullopt;
    return ValueColour(value);
}
