#include "platform/convert.h"
#include "platform/gbk.h"

#include <gtest/gtest.h>

TEST(StrToInt, AcceptsSignedDecimalAndHexForms) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"7", 7}, {"-12", -12}, {"+5", 5}, {"007", 7}, {"$1F", 31}, {"0x10", 16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"$7FFFFFFF", 2147483647},
        {"-0x80000000", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RefusesOtherTextsNamingThem) {
    for (const char* text : {"", " 1", "1 ", "1,2", "NULL", "2147483648", "-", "1-2", "12a", "$80000000", "0x80000000",
                             "$FFFFFFFF", "-$80000001"}) {
        try {
            StrToInt(text);
            FAIL() << "accepted '" << text << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(StrToIntDef, GivesTheFallbackForNonNumbers) {
    EXPECT_EQ(StrToIntDef("abc", 9), 9);
    EXPECT_EQ(StrToIntDef("4", 9), 4);
}

TEST(LeadingDigitsValue, ReadsLeadingDigitsOnly) {
    EXPECT_EQ(LeadingDigitsValue("05"), 5);
    EXPECT_EQ(LeadingDigitsValue("12x"), 12);
    EXPECT_EQ(LeadingDigitsValue("x1"), 0);
}

TEST(FullWidthToGbk, WritesTheGbkBytesOfTheFullWidthMarks) {
    const std::string text = std::string("Abort filtering") + FullWidth::Question;
    EXPECT_EQ(FullWidthToGbk(text), "Abort filtering\xA3\xBF");
    EXPECT_EQ(FullWidthToGbk(std::string("File") + FullWidth::Colon + "x" + FullWidth::Exclamation),
              "File\xA3\xBAx\xA3\xA1");
}
