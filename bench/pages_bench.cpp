// Paging through a tickets file of 2.2 GB (220,000,000 Pick 4 tickets,
// 2,200,000 pages), made in a temporary folder at the first use (set
// $HALVICOR_BENCH_DIR to a tmpfs to keep the disk out): the count of the
// start against one read(2) pass over the file; then, with the count kept,
// reading one page by number as Goto Specify Page does (the first, the
// middle, the last and pages spread over the file) and paging on through 100
// pages as the page buttons do, each against one pread of the bytes of the
// pages read (the least any page load must read). The memory the count keeps
// of the page starts is reported as "index_mb".
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "benchfolder.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketspages.h"
#include "yardstick.h"

namespace {

constexpr long kTickets = 220000000;
constexpr long long kPages = (kTickets + 99) / 100;

const std::string& LargeFile() {
    return MadeOnce("tickets-2200MB.Txt", [](const std::string& path) { WriteRandomPick4Tickets(path, kTickets, 7); });
}

TicketsPageIndex& Index() {
    static TicketsPageIndex index = TicketsPageIndex::countOf(LargeFile(), kCountPagesError);
    return index;
}

// The bytes of a Pick 4 page as the writers write them: 100 tickets of ten bytes and its mark.
constexpr long long kPageBytes = 100 * 10 + 1;

// One pread of `pages` pages' bytes from the start of page `page`.
yardstick::Floor PagesPread(long long page, long long pages) {
    return [page, pages] {
        static std::vector<char> buffer;
        buffer.resize(static_cast<std::size_t>(pages * kPageBytes));
        const int fd = ::open(LargeFile().c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::pread(fd, buffer.data(), buffer.size(), (page - 1) * kPageBytes));
        ::close(fd);
    };
}

void BM_CountOf2200MB(benchmark::State& state) {
    const std::string& path = LargeFile();
    long long pages = 0;
    yardstick::TimeAgainst(state, yardstick::ReadPassFloor(path), [&] {
        const TicketsPageIndex index = TicketsPageIndex::countOf(path, kCountPagesError);
        pages = index.pages();
    });
    if (pages != kPages) state.SkipWithError("wrong page count");
    state.counters["index_mb"] = static_cast<double>(Index().keptBytes()) / (1 << 20);
}
BENCHMARK(BM_CountOf2200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Goto Specify Page: one page by number, the pages of the argument in turn
// (1, the middle, the last, and a spread of others).
void BM_GotoPageOf2200MB(benchmark::State& state) {
    const std::string& path = LargeFile();
    TicketsPageIndex& index = Index();
    const std::vector<long long> pages{1, kPages / 2, kPages, 12345, 987654, 1999999, 777777};
    std::size_t next = 0;
    long long page = 1;
    yardstick::RatioToFloor ratio(state, [&] { PagesPread(page, 1)(); });
    for (auto _ : state) {
        page = pages[next++ % pages.size()];
        ratio.time([&] {
            const auto rows = index.readPage(path, page, kPageReadError);
            if (rows.size() != 100 || rows.front().id != (page - 1) * 100 + 1) state.SkipWithError("wrong page");
        });
    }
    ratio.report();
}
BENCHMARK(BM_GotoPageOf2200MB)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// The page buttons: 100 pages on from the middle, one after another.
void BM_PageOnThrough100PagesOf2200MB(benchmark::State& state) {
    const std::string& path = LargeFile();
    TicketsPageIndex& index = Index();
    const long long first = kPages / 2 + 3;
    yardstick::TimeAgainst(state, PagesPread(first, 100), [&] {
        for (long long page = first; page < first + 100; ++page) {
            const auto rows = index.readPage(path, page, kPageReadError);
            if (rows.size() != 100) state.SkipWithError("wrong page");
        }
    });
}
BENCHMARK(BM_PageOnThrough100PagesOf2200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
