/*
 * Paints the prediction window's grids and builds their column lists. Both delegates let the base
 * style fill the option first and then override colours by column and cell text, looking them up
 * in the two colour tables. The column helpers read a table's or select's field names from an
 * empty result and then lay titles or widths over them in field order.
 */
#include "predictiongrids.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/ui/readablecolours.h"
#include "platform/ui/tcolor.h"

#include <algorithm>
#include <cstdint>

const int kValueTColors[7] = {128, 32768, 8388608, 8421376, 16711935, 8388736, 32896};
const int kTrendCellTColors[4] = {16711935, 8421504, 12632256, 15780518};

void TrendCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Columns 2 to 11 form group 0, 12 to 21 group 1, and so on; integer division turns column 0
    // or 1 into group 0 too, so those columns are excluded by the check below rather than by the
    // division.
    const int group = (index.column() - 2) / 10;
    // The first two columns, and columns from 42 on (group 4 and up), keep the grid's own colours.
    if (index.column() < 2 || group >= 4) return;
    option->palette.setColor(QPalette::Text, TColorToQColor(kValueTColors[group]));
    const QString text = index.data(Qt::DisplayRole).toString();
    // Empty and "=" cells take their group's font colour but no background.
    if (!text.isEmpty() && text != "=") option->backgroundBrush = TColorToQColor(kTrendCellTColors[group]);
}

void ValueColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    std::optional<QColor> valueColour;
    if (index.column() >= 2) {
        // A text that is no integer reads as 0 and takes colour 0; a value outside 0 to 6 gives no
        // value colour.
        const int value = StrToIntDef(index.data(Qt::DisplayRole).toString().toStdString(), 0);
        if (value >= 0 && value <= 6) valueColour = TColorToQColor(kValueTColors[value]);
    }
    // The focus flag comes from the item's style state, so the focused cell is coloured whatever
    // its value.
    ColourGridCell(*option, (option->state & QStyle::State_HasFocus) != 0, TColorToQColor(kFocusedCellTColor),
                   valueColour);
}

namespace {

// The columns of a select's first `count` fields, before titles and widths are given.
std::vector<GridColumn> FieldColumns(Connection& db, const std::string& select, size_t count) {
    std::vector<GridColumn> columns;
    try {
        // Wrapping the select and adding "where 0" returns no rows, only the fields, so no data is
        // fetched.
        Dataset fields(db, "select * from (" + select + ") where 0");
        fields.open();
        // Stops at whichever is smaller, the count asked for or the fields the select has.
        for (int i = 0; static_cast<size_t>(i) < count && i < fields.fieldCount(); ++i) {
            GridColumn column;
            column.field = QString::fromStdString(fields.fieldName(i));
            column.title = column.field;
            columns.push_back(column);
        }
    } catch (const DbError&) {
        // A select that cannot be run gives an empty list instead of an error.
        columns.clear();
    }
    return columns;
}

}  // namespace

std::vector<GridColumn> TableColumns(Connection& db, const std::string& table, int count,
                                     const std::vector<QString>& titles) {
    std::vector<GridColumn> columns =
        FieldColumns(db, "select * from " + table, static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < columns.size() && i < titles.size(); ++i) {
        if (!titles[i].isEmpty()) columns[i].title = titles[i];
    }
    return columns;
}

std::vector<GridColumn> SelectColumns(Connection& db, const std::string& select, const std::vector<int>& widths) {
    // SIZE_MAX means every field the select returns.
    std::vector<GridColumn> columns = FieldColumns(db, select, SIZE_MAX);
    for (size_t i = 0; i < columns.size() && i < widths.size(); ++i) columns[i].width = widths[i];
    return columns;
}
