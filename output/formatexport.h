#pragma once
// The formatted export of the tickets: every ticket of the tickets file as one
// line of a text file, its numbers separated by blanks or hyphens, with or
// without its ordinal in front. The tickets are read from a copy of the
// tickets file, up to its first NUL or LF byte; every ticket counts in the
// ordinals whatever its tag.
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The four layouts in list order (their index is the layout number).
const std::vector<std::string>& ExportLayoutNames();

// One line: layout 0 "1 2 3", 1 "1-2-3", 2 "7. 1 2 3", 3 "7. 1-2-3" for the
// ticket 1 2 3 with the ordinal 7. Any other layout gives an empty line.
std::string ExportLine(int layout, long long ordinal, std::span<const int> numbers);

// The export file's content for ticket bytes: one line per ticket, each
// ended by CR LF.
std::string FormattedExportText(std::string_view ticketBytes, int layout);

// The chosen file name with ".txt" appended unless it ends in ".Txt" or ".txt".
std::string FormattedExportPath(const std::string& chosenPath);

inline const std::string kExportCopyName = "tmp.Txt";

// Copies the tickets file to `copyPath` and writes the export of the copy to
// `outputPath`, replacing it once complete. When the copy cannot be made
// (missing or unreadable tickets file), raises FileError("Can't copy the
// tickets file!") and writes nothing.
void ExportTickets(const std::string& ticketsFile, const std::string& copyPath, int layout,
                   const std::string& outputPath);
