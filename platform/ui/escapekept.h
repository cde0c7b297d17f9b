#pragma once
// The windows on which Escape presses nothing and does not close, by window
// class (as metaObject()->className() names it), and why. The dialog base
// (KeylessDialog) reads this list when Escape is pressed; the keyboard tests
// read it to know which windows stay open.
#include <optional>
#include <string_view>

// Why a window of class `windowClass` keeps Escape; none where Escape closes it.
std::optional<std::string_view> WhyEscapeIsKept(std::string_view windowClass);
