// The drawings file and the parsed history: the file's lines are its lines
// under every line end; each line's label and numbers text split at its first
// blank; each line's numbers are those the number-list parser gives its
// trimmed numbers text, or the line is bad with that parser's message; the
// strict reading refuses what the parser refuses of the untrimmed text; and
// the last drawings become tickets as the past-drawings command reads them.
#include "core/drawinghistory.h"
#include "core/drawingsfile.h"
#include "core/numberlist.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"
#include "support/ticketsreference.h"
#include "tickets/pastdrawings.h"
#include "tickets/ticketsfile.h"

namespace {

using Parse = fuzz::NumberListReading;
Parse ReferenceReading(const std::string& text) { return fuzz::ReadNumberListText(text); }

std::string SpanText(std::span<const int> numbers) { return JoinNumbers(IntList(numbers.begin(), numbers.end())); }

void CheckLine(const DrawingHistory& history, std::size_t i, const std::string& line) {
    const std::size_t blank = line.find(' ');
    const std::string label = blank == std::string::npos ? "" : line.substr(0, blank);
    const std::string numbersText = blank == std::string::npos ? line : line.substr(blank + 1);
    const std::string where = "line " + std::to_string(i) + " " + fuzz::Printable(line);
    FUZZ_CHECK(history.line(i) == line, where + " kept as " + fuzz::Printable(history.line(i)));
    FUZZ_CHECK(history.label(i) == label && DrawingLabel(line) == label, where + ": label");
    FUZZ_CHECK(history.numbersText(i) == numbersText && DrawingNumbersText(line) == numbersText,
               where + ": numbers text");

    const std::string trimmed = fuzz::ReferenceTrim(numbersText);
    FUZZ_CHECK(history.padded(i) == (trimmed.size() != numbersText.size()), where + ": padded");
    const Parse loose = ReferenceReading(trimmed);
    FUZZ_CHECK(history.ok(i) == !loose.refused, where + ": ok() " + std::to_string(history.ok(i)));
    if (loose.refused) {
        FUZZ_CHECK(history.error(i) == loose.message, where + ": " + history.error(i) + " instead of " + loose.message);
        FUZZ_CHECK(history.numbers(i).empty(), where + ": a bad line has numbers");
        try {
            history.numbersOrThrow(i);
            FUZZ_CHECK(false, where + ": numbersOrThrow() of a bad line did not throw");
        } catch (const ConvertError& e) {
            // what() ends at the first NUL byte of the placed line.
            FUZZ_CHECK(history.placed(loose.message, i).c_str() == std::string(e.what()),
                       where + ": numbersOrThrow() " + e.what());
        }
    } else {
        FUZZ_CHECK(history.error(i).empty(), where + ": a good line has an error");
        FUZZ_CHECK(SpanText(history.numbers(i)) == JoinNumbers(loose.numbers),
                   where + ": numbers " + SpanText(history.numbers(i)) + ", expected " + JoinNumbers(loose.numbers));
    }

    const Parse strict = ReferenceReading(numbersText);
    try {
        const auto numbers = history.numbersStrict(i);
        FUZZ_CHECK(!strict.refused && SpanText(numbers) == JoinNumbers(strict.numbers), where + ": numbersStrict()");
    } catch (const ConvertError& e) {
        FUZZ_CHECK(strict.refused && history.placed(strict.message, i).c_str() == std::string(e.what()),
                   where + ": numbersStrict() refused with " + e.what() + ", expected " +
                       (strict.refused ? strict.message : "numbers"));
    }
    const Parse direct = [&] {
        try {
            return Parse{false, "", DrawingNumbers(line)};
        } catch (const ConvertError& e) {
            return Parse{true, e.what(), {}};
        }
    }();
    FUZZ_CHECK(direct.refused == strict.refused && direct.message == strict.message && direct.numbers == strict.numbers,
               where + ": DrawingNumbers()");
}

// The last `count` lines as tickets: every line when `count` is the "all"
// item or not smaller than the number of lines.
void CheckPastDrawings(const std::string& drawingsFile, const std::vector<std::string>& lines, int count) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get();
    const std::string ticketsFile = scratch.path("Tickets.Txt");
    FUZZ_CHECK(DrawingsToTicketsFile(drawingsFile, ticketsFile, count), "the drawings file is there");
    std::size_t first = 0;
    if (count != kAllDrawings && count >= 0 && static_cast<std::size_t>(count) < lines.size())
        first = lines.size() - static_cast<std::size_t>(count);
    std::vector<ticketsreference::RefWritten> expected;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::string trimmed = fuzz::ReferenceTrim(lines[i]);
        const std::size_t blank = trimmed.find(' ');
        ticketsreference::RefWritten ticket;
        for (const char c : fuzz::ReferenceTrim(blank == std::string::npos ? trimmed : trimmed.substr(blank + 1)))
            if (c != ' ') ticket.numbers.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
        expected.push_back(ticket);
    }
    const std::string written = fuzz::ReadFileBytes(ticketsFile);
    FUZZ_CHECK(written == ticketsreference::ReferenceWrite(expected),
               "last " + std::to_string(count) + " drawings as tickets: " + fuzz::Printable(written));
    FUZZ_CHECK(scratch.files() == (std::vector<std::string>{"Drawings.Txt", "Tickets.Txt"}), "a scratch file was left");
}

// The numbers of the lines that parse, line by line, as far as the history's bound.
std::size_t NumbersUpToTheBound(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t blank = lines[i].find(' ');
        const Parse read =
            ReferenceReading(fuzz::ReferenceTrim(blank == std::string::npos ? lines[i] : lines[i].substr(blank + 1)));
        if (!read.refused) total += read.numbers.size();
        if (total > kMaxDrawingNumbers) break;
    }
    return total;
}

// A file whose lines give more numbers than the bound is refused whole, with
// the message that names the bound and the file; true when it was.
bool RefusedPastTheBound(const std::string& path, const std::vector<std::string>& lines) {
    const bool past = NumbersUpToTheBound(lines) > kMaxDrawingNumbers;
    try {
        DrawingHistory::read(path);
    } catch (const ConvertError& e) {
        const std::string message = e.what();
        FUZZ_CHECK(past, "refused within the bound: " + message);
        FUZZ_CHECK(message == TooManyNumbersMessage(path), message + " is not the message of the bound");
        return true;
    }
    FUZZ_CHECK(!past, "a file past the bound was read");
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const int pastCount = input.pick(-1, 12);
    const std::string bytes = input.rest();
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("Drawings.Txt");

    FUZZ_CHECK(ReadDrawingLines(path).empty() && DrawingHistory::read(path).empty(), "a missing file has drawings");
    fuzz::WriteFileBytes(path, bytes);

    const std::vector<std::string> lines = fuzz::ReferenceLines(bytes);
    FUZZ_CHECK(ReadDrawingLines(path) == lines, fuzz::Printable(bytes) + ": lines differ");
    if (RefusedPastTheBound(path, lines)) return 0;
    const DrawingHistory history = DrawingHistory::read(path);
    FUZZ_CHECK(history.size() == lines.size() && history.lines() == lines, fuzz::Printable(bytes) + ": history lines");
    std::size_t firstBad = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CheckLine(history, i, lines[i]);
        if (!history.ok(i) && firstBad == lines.size()) firstBad = i;
    }
    FUZZ_CHECK(history.firstBad(0, lines.size()) == firstBad, "firstBad()");
    CheckPastDrawings(path, lines, pastCount == 12 ? kAllDrawings : pastCount);
    return 0;
}
