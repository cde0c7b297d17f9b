/*
 * Decides whether a digit-game ticket wins against a drawing under a named bet type, and holds
 * each bet type's name and explanation lines. MatchTicket checks the game and both list lengths,
 * then Pick3Wins or Pick4Wins picks a rule by exact bet name, built from DistinctValues, CountOf
 * and CrossMatches. WinTest runs MatchTicket once for every single-digit ticket of the game's
 * length, so its inline wins() can answer by table lookup and fall back to slowWins otherwise.
 */
#include "bettypes.h"

#include <algorithm>

namespace {

// One row of kBetTypes: the game it belongs to (3 or 4 numbers per drawing), the name matched
// exactly by FindBetType and BetTypeNames, and the three lines BetTypeExplanation returns.
struct BetType {
    int matchCount;
    const char* name;
    const char* lines[3];
};

// Each game's bets in list order, with the lines that explain them.
const BetType kBetTypes[] = {
    {3,
     "Straight",
     {"Straight: 3 digits in exact order,1 way to win Odds: 1 in 1,000", "Example: If you play: 123",
      "You Win if any of these combinations are drawn: 123 only exact match wins"}},
    {3,
     "3-Way Box",
     {"3-Way Box: all 3 digits with 2 digits the same, in any order, 3 ways to win. Odds: 1 in 333",
      "Example: If you play: 223", "You Win if any of these combinations are drawn: 223, 232, 322"}},
    {3,
     "6-Way Box",
     {"6-Way Box: all 3 digits, in any order, 6 ways to win. Odds: 1 in 167", "Example: If you play: 123",
      "You Win if any of these combinations are drawn: 123, 213, 312, 132, 231, 321"}},
    {3,
     "Front Pair",
     {"Front Pair: Front Pair with any 2 digits in exact order, 10 ways to win. Odds: 1 in 100",
      "Example: If you play: 12X", "You Win if any of these combinations are drawn: 12X, X is any digit"}},
    {3,
     "Back Pair",
     {"Back Pair: Back Pair with any 2 digits in exact order, 10 ways to win. Odds: 1 in 100",
      "Example: If you play: X12 ", "You Win if any of these combinations are drawn: X12, X is any digit"}},
    {3,
     "Split Pair",
     {"Split Pair: Split Pair with any 2 digits in exact order, 10 ways to win. Odds: 1 in 100",
      "Example: If you play: 1X2 ", "You Win if any of these combinations are drawn: 1X2, X is any digit"}},
    {4,
     "Straight",
     {"Straight: all 4 digits in exact order, 1 way to win. Odds: 1 in 10,000", "Example: If you play: 1234",
      "You Win if any of these combinations are drawn: 1234 only exact match wins"}},
    {4,
     "4-Way Box",
     {"4-Way Box: all 4 digits with 3 digits the same, in any order, 4 ways to win. Odds: 1 in 2,500",
      "Example: If you play: 1222", "You Win if any of these combinations are drawn: 1222, 2212, 2122, 2221"}},
    {4,
     "6-Way Box",
     {"6-Way Box: all 4 digits with 2 pair in any order, 6 ways to win. Odds: 1 in 1,667", "Example: If you play: 1122",
      "You Win if any of these combinations are drawn: 1122, 1221, 2121, 1212, 2112, 2211"}},
    {4,
     "12-Way Box",
     {"12-Way Box: all 4 digits with 2 digits the same, in any order, 12 ways to win. Odds: 1 in 833",
      "Example: If you play: 1233",
      "You Win if any of these combinations are drawn: 1233, 1323, 1332, 2133, 2313, 2331, 3123, 3132, 3213, "
      "3231, 3312, 3321"}},
    {4,
     "24-Way Box",
     {"24-Way Box: all 4 digits, in any order, 24 ways to win. Odds: 1 in 417", "Example: If you play: 1234",
      "You Win if any of these combinations are drawn: 1234, 1243, 1324, 1342, 1423, 1432, 2134, 2143, 2314, "
      "2341, 2413, 2431, 3124, 3142, 3214, 3241, 3412, 3421, 4123, 4132, 4213, 4231, 4312, 4321"}},
};

// Linear scan in table order: the name must match exactly, case included, within the given game,
// so "Straight" and "6-Way Box" resolve per game; null for any other game or name.
const BetType* FindBetType(int matchCount, const std::string& betType) {
    for (const BetType& bet : kBetTypes) {
        if (bet.matchCount == matchCount && betType == bet.name) return &bet;
    }
    return nullptr;
}

// The different values among the first n numbers, ascending. Both lists of a
// comparison are ordered by the same rule, so the rules' results do not
// depend on which total order is used.
std::vector<int> DistinctValues(std::span<const int> list, int n) {
    // Only the first min(size, n) numbers are taken: for {3, 1, 3, 2} and n = 3 the copy is {3, 1,
    // 3}, sorted to {1, 3, 3} and deduplicated to {1, 3}.
    std::vector<int> values(list.begin(),
                            list.begin() + std::min<std::size_t>(list.size(), static_cast<std::size_t>(n)));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// How many numbers of the whole list equal v.
long CountOf(std::span<const int> list, int v) { return std::count(list.begin(), list.end(), v); }

// L and M hold the same values, each as often.
bool SameValuesEachAsOften(std::span<const int> l, std::span<const int> m, int n) {
    const std::vector<int> dl = DistinctValues(l, n);
    const std::vector<int> dm = DistinctValues(m, n);
    if (dl != dm) return false;
    // The distinct values come from the first n numbers, while CountOf counts over each whole
    // list. Example: 223 against 232 gives {2, 3} for both, with 2 twice and 3 once in each, so
    // true.
    return std::all_of(dl.begin(), dl.end(), [&](int v) { return CountOf(l, v) == CountOf(m, v); });
}

// Pairs (a number of D, a number of T) whose numbers are equal.
long CrossMatches(std::span<const int> d, std::span<const int> t) {
    long matches = 0;
    // For each number of d, adds how often it occurs anywhere in t: d 1 2 3 against t 3 2 1 gives
    // 3; against t 1 1 4 it gives 2.
    for (int a : d) matches += CountOf(t, a);
    return matches;
}

std::size_t DistinctCount(std::span<const int> list, int n) { return DistinctValues(list, n).size(); }

// Every position of the drawing compared with the same position of the ticket.
bool StraightWins(std::span<const int> d, std::span<const int> t, int n) {
    // A shorter ticket loses first so that t[i] stays in range for every position of the drawing.
    if (t.size() < d.size()) return false;
    long same = 0;
    for (std::size_t i = 0; i < d.size(); ++i) same += d[i] == t[i];
    // Wins only when exactly n positions are equal: drawing 1 2 3 and ticket 1 2 3 give 3, a win
    // for n = 3.
    return same == n;
}

// Both lists have `distinct` values among their first n and the same values each as often.
bool BoxWins(std::span<const int> d, std::span<const int> t, int n, std::size_t distinct) {
    // distinct picks the box: 2 for the 3-Way, 4-Way and 6-Way (Pick 4) boxes, 3 for the 12-Way.
    // Both lists must have that many values among their first n before the counts are compared.
    return DistinctCount(t, n) == distinct && DistinctCount(d, n) == distinct && SameValuesEachAsOften(t, d, n);
}

// Both lists have n distinct values among their first n and n cross matches.
bool AllDifferentBoxWins(std::span<const int> d, std::span<const int> t, int n) {
    const auto size = static_cast<std::size_t>(n);
    // Used by the 6-Way (Pick 3) and 24-Way boxes: all n leading numbers differ in both lists and
    // the cross matches total n, e.g. drawing 1 2 3 against ticket 3 1 2.
    return DistinctCount(t, n) == size && DistinctCount(d, n) == size && CrossMatches(d, t) == n;
}

bool SamePositions(std::span<const int> d, std::span<const int> t, std::size_t a, std::size_t b) {
    // Indexes up to 2 are in range because MatchTicket has already required at least three numbers
    // in both lists.
    return d[a] == t[a] && d[b] == t[b];
}

bool Pick3Wins(const std::string& bet, std::span<const int> d, std::span<const int> t) {
    if (bet == "Straight") return StraightWins(d, t, 3);
    if (bet == "3-Way Box") return BoxWins(d, t, 3, 2);
    if (bet == "6-Way Box") return AllDifferentBoxWins(d, t, 3);
    if (bet == "Front Pair") return SamePositions(d, t, 0, 1);
    if (bet == "Back Pair") return SamePositions(d, t, 1, 2);
    if (bet == "Split Pair") return SamePositions(d, t, 0, 2);
    return false;
}

bool Pick4Wins(const std::string& bet, std::span<const int> d, std::span<const int> t) {
    if (bet == "Straight") return StraightWins(d, t, 4);
    // Two distinct values among four numbers split 3+1 or 2+2; IsTwoPairs on both lists separates
    // the 4-Way Box (1222) from the 6-Way Box (1122).
    if (bet == "4-Way Box") return !IsTwoPairs(t) && !IsTwoPairs(d) && BoxWins(d, t, 4, 2);
    if (bet == "6-Way Box") return IsTwoPairs(t) && IsTwoPairs(d) && BoxWins(d, t, 4, 2);
    if (bet == "12-Way Box") return BoxWins(d, t, 4, 3);
    if (bet == "24-Way Box") return AllDifferentBoxWins(d, t, 4);
    return false;
}

}  // namespace

std::vector<std::string> BetTypeNames(int matchCount) {
    std::vector<std::string> names;
    for (const BetType& bet : kBetTypes) {
        if (bet.matchCount == matchCount) names.emplace_back(bet.name);
    }
    return names;
}

bool IsBetTypeOf(int matchCount, const std::string& betType) { return FindBetType(matchCount, betType) != nullptr; }

std::vector<std::string> BetTypeExplanation(int matchCount, const std::string& betType) {
    const BetType* bet = FindBetType(matchCount, betType);
    if (!bet) return {};
    return {bet->lines[0], bet->lines[1], bet->lines[2]};
}

bool IsTwoPairs(std::span<const int> numbers) {
    if (numbers.size() < 4) return false;
    const std::span<const int> firstFour = numbers.first(4);
    // 1 1 2 2 gives values {1, 2}, each counted twice: true; 1 1 1 2 gives counts 3 and 1: false;
    // four equal numbers give one value: false.
    const std::vector<int> values = DistinctValues(firstFour, 4);
    return values.size() == 2 && CountOf(firstFour, values[0]) == CountOf(firstFour, values[1]);
}

bool MatchTicket(int matchCount, const std::string& betType, std::span<const int> drawing,
                 std::span<const int> ticket) {
    if (matchCount != 3 && matchCount != 4) return false;
    const auto n = static_cast<std::size_t>(matchCount);
    // The length check comes before the dispatch so that no rule indexes past either list; games
    // other than 3 and 4 lose before any name is looked at.
    if (drawing.size() < n || ticket.size() < n) return false;
    return matchCount == 3 ? Pick3Wins(betType, drawing, ticket) : Pick4Wins(betType, drawing, ticket);
}

WinTest::WinTest(int matchCount, std::string betType, std::vector<int> drawing)
    : matchCount_(matchCount), betType_(std::move(betType)), drawing_(std::move(drawing)) {
    // For other games length_ stays 0 and the table empty, so wins() always takes slowWins, which
    // loses through MatchTicket.
    if (matchCount_ != 3 && matchCount_ != 4) return;
    length_ = static_cast<std::size_t>(matchCount_);
    std::size_t size = 1;
    for (std::size_t i = 0; i < length_; ++i) size *= 10;
    table_.assign(size, 0);
    std::vector<int> ticket(length_);
    for (std::size_t index = 0; index < size; ++index) {
        std::size_t rest = index;
        // Decodes the index into digits with the first number most significant, the order wins()
        // uses to build it: index 347 becomes ticket 3 4 7.
        for (std::size_t i = length_; i-- > 0; rest /= 10) ticket[i] = static_cast<int>(rest % 10);
        table_[index] = MatchTicket(matchCount_, betType_, drawing_, ticket) ? 1 : 0;
    }
}

bool WinTest::slowWins(const int* numbers, std::size_t count) const {
    // Reached for tickets whose length differs from the tabled one or that hold a number outside 0
    // to 9; wins() turns negative numbers into large unsigned values, so they land here too.
    return MatchTicket(matchCount_, betType_, drawing_, std::span<const int>(numbers, count));
}
