// The drawings editor's work on a real drawing history: list texts with their
// weekdays, add, insert, modify, delete, split, and export and import.
#include "app/drawingsedit.h"
#include "app/drawingsdownload.h"
#include "core/drawingsfile.h"
#include "platform/convert.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace {

// Indexed by iso_encoding() minus one, since ISO weekdays run from 1 (Monday) to 7 (Sunday).
const char* const kNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The weekday of a "m/d/yyyy" label by the standard calendar.
std::string CalendarWeekday(const std::string& label) {
    // "3/7/2011" gives m=3, d=7, y=2011. The separators are read into slash1 and slash2 and never
    // compared, and a failed read leaves the later fields at zero.
    int m = 0, d = 0, y = 0;
    char slash1 = 0, slash2 = 0;
    std::istringstream in(label);
    in >> m >> slash1 >> d >> slash2 >> y;
    // year/month/day forms a civil date, which is turned into a day count to get its weekday. For
    // example, 3/7/2011 gives ISO 1, "Monday", which agrees with the EditorListLine check below.
    const std::chrono::weekday wd{std::chrono::sys_days{std::chrono::year{y} / m / d}};
    return kNames[wd.iso_encoding() - 1];
}

// Copies a real Pick-3 history into a fresh program folder. original_ keeps its exact bytes for
// byte comparisons, and lines_ keeps the split lines the editor functions take.
class RealHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = ReadWholeFile(RealHistoryPath("Virginia_Midday_Pick-3.dat"));
        path_ = folder_.path() + "Drawings/Virginia_Midday_Pick-3.dat";
        folder_.writeFile("Drawings/Virginia_Midday_Pick-3.dat", original_);
        lines_ = SplitLines(original_);
    }
    // Reads the lines back from disk, so each edit is judged by what was written rather than by
    // what it returned.
    std::vector<std::string> onDisk() const { return ReadLines(path_); }

    TestProgramFolder folder_;
    std::string original_;
    std::string path_;
    std::vector<std::string> lines_;
};

}  // namespace

// Checks every weekday against the independent CalendarWeekday, so an error in the editor's own
// date arithmetic fails on the first wrong line. Each item is built as weekday, a blank, the
// label, " - ", then the numbers.
TEST_F(RealHistoryTest, EveryLineIsListedWithItsCalendarWeekday) {
    const EditorListing listing = ListDrawings(lines_);
    ASSERT_TRUE(listing.complete()) << listing.error;
    ASSERT_EQ(listing.items.size(), lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string label = DrawingLabel(lines_[i]);
        ASSERT_EQ(listing.weekdays[i], CalendarWeekday(label)) << lines_[i];
        ASSERT_EQ(listing.items[i], listing.weekdays[i] + " " + label + " - " + DrawingNumbersText(lines_[i]));
    }
    EXPECT_EQ(EditorListLine("3/7/2011 1 0 7"), "Monday 3/7/2011 - 1 0 7");
    // For example, 3 lines would give "Total Drawings: 3.".
    EXPECT_EQ(TotalDrawingsText(lines_.size()), "Total Drawings: " + std::to_string(lines_.size()) + ".");
}

