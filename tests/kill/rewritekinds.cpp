#include "rewritekinds.h"

#include "platform/inifile.h"
#include "platform/random.h"
#include "tickets/bonusnumbers.h"
#include "tickets/numbersfile.h"
#include "tickets/pastdrawings.h"
#include "tickets/randomlines.h"
#include "tickets/rundown.h"
#include "tickets/sumpage.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/ticketsfile.h"
#include "tickets/tickettransforms.h"

#include <filesystem>
#include <fstream>

namespace {

const std::string kTickets = "Tickets.Txt";

// Written around the program's own file layer, which the tests are checking.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A tickets file of Pick 4 tickets, a few hundred kilobytes: large enough that
// a rewrite takes a few milliseconds, so that kills land inside it.
std::string ticketsBytes(int count, int salt) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        unsigned v = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt);
        for (int d = 0; d < 4; ++d) {
            out += static_cast<char>('0' + (v >> (4 * d + 8)) % 10);
            out += 'k';
        }
        out += (i % 3 == 0) ? "yw" : "tw";
        if ((i + 1) % 100 == 0) out += 'p';
    }
    if (count % 100 != 0) out += 'p';
    return out;
}

std::string textLines(int count, int salt) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const unsigned v = static_cast<unsigned>(i) * 40503u + static_cast<unsigned>(salt);
        for (int d = 0; d < 4; ++d) out += std::string(1, static_cast<char>('0' + (v >> d) % 10)) + " ";
        out += "\r\n";
    }
    return out;
}

void oldTickets(const std::string& folder) { writeBytes(folder + kTickets, ticketsBytes(30000, 1)); }

void oldTicketsAndCombinationList(const std::string& folder) {
    oldTickets(folder);
    std::string list;
    for (int i = 0; i < 10000; ++i)
        list += std::string{char('0' + i / 1000), ' ', char('0' + i / 100 % 10), ' ', char('0' + i / 10 % 10), ' ',
                            char('0' + i % 10)} + "\r\n";
    writeBytes(folder + "Data/10000.Txt", list);
}

void oldTicketsAndDrawings(const std::string& folder) {
    oldTickets(folder);
    std::string drawings;
    for (int i = 0; i < 20000; ++i) drawings += "01/02/2000 " + std::to_string(i % 10) + " 2 3 4\r\n";
    writeBytes(folder + "Drawings.Txt", drawings);
}

void oldTicketsAndChosenCopy(const std::string& folder) {
    oldTickets(folder);
    writeBytes(folder + "chosen.Tck", ticketsBytes(40000, 7));
}

void oldTicketsAndText(const std::string& folder) {
    oldTickets(folder);
    writeBytes(folder + "import.Txt", textLines(30000, 3));
}

void oldSavedCopies(const std::string& folder) {
    writeBytes(folder + kTickets, ticketsBytes(40000, 5));
    writeBytes(folder + "saved.Tck", ticketsBytes(30000, 6));
    writeBytes(folder + "saved.Txt", textLines(20000, 9));
}

void oldSmallTickets(const std::string& folder) { writeBytes(folder + kTickets, ticketsBytes(3000, 2)); }

void oldSettings(const std::string& folder) {
    std::string ini;
    for (int s = 0; s < 400; ++s) {
        ini += "[Section" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 10; ++k) ini += "Key" + std::to_string(k) + "=value " + std::to_string(s * k) + "\r\n";
    }
    writeBytes(folder + "Current_Set.ini", ini);
}

void oldNumbersFile(const std::string& folder) { writeBytes(folder + "chosen.Num", "1 2 \r\n3 \r\n\r\n4 5 6 \r\n"); }

void oldRandomLines(const std::string& folder) { writeBytes(folder + kRandomLinesFile, textLines(300, 4)); }

PositionLists positionLists() {
    PositionLists lists;
    for (int p = 0; p < 4; ++p)
        for (int d = p; d < 10; d += 2) lists[static_cast<size_t>(p)].push_back(std::to_string(d));
    return lists;
}

}  // namespace

const std::vector<RewriteKind>& RewriteKinds() {
    static const std::vector<RewriteKind> kinds{
        {"sort", kTickets, oldTickets, [](const std::string& f) { SortTicketNumbers(f + kTickets); }},
        {"delete-tagged", kTickets, oldTickets, [](const std::string& f) { DeleteXTagTickets(f + kTickets); }},
        {"delete-untagged", kTickets, oldTickets, [](const std::string& f) { DeleteBlankTagTickets(f + kTickets); }},
        {"reduce", kTickets, oldTickets, [](const std::string& f) { ReduceTickets(f + kTickets, "30%"); }},
        {"duplicates", kTickets, oldTickets, [](const std::string& f) { RemoveDuplicateTickets(f + kTickets); }},
        {"rundown", kTickets, oldTickets,
         [](const std::string& f) { BuildRundownTickets(4, {"3", "1", "7", "2"}, f + kTickets, 3); }},
        {"sum", kTickets, oldTicketsAndCombinationList,
         [](const std::string& f) { SumTicketsToTicketsFile(f, 1, {10, 17, 18, 19, 20}, f + kTickets); }},
        {"past-drawings", kTickets, oldTicketsAndDrawings,
         [](const std::string& f) { DrawingsToTicketsFile(f + "Drawings.Txt", f + kTickets, kAllDrawings); }},
        {"tck-load", kTickets, oldTicketsAndChosenCopy,
         [](const std::string& f) { CopyTicketsFile(f + "chosen.Tck", f + kTickets); }},
        {"tck-save", "saved.Tck", oldSavedCopies,
         [](const std::string& f) { SaveTicketsFileCopy(f + kTickets, f + "saved"); }},
        {"text-import", kTickets, oldTicketsAndText,
         [](const std::string& f) { TextToTicketsFile(f + "import.Txt", f + kTickets); }},
        {"text-export", "saved.Txt", oldSavedCopies,
         [](const std::string& f) { SaveTicketsToTextFile(f + kTickets, f + "saved"); }},
        {"bonus-random", kTickets, oldTickets,
         [](const std::string& f) {
             ProgramRandom::Seed(20240101);
             AddBonusNumbers(f + kTickets, {1, 2, 3, 10, 11, 12}, 2, true);
         }},
        {"bonus-combinations", kTickets, oldSmallTickets,
         [](const std::string& f) { AddBonusNumbers(f + kTickets, {1, 2, 3, 10, 11, 12}, 2, false); }},
        {"ini-write", "Current_Set.ini", oldSettings,
         [](const std::string& f) {
             IniFile(f + "Current_Set.ini")
                 .WriteValues({{"Section7", "Key3", "new value"}, {"AddBouns", "Bumbers", "01 02 10-12"},
                               {"Section399", "Key9", "x"}});
         }},
        {"ini-erase", "Current_Set.ini", oldSettings,
         [](const std::string& f) { IniFile(f + "Current_Set.ini").EraseSection("Section200"); }},
        {"num-save", "chosen.Num", oldNumbersFile,
         [](const std::string& f) { SaveNumbersFile(f + "chosen", positionLists()); }},
        {"random-lines", kRandomLinesFile, oldRandomLines,
         [](const std::string& f) {
             ProgramRandom::Seed(7);
             WriteRandomLines(f, MakeRandomLines(200, 4));
         }},
    };
    return kinds;
}

const RewriteKind* FindRewriteKind(const std::string& name) {
    for (const auto& kind : RewriteKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}
