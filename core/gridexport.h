#pragma once
// Saving a grid's titles and rows as tab-separated text, a BIFF spreadsheet or
// an HTML table. Display-free: the windows hand over the grid's cells.
#include <cstddef>
#include <string>
#include <vector>

struct GridCell {
    std::string text;
    bool numeric = false;  // written as a number where the format has numbers
    double number = 0;
};

struct GridTable {
    std::vector<std::string> titles;
    std::vector<std::vector<GridCell>> rows;
};

enum class GridExportKind { Text = 1, Excel = 2, Html = 3 };

struct GridExportFormat {
    const char* filter;     // save-dialog filter
    const char* forms[3];   // written forms that count as having the extension
    const char* extension;  // appended otherwise
};

const GridExportFormat& FormatOf(GridExportKind kind);

// The path the export writes: the chosen path, or the chosen path with the
// kind's extension appended when the file-name part's extension (up to five
// characters from its first ".") matches none of the kind's forms.
std::string GridExportFinalPath(const std::string& chosenPath, GridExportKind kind);

std::string GridAsText(const GridTable& table);
// Throws FileError for a table of more rows than the spreadsheet numbers.
constexpr size_t kMaxSpreadsheetRows = 65535;
std::string GridAsXls(const GridTable& table);
std::string GridAsHtml(const GridTable& table);

// Writes the table to `path`; the file is replaced only once it is complete.
void ExportGrid(const GridTable& table, const std::string& path, GridExportKind kind);
