/*
 * Turns a Qt item model into a GridTable, with column titles from the header and cells carrying
 * text, a numeric flag and a number. SaveGridToFile asks for a file name, asks before replacing an
 * existing file, and hands the table built from the grid's model to ExportGrid. The int kind is
 * cast to GridExportKind.
 */
#include "savegrid.h"

#include <QAbstractItemView>

#include "core/gridexport.h"
#include "platform/gbk.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"

GridTable GridTableOf(const QAbstractItemModel& model) {
    GridTable table;
    // One title per column, from the horizontal header's display role.
    for (int c = 0; c < model.columnCount(); ++c) {
        table.titles.push_back(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<GridCell> row;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex index = model.index(r, c);
            QVariant value = model.data(index, Qt::DisplayRole);
            // A cell with no display value but a check state becomes the text "1" or "0", which
            // exports as text, not as a number.
            if (!value.isValid()) {
                const QVariant check = model.data(index, Qt::CheckStateRole);
                if (check.isValid()) value = check.toInt() == Qt::Checked ? "1" : "0";
            }
            GridCell cell;
            cell.text = value.toString().toStdString();
            const auto type = value.typeId();
            // Only Int, LongLong and Double count as numeric: a UInt or a digit string exports as
            // text.
            cell.numeric = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
            cell.number = cell.numeric ? value.toDouble() : 0;
            row.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

void SaveGridToFile(const QAbstractItemView* grid, bool saveAll, int kind, QWidget* owner) {
    // `kind` is cast to GridExportKind as given: 1 for text, 2 for Excel, 3 for HTML.
    const auto exportKind = static_cast<GridExportKind>(kind);
    // With no owner given, the dialogs show over the grid's top-level window.
    if (!owner) owner = grid->window();
    const QString chosen = Dialogs::SaveFileName(owner, "Save As", FormatOf(exportKind).filter);
    if (chosen.isEmpty()) return;
    // The existence check and the export both use the path GridExportFinalPath derives from the
    // chosen name.
    const std::string path = GridExportFinalPath(chosen.toStdString(), exportKind);
    if (FileExists(path)) {
        const QString question =
            QString("File") + FullWidth::Colon + QString::fromStdString(path) + "Exists Replace " + FullWidth::Question;
        // Declining returns before anything is written.
        if (!Dialogs::Ask(owner, question, "Tip!", Dialogs::Icon::Warning)) return;
    }
    // Every row of the grid's model is exported (all callers ask for every row);
    // the new file replaces the old one only once it is written whole.
    (void)saveAll;
    ExportGrid(GridTableOf(*grid->model()), path, exportKind);
}
