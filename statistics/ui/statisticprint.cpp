/*
 * Turns a table view into a plain table of its shown columns and cell texts, and prints such a
 * table or a text over as many pages as it needs. PagePrinter runs the page loop: on each page it
 * draws the header, the footer and, on the first page, the title, then hands the rest of the page
 * to a body callback that draws and says whether more remains. PrintTablePages and PrintTextPages
 * keep their place (the next row or line) in variables the callback captures, so each page goes on
 * where the last one stopped. Every page takes at least one row or line.
 */
#include "statistics/ui/statisticprint.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <functional>

PrintTable PrintTableOf(const QTableView& grid) {
    PrintTable table;
    const QAbstractItemModel* model = grid.model();
    std::vector<int> shown;
    // Hidden columns are skipped; `shown` keeps the model columns kept, so every row takes the
    // same columns as the titles.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        shown.push_back(c);
        table.titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // At least 1, so that a column of zero width still gets a share of the printed width.
        table.widths.push_back(std::max(grid.columnWidth(c), 1));
    }
    table.rows.reserve(static_cast<size_t>(model->rowCount()));
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (const int c : shown) cells << model->data(model->index(r, c), Qt::DisplayRole).toString();
        table.rows.push_back(cells);
    }
    return table;
}

namespace {

const QColor kHeaderColour(128, 0, 0);

// One page after another: the header and footer of every page, the title on
// the first; `body` gets the painter and the free rectangle of each page and
// says whether more is to come.
class PagePrinter {
public:
    PagePrinter(QPrinter& printer, const PrintTexts& texts) : printer_(printer), texts_(texts) {
        // Margins of 2 millimetres on every side, set before the painter starts.
        printer_.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    }

    // Calls body once per page until it returns false, starting a new page before every page but
    // the first, and returns the count: true, true, false gives 3 pages. An empty table still
    // prints one page.
    int print(const std::function<bool(QPainter&, const QRect&)>& body) {
        QPainter painter(&printer_);
        int pages = 0;
        for (bool more = true; more; ++pages) {
            if (pages > 0) printer_.newPage();
            more = body(painter, frame(painter, pages == 0));
        }
        return pages;
    }

private:
    // Draws the header, footer and (on the first page) title; returns the rest of the page.
    QRect frame(QPainter& painter, bool first) {
        const QRect page(0, 0, printer_.width(), printer_.height());
        painter.setFont(QFont("Arial", 9));
        // One line of 9-point Arial: the header takes the top line, the footer the bottom one.
        const int line = painter.fontMetrics().height();
        painter.setPen(kHeaderColour);
        painter.drawText(QRect(page.left(), page.top(), page.width(), line), Qt::AlignHCenter, texts_.headerCentre);
        painter.setPen(Qt::black);
        const QRect foot(page.left(), page.bottom() - line, page.width(), line);
        painter.drawText(foot, Qt::AlignLeft, texts_.footerLeft);
        painter.drawText(foot, Qt::AlignRight, texts_.footerRight);
        // Content begins below the header and one blank line.
        int top = page.top() + 2 * line;
        if (first) {
            QFont titleFont("Arial", 12, QFont::Bold);
            painter.setFont(titleFont);
            const int titleLine = painter.fontMetrics().height();
            painter.drawText(QRect(page.left(), top, page.width(), titleLine), Qt::AlignHCenter, texts_.title);
            top += titleLine + line;
            // The body draws with the 9-point font again after the bold title.
            painter.setFont(QFont("Arial", 9));
        }
        return QRect(page.left(), top, page.width(), foot.top() - line - top);
    }

    QPrinter& printer_;
    const PrintTexts& texts_;
};

// The text broken into lines that fit `width`: at blanks where it can, else anywhere.
QStringList Wrapped(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString rest = text;
    // A line that fits, or is a single character, ends the loop; one character wider than width
    // stays on its own line.
    while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
        int fit = 1;
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width) ++fit;
        // lastIndexOf searches back from index fit, so a blank just after the fitting prefix
        // counts: "ab cd ef" with 5 characters fitting cuts after the blank at 5, giving "ab cd "
        // and leaving "ef". A blank at index 0 is not used.
        const int blank = rest.lastIndexOf(' ', fit);
        const int cut = blank > 0 ? blank + 1 : fit;
        lines << rest.left(cut);
        rest = rest.mid(cut);
    }
    lines << rest;
    return lines;
}

}  // namespace

int PrintTablePages(QPrinter& printer, const PrintTable& table, const PrintTexts& texts) {
    size_t next = 0;
    return PagePrinter(printer, texts).print([&](QPainter& painter, const QRect& area) {
        // A row is one line plus a third: a 15-pixel line gives 20-pixel rows.
        const int rowHeight = painter.fontMetrics().height() + painter.fontMetrics().height() / 3;
        int total = 0;
        for (const int w : table.widths) total += w;
        std::vector<int> lefts{area.left()};
        // The left edges add up each column's share of the area's width: widths 100 and 300 over
        // 800 pixels from 0 give edges 0, 200 and 800. Integer division may leave the last edge a
        // few pixels short.
        for (const int w : table.widths) lefts.push_back(lefts.back() + (total > 0 ? w * area.width() / total : 0));
        const auto drawRow = [&](const QStringList& cells, int top) {
            for (int c = 0; c < cells.size(); ++c) {
                const QRect cell(lefts[static_cast<size_t>(c)], top,
                                 lefts[static_cast<size_t>(c) + 1] - lefts[static_cast<size_t>(c)], rowHeight);
                painter.drawRect(cell);
                // Texts too long for the cell, less 3 pixels each side, end in an ellipsis rather
                // than spilling into the next cell.
                painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 painter.fontMetrics().elidedText(cells[c], Qt::ElideRight, cell.width() - 6));
            }
        };
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        // The titles head every page in bold; the rows below are drawn in the normal weight.
        drawRow(table.titles, area.top());
        bold.setBold(false);
        painter.setFont(bold);
        int top = area.top() + rowHeight;
        // At least one row a page, so that a page too small for a row still ends.
        for (bool first = true; next < table.rows.size() && (first || top + rowHeight <= area.bottom());
             first = false) {
            drawRow(table.rows[next++], top);
            top += rowHeight;
        }
        // More pages follow while rows remain.
        return next < table.rows.size();
    });
}

int PrintTextPages(QPrinter& printer, const QString& text, const PrintTexts& texts) {
    QStringList lines;
    bool wrapped = false;
    size_t next = 0;
    return PagePrinter(printer, texts).print([&](QPainter& painter, const QRect& area) {
        const QFontMetrics metrics = painter.fontMetrics();
        // The text is wrapped once, on the first page, with that page's font and width; every page
        // draws with the same font and width.
        if (!wrapped) {
            // Each line of the text is wrapped alone, so an empty line stays a blank printed line.
            for (const QString& line : text.split('\n')) lines << Wrapped(line, metrics, area.width());
            wrapped = true;
        }
        int top = area.top();
        for (bool first = true;
             next < static_cast<size_t>(lines.size()) && (first || top + metrics.height() <= area.bottom());
             first = false) {
            painter.drawText(QRect(area.left(), top, area.width(), metrics.height()), Qt::AlignLeft,
                             lines[static_cast<qsizetype>(next++)]);
            top += metrics.height();
        }
        return next < static_cast<size_t>(lines.size());
    });
}
