// Speed of adding bonus numbers: 2 numbers out of 20 added to every one of
// 10,000 Pick 4 tickets in combination mode, 190 tickets per ticket read, so
// 1.9 million tickets (about 38 MB) are written; random mode for comparison.
// Bytes processed are the bytes written, so the rate is MB/s of output. Each
// mode reports its ratio to the yardstick floor, run alternately with it: one
// read(2) pass over the tickets read and a read + write + fsync + rename copy
// of the output (plain read(2) and write(2)): the bonus rewrite cannot be
// faster than copying what it writes.
// Each run starts from a fresh copy of the 10,000 tickets, made with the timer paused.
#include <benchmark/benchmark.h>

#include <string>

#include "benchfolder.h"
#include "platform/textfile.h"
#include "tickets/bonusnumbers.h"
#include "tickets/ticketbytes.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"
#include "yardstick.h"

namespace {

constexpr long kTicketsRead = 10000;

// 10,000 random Pick 4 tickets, one in three tagged.
const std::string& Pristine() {
    static const std::string path = [] {
        const std::string p = Folder() / "pristine.Txt";
        WriteRandomPick4Tickets(p, kTicketsRead, 4);
        return p;
    }();
    return path;
}

// The 20 bonus numbers "01-20".
IntList BonusList() {
    IntList list;
    for (int n = 1; n <= 20; ++n) list.push_back(n);
    return list;
}

void RunBonus(benchmark::State& state, bool random, long long expectedTickets) {
    const std::string work = Folder() / "work.Txt";
    const IntList list = BonusList();
    long long written = 0;
    yardstick::AgainstRewriteFloor(
        state, Pristine(), work, [&] { CopyTicketsFile(Pristine(), work); },
        [&] { written = AddBonusNumbers(work, list, 2, random); });
    if (written != expectedTickets) state.SkipWithError("wrong ticket count");
    state.counters["tickets"] = static_cast<double>(written);
    state.SetBytesProcessed(state.iterations() * FileSize(work));
}

void BM_AddBonusCombinations_2of20(benchmark::State& state) { RunBonus(state, false, kTicketsRead * 190); }
BENCHMARK(BM_AddBonusCombinations_2of20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddBonusRandom_2of20(benchmark::State& state) { RunBonus(state, true, kTicketsRead); }
BENCHMARK(BM_AddBonusRandom_2of20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor's copy alone: the yardstick's read + write + fsync + rename copy
// of the combination mode's output.
void BM_PlainCopyOfTheOutput(benchmark::State& state) {
    const std::string output = Folder() / "output.Txt";
    CopyTicketsFile(Pristine(), output);
    AddBonusNumbers(output, BonusList(), 2, false);
    const std::string copy = Folder() / "copy.Txt";
    for (auto _ : state) yardstick::CopyPass(output, copy);
    state.SetBytesProcessed(state.iterations() * FileSize(output));
}
BENCHMARK(BM_PlainCopyOfTheOutput)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
