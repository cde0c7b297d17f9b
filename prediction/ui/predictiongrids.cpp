#include "predictiongrids.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/ui/readablecolours.h"
#include "platform/ui/tcolor.h"

const int kValueTColors[7] = {128, 32768, 8388608, 8421376, 16711935, 8388736, 32896};
const int kTrendCellTColors[4] = {16711935, 8421504, 12632256, 15780518};

void TrendCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int group = (index.column() - 2) / 10;
    if (index.column() < 2 || group >= 4) return;
    option->palette.setColor(QPalette::Text, TColorToQColor(kValueTColors[group]));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty() && text != "=") option->backgroundBrush = TColorToQColor(kTrendCellTColors[group]);
}

void ValueColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    std::optional<QColor> valueColour;
    if (index.column() >= 2) {
        const int value = StrToIntDef(index.data(Qt::DisplayRole).toString().toStdString(), 0);
        if (value >= 0 && value <= 6) valueColour = TColorToQColor(kValueTColors[value]);
    }
    ColourGridCell(*option, (option->state & QStyle::State_HasFocus) != 0, TColorToQColor(kFocusedCellTColor),
                   valueColour);
}

std::vector<GridColumn> TableColumns(Connection& db, const std::string& table, int count,
                                     const std::vector<QString>& titles) {
    std::vector<GridColumn> columns;
    try {
        Dataset fields(db, "select * from " + table + " where 0");
        fields.open();
        for (int i = 0; i < count && i < fields.fieldCount(); ++i) {
            GridColumn column;
            column.field = QString::fromStdString(fields.fieldName(i));
            const bool titled = static_cast<size_t>(i) < titles.size() && !titles[static_cast<size_t>(i)].isEmpty();
            column.title = titled ? titles[static_cast<size_t>(i)] : column.field;
            columns.push_back(column);
        }
    } catch (const DbError&) {
        columns.clear();
    }
    return columns;
}
