// The rewrites of the tickets file against the plain reference reader and
// writer: the sort of each ticket's numbers, both tag deletions, every
// reduction, the duplicate removal and the rundown. Each gives exactly the
// bytes the rules give, or fails as documented and leaves the old file (and
// no other file) as it was.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"
#include "tickets/rundown.h"
#include "tickets/tickettransforms.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace {

using ticketsreference::RefTicket;
using ticketsreference::RefWritten;

// The input byte modulo kOperations picks the operation, so kOperations must stay last. kRundown
// is reached through the default branches of both switches below.
enum Operation { kSort, kDeleteTagged, kDeleteUntagged, kReduce, kDuplicates, kRundown, kOperations };

// Indexed by Operation when naming a failure, so the order must follow the enum's six operations.
const char* const kNames[] = {"sort", "delete tagged", "delete untagged", "reduce", "remove duplicates", "rundown"};

// A rewrite's result: either failed with the caught exception's text, or the count it returned (0
// for rewrites that return nothing).
struct Outcome {
    bool failed = false;
    std::string message;
    long long result = 0;
};

// Only these three exception types become a failed Outcome. Any other exception leaves
// LLVMFuzzerTestOneInput uncaught.
Outcome Run(const std::function<long long()>& rewrite) {
    try {
        return {false, "", rewrite()};
    } catch (const FileError& e) {
        return {true, e.what(), 0};
    } catch (const ConvertError& e) {
        return {true, e.what(), 0};
    } catch (const std::invalid_argument& e) {
        return {true, e.what(), 0};
    }
}

