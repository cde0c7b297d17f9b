#pragma once
// The winnings check over the tickets file: every ticket is tested against one
// drawing under one bet type, and the winners go into the result table
// `CheckWinning` (win number, the ticket's ordinal in the file, its numbers).
//
// The tickets are read from the tickets file with read(2) piece by piece (or
// from bytes in memory), up to its first NUL or LF byte, by the shared
// tickets-file reader; every ticket counts in the ordinals whatever its tag,
// across the page marks.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "bettypes.h"
#include "core/numberlist.h"

class Dataset;

struct WinningTicket {
    long long winNumber = 0;  // 1 for the first winner found
    long long ordinal = 0;    // the ticket's place in the tickets file, from 1
    std::span<const int> numbers;
};

struct CheckCounts {
    long long tickets = 0;  // tickets read
    long long winners = 0;
};

using WinSink = std::function<void(const WinningTicket&)>;
// Told the number of tickets read so far, every few tens of thousands of
// tickets and once at the end.
using ProgressSink = std::function<void(long long ticketsRead)>;
constexpr long long kCheckProgressEvery = 1 << 16;

// The drawing of a check from the text of the drawing box: without the
// blanks and control characters at both ends, parsed as a number list
// (ConvertError when it is none).
IntList ParseCheckDrawing(const std::string& text);

// The text of a ticket in the result table: each number in decimal followed
// by one blank ("1 2 3 ").
std::string WinningTicketText(std::span<const int> numbers);

// The tickets that the check reads (the progress bar's maximum).
long long CountCheckedTickets(std::string_view ticketBytes);

// Tests every ticket of the bytes and hands on each winner.
CheckCounts ScanWinningTickets(std::string_view ticketBytes, const WinTest& test, const WinSink& onWin,
                               const ProgressSink& onProgress = {}, long long progressEvery = kCheckProgressEvery);

// The same two over the tickets file: a missing or empty file holds no
// ticket; one that cannot be read raises FileError("File error!") naming it.
long long CountCheckedTicketsInFile(const std::string& ticketsFile);
CheckCounts ScanWinningTicketsInFile(const std::string& ticketsFile, const WinTest& test, const WinSink& onWin,
                                     const ProgressSink& onProgress = {},
                                     long long progressEvery = kCheckProgressEvery);

inline const std::string kCheckWinningTable = "CheckWinning";

// Empties the result table through `query` and reopens it on the table (empty).
void EmptyCheckWinning(Dataset& query);

// The check into the table: empties it, then appends one row per winner in
// one transaction while the query's grids stand still, and moves to the first
// row. An error ends the check: the rows appended before it are kept, the
// grids follow again, and the error propagates.
CheckCounts CheckTicketsIntoTable(Dataset& query, std::string_view ticketBytes, const WinTest& test,
                                  const ProgressSink& onProgress = {});
// The same over the tickets file (as ScanWinningTicketsInFile reads it).
CheckCounts CheckTicketsFileIntoTable(Dataset& query, const std::string& ticketsFile, const WinTest& test,
                                      const ProgressSink& onProgress = {});
