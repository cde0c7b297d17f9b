#pragma once
// Ticket list transformations: the five rewrites of the tickets
// file and the display-free cores of their commands.
//
// Every rewrite reads the tickets file piece by piece (TicketsFilePieces:
// read(2) into one buffer, which beats a mapping's page faults) and streams
// the complete new file beside it; the old file is replaced (renamed over)
// only after the new one is complete. A failure at any point leaves the old
// tickets file as it was. There is no scratch file in the program folder or
// at a fixed path. Tickets of one-digit numbers as the writers write them
// are taken in one step each (the Pick 3 tickets), or many in one step (the
// Pick 4 tickets between two page marks); every other ticket goes by the
// reader rules, with the same result. A reduction that keeps few tickets
// passes the dropped ones without reading their numbers;
// duplicate removal reads the parts of a large file on several threads.
//
// Every rewrite holds the program folder's switch lock from before it reads
// the file (platform/switchlock.h): while another copy of the program holds
// it, FileError (kAnotherCopyAtWork) says so and nothing changes.
#include <optional>
#include <string>
#include <vector>

#include "ticketsview.h"

class Dataset;

// Numbers of every ticket in ascending order, each ticket keeping its tag.
// Throws FileError("Read File Error!") when the file is missing, empty or
// cannot be read.
void SortTicketNumbers(const std::string& ticketsFile);

// Drops every ticket in which a "y" occurs; the rest are written untagged.
// Throws FileError("Read File Error!").
void DeleteXTagTickets(const std::string& ticketsFile);

// Drops every ticket in which a "t" occurs; the rest (tagged, or without a tag
// letter) are written untagged. Throws FileError("Read FileError!").
void DeleteBlankTagTickets(const std::string& ticketsFile);

// The reduction box's items; the reduction takes one of the last six.
const std::vector<std::string>& ReductionItems();  // "100%", "80%", ..., "5%"

// Keeps, over the tickets of the whole file in file order, positions 1-8 / 1-5
// / 1-3 / 1-2 / 1 of every block of ten ("80%" / "50%" / "30%" / "20%" /
// "10%") or the 20th of every block of twenty ("5%"); survivors get their
// numbers sorted and keep their tag. Returns the number of survivors.
// Throws std::invalid_argument for another text (before touching anything) and
// FileError("Read File Error!") as above.
long long ReduceTickets(const std::string& ticketsFile, const std::string& reductionText);

// Keeps one ticket of every distinct number sequence (same numbers in the same
// order; tags play no part) and rewrites the tickets file with them in
// ascending byte order of their text ("1 2 3" < "12 3"), every ticket untagged.
// Returns the number of tickets dropped. Numbers stay whole: a two-digit
// number (a bonus number) is written back as it was, not split into digits.
// Throws FileError("Read File Error!").
long long RemoveDuplicateTickets(const std::string& ticketsFile);

// ---------------------------------------------------------------- commands

// "Array: Low->High": the sort, then the page reload of `currentPage` through
// the view's count `index` (its errors propagate after the rewrite). No new
// counters, no message.
void SortTicketsCommand(Dataset& query, const std::string& ticketsFile, int currentPage, TicketsPageIndex& index);

// "Delete 'x' Tag Tickets" (`tagged` true) and "Delete  ' ' Tag Tickets"
// (false): nothing (nullopt) when the `Tickets` table holds no row; otherwise
// the deletion, then the tickets view reload. A deletion error propagates
// before the table is touched.
std::optional<TicketsView> DeleteTagTicketsCommand(Dataset& query, const std::string& ticketsFile, bool tagged);

struct ReductionOutcome {
    // True when the reduction ran: then show `message` (caption "Tip"), set the
    // labels from `totalPages` and `ticketCount`, and disable the box and its
    // label. False for "100%" or fewer than 10 tickets: nothing is shown and the
    // box stays enabled.
    bool reduced = false;
    // The ticket count after the command: the count taken before the reduction when
    // it stopped for fewer than 10 tickets (the label is not updated then), the
    // new count when it ran; -1 for "100%" (the count unchanged).
    long long ticketCount = -1;
    long long totalPages = 0;
    std::string message;  // "After optimization, " + n + " lines are left!"
};

// The reduction box's change: "100%" stops; fewer than 10 tickets stop; else
// ReduceTickets, the page reload of `currentPage` (errors propagate), the
// recount and the message. The counts are those of the view's count `index`,
// which counts the file anew only when it changed.
ReductionOutcome ReductionCommand(Dataset& query, const std::string& ticketsFile, const std::string& reductionText,
                                  int currentPage, TicketsPageIndex& index);

struct DuplicatesOutcome {
    long long removed = 0;
    TicketsView view;
    std::string message;  // "Total Remove Duplicates: " + n + " lines!" (caption "Tip")
};

// "Remove Duplicates": RemoveDuplicateTickets, then the tickets view reload.
DuplicatesOutcome RemoveDuplicatesCommand(Dataset& query, const std::string& ticketsFile);
