#pragma once
// The `lottery` table as the selection and creation windows use it: the state
// and lottery lists of a group, the last choice kept in Lottery_Set.ini, and
// the rows that the creation window appends. Every value from the user or the
// table goes into the SQL as a bound parameter.
#include <string>
#include <vector>

#include "core/lotterysettings.h"

class Dataset;

// The items of the group boxes.
inline const std::vector<std::string> kLotteryGroups = {"United States", "Canada", "Other"};

// The selection window's state label: "State:" for "United States" and
// "Canada", otherwise "Country:".
std::string SelectionStateLabel(const std::string& group);
// The creation window's state label after the user changed its group:
// "Satete:" for "United States", otherwise "Country:".
std::string CreationStateLabel(const std::string& group);

// Opens `query` on the states of a group, one row per Country_State.
void OpenStateList(Dataset& query, const std::string& group);
// The Country_State of every row of an open state list, in its order.
std::vector<std::string> StatesOf(Dataset& stateList);
// Opens `query` on the lotteries of a group and state, in table order, and
// moves it to its first row.
void OpenLotteryList(Dataset& query, const std::string& group, const std::string& state);

// The current row of a lottery list as section PlayLottery stores it. A From,
// Match or Bouns that is no number throws the ConvertError placed at the
// table, the lottery and the field ("'abc' is not a valid integer value
// (lottery table, Lottery_Name "My Pick", From: "abc")").
LotterySettings SettingsOfRow(const Dataset& lotteryList);

// Section SelectForm of Lottery_Set.ini: the indexes of the group and state
// boxes and the record number (from 1) of the chosen lottery in its list.
struct SelectFormState {
    int group = 0;
    int state = 0;
    int recNo = 0;
    bool operator==(const SelectFormState&) const = default;
};
SelectFormState ReadSelectFormState(const std::string& iniPath);
// Writes section PlayLottery, then section SelectForm, in one write of the file.
void WriteLotteryChoice(const std::string& iniPath, const LotterySettings& lottery, const SelectFormState& state);

// A lottery as the creation window's boxes describe it.
struct NewLottery {
    std::string group;
    std::string state;
    std::string typedName;  // the name box's text as typed
    std::string from = "9";
    std::string match = "3";
};
// The drawings file name of a created lottery: the name as typed + match + from + ".dat".
std::string NewLotteryFileName(const NewLottery& lottery);
// The seven values a created lottery's row gets, by position.
std::vector<std::string> NewLotteryRow(const NewLottery& lottery);

// Why the name cannot be created ("" when it can): "Lottery Name is empty!"
// when nothing is left after trimming, the reason of LotteryNameProblem for a
// name that cannot be a folder and file name, "Lottery Name already exist!"
// when the table has a lottery of the trimmed name. Uses `lookup` for the name
// lookup and leaves it open on it.
std::string NewLotteryNameRefusal(Dataset& lookup, const std::string& typedName);
// Appends the lottery's row (by position, every value as text) through
// `query`, reopened on the whole table.
void AppendLottery(Dataset& query, const NewLottery& lottery);
