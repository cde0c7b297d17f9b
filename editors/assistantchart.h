#pragma once
// The filter assistant's computation: the values of one condition kind (or of
// the item being composed in an advanced editor) over a range of drawings at
// the ticked positions, with the names the chart and the results table show,
// and the range table the assistant lists. Plain C++ over the parsed history.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/statistic.h"
#include "core/drawinghistory.h"
#include "core/numberlist.h"

class Connection;
class Dataset;

// The item an advanced editor is composing, as the assistant charts it.
struct AssistantItem {
    int subKindIndex = -1;  // kinds 22 to 24: the sub-kind box's item (-1: none)
    std::string rangeLow;   // kind 25: the range boxes' texts, as they stand
    std::string rangeHigh;
    std::string numbers;       // kinds 26, 29 to 37: the number box's text
    TextList checkedResidues;  // kinds 29 to 37: the ticked remainders or multiples, in item order
};

// The open advanced editor, as the assistant reads it at each refresh.
class AssistantItemSource {
public:
    virtual ~AssistantItemSource() = default;
    virtual AssistantItem assistantItem() const = 0;
};

// What to chart: the code (a kind 1 to 56, or 100 to 103 for one digit of the
// number), the ticked positions, the lottery's counts and, for the advanced
// kinds, the editor's item.
struct AssistantRequest {
    int filterTag = 0;
    IntList positions;
    int matchCount = 4;
    int fromNumber = 9;
    std::optional<AssistantItem> item;
};

// The values to chart with the chart's value name and detail text, and the
// caption the window takes for the codes 45 and 101 to 103.
struct AssistantSeries {
    ValueList values;
    std::string valueName;
    std::string detail;
    std::optional<std::string> caption;
};

// "Position: " + the positions joined by "," ("Position: 1,2,3"; "Position: " for none).
std::string AssistantPositionsText(const IntList& positions);

// The series of one refresh, or std::nullopt for a code that charts nothing
// (27, 28, 38 to 44, unknown codes, an advanced kind without its item, a
// sub-kind index the kind does not list). Raises what the calculators raise
// (ConvertError for a drawing that does not parse, std::out_of_range for a
// drawing too short for a digit code) and ConvertError for an item's group
// text that is no number list.
std::optional<AssistantSeries> AssistantChartSeries(const DrawingHistory& history, DrawingRange range,
                                                    const AssistantRequest& request);

// The chart and results-table data of one refresh: the bar chart of the
// distribution (ShowStatDistribution) or the line chart of every drawing's
// value (ShowStatHistory, labelled with the drawings' trimmed labels).
struct AssistantChart {
    AssistantSeries series;
    StatResult result;
};
std::optional<AssistantChart> AssistantChartData(const DrawingHistory& history, DrawingRange range,
                                                 const AssistantRequest& request, bool bars);

// Refills table tmpDrawings with the range, one row per drawing (its label and
// its numbers text as stored), inside one transaction.
void WriteAssistantRange(Connection& db, const DrawingHistory& history, DrawingRange range);

// A dataset of its own for the window that lists the range ("select * from
// tmpDrawings"); closed until the window's first refill.
std::shared_ptr<Dataset> NewAssistantRangeDataset(Connection& db);
