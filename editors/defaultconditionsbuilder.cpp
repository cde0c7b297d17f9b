/*
 * Fills every row of the filters dataset with the default positions and, for computed kinds, a
 * condition taken from the chosen drawings, all in one database transaction taken under the switch
 * lock. FillDefaultConditions walks the rows and FillRow writes one of them. BuilderWait supplies
 * the pauses, which a test can swap through SetBuilderWait.
 */
#include "defaultconditionsbuilder.h"

#include "conditions/defaultvalues.h"
#include "core/numberlist.h"
#include "platform/convert.h"
#include "platform/database.h"
#include "platform/switchlock.h"

#include <chrono>
#include <thread>

namespace {

// A function-local static shared by BuilderWait and SetBuilderWait; it stays empty until a
// replacement is set.
std::function<void(int)>& ReplacedWait() {
    static std::function<void(int)> wait;
    return wait;
}

// One row: the positions always, the condition when the kind has one.
void FillRow(Dataset& filters, const DrawingHistory& history, const DefaultDrawings& chosen,
             const std::string& positionsText, const IntList& positions, int matchCount,
             const std::function<void()>& step) {
    // The kind is read before edit() with a strict conversion, so a tag that is no number throws
    // before this row is touched.
    const int kind = StrToInt(filters.asString("Condition_Tag"));
    filters.edit();
    filters.setField("IncludePos", positionsText);
    // The progress step comes before the condition is computed, so it advances even when
    // DefaultConditionFor then returns nothing.
    if (DefaultConditionTakesStep(kind, matchCount)) {
        if (DefaultConditionWaits(kind)) BuilderWait(200);
        step();
    }
    if (const auto condition = DefaultConditionFor(kind, history, chosen, positions, matchCount)) {
        filters.setField("Condition", *condition);
    }
}

}  // namespace

void BuilderWait(int milliseconds) {
    // An empty std::function tests false, so setting an empty one falls back to the real sleep.
    if (ReplacedWait()) {
        ReplacedWait()(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetBuilderWait(std::function<void(int milliseconds)> wait) { ReplacedWait() = std::move(wait); }

void FillDefaultConditions(Dataset& filters, const DrawingHistory& history, const DefaultDrawings& chosen,
                           int matchCount, const std::function<void()>& step) {
    const std::string positionsText = DefaultPositionsText(matchCount);
    const IntList positions = ParseNumberList(positionsText);
    const SwitchLock lock = SwitchLock::holdForCommand();
    // Made after the lock, so it is destroyed first and the transaction ends while the lock is
    // still held.
    Connection::Transaction rows(filters.connection());
    // The count is read once and the loop counts moves rather than testing eof.
    const int count = filters.recordCount();
    filters.first();
    for (int row = 0; row < count; ++row) {
        try {
            FillRow(filters, history, chosen, positionsText, positions, matchCount, step);
            filters.next();  // posts the row
        } catch (...) {
            // The failing row's edit is cancelled before the commit, so only the finished rows
            // before it are stored.
            filters.cancel();
            rows.commit();
            throw;
        }
    }
    rows.commit();
}
