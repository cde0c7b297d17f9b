#include "conditions/calculators.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "conditions/kindvalues.h"
#include "filtering/positionpick.h"

namespace {

// ---- The frame ---------------------------------------------------------

// The range cut to the history's lines.
DrawingRange Clamped(const DrawingHistory& h, DrawingRange r) {
    r.last = std::min(r.last, h.size());
    r.first = std::min(r.first, r.last);
    return r;
}

// One value per drawing from its picked numbers. `value` gets the picked list
// (valid only during the call).
template <class ValueFn>
ValueList PickedValues(const DrawingHistory& h, DrawingRange r, const IntList& positions, ValueFn value) {
    r = Clamped(h, r);
    ValueList out;
    out.reserve(r.size());
    IntList picked;
    picked.reserve(positions.size());
    for (size_t i = r.first; i < r.last; ++i) {
        PickByPositionsInto(h.numbersOrThrow(i), positions, picked);
        out.push_back(value(picked));
    }
    return out;
}

// One value per drawing from all its numbers (no positions).
template <class ValueFn>
ValueList NumbersValues(const DrawingHistory& h, DrawingRange r, ValueFn value) {
    r = Clamped(h, r);
    ValueList out;
    out.reserve(r.size());
    for (size_t i = r.first; i < r.last; ++i) out.push_back(value(h.numbersOrThrow(i)));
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

// ---- Value rules ------------------------------------------------------------------

bool IsOdd(long long n) { return n % 2 != 0; }
bool IsEven(long long n) { return n % 2 == 0; }

// The unit digit by the rule: 0 to 9 count as themselves, a number of
// 10 or more as the second character of its decimal text (a negative number,
// which no drawing holds, counts as itself).
int UnitDigit(int n) {
    if (n < 10) return n;
    while (n >= 100) n /= 10;
    return n % 10;
}

template <class Pred>
long long CountIf(const IntList& picked, Pred pred) {
    long long count = 0;
    for (const int n : picked) count += pred(n) ? 1 : 0;
    return count;
}

template <class Pred>
long long SumIf(const IntList& picked, Pred pred) {
    long long sum = 0;
    for (const int n : picked) {
        if (pred(n)) sum += n;
    }
    return sum;
}

long long Sum(const IntList& picked) {
    return SumIf(picked, [](int) { return true; });
}

// Digital root: the decimal digits summed until one digit is left (0 stays 0).
long long RootSum(long long sum) {
    if (sum < 0) sum = -sum;  // no drawing gives one; keeps the loop finite
    while (sum >= 10) {
        long long digits = 0;
        for (; sum > 0; sum /= 10) digits += sum % 10;
        sum = digits;
    }
    return sum;
}

// Number of different entries of a small list, through a reused scratch list.
template <class T>
long long DistinctCount(std::vector<T>& scratch) {
    std::sort(scratch.begin(), scratch.end());
    return std::unique(scratch.begin(), scratch.end()) - scratch.begin();
}

// Stretches: the scan that starts
// at the first number, grows while the pair test passes, records a stretch of
// two or more numbers and goes on after it, else at the next number.
template <class PairTest, class Record>
void ScanStretches(const IntList& a, PairTest pass, Record record) {
    const size_t n = a.size();
    size_t i = 0;
    while (i < n) {
        size_t j = i;
        while (j + 1 < n && pass(a[j], a[j + 1])) ++j;
        if (j > i) {
            record(j - i + 1);
            i = j + 1;
        } else {
            ++i;
        }
    }
}

template <class PairTest>
long long LongestStretch(const IntList& a, PairTest pass) {
    size_t longest = 0;
    ScanStretches(a, pass, [&](size_t length) { longest = std::max(longest, length); });
    return static_cast<long long>(longest);
}

template <class PairTest>
long long StretchCount(const IntList& a, PairTest pass, size_t onlyLength = 0) {
    long long count = 0;
    ScanStretches(a, pass, [&](size_t length) {
        if (onlyLength == 0 || length == onlyLength) ++count;
    });
    return count;
}

bool Ascending(int x, int y) { return static_cast<long long>(y) == static_cast<long long>(x) + 1; }
bool BothOdd(int x, int y) { return IsOdd(x) && IsOdd(y); }
bool BothEven(int x, int y) { return IsEven(x) && IsEven(y); }

long long Distance(int x, int y) {
    const long long d = static_cast<long long>(x) - y;
    return d < 0 ? -d : d;
}

}  // namespace

// ---- Values of every member ----------------------------------------------------------

ValueList CalcOddSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return CountIf(a, [](int n) { return IsOdd(n); }); });
}
ValueList CalcEvenSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return CountIf(a, [](int n) { return IsEven(n); }); });
}
ValueList CalcHighSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return CountIf(a, [](int n) { return n >= 5; }); });
}
ValueList CalcLowSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return CountIf(a, [](int n) { return n <= 4; }); });
}
ValueList CalcPrimeSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return CountIf(a, [](int n) { return IsPrime(n); }); });
}
ValueList CalcNumberSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return Sum(a); });
}
ValueList CalcAverageValueSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    // Mended: a drawing without picked numbers has the average 0 (no division by zero).
    return PickedValues(h, r, p, [](const IntList& a) {
        return a.empty() ? 0LL : Sum(a) / static_cast<long long>(a.size());
    });
}
ValueList CalcUnitNumberSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) {
        long long sum = 0;
        for (const int n : a) sum += UnitDigit(n);
        return sum;
    });
}
ValueList CalcUnitNumberDifferentSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    IntList units;
    return PickedValues(h, r, p, [&units](const IntList& a) {
        units.clear();
        for (const int n : a) units.push_back(UnitDigit(n));
        return DistinctCount(units);
    });
}
ValueList CalcUnitsCountSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int k) {
    return PickedValues(h, r, p, [k](const IntList& a) { return CountIf(a, [k](int n) { return n == k; }); });
}
ValueList CalcRootSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return RootSum(Sum(a)); });
}

