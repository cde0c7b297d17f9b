#pragma once
// The run that the kill test starts in a child process and repeats in its own
// process to know the complete new tickets file.
#include <string>

#include "filtering/filteringrun.h"
#include "filtering/recordbuild.h"

inline FilteringSnapshot KillTestSnapshot(const std::string& ticketsFile) {
    FilteringSnapshot snapshot;
    BuildFiltersList({{"1", "1-3", "Odd", "1", "1 2 3 4", "1", ""},
                      {"1", "10-25", "Number Sum", "6", "1 2 3 4", "1", ""},
                      {"1", "2-5", "AC", "20", "1 2 3 4", "0", ""}},
                     snapshot.filters);
    snapshot.logicRule = RunLogicRule("2 3");
    snapshot.lottery.ticketsFile = ticketsFile;
    snapshot.lottery.matchCount = 4;
    return snapshot;
}
