#include "winningscheck.h"

#include "platform/database.h"
#include "tickets/ticketsformat.h"

#include "trimming.h"

IntList ParseCheckDrawing(const std::string& text) { return ParseNumberList(std::string(TrimSpaceAndControls(text))); }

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

void EmptyCheckWinning(Dataset& query) {
    query.close();
    query.setSql("delete from " + kCheckWinningTable);
    query.execSql();
    query.close();
    query.setSql("select * from " + kCheckWinningTable);
    query.open();
    query.first();
}

CheckCounts CheckTicketsIntoTable(Dataset& query, std::string_view ticketBytes, const WinTest& test,
                                  const ProgressSink& onProgress) {
    EmptyCheckWinning(query);
    ControlsDetached quiet(query);
    Connection::Transaction transaction(query.connection());
    CheckCounts counts;
    try {
        counts = ScanWinningTickets(
            ticketBytes, test,
            [&](const WinningTicket& win) {
                query.append();
                query.setField(0, FieldValue(std::to_string(win.winNumber)));
                query.setField(1, FieldValue(std::to_string(win.ordinal)));
                query.setField(2, FieldValue(WinningTicketText(win.numbers)));
                query.post();
            },
            onProgress);
    } catch (...) {
        // Keep the winners found before the error.
        query.cancel();
        try {
            transaction.commit();
        } catch (...) {
        }
        throw;
    }
    transaction.commit();
    query.first();
    return counts;
}
