#pragma once
// Past drawings as tickets: the last N drawings of the drawings
// file become the ticket list, one untagged ticket per drawing, oldest first.
#include <optional>
#include <string>
#include <vector>

#include "ticketsview.h"

class Dataset;

constexpr int kAllDrawings = 9999;

struct PastDrawingsItem {
    std::string caption;  // "Last 10 Drawings" ... "All Drawings"
    int count;            // 10 ... 500, kAllDrawings
};
// The "Load Drawings..." submenu, in order.
const std::vector<PastDrawingsItem>& PastDrawingsItems();

// The ticket text lines of the chosen drawings: the last `count` lines when
// `count` is smaller than the number of lines and is not kAllDrawings, else
// every line; each line trimmed of blanks and control characters at both ends,
// then the text after its first blank (the whole line when it has none).
std::vector<std::string> DrawingsAsTicketLines(const std::vector<std::string>& drawingLines, int count);

// Replaces the tickets file with the chosen drawings as tickets (through the
// ticket text import: one number per digit, every ticket untagged). Returns
// false, changing nothing, when the drawings file does not exist. A read error
// of the drawings file propagates and keeps the old tickets file.
bool DrawingsToTicketsFile(const std::string& drawingsFile, const std::string& ticketsFile, int count);

// `MainWindow::LoadDrawingsAsTickets`: nothing (nullopt) when the drawings file
// does not exist; otherwise, under the switch lock (ticketsfile.h), empties
// the `Tickets` table, replaces the tickets file and runs the tickets view
// reload. No message.
std::optional<TicketsView> LoadDrawingsAsTickets(Dataset& query, const std::string& drawingsFile,
                                                 const std::string& ticketsFile, int count);
