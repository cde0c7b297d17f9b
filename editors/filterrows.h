#pragma once
// Rules of the filter rows that the grids and the condition button apply.
#include <string>

// The thousands digit has no number to test on a three-number lottery.
constexpr int kThousandsDigitKind = 41;

// False for the thousands digit when the lottery draws three numbers: such a
// row can be neither ticked nor edited.
bool KindUsableOnLottery(int kind, int matchCount);

// The Checked text a row gets when the user (or "Select All Filters") asks
// for `wanted` ("1" or "0").
std::string CheckedTextFor(const std::string& wanted, int kind, int matchCount);

class Connection;
class Dataset;

// The rows of the whole filters table whose Checked is "1".
int CountCheckedFilters(Connection& db);

// Sets Checked to `wanted` on every row the query holds, from the first, each
// move posting the row before it; the query ends on its first row. With
// `readKind` each row's kind is converted strictly (ConvertError ends the run,
// the rows before keep their new value), so that a kind the lottery cannot use
// stays unticked. Under the switch lock, as every write of the rows
// (filtercommands.h).
void SetCheckedOnRows(Dataset& filters, const std::string& wanted, bool readKind, int matchCount);

// The editor window that fits a filter row.
enum class ConditionEditor {
    None,            // nothing opens
    Base,            // plain value list (storage type "1")
    NumberItems,     // kinds 22 to 27
    GroupItems,      // kinds 28 to 37
    DrawingsFilter,  // kinds 38 and 39
};

// Chooses by the row's Condition_Type and Condition_Tag texts. The tag of a
// plain row is converted strictly (ConvertError when it is no number); other
// tags are compared as text.
ConditionEditor ConditionEditorForRow(const std::string& conditionType, const std::string& conditionTag,
                                      int matchCount);
