#include "conditions/calculators.h"

#include <algorithm>
#include <stdexcept>

#include "app/globals.h"
#include "conditions/kindvalues.h"
#include "filtering/positionpick.h"

namespace {

// ---- The frame ---------------------------------------------------------

// Parses drawing texts one after the other into one reused list: trims every
// character of code 32 or less at both ends, then ParseNumberList. A text that
// needs no trimming is parsed in place (no copy).
class DrawingParser {
public:
    const IntList& parse(const std::string& text) {
        size_t begin = 0, end = text.size();
        while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
        while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
        if (begin == 0 && end == text.size()) {
            numbers_ = ParseNumberList(text);
        } else {
            trimmed_.assign(text, begin, end - begin);
            numbers_ = ParseNumberList(trimmed_);
        }
        return numbers_;
    }

private:
    std::string trimmed_;
    IntList numbers_;
};

// One value per drawing from its picked numbers. `value` gets the picked list
// (valid only during the call).
template <class ValueFn>
ValueList PickedValues(const TextList& drawings, const IntList& positions, ValueFn value) {
    ValueList out;
    out.reserve(drawings.size());
    DrawingParser parser;
    IntList picked;
    picked.reserve(positions.size());
    for (const std::string& text : drawings) {
        PickByPositionsInto(parser.parse(text), positions, picked);
        out.push_back(value(picked));
    }
    return out;
}

// One value per drawing from all its numbers (no positions).
template <class ValueFn>
ValueList NumbersValues(const TextList& drawings, ValueFn value) {
    ValueList out;
    out.reserve(drawings.size());
    DrawingParser parser;
    for (const std::string& text : drawings) out.push_back(value(parser.parse(text)));
    return out;
}

// The number at a fixed 0-based place of every drawing. Every text is parsed
// first, so a text that does not parse wins over
// a short drawing: the short drawing's error is raised after the loop.
ValueList PlaceValues(const TextList& drawings, size_t place) {
    ValueList out;
    out.reserve(drawings.size());
    DrawingParser parser;
    const std::string* shortDrawing = nullptr;
    for (const std::string& text : drawings) {
        const IntList& numbers = parser.parse(text);
        if (numbers.size() > place) out.push_back(numbers[place]);
        else if (!shortDrawing) shortDrawing = &text;
    }
    if (shortDrawing) {
        throw std::out_of_range("The drawing \"" + *shortDrawing + "\" has no number at position " +
                                std::to_string(place + 1) + ".");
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

ValueList DigitValues(const TextList& drawings, int digit, int numbersPerDrawing) {
    const long long place = DigitPlace(digit, numbersPerDrawing);
    if (place < 0) {
        DrawingParser parser;
        for (const std::string& text : drawings) parser.parse(text);  // still fails on a bad text
        return {};
    }
    return PlaceValues(drawings, static_cast<size_t>(place));
}

// ---- Value rules ------------------------------------------------------------------

bool IsOdd(long long n) { return n % 2 != 0; }
bool IsEven(long long n) { return n % 2 == 0; }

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

// ---- Values of every member ----------------------------------------------------------

ValueList OddValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return CountIf(a, [](int n) { return IsOdd(n); }); });
}
ValueList EvenValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return CountIf(a, [](int n) { return IsEven(n); }); });
}
ValueList HighValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return CountIf(a, [](int n) { return n >= 5; }); });
}
ValueList LowValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return CountIf(a, [](int n) { return n <= 4; }); });
}
ValueList PrimeValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return CountIf(a, [](int n) { return IsPrime(n); }); });
}
ValueList NumberSumValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return Sum(a); });
}
ValueList AverageValueValues(const TextList& d, const IntList& p) {
    // Mended: a drawing without picked numbers has the average 0 (no division by zero).
    return PickedValues(d, p, [](const IntList& a) {
        return a.empty() ? 0LL : Sum(a) / static_cast<long long>(a.size());
    });
}
ValueList UnitNumberSumValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) {
        long long sum = 0;
        for (const int n : a) sum += UnitDigit(n);
        return sum;
    });
}
ValueList UnitNumberDifferentValues(const TextList& d, const IntList& p) {
    IntList units;
    return PickedValues(d, p, [&units](const IntList& a) {
        units.clear();
        for (const int n : a) units.push_back(UnitDigit(n));
        return DistinctCount(units);
    });
}
ValueList UnitsCountValues(const TextList& d, const IntList& p, int k) {
    return PickedValues(d, p, [k](const IntList& a) { return CountIf(a, [k](int n) { return n == k; }); });
}
ValueList RootSumValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return DigitalRoot(Sum(a)); });
}