// After each step the file is reread and compared with expected, which mirrors the step on a
// vector. Add appends, insert at 1 goes before the current second line, modify replaces index 1,
// and delete removes it.
TEST_F(RealHistoryTest, AddInsertModifyAndDeleteRewriteTheWholeFile) {
    // NewDrawingLine trims the blanks and tabs around the numbers: "  4 0 7 \t" becomes "4 0 7".
    const std::string added = NewDrawingLine(2015, 8, 31, "  4 0 7 \t");
    EXPECT_EQ(added, "8/31/2015 4 0 7");
    DrawingsEdit edit = AddDrawing(path_, added);
    EXPECT_TRUE(edit.written);
    auto expected = lines_;
    expected.push_back(added);
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(edit.lines, expected);

    edit = InsertDrawing(path_, 1, "1/31/1995 9 9 9");
    expected.insert(expected.begin() + 1, "1/31/1995 9 9 9");
    EXPECT_EQ(onDisk(), expected);

    // The leading blank and trailing CR are stripped before the line is stored.
    edit = ModifyDrawing(path_, 1, " 1/31/1995 3 8 0\r");
    expected[1] = "1/31/1995 3 8 0";
    EXPECT_EQ(onDisk(), expected);

    edit = DeleteDrawing(path_, 1);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(onDisk(), expected);
    // The last index is the line added first, so only the original lines remain.
    edit = DeleteDrawing(path_, static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(ReadWholeFile(path_), original_);  // back to the history, byte for byte, CR LF line ends
}

// Index -1 (nothing selected) and size (one past the last) are both out of range. Insert at size
// is refused too, so appending goes through AddDrawing only.
TEST_F(RealHistoryTest, NoLineSelectedChangesNothingOnDisk) {
    for (int index : {-1, static_cast<int>(lines_.size())}) {
        EXPECT_FALSE(ModifyDrawing(path_, index, "1/1/2000 1 2 3").written);
        EXPECT_FALSE(DeleteDrawing(path_, index).written);
        EXPECT_FALSE(InsertDrawing(path_, index, "1/1/2000 1 2 3").written);
    }
    EXPECT_EQ(ReadWholeFile(path_), original_);
}

// The kept count must equal an independent count of Wednesdays, and each kept line must be a
// Wednesday listed in the same form as the editor shows it. A day name matching none keeps
// nothing.
TEST_F(RealHistoryTest, SplitKeepsTheDrawingsOfOneWeekdayInFileOrder) {
    const SplitDrawings split = DrawingsOfWeekday(lines_, "Wednesday");
    ASSERT_FALSE(split.kept.empty());
    size_t wednesdays = 0;
    for (const auto& line : lines_) wednesdays += CalendarWeekday(DrawingLabel(line)) == "Wednesday";
    EXPECT_EQ(split.kept.size(), wednesdays);
    for (size_t i = 0; i < split.kept.size(); ++i) {
        EXPECT_EQ(CalendarWeekday(DrawingLabel(split.kept[i])), "Wednesday");
        EXPECT_EQ(split.items[i], EditorListLine(split.kept[i]));
    }
    // Writing the split back must leave exactly the kept lines in the file.
    WriteDrawings(path_, split.kept);
    EXPECT_EQ(onDisk(), split.kept);
    EXPECT_TRUE(DrawingsOfWeekday(lines_, "Someday").kept.empty());
}

// Writes the history with LF ends first. RewriteDrawingsFile must then restore CR LF, so both the
// file and the exported copy equal original_.
TEST_F(RealHistoryTest, ExportAndImportAreByteExactWithCrLf) {
    // The drawings file as another program may have left it: LF line ends.
    std::string lf;
    for (const auto& line : lines_) lf += line + "\n";
    ReplaceFileAtomically(path_, lf);
    const std::string target = folder_.path() + "history.Txt";
    RewriteDrawingsFile(path_);
    ASSERT_TRUE(CopyFileReplacing(path_, target));
    EXPECT_EQ(ReadWholeFile(target), original_);
    EXPECT_EQ(ReadWholeFile(path_), original_);

    // Overwrites the file so that copying the export back has different bytes to replace.
    ReplaceFileAtomically(path_, "1/2/2003 1 2 3\r\n");
    ASSERT_TRUE(CopyFileReplacing(target, path_));
    EXPECT_EQ(ReadWholeFile(path_), original_);
}

TEST(DrawingsEditor, AddDialogLabelsAndNewLines) {
    // Labels carry no leading zeros: 3/5/2012, not 03/05/2012.
    EXPECT_EQ(DrawingDateLabel(2012, 3, 5), "3/5/2012");
    EXPECT_EQ(DrawingDateLabel(2011, 12, 25), "12/25/2011");
    // That line is the "3/5/2012 " case that DrawingLineRefusal refuses further down.
    EXPECT_EQ(NewDrawingLine(2012, 3, 5, "   "), "3/5/2012 ");  // only blanks still pass the dialog
}

// Only an extension of .txt, .TXT or .Txt is replaced by .Txt. A mixed case such as .tXt, or any
// other extension, keeps its name and gets .Txt appended.
TEST(DrawingsEditor, ExportNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"/x/history", "/x/history.Txt"},         {"/x/history.txt", "/x/history.Txt"},
        {"/x/history.TXT", "/x/history.Txt"},     {"/x/history.Txt", "/x/history.Txt"},
        {"/x/history.tXt", "/x/history.tXt.Txt"}, {"/x/h.dat", "/x/h.dat.Txt"},
    };
    for (const auto& [chosen, written] : cases) EXPECT_EQ(DrawingsExportName(chosen), written) << chosen;
}

