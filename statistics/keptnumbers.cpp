/*
 * Gathers each drawing's numbers at the ticked positions into one flat KeptNumbers, row after row,
 * so row j's entries start at j times the number of positions.
 */
#include "statistics/keptnumbers.h"

#include <string>

namespace {
[[noreturn]] void ThrowMissingPosition(const RangeDrawings& drawings, size_t row, int position) {
    throw PositionError(MissingPositionMessage(drawings.history(), drawings.line(row), position));
}
}  // namespace

KeptNumbers KeepNumbers(const RangeDrawings& drawings, const IntList& positions, NumbersReading reading) {
    const DrawingHistory& history = drawings.history();
    std::vector<int> values;
    values.reserve(drawings.size() * positions.size());
    for (size_t row = 0; row < drawings.size(); ++row) {
        const size_t line = drawings.line(row);
        const std::span<const int> numbers =
            reading == NumbersReading::Trimmed ? history.numbersOrThrow(line) : history.numbersStrict(line);
        for (const int p : positions) {
            // Positions are 1-based; any position outside 1 to the drawing's count throws at once,
            // so no partial KeptNumbers is returned.
            if (p < 1 || static_cast<size_t>(p) > numbers.size()) ThrowMissingPosition(drawings, row, p);
            values.push_back(numbers[static_cast<size_t>(p - 1)]);
        }
    }
    return KeptNumbers(drawings.size(), positions.size(), std::move(values));
}
