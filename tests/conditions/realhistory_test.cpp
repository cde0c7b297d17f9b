// Every calculator kind over the real drawing histories the repository ships
// (resources/drawings).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

#include "conditions/calculators.h"
#include "conditions/defaultvalues.h"
#include "conditions/kindvalues.h"
#include "conditions/statistic.h"
#include "core/drawinghistory.h"
#include "core/drawingsfile.h"
#include "platform/convert.h"
#include "support/testprogramfolder.h"

namespace {

// The three parts run in parallel by index: labels[i] and numbers[i] are taken from drawing i of
// parsed, so a failing check can name its drawing by label.
struct History {
    DrawingHistory parsed;
    std::vector<std::string> labels;
    std::vector<IntList> numbers;
};

// Reads the file's lines and drops the empty ones before DrawingHistory sees them, so a blank line
// never becomes a drawing. It then takes each drawing's label and numbers in the history's own
// order, which keeps the three lists aligned.
History Load(const std::string& file) {
    History h;
    const std::string path = RealHistoryPath(file);
    std::vector<std::string> lines;
    for (std::string& line : ReadDrawingLines(path)) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    h.parsed = DrawingHistory(std::move(lines));
    for (size_t i = 0; i < h.parsed.size(); ++i) {
        h.labels.emplace_back(h.parsed.label(i));
        h.numbers.push_back(DrawingNumbers(h.parsed.line(i)));
    }
    return h;
}

// The parameter pairs a history file with the count of numbers in each of its drawings: 3 for the
// Pick-3 files and 4 for the Pick-4 files. SetUp loads the file again for every test.
class RealHistory : public testing::TestWithParam<std::pair<const char*, int>> {
protected:
    void SetUp() override {
        history_ = Load(GetParam().first);
        // More than 1000 drawings also keeps the last-twenty range below valid, since h.size() -
        // 20 cannot wrap around.
        ASSERT_GT(history_.parsed.size(), 1000u);
    }
    History history_;
};

// The two overloads let each check read a series entry as a number, whether the list's element is
// text (parsed by StrToInt) or already an integer.
long long V(const std::string& text) { return StrToInt(text); }
long long V(long long value) { return value; }

TEST_P(RealHistory, EveryKindAgreesWithDirectComputation) {
    const int matchCount = GetParam().second;
    IntList positions(matchCount);
    // Positions 1 to matchCount, so every position of a drawing takes part: 3 gives {1, 2, 3}.
    std::iota(positions.begin(), positions.end(), 1);
    const DrawingHistory& h = history_.parsed;
    const DrawingRange all = h.all();
    const size_t n = h.size();

    // Kinds 22 to 40 give no values. Every other kind gives one value per drawing, except kind 21,
    // which gives one fewer, and no value may be negative.
    for (int kind = 1; kind <= 56; ++kind) {
        const auto values = KindValues(kind, h, all, positions, matchCount);
        if ((kind >= 22 && kind <= 40)) {
            EXPECT_FALSE(values) << kind;
            continue;
        }
        ASSERT_TRUE(values) << kind;
        EXPECT_EQ(values->size(), kind == 21 ? n - 1 : n) << kind;
        for (long long v : *values) ASSERT_GE(v, 0) << kind;
    }

    const ValueList odd = CalcOddSeries(h, all, positions), even = CalcEvenSeries(h, all, positions);
    const ValueList high = CalcHighSeries(h, all, positions), low = CalcLowSeries(h, all, positions);
    const ValueList sum = CalcNumberSumSeries(h, all, positions), root = CalcRootSumSeries(h, all, positions);
    const ValueList mn = CalcMinimumNumberSeries(h, all, positions), mx = CalcMaximumNumberSeries(h, all, positions);
    const ValueList span = CalcFirstLastDistanceSeries(h, all, positions);
    const ValueList pos1 = CalcFirstPositionSeries(h, all), unit = CalcUnitSeries(h, all, matchCount);
    const ValueList ac = CalcACSeries(h, all, positions), diff = CalcDifferentNumberCountSeries(h, all);
    std::vector<ValueList> units;
    for (int k = 0; k <= 9; ++k) units.push_back(CalcUnitsCountSeries(h, all, positions, k));
    // Each series entry is checked against the drawing's own numbers. For example, odd plus even
    // and high plus low must each add up to the number count.
    for (size_t i = 0; i < n; ++i) {
        const IntList& d = history_.numbers[i];
        ASSERT_EQ(static_cast<int>(d.size()), matchCount) << history_.labels[i];
        EXPECT_EQ(V(odd[i]) + V(even[i]), matchCount);
        EXPECT_EQ(V(high[i]) + V(low[i]), matchCount);
        const long long s = std::accumulate(d.begin(), d.end(), 0LL);
        EXPECT_EQ(V(sum[i]), s);
        // Digit root of the sum: s = 18 gives 1 + 17 % 9 = 9, s = 19 gives 1 + 18 % 9 = 1, and a
        // sum of 0 stays 0.
        EXPECT_EQ(V(root[i]), s == 0 ? 0 : 1 + (s - 1) % 9);
        EXPECT_EQ(V(mn[i]), *std::min_element(d.begin(), d.end()));
        EXPECT_EQ(V(mx[i]), *std::max_element(d.begin(), d.end()));
        EXPECT_EQ(V(span[i]), V(mx[i]) - V(mn[i]));
        EXPECT_EQ(V(pos1[i]), d.front());
        EXPECT_EQ(V(unit[i]), d.back());
        // The ten units-count series for the digits 0 to 9 are expected to add up to the number
        // count, so each number is counted under exactly one digit.
        long long unitsTotal = 0;
        for (int k = 0; k <= 9; ++k) unitsTotal += V(units[k][i]);
        EXPECT_EQ(unitsTotal, matchCount);
        // AC cannot exceed the number of pairs of positions: 3 for three numbers, 6 for four.
        EXPECT_LE(V(ac[i]), matchCount * (matchCount - 1) / 2);
        EXPECT_GE(V(diff[i]), 1);
    }
}

TEST_P(RealHistory, DefaultConditionsOverTheLastTwentyDrawings) {
    const int matchCount = GetParam().second;
    IntList positions(matchCount);
    std::iota(positions.begin(), positions.end(), 1);
    const DrawingHistory& h = history_.parsed;
    // A half-open range over the newest twenty drawings, as the loop below (i < last) shows.
    const DrawingRange last20{h.size() - 20, h.size()};
    for (int kind = 1; kind <= 56; ++kind) {
        const auto value = DefaultConditionValue(kind, h, last20, positions, matchCount, std::nullopt);
        // A default value exists only for the kinds that DefaultConditionTakesStep accepts at this
        // number count, and for kind 41.
        EXPECT_EQ(value.has_value(), DefaultConditionTakesStep(kind, matchCount) || kind == 41) << kind;
        if (!value || (kind >= 41 && kind <= 44)) continue;
        // A range: "lo-hi" or one number, lo <= hi, covering the kind's values.
        const auto values = *KindValues(kind, h, last20, positions, matchCount);
        // The expected text is the lowest and highest value of the twenty: values 3 to 12 give
        // "3-12", and a single repeated value 7 gives "7".
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        EXPECT_EQ(*value, *lo == *hi ? std::to_string(*lo) : std::to_string(*lo) + "-" + std::to_string(*hi)) << kind;
    }
    // The position digits: distinct digits in order.
    const std::string units = *DefaultConditionValue(44, h, last20, positions, matchCount, std::nullopt);
    // Kind 44's default must hold, as text, the last number of each of the twenty drawings.
    for (size_t i = last20.first; i < last20.last; ++i) {
        EXPECT_NE(units.find(std::to_string(h.numbers(i).back())), std::string::npos);
    }
}

TEST_P(RealHistory, DistributionRowsAndRanking) {
    const int matchCount = GetParam().second;
    IntList positions(matchCount);
    std::iota(positions.begin(), positions.end(), 1);
    const TextList sums = ValuesToTexts(CalcNumberSumSeries(history_.parsed, history_.parsed.all(), positions));
    const StatResult dist = BuildStatDistribution(sums, "Number Sum", "Position: 1,2,3");
    const StatResult hist = BuildStatHistory(sums, history_.labels, "Number Sum", "Position: 1,2,3");
    EXPECT_EQ(dist.conditionText, hist.conditionText);
    // lo starts above and hi below any sum, so the first sum replaces both; sums stay within 9 *
    // matchCount (27 or 36).
    long long lo = 1000, hi = -1;
    for (const std::string& t : sums) {
        lo = std::min(lo, V(t));
        hi = std::max(hi, V(t));
    }
    EXPECT_EQ(dist.conditionText, std::to_string(lo) + "-" + std::to_string(hi));
    EXPECT_LE(hi, 9 * matchCount);
    EXPECT_EQ(hist.chart.points.size(), sums.size());
    long long total = 0;
    // One chart point per distinct sum, so the first `distinct` rows are the value rows, and the
    // row after them is Total.
    const size_t distinct = dist.chart.points.size();
    for (size_t i = 0; i < distinct; ++i) total += V(dist.rows[i].count);
    EXPECT_EQ(total, static_cast<long long>(sums.size()));
    EXPECT_EQ(dist.rows[distinct].value, "Total");
    EXPECT_EQ(dist.rows[distinct].count, std::to_string(sums.size()));
    // The history table adds the Max Frequency and Min Frequency rows to the distribution's rows.
    EXPECT_EQ(hist.rows.size(), dist.rows.size() + 2);

    // The digits 1 to 9 by how often each stands at the drawn positions of the
    // history, counted apart from the program (0 is not ranked).
    const std::map<std::string, IntList> rankings = {{"New_York_Evening_Pick-3.dat", {4, 8, 3, 5, 9, 7, 1, 2, 6}},
                                                     {"Virginia_Midday_Pick-3.dat", {9, 8, 7, 4, 1, 5, 3, 6, 2}},
                                                     {"New_York_Evening_Pick-4.dat", {2, 7, 4, 9, 8, 6, 5, 1, 3}},
                                                     {"Virginia_Evening_Pick-4.dat", {5, 2, 4, 3, 6, 8, 9, 7, 1}}};
    // The rankings map holds an entry for every instantiated file; at() throws for any other file.
    EXPECT_EQ(RankNumbersByFrequency(history_.numbers, positions, 9), rankings.at(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Files, RealHistory,
                         testing::Values(std::make_pair("New_York_Evening_Pick-3.dat", 3),
                                         std::make_pair("Virginia_Midday_Pick-3.dat", 3),
                                         std::make_pair("New_York_Evening_Pick-4.dat", 4),
                                         std::make_pair("Virginia_Evening_Pick-4.dat", 4)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores:
                             // "New_York_Evening_Pick-3.dat" becomes "New_York_Evening_Pick_3".
                             std::string name = info.param.first;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
