#include "outputcommands.h"

#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "output/ui/checkform.h"
#include "output/ui/formatexportform.h"
#include "output/ui/printform.h"
#include "platform/ui/dialogs.h"

void OpenWinningsCheck(QWidget* owner, ShellContext& shell) {
    SharedHistory history = shell.drawingsFileHistory();
    TcheckForm(owner, shell.lottery(), std::move(history), shell.dataModule()).exec();
}

void OpenPrintTickets(QWidget* owner, ShellContext& shell) {
    if (shell.dataModule().ticketRows.recordCount() == 0) {
        // "emptry" is the program's own text, misspelling and all: kept on purpose.
        Dialogs::Message(owner, "Tickets is emptry!", "Information");
        return;
    }
    TprintForm(owner, shell.lottery()).exec();
}

void OpenFormattedExport(QWidget* owner, ShellContext& shell) { TforexpForm(owner, shell.lottery()).exec(); }
