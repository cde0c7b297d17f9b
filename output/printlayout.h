#pragma once
// The print file of the tickets: an optional title block and date line, then
// the tickets in numbered rows of N cells, with an empty line after every
// group of M rows when asked. Lines are UTF-8 in memory; the file holds the
// full-width colon of the date line as its GBK bytes, every line ended by CR LF.
#include <string>
#include <string_view>
#include <vector>

struct PrintSettings {
    std::string columnsText;  // tickets per row (N), converted strictly
    std::string rowsText;     // rows per group (M), converted strictly even when `lines` is off
    bool lines = true;        // an empty line after every M-th row
    bool printTitle = true;
    std::string title;
    bool printDate = true;
    std::string dateTimeText;  // the local date and time, taken once per build
};

inline const std::string kPrintTextFileName = "tmp_print.Txt";
inline const std::string kPrintFileName = "Tickets_Print.Txt";

// One ticket cell: the ordinal right-aligned in 5 characters (wider ones
// whole), ". ", the ticket line without its outer blanks, three blanks.
std::string PrintCell(long long ordinal, std::string_view ticketLine);

// The lines of the print file for the ticket text lines (one ticket per line,
// as the tickets text export writes them). Throws ConvertError when the
// column or row count is no integer.
std::vector<std::string> PrintFileLines(const std::vector<std::string>& ticketLines, const PrintSettings& settings);

// Builds both files in `folder`: the ticket text of the tickets file as
// "tmp_print.Txt", then the print file "Tickets_Print.Txt" (replaced only once
// complete). Returns the print file's lines. A tickets file that cannot be
// read raises its read error and a bad count the conversion error; the print
// file is then not written.
std::vector<std::string> BuildPrintFile(const std::string& folder, const std::string& ticketsFile,
                                        const PrintSettings& settings);

// Deletes both files from `folder` (a missing file is no error).
void DeletePrintFiles(const std::string& folder);
