// The frequency table's shares and average under a user locale with a decimal
// comma: the table and the proposal keep "33.33%" and "6.50".
#include <gtest/gtest.h>

#include "conditions/statistic.h"
#include "support/commalocale.h"

TEST(StatDistribution, SharesAndAverageKeepTheDecimalPointUnderACommaLocale) {
    CommaLocale german;
    ASSERT_TRUE(german.active()) << CommaLocale::missingText();
    const StatResult r = BuildStatDistribution({"5", "8", "5"}, "Sum", "Position: 1,2,3");
    ASSERT_EQ(r.rows.size(), 6u);
    EXPECT_EQ(r.rows[0].share, "66.67%");
    EXPECT_EQ(r.rows[1].share, "33.33%");
    EXPECT_EQ(r.rows[5].value, "Average");
    EXPECT_EQ(r.rows[5].count, "6.50");
}