ValueList CalcSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return LongestStretch(a, Ascending); });
}
ValueList CalcSuccessiveGroupsSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return StretchCount(a, Ascending); });
}
ValueList CalcOddSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return LongestStretch(a, BothOdd); });
}
ValueList CalcEvenSuccessiveSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return LongestStretch(a, BothEven); });
}
// Mended: kinds 14 to 16 give 0 for a drawing without picked numbers.
ValueList CalcMinimumNumberSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) {
        return a.empty() ? 0LL : static_cast<long long>(*std::min_element(a.begin(), a.end()));
    });
}
ValueList CalcMaximumNumberSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) {
        return a.empty() ? 0LL : static_cast<long long>(*std::max_element(a.begin(), a.end()));
    });
}
ValueList CalcFirstLastDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) {
        if (a.empty()) return 0LL;
        const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
        return static_cast<long long>(*hi) - *lo;
    });
}
// Mended: kinds 17 and 18 give 0 with fewer than two picked numbers.
ValueList CalcMaxDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) {
        long long best = 0;
        for (size_t i = 0; i + 1 < a.size(); ++i) best = std::max(best, Distance(a[i], a[i + 1]));
        return best;
    });
}
ValueList CalcSmallestDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) {
        if (a.size() < 2) return 0LL;
        long long best = Distance(a[0], a[1]);
        for (size_t i = 1; i + 1 < a.size(); ++i) best = std::min(best, Distance(a[i], a[i + 1]));
        return best;
    });
}
ValueList CalcDifferentDistanceSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    std::vector<long long> distances;
    return PickedValues(h, r, p, [&distances](const IntList& a) {
        distances.clear();
        for (size_t i = 0; i + 1 < a.size(); ++i) distances.push_back(Distance(a[i], a[i + 1]));
        return DistinctCount(distances);
    });
}
ValueList CalcACSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    std::vector<long long> distances;
    return PickedValues(h, r, p, [&distances](const IntList& a) {
        distances.clear();
        for (size_t i = 0; i < a.size(); ++i) {
            for (size_t j = i + 1; j < a.size(); ++j) distances.push_back(Distance(a[i], a[j]));
        }
        return DistinctCount(distances);
    });
}
ValueList CalcSameLastDrawnSeries(const DrawingHistory& h, DrawingRange r, const IntList& positions) {
    r = Clamped(h, r);
    ValueList out;
    if (r.size() > 1) out.reserve(r.size() - 1);
    IntList before, current;
    bool first = true;
    for (size_t i = r.first; i < r.last; ++i) {
        PickByPositionsInto(h.numbersOrThrow(i), positions, current);
        if (!first) {
            long long count = 0;
            for (const int n : current) {
                if (std::find(before.begin(), before.end(), n) != before.end()) ++count;
            }
            out.push_back(count);
        }
        first = false;
        std::swap(before, current);
    }
    return out;
}