ValueList SuccessiveValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return LongestStretch(a, Ascending); });
}
ValueList SuccessiveGroupsValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return StretchCount(a, Ascending); });
}
ValueList OddSuccessiveValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return LongestStretch(a, BothOdd); });
}
ValueList EvenSuccessiveValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return LongestStretch(a, BothEven); });
}
// Mended: kinds 14 to 16 give 0 for a drawing without picked numbers.
ValueList MinimumNumberValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) {
        return a.empty() ? 0LL : static_cast<long long>(*std::min_element(a.begin(), a.end()));
    });
}
ValueList MaximumNumberValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) {
        return a.empty() ? 0LL : static_cast<long long>(*std::max_element(a.begin(), a.end()));
    });
}
ValueList FirstLastDistanceValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) {
        if (a.empty()) return 0LL;
        const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
        return static_cast<long long>(*hi) - *lo;
    });
}
// Mended: kinds 17 and 18 give 0 with fewer than two picked numbers.
ValueList MaxDistanceValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) {
        long long best = 0;
        for (size_t i = 0; i + 1 < a.size(); ++i) best = std::max(best, Distance(a[i], a[i + 1]));
        return best;
    });
}
ValueList SmallestDistanceValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) {
        if (a.size() < 2) return 0LL;
        long long best = Distance(a[0], a[1]);
        for (size_t i = 1; i + 1 < a.size(); ++i) best = std::min(best, Distance(a[i], a[i + 1]));
        return best;
    });
}
ValueList DifferentDistanceValues(const TextList& d, const IntList& p) {
    std::vector<long long> distances;
    return PickedValues(d, p, [&distances](const IntList& a) {
        distances.clear();
        for (size_t i = 0; i + 1 < a.size(); ++i) distances.push_back(Distance(a[i], a[i + 1]));
        return DistinctCount(distances);
    });
}
ValueList ACValues(const TextList& d, const IntList& p) {
    std::vector<long long> distances;
    return PickedValues(d, p, [&distances](const IntList& a) {
        distances.clear();
        for (size_t i = 0; i < a.size(); ++i) {
            for (size_t j = i + 1; j < a.size(); ++j) distances.push_back(Distance(a[i], a[j]));
        }
        return DistinctCount(distances);
    });
}
ValueList SameLastDrawnValues(const TextList& drawings, const IntList& positions) {
    ValueList out;
    if (drawings.size() > 1) out.reserve(drawings.size() - 1);
    DrawingParser parser;
    IntList before, current;
    bool first = true;
    for (const std::string& text : drawings) {
        PickByPositionsInto(parser.parse(text), positions, current);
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

ValueList GroupCountValues(const TextList& d, const IntList& group, const IntList& p) {
    return PickedValues(d, p, [&group](const IntList& a) {
        long long count = 0;
        for (const int g : group) {
            if (std::find(a.begin(), a.end(), g) != a.end()) ++count;
        }
        return count;
    });
}
ValueList DifferentNumberCountValues(const TextList& d) {
    IntList scratch;
    return NumbersValues(d, [&scratch](const IntList& numbers) {
        scratch.assign(numbers.begin(), numbers.end());
        return DistinctCount(scratch);
    });
}
ValueList SuccessiveKValues(const TextList& d, const IntList& p, int k) {
    if (k < 2) return PickedValues(d, p, [](const IntList&) { return 0LL; });
    return PickedValues(d, p, [k](const IntList& a) { return StretchCount(a, Ascending, static_cast<size_t>(k)); });
}
ValueList PrimeSumValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return SumIf(a, [](int n) { return IsPrime(n); }); });
}
ValueList OddNumbersSumValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return SumIf(a, [](int n) { return IsOdd(n); }); });
}
ValueList EvenNumbersSumValues(const TextList& d, const IntList& p) {
    return PickedValues(d, p, [](const IntList& a) { return SumIf(a, [](int n) { return IsEven(n); }); });
}
ValueList HighNumbersSumValues(const TextList& d, const IntList& p, int fromNumber) {
    const long long bound = fromNumber / 2 + 1;
    return PickedValues(d, p, [bound](const IntList& a) { return SumIf(a, [bound](int n) { return n >= bound; }); });
}
ValueList LowNumbersSumValues(const TextList& d, const IntList& p, int fromNumber) {
    const long long bound = fromNumber / 2;
    return PickedValues(d, p, [bound](const IntList& a) { return SumIf(a, [bound](int n) { return n <= bound; }); });
}

}  // namespace

