#pragma once
// The main window's commands that open the winnings check, print and
// formatted export windows. Each creates its window with `owner` as owner,
// shows it modally and destroys it when it closes. They read the current
// lottery, its history and the data module from the shell context.
class QWidget;
class ShellContext;

// "Check Winning" (F12, the "Check Win" buttons).
void OpenWinningsCheck(QWidget* owner, ShellContext& shell);

// The tickets print command: with no row in the `Tickets` table it says
// "Tickets is emptry!" and opens nothing.
void OpenPrintTickets(QWidget* owner, ShellContext& shell);

// "Formate Export".
void OpenFormattedExport(QWidget* owner, ShellContext& shell);
