#pragma once
// Saving a report or analysis grid as text, Excel or HTML after a save dialog.
#include "platform/ui/datasetmodel.h"  // callers pass their DataGrid

class QAbstractItemView;
class QAbstractItemModel;
class QWidget;
struct GridTable;

// Kind 1: text, 2: Excel, 3: HTML. Nothing is written when the dialog is
// cancelled or the replacement of an existing file is declined. The save
// dialog and the question show over `owner`, by default the grid's window.
void SaveGridToFile(const QAbstractItemView* grid, bool saveAll, int kind, QWidget* owner = nullptr);

// Every row of a model with its column titles, as cells to export.
GridTable GridTableOf(const QAbstractItemModel& model);
