// The lottery table of the shipped database, as the selection and creation
// windows use it. A name typed into the creation window is refused as empty
// when nothing is left after trimming, with the folder-name reason when it
// cannot be a lottery folder, as existing when the table has a lottery of the
// trimmed name, and otherwise accepted; an accepted lottery's row holds the
// seven values by position, its drawings file name is the name, match, from
// and ".dat", its state is listed once among its group's states, its list
// gives back the settings it was made from, and the same name typed again is
// refused as existing. Each input runs inside a transaction that is rolled
// back, so the table is the shipped one for every input.
//   input: the group byte (beyond the three groups the next part), the state
//   and the typed name as parts, the from and match bytes.
#include "app/lotterylist.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/database.h"
#include "platform/textfile.h"

#include <algorithm>
#include <set>

namespace {

Connection& MainDatabase() {
    static Connection* db = [] {
        auto& scratch = fuzz::ScratchFolder::get().clear();
        const std::string path = scratch.path("Ombrel_data.mdb");
        fuzz::WriteFileBytes(path, fuzz::ReadFileBytes(std::string(HALVICOR_SHIPPED_DIR) + "/Data/Ombrel_data.mdb"));
        auto* c = new Connection;
        c->setDatabasePath(path);
        c->open();
        return c;
    }();
    return *db;
}

long long NamesInTable(Connection& db, const std::string& name) {
    return db.query("select count(*) from lottery where Lottery_Name=?", {FieldValue(name)}).at(0).at(0).asInteger();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t groupByte = input.byte();
    NewLottery lottery;
    lottery.group = groupByte < 240 ? kLotteryGroups[groupByte % 3] : input.part();
    lottery.state = input.part();
    lottery.typedName = input.part();
    lottery.from = std::to_string(input.pick(0, 99));
    lottery.match = std::to_string(input.pick(0, 9));

    FUZZ_CHECK(SelectionStateLabel(lottery.group) ==
                   (lottery.group == "United States" || lottery.group == "Canada" ? "State:" : "Country:"),
               "the selection label of " + fuzz::Printable(lottery.group));
    FUZZ_CHECK(CreationStateLabel(lottery.group) == (lottery.group == "United States" ? "Satete:" : "Country:"),
               "the creation label of " + fuzz::Printable(lottery.group));
    const std::string fileName = lottery.typedName + lottery.match + lottery.from + ".dat";
    FUZZ_CHECK(NewLotteryFileName(lottery) == fileName, "the file name " + NewLotteryFileName(lottery));
    const std::vector<std::string> row = {lottery.group, lottery.state, lottery.typedName, lottery.from,
                                          lottery.match, "0",           fileName};
    FUZZ_CHECK(NewLotteryRow(lottery) == row, "the row of " + fuzz::Printable(lottery.typedName));

    Connection& db = MainDatabase();
    Connection::Transaction rolledBack(db);
    Dataset query(db);
    const std::string trimmed = fuzz::ReferenceTrim(lottery.typedName);
    const std::string problem = LotteryNameProblem(lottery.typedName);
    const std::string expected = trimmed.empty()             ? "Lottery Name is empty!"
                                 : !problem.empty()          ? problem
                                 : NamesInTable(db, trimmed) ? "Lottery Name already exist!"
                                                             : "";
    const std::string what = "the name " + fuzz::Printable(lottery.typedName);
    const std::string refusal = NewLotteryNameRefusal(query, lottery.typedName);
    FUZZ_CHECK(refusal == expected, what + ": " + fuzz::Printable(refusal) + ", expected " + fuzz::Printable(expected));
    if (!refusal.empty()) return 0;

    const auto rowsBefore = db.query("select count(*) from lottery").at(0).at(0).asInteger();
    AppendLottery(query, lottery);
    FUZZ_CHECK(db.query("select count(*) from lottery").at(0).at(0).asInteger() == rowsBefore + 1,
               what + ": no row appended");
    const auto last = db.query("select * from lottery order by rowid desc limit 1").at(0);
    std::vector<std::string> stored;
    for (const FieldValue& v : last) stored.push_back(v.asString());
    FUZZ_CHECK(stored == row, what + ": the appended row holds other values");

    query.close();
    OpenStateList(query, lottery.group);
    const std::vector<std::string> states = StatesOf(query);
    std::set<std::string> expectedStates;
    for (const auto& r : db.query("select Country_State from lottery where Groups=?", {FieldValue(lottery.group)}))
        expectedStates.insert(r.at(0).asString());
    FUZZ_CHECK(std::set<std::string>(states.begin(), states.end()) == expectedStates &&
                   states.size() == expectedStates.size() &&
                   std::count(states.begin(), states.end(), lottery.state) == 1,
               what + ": the states of " + fuzz::Printable(lottery.group));

    OpenLotteryList(query, lottery.group, lottery.state);
    bool found = false;
    for (; !query.eof() && !found; query.next()) {
        if (query.asString("Lottery_Name") != lottery.typedName) continue;
        const LotterySettings s = SettingsOfRow(query);
        FUZZ_CHECK(s.name == lottery.typedName && s.from == std::stoi(lottery.from) &&
                       s.match == std::stoi(lottery.match) && s.bonus == 0 && s.file == fileName,
                   what + ": the settings of its row");
        found = true;
    }
    FUZZ_CHECK(found, what + ": not in the list of its group and state");
    if (trimmed == lottery.typedName)
        FUZZ_CHECK(NewLotteryNameRefusal(query, lottery.typedName) == "Lottery Name already exist!",
                   what + ": created twice");
    return 0;
}
