/*
 * Counts the digits 0 to 9 over every ticket that ScanTicketsFile yields and ranks them with a
 * stable sort by count. It then renders the top ten entries as the "Numbers Hits" memo.
 */
#include "numbershits.h"

#include "platform/textfile.h"
#include "ticketsreading.h"
#include "ticketswriter.h"
#include "ticketwalk.h"

#include <algorithm>
#include <optional>

void SortHitsDescending(HitPair* table, int count) {
    if (count < 2) return;
    // A stable sort keeps tied counts in their incoming order. Since the table starts in payload
    // order, digits 2 and 7 both counted 3 times rank as 2 before 7.
    std::stable_sort(table, table + count, [](const HitPair& a, const HitPair& b) { return a.count > b.count; });
}

HitsTable EmptyHitsTable() {
    HitsTable table;
    // Each payload equals its index, so a digit d is counted at table[d].
    for (int i = 0; i < kHitsTableSize; ++i) table[static_cast<size_t>(i)] = {0, i};
    return table;
}

HitsTable CountNumberHits(const std::string& ticketsFile) {
    HitsTable table = EmptyHitsTable();
    try {
        std::optional<TicketsFilePieces> pieces;
        if (OpenTicketsFileIfAny(pieces, ticketsFile, "File read error!")) {
            ScanTicketsFile(*pieces, false, [&](const ScannedTicket& t) {
                for (std::size_t i = 0; i < t.count; ++i) {
                    // Numbers outside 0 to 9 are skipped, which keeps the index inside the ten
                    // digit slots.
                    if (t.numbers[i] >= 0 && t.numbers[i] <= 9) ++table[static_cast<size_t>(t.numbers[i])].count;
                }
            });
        }
    } catch (const FileError&) {
        // Partial counts from before the error are discarded, not kept.
        table = EmptyHitsTable();  // unreadable: every count stays 0
    }
    // Payloads 10 to 79 always stay at 0, and stability keeps them behind every digit, even a
    // digit counted 0 times. So after the sort the first ten entries are exactly the digits 0 to
    // 9.
    SortHitsDescending(table.data(), kHitsTableSize);
    return table;
}

std::vector<std::string> NumbersHitsMemoLines(const HitsTable& table) {
    std::string ranking = "Numbers (Hot->Cold): ";
    // Only the first ten entries are shown; by the sort above these are the ten digits, hot to
    // cold.
    for (int i = 0; i < 10; ++i) ranking += std::to_string(table[static_cast<size_t>(i)].payload) + " ";
    std::vector<std::string> lines{"Tickets Store Numbers Hits: ", "", ranking, std::string(77, '=')};
    for (int i = 0; i < 10; ++i) {
        const HitPair& pair = table[static_cast<size_t>(i)];
        lines.push_back(std::to_string(pair.payload) + ": " + std::to_string(pair.count) + " times ");
    }
    return lines;
}
