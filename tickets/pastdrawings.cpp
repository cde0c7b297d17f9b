/*
 * Picks the last N lines of a drawings file and strips each line's leading field. It writes the
 * rest as tickets through TicketLinesToTicketsFile and, for the window, empties the Tickets table
 * and reloads the tickets view. Both writers hold the switch lock.
 */
#include "pastdrawings.h"

#include "core/trim.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "ticketsfile.h"

const std::vector<PastDrawingsItem>& PastDrawingsItems() {
    // Built once on first use and returned by reference; captions and counts are kept in menu
    // order.
    static const std::vector<PastDrawingsItem> items{{"Last 10 Drawings", 10},   {"Last 20 Drawings", 20},
                                                     {"Last 30 Drawings", 30},   {"Last 50 Drawings", 50},
                                                     {"Last 100 Drawings", 100}, {"Last 200 Drawings", 200},
                                                     {"Last 500 Drawings", 500}, {"All Drawings", kAllDrawings}};
    return items;
}

std::vector<std::string> DrawingsAsTicketLines(const std::vector<std::string>& drawingLines, int count) {
    std::size_t first = 0;
    if (count != kAllDrawings && count >= 0 && static_cast<std::size_t>(count) < drawingLines.size()) {
        first = drawingLines.size() - static_cast<std::size_t>(count);
    }
    std::vector<std::string> lines;
    lines.reserve(drawingLines.size() - first);
    for (std::size_t i = first; i < drawingLines.size(); ++i) {
        const std::string_view line = Trim(drawingLines[i]);
        const auto blank = line.find(' ');
        // Drops everything up to and including the first blank of the trimmed line: "12 3 4 5"
        // becomes "3 4 5".
        lines.emplace_back(blank == std::string_view::npos ? line : line.substr(blank + 1));
    }
    return lines;
}

bool DrawingsToTicketsFile(const std::string& drawingsFile, const std::string& ticketsFile, int count) {
    if (!FileExists(drawingsFile)) return false;
    // The lock is taken only after the existence check, so a missing drawings file returns false
    // without taking it.
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketLinesToTicketsFile(DrawingsAsTicketLines(ReadLines(drawingsFile), count), ticketsFile);
    return true;
}

std::optional<TicketsView> LoadDrawingsAsTickets(Dataset& query, const std::string& drawingsFile,
                                                 const std::string& ticketsFile, int count) {
    if (!FileExists(drawingsFile)) return std::nullopt;
    // Held across both the table emptying and the file replacement, so both run under one lock.
    const SwitchLock lock = SwitchLock::holdForCommand();
    EmptyTicketsTable(query);
    DrawingsToTicketsFile(drawingsFile, ticketsFile, count);
    // The view is rebuilt from the tickets file just written, not from the drawing lines in
    // memory.
    return ReloadTicketsView(query, ticketsFile);
}
