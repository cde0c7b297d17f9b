/*
 * Holds the rules for which filter rows a lottery can use, the Checked writes that apply them, and
 * the choice of editor window from a row's type and tag text.
 */
#include "filterrows.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/switchlock.h"

// Only one pair is refused: kind 41 with matchCount 3.
bool KindUsableOnLottery(int kind, int matchCount) { return !(kind == kThousandsDigitKind && matchCount == 3); }

std::string CheckedTextFor(const std::string& wanted, int kind, int matchCount) {
    // An unusable kind gets "0" even when "1" is asked for.
    return KindUsableOnLottery(kind, matchCount) ? wanted : "0";
}

int CountCheckedFilters(Connection& db) {
    // at(0).at(0) reads the first column of the first result row, and throws if the result is
    // empty.
    return db.query("select count(*) from Filters where Checked = '1'").at(0).at(0).asInteger();
}

void SetCheckedOnRows(Dataset& filters, const std::string& wanted, bool readKind, int matchCount) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    filters.first();
    while (!filters.eof()) {
        std::string checked = wanted;
        // The kind is converted only when asked, and before edit(), so a bad tag throws with this
        // row unchanged.
        if (readKind) checked = CheckedTextFor(wanted, StrToInt(filters.asString("Condition_Tag")), matchCount);
        filters.edit();
        filters.setField("Checked", checked);
        filters.next();
    }
    filters.first();
}

ConditionEditor ConditionEditorForRow(const std::string& conditionType, const std::string& conditionTag,
                                      int matchCount) {
    if (conditionType == "1") {
        return KindUsableOnLottery(StrToInt(conditionTag), matchCount) ? ConditionEditor::Base : ConditionEditor::None;
    }
    // Non-plain tags are matched as exact text, so "022" or " 22" matches no kind and gives None.
    // Tags 22 to 27 give NumberItems, 28 to 37 give GroupItems, and 38 and 39 give DrawingsFilter.
    for (int kind = 22; kind <= 39; ++kind) {
        if (conditionTag != std::to_string(kind)) continue;
        if (kind <= 27) return ConditionEditor::NumberItems;
        if (kind <= 37) return ConditionEditor::GroupItems;
        return ConditionEditor::DrawingsFilter;
    }
    return ConditionEditor::None;
}
