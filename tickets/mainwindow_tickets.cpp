// The main window's tickets side: the one-line picker with the game box, the
// rundown, the tickets grid with its paging and the ticket list commands.
#include "app/mainwindow.h"

void TfrmMaim::installTicketsUi(QWidget* /*pickerArea*/, QWidget* /*ticketsArea*/) {}
