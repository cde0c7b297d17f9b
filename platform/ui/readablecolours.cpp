/*
 * Measures colours by relative luminance computed from their sRGB channels and builds the contrast
 * helpers on it. ReadableUnder blends a background toward black or white in twentieths until the
 * text reaches the wanted ratio. WithReadableSelection applies this to the highlight of the active
 * and inactive groups. UseReadableSelection installs the result as the application palette once,
 * and ReadableSelectionRule then reads those colours back for style sheets.
 */
#include "readablecolours.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace {

// What the selection colours are given (see WithReadableSelection).
constexpr double kSelectionContrast = 5.5;

double Linear(int channel) {
    const double c = channel / 255.0;
    // Channel 10 gives 0.039, below the threshold, so it becomes about 0.0030; higher channels
    // follow the power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The 0.05 added to both keeps black from dividing by zero: white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableUnder(const QColor& background, const QColor& text, double contrast) {
    const QColor from = background.toRgb();
    // Light text (luminance above 0.18) darkens the background, dark text lightens it.
    const QColor toward = Luminance(text) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    QColor mixed = from;
    // At most 20 steps; step 20 reaches pure black or white, which is returned even if it still
    // falls short. A red of 200 moving to black is 150 at step 5.
    for (int step = 1; step <= 20 && ContrastRatio(mixed, text) < contrast; ++step) {
        const auto mix = [step](int a, int b) { return a + (b - a) * step / 20; };
        mixed =
            QColor(mix(from.red(), toward.red()), mix(from.green(), toward.green()), mix(from.blue(), toward.blue()));
    }
    return mixed;
}

QColor ReadableTextOn(const QColor& background, const QColor& preferred) {
    if (ContrastRatio(preferred, background) >= kReadableContrast) return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Ties go to black.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

void ColourGridCell(QStyleOptionViewItem& cell, bool focused, const QColor& focusBackground,
                    const std::optional<QColor>& ownText) {
    // An invalid focus background makes the focused cell draw like any other cell.
    if (focused && focusBackground.isValid()) {
        cell.state |= QStyle::State_Selected;
        cell.palette.setColor(QPalette::Highlight, focusBackground);
        cell.palette.setColor(QPalette::HighlightedText,
                              ownText ? *ownText : ReadableTextOn(focusBackground, cell.palette.color(QPalette::Text)));
        return;
    }
    if (ownText) cell.palette.setColor(QPalette::Text, *ownText);
}

QPalette WithReadableSelection(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor highlight = palette.color(group, QPalette::Highlight);
        palette.setColor(group, QPalette::Highlight, ReadableUnder(highlight, text, kSelectionContrast));
    }
    return palette;
}

void UseReadableSelection() {
    static bool used = false;
    // Without an application it returns before marking itself used, so a later call can still
    // apply the palette.
    if (used || !qApp) return;
    used = true;
    QApplication::setPalette(WithReadableSelection(QApplication::palette()));
}

// Reads the active group only, so it reflects the adjusted colours once UseReadableSelection has
// run.
QString ReadableSelectionRule() {
    const QPalette palette = QApplication::palette();
    return QString("selection-background-color: %1; selection-color: %2;")
        .arg(palette.color(QPalette::Active, QPalette::Highlight).name(),
             palette.color(QPalette::Active, QPalette::HighlightedText).name());
}
