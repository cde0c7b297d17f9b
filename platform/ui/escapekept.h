#pragma once
// The windows on which Escape presses nothing and does not close: a window
// class says so, and why, by deriving from KeepsEscape, so that the compiler
// holds the mark to the class whatever it is called. The dialog base
// (KeylessDialog) asks WhyEscapeIsKept when Escape is pressed; the keyboard
// tests ask it which windows stay open.
#include <optional>
#include <string_view>

class QWidget;

class KeepsEscape {
public:
    virtual ~KeepsEscape() = default;
    // Why the window keeps Escape, as a reader of the tests is told.
    virtual std::string_view whyEscapeIsKept() const = 0;
};

// Why `window` keeps Escape; none where Escape closes it.
std::optional<std::string_view> WhyEscapeIsKept(const QWidget& window);
