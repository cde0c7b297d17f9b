// The number-selection keys of a lottery's Current_Set.ini: written exactly
// as stored, read back with their defaults, other sections left alone.
#include "tickets/ticketssettings.h"

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

TEST(NumberSelectionSettings, DefaultsWhenTheFileOrKeysAreMissing) {
    TempFolder dir;
    const std::string ini = dir / "Current_Set.ini";
    // A file that has not been written yet reads as two empty texts and a bonus with count 0, no
    // numbers and random checked.
    EXPECT_EQ(ReadNumberSelectionSettings(ini), (NumberSelectionSettings{"", "", {0, "", true}}));
    WriteBytes(ini, "[AddBouns]\r\nCount=x\r\nRandomChecked=7\r\n[Select]\r\n");
    EXPECT_EQ(ReadBonusSettings(ini), (BonusSettings{0, "", true}));  // a count that is no number: the default
    // Keys in another order than the written layout still read: RandomChecked=0 gives false,
    // Count=12 gives 12, and the missing Bumbers key stays empty.
    WriteBytes(ini, "[AddBouns]\r\nRandomChecked=0\r\nCount=12\r\n");
    EXPECT_EQ(ReadBonusSettings(ini), (BonusSettings{12, "", false}));
}

TEST(NumberSelectionSettings, KeysAreWrittenExactlyAndOnlyTheirOwn) {
    TempFolder dir;
    const std::string ini = dir / "Current_Set.ini";
    // This foreign section must come back byte for byte after every write below.
    WriteBytes(ini, "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\nRightCountValue=AND\r\n");
    WriteRandomDialogText(ini, RandomDialogMode::Random, " 3 ");
    WriteRandomDialogText(ini, RandomDialogMode::InputNumbers, "9 2 7 ");
    // Each write adds its own section after the existing ones, in the order written, with CRLF
    // line ends and the flag stored as 0.
    WriteBonusSettings(ini, {3, "01 02 10-12 ", false});
    EXPECT_EQ(ReadBytes(ini),
              "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\nRightCountValue=AND\r\n"
              "[Ramdom]\r\nRamdomNumbers= 3 \r\n"
              "[Select]\r\nSelectNumbers=9 2 7 \r\n"
              "[AddBouns]\r\nCount=3\r\nBumbers=01 02 10-12 \r\nRandomChecked=0\r\n");
    // Read back without the blanks around the values.
    EXPECT_EQ(ReadRandomDialogText(ini, RandomDialogMode::Random), "3");
    // The combined read puts the [Select] text first and the [Ramdom] text second.
    EXPECT_EQ(ReadNumberSelectionSettings(ini), (NumberSelectionSettings{"9 2 7", "3", {3, "01 02 10-12", false}}));

    // Writing all three at once replaces the values in place, so the sections keep their order,
    // empty texts are stored as empty values and true is stored as 1.
    WriteNumberSelectionSettings(ini, {"1,3", "", {0, "", true}});
    EXPECT_EQ(ReadBytes(ini),
              "[LotteryParam]\r\nSelectedNumbers_1=0 4 7 \r\nRightCountValue=AND\r\n"
              "[Ramdom]\r\nRamdomNumbers=\r\n"
              "[Select]\r\nSelectNumbers=1,3\r\n"
              "[AddBouns]\r\nCount=0\r\nBumbers=\r\nRandomChecked=1\r\n");
}
