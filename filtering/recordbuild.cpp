#include "recordbuild.h"

#include "filtering/memoparsers.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "platform/errorplace.h"

namespace {

// How the build's messages name a row: "Filter Name: [<caption>]".
std::string FilterName(const std::string& caption) { return "Filter Name: [" + caption + "]"; }

// The memo parser a storage type "3" row gets by its caption, run on the
// record; a caption that none serves leaves the record without items.
void ParseGroupKindMemo(const FilterRowTexts& row, TFilters_Structure& r) {
    const std::string& caption = row.caption;
    if (caption == "Range Filter" || caption == "Number Groups Filter" || caption == "Multiple Filter" ||
        caption == "Hot-Cold Filter" || caption.starts_with("Div")) {
        ParseGroupsMemo(row.memo, r.itemNumbers, r.itemPositions, r.itemValues, r.itemLogic);
    } else if (caption == "Must Contain the Numbers") {
        ParseMustContainMemo(row.memo, r.itemNumbers, r.itemPositions, r.itemLogic);
    } else if (caption == "Locked Numbers") {
        ParseLockedNumbersMemo(row.memo, r.itemKinds, r.itemNumbers, r.itemPositions, r.itemValues, r.itemLogic);
    } else if (caption == "Delete History Drawings") {
        ParseDeleteHistoryMemo(row.memo, r.itemNumbers, r.positions);
    }
}

// Runs a guarded step: any failure in it stops the build with the row's
// format error message.
template <class Step>
void Guarded(const FilterRowTexts& row, Step step) {
    try {
        step();
    } catch (const std::exception&) {
        throw FilterBuildStop(ConditionFormatErrorMessage(row.caption));
    }
}

// The members every storage type sets the same way.
void SetCommonMembers(const FilterRowTexts& row, TFilters_Structure& r) {
    r.caption = row.caption;
    r.conditionType = StrToInt(row.conditionType);
    r.kind = StrToInt(row.tag);
    r.hits = 0;
    r.holdRemove = row.holdRemove == "1" ? 1 : 0;
}

// The positions of a plain row. IncludePos is converted outside the guard: a
// text that is no number list (the clear command's single blank) ends the
// build with its ConvertError, which names the row.
IntList PlainRowPositions(const FilterRowTexts& row) {
    try {
        return ParseNumberList(row.includePos);
    } catch (const ConvertError& e) {
        throw ConvertError::fromMessage(AtField(e.what(), FilterName(row.caption), "IncludePos", row.includePos));
    }
}

}  // namespace

std::string EmptyConditionMessage(const std::string& caption) { return FilterName(caption) + " condition is empty!"; }

std::string ConditionFormatErrorMessage(const std::string& caption) {
    return FilterName(caption) + " condition formate error!";
}

void BuildFiltersList(const std::vector<FilterRowTexts>& rows, TFiltersList& list) {
    list.clear();
    for (const FilterRowTexts& row : rows) {
        const std::string& type = row.conditionType;
        if (type != "1" && type != "2" && type != "3") continue;
        if (row.condition.empty()) throw FilterBuildStop(EmptyConditionMessage(row.caption));
        TFilters_Structure r;
        if (type == "1") {
            Guarded(row, [&] { r.allowedValues = ParseNumberList(row.condition); });
            SetCommonMembers(row, r);
            r.positions = PlainRowPositions(row);
        } else if (type == "2") {
            Guarded(row, [&] {
                const int kind = StrToInt(row.tag);
                ParseAdvCondition(kind, row.memo, r.itemKinds, r.itemPositions, r.itemValues, r.itemLogic);
            });
            SetCommonMembers(row, r);
        } else {
            Guarded(row, [&] { ParseGroupKindMemo(row, r); });
            SetCommonMembers(row, r);
        }
        list.push_back(std::move(r));
    }
}

std::vector<FilterRowTexts> ReadCheckedFilterRows(Connection& db) {
    const auto stored = db.query(
        "select Condition_Type, Condition, Condition_Caption, Condition_Tag, IncludePos, HoldRemove, Condition_Memo "
        "from Filters where Checked='1' order by ID, rowid");
    std::vector<FilterRowTexts> rows;
    rows.reserve(stored.size());
    for (const std::vector<FieldValue>& row : stored) {
        rows.push_back({row[0].asString(), row[1].asString(), row[2].asString(), row[3].asString(), row[4].asString(),
                        row[5].asString(), row[6].asString()});
    }
    return rows;
}
