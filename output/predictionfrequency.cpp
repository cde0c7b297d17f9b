/*
 * Builds the frequency table and chart points for one column of the verification rows, and stores
 * the table in `tmp`. BuildFrequencyStatistics keeps the rows whose index-5 column is filled and
 * collects their values in row order. FrequencyRows counts them in a std::map, so the rows come
 * out in byte-wise key order. For each key, ValueRow walks the whole value list again through
 * SkipsOf, and the summary rows follow. WriteFrequencyRows deletes everything in `tmp` and inserts
 * the rows inside one transaction.
 */
#include "predictionfrequency.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/convert.h"
#include "platform/database.h"

namespace {

// "%.2f" in the C locale, whatever the user's locale.
std::string TwoDecimals(double value) {
    char buffer[64];
    // std::to_chars never consults the locale, so the decimal point is always '.' and exactly two
    // decimals follow.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// A share held in single precision before it is scaled: 1 of 3 gives 33.33.
std::string Percent(size_t count, size_t total) {
    // Callers pass a count of at least 1 out of a total that includes it, so the total is never
    // zero here.
    const float share = static_cast<float>(count) / static_cast<float>(total);
    return TwoDecimals(static_cast<double>(share) * 100.0) + "%";
}

// Skips of a value, from one walk back from the newest entry: the first is
// the number of entries after its last occurrence, the others the gaps
// between occurrences, newest first.
std::vector<int> SkipsOf(const std::string& value, const std::vector<std::string>& values) {
    // Example with values oldest first [a, b, a, c, c] and value a: walking back, c and c raise
    // gap to 2, a pushes 2, b raises gap to 1, and a pushes 1, giving [2, 1]. Entries older than
    // the oldest occurrence are never pushed.
    std::vector<int> skips;
    int gap = 0;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (*it == value) {
            skips.push_back(gap);
            gap = 0;
        } else {
            ++gap;
        }
    }
    return skips;
}

// The current skip is the first entry of the skips. The Skips and Average_Skip fields use the
// remaining entries, the gaps between consecutive occurrences, newest first. A value seen only
// once keeps "-" in both fields.
FrequencyRow ValueRow(const std::string& value, size_t count, const std::vector<std::string>& values) {
    const std::vector<int> skips = SkipsOf(value, values);
    FrequencyRow row{value, IntToStr(static_cast<long long>(count)), Percent(count, values.size()), "-", "-",
                     IntToStr(skips.empty() ? 0 : skips.front())};
    // Example: skips [2, 1, 3] give current skip 2, skips "1-3" and average (1+3)/2 = 2.00.
    if (skips.size() >= 2) {
        std::string list;
        long long sum = 0;
        for (size_t i = 1; i < skips.size(); ++i) {
            if (i > 1) list += "-";
            list += IntToStr(skips[i]);
            sum += skips[i];
        }
        // The average is rounded to float before TwoDecimals widens it back to double, just as
        // Percent does.
        const float average = static_cast<float>(sum) / static_cast<float>(skips.size() - 1);
        row.skips = list;
        row.averageSkip = TwoDecimals(average);
    }
    return row;
}

FieldValue TextOrNull(const std::string& text) { return text.empty() ? FieldValue() : FieldValue(text); }

}  // namespace

std::vector<FrequencyRow> FrequencyRows(const std::vector<std::string>& values) {
    std::map<std::string, size_t> counts;  // std::string orders byte by byte
    for (const std::string& v : values) ++counts[v];

    std::vector<FrequencyRow> rows;
    size_t maxCount = 0, minCount = 0;
    long long distinctSum = 0;
    // Max and min start from the first key's count, because minCount begins at 0 and would
    // otherwise stay 0.
    for (const auto& [value, count] : counts) {
        rows.push_back(ValueRow(value, count, values));
        maxCount = rows.size() == 1 ? count : std::max(maxCount, count);
        minCount = rows.size() == 1 ? count : std::min(minCount, count);
        // Sums each distinct value once (0 when it is not an integer), so Average is over distinct
        // values, not occurrences: values 1, 1, 3 give (1+3)/2 = 2.00.
        distinctSum += StrToIntDef(value, 0);
    }
    // "Total" is appended even for an empty list, with count "0" and the fixed text "100%".
    rows.push_back({"Total", IntToStr(static_cast<long long>(values.size())), "100%", "", "", ""});
    if (counts.empty()) return rows;
    rows.push_back({"Max Frequency", IntToStr(static_cast<long long>(maxCount)), "", "", "", ""});
    rows.push_back({"Min Frequency", IntToStr(static_cast<long long>(minCount)), "", "", "", ""});
    // Max and Min are the last and first keys in byte order, not in numeric order: of "10" and
    // "9", Max is "9".
    rows.push_back({"Max", counts.rbegin()->first, "", "", "", ""});
    rows.push_back({"Min", counts.begin()->first, "", "", "", ""});
    rows.push_back({"Average", TwoDecimals(static_cast<double>(distinctSum) / static_cast<double>(counts.size())),
                    "", "", "", ""});
    return rows;
}

FrequencyStatistics BuildFrequencyStatistics(const std::vector<std::vector<std::string>>& rows, int column) {
    FrequencyStatistics result;
    std::vector<std::string> values;
    // One length check covers both the chosen column and index 5. A negative column skips every
    // row and leaves only the "Total" row.
    const size_t needed = static_cast<size_t>(std::max(column, 5)) + 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        if (column < 0 || row.size() < needed || row[5].empty()) continue;
        const std::string& value = row[static_cast<size_t>(column)];
        // x counts every row, skipped ones included, so the points can have gaps in x.
        result.points.push_back({static_cast<int>(i), StrToIntDef(value, 0), row[0]});
        values.push_back(value);
    }
    result.rows = FrequencyRows(values);
    return result;
}

void WriteFrequencyRows(Connection& db, const std::vector<FrequencyRow>& rows) {
    // The delete and all the inserts take effect together at commit.
    Connection::Transaction transaction(db);
    db.execute("delete from tmp");
    for (const FrequencyRow& row : rows) {
        // TextOrNull turns the empty summary fields into NULL, while "-" is stored as text.
        db.execute(
            "insert into tmp (\"Value\", Frequency, Percent, Skips, Average_Skip, Current_Skip) "
            "values (?, ?, ?, ?, ?, ?)",
            {TextOrNull(row.value), TextOrNull(row.count), TextOrNull(row.percent), TextOrNull(row.skips),
             TextOrNull(row.averageSkip), TextOrNull(row.currentSkip)});
    }
    transaction.commit();
}
