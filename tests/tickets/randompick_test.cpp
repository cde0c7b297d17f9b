// Random picks of different numbers among free buttons, and random lines.
#include "tickets/randompick.h"
#include "tickets/randomlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/random.h"
#include "platform/textfile.h"
#include "support/unreadablepath.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// All ten digits are free, the usual set of buttons.
const IntList kDigits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

TEST(RandomPick, DrawsTheCountOfDifferentFreeNumbers) {
    // For several seeds, every count from 0 to 10 gives exactly that many numbers, none repeated.
    for (std::uint32_t seed : {0u, 1u, 77u, 123456u}) {
        ProgramRandom::Seed(seed);
        for (int count = 0; count <= 10; ++count) {
            const IntList drawn = DrawDistinctNumbers(count, 9, kDigits);
            ASSERT_EQ(drawn.size(), static_cast<size_t>(count));
            EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
        }
        // Only free numbers within 0 .. FromNumber are drawn.
        const IntList some = DrawDistinctNumbers(3, 9, {2, 5, 8, 40});
        EXPECT_EQ(std::set<int>(some.begin(), some.end()), (std::set<int>{2, 5, 8}));
        const IntList low = DrawDistinctNumbers(2, 4, kDigits);
        EXPECT_TRUE(std::all_of(low.begin(), low.end(), [](int d) { return d <= 4; }));
    }
    // A negative count draws nothing.
    EXPECT_TRUE(DrawDistinctNumbers(-3, 9, kDigits).empty());
}

TEST(RandomPick, ACountThatCannotBeReachedIsRefusedAndNeverDrawsForEver) {
    // Free numbers are counted once each, and only within 0 to FromNumber. {1, 1, 3, 12} with 9
    // reaches only 1 and 3, so the count is 2.
    EXPECT_EQ(ReachableCount(kDigits, 9), 10);
    EXPECT_EQ(ReachableCount(kDigits, 5), 6);  // the draws cover 0 .. FromNumber only
    EXPECT_EQ(ReachableCount({1, 1, 3, 12}, 9), 2);
    EXPECT_EQ(ReachableCount(kDigits, -1), 0);
    // There is no refusal while the count does not exceed what can be reached. The message uses
    // "number" in the singular when only 1 can be picked.
    EXPECT_EQ(RandomCountRefusal(10, 10), "");
    EXPECT_EQ(RandomCountRefusal(0, 0), "");
    EXPECT_EQ(RandomCountRefusal(11, 10),
              "Only 10 numbers can be picked here, so 11 different numbers cannot be picked.");
    EXPECT_EQ(RandomCountRefusal(2, 1), "Only 1 number can be picked here, so 2 different numbers cannot be picked.");
    // Asked anyway, the draw stops once every reachable number is chosen.
    const IntList all = DrawDistinctNumbers(50, 5, kDigits);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // An empty free list, or a FromNumber below 0, gives an empty draw.
    EXPECT_TRUE(DrawDistinctNumbers(3, 9, {}).empty());
    EXPECT_EQ(DrawDistinctNumbers(1, -1, {0}), IntList{});
}

TEST(RandomPick, TheSameStateGivesTheSameDraws) {
    // The draws depend only on the ProgramRandom state, so reseeding with 42 repeats them.
    ProgramRandom::Seed(42);
    const IntList first = DrawDistinctNumbers(5, 9, kDigits);
    ProgramRandom::Seed(42);
    EXPECT_EQ(DrawDistinctNumbers(5, 9, kDigits), first);
}

TEST(RandomLines, LinesOfTheLotterysDigitsWrittenToTheProgramFolder) {
    EXPECT_EQ(RandomLinesCountItems(), (std::vector<std::string>{"1", "5", "10", "20", "50", "100", "200"}));
    // The default item points at "5".
    EXPECT_EQ(RandomLinesCountItems()[kRandomLinesDefaultItem], "5");
    ProgramRandom::Seed(9);
    for (int matchCount : {3, 4}) {
        const auto lines = MakeRandomLines(200, matchCount);
        ASSERT_EQ(lines.size(), 200u);
        std::set<char> seen;
        for (const auto& line : lines) {
            // Each line has matchCount digits separated by single blanks. With 4 digits that is 2
            // × 4 − 1 = 7 characters, blanks at the odd indices.
            ASSERT_EQ(line.size(), static_cast<size_t>(2 * matchCount - 1)) << line;
            for (size_t i = 0; i < line.size(); ++i) {
                if (i % 2) {
                    EXPECT_EQ(line[i], ' ');
                } else {
                    EXPECT_TRUE(line[i] >= '0' && line[i] <= '9');
                    seen.insert(line[i]);
                }
            }
        }
        // With seed 9 and 200 lines, all ten digits appear.
        EXPECT_EQ(seen.size(), 10u);  // repeats and every digit occur
    }
    EXPECT_TRUE(MakeRandomLines(0, 4).empty());

    TempFolder dir;
    std::vector<std::string> read;
    // Before anything is written, the read reports that there is no file.
    EXPECT_FALSE(ReadRandomLines(dir.path(), read));
    WriteRandomLines(dir.path(), {"1 2 3 4", "0 0 9 9"});
    WriteRandomLines(dir.path(), {"5 6 7"});  // the second run replaces the first
    // Lines are written with CRLF ends.
    EXPECT_EQ(ReadBytes(dir / "randomlines.txt"), "5 6 7\r\n");
    ASSERT_TRUE(ReadRandomLines(dir.path(), read));
    EXPECT_EQ(read, (std::vector<std::string>{"5 6 7"}));
    // A folder that does not exist makes the write throw FileError.
    EXPECT_THROW(WriteRandomLines(dir.path() + "missing/", {"1 2 3"}), FileError);
}

// What cannot be read as randomlines.txt is reported, naming the file and what
// stands there: it is not taken for a missing file.
TEST(RandomLines, WhatCannotBeReadAsTheFileIsReported) {
    TempFolder dir;
    const std::string path = dir / "randomlines.txt";
    // For every unreadable kind, the read throws FileError naming the path and the kind. The
    // caller's vector keeps its previous content.
    for (const Unreadable kind : kUnreadableKinds) {
        SCOPED_TRACE(Describe(kind));
        WriteRandomLines(dir.path(), {"1 2 3"});
        const UnreadableAt unreadable(path, kind);
        std::vector<std::string> read{"kept"};
        try {
            ReadRandomLines(dir.path(), read);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), FileReadError(path, kind));
        }
        EXPECT_EQ(read, std::vector<std::string>{"kept"});
    }
}
