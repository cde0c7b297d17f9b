#pragma once
// Bet types of the digit games and the win test of one ticket against one
// drawing. The game is the lottery's numbers per drawing: 3 is Pick 3, 4 is
// Pick 4; any other count has no bet types and every ticket loses.
//
// A drawing or a ticket with fewer numbers than the game needs loses every
// bet, and "Straight" loses for a ticket shorter than the drawing: no rule
// reads past the end of a list.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The bet type names of a game in list order (empty for other games).
std::vector<std::string> BetTypeNames(int matchCount);

// True when `betType` names a bet of the game.
bool IsBetTypeOf(int matchCount, const std::string& betType);

// The three lines that explain a bet type, or none when it is no bet of the game.
std::vector<std::string> BetTypeExplanation(int matchCount, const std::string& betType);

// True when the first four numbers hold exactly two distinct values, each
// twice (1 1 2 2, 1 2 1 2, ...); false for every other list, a list of fewer
// than four numbers among them.
bool IsTwoPairs(std::span<const int> numbers);

// The win test: true when `ticket` wins against `drawing` under `betType` in
// the game of `matchCount` numbers per drawing.
bool MatchTicket(int matchCount, const std::string& betType, std::span<const int> drawing, std::span<const int> ticket);

// The win test prepared for one drawing and bet type, for testing millions of
// tickets: the answer for every ticket of the game's length whose numbers are
// single digits is looked up in a table made with MatchTicket; any other
// ticket is given to MatchTicket itself.
class WinTest {
public:
    WinTest(int matchCount, std::string betType, std::vector<int> drawing);

    bool wins(const int* numbers, std::size_t count) const {
        if (count == length_ && length_ != 0) {
            unsigned index = 0;
            std::size_t i = 0;
            for (; i < count; ++i) {
                const unsigned digit = static_cast<unsigned>(numbers[i]);
                if (digit > 9u) break;
                index = index * 10u + digit;
            }
            if (i == count) return table_[index] != 0;
        }
        return slowWins(numbers, count);
    }
    bool wins(std::span<const int> ticket) const { return wins(ticket.data(), ticket.size()); }

    int matchCount() const { return matchCount_; }
    const std::string& betType() const { return betType_; }
    const std::vector<int>& drawing() const { return drawing_; }

private:
    bool slowWins(const int* numbers, std::size_t count) const;

    int matchCount_;
    std::string betType_;
    std::vector<int> drawing_;
    std::size_t length_ = 0;            // the tabled ticket length (3 or 4), 0 when none
    std::vector<unsigned char> table_;  // 10^length_ answers
};
