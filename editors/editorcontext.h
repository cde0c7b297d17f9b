#pragma once
// What the condition editors and the filter assistant work with: the data
// module (its filters query holds the row being edited), the current lottery,
// the parsed drawing history and the assistant's answer.
#include <string>

#include "core/drawinghistory.h"
#include "core/lottery.h"

class DataModule;

struct EditorContext {
    DataModule& data;
    Lottery lottery;
    SharedHistory history;
    // The filter assistant's answer to the editor that opened it ("" for none),
    // kept by the caller (the shell context in the program) so that it
    // outlives each assistant window.
    std::string& assistantAnswer;

    // The history, or an empty one when none was given.
    const DrawingHistory& drawings() const {
        static const DrawingHistory none;
        return history ? *history : none;
    }
};
