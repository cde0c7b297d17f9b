#pragma once
// Printing a statistics page: its grid (the shown columns, every row) or the
// text of its report, page by page under a header and above a footer.
#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;
class QTableView;

struct PrintTexts {
    QString headerCentre;  // on top of every page (maroon)
    QString title;         // above the first page's content
    QString footerLeft;    // at the foot of every page
    QString footerRight;
};

// The shown columns of a grid as a table to print: titles, relative widths, cell texts.
struct PrintTable {
    QStringList titles;
    std::vector<int> widths;
    std::vector<QStringList> rows;
};
PrintTable PrintTableOf(const QTableView& grid);

// Prints the table; the columns share the page's width in proportion to
// their widths on screen. Returns the number of pages printed.
int PrintTablePages(QPrinter& printer, const PrintTable& table, const PrintTexts& texts);
// Prints the text line by line, long lines wrapped. Returns the number of pages.
int PrintTextPages(QPrinter& printer, const QString& text, const PrintTexts& texts);
