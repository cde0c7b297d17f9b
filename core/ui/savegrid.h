#pragma once
// Saving a report or analysis grid as text, Excel or HTML after a save dialog.
class QAbstractItemView;
class QAbstractItemModel;
struct GridTable;

// Kind 1: text, 2: Excel, 3: HTML. Nothing is written when the dialog is
// cancelled or the replacement of an existing file is declined.
void SaveGridToFile(const QAbstractItemView* grid, bool saveAll, int kind);

// Every row of a model with its column titles, as cells to export.
GridTable GridTableOf(const QAbstractItemModel& model);
