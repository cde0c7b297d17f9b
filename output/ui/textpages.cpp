#include "textpages.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr qreal kLargestPoints = 10;
constexpr qreal kSmallestPoints = 6;

QFont FixedFont(qreal points) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

// Where a line longer than `width` characters is best continued: after the
// last run of three blanks that fits (between two ticket cells), else after the
// last blank that fits, else at the width.
qsizetype BreakAt(const QString& text, qsizetype width) {
    const qsizetype cells = width > 3 ? text.lastIndexOf("   ", width - 3) : -1;
    if (cells > 0) return cells + 3;
    const qsizetype blank = text.lastIndexOf(' ', width - 1);
    return blank > 0 ? blank + 1 : width;
}

// Each line cut into pieces of at most `width` characters (an empty line stays one line).
QStringList Wrapped(const std::vector<std::string>& lines, qsizetype width) {
    QStringList out;
    for (const std::string& line : lines) {
        QString rest = QString::fromStdString(line);
        while (rest.size() > width) {
            const qsizetype at = BreakAt(rest, width);
            out << rest.left(at);
            rest = rest.mid(at);
        }
        out << rest;
    }
    return out;
}

}  // namespace

void PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines) {
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started.");
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());

    qsizetype widest = 1;
    for (const std::string& line : lines) widest = std::max(widest, QString::fromStdString(line).size());
    qreal points = kLargestPoints;
    const qreal widthAtLargest = QFontMetricsF(FixedFont(points), &printer).horizontalAdvance(QString(widest, 'M'));
    if (widthAtLargest > page.width()) points = std::max(kSmallestPoints, points * page.width() / widthAtLargest);

    const QFont font = FixedFont(points);
    const QFontMetricsF metrics(font, &printer);
    const int columns = std::max(1, static_cast<int>(std::floor(page.width() / metrics.horizontalAdvance('M'))));
    const int rowsPerPage = std::max(1, static_cast<int>(std::floor(page.height() / metrics.lineSpacing())));

    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList rows = Wrapped(lines, columns);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto onPage = static_cast<int>(i % rowsPerPage);
        if (onPage == 0 && i > 0) printer.newPage();
        painter.drawText(QPointF(0, metrics.ascent() + onPage * metrics.lineSpacing()), rows[i]);
    }
    painter.end();
}
