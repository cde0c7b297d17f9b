#pragma once
// Building the records of a run: every checked row of the filters table
// becomes one TFilters_Structure, its memo read by the parser its storage
// type and caption call for.
#include <stdexcept>
#include <string>
#include <vector>

#include "filtering/filterrecord.h"

class Connection;

// The fields of one filters row that the build reads, as text.
struct FilterRowTexts {
    std::string conditionType;  // Condition_Type
    std::string condition;      // Condition
    std::string caption;        // Condition_Caption
    std::string tag;            // Condition_Tag
    std::string includePos;     // IncludePos
    std::string holdRemove;     // HoldRemove
    std::string memo;           // Condition_Memo
};

// Stops the build with the message the user is shown (caption "Tip").
class FilterBuildStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Filter Name: [<caption>] condition is empty!"
std::string EmptyConditionMessage(const std::string& caption);
// "Filter Name: [<caption>] condition formate error!"
std::string ConditionFormatErrorMessage(const std::string& caption);

// Empties `list`, then appends one record per row of storage type "1", "2" or
// "3" (exact text; other rows add nothing), in row order. An empty Condition
// or a Condition, tag or memo that does not convert stops the build with
// FilterBuildStop; IncludePos of a plain row, the storage type and the tag are
// converted outside that guard, so their ConvertError goes through (that of
// IncludePos naming the row and the text:
// "'' is not a valid integer value (Filter Name: [Odd], IncludePos: " ")").
// The records appended before a stop stay in `list`.
void BuildFiltersList(const std::vector<FilterRowTexts>& rows, TFiltersList& list);

// The rows of the filters table whose Checked is "1", ordered by ID and then
// insertion.
std::vector<FilterRowTexts> ReadCheckedFilterRows(Connection& db);
