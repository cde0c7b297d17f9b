#pragma once
// The look rules of the statistics grids, display-free: the zoom steps of the
// font sizes and the colour of a cell by its value.
#include <cstdint>
#include <optional>
#include <string>

// The largest font size that the zoom still changes.
constexpr int kLargestZoomedSize = 105;

// One "Zoom In" step: the integer part of s + s * 0.2 (9 gives 10, 12, 14, ...
// 105, 126); a size above 105 stays.
int ZoomedIn(int size);
// One "Zoom Out" step: the integer part of s - s * 0.2 (10 gives 7, 9 gives 7,
// 5 gives 3); a size above 105 stays.
int ZoomedOut(int size);

// The value colours 0 to 6 as 0xRRGGBB: maroon, green, navy, teal, fuchsia, purple, olive.
uint32_t ValueColour(int index);

// The value colour of a cell text: the colour of its integer value from 0 to 6
// (a text that is no integer counts as 0); std::nullopt for any other value,
// which keeps the grid's font colour.
std::optional<uint32_t> CellValueColour(const std::string& text);
