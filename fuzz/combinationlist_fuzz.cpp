// The game's combination list and the SUM generation from it. A list file
// reads as its lines, untouched, each with the sum of the numbers of its
// trimmed text; the first line that is no number list refuses the list with
// that line's conversion message, and a missing list with FileError. The count
// and the lines of chosen sums are those of a plain filter over the lines; the
// SUM generation replaces the tickets file with those lines as untagged
// tickets of single digits (the text import's reading), or, when the list
// cannot be read, refuses before the tickets file is touched.
//   input: an options byte (bit 0: the game; bit 1: no list file), a count of
//   sums and a byte for each (sum - 5), then the list's bytes.
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"
#include "tickets/sumpage.h"

#include <algorithm>
#include <filesystem>

namespace {

std::string ImportedTickets(const std::vector<std::string>& lines) {
    std::vector<ticketsreference::RefWritten> tickets;
    for (const std::string& line : lines) {
        ticketsreference::RefWritten ticket;
        for (const char c : fuzz::ReferenceTrim(line))
            if (c != ' ') ticket.numbers.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
        tickets.push_back(ticket);
    }
    return ticketsreference::ReferenceWrite(tickets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const int game = options & 1;
    const bool noList = options & 2;
    IntList sums;
    for (int n = input.pick(0, 12); n > 0; --n) sums.push_back(input.byte() - 5);
    const std::string bytes = input.rest();

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string app = scratch.path("");
    std::filesystem::create_directory(app + "Data");
    const std::string listPath = CombinationListPath(app, game);
    FUZZ_CHECK(listPath == app + (game == 0 ? "Data/1000.Txt" : "Data/10000.Txt"), "the list path " + listPath);
    if (!noList) fuzz::WriteFileBytes(listPath, bytes);
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    fuzz::WriteFileBytes(ticketsFile, "earlier");

    // The reference reading: the lines, their sums, or the first refusal.
    const std::vector<std::string> lines = fuzz::ReferenceLines(bytes);
    std::vector<long long> lineSums;
    std::string refusal;
    for (const std::string& line : lines) {
        const fuzz::NumberListReading reading = fuzz::ReadNumberListText(fuzz::ReferenceTrim(line));
        if (reading.refused) {
            refusal = reading.message;
            break;
        }
        long long sum = 0;
        for (const int n : reading.numbers) sum += n;
        lineSums.push_back(sum);
    }
    const std::string what = "the list " + fuzz::Printable(bytes);

    try {
        const CombinationList list = ReadCombinationList(listPath);
        FUZZ_CHECK(!noList && refusal.empty(),
                   what + ": read, expected the refusal " + (noList ? "of no file" : refusal));
        FUZZ_CHECK(list.lines == lines && list.sums == lineSums, what + ": read otherwise");
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (std::find(sums.begin(), sums.end(), lineSums[i]) != sums.end()) kept.push_back(lines[i]);
        FUZZ_CHECK(LinesWithSums(list, sums) == kept, what + ": the lines of the sums differ");
        FUZZ_CHECK(CountCombinationsWithSums(list, sums) == static_cast<long long>(kept.size()),
                   what + ": the count differs");
        FUZZ_CHECK(SumTicketsToTicketsFile(app, game, sums, ticketsFile) == static_cast<long long>(kept.size()),
                   what + ": the generation count differs");
        FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == ImportedTickets(kept),
                   what + ": the tickets file " + fuzz::Printable(fuzz::ReadFileBytes(ticketsFile)));
    } catch (const ConvertError& e) {
        FUZZ_CHECK(!noList && e.what() == refusal, what + ": refused with " + e.what());
    } catch (const FileError&) {
        FUZZ_CHECK(noList, what + ": refused as a file that cannot be read");
    }
    if (noList || !refusal.empty()) {
        try {
            SumTicketsToTicketsFile(app, game, sums, ticketsFile);
            FUZZ_CHECK(false, what + ": generated from a list that cannot be read");
        } catch (const ConvertError&) {
        } catch (const FileError&) {
        }
        FUZZ_CHECK(fuzz::ReadFileBytes(ticketsFile) == "earlier",
                   what + ": a refused generation changed the tickets file");
    }
    return 0;
}
