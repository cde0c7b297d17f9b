#include "statistics/ui/statisticcommands.h"

#include "core/ui/shellcontext.h"

#include <QApplication>
#include <QDialog>

#include "statistics/statisticpages.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticswindow.h"

namespace {

// Keeps the window open when the modal editor that owns it closes: it then
// belongs to the editor's owner and shows again.
void OutliveModalOwner(StatisticsWindow* form, QDialog* editor) {
    QObject::connect(editor, &QDialog::finished, form, [form, editor] {
        QWidget* next = editor->parentWidget() ? editor->parentWidget()->window() : nullptr;
        const QRect at = form->geometry();  // its own area: its frame comes again as it shows
        form->setParent(next, form->windowFlags());
        form->setGeometry(at);
        form->show();
    });
}

// The window, made and shown when it does not exist, else brought to the front.
StatisticsWindow* ShownWindow(QWidget* owner, const Lottery& lottery, SharedHistory history, DataModule& dataMod) {
    if (StatisticsWindow* open = OpenedStatisticsWindow()) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* form = new StatisticsWindow(owner, lottery, std::move(history), dataMod);
    form->show();  // shows page 0 refreshed
    return form;
}

}  // namespace

void OpenStatistics(QWidget* owner, ShellContext& shell, int page) {
    SharedHistory history = shell.drawingsFileHistory();
    StatisticsWindow* form = ShownWindow(owner, shell.lottery(), std::move(history), shell.dataModule());
    if (page >= 0) form->setActivePage(page);
}

void OpenStatisticsChart(QWidget* owner, ShellContext& shell) {
    SharedHistory history = shell.drawingsFileHistory();
    // An open window charts its page on show where it stands, not brought to the front.
    if (StatisticsWindow* open = OpenedStatisticsWindow()) {
        open->chartFocusedColumn();
        return;
    }
    StatisticsWindow* form = ShownWindow(owner, shell.lottery(), std::move(history), shell.dataModule());
    form->focusFirstFreeColumn(kBasePage);
    form->chartFocusedColumn();
}

void OpenStatisticsForCondition(QWidget* editor, const std::string& conditionCaption, const Lottery& lottery,
                                SharedHistory history, DataModule& dataMod) {
    int page = -1;
    int divisor = 0;
    const std::string divided = "Divided by ";
    if (conditionCaption == "Locked Numbers") page = kAppearCountPage;
    else if (conditionCaption == "Multiple Filter") page = kMultiplePage;
    else if (conditionCaption == "Hot-Cold Filter") page = kHotColdPage;
    else if (conditionCaption.rfind(divided, 0) == 0) {
        divisor = std::atoi(conditionCaption.c_str() + divided.size());
        if (divisor >= 3 && divisor <= 10) page = kDividedPage;
    }
    if (page < 0) return;
    auto* modalEditor = qobject_cast<QDialog*>(editor ? editor->window() : nullptr);
    const bool editorIsModal = modalEditor && QApplication::activeModalWidget() == modalEditor;
    const bool made = OpenedStatisticsWindow() == nullptr;
    StatisticsWindow* form = ShownWindow(editorIsModal ? modalEditor : editor, lottery, std::move(history), dataMod);
    if (made && editorIsModal) OutliveModalOwner(form, modalEditor);
    if (page != kDividedPage) {
        form->setActivePage(page);
        return;
    }
    form->selectDivisor(divisor);
    // Refreshed with the divisor also when the page was already active.
    if (form->activePage() == kDividedPage) form->refreshStatistics();
    else form->setActivePage(page);
}

void CloseStatistics() {
    StatisticsWindow* form = OpenedStatisticsWindow();
    if (!form) return;
    form->close();
    delete form;  // gone before the lottery or its drawings change
}
