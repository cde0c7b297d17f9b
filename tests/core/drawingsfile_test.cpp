/*
 * Checks how one drawings-file line splits into a label and its numbers, and how ReadDrawingLines
 * reads a whole file into lines. Each line that ReadDrawingLines returns is then parsed by the
 * same DrawingNumbers and DrawingLabel calls that the single-line tests use.
 */
#include "core/drawingsfile.h"
#include "platform/convert.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DrawingsLine, SplitsTheLabelFromTheNumbers) {
    EXPECT_EQ(DrawingLabel("3/7/2011 1 0 7"), "3/7/2011");
    EXPECT_EQ(DrawingNumbersText("3/7/2011 1 0 7"), "1 0 7");
    EXPECT_EQ(DrawingNumbers("3/7/2011 1 0 7"), (IntList{1, 0, 7}));
    // A line with no blank has an empty label, and its whole text becomes the numbers text. For
    // example, "3/7/2011" gives the label "" and the numbers text "3/7/2011".
    EXPECT_EQ(DrawingLabel("3/7/2011"), "");
    EXPECT_EQ(DrawingNumbersText("3/7/2011"), "3/7/2011");
}

TEST(DrawingsLine, MalformedNumbersAreRefused) {
    // These lines hold a doubled blank, a trailing blank and commas. The trailing blank is not
    // trimmed away, so every one of them throws ConvertError.
    for (const char* line : {"1/4/2003 7  8 9", "1/4/2003 7 8 9 ", "1/4/2003 7,8,9"}) {
        EXPECT_THROW(DrawingNumbers(line), ConvertError) << line;
    }
}

TEST(DrawingsFile, AMissingFileHasNoLinesAndLineEndsOfEveryKindAreRead) {
    TestProgramFolder folder;
    EXPECT_TRUE(ReadDrawingLines(folder.path() + "Drawings/none.dat").empty());
    // The lines end in CRLF, LF and a lone CR. The final lone CR still yields a third line, and
    // that line parses as 7 8 9, so no CR is left on it.
    folder.writeFile("Drawings/mixed.dat", "1/2/2003 1 2 3\r\n1/3/2003 4 5 6\n1/4/2003 7 8 9\r");
    const auto lines = ReadDrawingLines(folder.path() + "Drawings/mixed.dat");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(DrawingNumbers(lines[2]), (IntList{7, 8, 9}));
}

TEST(DrawingsFile, EveryRealHistoryReadsWholeAndParses) {
    const std::pair<const char*, size_t> files[] = {
        {"New_York_Evening_Pick-3.dat", 16357},
        {"New_York_Evening_Pick-4.dat", 15536},
        {"Virginia_Midday_Pick-3.dat", 6894},
        {"Virginia_Evening_Pick-4.dat", 6894},
    };
    for (const auto& [name, count] : files) {
        const auto lines = ReadDrawingLines(RealHistoryPath(name));
        ASSERT_EQ(lines.size(), count) << name;
        // A file whose name holds "Pick-4" must give four numbers on every line, and any other
        // file three. For example, Virginia_Midday_Pick-3.dat gives 3.
        const size_t digits = std::string(name).find("Pick-4") != std::string::npos ? 4 : 3;
        for (const auto& line : lines) {
            const IntList numbers = DrawingNumbers(line);
            ASSERT_EQ(numbers.size(), digits) << line;
            EXPECT_FALSE(DrawingLabel(line).empty());
        }
    }
}
