// The lottery list of the selection and creation windows, on a copy of the
// shipped main database.
#include "app/lotterylist.h"
#include "core/datamod.h"
#include "core/drawinghistory.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Each test gets its own program folder. SetUp opens the connection on that folder's main
// database.
class LotteryListTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_.setDatabasePath(MainDatabasePath(folder_.path()));
        db_.open();
    }
    int rowsNamed(const std::string& name) {
        return static_cast<int>(db_.query("select * from lottery where Lottery_Name=?", {FieldValue(name)}).size());
    }

    TestProgramFolder folder_;
    Connection db_;
    // Members are built in the order they are declared, so db_ exists before query_ binds to it.
    Dataset query_{db_};
};

}  // namespace

TEST_F(LotteryListTest, StatesAndLotteriesOfAGroupComeFromTheTable) {
    OpenStateList(query_, "United States");
    const auto states = StatesOf(query_);
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(std::is_sorted(states.begin(), states.end()));
    // A sorted list with no equal neighbours has no repeated state, so each state is listed once.
    EXPECT_EQ(std::adjacent_find(states.begin(), states.end()), states.end());  // one row per state

    OpenLotteryList(query_, "United States", states.front());
    ASSERT_GT(query_.recordCount(), 0);
    // An opened lottery list starts on row 0, and each of its rows belongs to the group and state
    // asked for.
    EXPECT_EQ(query_.recNo(), 0);
    for (int row = 0; row < query_.recordCount(); ++row) {
        query_.moveTo(row);
        EXPECT_EQ(query_.asString("Groups"), "United States");
        EXPECT_EQ(query_.asString("Country_State"), states.front());
    }
}

TEST_F(LotteryListTest, ValuesWithQuotesAreBoundNotJoinedIntoTheSql) {
    NewLottery quoted{"Other", "Cote d'Ivoire", "O'Brien's Pick-3", "9", "3"};
    // The seven values follow the table's column order: group, state, name, From, Match, Bouns and
    // file.
    db_.execute("insert into lottery values (?,?,?,?,?,?,?)",
                {"Other", "Cote d'Ivoire", "O'Brien's Pick-3", "9", "3", "0", "x.dat"});
    OpenStateList(query_, "Other");
    const auto states = StatesOf(query_);
    EXPECT_NE(std::find(states.begin(), states.end(), "Cote d'Ivoire"), states.end());
    OpenLotteryList(query_, "Other", "Cote d'Ivoire");
    ASSERT_EQ(query_.recordCount(), 1);
    EXPECT_EQ(query_.asString("Lottery_Name"), "O'Brien's Pick-3");
    // The list now holds the quoted lottery, so the same name typed again is refused as a
    // duplicate.
    EXPECT_EQ(NewLotteryNameRefusal(query_, quoted.typedName), "Lottery Name already exist!");
    // A state text shaped like SQL matches no row, because it is compared as a plain value.
    OpenLotteryList(query_, "Other", "' or '1'='1");
    EXPECT_EQ(query_.recordCount(), 0);
}

TEST_F(LotteryListTest, AGroupWithoutLotteriesHasNoStates) {
    OpenStateList(query_, "Nowhere");
    EXPECT_TRUE(StatesOf(query_).empty());
}

TEST_F(LotteryListTest, ACreatedLotteryRowAndItsFileName) {
    const NewLottery mine{"United States", "Ohio", "My Pick 4", "9", "4"};
    // The file name joins the typed name, the Match and the From: "My Pick 4" + "4" + "9" +
    // ".dat". The row adds Bouns "0" before the file.
    EXPECT_EQ(NewLotteryFileName(mine), "My Pick 449.dat");
    EXPECT_EQ(NewLotteryRow(mine),
              (std::vector<std::string>{"United States", "Ohio", "My Pick 4", "9", "4", "0", "My Pick 449.dat"}));
    // The name has to pass the check first. The appended row is then the last row of the Ohio
    // list.
    ASSERT_EQ(NewLotteryNameRefusal(query_, mine.typedName), "");
    AppendLottery(query_, mine);

    OpenLotteryList(query_, "United States", "Ohio");
    query_.last();
    const LotterySettings row = SettingsOfRow(query_);
    EXPECT_EQ(row.name, "My Pick 4");
    EXPECT_EQ(row.from, 9);
    EXPECT_EQ(row.match, 4);
    EXPECT_EQ(row.bonus, 0);
    EXPECT_EQ(row.file, "My Pick 449.dat");
}

