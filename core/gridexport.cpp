/*
 * Builds the whole content of an export file in memory from a GridTable, titles first and then
 * each row, in one of three formats, and writes it in one step. FormatOf maps a GridExportKind to
 * its dialog filter, accepted extension forms and appended extension, which GridExportFinalPath
 * passes to PathWithExtension. ExportGrid picks the builder by kind and hands its result to
 * ReplaceFileAtomically.
 */
#include "gridexport.h"

#include "core/pathnames.h"
#include "platform/textfile.h"

#include <cstdint>
#include <cstring>
#include <iterator>

const GridExportFormat& FormatOf(GridExportKind kind) {
    static const GridExportFormat formats[] = {
        {"Txt File(*.txt)|*.txt", {".Txt", ".txt", ".TXT"}, ".txt"},
        {"Excel File(*.xls)|*.xls", {".Xls", ".xls", ".XLS"}, ".xls"},
        {"Html File(*.html)|*.html", {".Html", ".html", ".HTML"}, ".html"},
    };
    // The kinds are numbered from 1 in table order, so kind - 1 is the index: Excel (2) reads
    // formats[1].
    return formats[static_cast<int>(kind) - 1];
}

std::string GridExportFinalPath(const std::string& chosenPath, GridExportKind kind) {
    const auto& format = FormatOf(kind);
    // Five characters hold the longest form, ".html". So "a.HTML" keeps its name, while "a.htm"
    // reads ".htm", matches nothing and becomes "a.htm.html".
    return PathWithExtension(chosenPath, 5, {std::begin(format.forms), std::end(format.forms)}, format.extension);
}

std::string GridAsText(const GridTable& table) {
    std::vector<std::string> lines;
    // Tabs go only between cells. textOf picks each cell's string, so the plain titles and the
    // GridCell rows share this loop.
    auto joinCells = [](const auto& cells, auto textOf) {
        std::string line;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) line += '\t';
            line += textOf(cells[i]);
        }
        return line;
    };
    lines.push_back(joinCells(table.titles, [](const std::string& s) { return s; }));
    // Numeric cells are written by their text; their number is not used in this format.
    for (const auto& row : table.rows) lines.push_back(joinCells(row, [](const GridCell& c) { return c.text; }));
    return JoinLinesCrLf(lines);
}

namespace {

// Only the low 16 bits are written, low byte first: 0x12345 gives the bytes 0x45, 0x23.
void Put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Type, then body length, each as 16 bits. The bodies built in this file are at most 263 bytes.
void Record(std::string& out, unsigned type, const std::string& body) {
    Put16(out, type);
    Put16(out, static_cast<unsigned>(body.size()));
    out += body;
}

std::string CellHeader(unsigned row, unsigned col) {
    std::string body;
    Put16(body, row);
    Put16(body, col);
    body.append(3, '\0');  // cell attributes
    return body;
}

void LabelCell(std::string& out, unsigned row, unsigned col, const std::string& text) {
    std::string body = CellHeader(row, col);
    // The length is a single byte, so the text is cut to its first 255 bytes, counted as bytes
    // rather than characters.
    const std::string t = text.substr(0, 255);
    body += static_cast<char>(t.size());
    body += t;
    Record(out, 0x0004, body);
}

void NumberCell(std::string& out, unsigned row, unsigned col, double value) {
    std::string body = CellHeader(row, col);
    char bytes[8];
    std::memcpy(bytes, &value, 8);  // little-endian IEEE 754 on every supported machine
    body.append(bytes, 8);
    Record(out, 0x0003, body);
}

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string GridAsXls(const GridTable& table) {
    // A BIFF2 worksheet stream: BOF, one record per cell, EOF. Its row numbers
    // take 16 bits, the titles row 0: past 65,535 rows they would wrap and
    // overwrite the first rows, so such a grid is refused before anything is written.
    if (table.rows.size() > kMaxSpreadsheetRows) {
        throw FileError("A spreadsheet holds at most 65535 rows below its titles; the grid has " +
                        std::to_string(table.rows.size()) + " rows. Save it as text or HTML.");
    }
    std::string out;
    std::string bof;
    Put16(bof, 0x0002);  // BIFF version
    Put16(bof, 0x0010);  // worksheet
    Record(out, 0x0009, bof);
    for (size_t c = 0; c < table.titles.size(); ++c) LabelCell(out, 0, static_cast<unsigned>(c), table.titles[c]);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        // Row 0 holds the titles, so grid row r is written as r + 1. The row check above keeps
        // that value within 65535.
        const auto row = static_cast<unsigned>(r + 1);
        for (size_t c = 0; c < table.rows[r].size(); ++c) {
            const GridCell& cell = table.rows[r][c];
            // A numeric cell is written as its number, and its text is dropped.
            if (cell.numeric) NumberCell(out, row, static_cast<unsigned>(c), cell.number);
            else LabelCell(out, row, static_cast<unsigned>(c), cell.text);
        }
    }
    Record(out, 0x000A, {});
    return out;
}

std::string GridAsHtml(const GridTable& table) {
    std::vector<std::string> lines{"<HTML>", "<BODY>", "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=2>", "<TR>"};
    for (const auto& title : table.titles) lines.push_back("<TH>" + HtmlEscaped(title) + "</TH>");
    lines.push_back("</TR>");
    for (const auto& row : table.rows) {
        lines.push_back("<TR>");
        for (const auto& cell : row) {
            // Numeric cells are only right-aligned; both kinds show the escaped text.
            lines.push_back(std::string(cell.numeric ? "<TD ALIGN=RIGHT>" : "<TD>") + HtmlEscaped(cell.text) + "</TD>");
        }
        lines.push_back("</TR>");
    }
    lines.insert(lines.end(), {"</TABLE>", "</BODY>", "</HTML>"});
    return JoinLinesCrLf(lines);
}

void ExportGrid(const GridTable& table, const std::string& path, GridExportKind kind) {
    switch (kind) {
        // Each builder runs before ReplaceFileAtomically is called. So when GridAsXls throws, the
        // file at path is left as it was.
        case GridExportKind::Text: ReplaceFileAtomically(path, GridAsText(table)); break;
        case GridExportKind::Excel: ReplaceFileAtomically(path, GridAsXls(table)); break;
        case GridExportKind::Html: ReplaceFileAtomically(path, GridAsHtml(table)); break;
    }
}