ValueList CalcGroupCountSeries(const DrawingHistory& h, DrawingRange r, const IntList& group, const IntList& p) {
    return PickedValues(h, r, p, [&group](const IntList& a) {
        long long count = 0;
        for (const int g : group) {
            if (std::find(a.begin(), a.end(), g) != a.end()) ++count;
        }
        return count;
    });
}
ValueList CalcDifferentNumberCountSeries(const DrawingHistory& h, DrawingRange r) {
    IntList scratch;
    return NumbersValues(h, r, [&scratch](std::span<const int> numbers) {
        scratch.assign(numbers.begin(), numbers.end());
        return DistinctCount(scratch);
    });
}
ValueList CalcSuccessiveKSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int k) {
    if (k < 2) return PickedValues(h, r, p, [](const IntList&) { return 0LL; });
    return PickedValues(h, r, p, [k](const IntList& a) { return StretchCount(a, Ascending, static_cast<size_t>(k)); });
}
ValueList CalcPrimeSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return SumIf(a, [](int n) { return IsPrime(n); }); });
}
ValueList CalcOddNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return SumIf(a, [](int n) { return IsOdd(n); }); });
}
ValueList CalcEvenNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p) {
    return PickedValues(h, r, p, [](const IntList& a) { return SumIf(a, [](int n) { return IsEven(n); }); });
}
ValueList CalcHighNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int fromNumber) {
    const long long bound = fromNumber / 2 + 1;
    return PickedValues(h, r, p, [bound](const IntList& a) { return SumIf(a, [bound](int n) { return n >= bound; }); });
}
ValueList CalcLowNumbersSumSeries(const DrawingHistory& h, DrawingRange r, const IntList& p, int fromNumber) {
    const long long bound = fromNumber / 2;
    return PickedValues(h, r, p, [bound](const IntList& a) { return SumIf(a, [bound](int n) { return n <= bound; }); });
}

TextList ValuesToTexts(const ValueList& values) {
    TextList texts;
    texts.reserve(values.size());
    for (const long long v : values) texts.push_back(std::to_string(v));
    return texts;
}

ValueList CalcPosition1Series(const DrawingHistory& h, DrawingRange r) { return PlaceValues(h, r, 0); }
ValueList CalcHundredSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing) {
    return DigitValues(h, r, 0, numbersPerDrawing);
}
ValueList CalcTenSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing) {
    return DigitValues(h, r, 1, numbersPerDrawing);
}
ValueList CalcUnitSeries(const DrawingHistory& h, DrawingRange r, int numbersPerDrawing) {
    return DigitValues(h, r, 2, numbersPerDrawing);
}

std::optional<ValueList> KindValues(int kind, const DrawingHistory& h, DrawingRange r, const IntList& p, int matchCount) {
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
        case 41: case 100: return PlaceValues(h, r, 0);
        case 42: case 101: return DigitValues(h, r, 0, matchCount);
        case 43: case 102: return DigitValues(h, r, 1, matchCount);
        case 44: case 103: return DigitValues(h, r, 2, matchCount);
        case 45: return CalcDifferentNumberCountSeries(h, r);
        case 56: return CalcRootSumSeries(h, r, p);
        default:
            if (kind >= 46 && kind <= 55) return CalcUnitsCountSeries(h, r, p, kind - 46);
            return std::nullopt;
    }
}
