#pragma once
// What the condition editors and the filter assistant work with: the data
// module (its filters query holds the row being edited), the current lottery
// and the parsed drawing history.
#include "core/drawinghistory.h"
#include "core/lottery.h"

class TDataMod;

struct EditorContext {
    TDataMod& data;
    Lottery lottery;
    SharedHistory history;

    // The history, or an empty one when none was given.
    const DrawingHistory& drawings() const {
        static const DrawingHistory none;
        return history ? *history : none;
    }
};
