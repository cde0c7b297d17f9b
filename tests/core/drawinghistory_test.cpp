#include "core/drawinghistory.h"
#include "core/drawingsfile.h"
#include "core/numberlist.h"
#include "platform/convert.h"
#include "platform/errorplace.h"

#include "support/testprogramfolder.h"
#include "support/unreadablepath.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
std::vector<int> Vec(std::span<const int> s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(DrawingHistory, ParsesLabelsAndNumbersOfEveryLine) {
    const DrawingHistory h({"3/7/2011 1 0 7", "3/8/2011 2 2 9 1", "3/9/2011"});
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h.label(0), "3/7/2011");
    EXPECT_EQ(Vec(h.numbers(0)), (std::vector<int>{1, 0, 7}));
    EXPECT_EQ(Vec(h.numbers(1)), (std::vector<int>{2, 2, 9, 1}));
    // A date-only line has no blank: its whole text is its numbers text, which does not parse.
    EXPECT_EQ(h.label(2), "");
    EXPECT_FALSE(h.ok(2));
    EXPECT_EQ(h.firstBad(0, 3), 2u);
    EXPECT_EQ(h.firstBad(0, 2), 2u);
}

TEST(DrawingHistory, ABadLineKeepsItsTextAndRaisesItsConversionErrorAgain) {
    const DrawingHistory h({"1/4/2003 7,8,9", "1/5/2003 1 2 3"});
    EXPECT_FALSE(h.ok(0));
    EXPECT_TRUE(h.numbers(0).empty());
    EXPECT_EQ(h.line(0), "1/4/2003 7,8,9");
    EXPECT_EQ(h.error(0), "'7,8,9' is not a valid integer value");
    try {
        h.numbersOrThrow(0);
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'7,8,9' is not a valid integer value");
    }
    EXPECT_TRUE(h.ok(1));
    EXPECT_EQ(h.error(1), "");
}

TEST(DrawingHistory, APaddedLineParsesTrimmedButNotStrictly) {
    const DrawingHistory h({"1/4/2003 7 8 9 ", "1/4/2003 7 8 9"});
    EXPECT_TRUE(h.ok(0));
    EXPECT_TRUE(h.padded(0));
    EXPECT_EQ(Vec(h.numbers(0)), (std::vector<int>{7, 8, 9}));
    EXPECT_THROW(h.numbersStrict(0), ConvertError);
    EXPECT_EQ(Vec(h.numbersStrict(1)), (std::vector<int>{7, 8, 9}));
}

TEST(DrawingHistory, ReadsAFileAndAMissingFileIsEmpty) {
    TestProgramFolder folder;
    EXPECT_TRUE(DrawingHistory::read(folder.path() + "Drawings/none.dat").empty());
    folder.writeFile("Drawings/mixed.dat", "1/2/2003 1 2 3\r\n1/3/2003 4 5 6\n");
    const auto h = DrawingHistory::read(folder.path() + "Drawings/mixed.dat");
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(Vec(h.numbers(1)), (std::vector<int>{4, 5, 6}));
}

// What cannot be read as a drawings file is reported, naming the file and
// what stands there; only a missing file is an empty history.
TEST(DrawingHistory, WhatCannotBeReadAsAFileIsReportedNotTakenForMissing) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Drawings/x.dat";
    for (const Unreadable kind : kUnreadableKinds) {
        SCOPED_TRACE(Describe(kind));
        folder.writeDrawings("x.dat", {"1/2/2003 1 2 3"});
        const UnreadableAt unreadable(path, kind);
        for (const auto& read :
             std::vector<std::function<void()>>{[&] { DrawingHistory::read(path); }, [&] { ReadDrawingLines(path); }}) {
            try {
                read();
                ADD_FAILURE() << "read";
            } catch (const FileError& e) {
                EXPECT_EQ(std::string(e.what()), FileReadError(path, kind));
            }
        }
    }
}