// Adding to a missing file writes the single line with CR LF. ListDrawings stops at the first line
// without a readable date and keeps the items before it, while DrawingsOfWeekday throws
// ConvertError instead. ReadDrawingsOrNone gives an empty list for a missing file.
TEST(DrawingsEditor, AddToAMissingFileCreatesItAndAListingStopsAtABadLabel) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Drawings/new.dat";
    EXPECT_TRUE(AddDrawing(path, "1/2/2003 1 2 3").written);
    EXPECT_EQ(ReadWholeFile(path), "1/2/2003 1 2 3\r\n");

    const EditorListing listing = ListDrawings({"1/2/2003 1 2 3", "not a date", "1/4/2003 7 8 9"});
    EXPECT_EQ(listing.items, (std::vector<std::string>{"Thursday 1/2/2003 - 1 2 3"}));
    EXPECT_FALSE(listing.complete());
    EXPECT_THROW(DrawingsOfWeekday({"1/2/2003 1 2 3", "garbage"}, "Thursday"), ConvertError);
    EXPECT_TRUE(ReadDrawingsOrNone(folder.path() + "none.dat").empty());
}

TEST(DrawingsEditor, ASplitKeepsAFileItCannotRead) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Drawings/split.dat";
    folder.writeFile("Drawings/split.dat", "1/2/2003 1 2 3\r\n1/9/2003 4 5 6\r\n1/3/2003 7 8 9\r\n");
    // Makes reads of this path fail, so the split throws FileError before writing anything.
    // Passing "" clears it.
    SetUnreadableFileForTesting(path);
    EXPECT_THROW(SplitDrawingsFile(path, "Thursday"), FileError);
    SetUnreadableFileForTesting("");
    EXPECT_EQ(ReadWholeFile(path), "1/2/2003 1 2 3\r\n1/9/2003 4 5 6\r\n1/3/2003 7 8 9\r\n");

    // 1/2/2003 and 1/9/2003 are Thursdays and 1/3/2003 is a Friday, so only the Friday line goes.
    const SplitDrawings split = SplitDrawingsFile(path, "Thursday");
    EXPECT_EQ(split.kept, (std::vector<std::string>{"1/2/2003 1 2 3", "1/9/2003 4 5 6"}));
    EXPECT_EQ(ReadWholeFile(path), "1/2/2003 1 2 3\r\n1/9/2003 4 5 6\r\n");
}

