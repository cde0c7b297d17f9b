// The print file of the tickets against a plain layout: the title block and
// the date line when asked, an empty line, then the ticket text lines (each
// ticket's numbers followed by a blank) in numbered cells (the ordinal right
// aligned in five characters, ". ", the line without outer blanks, three
// blanks), N cells a row (one row of all when N is below 1), an empty line
// after every M-th row when asked and M is at least 1. The file holds those
// lines with each full-width question mark, exclamation mark and colon as its
// GBK bytes, every line ended by CR LF; the ticket text sits beside it. A
// count that is no integer, or a tickets file that is missing or empty, is
// refused as documented and writes no print file; the delete removes both.
//   input: an options byte (bit 0: lines; 1: title; 2: date; 3 and 6 both: a
//   large generated tickets file; 4: no tickets file; 5: the counts as texts), the
//   counts (two bytes, or two parts), the title, the date text, then the
//   tickets file's bytes.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "output/printlayout.h"
#include "platform/convert.h"
#include "platform/gbk.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"

#include <optional>

namespace {

// The value of a plain decimal count ("-12", "+3", "40"); nothing for any
// other text, whose reading the conversion decides.
std::optional<int> PlainCount(const std::string& text) {
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size() || text.size() - i > 9) return std::nullopt;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
    return std::stoi(text);
}

std::string Gbk(std::string text) {
    const std::pair<std::string, std::string> marks[] = {
        {"\xEF\xBC\x9F", "\xA3\xBF"}, {"\xEF\xBC\x81", "\xA3\xA1"}, {"\xEF\xBC\x9A", "\xA3\xBA"}};
    for (const auto& [from, to] : marks)
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> ReferencePrintLines(const std::vector<std::string>& tickets, const PrintSettings& s,
                                             int perRow, int rowsPerGroup) {
    std::vector<std::string> out;
    if (s.printTitle) out.insert(out.end(), {"", std::string(11, ' ') + s.title, ""});
    if (s.printDate) out.push_back(std::string(24, ' ') + "Print datetime\xEF\xBC\x9A" + s.dateTimeText);
    out.emplace_back();
    const std::size_t width = perRow >= 1 ? static_cast<std::size_t>(perRow) : tickets.size();
    std::size_t rows = 0;
    for (std::size_t first = 0; first < tickets.size(); first += width) {
        std::string row;
        for (std::size_t i = first; i < tickets.size() && i < first + width; ++i) {
            std::string ordinal = std::to_string(i + 1);
            if (ordinal.size() < 5) ordinal.insert(0, 5 - ordinal.size(), ' ');
            const std::string& line = tickets[i];
            const std::size_t b = line.find_first_not_of(' ');
            row += ordinal + ". " + (b == std::string::npos ? "" : line.substr(b, line.find_last_not_of(' ') - b + 1)) +
                   "   ";
        }
        out.push_back(row);
        if (s.lines && rowsPerGroup >= 1 && ++rows % static_cast<std::size_t>(rowsPerGroup) == 0) out.emplace_back();
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    PrintSettings settings;
    settings.lines = options & 1;
    settings.printTitle = options & 2;
    settings.printDate = options & 4;
    const bool generated = (options & 0x48) == 0x48;
    const bool noTickets = options & 16;
    if (options & 32) {
        settings.columnsText = input.part();
        settings.rowsText = input.part();
    } else {
        settings.columnsText = std::to_string(input.pick(-2, 12));
        settings.rowsText = std::to_string(input.pick(-2, 12));
    }
    settings.title = input.part();
    settings.dateTimeText = input.part();
    const std::string rest = input.rest();
    const std::string bytes = generated ? fuzz::GeneratedTicketsBytes(rest, 100000) : rest;

    std::vector<std::string> ticketLines;
    for (const auto& t : ticketsreference::ReferenceRead(bytes, false)) {
        std::string line;
        for (const long long n : t.numbers) line += std::to_string(n) + " ";
        ticketLines.push_back(line);
    }

    std::optional<int> perRow, rowsPerGroup;
    try {
        perRow = StrToInt(settings.columnsText);
        rowsPerGroup = StrToInt(settings.rowsText);
    } catch (const ConvertError&) {
    }
    for (const std::string* count : {&settings.columnsText, &settings.rowsText}) {
        const auto plain = PlainCount(*count);
        if (plain) FUZZ_CHECK(StrToInt(*count) == *plain, "the count " + fuzz::Printable(*count));
    }
    const bool countsRead = perRow && rowsPerGroup;
    const std::string what = "columns " + fuzz::Printable(settings.columnsText) + " rows " +
                             fuzz::Printable(settings.rowsText) + " options " + std::to_string(options) + " over " +
                             fuzz::Printable(bytes);
    std::vector<std::string> expected;
    if (countsRead) expected = ReferencePrintLines(ticketLines, settings, *perRow, *rowsPerGroup);
    try {
        FUZZ_CHECK(PrintFileLines(ticketLines, settings) == expected && countsRead, what + ": the lines differ");
    } catch (const ConvertError&) {
        FUZZ_CHECK(!countsRead, what + ": refused");
    }

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string folder = scratch.path("");
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    if (!noTickets) fuzz::WriteFileBytes(ticketsFile, bytes);
    fuzz::WriteFileBytes(scratch.path(kPrintFileName), "earlier");
    const bool readable = !noTickets && !bytes.empty();
    try {
        const auto lines = BuildPrintFile(folder, ticketsFile, settings);
        FUZZ_CHECK(readable && countsRead && lines == expected, what + ": built");
        std::string file;
        for (const std::string& line : expected) file += Gbk(line) + "\r\n";
        FUZZ_CHECK(fuzz::ReadFileBytes(scratch.path(kPrintFileName)) == file,
                   what + ": the print file " + fuzz::Printable(fuzz::ReadFileBytes(scratch.path(kPrintFileName))) +
                       "\n    expected " + fuzz::Printable(file));
        std::string text;
        for (const std::string& line : ticketLines) text += line + "\r\n";
        FUZZ_CHECK(fuzz::ReadFileBytes(scratch.path(kPrintTextFileName)) == text, what + ": the ticket text");
    } catch (const FileError& e) {
        const std::string why = noTickets ? "No such file or directory" : "the file is empty";
        FUZZ_CHECK(!readable && std::string(e.what()) == "Read File Error! (" + ticketsFile + ": " + why + ")",
                   what + ": refused with " + e.what());
        FUZZ_CHECK(fuzz::ReadFileBytes(scratch.path(kPrintFileName)) == "earlier", what + ": a refused build wrote");
    } catch (const ConvertError&) {
        FUZZ_CHECK(readable && !countsRead, what + ": the counts were refused");
        FUZZ_CHECK(fuzz::ReadFileBytes(scratch.path(kPrintFileName)) == "earlier", what + ": a refused build wrote");
    }
    DeletePrintFiles(folder);
    FUZZ_CHECK(!fuzz::FileIsThere(scratch.path(kPrintFileName)) && !fuzz::FileIsThere(scratch.path(kPrintTextFileName)),
               "the print files were not deleted");

    // The GBK text of any bytes.
    const std::string anyText = settings.title + settings.dateTimeText;
    FUZZ_CHECK(FullWidthToGbk(anyText) == Gbk(anyText), "the GBK text of " + fuzz::Printable(anyText));
    return 0;
}
