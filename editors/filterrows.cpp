#include "filterrows.h"

#include "platform/convert.h"

bool KindUsableOnLottery(int kind, int matchCount) { return !(kind == kThousandsDigitKind && matchCount == 3); }

std::string CheckedTextFor(const std::string& wanted, int kind, int matchCount) {
    return KindUsableOnLottery(kind, matchCount) ? wanted : "0";
}

ConditionEditor ConditionEditorForRow(const std::string& conditionType, const std::string& conditionTag,
                                      int matchCount) {
    if (conditionType == "1") {
        return KindUsableOnLottery(StrToInt(conditionTag), matchCount) ? ConditionEditor::Base : ConditionEditor::None;
    }
    for (int kind = 22; kind <= 39; ++kind) {
        if (conditionTag != std::to_string(kind)) continue;
        if (kind <= 27) return ConditionEditor::NumberItems;
        if (kind <= 37) return ConditionEditor::GroupItems;
        return ConditionEditor::DrawingsFilter;
    }
    return ConditionEditor::None;
}