// A history read from a file names the file, the line number and the line
// after the error's own text, whichever reading meets the bad line.
TEST(DrawingHistory, ErrorsOfAFileSayWhere) {
    TestProgramFolder folder;
    folder.writeFile("Drawings/bad.dat", "1/2/2003 1 2 3\r\n1/3/2003 1 x 3\r\n1/4/2003 7 8 9 \r\n1/5/2003 1 2\r\n");
    const std::string path = folder.path() + "Drawings/bad.dat";
    const auto h = DrawingHistory::read(path);
    EXPECT_EQ(h.source(), path);
    const struct {
        const char* what;
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {"trimmed", [&] { h.numbersOrThrow(1); },
         "'x' is not a valid integer value (" + path + ", line 2: \"1/3/2003 1 x 3\")"},
        {"as stored", [&] { h.numbersStrict(1); },
         "'x' is not a valid integer value (" + path + ", line 2: \"1/3/2003 1 x 3\")"},
        {"padded, as stored", [&] { h.numbersStrict(2); },
         "'' is not a valid integer value (" + path + ", line 3: \"1/4/2003 7 8 9 \")"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
    EXPECT_EQ(MissingPositionMessage(h, 3, 3),
              "Position 3 is ticked, but the drawing 1/5/2003 (\"1 2\") has no number at that position. (" + path +
                  ", line 4: \"1/5/2003 1 2\")");
}

// Every numbers text reads as ParseNumberList reads it, the common plain
// digits as well as ranges, "null", long numbers and malformed texts.
TEST(DrawingHistory, NumbersAgreeWithTheNumberListParser) {
    const std::vector<std::string> texts = {
        "1 0 7",        "0",           "",      "12 345 6789", "007 08", "123456789 1",
        "1234567890 1", "99999999999", "1-3 5", "null",        "3 -1",   "+4 2",
        "1  2",         "1 2a",        "a",     "$F 1",        "0x10",   "1 2 3 4 5 6 7"};
    std::vector<std::string> lines;
    for (const std::string& text : texts) lines.push_back("1/1/2020 " + text);
    const DrawingHistory h(lines);
    for (size_t i = 0; i < texts.size(); ++i) {
        try {
            const IntList expected = ParseNumberList(texts[i]);
            ASSERT_TRUE(h.ok(i)) << texts[i];
            EXPECT_EQ(Vec(h.numbers(i)), expected) << texts[i];
        } catch (const ConvertError& e) {
            EXPECT_FALSE(h.ok(i)) << texts[i];
            EXPECT_EQ(h.error(i), e.what()) << texts[i];
        }
    }
}

// Each line's ranges stay within the bound of one text, yet a short file of
// them would ask for billions of numbers: the history as a whole is bounded,
// and a file past the bound is refused whole with a message that names the
// bound and the file, never a conversion error of the valid line that passes it.
TEST(DrawingHistory, AFileOfMoreNumbersThanTheBoundIsRefusedNamingTheBound) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Drawings/wide.dat";
    const std::string refused =
        "The drawings file holds more than 4000000 numbers, more than a history can hold (" + path + ")";
    const std::string wide = "1/1/2020 0-999999";  // a million numbers
    const struct {
        std::vector<std::string> lines;
        std::string message;  // "": read whole
    } cases[] = {
        {{wide, wide, wide, wide}, ""},
        {{wide, wide, wide, wide, "1/2/2020 3 4 7 0"}, refused},
        {{"1/1/2020 1 2", wide, wide, wide, wide, wide}, refused},
        // A bad line adds no numbers and is kept as before.
        {{wide, "1/3/2020 x", wide, wide, wide}, ""},
    };
    for (const auto& c : cases) {
        folder.writeDrawings("wide.dat", c.lines);
        try {
            const DrawingHistory h = DrawingHistory::read(path);
            EXPECT_EQ(c.message, "") << "read whole";
            EXPECT_EQ(h.size(), c.lines.size());
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(DrawingHistory, TheBoundWithoutAFileNamesNoPlace) {
    try {
        DrawingHistory(std::vector<std::string>(5, "1/1/2020 0-999999"));
        FAIL() << "read whole";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "The drawings file holds more than 4000000 numbers, more than a history can hold");
    }
    EXPECT_EQ(AtLine("", "/elsewhere/x.dat", 12, "1/2/2020 1 2"), " (/elsewhere/x.dat, line 12: \"1/2/2020 1 2\")");
}
