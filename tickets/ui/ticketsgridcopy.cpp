/*
 * Puts the text of the tickets grid's selected rows on the clipboard, built from the grid's
 * dataset by the shared row-text builder.
 */
#include "ticketsgridcopy.h"

#include "platform/ui/datasetmodel.h"
#include "tickets/ticketlistfiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include <algorithm>

void CopySelectedTickets(DataGrid* grid) {
    if (!grid || !grid->selectionModel()) return;
    std::vector<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows()) rows.push_back(index.row());
    // selectedRows() gives no grid order, so sorting keeps the copied lines from top to bottom.
    std::sort(rows.begin(), rows.end());
    const std::string text = SelectedTicketRowsText(grid->datasetModel()->dataset(), rows);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
