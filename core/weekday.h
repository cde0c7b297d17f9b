#pragma once
#include <string>

// Weekday name ("Monday" .. "Sunday") of a date written month first with "/"
// or "-" separators. With cutAtFirstBlank only the text before the first blank
// counts. Throws ConvertError for a missing or non-integer part.
std::string GetDayOfWeekName(std::string date, bool cutAtFirstBlank);
