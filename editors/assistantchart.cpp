/*
 * Computes one assistant series from the request's code. A plain kind (1 to 21, 46 to 56) or a
 * digit code (100 to 103) goes straight to KindValues, and code 45 goes to the different-number
 * count. The kinds 22 to 26 and 29 to 37 read the editor's item through AdvancedSeries.
 * AssistantChartData turns the series into bar or line chart data, and the last two functions
 * refill and list the tmpDrawings table.
 */
#include "editors/assistantchart.h"

#include "conditions/kindvalues.h"
#include "editors/conditionkinds.h"
#include "platform/database.h"
#include "platform/preparedstatement.h"

namespace {

// The codes of one position's digit, with their fixed names.
struct DigitCode {
    int code;
    const char* valueName;
    const char* detail;
    const char* caption;  // nullptr: the opener's caption stays
};
// Code 100's caption is nullptr, so the series leaves its caption unset; codes 101 to 103 set the
// window's caption.
constexpr DigitCode kDigitCodes[] = {
    {100, "Position 1 Number", "Position 1", nullptr},
    {101, "Position 2 Number", "Position 2", "Hundred"},
    {102, "Position 3 Number", "Position 3", "Ten"},
    {103, "Position 4 Number", "Position 4", "Units"},
};

constexpr int kDifferentNumberCountKind = 45;

// The kinds whose values KindValues yields from the positions and match count alone, with no
// editor item.
bool PlainKind(int code) { return (code >= 1 && code <= 21) || (code >= 46 && code <= 56); }

std::optional<ValueList> SubKindValues(int kind, int index, const DrawingHistory& h, DrawingRange r, const IntList& p,
                                       int fromNumber) {
    switch (kind) {
        case 22:  // "Odd" .. "Prime": the kinds 1 to 5
            // Index 2 charts kind 3; the match count passed here is 0, not the request's.
            if (index >= 0 && index <= 4) return KindValues(index + 1, h, r, p, 0);
            break;
        case 23:
            switch (index) {
                case 0: return CalcNumberSumSeries(h, r, p);
                // Only the high and low sums take fromNumber, the request's bound.
                case 1: return CalcHighNumbersSumSeries(h, r, p, fromNumber);
                case 2: return CalcLowNumbersSumSeries(h, r, p, fromNumber);
                case 3: return CalcOddNumbersSumSeries(h, r, p);
                case 4: return CalcEvenNumbersSumSeries(h, r, p);
                case 5: return CalcPrimeSumSeries(h, r, p);
                default: break;
            }
            break;
        case 24:  // "Successive" .. "Even Successive": the kinds 10 to 13; then "Successive 2" to "Successive 4"
            if (index >= 0 && index <= 3) return KindValues(index + 10, h, r, p, 0);
            // Index 4 passes 2 to CalcSuccessiveKSeries, and index 6 passes 4.
            if (index >= 4 && index <= 6) return CalcSuccessiveKSeries(h, r, p, index - 2);
            break;
        default: break;
    }
    // Any other kind, or an index outside these cases, charts nothing.
    return std::nullopt;
}

// The sub-kind's name; the names of every sub-kind of the kind, as the run reads them.
std::string SubKindName(int kind, int index) {
    // The names are read with a match count of 4, so kind 24 lists all seven names whatever the
    // request's matchCount. An index beyond the list gives an empty name.
    const TextList names = OfferedSubKindNames(kind, 4);
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : std::string();
}

std::string JoinedResidues(const TextList& residues) {
    std::string text;
    for (const std::string& residue : residues) text += (text.empty() ? "" : ",") + residue;
    return text;
}

// The group text and the title of a group kind's item (25, 26, 29 to 37).
std::pair<std::string, std::string> GroupOf(int kind, const AssistantItem& item) {
    if (kind == 25) {
        const std::string range = item.rangeLow + "-" + item.rangeHigh;  // as they stand, untrimmed
        return {range, "Range Filter (" + range + ")"};
    }
    // Other group kinds use the trimmed number box text, and the residues appear only in the
    // title. For example, kind 29 with "0" and "2" ticked gives "Divided by 3 (0,2)".
    const std::string numbers = TrimText(item.numbers);
    if (kind == 26) return {numbers, "Number Groups Filter (" + numbers + ")"};
    return {numbers, ConditionKindName(kind) + " (" + JoinedResidues(item.checkedResidues) + ")"};
}

bool GroupKind(int code) { return code == 25 || code == 26 || (code >= 29 && code <= 37); }

std::optional<AssistantSeries> AdvancedSeries(const DrawingHistory& h, DrawingRange r, const AssistantRequest& q,
                                              const std::string& positionsText) {
    const int kind = q.filterTag;
    // Every advanced kind needs the editor's item; without it nothing is charted.
    if (!q.item) return std::nullopt;
    if (kind >= 22 && kind <= 24) {
        auto values = SubKindValues(kind, q.item->subKindIndex, h, r, q.positions, q.fromNumber);
        if (!values) return std::nullopt;
        return AssistantSeries{std::move(*values), SubKindName(kind, q.item->subKindIndex), positionsText, {}};
    }
    if (!GroupKind(kind)) return std::nullopt;
    const auto [groupText, title] = GroupOf(kind, *q.item);
    // The group text must parse as a number list; for kind 25 that is the untrimmed "low-high"
    // text.
    const IntList group = ParseNumberList(groupText);
    return AssistantSeries{CalcGroupCountSeries(h, r, group, q.positions), title, positionsText, {}};
}

}  // namespace

