#include "conditions/calculators.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "conditions/kindvalues.h"
#include "core/positionpick.h"
#include "core/valuerules.h"

using namespace valuerules;

namespace {

// ---- The frame ---------------------------------------------------------

// The range cut to the history's lines.
DrawingRange Clamped(const DrawingHistory& h, DrawingRange r) {
    r.last = std::min(r.last, h.size());
    r.first = std::min(r.first, r.last);
    return r;
}

// The picked numbers of one drawing after another, into one buffer kept
// across drawings: the numbers at the 1-based positions in the positions'
// order (a position below 1 or past the drawing gives nothing).
class Picker {
public:
    explicit Picker(const IntList& positions) : positions_(positions), buffer_(positions.size()) {}
    Numbers pick(Numbers numbers) {
        const long long size = static_cast<long long>(numbers.size());
        size_t count = 0;
        for (const int p : positions_) {
            if (p >= 1 && p <= size) buffer_[count++] = numbers[static_cast<size_t>(p - 1)];
        }
        return {buffer_.data(), count};
    }

private:
    const IntList& positions_;
    IntList buffer_;
};

// A digit game draws the same few picks of digits over thousands of
// drawings: the value of each different pick of up to four digits is
// computed once and then looked up. Values are never the "unknown" mark.
class DigitPickMemo {
public:
    // No table for a range of fewer drawings than the table has picks: it
    // would cost more to lay out than it saves.
    DigitPickMemo(size_t mostPicked, size_t drawings) {
        if (mostPicked >= std::size(kOffsets)) return;
        const size_t picks = kOffsets[mostPicked] + power10(mostPicked);
        if (picks <= drawings) table_.assign(picks, kUnknown);
    }
    // The value of `picked`, computed by `value` the first time.
    template <class ValueFn>
    long long valueOf(Numbers picked, ValueFn& value) {
        if (picked.size() >= std::size(kOffsets) || table_.empty()) return value(picked);
        size_t key = 0;
        for (const int n : picked) {
            if (n < 0 || n > 9) return value(picked);
            key = key * 10 + static_cast<size_t>(n);
        }
        long long& slot = table_[kOffsets[picked.size()] + key];
        if (slot == kUnknown) slot = value(picked);
        return slot;
    }

private:
    static constexpr long long kUnknown = std::numeric_limits<long long>::min();
    // Where the picks of 0, 1, 2, 3 and 4 digits begin in the table.
    static constexpr size_t kOffsets[] = {0, 1, 11, 111, 1111};
    static constexpr size_t power10(size_t n) { return n == 0 ? 1 : 10 * power10(n - 1); }
    std::vector<long long> table_;
};

// One value per drawing from its picked numbers. `value` gets the picked
// numbers (valid only during the call).
template <class ValueFn>
ValueList PickedValues(const DrawingHistory& h, DrawingRange r, const IntList& positions, ValueFn value) {
    r = Clamped(h, r);
    ValueList out(r.size());
    Picker picker(positions);
    for (size_t i = r.first; i < r.last; ++i) out[i - r.first] = value(picker.pick(h.numbersOrThrow(i)));
    return out;
}

// The same for a value that costs more than a look-up (pairs, stretches,
// different values): `value` gives the same value for the same numbers, and
// is asked once per different pick of digits.
template <class ValueFn>
ValueList RememberedPickedValues(const DrawingHistory& h, DrawingRange r, const IntList& positions, ValueFn value) {
    DigitPickMemo memo(positions.size(), Clamped(h, r).size());
    return PickedValues(h, r, positions, [&memo, &value](Numbers picked) { return memo.valueOf(picked, value); });
}

// One value per drawing from all its numbers (no positions).
template <class ValueFn>
ValueList NumbersValues(const DrawingHistory& h, DrawingRange r, ValueFn value) {
    r = Clamped(h, r);
    ValueList out(r.size());
    for (size_t i = r.first; i < r.last; ++i) out[i - r.first] = value(h.numbersOrThrow(i));
    return out;
}

// The number at a fixed 0-based place of every drawing. A line that does not
// parse wins over a short drawing: the short drawing's error is raised once
// every line of the range is known to parse.
ValueList PlaceValues(const DrawingHistory& h, DrawingRange r, size_t place) {
    r = Clamped(h, r);
    ValueList out;
    out.reserve(r.size());
    size_t shortDrawing = r.last;
    for (size_t i = r.first; i < r.last; ++i) {
        const std::span<const int> numbers = h.numbersOrThrow(i);
        if (numbers.size() > place) out.push_back(numbers[place]);
        else if (shortDrawing == r.last) shortDrawing = i;
    }
    if (shortDrawing != r.last) {
        throw std::out_of_range("The drawing \"" + std::string(h.numbersText(shortDrawing)) +
                                "\" has no number at position " + std::to_string(place + 1) + ".");
    }
    return out;
}

// The place of the hundreds (0), tens (1) or units (2) digit for 3 or 4 numbers
// per drawing; -1 for any other count.
long long DigitPlace(int digit, int numbersPerDrawing) {
    if (numbersPerDrawing == 3) return digit;
    if (numbersPerDrawing == 4) return digit + 1;
    return -1;
}

ValueList DigitValues(const DrawingHistory& h, DrawingRange r, int digit, int numbersPerDrawing) {
    const long long place = DigitPlace(digit, numbersPerDrawing);
    if (place < 0) {
        r = Clamped(h, r);
        if (const size_t bad = h.firstBad(r.first, r.last); bad != r.last) h.numbersOrThrow(bad);
        return {};
    }
    return PlaceValues(h, r, static_cast<size_t>(place));
}

// ---- Membership ------------------------------------------------------------------

// Membership in a few numbers: a bit mask when they all lie in 0 to 63 (every
// digit game's drawing), else a look through them.
class NumberSet {
public:
    explicit NumberSet(Numbers numbers) : numbers_(numbers) {
        for (const int n : numbers) {
            if (n < 0 || n >= 64) {
                masked_ = false;
                return;
            }
            mask_ |= std::uint64_t{1} << n;
        }
    }
    bool contains(int n) const {
        if (masked_) return n >= 0 && n < 64 && ((mask_ >> n) & 1) != 0;
        return std::find(numbers_.begin(), numbers_.end(), n) != numbers_.end();
    }

private:
    Numbers numbers_;
    std::uint64_t mask_ = 0;
    bool masked_ = true;
};

}  // namespace

