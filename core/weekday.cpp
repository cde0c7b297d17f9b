/*
 * Turns a month-first date into its weekday name: the text is split at its first two separators,
 * each part goes through StrToInt, and a weekday congruence picks the name.
 */
#include "weekday.h"

#include "platform/convert.h"

std::string GetDayOfWeekName(std::string date, bool cutAtFirstBlank) {
    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    if (cutAtFirstBlank) date = date.substr(0, date.find(' '));
    const char separator = date.find('-') != std::string::npos ? '-' : '/';
    const size_t first = date.find(separator);
    const size_t second = first == std::string::npos ? std::string::npos : date.find(separator, first + 1);
    const std::string monthText = date.substr(0, first);
    const std::string dayText = first == std::string::npos ? "" : date.substr(first + 1, second - first - 1);
    const std::string yearText = second == std::string::npos ? "" : date.substr(second + 1);
    long long month = StrToInt(monthText);
    const long long day = StrToInt(dayText);
    long long year = StrToInt(yearText);
    // January and February count as months 13 and 14 of the year before, so a leap day ends the
    // counted year.
    if (month == 1 || month == 2) {
        month += 12;
        year -= 1;
    }
    // For 3/1/2021: 2+6+1+2021+505+5-20 = 2520, remainder 0, so "Monday".
    long long w = ((3 * month + 3) / 5 + 2 * month + day + year + year / 4 + year / 400 - year / 100) % 7;
    if (w < 0) w += 7;
    return names[w];
}
