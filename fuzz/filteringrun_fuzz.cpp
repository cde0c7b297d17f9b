// The filtering run over any tickets file, against a small reference run: a
// plain reading of the file, the filters measured by hand (odd count, sum,
// largest number, a kind without a test, the first number, must-contain
// items, past drawings), the logic rule, and the bytes the run writes: every
// tested ticket with its tag letters and page marks laid anew, the rest as it
// was. The counts and hits agree; a file that cannot be tested (a number text
// too long, a ticket too short for its test, no file) is refused as
// documented and stays as it was; no scratch file is left.
//   input: an options byte (bit 0-1: threads - 1; bits 2 and 5 both: a large
//   generated file; bit 3: abort after the first block; bit 4: no file), a logic byte,
//   a filters count byte and each filter's bytes, then the file's bytes.
#include "filtering/filteringrun.h"
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

#include <algorithm>
#include <climits>

namespace {

// Each measure is mapped through kKindOf, in the same order, to the kind number that TestPasses
// switches on: 1, 6, 15, 40, 41, 27 and 38. Reordering either list breaks that pairing.
enum Measure { kOdd, kSum, kLargest, kNoTest, kFirstNumber, kMustContain, kPastDrawings, kMeasures };
const int kKindOf[] = {1, 6, 15, 40, 41, 27, 38};

// Bits 0 to 6 give positions 1 to 7, and bit 7 gives 0, which no ticket holds. For example, mask
// 0x85 gives {1, 3, 0}.
IntList PositionsOf(std::uint8_t mask) {
    IntList positions;
    for (int p = 0; p < 8; ++p)
        if (mask & (1 << p)) positions.push_back(p == 7 ? 0 : p + 1);  // 0: a position no ticket has
    return positions;
}

// Reads a count from 0 to most, then that many values from 0 to high. Duplicates are possible.
IntList SmallNumbers(fuzz::FuzzInput& input, int most, int high) {
    IntList numbers;
    for (int n = input.pick(0, most); n > 0; --n) numbers.push_back(input.pick(0, high));
    return numbers;
}

// Choices 0 and 1 give the AND and OR rules. Choices 2 to 5 give a list of up to three counts from
// 0 to 6, read as the allowed numbers of satisfied members.
IntList RuleOf(fuzz::FuzzInput& input) {
    const int choice = input.pick(0, 5);
    if (choice == 0) return {LogicAnd};
    if (choice == 1) return {LogicOr};
    return SmallNumbers(input, 3, 6);
}

// b % kMeasures chooses the measure and bit 4 chooses holdRemove. Must-contain reads 1 to 3 items,
// each with numbers and positions, then its item rule. Past drawings reads up to 3 drawings and
// one set of positions. Every other measure reads positions and allowed values, which go up to 40
// for the sum and 9 otherwise.
TFilters_Structure FilterOf(fuzz::FuzzInput& input) {
    TFilters_Structure f;
    const std::uint8_t b = input.byte();
    const auto measure = static_cast<Measure>(b % kMeasures);
    f.kind = kKindOf[measure];
    f.holdRemove = (b >> 4) & 1;
    f.caption = "filter " + std::to_string(f.kind);
    if (measure == kMustContain) {
        for (int items = input.pick(1, 3); items > 0; --items) {
            f.itemNumbers.push_back(SmallNumbers(input, 2, 9));
            f.itemPositions.push_back(PositionsOf(input.byte()));
        }
        f.itemLogic = RuleOf(input);
    } else if (measure == kPastDrawings) {
        for (int drawings = input.pick(0, 3); drawings > 0; --drawings)
            f.itemNumbers.push_back(SmallNumbers(input, 4, 9));
        f.positions = PositionsOf(input.byte());
    } else {
        f.positions = PositionsOf(input.byte());
        f.allowedValues = SmallNumbers(input, 3, measure == kSum ? 40 : 9);
    }
    return f;
}

// ---------------------------------------------------------------- the reference run

struct TicketFailure {};  // a ticket too short for the first-number test

// A measure passes only if it appears in the list, so an empty list never passes.
bool Allowed(const IntList& values, long long measure) {
    return std::find(values.begin(), values.end(), measure) != values.end();
}

// Skips positions outside 1 to the ticket's length, including 0, and keeps both order and repeats.
// For example, ticket {4, 7} with positions {2, 3, 2} gives {7, 7}.
IntList Picked(const IntList& ticket, const IntList& positions) {
    IntList out;
    for (const int p : positions)
        if (p >= 1 && static_cast<size_t>(p) <= ticket.size()) out.push_back(ticket[static_cast<size_t>(p) - 1]);
    return out;
}

// The single-element AND and OR lists compare against the member count. Any other list names
// allowed counts; for example, rule {0, 2} with two of three filters satisfied is met.
bool RuleMet(long long satisfied, long long members, const IntList& rule) {
    if (rule == IntList{LogicAnd}) return satisfied == members;
    if (rule == IntList{LogicOr}) return satisfied > 0;
    return Allowed(rule, satisfied);
}

bool TestPasses(const TFilters_Structure& f, const IntList& ticket) {
    const IntList at = Picked(ticket, f.positions);
    switch (f.kind) {
        // Counts the odd picked numbers; for example, {3, 4, 5} gives 2.
        case 1: return Allowed(f.allowedValues, std::count_if(at.begin(), at.end(), [](int n) { return n % 2 != 0; }));
        case 6: {
            long long sum = 0;
            for (const int n : at) sum += n;
            return Allowed(f.allowedValues, sum);
        }
        // A ticket with no picked number fails the largest-number test.
        case 15: return !at.empty() && Allowed(f.allowedValues, *std::max_element(at.begin(), at.end()));
        // Looks only at the ticket's first number, whatever the positions. Empty allowed values
        // fail before the length test, so an empty ticket throws only when some value is allowed.
        case 41:
            if (f.allowedValues.empty()) return false;
            if (ticket.empty()) throw TicketFailure{};
            return Allowed(f.allowedValues, ticket[0]);
        // An item passes when all its numbers are among the numbers at its positions, so an item
        // with no numbers always passes. The count of passing items is then judged by the item
        // rule against the number of items.
        case 27: {
            long long passing = 0;
            for (size_t j = 0; j < f.itemNumbers.size(); ++j) {
                const IntList itemPicked = Picked(ticket, f.itemPositions[j]);
                passing += std::all_of(f.itemNumbers[j].begin(), f.itemNumbers[j].end(), [&](int n) {
                    return std::find(itemPicked.begin(), itemPicked.end(), n) != itemPicked.end();
                });
            }
            return RuleMet(passing, static_cast<long long>(f.itemNumbers.size()), f.itemLogic);
        }
        // The ticket fails if any drawing agrees with it at every chosen position. A position of
        // 0, or one beyond either list, breaks the agreement. With no positions every drawing
        // agrees, so any drawing rejects; with no drawings the ticket passes.
        case 38:
            for (const IntList& drawing : f.itemNumbers) {
                bool same = true;
                for (const int p : f.positions) {
                    const auto i = static_cast<size_t>(p);
                    same =
                        same && p >= 1 && i <= ticket.size() && i <= drawing.size() && ticket[i - 1] == drawing[i - 1];
                }
                if (same) return false;
            }
            return true;
        default: return false;  // no test: never satisfied
    }
}

// Tag letters t and y and page marks p are left out of a ticket's bytes, because the run lays them
// anew.
bool IsSeparator(char c) { return c == 'k' || c == ' ' || c == '\r'; }
bool IsDropped(char c) { return c == 't' || c == 'y' || c == 'p'; }

// A number text (characters between separators, tags, page marks, LF and NUL
// not counted) longer than the run reads.
bool TooLongNumber(std::string_view bytes) {
    // The length restarts at each separator. The test is true as soon as one number text exceeds
    // kMaxNumberText counted characters.
    int length = 0;
    for (const char c : bytes) {
        if (IsSeparator(c)) length = 0;
        else if (!IsDropped(c) && c != '\n' && c != '\0' && ++length > kMaxNumberText) return true;
    }
    return false;
}

// Damaged stands for TicketsFileDamaged. TicketError stands for std::out_of_range or
// std::runtime_error naming a ticket.
enum class Failure { None, Damaged, TicketError };

// end stays NothingToTest only for an empty file.
struct ReferenceRun {
    Failure failure = Failure::None;
    long long failingTicket = 0;  // 1-based
    std::string bytes;
    FilteringEnd end = FilteringEnd::NothingToTest;
    long long read = 0, filteredOut = 0;
    std::vector<long long> hits;
};

// A failed run expects the file to stay as it was, so no bytes are built.
ReferenceRun Failed(Failure failure, long long ticket = 0) {
    ReferenceRun r;
    r.failure = failure;
    r.failingTicket = ticket;
    return r;
}

// Walks the parsed tickets alongside the 'w' ending each one in the raw bytes. An abortAfter of -1
// never aborts. Once abortAfter tickets are tested, the remaining tickets are copied with their
// tags but without page marks. A tested ticket loses its old tags and marks and gains "tw" if it
// passes or "yw" if not.
ReferenceRun RunByReference(const std::string& file, const TFiltersList& filters, const IntList& rule,
                            long long abortAfter) {
    ReferenceRun r;
    r.hits.assign(filters.size(), 0);
    if (file.empty()) return r;
    const auto tickets = ticketsreference::ReferenceRead(file, false);
    size_t start = 0;
    long long ordinal = 0;
    bool aborted = false;
    for (const auto& t : tickets) {
        const size_t w = file.find('w', start);
        const std::string_view bytes(file.data() + start, w - start);
        ++ordinal;
        // The abort is checked before testing, so exactly abortAfter tickets are tested.
        if (aborted || (abortAfter >= 0 && r.read == abortAfter)) {
            aborted = true;
            for (const char c : file.substr(start, w + 1 - start))
                if (c != 'p') r.bytes += c;
        } else {
            // Only tested bytes are checked for a too-long number; aborted bytes are copied
            // untested.
            if (TooLongNumber(bytes)) return Failed(Failure::Damaged);
            const IntList ticket(t.numbers.begin(), t.numbers.end());
            long long satisfied = 0;
            for (size_t f = 0; f < filters.size(); ++f) {
                bool passes = false;
                try {
                    passes = TestPasses(filters[f], ticket);
                } catch (const TicketFailure&) {
                    return Failed(Failure::TicketError, ordinal);
                }
                // A kind without a test is never satisfied, whatever its HoldRemove.
                if (filters[f].kind != 40 && passes == (filters[f].holdRemove == 1)) {
                    ++satisfied;
                    ++r.hits[f];
                }
            }
            // With no filters, AND is met (0 of 0) and OR is not.
            const bool passed = RuleMet(satisfied, static_cast<long long>(filters.size()), rule);
            for (const char c : bytes)
                if (!IsDropped(c)) r.bytes += c;
            r.bytes += passed ? "tw" : "yw";
            ++r.read;
            if (!passed) ++r.filteredOut;
        }
        // Page marks count every ticket, tested or not, after each kTicketsPerPage-th one.
        if (ordinal % kTicketsPerPage == 0) r.bytes += 'p';
        start = w + 1;
    }
    // Bytes after the last 'w' are kept without tags or marks, and are checked only when the run
    // did not abort.
    const std::string_view rest(file.data() + start, file.size() - start);
    if (!aborted && TooLongNumber(rest)) return Failed(Failure::Damaged);
    for (const char c : rest)
        if (aborted ? c != 'p' : !IsDropped(c)) r.bytes += c;
    // A closing mark ends a partial last page. A file with no ticket gets none, since 0 is a
    // multiple of the page size.
    if (ordinal % kTicketsPerPage != 0) r.bytes += 'p';
    r.end = aborted ? FilteringEnd::Aborted : FilteringEnd::Finished;
    return r;
}

std::string Describe(const TFiltersList& filters, const IntList& rule) {
    std::string s = "rule {" + JoinNumbers(rule) + "}, filters:";
    for (const auto& f : filters) {
        s += " [kind " + std::to_string(f.kind) + " hold " + std::to_string(f.holdRemove) + " positions {" +
             JoinNumbers(f.positions) + "} allowed {" + JoinNumbers(f.allowedValues) + "} items " +
             std::to_string(f.itemNumbers.size()) + " item logic {" + JoinNumbers(f.itemLogic) + "}]";
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    // Gives one to four threads.
    const unsigned threads = 1 + (options & 3);
    const bool large = (options & 0x24) == 0x24;  // one input in four: they take long
    // An early abort is only tried with a single thread.
    const bool abortEarly = (options & 8) && threads == 1;
    const bool noFile = options & 16;

    FilteringSnapshot snapshot;
    snapshot.logicRule = RuleOf(input);
    for (int n = input.pick(0, 5); n > 0; --n) snapshot.filters.push_back(FilterOf(input));
    std::string file = input.rest();
    // The seed is doubled until it reaches 3000 bytes; for example, "seed" grows from 4 to 4096
    // bytes. The generated tickets are put before the fuzzed bytes.
    if (large) {
        std::string seed = file.empty() ? std::string("seed") : file;
        while (seed.size() < 3000) seed += seed;
        file = fuzz::GeneratedTicketsBytes(seed, 120000) + file;
    }

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    snapshot.lottery.ticketsFile = scratch.path("Tickets.Txt");
    snapshot.lottery.matchCount = 4;
    if (!noFile) fuzz::WriteFileBytes(snapshot.lottery.ticketsFile, file);

    // Set by the block callback and passed to the run, which then ends as Aborted.
    std::atomic<bool> abortRequested{false};
    FilteringOptions runOptions;
    runOptions.threads = threads;
    if (abortEarly) runOptions.afterTicketBlock = [&] { abortRequested = true; };
    const std::string context = Describe(snapshot.filters, snapshot.logicRule) + ", " + std::to_string(threads) +
                                " threads" + (abortEarly ? ", aborted after a block" : "") + ", file " +
                                fuzz::Printable(file);

    const std::vector<std::string> filesBefore = scratch.files();
    // Without a tickets file, the run must throw FileError and create nothing.
    if (noFile) {
        bool refused = false;
        try {
            RunFiltering(snapshot, abortRequested, runOptions);
        } catch (const FileError&) {
            refused = true;
        }
        FUZZ_CHECK(refused && scratch.files().empty(), "a run without a tickets file: " + context);
        return 0;
    }

    // The reference is computed before the run, because the run rewrites the file.
    const ReferenceRun expected =
        RunByReference(file, snapshot.filters, snapshot.logicRule, abortEarly ? kTicketBlock : -1);
    FilteringResult result;
    Failure failure = Failure::None;
    std::string message;
    try {
        result = RunFiltering(snapshot, abortRequested, runOptions);
    } catch (const TicketsFileDamaged& e) {
        failure = Failure::Damaged;
        message = e.what();
    } catch (const std::out_of_range& e) {
        failure = Failure::TicketError;
        message = e.what();
    } catch (const std::runtime_error& e) {
        failure = Failure::TicketError;
        message = e.what();
    }
    // The run may leave only the files that were there before it.
    FUZZ_CHECK(scratch.files() == filesBefore, "a scratch file was left: " + context);
    FUZZ_CHECK(failure == expected.failure, "run failure " + std::to_string(static_cast<int>(failure)) + " (" +
                                                message + "), expected " +
                                                std::to_string(static_cast<int>(expected.failure)) + ": " + context);
    const std::string now = fuzz::ReadFileBytes(snapshot.lottery.ticketsFile);
    // A failed run must leave the file untouched. A ticket error's message must start with "Ticket
    // N (", where N is the reference's 1-based ordinal.
    if (failure != Failure::None) {
        FUZZ_CHECK(now == file, "a refused run changed the tickets file: " + context);
        if (failure == Failure::TicketError) {
            const std::string start = "Ticket " + std::to_string(expected.failingTicket) + " (";
            FUZZ_CHECK(message.starts_with(start), "the failure names another ticket: " + message + "; " + context);
        }
        return 0;
    }
    FUZZ_CHECK(result.end == expected.end, "the run ended otherwise: " + context);
    // A file with nothing to test must stay as it was.
    if (expected.end == FilteringEnd::NothingToTest) {
        FUZZ_CHECK(now == file, "an empty file was changed");
        return 0;
    }
    FUZZ_CHECK(now == expected.bytes, "the run wrote " + fuzz::Printable(now) + ", expected " +
                                          fuzz::Printable(expected.bytes) + ": " + context);
    FUZZ_CHECK(result.ticketsRead == expected.read && result.ticketsFilteredOut == expected.filteredOut,
               "counted " + std::to_string(result.ticketsRead) + " read and " +
                   std::to_string(result.ticketsFilteredOut) + " filtered out, expected " +
                   std::to_string(expected.read) + " and " + std::to_string(expected.filteredOut) + ": " + context);
    FUZZ_CHECK(result.filters.size() == snapshot.filters.size(), "the run's filters");
    for (size_t f = 0; f < snapshot.filters.size(); ++f) {
        // The reference count is clamped to INT_MAX before it is compared with the run's hits.
        FUZZ_CHECK(result.filters[f].hits == std::min<long long>(expected.hits[f], INT_MAX),
                   "filter " + std::to_string(f + 1) + " has " + std::to_string(result.filters[f].hits) +
                       " hits, expected " + std::to_string(expected.hits[f]) + ": " + context);
    }
    return 0;
}
