// The formatted export of the tickets against a plain reference writer: every
// ticket read by the reference reader up to the first NUL or LF byte becomes
// one CR LF line, its ordinal with ". " in front for the numbered layouts, its
// numbers joined by blanks or hyphens, without blanks at either end. The export
// through a copy writes exactly that text and a byte-identical copy; a missing
// tickets file is refused with the documented message and writes nothing. The
// chosen name gets ".txt" unless it ends in ".Txt" or ".txt".
//   input: an options byte (bits 0-1: layout; bit 2: a large generated file
//   from the rest; bit 3: no tickets file), the chosen name, then the tickets
//   file's bytes.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "output/formatexport.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"

#include <set>

namespace {

std::string ReferenceExport(const std::string& bytes, int layout) {
    const std::string read = bytes.substr(0, bytes.find_first_of(std::string("\0\n", 2)));
    std::string text;
    long long ordinal = 0;
    for (const auto& ticket : ticketsreference::ReferenceRead(read, false)) {
        std::string line = layout >= 2 ? std::to_string(++ordinal) + ". " : (++ordinal, std::string());
        for (std::size_t i = 0; i < ticket.numbers.size(); ++i) {
            if (i) line += layout % 2 ? '-' : ' ';
            line += std::to_string(ticket.numbers[i]);
        }
        const std::size_t begin = line.find_first_not_of(' ');
        line = begin == std::string::npos ? "" : line.substr(begin, line.find_last_not_of(' ') - begin + 1);
        text += line + "\r\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const int layout = options & 3;
    const bool generated = options & 4;
    const bool noTickets = options & 8;
    const std::string chosen = input.part();
    const std::string rest = input.rest();
    const std::string bytes = generated ? fuzz::GeneratedTicketsBytes(rest, 300000) : rest;

    const std::string expected = ReferenceExport(bytes, layout);
    const std::string text = FormattedExportText(bytes, layout);
    FUZZ_CHECK(text == expected, "layout " + std::to_string(layout) + " of " + fuzz::Printable(bytes) +
                                     "\n    gave     " + fuzz::Printable(text) + "\n    expected " +
                                     fuzz::Printable(expected));
    FUZZ_CHECK(ExportLine(4 + layout, 1, {}).empty() && ExportLine(-1 - layout, 1, {}).empty(),
               "a layout beyond the list");

    const bool keepsName = chosen.size() >= 4 && (chosen.ends_with(".Txt") || chosen.ends_with(".txt"));
    FUZZ_CHECK(FormattedExportPath(chosen) == (keepsName ? chosen : chosen + ".txt"),
               "the path of " + fuzz::Printable(chosen));

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    const std::string copy = scratch.path(kExportCopyName);
    const std::string output = scratch.path("export.txt");
    fuzz::WriteFileBytes(output, "earlier");
    if (noTickets) {
        try {
            ExportTickets(ticketsFile, copy, layout, output);
            FUZZ_CHECK(false, "a missing tickets file was exported");
        } catch (const FileError& e) {
            FUZZ_CHECK(std::string(e.what()) == "Can't copy the tickets file!",
                       std::string("refused with ") + e.what());
        }
        FUZZ_CHECK(fuzz::ReadFileBytes(output) == "earlier", "a refused export changed the output");
        FUZZ_CHECK(scratch.files() == std::vector<std::string>{"export.txt"}, "a refused export left a file");
        return 0;
    }
    fuzz::WriteFileBytes(ticketsFile, bytes);
    ExportTickets(ticketsFile, copy, layout, output);
    FUZZ_CHECK(fuzz::ReadFileBytes(copy) == bytes, "the copy differs from the tickets file");
    FUZZ_CHECK(fuzz::ReadFileBytes(output) == expected, "the export file differs from the text");
    FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == bytes, "the export changed the tickets file");
    const auto files = scratch.files();
    FUZZ_CHECK((std::set<std::string>(files.begin(), files.end()) ==
                std::set<std::string>{"Tickets.Txt", kExportCopyName, "export.txt"}),
               "the folder holds " + std::to_string(files.size()) + " files");
    return 0;
}