// ---- Values of every member ----------------------------------------------------------

ValueList CalcOddSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return CountIf(a, [](int n) { return IsOdd(n); }); });
}
ValueList CalcEvenSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return CountIf(a, [](int n) { return IsEven(n); }); });
}
ValueList CalcHighSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return CountIf(a, [](int n) { return n >= 5; }); });
}
ValueList CalcLowSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return CountIf(a, [](int n) { return n <= 4; }); });
}
ValueList CalcPrimeSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return CountIf(a, [](int n) { return IsPrimeNumber(n); }); });
}
ValueList CalcNumberSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return Sum(a); });
}
ValueList CalcAverageValueSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    // Mended: a drawing without picked numbers has the average 0 (no division by zero).
    return PickedValues(h, r, p, [](Numbers a) { return a.empty() ? 0LL : Sum(a) / static_cast<long long>(a.size()); });
}
ValueList CalcUnitNumberSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return UnitDigitSum(a); });
}
ValueList CalcUnitNumberDifferentSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    DistinctValues units;
    return RememberedPickedValues(h, r, p, [&units](Numbers a) { return DifferentUnitDigitCount(a, units); });
}
ValueList CalcUnitsCountSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int k) {
    return PickedValues(h, r, p, [k](Numbers a) { return CountIf(a, [k](int n) { return n == k; }); });
}
ValueList CalcRootSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return DigitalRoot(Sum(a)); });
}

ValueList CalcSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return RememberedPickedValues(h, r, p, [](Numbers a) { return LongestStretch(a, Ascending); });
}
ValueList CalcSuccessiveGroupsSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return RememberedPickedValues(h, r, p, [](Numbers a) { return StretchCount(a, Ascending); });
}
ValueList CalcOddSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return RememberedPickedValues(h, r, p, [](Numbers a) { return LongestStretch(a, BothOdd); });
}
ValueList CalcEvenSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return RememberedPickedValues(h, r, p, [](Numbers a) { return LongestStretch(a, BothEven); });
}
// Mended: kinds 14 to 16 give 0 for a drawing without picked numbers.
ValueList CalcMinimumNumberSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) {
        return a.empty() ? 0LL : static_cast<long long>(*std::min_element(a.begin(), a.end()));
    });
}
ValueList CalcMaximumNumberSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) {
        return a.empty() ? 0LL : static_cast<long long>(*std::max_element(a.begin(), a.end()));
    });
}
ValueList CalcFirstLastDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return FirstLastDistance(a); });
}
// Mended: kinds 17 and 18 give 0 with fewer than two picked numbers.
ValueList CalcMaxDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return LargestNeighbourDistance(a); });
}
ValueList CalcSmallestDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return SmallestNeighbourDistance(a); });
}
ValueList CalcDifferentDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    DistinctValues distances;
    return RememberedPickedValues(h, r, p,
                                  [&distances](Numbers a) { return DifferentNeighbourDistanceCount(a, distances); });
}
ValueList CalcACSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    DistinctValues distances;
    return RememberedPickedValues(h, r, p,
                                  [&distances](Numbers a) { return DifferentPairDistanceCount(a, distances); });
}
ValueList CalcSameLastDrawnSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions) {
    r = Clamped(h, r);
    ValueList out(r.size() > 1 ? r.size() - 1 : 0);
    Picker pickers[2]{Picker(positions), Picker(positions)};
    Numbers before;
    for (size_t i = r.first; i < r.last; ++i) {
        const Numbers current = pickers[i % 2].pick(h.numbersOrThrow(i));
        if (i > r.first) {
            const NumberSet earlier(before);
            long long count = 0;
            for (const int n : current) count += earlier.contains(n) ? 1 : 0;
            out[i - r.first - 1] = count;
        }
        before = current;
    }
    return out;
}

