// Dates and weekdays: a date written month first names the weekday that the
// calendar gives it; a date that is not three integers is refused naming the
// first part that fails, in the order month, day, year; a cut at the first
// blank reads what comes before it; any integers give a weekday, a week later
// the same one.
#include "core/weekday.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace {

const std::array<std::string, 7> kNames{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

struct Answer {
    bool refused = false;
    std::string text;  // the name, or the refusal's message
    bool operator==(const Answer&) const = default;
};

Answer WeekdayOf(const std::string& date, bool cut) {
    try {
        return {false, GetDayOfWeekName(date, cut)};
    } catch (const ConvertError& e) {
        return {true, e.what()};
    }
}

// A date's three parts as the format splits them: "-" separates when the
// text holds one, else "/"; a missing part is empty.
struct Parts {
    char separator;
    std::string month, day, year;
};

Parts Split(const std::string& date) {
    Parts p;
    p.separator = date.find('-') != std::string::npos ? '-' : '/';
    const std::size_t first = date.find(p.separator);
    p.month = date.substr(0, first);
    if (first == std::string::npos) return p;
    const std::size_t second = date.find(p.separator, first + 1);
    p.day = date.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (second != std::string::npos) p.year = date.substr(second + 1);
    return p;
}

std::optional<int> Integer(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// The weekday of a real date of the proleptic Gregorian calendar.
std::optional<std::string> CalendarWeekday(int month, int day, int year) {
    if (year < 1 || year > 32767) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (month < 1 || month > 12 || day < 1 || day > 31 || !date.ok()) return std::nullopt;
    const unsigned mondayBased = std::chrono::weekday{std::chrono::sys_days{date}}.iso_encoding() - 1;
    return kNames[mondayBased];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool cut = input.flag();
    const std::string text = input.rest();
    const Answer got = WeekdayOf(text, cut);

    const std::string date = cut ? text.substr(0, text.find(' ')) : text;
    FUZZ_CHECK(!cut || got == WeekdayOf(date, false),
               "cut " + fuzz::Printable(text) + " differs from " + fuzz::Printable(date) + ": " + got.text);

    const Parts parts = Split(date);
    const auto month = Integer(parts.month);
    const auto day = Integer(parts.day);
    const auto year = Integer(parts.year);
    if (!month || !day || !year) {
        const std::string& failing = !month ? parts.month : !day ? parts.day : parts.year;
        FUZZ_CHECK(
            got.refused && got.text == ConvertError(failing).what(),
            fuzz::Printable(date) + " gave " + got.text + ", expected the refusal of " + fuzz::Printable(failing));
        return 0;
    }
    FUZZ_CHECK(!got.refused && std::find(kNames.begin(), kNames.end(), got.text) != kNames.end(),
               fuzz::Printable(date) + " gave " + got.text);
    if (const auto real = CalendarWeekday(*month, *day, *year)) {
        FUZZ_CHECK(got.text == *real, fuzz::Printable(date) + " gave " + got.text + ", the calendar says " + *real);
    }
    if (*day >= 0 && *day <= 2147483647 - 7) {
        const std::string weekLater =
            parts.month + parts.separator + std::to_string(*day + 7) + parts.separator + parts.year;
        const Answer later = WeekdayOf(weekLater, false);
        FUZZ_CHECK(later == got, fuzz::Printable(date) + " gave " + got.text + " but " + fuzz::Printable(weekLater) +
                                     " gave " + later.text);
    }
    return 0;
}
