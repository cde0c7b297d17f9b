// Ticket text import and export, and the ".Tck" copies, against the plain
// reference reader and writer. The import gives one untagged ticket per line
// (any line end), one single-digit number per character of the trimmed line
// but its blanks, "0" for a character that is no digit; the three ways in give
// the same file. The export writes each ticket's numbers followed by a blank,
// one CR LF line per ticket; importing it again gives the file it came from
// when every number has one digit. A missing or empty tickets file fails
// the export as documented and leaves the text file as it was; a copy is
// byte-identical.
#include "fuzz/support/fuzzsupport.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/ticketsfile.h"

#include <algorithm>
#include <set>

namespace {

using ticketsreference::RefWritten;

std::string ReferenceImport(const std::string& text) {
    std::vector<RefWritten> tickets;
    for (const std::string& line : fuzz::ReferenceLines(text)) {
        RefWritten ticket;
        for (const char c : fuzz::ReferenceTrim(line))
            if (c != ' ') ticket.numbers.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
        tickets.push_back(ticket);
    }
    return ticketsreference::ReferenceWrite(tickets);
}

std::string ReferenceExport(const std::string& ticketBytes) {
    std::string text;
    for (const auto& t : ticketsreference::ReferenceRead(ticketBytes, false)) {
        for (const long long n : t.numbers) text += std::to_string(n) + " ";
        text += "\r\n";
    }
    return text;
}

void CheckImport(const std::string& text) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get();
    const std::string textFile = scratch.path("import.Txt");
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    fuzz::WriteFileBytes(textFile, text);
    fuzz::WriteFileBytes(ticketsFile, "old");
    const std::string expected = ReferenceImport(text);

    TextToTicketsFile(textFile, ticketsFile);
    const std::string imported = fuzz::ReadFileBytes(ticketsFile);
    FUZZ_CHECK(imported == expected, "import of " + fuzz::Printable(text) + "\n    wrote    " +
                                         fuzz::Printable(imported) + "\n    expected " + fuzz::Printable(expected));
    TicketTextToTicketsFile(text, ticketsFile);
    FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == expected, "text in memory imports otherwise");
    TicketLinesToTicketsFile(SplitLines(text), ticketsFile);
    FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == expected, "lines import otherwise");

    // Imported tickets are single digits: export and import again change nothing.
    const std::string exportFile = scratch.path("export.Txt");
    if (!expected.empty()) {
        TicketsFileToText(ticketsFile, exportFile);
        TextToTicketsFile(exportFile, ticketsFile);
        FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == expected, "export and import again of " +
                                                                     fuzz::Printable(expected) + " gave " +
                                                                     fuzz::Printable(fuzz::ReadFileBytes(ticketsFile)));
    }

    // An import whose text file cannot be read keeps the old tickets file.
    fuzz::WriteFileBytes(ticketsFile, expected);
    try {
        TextToTicketsFile(scratch.path("missing.Txt"), ticketsFile);
        FUZZ_CHECK(false, "a missing text file was imported");
    } catch (const FileError&) {
    }
    FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == expected, "a failed import changed the tickets file");
}

void CheckExport(const std::string& ticketBytes) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get();
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    const std::string textFile = scratch.path("export.Txt");
    fuzz::WriteFileBytes(ticketsFile, ticketBytes);
    fuzz::WriteFileBytes(textFile, "earlier text");
    try {
        TicketsFileToText(ticketsFile, textFile);
        FUZZ_CHECK(!ticketBytes.empty(), "an empty tickets file was exported");
        const std::string text = fuzz::ReadFileBytes(textFile);
        const std::string expected = ReferenceExport(ticketBytes);
        FUZZ_CHECK(text == expected, "export of " + fuzz::Printable(ticketBytes) + "\n    wrote    " +
                                         fuzz::Printable(text) + "\n    expected " + fuzz::Printable(expected));
    } catch (const FileError& e) {
        FUZZ_CHECK(
            ticketBytes.empty() && std::string(e.what()) == "Read File Error! (" + ticketsFile + ": the file is empty)",
            "export of " + fuzz::Printable(ticketBytes) + " failed: " + e.what());
        FUZZ_CHECK(fuzz::ReadFileBytes(textFile) == "earlier text", "a failed export changed the text file");
    }
}

void CheckCopies(const std::string& bytes, const std::string& chosenName) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get();
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    fuzz::WriteFileBytes(ticketsFile, bytes);
    const std::string saved = SaveTicketsFileCopy(ticketsFile, scratch.path(chosenName));
    const std::string expectedName = chosenName.size() >= 4 && chosenName.compare(chosenName.size() - 4, 4, ".Tck") == 0
                                         ? chosenName
                                         : chosenName + ".Tck";
    FUZZ_CHECK(saved == scratch.path(expectedName), "saved as " + saved);
    FUZZ_CHECK(fuzz::ReadFileBytes(saved) == bytes, "the saved copy differs");
    fuzz::WriteFileBytes(ticketsFile, "other");
    CopyTicketsFile(saved, ticketsFile);
    FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == bytes, "the loaded copy differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const bool asTickets = input.flag();
    std::string chosenName = input.part();
    std::replace(chosenName.begin(), chosenName.end(), '/', '_');
    std::replace(chosenName.begin(), chosenName.end(), '\0', '_');
    if (chosenName.empty() || chosenName == "." || chosenName == "..") chosenName = "saved";
    chosenName = chosenName.substr(0, 100);
    const std::string bytes = input.rest();

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    std::set<std::string> expectedFiles{"Tickets.Txt", "export.Txt"};
    if (asTickets) {
        CheckExport(bytes);
        CheckCopies(bytes, chosenName);
        expectedFiles.insert(FileNamePart(WithSaveExtension(chosenName, kTckExtension)));
    } else {
        CheckImport(bytes);
        expectedFiles.insert("import.Txt");
        if (ReferenceImport(bytes).empty()) expectedFiles.erase("export.Txt");
    }
    // Nothing else, such as a rewrite's new file that was never renamed.
    const std::vector<std::string> files = scratch.files();
    FUZZ_CHECK(std::set<std::string>(files.begin(), files.end()) == expectedFiles,
               "the folder holds " + std::to_string(files.size()) + " files, the first " +
                   fuzz::Printable(files.empty() ? "" : files.front()));
    return 0;
}
