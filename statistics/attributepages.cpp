// The pages whose values are the condition values of each drawing: "Base",
// "AC", "Distance" and "Successive".
#include <initializer_list>

#include "conditions/kindvalues.h"
#include "statistics/pagerows.h"

namespace {

// The values of a kind for every drawing of the range.
ValueList KindSeries(const RangeDrawings& drawings, const IntList& positions, int kind) {
    // The numbers per drawing matter only to the position-digit kinds, which no page uses.
    return *KindValues(kind, drawings.history(), drawings.range(), positions, 0);
}

// Refills `rows` with rows whose fields 2, 3, ... hold the kinds' values of
// each drawing, and `extraFields` empty fields after them. The kinds are
// worked out one at a time, each written before the next, so that one kind's
// values are held at once.
void KindRows(const RangeDrawings& drawings, const IntList& positions, std::initializer_list<int> kinds,
              ResultRows& rows, size_t extraFields = 0) {
    KeepNumbers(drawings, positions);  // a drawing the ticked positions do not fit fails here, by name
    RowsOfDrawings(drawings, 2 + kinds.size() + extraFields, rows);
    size_t field = 2;
    for (const int kind : kinds) {
        const ValueList values = KindSeries(drawings, positions, kind);
        for (size_t j = 0; j < rows.size(); ++j) rows.setNumber(j, field, values[j]);
        ++field;
    }
}

constexpr int kSameLastDrawn = 21;

}  // namespace

void AnalyzeBase(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    // The digit counts (kinds 46 to 55), then kinds 1 to 20; kind 21 last, shifted by one row.
    KindRows(drawings, positions, {46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 1,  2,  3,  4,  5,
                                   6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
             rows, 1);
    const ValueList sameLastDrawn = KindSeries(drawings, positions, kSameLastDrawn);
    for (size_t j = 0; j < rows.size(); ++j) rows.setNumber(j, 32, j == 0 ? 0 : sameLastDrawn[j - 1]);
}

void AnalyzeAC(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    KindRows(drawings, positions, {20}, rows);
}

void AnalyzeDistance(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    KindRows(drawings, positions, {16, 17, 18, 19}, rows);
}

void AnalyzeSuccessive(const RangeDrawings& drawings, const IntList& positions, ResultRows& rows) {
    KindRows(drawings, positions, {10, 11, 12, 13}, rows);
}
