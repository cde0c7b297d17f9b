// Speed of the tickets file operations on files of 1,000,000, 10,000,000 and
// 50,000,000 Pick 4 tickets (about 10, 100 and 500 MB), made in a
// temporary folder at the first use. Bytes processed are the bytes of the file
// read (the tickets file, or the text file for the import), so the reported
// rate is MB/s of input. Rewrites include the final fsync and rename of
// AtomicFileWriter; the fresh copy each rewrite starts from is made with the
// timer paused. Every rewrite, the text import and export included, reports
// its ratio to the yardstick floor (one read(2) pass over its input and a
// read + write + fsync + rename copy of its output); the readers report theirs
// to one read(2) pass over the file. The sort is also timed against the sort
// written by hand that looks each ticket's sorted numbers up in a table
// (bench/handfilter.h), checked first to write the same bytes. Each floor
// runs alternately with its operation (bench/yardstick.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "benchfolder.h"
#include "handfilter.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketspages.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketsview.h"
#include "tickets/ticketswriter.h"
#include "tickets/tickettransforms.h"
#include "tickets/ticketwalk.h"
#include "yardstick.h"

namespace {

// The pristine tickets file of n random Pick 4 tickets, one in three tagged.
const std::string& TicketsOf(long n) {
    return MadeOnce("tickets-" + std::to_string(n) + ".Txt",
                    [n](const std::string& path) { WriteRandomPick4Tickets(path, n, static_cast<unsigned>(n)); });
}

// Its ticket text, for the import.
const std::string& TextOf(long n) {
    return MadeOnce("text-" + std::to_string(n) + ".txt",
                    [n](const std::string& path) { TicketsFileToText(TicketsOf(n), path); });
}

long long SizeOf(const std::string& path) { return FileSize(path); }

// A database holding the Tickets table (with the program's mark, so that
// Connection::open accepts it).
Connection& Database() {
    static Connection connection;
    if (!connection.connected()) {
        const std::string path = Folder() / "bench.mdb";
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::string sql = "PRAGMA application_id = " + std::to_string(kHalvicorApplicationId) +
                                "; CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT);";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        connection.setDatabasePath(path);
        connection.open();
    }
    return connection;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000000)->Arg(10000000)->Arg(50000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// ---------------------------------------------------------------- reading

void BM_CountTickets(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    long long count = 0;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path),
                           [&] { benchmark::DoNotOptimize(count = CountTickets(path)); });
    if (count != state.range(0)) state.SkipWithError("wrong count");
    state.SetBytesProcessed(state.iterations() * SizeOf(path));
}
BENCHMARK(BM_CountTickets)->Apply(Sizes);

void BM_CountTicketPages(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    long long pages = 0;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path),
                           [&] { benchmark::DoNotOptimize(pages = CountTicketPages(path)); });
    if (pages != (state.range(0) + 99) / 100) state.SkipWithError("wrong page count");
    state.SetBytesProcessed(state.iterations() * SizeOf(path));
}
BENCHMARK(BM_CountTicketPages)->Apply(Sizes);

// What a reload of the tickets view reads: the one counting pass, which keeps
// where every page starts, then the last page with one pread (as rows, no
// database).
void BM_CountAndLastPage(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    const long long last = (state.range(0) + 99) / 100;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        TicketsPageIndex index = TicketsPageIndex::countOf(path, "Failed to create a mapping file!");
        const auto rows = index.readPage(path, last, "File error!");
        if (index.tickets() != state.range(0) || index.pages() != last || rows.size() != 100) {
            state.SkipWithError("wrong count or page");
        }
        benchmark::DoNotOptimize(rows);
    });
    state.SetBytesProcessed(state.iterations() * SizeOf(path));
}
BENCHMARK(BM_CountAndLastPage)->Apply(Sizes);

// The last page by number without a count kept: ReadTicketsPage counts first.
void BM_ReadLastPage(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    const long long last = (state.range(0) + 99) / 100;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        auto rows = ReadTicketsPage(path, last);
        if (rows.size() != 100) state.SkipWithError("wrong page");
        benchmark::DoNotOptimize(rows);
    });
    state.SetBytesProcessed(state.iterations() * SizeOf(path));
}
BENCHMARK(BM_ReadLastPage)->Apply(Sizes);

// The page reload of the last page into the Tickets table (empty it, load the
// page through the view's count with one pread, fill the Dataset in one
// transaction). No floor: it reads one page, not the file.
void BM_LoadLastPageIntoTable(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    const int last = static_cast<int>((state.range(0) + 99) / 100);
    Dataset query(Database());
    TicketsPageIndex index = TicketsPageIndex::countOf(path, "Failed to create a mapping file!");
    for (auto _ : state) {
        ReloadTicketsPage(query, path, last, index);
        if (query.recordCount() != 100) state.SkipWithError("wrong page");
    }
}
BENCHMARK(BM_LoadLastPageIntoTable)->Apply(Sizes);

// ---------------------------------------------------------------- text

void BM_TextImport(benchmark::State& state) {
    const std::string& text = TextOf(state.range(0));
    const std::string out = Folder() / "import.Txt";
    yardstick::AgainstRewriteFloor(state, text, out, {}, [&] { TextToTicketsFile(text, out); });
    if (CountTickets(out) != state.range(0)) state.SkipWithError("wrong import");
    state.SetBytesProcessed(state.iterations() * SizeOf(text));
    DeleteFileIfExists(out);
}
BENCHMARK(BM_TextImport)->Apply(Sizes);

