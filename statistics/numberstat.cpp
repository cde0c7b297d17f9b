#include "numberstat.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "tickets/ticketsformat.h"

#include <cstdint>
#include <optional>

namespace {

std::size_t CombinationsOf(int size) {
    std::size_t n = 1;
    for (int i = 0; i < size; ++i) n *= 10;
    return n;
}

}  // namespace

DigitCombinationCounts CountDigitCombinations(std::string_view ticketBytes, int size) {
    DigitCombinationCounts result;
    if (size < 1 || size > 3) return result;
    result.size = size;
    result.counts.assign(CombinationsOf(size), 0);
    // The last ticket (1-based) that counted for each combination, so that a
    // ticket counts once per combination.
    std::vector<std::uint32_t> lastTicket(result.counts.size(), 0);
    std::uint32_t ticketNo = 0;
    const auto k = static_cast<std::size_t>(size);
    TicketScanner scanner;
    scanner.scan(BytesBeforeNulOrLf(ticketBytes), [&](const ScannedTicket& ticket) {
        ++ticketNo;
        for (std::size_t s = 0; s + k <= ticket.count; ++s) {
            std::size_t index = 0;
            std::size_t i = 0;
            for (; i < k; ++i) {
                const auto digit = static_cast<unsigned>(ticket.numbers[s + i]);
                if (digit > 9u) break;
                index = index * 10 + digit;
            }
            if (i < k || lastTicket[index] == ticketNo) continue;
            lastTicket[index] = ticketNo;
            ++result.counts[index];
            ++result.total;
        }
        return true;
    });
    return result;
}

std::string CombinationText(std::size_t index, int size) {
    std::string text(size > 0 ? static_cast<std::size_t>(2 * size - 1) : 0, ' ');
    for (int i = size - 1; i >= 0; --i, index /= 10)
        text[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + index % 10);
    return text;
}

std::string CombinationShareText(long long count, long long total) {
    const float share = total > 0 ? static_cast<float>(static_cast<double>(count) / static_cast<double>(total)) : 0.0f;
    return FormatFixed(static_cast<double>(share) * 100.0, 2) + "%";
}

DigitCombinationCounts CountCombinationsInTicketsFile(const std::string& ticketsFile, int size) {
    if (!FileExists(ticketsFile)) return CountDigitCombinations({}, size);
    std::optional<MappedFile> tickets;
    MapSourceFile(tickets, ticketsFile);
    return CountDigitCombinations(tickets->bytes(), size);
}

std::string NumberStatSelect(bool onlyAppeared) {
    return "select * from " + kNumberStatTable + (onlyAppeared ? " where AppearCount > 0" : "");
}

void FillNumberStatTable(Dataset& query, const DigitCombinationCounts& counts, const std::function<void()>& onRow) {
    query.close();
    std::optional<Connection::Transaction> transaction(std::in_place, query.connection());
    try {
        query.setSql("delete from " + kNumberStatTable);
        query.execSql();
        query.setSql(NumberStatSelect(false), {}, EditableTable{kNumberStatTable});
        query.open();
        ControlsDetached quiet(query);
        query.first();
        for (std::size_t i = 0; i < counts.counts.size(); ++i) {
            query.append();
            query.setField(0, FieldValue(static_cast<long long>(i) + 1));
            query.setField(1, FieldValue(CombinationText(i, counts.size)));
            query.setField(2, FieldValue(counts.counts[i]));
            query.setField(3, FieldValue(CombinationShareText(counts.counts[i], counts.total)));
            query.post();
            if (onRow) onRow();
        }
        transaction->commit();
    } catch (...) {
        // The table keeps the previous result; the query shows what it holds.
        query.cancel();
        transaction.reset();
        try {
            OpenNumberStatTable(query, false);
        } catch (...) {
        }
        throw;
    }
}

void OpenNumberStatTable(Dataset& query, bool onlyAppeared) {
    query.close();
    query.setSql(NumberStatSelect(onlyAppeared));
    query.open();
}