std::string AssistantPositionsText(const IntList& positions) { return "Position: " + JoinNumbers(positions, ","); }

std::optional<AssistantSeries> AssistantChartSeries(const DrawingHistory& h, DrawingRange r,
                                                    const AssistantRequest& q) {
    const std::string positionsText = AssistantPositionsText(q.positions);
    // Plain kinds pass the request's positions and matchCount, and their title is the kind's name.
    if (PlainKind(q.filterTag)) {
        return AssistantSeries{*KindValues(q.filterTag, h, r, q.positions, q.matchCount),
                               ConditionKindName(q.filterTag),
                               positionsText,
                               {}};
    }
    if (q.filterTag == kDifferentNumberCountKind) {
        const std::string name = ConditionKindName(q.filterTag);
        // Code 45 takes no positions and uses its name as value name, detail and caption alike.
        return AssistantSeries{CalcDifferentNumberCountSeries(h, r), name, name, name};
    }
    for (const DigitCode& digit : kDigitCodes) {
        if (digit.code != q.filterTag) continue;
        // A digit code charts one position's digit, so no positions are passed.
        AssistantSeries series{*KindValues(digit.code, h, r, {}, q.matchCount), digit.valueName, digit.detail, {}};
        if (digit.caption) series.caption = digit.caption;
        return series;
    }
    // Whatever is left, including 27, 28 and 38 to 44, falls to AdvancedSeries, which returns
    // nullopt for the kinds it does not handle.
    return AdvancedSeries(h, r, q, positionsText);
}

std::optional<AssistantChart> AssistantChartData(const DrawingHistory& history, DrawingRange range,
                                                 const AssistantRequest& request, bool bars) {
    auto series = AssistantChartSeries(history, range, request);
    if (!series) return std::nullopt;
    // Both charts take the values as texts.
    const TextList values = ValuesToTexts(series->values);
    if (bars) {
        StatResult result = BuildStatDistribution(values, series->valueName, series->detail);
        return AssistantChart{std::move(*series), std::move(result)};
    }
    TextList labels;
    labels.reserve(range.size());
    // One label per drawing in [range.first, range.last), in the same order as the values.
    for (size_t i = range.first; i < range.last; ++i) labels.push_back(TrimText(history.label(i)));
    StatResult result = BuildStatHistory(values, labels, series->valueName, series->detail);
    return AssistantChart{std::move(*series), std::move(result)};
}

void WriteAssistantRange(Connection& db, const DrawingHistory& history, DrawingRange range) {
    // The delete and the inserts are committed together by the single commit below.
    Connection::Transaction transaction(db);
    db.execute("delete from tmpDrawings");
    PreparedStatement insert(db, "insert into tmpDrawings values (?, ?)");
    for (size_t i = range.first; i < range.last; ++i) {
        insert.bindText(1, history.label(i));
        insert.bindText(2, history.numbersText(i));
        insert.run();
    }
    transaction.commit();
}

std::shared_ptr<Dataset> NewAssistantRangeDataset(Connection& db) {
    // Each call makes a new dataset over tmpDrawings, so each window reads the table through its
    // own.
    return std::make_shared<Dataset>(db, "select * from tmpDrawings", EditableTable{"tmpDrawings"});
}