std::string IntToText(int value) { return std::to_string(value); }

TextList ValuesToTexts(const ValueList& values) {
    TextList texts;
    texts.reserve(values.size());
    for (const long long v : values) texts.push_back(std::to_string(v));
    return texts;
}

TextList CalcOddSeries(const TextList& d, const IntList& p) { return ValuesToTexts(OddValues(d, p)); }
TextList CalcEvenSeries(const TextList& d, const IntList& p) { return ValuesToTexts(EvenValues(d, p)); }
TextList CalcHighSeries(const TextList& d, const IntList& p) { return ValuesToTexts(HighValues(d, p)); }
TextList CalcLowSeries(const TextList& d, const IntList& p) { return ValuesToTexts(LowValues(d, p)); }
TextList CalcPrimeSeries(const TextList& d, const IntList& p) { return ValuesToTexts(PrimeValues(d, p)); }
TextList CalcNumberSumSeries(const TextList& d, const IntList& p) { return ValuesToTexts(NumberSumValues(d, p)); }
TextList CalcAverageValueSeries(const TextList& d, const IntList& p) { return ValuesToTexts(AverageValueValues(d, p)); }
TextList CalcUnitNumberSumSeries(const TextList& d, const IntList& p) { return ValuesToTexts(UnitNumberSumValues(d, p)); }
TextList CalcUnitNumberDifferentSeries(const TextList& d, const IntList& p) {
    return ValuesToTexts(UnitNumberDifferentValues(d, p));
}
TextList CalcUnitsCountSeries(const TextList& d, const IntList& p, int k) { return ValuesToTexts(UnitsCountValues(d, p, k)); }
TextList CalcRootSumSeries(const TextList& d, const IntList& p) { return ValuesToTexts(RootSumValues(d, p)); }

TextList CalcSuccessiveSeries(const TextList& d, const IntList& p) { return ValuesToTexts(SuccessiveValues(d, p)); }
TextList CalcSuccessiveGroupsSeries(const TextList& d, const IntList& p) { return ValuesToTexts(SuccessiveGroupsValues(d, p)); }
TextList CalcOddSuccessiveSeries(const TextList& d, const IntList& p) { return ValuesToTexts(OddSuccessiveValues(d, p)); }
TextList CalcEvenSuccessiveSeries(const TextList& d, const IntList& p) { return ValuesToTexts(EvenSuccessiveValues(d, p)); }
TextList CalcMinimumNumberSeries(const TextList& d, const IntList& p) { return ValuesToTexts(MinimumNumberValues(d, p)); }
TextList CalcMaximumNumberSeries(const TextList& d, const IntList& p) { return ValuesToTexts(MaximumNumberValues(d, p)); }
TextList CalcFirstLastDistanceSeries(const TextList& d, const IntList& p) { return ValuesToTexts(FirstLastDistanceValues(d, p)); }
TextList CalcMaxDistanceSeries(const TextList& d, const IntList& p) { return ValuesToTexts(MaxDistanceValues(d, p)); }
TextList CalcSmallestDistanceSeries(const TextList& d, const IntList& p) { return ValuesToTexts(SmallestDistanceValues(d, p)); }
TextList CalcDifferentDistanceSeries(const TextList& d, const IntList& p) { return ValuesToTexts(DifferentDistanceValues(d, p)); }
TextList CalcACSeries(const TextList& d, const IntList& p) { return ValuesToTexts(ACValues(d, p)); }
TextList CalcSameLastDrawnSeries(const TextList& d, const IntList& p) { return ValuesToTexts(SameLastDrawnValues(d, p)); }