// Every case throws DrawingsEditRefused naming the day, even an empty one. Nothing is written: the
// history keeps its bytes, and the missing file is not created.
TEST(DrawingsEditor, ASplitThatWouldKeepNoDrawingIsRefusedAndWritesNothing) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Drawings/split.dat";
    const std::string history = "1/2/2003 1 2 3\r\n1/9/2003 4 5 6\r\n1/3/2003 7 8 9\r\n";
    folder.writeFile("Drawings/split.dat", history);
    const struct {
        std::string file;
        std::string day;
    } cases[] = {
        {path, "Monday"},                                 // no drawing falls on it
        {path, ""},                                       // the split box was empty
        {folder.path() + "Drawings/none.dat", "Friday"},  // no file, so no drawing
    };
    for (const auto& c : cases) {
        try {
            SplitDrawingsFile(c.file, c.day);
            ADD_FAILURE() << "split to \"" << c.day << "\" was not refused";
        } catch (const DrawingsEditRefused& e) {
            EXPECT_EQ(std::string(e.what()), "No drawing falls on " + c.day + "; the drawings file is kept.");
        }
    }
    EXPECT_EQ(ReadWholeFile(path), history);
    EXPECT_FALSE(FileExists(folder.path() + "Drawings/none.dat"));
}

// The editor's line check and the download's body check must agree on each case. With 4 numbers
// and 1 bonus, "12/25/2011 0 0 0 9 5" passes with five digits. Appending CR LF judges the line as
// a one-line body.
TEST(DrawingsEditor, AddInsertAndModifyTakeOnlyWhatTheDownloadTakes) {
    const struct {
        std::string line;
        int matchCount;
        int bonusCount;
        bool taken;
    } cases[] = {
        {"3/5/2012 1 2 3", 3, 0, true},
        {"12/25/2011 0 0 0 9", 4, 0, true},
        {"12/25/2011 0 0 0 9 5", 4, 1, true},  // with its bonus number
        {"3/5/2012 12 3 x", 3, 0, false},
        {"3/5/2012 1 2 x", 3, 0, false},
        {"3/5/2012 1 2", 3, 0, false},      // too short for the lottery
        {"3/5/2012 1 2 3 4", 3, 0, false},  // too long
        {"3/5/2012 ", 3, 0, false},         // a numbers box of blanks only
        {"3/5/2012 1  2 3", 3, 0, false},
        {"13/5/2012 1 2 3", 3, 0, false},
        {"1 2 3", 3, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrawingLineRefusal(c.line, c.matchCount, c.bonusCount).empty(), c.taken) << c.line;
        EXPECT_EQ(DrawingsBodyProblem(c.line + "\r\n", c.matchCount, c.bonusCount).empty(), c.taken) << c.line;
    }
    // The count reads "3" when there are no bonus numbers and "4 to 5" when there is one. The
    // example line has matchCount digits: "1 0 7" for 3, "1 0 7 2" for 4.
    EXPECT_EQ(DrawingLineRefusal("3/5/2012 12 3 x", 3, 0),
              "\"3/5/2012 12 3 x\" is not a drawing. A drawing is its date as month/day/year, one blank, then 3 "
              "single digits separated by single blanks (\"3/7/2011 1 0 7\").");
    EXPECT_EQ(DrawingLineRefusal("3/5/2012 1", 4, 1),
              "\"3/5/2012 1\" is not a drawing. A drawing is its date as month/day/year, one blank, then 4 to 5 "
              "single digits separated by single blanks (\"3/7/2011 1 0 7 2\").");
}

// Given a path, the conversion error adds the path, the line's 1-based number and the line in
// quotes. For "1/x/2003 4 5 6" the failing text is the 'x' between the slashes.
TEST(DrawingsEditor, AListingOrSplitStoppedByALineSaysWhere) {
    const std::vector<std::string> lines = {"1/2/2003 1 2 3", "garbage", "1/4/2003 7 8 9"};
    EXPECT_EQ(ListDrawings(lines, "/p/Drawings/x.dat").error,
              "'' is not a valid integer value (/p/Drawings/x.dat, line 2: \"garbage\")");
    try {
        DrawingsOfWeekday({"1/2/2003 1 2 3", "1/x/2003 4 5 6"}, "Thursday", "/p/Drawings/x.dat");
        ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value (/p/Drawings/x.dat, line 2: \"1/x/2003 4 5 6\")");
    }
}
