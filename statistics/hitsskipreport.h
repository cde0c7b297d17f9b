#pragma once
// The "Hits && Skip" page's text report: for each digit 0 to 9 how often it
// was drawn at the ticked positions over the range (its hits), the digits from
// hot to cold, and how many drawings have passed since each was last drawn.
#include <string>
#include <vector>

#include "statistics/keptnumbers.h"

// The report's lines, in order. `range` holds the kept lists of the range,
// oldest first. Numbers outside 0 to 9 are not counted.
std::vector<std::string> HitsSkipReportLines(const KeptNumbers& range);
