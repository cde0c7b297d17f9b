#pragma once
// Colours that read: the contrast of two colours as the accessibility
// guidelines measure it (relative luminance), and the selection colours the
// program draws selected and current items with.
#include <QColor>

#include <optional>

class QPalette;
class QStyleOptionViewItem;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The least contrast of text and its background the program draws with.
constexpr double kReadableContrast = 4.5;

// `background` moved toward black under light text, toward white under dark
// text, just as far as the text needs to read on it at `contrast` (unchanged
// when it already does).
QColor ReadableUnder(const QColor& background, const QColor& text, double contrast = kReadableContrast);

// The palette with selection colours that read: the highlighted text on the
// highlight of every colour group, the highlight moved where needed. They are
// given more than the least contrast: styles soften a selection as they draw
// it (the drop-down list of an editable box draws it a tenth paler).
QPalette WithReadableSelection(QPalette palette);

// `preferred` when it reads on `background`, otherwise black or white, whichever reads better.
QColor ReadableTextOn(const QColor& background, const QColor& preferred);

// A cell of a grid that draws its focused cell on a background of its own and
// may give a cell a text colour of its own: the focused cell shows on that
// background, in the cell's own colour or else in one that reads there; any
// other selected cell in the selection colours, which read; the rest in their
// own colours.
void ColourGridCell(QStyleOptionViewItem& cell, bool focused, const QColor& focusBackground,
                    const std::optional<QColor>& ownText);

// Gives the application selection colours that read (once per program).
void UseReadableSelection();

// The style sheet rule that gives an item view or a box's drop-down list the
// application's selection colours (a style sheet with its own background
// draws selected items on that background otherwise).
QString ReadableSelectionRule();
