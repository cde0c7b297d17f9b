/*
 * Turns tickets into export lines in one of four layouts, either from given bytes or by copying
 * the tickets file and scanning the copy into an atomically replaced output file. ExportLines
 * numbers the tickets in scan order and ends each ExportLine with CR LF.
 */
#include "formatexport.h"

#include "platform/textfile.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

#include <optional>

#include "trimming.h"

namespace {

void AppendNumbers(std::string& line, std::span<const int> numbers, char separator) {
    char buffer[16];
    for (int n : numbers) {
        // AppendDecimal writes the digits into buffer and returns their count; every number, the
        // last included, is followed by the separator.
        line.append(buffer, AppendDecimal(buffer, n));
        line += separator;
    }
}

// The export line of the next ticket, CR LF included.
class ExportLines {
public:
    explicit ExportLines(int layout) : layout_(layout) {}
    std::string_view of(const ScannedTicket& ticket) {
        // The ordinal is incremented before use, so the first ticket gets 1; the returned view
        // points into line_ and holds only until the next call.
        line_ = ExportLine(layout_, ++ordinal_, {ticket.numbers, ticket.count});
        line_ += "\r\n";
        return line_;
    }

private:
    int layout_;
    long long ordinal_ = 0;
    std::string line_;
};

}  // namespace

const std::vector<std::string>& ExportLayoutNames() {
    static const std::vector<std::string> names = {"XX XX XX XX XX XX", "XX-XX-XX-XX-XX-XX", "NO. XX XX XX XX XX XX",
                                                   "NO. XX-XX-XX-XX-XX-XX"};
    return names;
}

std::string ExportLine(int layout, long long ordinal, std::span<const int> numbers) {
    if (layout < 0 || layout > 3) return {};
    std::string line;
    if (layout >= 2) line = std::to_string(ordinal) + ". ";
    const bool hyphens = layout == 1 || layout == 3;
    AppendNumbers(line, numbers, hyphens ? '-' : ' ');
    // Drops the hyphen after the last number: layout 3, ordinal 7, ticket 1 2 3 builds "7. 1-2-3-"
    // and keeps "7. 1-2-3"; the emptiness check guards pop_back for layout 1 with no numbers.
    if (hyphens && !line.empty()) line.pop_back();
    return std::string(TrimBlanks(line));
}

std::string FormattedExportText(std::string_view ticketBytes, int layout) {
    std::string text;
    ExportLines lines(layout);
    ForEachTicket(BytesBeforeNulOrLf(ticketBytes), [&](const ScannedTicket& ticket) { text += lines.of(ticket); });
    return text;
}

std::string FormattedExportPath(const std::string& chosenPath) {
    const std::string_view tail =
        std::string_view(chosenPath).substr(chosenPath.size() >= 4 ? chosenPath.size() - 4 : 0);
    // Compares the last four characters, or the whole name when shorter: "list.TXT" becomes
    // "list.TXT.txt".
    return tail == ".Txt" || tail == ".txt" ? chosenPath : chosenPath + ".txt";
}

void ExportTickets(const std::string& ticketsFile, const std::string& copyPath, int layout,
                   const std::string& outputPath) {
    // The copy is made before the writer exists, so a failure throws without touching the output.
    if (!FileExists(ticketsFile) || !CopyFileReplacing(ticketsFile, copyPath)) {
        throw FileError("Can't copy the tickets file!");
    }
    std::optional<TicketsFilePieces> copy;
    const bool any = OpenTicketsFileIfAny(copy, copyPath, "Failed to open the file!");
    AtomicFileWriter writer(outputPath);
    ExportLines lines(layout);
    if (any) ScanTicketsFile(*copy, true, [&](const ScannedTicket& ticket) { writer.write(lines.of(ticket)); });
    writer.commit();
}
