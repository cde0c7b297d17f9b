#include "outputcommands.h"

#include "core/datamod.h"
#include "output/ui/checkform.h"
#include "output/ui/formatexportform.h"
#include "output/ui/printform.h"
#include "platform/ui/dialogs.h"

#include <memory>

namespace {

// Shows the window modally while the global names it; it is destroyed when it closes.
template <class Form>
void ShowModal(Form*& global, Form* window) {
    const std::unique_ptr<Form> owned(window);
    global = window;
    const struct Forget {
        Form*& global;
        ~Forget() { global = nullptr; }
    } forget{global};
    window->exec();
}

}  // namespace

void OpenWinningsCheck(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataModule) {
    ShowModal(checkForm, new TcheckForm(owner, lottery, std::move(history), dataModule));
}

void OpenPrintTickets(QWidget* owner, const Lottery& lottery, TDataMod& dataModule) {
    if (dataModule.QueTickets.recordCount() == 0) {
        Dialogs::Message(owner, "Tickets is emptry!", "Information");
        return;
    }
    ShowModal(printForm, new TprintForm(owner, lottery));
}

void OpenFormattedExport(QWidget* owner, const Lottery& lottery) {
    ShowModal(forexpForm, new TforexpForm(owner, lottery));
}