// A number of a lottery row that is no number says which table, lottery and field.
TEST_F(LotteryListTest, ARowWhoseNumberIsNoNumberSaysWhere) {
    const struct {
        const char* field;
        std::vector<FieldValue> row;
    } cases[] = {
        {"From", {"Other", "Here", "Bad Pick-3", "abc", "3", "0", "x.dat"}},
        {"Match", {"Other", "Here", "Bad Pick-3", "9", "abc", "0", "x.dat"}},
        {"Bouns", {"Other", "Here", "Bad Pick-3", "9", "3", "abc", "x.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The previous case's row is removed first, so the list for Other, Here holds exactly one
        // bad row.
        db_.execute("delete from lottery where Lottery_Name = 'Bad Pick-3'");
        db_.execute("insert into lottery values (?,?,?,?,?,?,?)", c.row);
        OpenLotteryList(query_, "Other", "Here");
        try {
            SettingsOfRow(query_);
            ADD_FAILURE() << "read";
        } catch (const ConvertError& e) {
            // The message names the bad text, the table, the lottery's name and the field, here
            // "abc" in each case.
            EXPECT_EQ(std::string(e.what()),
                      "'abc' is not a valid integer value (lottery table, Lottery_Name "
                      "\"Bad Pick-3\", " +
                          std::string(c.field) + ": \"abc\")");
        }
    }
}

TEST_F(LotteryListTest, ANameIsLookedUpTrimmedButStoredAsTyped) {
    AppendLottery(query_, {"Other", "Here", "  Padded Pick-3 ", "9", "3"});
    // The name is stored with its blanks, and the file name is built from it as typed: "  Padded
    // Pick-3 " + "3" + "9" + ".dat".
    EXPECT_EQ(rowsNamed("  Padded Pick-3 "), 1);
    OpenLotteryList(query_, "Other", "Here");
    EXPECT_EQ(SettingsOfRow(query_).file, "  Padded Pick-3 39.dat");
}

TEST_F(LotteryListTest, RefusedNames) {
    OpenLotteryList(query_, "United States", "Ohio");
    // An existing Ohio name serves for the duplicate cases, both bare and with blanks around it.
    const std::string shipped = query_.asString("Lottery_Name");
    const struct {
        std::string typed;
        std::string refusal;  // "" for a refusal of its own wording
    } cases[] = {
        {"", "Lottery Name is empty!"},
        {" \t ", "Lottery Name is empty!"},
        {shipped, "Lottery Name already exist!"},
        {"  " + shipped + " ", "Lottery Name already exist!"},
        {"a/b", ""},
        {"a\\b", ""},
        {"..", ""},
        {".", ""},
        {"Data", ""},
        {"Drawings", ""},
        {"tab\tinside", ""},
        {"Pick-3\t", ""},  // the name as typed would carry the tab into the folder name
    };
    for (const auto& c : cases) {
        const std::string refusal = NewLotteryNameRefusal(query_, c.typed);
        // A case with an empty refusal accepts any non-empty message, while the others must match
        // their wording exactly.
        if (c.refusal.empty()) EXPECT_FALSE(refusal.empty()) << c.typed;
        else EXPECT_EQ(refusal, c.refusal) << c.typed;
    }
    EXPECT_EQ(NewLotteryNameRefusal(query_, "Brand New Pick-4"), "");
}

TEST_F(LotteryListTest, TheChoiceIsWrittenToBothSectionsAndReadBack) {
    const std::string ini = folder_.path() + "Lottery_Set.ini";
    // A missing settings file reads as group 0, state 0 and RecNo 0.
    EXPECT_EQ(ReadSelectFormState(folder_.path() + "none.ini"), (SelectFormState{0, 0, 0}));
    WriteLotteryChoice(ini, {"Ohio Midday Pick-3", 9, 3, 0, "Ohio_Midday_Pick-3.dat"}, {1, 2, 3});
    EXPECT_EQ(ReadSelectFormState(ini), (SelectFormState{1, 2, 3}));
    EXPECT_EQ(ReadLotterySettings(ini).file, "Ohio_Midday_Pick-3.dat");
    const std::string text = ReadWholeFile(ini);
    // The PlayLottery section comes before SelectForm, and the three SelectForm keys follow one
    // another with CRLF line ends.
    EXPECT_LT(text.find("[PlayLottery]"), text.find("[SelectForm]"));
    EXPECT_NE(text.find("Group=1\r\nState=2\r\nRecNo=3\r\n"), std::string::npos);
}

TEST(LotteryLabels, StateLabelsOfBothWindows) {
    EXPECT_EQ(SelectionStateLabel("United States"), "State:");
    EXPECT_EQ(SelectionStateLabel("Canada"), "State:");
    EXPECT_EQ(SelectionStateLabel("Other"), "Country:");
    // The two windows label the states of United States and Canada differently.
    EXPECT_EQ(CreationStateLabel("United States"), "Satete:");
    EXPECT_EQ(CreationStateLabel("Canada"), "Country:");
    EXPECT_EQ(CreationStateLabel("Other"), "Country:");
}

// The histories that ship are those of the New York and Virginia lotteries of
// the table, under the table's file names, each read whole with the table's
// count of numbers; the shipped settings make one of them current.
TEST_F(LotteryListTest, TheShippedHistoriesAreThoseOfTheTablesLotteries) {
    const std::string shipped = std::string(HALVICOR_SHIPPED_DIR) + "/";
    std::vector<std::string> expected;
    for (const auto& row :
         db_.query("select Lottery_File from lottery where Country_State in ('New York', 'Virginia')")) {
        expected.push_back(row[0].asString());
    }
    std::sort(expected.begin(), expected.end());
    // The table gives eight files for New York and Virginia together. The shipped Drawings folder
    // must hold exactly those files.
    ASSERT_EQ(expected.size(), 8u);
    std::vector<std::string> histories;
    for (const auto& entry : std::filesystem::directory_iterator(shipped + "Drawings")) {
        histories.push_back(entry.path().filename().string());
    }
    std::sort(histories.begin(), histories.end());
    EXPECT_EQ(histories, expected);

    for (const std::string& file : histories) {
        const auto rows = db_.query("select \"Match\" from lottery where Lottery_File = ?", {FieldValue(file)});
        ASSERT_EQ(rows.size(), 1u) << file;
        const size_t numbers = static_cast<size_t>(std::stoi(rows[0][0].asString()));
        const DrawingHistory history = DrawingHistory::read(shipped + "Drawings/" + file);
        ASSERT_GT(history.size(), 6000u) << file;
        // firstBad returns the size when no line in the range is bad. Each line must also hold as
        // many numbers as the table's Match.
        EXPECT_EQ(history.firstBad(0, history.size()), history.size()) << file;
        for (size_t i = 0; i < history.size(); ++i)
            ASSERT_EQ(history.numbers(i).size(), numbers) << file << " " << history.line(i);
    }

    const LotterySettings current = ReadLotterySettings(shipped + "Lottery_Set.ini");
    EXPECT_EQ(current.name, "New York Evening Pick-3");
    // From is an SQL keyword, so the column names are quoted.
    const auto row = db_.query("select \"From\", \"Match\", Bouns, Lottery_File from lottery where Lottery_Name = ?",
                               {FieldValue(current.name)});
    ASSERT_EQ(row.size(), 1u);
    // The settings are compared field by field as text, so they agree with the table's row for the
    // current lottery.
    EXPECT_EQ(
        std::to_string(current.from) + " " + std::to_string(current.match) + " " + std::to_string(current.bonus) + " " +
            current.file,
        row[0][0].asString() + " " + row[0][1].asString() + " " + row[0][2].asString() + " " + row[0][3].asString());
}

// Every lottery the program ships, and every one the creation window makes,
// lies inside the bounds that the settings' load keeps numbers to.
TEST_F(LotteryListTest, ShippedAndCreatedLotteriesLieInsideTheBounds) {
    // One created lottery is added for each Match the creation window offers, both with From "9".
    for (const char* match : {"3", "4"})
        AppendLottery(query_, {"Other", "Testland", std::string("Made ") + match, "9", match});
    query_.setSql("select * from lottery");
    query_.open();
    // The shipped table holds 188 lotteries, and the two added ones bring the count to 190.
    EXPECT_EQ(query_.recordCount(), 188 + 2);
    for (query_.first(); !query_.eof(); query_.next()) {
        LotterySettings s = SettingsOfRow(query_);
        // An empty result means the row needed no bounding. Each lottery's name is printed if it
        // fails.
        EXPECT_EQ(BoundLotterySettings(s, "Lottery_Set.ini"), std::vector<std::string>{}) << s.name;
    }
}