ValueList CalcGroupCountSeries(const DrawingHistory& h, DrawingRange r, const IntList& group, const IntList& p) {
    return RememberedPickedValues(h, r, p, [&group](Numbers a) {
        const NumberSet picked(a);
        long long count = 0;
        for (const int g : group) count += picked.contains(g) ? 1 : 0;
        return count;
    });
}
ValueList CalcDifferentNumberCountSeries(const DrawingHistory& h, DrawingRange r) {
    DistinctValues numbers;
    return NumbersValues(h, r, [&numbers](Numbers drawing) { return DifferentValueCount(drawing, numbers); });
}
ValueList CalcSuccessiveKSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int k) {
    if (k < 2) return PickedValues(h, r, p, [](Numbers) { return 0LL; });
    return RememberedPickedValues(h, r, p,
                                  [k](Numbers a) { return StretchCount(a, Ascending, static_cast<size_t>(k)); });
}
ValueList CalcPrimeSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return SumIf(a, [](int n) { return IsPrimeNumber(n); }); });
}
ValueList CalcOddNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return SumIf(a, [](int n) { return IsOdd(n); }); });
}
ValueList CalcEvenNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](Numbers a) { return SumIf(a, [](int n) { return IsEven(n); }); });
}
ValueList CalcHighNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int fromNumber) {
    const long long bound = fromNumber / 2 + 1;
    return PickedValues(h, r, p, [bound](Numbers a) { return SumIf(a, [bound](int n) { return n >= bound; }); });
}
ValueList CalcLowNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int fromNumber) {
    const long long bound = fromNumber / 2;
    return PickedValues(h, r, p, [bound](Numbers a) { return SumIf(a, [bound](int n) { return n <= bound; }); });
}

TextList ValuesToTexts(const ValueList& values) {
    TextList texts;
    texts.reserve(values.size());
    for (const long long v : values) texts.push_back(std::to_string(v));
    return texts;
}

ValueList CalcFirstPositionSeries(const DrawingHistory& h, DrawingRange r) { return PlaceValues(h, r, 0); }
ValueList CalcHundredSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing) {
    return DigitValues(h, r, 0, numbersPerDrawing);
}
ValueList CalcTenSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing) {
    return DigitValues(h, r, 1, numbersPerDrawing);
}
ValueList CalcUnitSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing) {
    return DigitValues(h, r, 2, numbersPerDrawing);
}

std::optional<ValueList> KindValues(int kind, const DrawingHistory& h, DrawingRange r, const IntList& p,
                                    int matchCount) {
    switch (kind) {
        case 1: return CalcOddSeries(h, r, p);
        case 2: return CalcEvenSeries(h, r, p);
        case 3: return CalcHighSeries(h, r, p);
        case 4: return CalcLowSeries(h, r, p);
        case 5: return CalcPrimeSeries(h, r, p);
        case 6: return CalcNumberSumSeries(h, r, p);
        case 7: return CalcAverageValueSeries(h, r, p);
        case 8: return CalcUnitNumberSumSeries(h, r, p);
        case 9: return CalcUnitNumberDifferentSeries(h, r, p);
        case 10: return CalcSuccessiveSeries(h, r, p);
        case 11: return CalcSuccessiveGroupsSeries(h, r, p);
        case 12: return CalcOddSuccessiveSeries(h, r, p);
        case 13: return CalcEvenSuccessiveSeries(h, r, p);
        case 14: return CalcMinimumNumberSeries(h, r, p);
        case 15: return CalcMaximumNumberSeries(h, r, p);
        case 16: return CalcFirstLastDistanceSeries(h, r, p);
        case 17: return CalcMaxDistanceSeries(h, r, p);
        case 18: return CalcSmallestDistanceSeries(h, r, p);
        case 19: return CalcDifferentDistanceSeries(h, r, p);
        case 20: return CalcACSeries(h, r, p);
        case 21: return CalcSameLastDrawnSeries(h, r, p);
        case 41:
        case 100: return PlaceValues(h, r, 0);
        case 42:
        case 101: return DigitValues(h, r, 0, matchCount);
        case 43:
        case 102: return DigitValues(h, r, 1, matchCount);
        case 44:
        case 103: return DigitValues(h, r, 2, matchCount);
        case 45: return CalcDifferentNumberCountSeries(h, r);
        case 56: return CalcRootSumSeries(h, r, p);
        default:
            if (kind >= 46 && kind <= 55) return CalcUnitsCountSeries(h, r, p, kind - 46);
            return std::nullopt;
    }
}