// Takes the vector by value so the reference ticket's own numbers keep their reading order.
std::vector<long long> Sorted(std::vector<long long> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What one reduction keeps: positions 1 to n of every ten, or the 20th of every twenty.
struct Reduction {
    std::string text;
    // Block 0 marks a text with no known reduction, so "100%" and "7%" expect the "Unknown
    // reduction" failure.
    int block = 10;
    // 0 means keep only the last position of each block rather than the first keepFirst.
    int keepFirst = 0;
};
// Example: "30%" over 25 tickets keeps tickets 1-3, 11-13 and 21-23 and returns 9. "5%" over 45
// tickets keeps tickets 20 and 40 and returns 2.
const Reduction kReductions[] = {{"80%", 10, 8}, {"50%", 10, 5}, {"30%", 10, 3}, {"20%", 10, 2},
                                 {"10%", 10, 1}, {"5%", 20, 0},  {"100%", 0, 0}, {"7%", 0, 0}};

struct Expected {
    bool fails = false;
    std::string message;
    std::vector<RefWritten> tickets;
    long long result = 0;
};

// Sort keeps each ticket's tag. Both deletions write the survivors untagged and drop tickets by
// hasY or hasT rather than by the tag in force. Rundown falls to default because ExpectedRundown
// covers it.
Expected ExpectedRewrite(Operation op, const std::vector<RefTicket>& tickets, const Reduction& reduction) {
    Expected e;
    switch (op) {
        case kSort:
            for (const auto& t : tickets) e.tickets.push_back({Sorted(t.numbers), t.tagged});
            break;
        case kDeleteTagged:
            for (const auto& t : tickets)
                if (!t.hasY) e.tickets.push_back({t.numbers, false});
            break;
        case kDeleteUntagged:
            for (const auto& t : tickets)
                if (!t.hasT) e.tickets.push_back({t.numbers, false});
            break;
        case kReduce:
            if (reduction.block == 0) return {true, "Unknown reduction \"" + reduction.text + "\"", {}, 0};
            for (std::size_t i = 0; i < tickets.size(); ++i) {
                // Example: with block 20, i = 19 gives position 20, the one "5%" keeps.
                const int position = static_cast<int>(i % reduction.block) + 1;
                const bool kept = reduction.keepFirst ? position <= reduction.keepFirst : position == reduction.block;
                if (kept) e.tickets.push_back({Sorted(tickets[i].numbers), tickets[i].tagged});
            }
            e.result = static_cast<long long>(e.tickets.size());
            break;
        case kDuplicates: {
            // The set both removes repeats and orders the written tickets by joined text as
            // strings, not by number.
            std::set<std::string> texts;
            for (const auto& t : tickets) texts.insert(ticketsreference::JoinRef(t.numbers));
            for (const auto& text : texts) {
                RefWritten w;
                std::size_t at = 0;
                // Splits the joined text back into numbers. For "12 3", the first pass reads 12
                // and moves to 3, and the second reads 3 with blank clamped to the text's end. An
                // empty text gives a ticket with no numbers.
                while (at < text.size()) {
                    const std::size_t blank = std::min(text.find(' ', at), text.size());
                    w.numbers.push_back(std::stoll(text.substr(at, blank - at)));
                    at = blank + 1;
                }
                e.tickets.push_back(w);
            }
            // Counts the tickets removed. For example, 5 tickets with 3 different texts return 2.
            e.result = static_cast<long long>(tickets.size() - texts.size());
            break;
        }
        default: break;
    }
    return e;
}

// The rundown's nine rows: row k adds k times the kind's offset to each picked digit, modulo 10.
Expected ExpectedRundown(int gameDigits, const std::vector<std::string>& picked, int kind) {
    // One row of offsets per kind. With kind 1 and digits 7 8 9, row k = 3 is (7+3)%10, (8+6)%10,
    // (9+9)%10, giving 0 4 8.
    static const int offsets[4][4] = {{1, 1, 1, 1}, {1, 2, 3, 4}, {3, 2, 1, 4}, {3, 1, 7, 2}};
    Expected e;
    e.fails = true;
    std::vector<int> digits;
    // Only the first gameDigits picks are converted, so extra picks are ignored whatever they
    // hold.
    for (std::size_t i = 0; i < picked.size() && i < static_cast<std::size_t>(std::max(gameDigits, 0)); ++i) {
        try {
            digits.push_back(StrToInt(picked[i]));
        } catch (const ConvertError&) {
            return e;
        }
    }
    // The input ranges 2 to 5 and -1 to 4 reach both sides of each of these bounds.
    if ((gameDigits != 3 && gameDigits != 4) || kind < 0 || kind > 3 ||
        digits.size() < static_cast<std::size_t>(gameDigits))
        return e;
    if (std::any_of(digits.begin(), digits.end(), [](int d) { return d < 0 || d > 9; })) return e;
    e.fails = false;
    for (int k = 1; k <= 9; ++k) {
        RefWritten row;
        for (int i = 0; i < gameDigits; ++i)
            row.numbers.push_back((digits[static_cast<std::size_t>(i)] + k * offsets[kind][i]) % 10);
        e.tickets.push_back(row);
    }
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    // Example: byte 13 gives 13 % 6 = 1, delete tagged.
    const auto op = static_cast<Operation>(input.byte() % kOperations);
    const int source = input.pick(0, 7);  // 0: missing file, 1: generated, else the input's bytes
    const Reduction& reduction = kReductions[input.pick(0, 7)];
    const int gameDigits = input.pick(2, 5);
    const int kind = input.pick(-1, 4);
    std::vector<std::string> picked;
    for (int i = input.pick(0, 5); i > 0; --i) picked.push_back(input.part());
    const std::string rest = input.rest();
    // The duplicate removal changes its way past 65,536 different tickets; the
    // others read every ticket alike, and a few thousand do for them.
    const std::string old = source == 1 ? fuzz::GeneratedTicketsBytes(rest, op == kDuplicates ? 70000 : 5000) : rest;

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("Tickets.Txt");
    if (source != 0) fuzz::WriteFileBytes(path, old);
    // Read with no tag in force at the start.
    const auto tickets = ticketsreference::ReferenceRead(old, false);

    Expected expected;
    Outcome got;
    switch (op) {
        case kSort:
            got = Run([&] {
                SortTicketNumbers(path);
                return 0LL;
            });
            break;
        case kDeleteTagged:
            got = Run([&] {
                DeleteXTagTickets(path);
                return 0LL;
            });
            break;
        case kDeleteUntagged:
            got = Run([&] {
                DeleteBlankTagTickets(path);
                return 0LL;
            });
            break;
        case kReduce: got = Run([&] { return static_cast<long long>(ReduceTickets(path, reduction.text)); }); break;
        case kDuplicates: got = Run([&] { return static_cast<long long>(RemoveDuplicateTickets(path)); }); break;
        default:
            got = Run([&] {
                BuildRundownTickets(gameDigits, picked, path, kind);
                return 0LL;
            });
            break;
    }
    if (op == kRundown) {
        expected = ExpectedRundown(gameDigits, picked, kind);
    } else {
        expected = ExpectedRewrite(op, tickets, reduction);
        // Only an expected success is replaced, so a reduction with an unknown text keeps its own
        // message. The expected text differs for the untagged deletion.
        if (!expected.fails && (source == 0 || old.empty())) {
            const std::string why = source == 0 ? "No such file or directory" : "the file is empty";
            expected = {true,
                        std::string(op == kDeleteUntagged ? "Read FileError!" : "Read File Error!") + " (" + path +
                            ": " + why + ")",
                        {},
                        0};
        }
    }

    const std::string what = std::string(kNames[op]) + " of " + fuzz::Printable(old);
    FUZZ_CHECK(got.failed == expected.fails, what + (got.failed ? " failed: " + got.message : " succeeded"));
    if (got.failed) {
        // Rundown failures carry an empty expected message, so for them only the fact of failing
        // is checked.
        if (!expected.message.empty() || op != kRundown)
            FUZZ_CHECK(got.message == expected.message, what + ": " + got.message + " instead of " + expected.message);
        // A failed rewrite must leave the old bytes, or no file when there was none.
        FUZZ_CHECK(source == 0 ? !fuzz::FileIsThere(path) : fuzz::ReadFileBytes(path) == old,
                   what + ": a failed rewrite changed the file");
    } else {
        const std::string written = fuzz::ReadFileBytes(path);
        // Compared byte for byte, so ReferenceWrite fixes the exact layout the rewrite must write.
        const std::string expectedBytes = ticketsreference::ReferenceWrite(expected.tickets);
        FUZZ_CHECK(written == expectedBytes, what + "\n    wrote    " + fuzz::Printable(written, 400) +
                                                 "\n    expected " + fuzz::Printable(expectedBytes, 400));
        FUZZ_CHECK(got.result == expected.result, what + ": returned " + std::to_string(got.result) + " instead of " +
                                                      std::to_string(expected.result));
    }
    // An empty folder is accepted because a missing source file may stay missing. Any leftover new
    // or temporary file fails.
    const std::vector<std::string> files = scratch.files();
    FUZZ_CHECK(files.empty() || files == std::vector<std::string>{"Tickets.Txt"}, what + ": a scratch file was left");
    return 0;
}
