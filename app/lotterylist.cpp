/*
 * Builds and runs the parameterised lottery-table queries that the selection and creation windows
 * use, and maps table rows and window state to and from Lottery_Set.ini. Each function that takes
 * a Dataset sets its SQL and opens it, replacing whatever query it held. SelectFormKeys binds the
 * three SelectForm keys to a state's fields by pointer, so one key list serves both ReadSettings
 * and WriteSettings.
 */
#include "lotterylist.h"

#include "core/numberlist.h"
#include "core/trim.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "platform/errorplace.h"
#include "platform/inifile.h"

namespace {

const char* const kSelectSection = "SelectForm";

// The settings point into `s`, so `s` must outlive the returned vector.
std::vector<IniSetting> SelectFormKeys(SelectFormState& s) {
    return {
        {kSelectSection, "Group", &s.group}, {kSelectSection, "State", &s.state}, {kSelectSection, "RecNo", &s.recNo}};
}

// A number of the lottery list's current row; a text that is no number throws
// the conversion error placed at the table, the row's lottery and the field.
int NumberOfRow(const Dataset& lotteryList, const std::string& field) {
    // Rethrows the conversion error with the lottery's name, the field and its text added, so the
    // message says which row failed.
    try {
        return lotteryList.asInteger(field);
    } catch (const ConvertError& e) {
        throw ConvertError::fromMessage(
            AtField(e.what(), "lottery table, Lottery_Name \"" + lotteryList.asString("Lottery_Name") + "\"", field,
                    lotteryList.asString(field)));
    }
}

}  // namespace

std::string SelectionStateLabel(const std::string& group) {
    return group == "United States" || group == "Canada" ? "State:" : "Country:";
}

// "Satete:" is the program's own text, misspelling and all: kept on purpose.
std::string CreationStateLabel(const std::string& group) { return group == "United States" ? "Satete:" : "Country:"; }

void OpenStateList(Dataset& query, const std::string& group) {
    // Grouping gives one row per distinct Country_State of the group.
    query.setSql("select Country_State from lottery where Groups=? group by Country_State", {FieldValue(group)});
    query.open();
}

std::vector<std::string> StatesOf(Dataset& stateList) {
    std::vector<std::string> states;
    states.reserve(static_cast<size_t>(stateList.recordCount()));
    // Column 0 is Country_State, the only column selected by OpenStateList.
    for (int row = 0; row < stateList.recordCount(); ++row) states.push_back(stateList.valueAt(row, 0).asString());
    return states;
}

void OpenLotteryList(Dataset& query, const std::string& group, const std::string& state) {
    query.setSql("select * from lottery where Groups=? and Country_State=?", {FieldValue(group), FieldValue(state)});
    query.open();
    // Moving to the first row lets SettingsOfRow read a lottery straight after the list opens.
    query.first();
}

LotterySettings SettingsOfRow(const Dataset& lotteryList) {
    LotterySettings s;
    s.name = lotteryList.asString("Lottery_Name");
    s.from = NumberOfRow(lotteryList, "From");
    s.match = NumberOfRow(lotteryList, "Match");
    s.bonus = NumberOfRow(lotteryList, "Bouns");
    s.file = lotteryList.asString("Lottery_File");
    return s;
}

SelectFormState ReadSelectFormState(const std::string& iniPath) {
    SelectFormState s;
    ReadSettings(iniPath, SelectFormKeys(s));
    return s;
}

void WriteLotteryChoice(const std::string& iniPath, const LotterySettings& lottery, const SelectFormState& state) {
    IniFile ini(iniPath);
    IniFile::Batch batch(ini);
    WriteLotterySettings(ini, lottery);
    // A mutable copy, because SelectFormKeys takes pointers to non-const fields and `state` is
    // const.
    SelectFormState s = state;
    WriteSettings(ini, SelectFormKeys(s));
    batch.commit();
}

std::string NewLotteryFileName(const NewLottery& lottery) {
    // Nothing separates the parts: "My Pick" with match "3" and from "9" gives "My Pick39.dat".
    return lottery.typedName + lottery.match + lottery.from + ".dat";
}

std::vector<std::string> NewLotteryRow(const NewLottery& lottery) {
    // The order must follow the lottery table's columns, because AppendLottery writes these values
    // by field index.
    return {lottery.group, lottery.state, lottery.typedName,          lottery.from,
            lottery.match, "0",           NewLotteryFileName(lottery)};
}

std::string NewLotteryNameRefusal(Dataset& lookup, const std::string& typedName) {
    // The trimmed name decides emptiness and the duplicate lookup; " Pick " is looked up as
    // "Pick".
    const std::string name(Trim(typedName));
    if (name.empty()) return "Lottery Name is empty!";
    // The name as typed becomes the lottery's folder and drawings file name.
    if (std::string problem = LotteryNameProblem(typedName); !problem.empty()) return problem;
    lookup.setSql("select * from lottery where Lottery_Name=?", {FieldValue(name)});
    lookup.open();
    // "already exist" is the program's own text: kept on purpose.
    return lookup.isEmpty() ? std::string() : "Lottery Name already exist!";
}

void AppendLottery(Dataset& query, const NewLottery& lottery) {
    // EditableTable lets append and post write the new row into `lottery`.
    query.setSql("select * from lottery", {}, EditableTable{"lottery"});
    query.open();
    query.append();
    const auto row = NewLotteryRow(lottery);
    for (size_t i = 0; i < row.size(); ++i) query.setField(static_cast<int>(i), FieldValue(row[i]));
    query.post();
}
