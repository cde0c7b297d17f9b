#include "winningscheck.h"

#include "platform/database.h"
#include "tickets/ticketsformat.h"

IntList ParseCheckDrawing(const std::string& text) { return ParseTrimmedNumberList(text); }

std::string WinningTicketText(std::span<const int> numbers) {
    std::string text;
    text.reserve(numbers.size() * 3);
    char buffer[16];
    for (int n : numbers) {
        text.append(buffer, AppendDecimal(buffer, n));
        text += ' ';
    }
    return text;
}

long long CountCheckedTickets(std::string_view ticketBytes) {
    return static_cast<long long>(CountBytesEqual(BytesBeforeNulOrLf(ticketBytes), 'w'));
}

CheckCounts ScanWinningTickets(std::string_view ticketBytes, const WinTest& test, const WinSink& onWin,
                               const ProgressSink& onProgress, long long progressEvery) {
    CheckCounts counts;
    long long nextProgress = progressEvery > 0 ? progressEvery : -1;
    TicketScanner scanner;
    scanner.scan(BytesBeforeNulOrLf(ticketBytes), [&](const ScannedTicket& ticket) {
        ++counts.tickets;
        if (test.wins(ticket.numbers, ticket.count)) {
            ++counts.winners;
            onWin(WinningTicket{counts.winners, counts.tickets, {ticket.numbers, ticket.count}});
        }
        if (counts.tickets == nextProgress) {
            if (onProgress) onProgress(counts.tickets);
            nextProgress += progressEvery;
        }
        return true;
    });
    if (onProgress) onProgress(counts.tickets);
    return counts;
}

namespace {

void OpenCheckWinning(Dataset& query) {
    query.close();
    query.setSql("select * from " + kCheckWinningTable);
    query.open();
    query.first();
}

}  // namespace

void EmptyCheckWinning(Dataset& query) {
    query.close();
    query.setSql("delete from " + kCheckWinningTable);
    query.execSql();
    OpenCheckWinning(query);
}

CheckCounts CheckTicketsIntoTable(Dataset& query, std::string_view ticketBytes, const WinTest& test,
                                  const ProgressSink& onProgress) {
    EmptyCheckWinning(query);
    ControlsDetached quiet(query);
    Connection& connection = query.connection();
    const std::string insert = "insert into " + kCheckWinningTable + " values (?, ?, ?)";
    Connection::Transaction transaction(connection);
    CheckCounts counts;
    try {
        counts = ScanWinningTickets(
            ticketBytes, test,
            [&](const WinningTicket& win) {
                connection.execute(insert, {FieldValue(std::to_string(win.winNumber)),
                                            FieldValue(std::to_string(win.ordinal)),
                                            FieldValue(WinningTicketText(win.numbers))});
            },
            onProgress);
        transaction.commit();
    } catch (...) {
        // Keep the winners found before the error, and show them.
        try {
            transaction.commit();
            OpenCheckWinning(query);
        } catch (...) {
        }
        throw;
    }
    // The rows are read back once, in the order they were written.
    OpenCheckWinning(query);
    return counts;
}
