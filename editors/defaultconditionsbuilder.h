#pragma once
// The row sweep of the default-conditions builder, without a display: every
// row the filters query holds gets the default positions, and each row of a
// computed kind its condition from the chosen drawings. The window around it
// (the page switch, the progress window, the detached grids) is the caller's.
#include <functional>

#include "editors/defaultconditions.h"

class Dataset;

// The builder's short waits: 100 ms after its progress window is up and
// 200 ms before the kinds that ask for one. They block the calling thread;
// tests replace them (see SetBuilderWait).
void BuilderWait(int milliseconds);
// Replaces the waits (an empty function restores the real ones).
void SetBuilderWait(std::function<void(int milliseconds)> wait);

// Visits the rows of `filters` from the first, as many times as its record
// count: each row gets IncludePos, and for a computed kind waits where it must,
// takes a progress step (`step`) and gets its Condition from the chosen
// drawings of the history. All rows are written
// in one transaction, which is committed also when a row fails, so that the
// rows before it keep their new values; the failing row is left as it was and
// the failure passes to the caller. Under the switch lock, as every write of
// the rows (filtercommands.h).
void FillDefaultConditions(Dataset& filters, const DrawingHistory& history, const DefaultDrawings& chosen,
                           int matchCount, const std::function<void()>& step);
