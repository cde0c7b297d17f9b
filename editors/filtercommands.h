#pragma once
// The filter commands that work on the rows of the filters query as a whole,
// and the writing of one condition row by an editor. Every write of the rows
// holds the switch lock (platform/switchlock.h): while another copy of the
// program holds it, nothing is written and FileError (kAnotherCopyAtWork)
// says so.
#include <string>
#include <utility>
#include <vector>

class Dataset;

// The rows each filter page holds.
enum class FilterPage { Base, Advanced };
// The SQL text of a page's rows.
const std::string& FilterPageSql(FilterPage page);

// "Clear All Filter Conditions" on the page's rows: the query is reopened on
// the page's rows, and every row gets an empty Condition and an IncludePos of
// one blank, the advanced rows also an empty Condition_Memo; each move posts
// the row before it, and the query ends on its first row. A failure ends the
// sweep; the rows before it stay cleared.
void ClearPageConditions(Dataset& filters, FilterPage page);

// Writes fields of the query's current row (edit, set, post). When the post
// fails the edit is cancelled, so that the row shows what is stored, and the
// error passes on.
void WriteCurrentRow(Dataset& filters, const std::vector<std::pair<std::string, std::string>>& fields);

// What a position button of the "Position" page asks of the assistant: the
// code of the digit (with a four-digit game the positions 1 to 4 are the
// thousands, hundreds, tens and units digit, with a three-digit game the
// hundreds, tens and units digit, the fourth staying the units digit) and the
// caption suffix " - Position n".
struct PositionAssistant {
    int filterTag;
    std::string captionSuffix;
    bool operator==(const PositionAssistant&) const = default;
};
PositionAssistant PositionAssistantFor(int position, bool pick4Game);

// What the base editor's "Assistant(&A)" asks for the digit kinds 41 to 44:
// the codes 100 to 103 with " - Thousand", " - Hundred", " - Ten", " - Units".
// Other kinds: the kind itself, with an empty suffix (the caller adds the caption).
PositionAssistant DigitKindAssistantFor(int kind);
bool IsDigitKind(int kind);
