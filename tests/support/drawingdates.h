#pragma once
// Drawing dates as a real history writes them (month/day/year, no leading
// zeros), one a day from 8/20/2025 on: the widest dates a window shows.
#include <string>
#include <vector>

inline std::vector<std::string> DailyDrawingDates(int count) {
    static const int kMonthDays[] = {31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31};  // August on
    std::vector<std::string> dates;
    int month = 8, year = 2025, day = 20, index = 0;
    for (int i = 0; i < count; ++i) {
        dates.push_back(std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year));
        if (++day > kMonthDays[index]) {
            day = 1;
            index = (index + 1) % 12;
            if (++month > 12) month = 1, ++year;
        }
    }
    return dates;
}
