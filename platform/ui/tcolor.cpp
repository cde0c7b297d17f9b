/*
 * Packs and unpacks colours as integers with red in the lowest byte.
 */
#include "tcolor.h"

QColor TColorToQColor(int tcolor) { return QColor(tcolor & 0xFF, (tcolor >> 8) & 0xFF, (tcolor >> 16) & 0xFF); }

int QColorToTColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }
