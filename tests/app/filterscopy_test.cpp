// Filter conditions copied between the main table and Filters_Data.mdb files,
// and filter sets, on a copy of the shipped databases.
#include "app/filterscopy.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "platform/database.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"
#include "support/unreadablepath.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<FieldValue>>;

// Tests that filter rows saved from the main table to a lottery folder and a work copy come back
// unchanged, that copies map fields by position, and that a failed or refused load leaves the main
// table as it was. Each fixture opens the main database inside a fresh program folder and creates
// the lottery folder. The tests then pass `mainDb_` and `filtersDb_` to the app functions and
// compare rows read in rowid order. Several tests also check that `filtersDb_` is closed again
// after each call. The last group covers the naming rule for `.FLT` filter sets and how sets are
// saved and loaded.
class FiltersCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main database must be open before `editMainRows` or any app call, and the lottery
        // folder must exist so that saving has somewhere to write.
        mainDb_.setDatabasePath(MainDatabasePath(folder_.path()));
        mainDb_.open();
        MakeDirectory(lottery_.folder);
    }
    // `select *` returns every column in table order and `rowid` fixes the row order, so two reads
    // can be compared element by element.
    Rows mainRows() { return mainDb_.query("select * from filters order by rowid"); }
    // Opens a separate connection, so the file is read independently of `filtersDb_`, which the
    // tests expect to be closed.
    Rows fileRows(const std::string& path) {
        Connection c;
        c.setDatabasePath(path);
        c.open();
        return c.query("select * from Filters order by rowid");
    }
    // Marks of the user's own: a few rows checked, with values and memos of their own.
    void editMainRows() {
        // Gives IDs 1 and 6 a check mark, a range and positions, so a round trip that dropped any
        // of these fields would show up in the comparison.
        mainDb_.execute("update filters set Checked='1', Condition='3-5', IncludePos='1 2' where ID in (1, 6)");
        mainDb_.execute("update filters set Condition_Memo='Odd[1 2 ][1]|$0' where ID = 22");
    }
    std::string workCopy() const { return FiltersWorkCopyPath(folder_.path()); }

    TestProgramFolder folder_;
    Connection mainDb_;
    Connection filtersDb_;
    // Must stay declared after `folder_`, because its initializer reads `folder_`.
    Lottery lottery_ = OhioPick3Lottery(folder_);
};

}  // namespace

TEST_F(FiltersCopyTest, RowsGoToALotteryFolderAndComeBackWhole) {
    editMainRows();
    const Rows saved = mainRows();
    // Guards against an empty table, which would make the round-trip comparison prove nothing; ID
    // 22, edited above, should also exist.
    ASSERT_GT(saved.size(), 20u);
    SaveFiltersToLotteryFolder(mainDb_, filtersDb_, lottery_);
    EXPECT_EQ(fileRows(workCopy()), saved);
    EXPECT_EQ(fileRows(lottery_.folder + kFiltersDatabaseName), saved);
    EXPECT_FALSE(filtersDb_.connected());

    // Blanks the marks in every row, so equality after the reload can only come from the file.
    mainDb_.execute("update filters set Checked='0', Condition='', IncludePos=''");
    ReplaceFiltersFromFile(mainDb_, filtersDb_, lottery_.folder + kFiltersDatabaseName);
    EXPECT_EQ(mainRows(), saved);  // IDs, marks, values, positions and memos alike
    EXPECT_FALSE(filtersDb_.connected());
}

TEST_F(FiltersCopyTest, CopiesGoByFieldPositionNotByName) {
    // A filters database whose table names its fields otherwise, in the same order.
    const std::string other = folder_.path() + "renamed.mdb";
    ASSERT_TRUE(CopyFileReplacing(workCopy(), other));
    {
        Connection c;
        c.setDatabasePath(other);
        c.open();
        // Eleven fields in the same order but with different names; `f0` is `INTEGER`, so 7 reads
        // back as an integer, and row 8 leaves its last field `NULL`.
        c.executeScript(
            "drop table Filters; create table Filters (f0 INTEGER, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10);"
            "insert into Filters values (7, '1', 'Odd', '1-2', '1', '1', '', '1 2 3', '1', 'Odd', 'r1');"
            "insert into Filters values (8, '0', 'Even', '0', '1', '2', '', '1 2 3', '0', 'Even', NULL);");
    }
    ReplaceFiltersFromFile(mainDb_, filtersDb_, other);
    const Rows rows = mainRows();
    ASSERT_EQ(rows.size(), 2u);
    // The loaded values sit at the same positions as in the renamed file: ID at 0, name at 2,
    // condition at 3 and memo at 10.
    EXPECT_EQ(rows[0][0], FieldValue(7LL));
    EXPECT_EQ(rows[0][2], FieldValue("Odd"));
    EXPECT_EQ(rows[0][3], FieldValue("1-2"));
    EXPECT_EQ(rows[0][10], FieldValue("r1"));
    // A `NULL` memo stays `NULL` rather than becoming an empty string.
    EXPECT_TRUE(rows[1][10].isNull());

    // And out again into the renamed layout.
    mainDb_.execute("update filters set Condition='4' where ID = 8");
    // Puts the renamed layout in place of the work copy, so `FillFiltersWorkCopy` has to write by
    // position into fields it cannot match by name.
    ASSERT_TRUE(CopyFileReplacing(other, workCopy()));
    FillFiltersWorkCopy(mainDb_, filtersDb_, folder_.path());
    EXPECT_EQ(fileRows(workCopy()), mainRows());
}

TEST_F(FiltersCopyTest, AFailureInTheMiddleLeavesTheMainTableAsItWas) {
    editMainRows();
    SaveFiltersToLotteryFolder(mainDb_, filtersDb_, lottery_);
    // Makes the current rows differ from the saved file, so a partly applied load would be
    // visible.
    mainDb_.execute("update filters set Condition='changed'");
    const Rows before = mainRows();
    // The trigger aborts only the insert of ID 20, after lower IDs may already have gone in;
    // equality afterwards shows the whole replacement was undone.
    mainDb_.executeScript(
        "create trigger refuse before insert on filters when NEW.ID = 20 begin select raise(abort, 'refused'); end;");
    EXPECT_THROW(ReplaceFiltersFromFile(mainDb_, filtersDb_, lottery_.folder + kFiltersDatabaseName), DbError);
    EXPECT_EQ(mainRows(), before);
    EXPECT_FALSE(filtersDb_.connected());
}

TEST_F(FiltersCopyTest, AMissingOrForeignFileIsRefusedAndChangesNothing) {
    const Rows before = mainRows();
    const std::string missing = folder_.path() + "none/Filters_Data.mdb";
    try {
        ReplaceFiltersFromFile(mainDb_, filtersDb_, missing);
        FAIL() << "a missing file was loaded";
    } catch (const FileError& e) {
        // The message has two spaces before the path, exactly as the code produces it.
        EXPECT_EQ(std::string(e.what()), "Cannot find file:  " + missing);
    }
    const std::string text = folder_.path() + "text.mdb";
    // A text file with an `.mdb` name fails as a database error, not as a missing file.
    ReplaceFileAtomically(text, "not a database at all\r\n");
    EXPECT_THROW(ReplaceFiltersFromFile(mainDb_, filtersDb_, text), DbError);
    // A database of ours without the filters table of eleven fields.
    const std::string tickets = folder_.path() + "other.mdb";
    ASSERT_TRUE(CopyFileReplacing(workCopy(), tickets));
    {
        Connection c;
        c.setDatabasePath(tickets);
        c.open();
        // A real database whose `Filters` table has two fields instead of eleven is still refused.
        c.executeScript("drop table Filters; create table Filters (ID, Checked);");
    }
    EXPECT_THROW(ReplaceFiltersFromFile(mainDb_, filtersDb_, tickets), DbError);
    EXPECT_EQ(mainRows(), before);
    EXPECT_FALSE(filtersDb_.connected());
}

// A folder or a loop of links in place of a filters database is no missing
// file: loading it says it cannot be read.
TEST_F(FiltersCopyTest, AFiltersDatabaseThatCannotBeReadIsNotCalledMissing) {
    const Rows before = mainRows();
    const std::string path = lottery_.folder + kFiltersDatabaseName;
    // Both kinds must give the same "cannot be read" message; catching `std::exception` checks the
    // text without fixing the exception type.
    for (const Unreadable kind : {Unreadable::Folder, Unreadable::LinkLoop}) {
        SCOPED_TRACE(Describe(kind));
        const UnreadableAt unreadable(path, kind);
        try {
            ReplaceFiltersFromFile(mainDb_, filtersDb_, path);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open the database \"" + path + "\": the file cannot be read.");
        }
    }
    EXPECT_EQ(mainRows(), before);
    EXPECT_FALSE(filtersDb_.connected());
}

TEST_F(FiltersCopyTest, ALotteryWhoseNameCannotBeAFolderGetsNoCopy) {
    // A name containing `..` would put the lottery folder outside the program folder.
    lottery_.name = "../escape";
    lottery_.folder = folder_.path() + lottery_.name + "/";
    SaveFiltersToLotteryFolder(mainDb_, filtersDb_, lottery_);
    EXPECT_FALSE(FileExists(lottery_.folder + kFiltersDatabaseName));
    // The work copy is still written even though the lottery copy is skipped.
    EXPECT_TRUE(FileExists(workCopy()));
}

// Only an exact `.FLT`, `.flt` or `.Flt` counts as the extension: `Week1.fLt` gets `.FLT`
// appended, giving `Week1.fLt.FLT`. The set folder is the name without a counted extension.
TEST(FilterSetNames, TheFltRuleOnTheFileNamePart) {
    const struct {
        std::string chosen, setFile, setFolder;
    } cases[] = {
        {"/s/Week1", "/s/Week1.FLT", "/s/Week1/"},
        {"/s/Week1.FLT", "/s/Week1.FLT", "/s/Week1/"},
        {"/s/Week1.flt", "/s/Week1.flt", "/s/Week1/"},
        {"/s/Week1.Flt", "/s/Week1.Flt", "/s/Week1/"},
        {"/s/Week1.fLt", "/s/Week1.fLt.FLT", "/s/Week1.fLt/"},
        {"/s/Week1.txt", "/s/Week1.txt.FLT", "/s/Week1.txt/"},
        {"/my.sets/Week1", "/my.sets/Week1.FLT", "/my.sets/Week1/"},  // a dotted folder does not count
    };
    for (const auto& c : cases) {
        const FilterSetPaths paths = FilterSetPathsForSave(c.chosen);
        EXPECT_EQ(paths.setFile, c.setFile) << c.chosen;
        EXPECT_EQ(paths.setFolder, c.setFolder) << c.chosen;
    }
    EXPECT_EQ(FilterSetDatabasePath("/s/Week1.FLT"), "/s/Week1/Filters_Data.mdb");
    EXPECT_EQ(FilterSetDatabasePath("/my.sets/Week1.flt"), "/my.sets/Week1/Filters_Data.mdb");
}

TEST_F(FiltersCopyTest, AFilterSetIsSavedOverAnOldOneAndLoadedBack) {
    const std::string sets = folder_.path() + "sets.d/";
    MakeDirectory(sets);
    editMainRows();
    const Rows first = mainRows();
    const FilterSetPaths paths = SaveFilterSet(mainDb_, filtersDb_, folder_.path(), sets + "Week1");
    EXPECT_EQ(paths.setFile, sets + "Week1.FLT");
    // The set file is an empty marker; the filter rows go into `Filters_Data.mdb` in the set
    // folder.
    EXPECT_EQ(FileSize(sets + "Week1.FLT"), 0);
    EXPECT_EQ(fileRows(sets + "Week1/Filters_Data.mdb"), first);

    // Gives the marker some content, so a size of zero after the second save proves the file was
    // overwritten.
    ReplaceFileAtomically(sets + "Week1.FLT", "old marker");
    mainDb_.execute("update filters set Condition='9' where ID = 1");
    const Rows second = mainRows();
    SaveFilterSet(mainDb_, filtersDb_, folder_.path(), sets + "Week1.FLT");  // replaced without a question
    EXPECT_EQ(FileSize(sets + "Week1.FLT"), 0);

    // Empties the main table, so the rows compared after the load can only have come from the
    // saved set.
    mainDb_.execute("delete from filters");
    ReplaceFiltersFromFile(mainDb_, filtersDb_, FilterSetDatabasePath(sets + "Week1.FLT"));
    EXPECT_EQ(mainRows(), second);
}

TEST_F(FiltersCopyTest, ASetFolderThatCannotBeMadeIsAnError) {
    // A plain file stands where the set folder would go.
    ReplaceFileAtomically(folder_.path() + "Week2", "in the way");
    try {
        SaveFilterSet(mainDb_, filtersDb_, folder_.path(), folder_.path() + "Week2");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create " + folder_.path() + "Week2/");
    }
    // The `.FLT` marker is written only after the set folder exists.
    EXPECT_FALSE(FileExists(folder_.path() + "Week2.FLT"));  // refused before anything is written
}

TEST_F(FiltersCopyTest, ASetNameWithNothingBeforeItsFirstDotIsRefused) {
    const std::string sets = folder_.path() + "sets/";
    MakeDirectory(sets);
    folder_.writeFile("sets/Filters_Data.mdb", "the user's own file");
    // Records every file before the attempts, so any write by a refused save would show in the
    // comparison.
    const std::vector<std::string> before = folder_.files();
    for (const std::string name : {".FLT", ".x.FLT", ".x"}) {
        try {
            SaveFilterSet(mainDb_, filtersDb_, folder_.path(), sets + name);
            ADD_FAILURE() << name << ": saved";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("has nothing before its first \".\""), std::string::npos) << name;
        }
    }
    EXPECT_EQ(folder_.files(), before);
    // The user's own `Filters_Data.mdb` in the sets folder must come out byte for byte unchanged.
    EXPECT_EQ(ReadWholeFile(sets + "Filters_Data.mdb"), "the user's own file");
}
