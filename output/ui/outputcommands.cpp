#include "outputcommands.h"

#include "core/datamod.h"
#include "output/ui/checkform.h"
#include "output/ui/formatexportform.h"
#include "output/ui/printform.h"
#include "platform/ui/dialogs.h"

void OpenWinningsCheck(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataModule) {
    TcheckForm(owner, lottery, std::move(history), dataModule).exec();
}

void OpenPrintTickets(QWidget* owner, const Lottery& lottery, TDataMod& dataModule) {
    if (dataModule.QueTickets.recordCount() == 0) {
        Dialogs::Message(owner, "Tickets is emptry!", "Information");
        return;
    }
    TprintForm(owner, lottery).exec();
}

void OpenFormattedExport(QWidget* owner, const Lottery& lottery) {
    TforexpForm(owner, lottery).exec();
}
