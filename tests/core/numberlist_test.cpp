/*
 * Checks ParseNumberList and its variants, which turn a text of blank-separated numbers and a-b
 * ranges into an IntList in text order. A refusal throws ConvertError, and its message quotes the
 * first bad part, or the start of a text that exceeds a bound. Three bounds are exercised. Past
 * kMaxNumberListTokens tokens, the rest of the text is ignored. Past kMaxNumberListNumbers numbers
 * in total, the text is refused. The UpTo variants apply a caller's smaller bound in the same way.
 */
#include "core/numberlist.h"
#include "platform/convert.h"

#include "support/conversionrefusal.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    IntList expected;
};

// Returns the message of the ConvertError that ParseNumberList raises for text, as
// ConversionRefusal obtains it.
std::string RefusedText(const std::string& text) { return ConversionRefusal(ParseNumberList, text); }

}  // namespace

TEST(ParseNumberList, ParsesNumbersAndRangesInTextOrder) {
    // "null" gives an empty list, but "NULL" is refused below, so the word is matched with case. A
    // descending range such as 6-3 gives nothing rather than an error, and repeated numbers are
    // kept.
    const ParseCase cases[] = {
        {"", {}},
        {"null", {}},
        {"7", {7}},
        {"3-6", {3, 4, 5, 6}},
        {"5-5", {5}},
        {"6-3", {}},
        {"1 3-5 3", {1, 3, 4, 5, 3}},
        {"12 80 100", {12, 80, 100}},
        {"1 1", {1, 1}},
        {"0 9", {0, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumberList(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseNumberList, RefusesBadTokensNamingTheFirstBadPart) {
    // Every blank separates tokens, so a leading, trailing or doubled blank leaves an empty part,
    // quoted as ''. A range splits at its first minus: -5 and 3- each leave an empty bound, and
    // 1-2-3 leaves '2-3' as the bad bound. A tab is not a separator, so '1\t2' is quoted whole.
    const std::pair<const char*, const char*> cases[] = {
        {"NULL", "'NULL' is not a valid integer value"}, {" 1 2", "'' is not a valid integer value"},
        {"1 2 ", "'' is not a valid integer value"},     {"1  2", "'' is not a valid integer value"},
        {" ", "'' is not a valid integer value"},        {"-", "'' is not a valid integer value"},
        {"-5", "'' is not a valid integer value"},       {"3-", "'' is not a valid integer value"},
        {"1-2-3", "'2-3' is not a valid integer value"}, {"1,2", "'1,2' is not a valid integer value"},
        {"1\t2", "'1\t2' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(RefusedText(text), message) << '"' << text << '"';
}

TEST(ParseNumberList, TakesAtMostAMillionTokens) {
    std::string text;
    text.reserve(2'100'000);
    // Exactly kMaxNumberListTokens tokens of "1" precede the extra text. The list stops at that
    // count with 1 last, so "bad" is never parsed and no error arises.
    for (int i = 0; i < kMaxNumberListTokens; ++i) text += "1 ";
    text += "2 3 bad";  // past the cut: never looked at
    const IntList list = ParseNumberList(text);
    EXPECT_EQ(list.size(), static_cast<size_t>(kMaxNumberListTokens));
    EXPECT_EQ(list.back(), 1);
}

TEST(ParseNumberList, AHugeRangeIsRefusedInsteadOfExhaustingMemory) {
    // One range may yield up to a million numbers. 1-1000000 gives exactly 1,000,000 and is taken,
    // while 0-1000000 would give 1,000,001 and is refused whole.
    EXPECT_EQ(RefusedText("0-2000000000"), "'0-2000000000' is not a valid integer value");
    EXPECT_EQ(ParseNumberList("1-1000000").size(), 1000000u);
    EXPECT_EQ(RefusedText("0-1000000"), "'0-1000000' is not a valid integer value");
}

TEST(JoinNumbers, JoinsWithSingleBlanks) {
    EXPECT_EQ(JoinNumbers({1, 2, 3}), "1 2 3");
    EXPECT_EQ(JoinNumbers({}), "");
}

TEST(ParseTrimmedNumberList, DropsBlanksAndControlCharactersAtBothEndsOnly) {
    // Only the ends are trimmed: a tab, CR and LF go along with the blanks. A text of nothing but
    // blanks trims to "" and parses as an empty list.
    EXPECT_EQ(TrimText(" \t1 3 5 \r\n"), "1 3 5");
    EXPECT_EQ(TrimText("   "), "");
    EXPECT_EQ(ParseTrimmedNumberList("  3-5 12\t"), (IntList{3, 4, 5, 12}));
    EXPECT_TRUE(ParseTrimmedNumberList(" \t ").empty());
    EXPECT_THROW(ParseTrimmedNumberList(" 1  2 "), ConvertError);  // inner double blank stays an error
}

// One range is bounded, but a short line of ranges could still ask for hundreds
// of millions of numbers: the whole text is bounded too.
TEST(ParseNumberList, ATextOfMoreThanAMillionNumbersIsRefusedNamingItsStart) {
    // For a long text, the message quotes its first 30 characters, "0-999999 0-999999 0-999999
    // 0-9", followed by "...". Short texts are quoted whole.
    std::string ranges = "0-999999";
    for (int i = 0; i < 99; ++i) ranges += " 0-999999";  // 900 bytes asking for 100 million numbers
    const std::pair<std::string, std::string> refused[] = {
        {ranges, "'0-999999 0-999999 0-999999 0-9...' is not a valid integer value"},
        {"1-1000000 5", "'1-1000000 5' is not a valid integer value"},
        {"7 1-1000000", "'7 1-1000000' is not a valid integer value"},
    };
    for (const auto& [text, message] : refused) EXPECT_EQ(RefusedText(text), message) << text.substr(0, 40);
    // 1-999999 5 gives 999,999 + 1 = 1,000,000 numbers, exactly kMaxNumberListNumbers, and is
    // taken. 1-1000000 5 is one number more and is refused above.
    EXPECT_EQ(ParseNumberList("1-999999 5").size(), kMaxNumberListNumbers);
    EXPECT_EQ(ParseNumberList("1-500000 1-500000").size(), kMaxNumberListNumbers);
}

// A caller's smaller bound refuses the text before its numbers are made, as
// the whole-text bound does.
TEST(ParseNumberList, ACallersBoundRefusesALongerTextNamingItsStart) {
    // With a bound of 1000, 0-998 5 gives 999 + 1 = 1000 numbers and is taken, while 0-999 5 gives
    // 1001 and is refused. The message of a refusal quotes NumberTextStart of the text.
    const struct {
        std::string text;
        size_t bound;
        size_t size;  // 0: refused
    } cases[] = {
        {"0-999999", 1000, 0}, {"0-999", 1000, 1000}, {"0-998 5", 1000, 1000},        {"0-999 5", 1000, 0},
        {"1 2 3", 2, 0},       {"1 2", 2, 2},         {"0-999999", 5000000, 1000000},
    };
    for (const auto& c : cases) {
        if (c.size == 0) {
            try {
                ParseNumberListUpTo(c.text, c.bound);
                ADD_FAILURE() << c.text << " was taken";
            } catch (const ConvertError& e) {
                EXPECT_EQ(e.what(), "'" + NumberTextStart(c.text) + "' is not a valid integer value") << c.text;
            }
        } else {
            EXPECT_EQ(ParseNumberListUpTo(c.text, c.bound).size(), c.size) << c.text;
        }
    }
    // The trimmed variant trims before it counts, so "  1 2 " yields two numbers and fits a bound
    // of 2.
    EXPECT_EQ(ParseTrimmedNumberListUpTo("  1 2 ", 2), (IntList{1, 2}));
    EXPECT_THROW(ParseTrimmedNumberListUpTo(" 1 2 3", 2), ConvertError);
}