void BM_TextExport(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    const std::string out = Folder() / "export.txt";
    yardstick::AgainstRewriteFloor(state, path, out, {}, [&] { TicketsFileToText(path, out); });
    state.SetBytesProcessed(state.iterations() * SizeOf(path));
    DeleteFileIfExists(out);
}
BENCHMARK(BM_TextExport)->Apply(Sizes);

// ---------------------------------------------------------------- rewrites

// A rewrite in place of a fresh copy of `pristine` each run.
template <class Rewrite>
void RunRewriteOf(benchmark::State& state, const std::string& pristine, Rewrite&& rewrite) {
    const std::string work = Folder() / "work.Txt";
    yardstick::AgainstRewriteFloor(
        state, pristine, work, [&] { CopyTicketsFile(pristine, work); }, [&] { rewrite(work); });
    state.SetBytesProcessed(state.iterations() * SizeOf(pristine));
    DeleteFileIfExists(work);
}

template <class Rewrite>
void RunRewrite(benchmark::State& state, Rewrite&& rewrite) {
    RunRewriteOf(state, TicketsOf(state.range(0)), rewrite);
}

void BM_SortTicketNumbers(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { SortTicketNumbers(p); });
}
BENCHMARK(BM_SortTicketNumbers)->Apply(Sizes);

// The sort against the table-lookup sort written by hand, once the two have
// been seen to write the same bytes.
void BM_SortTicketNumbersAgainstTableSort(benchmark::State& state) {
    const std::string& pristine = TicketsOf(state.range(0));
    const std::string work = Folder() / "work.Txt", hand = Folder() / "hand-sort.Txt";
    CopyTicketsFile(pristine, work);
    SortTicketNumbers(work);
    yardstick::TableSortPass(pristine, hand);
    if (ReadWholeFile(work) != ReadWholeFile(hand)) {
        state.SkipWithError("the table sort does not write the bytes of the sort");
        return;
    }
    yardstick::RatioToFloor ratio(
        state, [&] { yardstick::TableSortPass(pristine, hand); }, [&] { CopyTicketsFile(pristine, work); });
    for (auto _ : state) ratio.time([&] { SortTicketNumbers(work); });
    ratio.report();
    state.SetBytesProcessed(state.iterations() * SizeOf(pristine));
    DeleteFileIfExists(work);
    DeleteFileIfExists(hand);
}
BENCHMARK(BM_SortTicketNumbersAgainstTableSort)->Apply(Sizes);

void BM_DeleteXTagTickets(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { DeleteXTagTickets(p); });
}
BENCHMARK(BM_DeleteXTagTickets)->Apply(Sizes);

void BM_DeleteBlankTagTickets(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { DeleteBlankTagTickets(p); });
}
BENCHMARK(BM_DeleteBlankTagTickets)->Apply(Sizes);

void BM_ReduceTickets80(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { ReduceTickets(p, "80%"); });
}
BENCHMARK(BM_ReduceTickets80)->Apply(Sizes);

void BM_ReduceTickets50(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { ReduceTickets(p, "50%"); });
}
BENCHMARK(BM_ReduceTickets50)->Apply(Sizes);

void BM_ReduceTickets5(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { ReduceTickets(p, "5%"); });
}
BENCHMARK(BM_ReduceTickets5)->Apply(Sizes);

void BM_RemoveDuplicateTickets(benchmark::State& state) {
    RunRewrite(state, [](const std::string& p) { RemoveDuplicateTickets(p); });
}
BENCHMARK(BM_RemoveDuplicateTickets)->Apply(Sizes);

// A ticket file of all-distinct tickets (the worst case for the duplicate set).
void BM_RemoveDuplicateTicketsAllDistinct(benchmark::State& state) {
    static std::map<long, std::string> made;
    const long n = state.range(0);
    if (!made.count(n)) {
        const std::string path = Folder() / ("distinct-" + std::to_string(n) + ".Txt");
        TicketsFileWriter writer(path);
        int numbers[4];
        for (long i = 0; i < n; ++i) {
            numbers[0] = static_cast<int>(i / 1000000);  // two digits from 10,000,000 on: still distinct
            numbers[1] = static_cast<int>(i / 10000 % 100);
            numbers[2] = static_cast<int>(i / 100 % 100);
            numbers[3] = static_cast<int>(i % 100);
            writer.addTicket(numbers, 4, false);
        }
        writer.commit();
        made[n] = path;
    }
    RunRewriteOf(state, made[n], [&](const std::string& p) {
        if (RemoveDuplicateTickets(p) != 0) state.SkipWithError("unexpected duplicates");
    });
}
BENCHMARK(BM_RemoveDuplicateTicketsAllDistinct)->Apply(Sizes);

// ".Tck" save: a byte copy through AtomicFileWriter.
void BM_SaveTckCopy(benchmark::State& state) {
    const std::string& path = TicketsOf(state.range(0));
    const std::string out = Folder() / "copy.Tck";
    yardstick::AgainstRewriteFloor(state, path, out, {}, [&] { CopyTicketsFile(path, out); });
    state.SetBytesProcessed(state.iterations() * SizeOf(path));
    DeleteFileIfExists(out);
}
BENCHMARK(BM_SaveTckCopy)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
