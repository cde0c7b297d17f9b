// Bet types of Pick 3 and Pick 4 and the win test of one ticket against one drawing.
#include "output/bettypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the bet types of Pick 3 and Pick 4: MatchTicket is run for every bet name of a game
// against a table of drawings and tickets, and BetTypeNames, IsBetTypeOf, IsTwoPairs and the
// explanation texts are held to fixed expectations. A WinTest, prepared once from a game, a bet
// and a drawing, must answer the same as MatchTicket for every ticket of the game's length, built
// from the index of a loop, and for a few tickets of other lengths or values. Names are compared
// exactly, so case and spaces count.
const std::vector<std::string> kPick3Bets = {"Straight",   "3-Way Box", "6-Way Box",
                                             "Front Pair", "Back Pair", "Split Pair"};
// The order counts as well as the names: the list test compares these vectors whole with
// BetTypeNames.
const std::vector<std::string> kPick4Bets = {"Straight", "4-Way Box", "6-Way Box", "12-Way Box", "24-Way Box"};

struct WinCase {
    int game;  // numbers per drawing
    std::vector<int> drawing;
    std::vector<int> ticket;
    // A bet named here must win and every other bet of the game must lose, so an empty set means
    // the ticket loses every bet.
    std::set<std::string> wins;  // every other bet of the game loses
};

// Text for a failure message, for example "Pick 3 drawing 1 2 3, ticket 3 2 1".
std::string Describe(const WinCase& c) {
    std::string text = "Pick " + std::to_string(c.game) + " drawing";
    for (int n : c.drawing) text += " " + std::to_string(n);
    text += ", ticket";
    for (int n : c.ticket) text += " " + std::to_string(n);
    return text;
}

