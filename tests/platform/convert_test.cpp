/*
 * Checks the text and number conversions the program uses. StrToInt, StrToIntDef and StrToInt64Def
 * take an optional sign with decimal, "$" hex or "0x" hex digits, and they must hold the exact
 * limits of their range. StrToInt's refusals are ConvertErrors whose message quotes the refused
 * text. FormatFixed, FloatToStr and StrToFloat must write and read a decimal point even while the
 * C library's locale uses a comma. FullWidthToGbk and the ASCII-only case folding of SameText are
 * covered too.
 */
#include "platform/convert.h"
#include "platform/database.h"
#include "platform/gbk.h"

#include "support/commalocale.h"
#include "support/conversionrefusal.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(StrToInt, AcceptsSignedDecimalAndHexForms) {
    // The least int is written as -2147483647 - 1 so that the literal stays an int instead of
    // negating a value that is too large for int.
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"7", 7},
        {"-12", -12},
        {"+5", 5},
        {"007", 7},
        {"$1F", 31},
        {"0x10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"-0x80000000", -2147483647 - 1},
    };
    // The streamed text names the failing case in the test output.
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RefusesOtherTextsNamingThem) {
    // Each refused text misses by one detail: a space on either side, a separator, a word, a value
    // one past the int range, or hex beyond 0x7FFFFFFF. "$FFFFFFFF" is refused here rather than
    // wrapping round to -1.
    for (const std::string text : {"", " 1", "1 ", "1,2", "NULL", "2147483648", "-", "1-2", "12a", "$80000000",
                                   "0x80000000", "$FFFFFFFF", "-$80000001"}) {
        // The refusal message quotes the text exactly as given, so an empty text shows as ''.
        EXPECT_EQ(ConversionRefusal(StrToInt, text), "'" + text + "' is not a valid integer value");
    }
}

TEST(StrToIntDef, GivesTheFallbackForNonNumbers) {
    EXPECT_EQ(StrToIntDef("abc", 9), 9);
    EXPECT_EQ(StrToIntDef("4", 9), 4);
}

TEST(StrToInt64Def, ReadsTheWhole64BitRangeAndNothingBeyond) {
    const struct {
        const char* text;
        long long value;
    } cases[] = {
        {"3000000000", 3000000000LL},
        {"-2147483649", -2147483649LL},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
        {"$FFFFFFFF", 4294967295LL},
        {"0x7FFFFFFFFFFFFFFF", 9223372036854775807LL},
        {"+12", 12},
        {"9223372036854775808", -1},   // one past the largest: the fallback
        {"-9223372036854775809", -1},  // one past the least
        {"99999999999999999999", -1},
        {"", -1},
        {"12 ", -1},
        {"-", -1},
    };
    // Going past either end of the 64-bit range, or leaving a trailing space, gives the fallback
    // rather than a wrapped value, and "$FFFFFFFF" reads as 4294967295 rather than -1.
    for (const auto& c : cases) EXPECT_EQ(StrToInt64Def(c.text, -1), c.value) << c.text;
    // The 32-bit conversion keeps its range.
    EXPECT_EQ(StrToIntDef("3000000000", -1), -1);
    EXPECT_EQ(StrToIntDef("-2147483648", 0), -2147483647 - 1);
}

// Reading stops at the first non-digit, so "12x" gives 12, and a text with no leading digit gives
// 0 rather than an error.
TEST(LeadingDigitsValue, ReadsLeadingDigitsOnly) {
    EXPECT_EQ(LeadingDigitsValue("05"), 5);
    EXPECT_EQ(LeadingDigitsValue("12x"), 12);
    EXPECT_EQ(LeadingDigitsValue("x1"), 0);
}

TEST(FullWidthToGbk, WritesTheGbkBytesOfTheFullWidthMarks) {
    const std::string text = std::string("Abort filtering") + FullWidth::Question;
    // The ASCII part passes through unchanged, and each full-width mark appended to it becomes its
    // two-byte GBK form.
    EXPECT_EQ(FullWidthToGbk(text), "Abort filtering\xA3\xBF");
    EXPECT_EQ(FullWidthToGbk(std::string("File") + FullWidth::Colon + "x" + FullWidth::Exclamation),
              "File\xA3\xBAx\xA3\xA1");
}

TEST(FormatFixed, RoundsToTheGivenDecimals) {
    // Rounding works on the stored binary value: 0.125 is exactly halfway and goes to the even
    // "0.12", while -1.005 is stored just above -1.005 and gives "-1.00". With 0 decimals no point
    // is written.
    const std::tuple<double, int, const char*> cases[] = {
        {100.0 / 3, 2, "33.33"},
        {6.5, 2, "6.50"},
        {2.0 / 3, 2, "0.67"},
        {0.125, 2, "0.12"},    // 0.125 is exact: to even
        {-1.005, 2, "-1.00"},  // -1.00499999... in binary
        {7, 0, "7"},
        {1e6, 1, "1000000.0"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatFixed(value, decimals), text) << value;
}

TEST(FloatToStr, WritesShortTextsWithoutTrailingZeros) {
    // 0.1 + 0.2 is not exactly 0.3 in binary, yet it prints as "0.3". A 15-digit whole number
    // prints in full, and a small value switches to exponent form.
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},       {3.0, "3"},      {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"}, {1e-7, "1e-07"}, {123456789012345.0, "123456789012345"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text) << value;
}

TEST(StrToFloat, ReadsNumbersAndRefusesEverythingElse) {
    // Unlike StrToInt, spaces around the number are accepted, as are a leading dot and an
    // exponent. A comma, "inf" and "nan" are refused.
    const std::pair<const char*, double> accepted[] = {
        {"1.5", 1.5}, {" 2 ", 2}, {"-0.25", -0.25}, {"+3", 3}, {"1e3", 1000}, {".5", 0.5},
    };
    for (const auto& [text, value] : accepted) EXPECT_EQ(StrToFloat(text), value) << text;
    for (const std::string text : {"", "1,5", "1.5x", "abc", "+-1", "inf", "nan", "1..2"}) {
        EXPECT_EQ(ConversionRefusal(StrToFloat, text), "'" + text + "' is not a valid floating point value");
    }
}

// Qt sets the C library's locale from the environment at start; a user with a
// decimal comma must still get "1.5" in files, tables and messages.
TEST(NumberTexts, StayTheSameUnderACommaLocale) {
    // When the comma locale cannot be made active, the test stops and shows the text from
    // CommaLocale::missingText.
    CommaLocale german;
    ASSERT_TRUE(german.active()) << CommaLocale::missingText();
    EXPECT_EQ(FormatFixed(100.0 / 3, 2), "33.33");
    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_THROW(StrToFloat("1,5"), ConvertError);
    // Values held in database fields go through the same locale-free conversions in both
    // directions.
    EXPECT_EQ(FieldValue(1.5).asString(), "1.5");
    EXPECT_EQ(FieldValue("2.25").asFloat(), 2.25);
}

TEST(SameText, IgnoresTheCaseOfAsciiLettersOnly) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Width", "WIDTH", true},
        {"LotteryParam", "lotteryparam", true},
        {"", "", true},
        {"Width", "Widt", false},
        {"Width", "Width ", false},
        {"a1", "A2", false},
        {"\xC3\xA9", "\xC3\x89", false},  // é and É: bytes beyond ASCII compare as they are
    };
    for (const auto& c : cases) EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}
