/*
 * Counts how many tickets hold each digit combination and writes those counts into the nsStat
 * table. CombinationCounter does the counting for both in-memory ticket bytes and the tickets
 * file, fed one ScannedTicket at a time; its result is moved out once at the end.
 * FillNumberStatTable rewrites the table from the counts, with CombinationText and
 * CombinationShareText for two of its four fields, and OpenNumberStatTable reopens the query on
 * it.
 */
#include "numberstat.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

#include <optional>
#include <utility>

namespace {

std::size_t CombinationsOf(int size) {
    std::size_t n = 1;
    for (int i = 0; i < size; ++i) n *= 10;
    return n;
}

}  // namespace

namespace {

// Counts the combinations of the digits of each ticket handed to it.
class CombinationCounter {
public:
    explicit CombinationCounter(int size) {
        // Any other size leaves result_.size at 0 and counts empty, which counts() reports so
        // callers skip the tickets.
        if (size < 1 || size > 3) return;
        result_.size = size;
        result_.counts.assign(CombinationsOf(size), 0);
        lastTicket_.assign(result_.counts.size(), 0);
    }

    void add(const ScannedTicket& ticket) {
        ++ticketNo_;
        const auto k = static_cast<std::size_t>(result_.size);
        // Slides a window of k numbers over the ticket; a window holding a number outside 0 to 9
        // (a negative one converts to a large unsigned) builds no index and is skipped.
        for (std::size_t s = 0; s + k <= ticket.count; ++s) {
            std::size_t index = 0;
            std::size_t i = 0;
            for (; i < k; ++i) {
                const auto digit = static_cast<unsigned>(ticket.numbers[s + i]);
                if (digit > 9u) break;
                index = index * 10 + digit;
            }
            // Ticket numbers start at 1 while lastTicket_ starts at 0, so a first match always
            // counts; for ticket 1 2 1 2 with k = 2, the windows 12, 21, 12 add 1 to 12 and to 21,
            // and 2 to the total.
            if (i < k || lastTicket_[index] == ticketNo_) continue;
            lastTicket_[index] = ticketNo_;
            ++result_.counts[index];
            ++result_.total;
        }
    }

    bool counts() const { return result_.size > 0; }
    DigitCombinationCounts result() && { return std::move(result_); }

private:
    DigitCombinationCounts result_;
    // The last ticket (1-based) that counted for each combination, so that a
    // ticket counts once per combination.
    std::vector<unsigned long long> lastTicket_;
    unsigned long long ticketNo_ = 0;
};

}  // namespace

DigitCombinationCounts CountDigitCombinations(std::string_view ticketBytes, int size) {
    CombinationCounter counter(size);
    if (!counter.counts()) return std::move(counter).result();
    ForEachTicket(BytesBeforeNulOrLf(ticketBytes), [&](const ScannedTicket& ticket) { counter.add(ticket); });
    return std::move(counter).result();
}

std::string CombinationText(std::size_t index, int size) {
    std::string text(size > 0 ? static_cast<std::size_t>(2 * size - 1) : 0, ' ');
    // Fills digits from the right at even places, dividing the index by 10 each time: index 7 with
    // size 2 gives "0 7".
    for (int i = size - 1; i >= 0; --i, index /= 10)
        text[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + index % 10);
    return text;
}

std::string CombinationShareText(long long count, long long total) {
    const float share = total > 0 ? static_cast<float>(static_cast<double>(count) / static_cast<double>(total)) : 0.0f;
    return FormatFixed(static_cast<double>(share) * 100.0, 2) + "%";
}

DigitCombinationCounts CountCombinationsInTicketsFile(const std::string& ticketsFile, int size) {
    CombinationCounter counter(size);
    std::optional<TicketsFilePieces> pieces;
    // A size outside 1 to 3 or a missing file returns the counter's result untouched: no counts at
    // all, or all zeros for a valid size.
    if (!counter.counts() || !FileExists(ticketsFile) ||
        !OpenTicketsFileIfAny(pieces, ticketsFile, "Cannot read file \"" + ticketsFile + "\".")) {
        return std::move(counter).result();
    }
    ScanTicketsFile(*pieces, true, [&](const ScannedTicket& ticket) { counter.add(ticket); });
    return std::move(counter).result();
}

std::string NumberStatSelect(bool onlyAppeared) {
    return "select * from " + kNumberStatTable + (onlyAppeared ? " where AppearCount > 0" : "");
}

void FillNumberStatTable(Dataset& query, const DigitCombinationCounts& counts, const std::function<void()>& onRow) {
    query.close();
    // Held in an optional so the handler can end the transaction before reopening the query.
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
