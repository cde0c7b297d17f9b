// Speed of the winnings check over a tickets file of 10,000,000 random Pick 4
// tickets (about 100 MB, one in three tagged), side by side with a plain scan
// of the same file by the same reader. Each iteration reads the file with
// read(2), as the check does; items are tickets, so items_per_second is
// tickets/s. The file is made in a temporary folder at the first use and stays
// in the page cache. Each against the floor of one read pass over the file
// (bench/yardstick.h), run alternately with it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "benchfolder.h"
#include "core/datamod.h"
#include "output/bettypes.h"
#include "output/winningscheck.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"
#include "yardstick.h"

namespace fs = std::filesystem;

namespace {

constexpr long kTickets = 10000000;

const std::string& TicketsFile() {
    static const std::string path = [] {
        const std::string file = Folder() / "Tickets.Txt";
        WriteRandomPick4Tickets(file, kTickets, 20240601);
        return file;
    }();
    return path;
}

// A copy of the shipped main database, holding the CheckWinning table.
Connection& Database() {
    static Connection connection;
    if (!connection.connected()) {
        const std::string path = Folder() / "Ombrel_data.mdb";
        fs::copy_file(MainDatabasePath(std::string(HALVICOR_SHIPPED_DIR) + "/"), path,
                      fs::copy_options::overwrite_existing);
        connection.setDatabasePath(path);
        connection.open();
    }
    return connection;
}

void Report(benchmark::State& state, long long tickets) {
    if (tickets != kTickets) state.SkipWithError("wrong ticket count");
    state.SetItemsProcessed(state.iterations() * tickets);
    state.SetBytesProcessed(state.iterations() * FileSize(TicketsFile()));
}

// The reader alone: every ticket read and counted, nothing tested.
void BM_PlainScan(benchmark::State& state) {
    const std::string& path = TicketsFile();
    long long tickets = 0;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        TicketsFilePieces file(path, "File error!", TicketsPass::kReadWhole);
        tickets = 0;
        ScanTicketsFile(file, true, [&](const ScannedTicket& t) {
            benchmark::DoNotOptimize(t.numbers);
            ++tickets;
        });
    });
    Report(state, tickets);
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond)->UseRealTime();

const char* const kBets[] = {"Straight", "4-Way Box", "6-Way Box", "12-Way Box", "24-Way Box"};
const std::vector<int> kDrawings[] = {{1, 2, 3, 4}, {2, 2, 1, 2}, {2, 1, 2, 1}, {3, 1, 3, 2}, {4, 3, 2, 1}};

// The check: every ticket read and tested against the drawing, winners handed on.
void BM_WinningsCheck(benchmark::State& state) {
    const auto bet = static_cast<size_t>(state.range(0));
    state.SetLabel(kBets[bet]);
    const WinTest test(4, kBets[bet], kDrawings[bet]);
    const std::string& path = TicketsFile();
    CheckCounts counts;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        long long textBytes = 0;
        counts = ScanWinningTicketsInFile(path, test, [&](const WinningTicket& w) {
            textBytes += static_cast<long long>(WinningTicketText(w.numbers).size());
        });
        benchmark::DoNotOptimize(textBytes);
    });
    state.counters["winners"] = static_cast<double>(counts.winners);
    Report(state, counts.tickets);
}
BENCHMARK(BM_WinningsCheck)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole check into the CheckWinning table (emptied, refilled in one transaction).
void BM_WinningsCheckIntoTable(benchmark::State& state) {
    const auto bet = static_cast<size_t>(state.range(0));
    state.SetLabel(kBets[bet]);
    const WinTest test(4, kBets[bet], kDrawings[bet]);
    const std::string& path = TicketsFile();
    Dataset query(Database());
    CheckCounts counts;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path),
                           [&] { counts = CheckTicketsFileIntoTable(query, path, test); });
    state.counters["winners"] = static_cast<double>(counts.winners);
    Report(state, counts.tickets);
}
BENCHMARK(BM_WinningsCheckIntoTable)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
