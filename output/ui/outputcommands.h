#pragma once
// The main window's commands that open the winnings check, print and
// formatted export windows. Each creates its window with `owner` as owner,
// shows it modally and destroys it when it closes.
#include "core/drawinghistory.h"
#include "core/lottery.h"

class QWidget;
class TDataMod;

// "Check Winning" (F12, the "Check Win" buttons).
void OpenWinningsCheck(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataModule);

// The tickets print command: with no row in the `Tickets` table it says
// "Tickets is emptry!" and opens nothing.
void OpenPrintTickets(QWidget* owner, const Lottery& lottery, TDataMod& dataModule);

// "Formate Export".
void OpenFormattedExport(QWidget* owner, const Lottery& lottery);
