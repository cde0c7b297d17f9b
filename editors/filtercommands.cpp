/*
 * Whole-page commands on the filters dataset and single-row writes, each under the switch lock. It
 * also maps a position or a digit kind to the code and caption suffix the assistant is opened
 * with. ClearPageConditions reopens the dataset on the page's SQL first, so it sweeps that page's
 * rows whatever was loaded before.
 */
#include "editors/filtercommands.h"

#include <algorithm>

#include "platform/database.h"
#include "platform/switchlock.h"

const std::string& FilterPageSql(FilterPage page) {
    // Static strings, so the returned reference stays valid after the call.
    static const std::string base = "Select * from Filters where Condition_Type = '1'";
    static const std::string advanced = "Select * from Filters where Condition_Type = '2' or Condition_Type = '3'";
    return page == FilterPage::Base ? base : advanced;
}

void ClearPageConditions(Dataset& filters, FilterPage page) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    // The controls stay detached for the sweep and are restored when this leaves scope, including
    // on a throw.
    ControlsDetached detached(filters);
    filters.close();
    filters.setSql(FilterPageSql(page));
    filters.open();
    filters.first();
    // Each next() posts the pending edit; eof follows the move past the last row.
    while (!filters.eof()) {
        filters.edit();
        filters.setField("Condition", std::string());
        // A single blank is stored here, not an empty text.
        filters.setField("IncludePos", std::string(" "));
        if (page == FilterPage::Advanced) filters.setField("Condition_Memo", std::string());
        try {
            filters.next();
        } catch (...) {
            filters.cancel();  // the failing row shows what is stored
            throw;
        }
    }
    filters.first();
}

void WriteCurrentRow(Dataset& filters, const std::vector<std::pair<std::string, std::string>>& fields) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    filters.edit();
    for (const auto& [name, value] : fields) filters.setField(name, value);
    try {
        filters.post();
    } catch (...) {
        filters.cancel();
        throw;
    }
}

PositionAssistant PositionAssistantFor(int position, bool pick4Game) {
    const int firstCode = pick4Game ? 100 : 101;
    // With pick4Game, positions 1 to 4 give 100 to 103; otherwise position 1 gives 101 and
    // position 3 gives 103, and position 4 is capped at 103.
    const int code = std::min(firstCode + position - 1, 103);
    return {code, " - Position " + std::to_string(position)};
}

bool IsDigitKind(int kind) { return kind >= 41 && kind <= 44; }

PositionAssistant DigitKindAssistantFor(int kind) {
    static const char* const suffixes[] = {" - Thousand", " - Hundred", " - Ten", " - Units"};
    // The range check comes first, so the array index below is always 0 to 3: kind 41 gives 100
    // and " - Thousand", and kind 44 gives 103 and " - Units".
    if (!IsDigitKind(kind)) return {kind, ""};
    return {kind - 41 + 100, suffixes[kind - 41]};
}
