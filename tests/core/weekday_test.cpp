/*
 * Checks GetDayOfWeekName, which reads a month, day and year date split by slashes or dashes and
 * names its weekday. When asked, it first cuts a whole drawings line at its first blank. Any part
 * that will not convert raises ConvertError, whose message quotes that part's text.
 */
#include "core/weekday.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

// A day past the month's end is still named: 2/30/2023 comes out Thursday, the same as 3/2/2023.
TEST(GetDayOfWeekName, NamesTheWeekdayOfMonthFirstDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"12/25/2023", "Monday"}, {"1/1/2000", "Saturday"}, {"2-29-2024", "Thursday"},
        {"3/1/2024", "Friday"},   {"7/4/1776", "Thursday"}, {"2/30/2023", "Thursday"},
        {"9/29/2025", "Monday"},  {"1/2/2003", "Thursday"}, {"12/31/1999", "Friday"},
    };
    for (const auto& [date, name] : cases) EXPECT_EQ(GetDayOfWeekName(date, false), name) << date;
}

TEST(GetDayOfWeekName, CutsAWholeDrawingsLineAtItsFirstBlankWhenAsked) {
    EXPECT_EQ(GetDayOfWeekName("12/25/2023 4 0 7 1", true), "Monday");
    // Without cutting, the year part is "2023 4 0 7 1", which is not an integer.
    EXPECT_THROW(GetDayOfWeekName("12/25/2023 4 0 7 1", false), ConvertError);
}

TEST(GetDayOfWeekName, RefusesDatesWithMissingOrBadParts) {
    // A missing year is an empty part. A trailing blank stays inside the year when the line is not
    // cut.
    const std::pair<const char*, const char*> cases[] = {
        {"12/25", "'' is not a valid integer value"},
        {"12/x/2023", "'x' is not a valid integer value"},
        {"12/25/2023 ", "'2023 ' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
    };
    for (const auto& [date, message] : cases) {
        try {
            GetDayOfWeekName(date, false);
            FAIL() << date;
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), message) << date;
        }
    }
}
