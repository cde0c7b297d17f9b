/*
 * Opens the output windows. Each window is a stack object run with exec(), so it is destroyed as
 * soon as the user closes it.
 */
#include "outputcommands.h"

#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "output/ui/formattedexportwindow.h"
#include "output/ui/printwindow.h"
#include "output/ui/winningscheckwindow.h"
#include "platform/ui/dialogs.h"

void OpenWinningsCheck(QWidget* owner, ShellContext& shell) {
    SharedHistory history = shell.drawingsFileHistory();
    // The history copy taken from the shell is moved into the window.
    WinningsCheckWindow(owner, shell.lottery(), std::move(history), shell.dataModule()).exec();
}

void OpenPrintTickets(QWidget* owner, ShellContext& shell) {
    // An empty Tickets table gets a message instead of a print window with nothing to print.
    if (shell.dataModule().ticketRows.recordCount() == 0) {
        // "emptry" is the program's own text, misspelling and all: kept on purpose.
        Dialogs::Message(owner, "Tickets is emptry!", "Information");
        return;
    }
    PrintWindow(owner, shell.lottery()).exec();
}

void OpenFormattedExport(QWidget* owner, ShellContext& shell) { FormattedExportWindow(owner, shell.lottery()).exec(); }
