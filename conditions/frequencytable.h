#pragma once
// The frequency table of a list of values, as table `tmp` holds it for the
// statistics window's column charts and the prediction's verification: one
// row per distinct value with its count, share and skips, then the summary rows.
#include <string>
#include <vector>

#include "conditions/statistic.h"

// The rows of `tmp` for the values (oldest first), six fields each:
// - per distinct value v in text order (byte by byte, so "10" before "2"): v,
//   its count c, its share c / n as "75.00%", the gaps between its occurrences
//   newest first joined by "-" ("-" when c is 1), their mean ("0.50", "-" when
//   c is 1), and the values after its last occurrence (the current skip);
// - "Total" with n and "100%"; then, when n > 0, "Max Frequency", "Min
//   Frequency", "Max" and "Min" (in text order) and "Average" (the mean of the
//   distinct values read as integers, a text that is no integer as 0).
std::vector<TmpRow> FrequencyRows(const std::vector<std::string>& values);

// The field of a value row that holds its skip list: one gap per occurrence,
// so as long as the history charted.
constexpr int kSkipListField = 3;
