/*
 * Lays out the tickets for printing. The tickets file is exported to a text file, each line
 * becomes a numbered cell, and the cells are packed into rows and groups of rows. The lines are
 * converted to GBK for the print file, while the UTF-8 lines are returned.
 */
#include "printlayout.h"

#include "platform/convert.h"
#include "platform/gbk.h"
#include "platform/textfile.h"
#include "tickets/ticketsfile.h"

#include "trimming.h"

std::string PrintCell(long long ordinal, std::string_view ticketLine) {
    std::string number = std::to_string(ordinal);
    // Example: ordinal 7 gives "    7. ", while 123456 is wider than five characters and gives
    // "123456. ".
    std::string cell = number.size() < 5 ? std::string(5 - number.size(), ' ') + number : number;
    cell += ". ";
    cell += TrimBlanks(ticketLine);
    cell += "   ";
    return cell;
}

std::vector<std::string> PrintFileLines(const std::vector<std::string>& ticketLines, const PrintSettings& settings) {
    std::vector<std::string> out;
    if (settings.printTitle) {
        out.emplace_back();
        out.push_back(std::string(11, ' ') + settings.title);
        out.emplace_back();
    }
    if (settings.printDate) {
        out.push_back(std::string(24, ' ') + "Print datetime" + FullWidth::Colon + settings.dateTimeText);
    }
    // Both counts are converted before any ticket is laid out, so a bad row count throws even when
    // grouping is off.
    const int perRow = StrToInt(settings.columnsText);
    const int rowsPerGroup = StrToInt(settings.rowsText);
    out.emplace_back();

    int cells = 0;
    int rows = 0;
    std::string row;
    for (size_t i = 0; i < ticketLines.size(); ++i) {
        ++cells;
        row += PrintCell(static_cast<long long>(i) + 1, ticketLines[i]);
        // A row is flushed when it holds perRow cells or at the last ticket. With perRow 3 and 7
        // tickets, the rows hold 3, 3 and 1 cells. A count of 0 or less is never reached, so every
        // ticket lands in one row.
        if (cells != perRow && i + 1 != ticketLines.size()) continue;
        out.push_back(std::move(row));
        ++rows;
        // A group count of 0 or less never matches, so no empty lines are added.
        if (settings.lines && rows == rowsPerGroup) {
            out.emplace_back();
            rows = 0;
        }
        cells = 0;
        row.clear();
    }
    return out;
}

std::vector<std::string> BuildPrintFile(const std::string& folder, const std::string& ticketsFile,
                                        const PrintSettings& settings) {
    const std::string textFile = folder + kPrintTextFileName;
    TicketsFileToText(ticketsFile, textFile);
    std::vector<std::string> lines = PrintFileLines(ReadLines(textFile), settings);
    std::vector<std::string> fileLines;
    fileLines.reserve(lines.size());
    for (const std::string& line : lines) fileLines.push_back(FullWidthToGbk(line));
    // Only the copies are converted to GBK; the returned lines stay UTF-8.
    WriteLinesAtomically(folder + kPrintFileName, fileLines);
    return lines;
}

void DeletePrintFiles(const std::string& folder) {
    DeleteFileIfExists(folder + kPrintTextFileName);
    DeleteFileIfExists(folder + kPrintFileName);
}
