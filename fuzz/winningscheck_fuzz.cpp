// The winnings check over any tickets file: the drawing text reads as its
// trimmed number list (or is refused as that list is); every ticket that the
// reference reader finds up to the first NUL or LF byte is tested with the
// single-ticket win test, and the scan hands on exactly the winners, numbered
// from 1, with their ordinals in the file and their numbers; the progress is
// told at every multiple of its step and once at the end; the count of
// checked tickets is the count of tickets. A winner's text is each number
// followed by a blank.
//   input: an options byte (bits 0-2: the game, 3 and 4 mostly; bit 3: a large
//   generated file; bits 4-5: the progress step), a bet type byte (an index
//   into the game's bet types, or beyond them the next part as the bet type),
//   the drawing text, then the tickets file's bytes.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "output/winningscheck.h"
#include "platform/convert.h"
#include "support/ticketsreference.h"

namespace {

struct Winner {
    long long winNumber, ordinal;
    std::vector<int> numbers;
    bool operator==(const Winner&) const = default;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const int games[] = {3, 4, 3, 4, 3, 4, 0, 5};
    const int game = games[options & 7];
    const bool generated = options & 8;
    const long long steps[] = {1, 3, 1000, kCheckProgressEvery};
    const long long step = steps[(options >> 4) & 3];
    const std::uint8_t betByte = input.byte();
    const std::vector<std::string> bets = BetTypeNames(game);
    const std::string bet = betByte < bets.size() * 40 ? bets[betByte % bets.size()] : input.part();
    const std::string drawingText = input.part();
    const std::string rest = input.rest();
    const std::string bytes = generated ? fuzz::GeneratedTicketsBytes(rest, 300000) : rest;

    const fuzz::NumberListReading reading = fuzz::ReadNumberListText(fuzz::ReferenceTrim(drawingText));
    IntList drawing;
    try {
        drawing = ParseCheckDrawing(drawingText);
        FUZZ_CHECK(!reading.refused,
                   "the drawing " + fuzz::Printable(drawingText) + " was read, not refused: " + reading.message);
    } catch (const ConvertError& e) {
        FUZZ_CHECK(reading.refused && reading.message == e.what(),
                   "the drawing " + fuzz::Printable(drawingText) + " was refused: " + e.what());
        return 0;
    }
    FUZZ_CHECK(drawing == reading.numbers, "the drawing " + fuzz::Printable(drawingText) + " reads otherwise");

    const std::string read = bytes.substr(0, bytes.find_first_of(std::string("\0\n", 2)));
    const auto tickets = ticketsreference::ReferenceRead(read, false);
    std::vector<Winner> expected;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const std::vector<int> numbers(tickets[i].numbers.begin(), tickets[i].numbers.end());
        if (MatchTicket(game, bet, drawing, numbers))
            expected.push_back({static_cast<long long>(expected.size()) + 1, static_cast<long long>(i) + 1, numbers});
    }

    const WinTest test(game, bet, drawing);
    std::vector<Winner> winners;
    std::vector<long long> progress;
    const CheckCounts counts = ScanWinningTickets(
        bytes, test,
        [&](const WinningTicket& w) {
            winners.push_back({w.winNumber, w.ordinal, std::vector<int>(w.numbers.begin(), w.numbers.end())});
            std::string text;
            for (const int n : w.numbers) text += std::to_string(n) + " ";
            FUZZ_CHECK(WinningTicketText(w.numbers) == text, "the text of a winner: " + WinningTicketText(w.numbers));
        },
        [&](long long read) { progress.push_back(read); }, step);

    const std::string what = "game " + std::to_string(game) + " " + fuzz::Printable(bet) + " drawing " +
                             fuzz::Printable(drawingText) + " over " + fuzz::Printable(bytes);
    const auto ticketCount = static_cast<long long>(tickets.size());
    FUZZ_CHECK(counts.tickets == ticketCount && CountCheckedTickets(bytes) == ticketCount,
               what + ": " + std::to_string(counts.tickets) + " tickets, expected " + std::to_string(ticketCount));
    FUZZ_CHECK(counts.winners == static_cast<long long>(expected.size()),
               what + ": " + std::to_string(counts.winners) + " winners, expected " + std::to_string(expected.size()));
    FUZZ_CHECK(winners == expected, what + ": the winners differ");
    std::vector<long long> expectedProgress;
    for (long long n = step; n <= ticketCount; n += step) expectedProgress.push_back(n);
    expectedProgress.push_back(ticketCount);
    FUZZ_CHECK(progress == expectedProgress, what + ": progress told " + std::to_string(progress.size()) + " times");
    return 0;
}