// Each case lists the drawing before the ticket, as MatchTicket takes them; a drawing or ticket
// longer than the game stands for extra numbers, and a shorter one for a line that cannot be
// tested.
const std::vector<WinCase> kWinCases = {
    // Pick 3, drawing 1 2 3: exact order, any order, and each pair alone.
    {3, {1, 2, 3}, {1, 2, 3}, {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    {3, {1, 2, 3}, {3, 2, 1}, {"6-Way Box"}},
    {3, {1, 2, 3}, {2, 3, 1}, {"6-Way Box"}},
    {3, {1, 2, 3}, {1, 2, 9}, {"Front Pair"}},
    {3, {1, 2, 3}, {9, 2, 3}, {"Back Pair"}},
    {3, {1, 2, 3}, {1, 9, 3}, {"Split Pair"}},
    {3, {1, 2, 3}, {4, 5, 6}, {}},
    {3, {1, 2, 3}, {1, 1, 2}, {}},  // a pair never wins the six-way box
    // Pick 3, drawing 2 3 2: the three-way box needs the same repetition.
    {3, {2, 3, 2}, {2, 2, 3}, {"3-Way Box"}},
    {3, {2, 3, 2}, {2, 3, 3}, {"Front Pair"}},  // the same two digits, counted otherwise
    {3, {2, 3, 2}, {2, 3, 2}, {"Straight", "3-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    {3, {2, 3, 2}, {3, 2, 2}, {"3-Way Box"}},
    // Pick 3, drawing 1 1 1: only the exact ticket and the pairs.
    {3, {1, 1, 1}, {1, 1, 1}, {"Straight", "Front Pair", "Back Pair", "Split Pair"}},
    {3, {1, 1, 1}, {1, 1, 2}, {"Front Pair"}},
    // Pick 4.
    {4, {2, 1, 2, 1}, {1, 1, 2, 2}, {"6-Way Box"}},
    {4, {2, 1, 2, 1}, {1, 1, 1, 2}, {}},
    {4, {2, 1, 2, 1}, {2, 1, 2, 1}, {"Straight", "6-Way Box"}},
    {4, {2, 2, 1, 2}, {1, 2, 2, 2}, {"4-Way Box"}},
    {4, {2, 2, 1, 2}, {1, 1, 2, 2}, {}},
    {4, {2, 2, 1, 2}, {1, 1, 1, 2}, {}},  // the same digits, counted otherwise
    {4, {3, 1, 3, 2}, {1, 2, 3, 3}, {"12-Way Box"}},
    {4, {3, 1, 3, 2}, {1, 2, 3, 4}, {}},
    {4, {3, 1, 3, 2}, {1, 2, 2, 3}, {}},
    {4, {4, 3, 2, 1}, {1, 2, 3, 4}, {"24-Way Box"}},
    {4, {1, 2, 3, 4}, {1, 2, 3, 4}, {"Straight", "24-Way Box"}},
    {4, {1, 1, 1, 1}, {1, 1, 1, 1}, {"Straight"}},
    {4, {1, 1, 1, 1}, {1, 1, 1, 2}, {}},
    // Extra numbers (a bonus number) count in the straight comparison, the
    // counts and the cross matches, not in the distinct values.
    {3, {1, 2, 3, 5}, {3, 2, 1}, {"6-Way Box"}},
    {3, {1, 2, 3, 3}, {3, 2, 1}, {}},
    {3, {1, 2, 3, 5}, {1, 2, 3, 4}, {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    // Four straight matches and four cross matches are not three.
    {3, {1, 2, 3, 5}, {1, 2, 3, 5}, {"Front Pair", "Back Pair", "Split Pair"}},
    {3, {1, 2, 3}, {1, 2, 3, 7}, {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    // Too short to be tested: the ticket or the drawing loses every bet.
    {3, {1, 2, 3, 5}, {1, 2, 3}, {"6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
    {3, {1, 2, 3}, {1, 2}, {}},
    {3, {1, 2}, {1, 2, 3}, {}},
    {3, {}, {1, 2, 3}, {}},
    {4, {1, 1, 2, 2}, {1, 1, 2}, {}},
    {4, {1, 2, 3}, {1, 2, 3, 4}, {}},
    // Numbers that are no digit.
    {3, {12, 3, 4}, {12, 3, 4}, {"Straight", "6-Way Box", "Front Pair", "Back Pair", "Split Pair"}},
};

// Every bet of the case's game is asked, so a case also proves that all the bets it leaves out
// lose.
TEST(MatchTicket, EveryBetOfEachGameAgainstTheCaseTable) {
    for (const WinCase& c : kWinCases) {
        // Any game other than 3 takes the Pick 4 names; the table holds only games 3 and 4.
        const auto& bets = c.game == 3 ? kPick3Bets : kPick4Bets;
        for (const std::string& bet : bets) {
            EXPECT_EQ(MatchTicket(c.game, bet, c.drawing, c.ticket), c.wins.count(bet) == 1)
                << Describe(c) << ", bet " << bet;
        }
        // A misspelled name in a case's wins would match no bet and pass as a loss; asking
        // IsBetTypeOf catches it.
        for (const std::string& won : c.wins) EXPECT_TRUE(IsBetTypeOf(c.game, won)) << won;
    }
}

// A bet of the other game, a name in other case, an empty name and games 5 and 0 all lose, even
// where the ticket equals the drawing.
TEST(MatchTicket, BetsOfTheOtherGameAndOtherGamesNeverWin) {
    EXPECT_FALSE(MatchTicket(3, "24-Way Box", {{4, 3, 2}}, {{2, 3, 4}}));
    EXPECT_FALSE(MatchTicket(4, "Front Pair", {{1, 2, 3, 4}}, {{1, 2, 9, 9}}));
    EXPECT_FALSE(MatchTicket(3, "", {{1, 2, 3}}, {{1, 2, 3}}));
    EXPECT_FALSE(MatchTicket(3, "straight", {{1, 2, 3}}, {{1, 2, 3}}));
    EXPECT_FALSE(MatchTicket(5, "Straight", {{1, 2, 3, 4, 5}}, {{1, 2, 3, 4, 5}}));
    EXPECT_FALSE(MatchTicket(0, "Straight", {}, {}));
}

// Only the first four numbers count: 1 1 2 2 3 is two pairs, while 1 1 1 2 2 is not, since its
// first four are 1 1 1 2.
TEST(IsTwoPairs, FirstFourNumbersHoldTwoValuesTwiceEach) {
    const struct {
        std::vector<int> numbers;
        bool twoPairs;
    } cases[] = {
        {{1, 1, 2, 2}, true},  {{1, 2, 1, 2}, true},  {{2, 1, 1, 2}, true},     {{1, 1, 2, 2, 3}, true},
        {{1, 1, 1, 2}, false}, {{1, 1, 1, 1}, false}, {{1, 2, 3, 4}, false},    {{1, 1, 2, 3}, false},
        {{1, 1, 2}, false},    {{}, false},           {{1, 1, 1, 2, 2}, false},
    };
    for (const auto& c : cases) {
        std::string text;
        for (int n : c.numbers) text += std::to_string(n) + " ";
        EXPECT_EQ(IsTwoPairs(c.numbers), c.twoPairs) << text;
    }
}

TEST(BetTypes, NamesOfEachGameInListOrder) {
    EXPECT_EQ(BetTypeNames(3), kPick3Bets);
    EXPECT_EQ(BetTypeNames(4), kPick4Bets);
    EXPECT_TRUE(BetTypeNames(5).empty());
    EXPECT_TRUE(BetTypeNames(0).empty());
}

// rfind with a start of 0 finds the text only at the front of the line, so each check is a
// starts-with test.
TEST(BetTypes, EveryBetHasThreeLinesOfExplanationAndNothingElseHasAny) {
    for (int game : {3, 4}) {
        for (const std::string& bet : BetTypeNames(game)) {
            const auto lines = BetTypeExplanation(game, bet);
            ASSERT_EQ(lines.size(), 3u) << bet;
            EXPECT_EQ(lines[0].rfind(bet + ":", 0), 0u) << lines[0];
            EXPECT_EQ(lines[1].rfind("Example: If you play: ", 0), 0u) << lines[1];
            EXPECT_EQ(lines[2].rfind("You Win if any of these combinations are drawn: ", 0), 0u) << lines[2];
        }
    }
    // A Pick 3 bet asked under Pick 4, an empty name and an unknown game have no explanation
    // lines.
    EXPECT_TRUE(BetTypeExplanation(4, "Front Pair").empty());
    EXPECT_TRUE(BetTypeExplanation(3, "").empty());
    EXPECT_TRUE(BetTypeExplanation(5, "Straight").empty());
}

// The texts are held byte for byte, including the missing space after "order," and the trailing
// space after the examples.
TEST(BetTypes, ExplanationTextsKeepTheirExactSpelling) {
    EXPECT_EQ(BetTypeExplanation(3, "Straight")[0], "Straight: 3 digits in exact order,1 way to win Odds: 1 in 1,000");
    EXPECT_EQ(BetTypeExplanation(3, "Back Pair")[1], "Example: If you play: X12 ");
    EXPECT_EQ(BetTypeExplanation(3, "Split Pair")[1], "Example: If you play: 1X2 ");
    EXPECT_EQ(BetTypeExplanation(4, "6-Way Box")[2],
              "You Win if any of these combinations are drawn: 1122, 1221, 2121, 1212, 2112, 2211");
    EXPECT_EQ(BetTypeExplanation(4, "Straight")[0],
              "Straight: all 4 digits in exact order, 1 way to win. Odds: 1 in 10,000");
}

// The prepared test answers like MatchTicket for every ticket of the game's
// length (looked up) and for tickets of other lengths or numbers (computed).
TEST(WinTest, AgreesWithMatchTicketForEveryTicket) {
    const struct {
        int game;
        std::vector<int> drawing;
    } draws[] = {{3, {1, 2, 3}},    {3, {2, 3, 2}},    {3, {4, 0, 7, 1}},
                 {4, {3, 1, 3, 2}}, {4, {9, 0, 0, 9}}, {4, {5, 6, 7, 8}}};
    for (const auto& d : draws) {
        for (const std::string& bet : BetTypeNames(d.game)) {
            const WinTest test(d.game, bet, d.drawing);
            // Every ticket of the game's length: 1000 for Pick 3 and 10000 for Pick 4.
            const int size = d.game == 3 ? 1000 : 10000;
            for (int index = 0; index < size; ++index) {
                std::vector<int> ticket;
                // The index's decimal digits, most significant first, padded with zeros: index 47
                // in Pick 3 gives 7, then 4, then 0, each put in front, so the ticket is 0 4 7.
                for (int rest = index, i = 0; i < d.game; ++i, rest /= 10) ticket.insert(ticket.begin(), rest % 10);
                // ASSERT ends the test at the first disagreement, so one faulty bet does not flood
                // the output with thousands of failures.
                ASSERT_EQ(test.wins(ticket), MatchTicket(d.game, bet, d.drawing, ticket)) << bet << " " << index;
            }
            // These tickets are not among those of the game's length: too short, too long, a
            // number above 9, and a copy of the drawing, which for the four-number Pick 3 drawing
            // has an extra number.
            for (const std::vector<int>& other : std::vector<std::vector<int>>{
                     {1, 2}, {1, 2, 3, 4, 5}, {12, 3, 2}, {d.drawing}, {3, 2, 1, 0}, {1, 2, 3, 3, 1}}) {
                EXPECT_EQ(test.wins(other), MatchTicket(d.game, bet, d.drawing, other)) << bet;
            }
        }
    }
}

TEST(WinTest, NothingWinsAnUnknownBetOrGame) {
    // The trailing space makes the name unknown, so the prepared test wins nothing even for the
    // exact ticket.
    const WinTest unknownBet(3, "Front Pair ", {1, 2, 3});
    EXPECT_FALSE(unknownBet.wins(std::vector<int>{1, 2, 3}));
    const WinTest otherGame(5, "Straight", {1, 2, 3, 4, 5});
    EXPECT_FALSE(otherGame.wins(std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
