/*
 * Runs the winnings check. A WinningScan counts every ticket it is handed, tests each against the
 * WinTest, and passes each winner to a sink with its running win number and ordinal. It reports
 * progress every progressEvery tickets and once at the end. The scan is fed either from bytes in
 * memory or from the tickets file. CheckIntoTable empties the result table, gives the scan a sink
 * that inserts one row per winner inside one transaction, and then reopens the dataset.
 */
#include "winningscheck.h"

#include "platform/database.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

#include <optional>

IntList ParseCheckDrawing(const std::string& text) { return ParseTrimmedNumberList(text); }

std::string WinningTicketText(std::span<const int> numbers) {
    std::string text;
    // Three bytes per number fit a one- or two-digit number with its blank; longer numbers only
    // make the string grow.
    text.reserve(numbers.size() * 3);
    // 16 bytes hold any int in decimal with its sign, which takes at most 11 characters.
    char buffer[16];
    for (int n : numbers) {
        text.append(buffer, AppendDecimal(buffer, n));
        text += ' ';
    }
    return text;
}

// Only the bytes before the first NUL or LF are counted, the same bytes ScanWinningTickets walks,
// so the progress maximum matches what the scan reaches.
long long CountCheckedTickets(std::string_view ticketBytes) { return CountTicketsIn(BytesBeforeNulOrLf(ticketBytes)); }

namespace {

const std::string kCheckReadError = "File error!";

// The check of the tickets handed to it one by one, in file order.
class WinningScan {
public:
    WinningScan(const WinTest& test, const WinSink& onWin, const ProgressSink& onProgress, long long progressEvery)
        : test_(test),
          onWin_(onWin),
          onProgress_(onProgress),
          progressEvery_(progressEvery),
          nextProgress_(progressEvery > 0 ? progressEvery : -1) {}

    void add(const ScannedTicket& ticket) {
        ++counts_.tickets;
        if (test_.wins(ticket.numbers, ticket.count)) {
            ++counts_.winners;
            // Both numbers start at 1: the third winner, found at the tenth ticket, is {3, 10}.
            onWin_(WinningTicket{counts_.winners, counts_.tickets, {ticket.numbers, ticket.count}});
        }
        if (counts_.tickets == nextProgress_) {
            if (onProgress_) onProgress_(counts_.tickets);
            nextProgress_ += progressEvery_;
        }
    }

    // The final report is made even when it repeats a periodic one, so a progress bar reaches the
    // full count.
    CheckCounts finish() const {
        if (onProgress_) onProgress_(counts_.tickets);
        return counts_;
    }

private:
    // The scan holds references to its caller's test and sinks, so it must not outlive the call
    // that builds it; both users here keep it local.
    const WinTest& test_;
    const WinSink& onWin_;
    const ProgressSink& onProgress_;
    long long progressEvery_;
    long long nextProgress_;
    CheckCounts counts_;
};

// Hands every ticket that the check reads in the tickets file to `onTicket`.
template <class OnTicket>
void ScanCheckedTicketsOfFile(const std::string& ticketsFile, OnTicket&& onTicket) {
    std::optional<TicketsFilePieces> pieces;
    if (OpenTicketsFileIfAny(pieces, ticketsFile, kCheckReadError)) {
        ScanTicketsFile(*pieces, true, onTicket);
    }
}

}  // namespace

long long CountCheckedTicketsInFile(const std::string& ticketsFile) {
    std::optional<TicketsFilePieces> pieces;
    // A missing or empty file counts 0 tickets, as a scan of it reads none.
    if (!OpenTicketsFileIfAny(pieces, ticketsFile, kCheckReadError)) return 0;
    return CountTicketsOf(*pieces, true);
}

CheckCounts ScanWinningTickets(std::string_view ticketBytes, const WinTest& test, const WinSink& onWin,
                               const ProgressSink& onProgress, long long progressEvery) {
    WinningScan scan(test, onWin, onProgress, progressEvery);
    ForEachTicket(BytesBeforeNulOrLf(ticketBytes), [&](const ScannedTicket& ticket) { scan.add(ticket); });
    return scan.finish();
}

CheckCounts ScanWinningTicketsInFile(const std::string& ticketsFile, const WinTest& test, const WinSink& onWin,
                                     const ProgressSink& onProgress, long long progressEvery) {
    WinningScan scan(test, onWin, onProgress, progressEvery);
    ScanCheckedTicketsOfFile(ticketsFile, [&](const ScannedTicket& ticket) { scan.add(ticket); });
    return scan.finish();
}

namespace {

void OpenCheckWinning(Dataset& query) {
    query.close();
    // The select is set again because EmptyCheckWinning left the delete as the dataset's text.
    query.setSql("select * from " + kCheckWinningTable);
    query.open();
    query.first();
}

}  // namespace

void EmptyCheckWinning(Dataset& query) {
    query.close();
    // execSql closes the dataset before the delete, so no grid shows rows that are gone;
    // OpenCheckWinning then leaves it open and empty on the select.
    query.setSql("delete from " + kCheckWinningTable);
    query.execSql();
    OpenCheckWinning(query);
}

namespace {

// The check into the table, its winners handed over by `scan(onWin)`.
template <class Scan>
CheckCounts CheckIntoTable(Dataset& query, Scan&& scan) {
    // The table is emptied before the transaction begins, so unless a transaction is already open
    // on the connection, the delete is committed on its own and stays even if the inserts fail.
    EmptyCheckWinning(query);
    ControlsDetached quiet(query);
    Connection& connection = query.connection();
    const std::string insert = "insert into " + kCheckWinningTable + " values (?, ?, ?)";
    Connection::Transaction transaction(connection);
    CheckCounts counts;
    try {
        // Rows are inserted through the connection, not the dataset, so the dataset sees none of
        // them until it is reopened after the scan.
        counts = scan([&](const WinningTicket& win) {
            connection.execute(insert,
                               {FieldValue(std::to_string(win.winNumber)), FieldValue(std::to_string(win.ordinal)),
                                FieldValue(WinningTicketText(win.numbers))});
        });
        transaction.commit();
    } catch (...) {
        // Keep the winners found before the error, and show them.
        try {
            transaction.commit();
            // The inner try swallows a failure of this commit or reopen, so that the original
            // error is the one rethrown.
            OpenCheckWinning(query);
        } catch (...) {
        }
        throw;
    }
    // The rows are read back once, in the order they were written.
    OpenCheckWinning(query);
    return counts;
}

}  // namespace

CheckCounts CheckTicketsIntoTable(Dataset& query, std::string_view ticketBytes, const WinTest& test,
                                  const ProgressSink& onProgress) {
    return CheckIntoTable(
        query, [&](const WinSink& onWin) { return ScanWinningTickets(ticketBytes, test, onWin, onProgress); });
}

CheckCounts CheckTicketsFileIntoTable(Dataset& query, const std::string& ticketsFile, const WinTest& test,
                                      const ProgressSink& onProgress) {
    return CheckIntoTable(
        query, [&](const WinSink& onWin) { return ScanWinningTicketsInFile(ticketsFile, test, onWin, onProgress); });
}
