#pragma once
// How the prediction window's grids are painted: the digit groups of the trend
// grid in their colours, and the verification grids' values in the value colours.
#include <QStyledItemDelegate>
#include <vector>

#include "platform/ui/datasetmodel.h"

class Connection;

// The seven value colours (Windows colour values): maroon, green, navy, teal,
// fuchsia, purple, olive. Group g of the trend takes colour g as its font colour.
extern const int kValueTColors[7];
// Background of a filled trend cell, by group 0 to 3.
extern const int kTrendCellTColors[4];
// Background of the focused cell of a verification grid.
constexpr int kFocusedCellTColor = 15780518;
// Background of the window's boxes and grids.
constexpr int kPredictionBoxTColor = 14286847;

// Trend grid cells: the cell columns (from the third) take their group's font
// colour, and a cell holding anything but "" or "=" its group's background.
class TrendCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Verification grids: the focused cell on a light blue ground; from the third
// column on, a text read as an integer 0 to 6 picks its value colour (a text
// that is no integer counts as 0; other values keep the grid's colour).
class ValueColourDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Grid columns for the first `count` fields of a table, under the titles given
// (a missing or empty title shows the field's name). Empty when the table
// cannot be read: the grid then shows every field of its dataset.
std::vector<GridColumn> TableColumns(Connection& db, const std::string& table, int count,
                                     const std::vector<QString>& titles);
// Grid columns for the fields a select gives, under their own names, at least
// as wide as the widths given (in field order). Empty when the select cannot
// be run: the grid then shows every field of its dataset.
std::vector<GridColumn> SelectColumns(Connection& db, const std::string& select, const std::vector<int>& widths);
