#pragma once
#include <QColor>

// Windows colour values are stored blue-green-red: 17919 is RGB(255, 69, 0).
QColor TColorToQColor(int tcolor);
int QColorToTColor(const QColor& color);

namespace TColors {
constexpr int Black = 0;
constexpr int Red = 255;
constexpr int OrangeRed = 17919;
constexpr int Navy = 0x800000;
}  // namespace TColors
