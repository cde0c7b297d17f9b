#pragma once
// "Copy Selected": the selected rows of the tickets grid go to the clipboard
// as text, one row per line, the columns ID, Tickets and Tag separated by tabs.
class DataGrid;

void CopySelectedTickets(DataGrid* grid);
