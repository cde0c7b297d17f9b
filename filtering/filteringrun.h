#pragma once
// One filtering run: tests every ticket of the tickets file against the
// filters of a snapshot, tags each "t" (passed) or "y" (filtered out), lays the
// page marks anew, and replaces the tickets file with the result at the end.
//
// The new file is written beside the tickets file and renamed over it only
// when it is complete, so a failure, a crash or a kill leaves the old file or
// the complete new one. Every byte of a ticket but its tag letters and the page
// marks is copied as it stands; bytes after the last ticket end are copied too
// but form no ticket. An abort keeps every ticket: those tested before it get
// their new tags, every later one keeps its bytes and its old tag.
//
// The file may be split into ranges of whole tickets tested on several
// threads; the output and the counts are the same as with one. A file with a
// ticket longer than the readers hold (TicketsReadingSizes) is tested on one
// thread, front to back in pieces: no file makes the run hold more than a
// bounded part of it.
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lottery.h"
#include "filtering/filterrecord.h"

// What a run works on, copied when it starts.
struct FilteringSnapshot {
    TFiltersList filters;  // the checked conditions, in their order
    IntList logicRule;     // the run's logical condition, already parsed
    Lottery lottery;       // ticketsFile, fromNumber, matchCount, lastDrawnNumbers
};

enum class FilteringEnd {
    Finished,       // every ticket tested; the report belongs to this run
    Aborted,        // stopped at a ticket end; no report
    NothingToTest,  // the tickets file is empty: left alone, no report
};

struct FilteringResult {
    FilteringEnd end = FilteringEnd::NothingToTest;
    long long ticketsRead = 0;         // tickets tested
    long long ticketsFilteredOut = 0;  // of them, tagged "y"
    TFiltersList filters;              // the run's copy of the filters, Hits counted
};

struct FilteringOptions {
    unsigned threads = 0;  // 0: as many as the machine has cores
    // Called from the testing thread after every block of tickets it has tested.
    std::function<void()> afterTicketBlock;
    // Every ticket read byte by byte, without the one-step reading of the
    // tickets laid out as the writers lay them out: the same outcome, slower
    // (the tests hold the two against each other).
    bool byteByByte = false;
};

// A number text in the tickets file longer than any number the program writes.
class TicketsFileDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tickets tested between two calls of FilteringOptions::afterTicketBlock.
constexpr long long kTicketBlock = 4096;
// Longest number text (characters between separators) a ticket may hold.
constexpr int kMaxNumberText = 3;

// Runs the filters over the tickets file, under the switch lock
// (platform/switchlock.h). `abortRequested` is read at every ticket end.
// Throws FileError while another copy of the program holds that lock, when
// the tickets file cannot be read or the new one cannot be written,
// TicketsFileDamaged for a number text longer than kMaxNumberText, and
// whatever a test raises (std::out_of_range for a digit test on a too short
// ticket, naming the ticket); the tickets file is then left as it was.
FilteringResult RunFiltering(const FilteringSnapshot& snapshot, const std::atomic<bool>& abortRequested,
                             const FilteringOptions& options = {});
