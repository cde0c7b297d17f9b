#include "formatexport.h"

#include "platform/textfile.h"
#include "tickets/ticketsformat.h"

#include "trimming.h"

namespace {

void AppendNumbers(std::string& line, std::span<const int> numbers, char separator) {
    char buffer[16];
    for (int n : numbers) {
        line.append(buffer, AppendDecimal(buffer, n));
        line += separator;
    }
}

// Hands every export line, CR LF included, to `out`.
template <class Out>
void WriteExportLines(std::string_view ticketBytes, int layout, Out&& out) {
    long long ordinal = 0;
    std::string line;
    TicketScanner scanner;
    scanner.scan(BytesBeforeNulOrLf(ticketBytes), [&](const ScannedTicket& ticket) {
        line = ExportLine(layout, ++ordinal, {ticket.numbers, ticket.count});
        line += "\r\n";
        out(std::string_view(line));
        return true;
    });
}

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
    if (hyphens && !line.empty()) line.pop_back();
    return std::string(TrimBlanks(line));
}

std::string FormattedExportText(std::string_view ticketBytes, int layout) {
    std::string text;
    WriteExportLines(ticketBytes, layout, [&](std::string_view line) { text += line; });
    return text;
}

std::string FormattedExportPath(const std::string& chosenPath) {
    const std::string_view tail =
        std::string_view(chosenPath).substr(chosenPath.size() >= 4 ? chosenPath.size() - 4 : 0);
    return tail == ".Txt" || tail == ".txt" ? chosenPath : chosenPath + ".txt";
}

void ExportTickets(const std::string& ticketsFile, const std::string& copyPath, int layout,
                   const std::string& outputPath) {
    if (!FileExists(ticketsFile) || !CopyFileReplacing(ticketsFile, copyPath)) {
        throw FileError("Can't copy the tickets file!");
    }
    const MappedFile copy(copyPath);
    AtomicFileWriter writer(outputPath);
    WriteExportLines(copy.bytes(), layout, [&](std::string_view line) { writer.write(line); });
    writer.commit();
}
