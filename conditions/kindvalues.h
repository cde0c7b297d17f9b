#pragma once
// The calculators by kind code, as integers: what the default-conditions
// builder, the benchmark and any caller that wants numbers rather than texts
// use. Same frame and values as conditions/calculators.h (one value per
// drawing; kind 21 one per drawing from the second on).
#include <optional>
#include <vector>

#include "conditions/calculators.h"

// Values of the kind codes with a calculator of their own and no extra input
// but the numbers per drawing: 1 to 21, 41 to 44 (and their assistant codes
// 100 to 103), 45, 46 to 56. `positions` is ignored by 41 to 45 and 100 to 103;
// `matchCount` is read only by 42 to 44 and 101 to 103. Any other code gives
// std::nullopt. Failures as the calculators' (ConvertError, std::out_of_range).
std::optional<ValueList> KindValues(int kind, const DrawingHistory& h, DrawingRange r, const IntList& positions,
                                    int matchCount);