TextList CalcGroupCountSeries(const TextList& d, const IntList& group, const IntList& p) {
    return ValuesToTexts(GroupCountValues(d, group, p));
}
TextList CalcDifferentNumberCountSeries(const TextList& d) { return ValuesToTexts(DifferentNumberCountValues(d)); }
TextList CalcPosition1Series(const TextList& d) { return ValuesToTexts(PlaceValues(d, 0)); }
TextList CalcHundredSeries(const TextList& d, int numbersPerDrawing) { return ValuesToTexts(DigitValues(d, 0, numbersPerDrawing)); }
TextList CalcTenSeries(const TextList& d, int numbersPerDrawing) { return ValuesToTexts(DigitValues(d, 1, numbersPerDrawing)); }
TextList CalcUnitSeries(const TextList& d, int numbersPerDrawing) { return ValuesToTexts(DigitValues(d, 2, numbersPerDrawing)); }
TextList CalcSuccessiveKSeries(const TextList& d, const IntList& p, int k) { return ValuesToTexts(SuccessiveKValues(d, p, k)); }
TextList CalcPrimeSumSeries(const TextList& d, const IntList& p) { return ValuesToTexts(PrimeSumValues(d, p)); }
TextList CalcOddNumbersSumSeries(const TextList& d, const IntList& p) { return ValuesToTexts(OddNumbersSumValues(d, p)); }
TextList CalcEvenNumbersSumSeries(const TextList& d, const IntList& p) { return ValuesToTexts(EvenNumbersSumValues(d, p)); }
TextList CalcHighNumbersSumSeries(const TextList& d, const IntList& p, int fromNumber) {
    return ValuesToTexts(HighNumbersSumValues(d, p, fromNumber));
}
TextList CalcLowNumbersSumSeries(const TextList& d, const IntList& p, int fromNumber) {
    return ValuesToTexts(LowNumbersSumValues(d, p, fromNumber));
}
TextList CalcHighNumbersSumSeries(const TextList& d, const IntList& p) { return CalcHighNumbersSumSeries(d, p, FromNumber); }
TextList CalcLowNumbersSumSeries(const TextList& d, const IntList& p) { return CalcLowNumbersSumSeries(d, p, FromNumber); }

std::optional<ValueList> KindValues(int kind, const TextList& d, const IntList& p, int matchCount) {
    switch (kind) {
        case 1: return OddValues(d, p);
        case 2: return EvenValues(d, p);
        case 3: return HighValues(d, p);
        case 4: return LowValues(d, p);
        case 5: return PrimeValues(d, p);
        case 6: return NumberSumValues(d, p);
        case 7: return AverageValueValues(d, p);
        case 8: return UnitNumberSumValues(d, p);
        case 9: return UnitNumberDifferentValues(d, p);
        case 10: return SuccessiveValues(d, p);
        case 11: return SuccessiveGroupsValues(d, p);
        case 12: return OddSuccessiveValues(d, p);
        case 13: return EvenSuccessiveValues(d, p);
        case 14: return MinimumNumberValues(d, p);
        case 15: return MaximumNumberValues(d, p);
        case 16: return FirstLastDistanceValues(d, p);
        case 17: return MaxDistanceValues(d, p);
        case 18: return SmallestDistanceValues(d, p);
        case 19: return DifferentDistanceValues(d, p);
        case 20: return ACValues(d, p);
        case 21: return SameLastDrawnValues(d, p);
        case 41: case 100: return PlaceValues(d, 0);
        case 42: case 101: return DigitValues(d, 0, matchCount);
        case 43: case 102: return DigitValues(d, 1, matchCount);
        case 44: case 103: return DigitValues(d, 2, matchCount);
        case 45: return DifferentNumberCountValues(d);
        case 56: return RootSumValues(d, p);
        default:
            if (kind >= 46 && kind <= 55) return UnitsCountValues(d, p, kind - 46);
            return std::nullopt;
    }
}
