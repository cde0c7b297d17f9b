// The pages whose values are the condition values of each drawing: "Base",
// "AC", "Distance" and "Successive".
#include <initializer_list>

#include "conditions/kindvalues.h"
#include "statistics/pagerows.h"

namespace {

// The values of the kinds for every drawing of the range, one list per kind.
std::vector<ValueList> KindSeries(const RangeDrawings& drawings, const IntList& positions,
                                  std::initializer_list<int> kinds) {
    std::vector<ValueList> series;
    series.reserve(kinds.size());
    for (const int kind : kinds) {
        // The numbers per drawing matter only to the position-digit kinds, which no page uses.
        series.push_back(*KindValues(kind, drawings.history(), drawings.range(), positions, 0));
    }
    return series;
}

// Rows whose fields 2, 3, ... hold the kinds' values of each drawing, and
// `extraFields` empty fields after them.
ResultRows KindRows(const RangeDrawings& drawings, const IntList& positions, std::initializer_list<int> kinds,
                    size_t extraFields = 0) {
    KeepNumbers(drawings, positions);  // a drawing the ticked positions do not fit fails here, by name
    const std::vector<ValueList> series = KindSeries(drawings, positions, kinds);
    ResultRows rows = RowsOfDrawings(drawings, 2 + kinds.size() + extraFields);
    for (size_t j = 0; j < rows.size(); ++j) {
        for (size_t k = 0; k < series.size(); ++k) rows.setNumber(j, 2 + k, series[k][j]);
    }
    return rows;
}

constexpr int kSameLastDrawn = 21;

}  // namespace

ResultRows AnalyzeBase(const RangeDrawings& drawings, const IntList& positions) {
    // The digit counts (kinds 46 to 55), then kinds 1 to 20; kind 21 last, shifted by one row.
    ResultRows rows = KindRows(drawings, positions, {46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 1, 2, 3, 4, 5,
                                                     6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 1);
    const ValueList sameLastDrawn = KindSeries(drawings, positions, {kSameLastDrawn}).front();
    for (size_t j = 0; j < rows.size(); ++j) rows.setNumber(j, 32, j == 0 ? 0 : sameLastDrawn[j - 1]);
    return rows;
}

ResultRows AnalyzeAC(const RangeDrawings& drawings, const IntList& positions) {
    return KindRows(drawings, positions, {20});
}

ResultRows AnalyzeDistance(const RangeDrawings& drawings, const IntList& positions) {
    return KindRows(drawings, positions, {16, 17, 18, 19});
}

ResultRows AnalyzeSuccessive(const RangeDrawings& drawings, const IntList& positions) {
    return KindRows(drawings, positions, {10, 11, 12, 13});
}
