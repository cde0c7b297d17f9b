/*
 * Free functions behind the main window's commands. They open the lottery selection, drawings
 * editor, drawings update, About and video list windows, save and open project files and filter
 * sets through file dialogs, and start links, mail, the updater, an editor or a calculator. Each
 * gets the current lottery and data module from the ShellContext. Project saves and opens and
 * filter-set saves first settle an earlier interrupted switch. Filter rows are replaced only while
 * the grids' query is closed, and filterRowsReplaced must follow on success and on failure.
 */
#include "shellcommands.h"

#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "app/project.h"
#include "app/ui/aboutwindow.h"
#include "app/ui/drawingseditorwindow.h"
#include "app/ui/drawingsupdatewindow.h"
#include "app/ui/lotteryselectionwindow.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "core/ui/shellcontext.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"

#include <QStandardPaths>
#include <QString>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The first of the programs that is installed ("" when none is).
QString FirstInstalled(std::initializer_list<const char*> programs) {
    // Names are tried in list order, so a later one starts only when every earlier one is missing
    // from the search path.
    for (const char* program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) return path;
    }
    return {};
}

// `kind` names the program for the message when none of them is installed.
void StartFirstInstalled(QWidget* owner, const QString& kind, std::initializer_list<const char*> programs) {
    const QString program = FirstInstalled(programs);
    // When nothing is found, the failure is reported and nothing is started.
    if (program.isEmpty()) Launcher::ReportFailure(owner, kind, "none is installed");
    else Launcher::StartProgram(owner, program);
}

// Replaces the filter rows while the grids' query is closed. When the
// replacement fails, nothing changed and the grids show the rows again.
template <typename Replace>
void ReplacingFilters(ShellContext& shell, Replace&& replace) {
    // The grids' query is closed so it holds no rows while they are replaced. On success the
    // caller must call filterRowsReplaced. On failure it is called here before rethrowing, so the
    // grids reopen on the unchanged rows.
    shell.dataModule().filterRows.close();
    try {
        replace();
    } catch (...) {
        shell.filterRowsReplaced();
        throw;
    }
}

// A save or open cut short earlier is settled before this one, which then goes on.
void SettleEarlierSwitch(QWidget* owner, const Lottery& lottery) {
    // FinishInterruptedSwitch returns an empty message when nothing had to be set aside.
    ReportSetAsideJournal(owner, FinishInterruptedSwitch(lottery.appPath));
}

}  // namespace

void ReportSetAsideJournal(QWidget* owner, const std::string& message) {
    // An empty message means there is nothing to warn about, so no dialog shows.
    if (!message.empty()) Dialogs::Message(owner, Q(message), "Warning", Dialogs::Icon::Warning);
}

// ------------------------------------------------------------------ lottery and drawings

void OpenSelectLottery(QWidget* owner, ShellContext& shell) {
    // The current lottery's filters are written to its folder before the window opens, so they are
    // kept whichever lottery is chosen.
    shell.announceLotteryChanging();
    DataModule& data = shell.dataModule();
    SaveFiltersToLotteryFolder(data.mainConnection, data.filtersConnection, shell.lottery());
    bool lotteryChosen = false;
    {
        LotterySelectionWindow form(owner, shell.lottery().appPath, shell);
        form.exec();
        // The result is read inside the block, before the window is destroyed at its closing
        // brace.
        lotteryChosen = form.lotteryChosen();
    }
    // Its OK has made the chosen lottery current with its project state.
    if (!lotteryChosen) shell.reloadProjectState();
}

void OpenEditDrawings(QWidget* owner, ShellContext& shell) {
    // The change is announced before the window runs, since it may alter the current lottery's
    // drawings.
    shell.announceLotteryChanging();
    DrawingsEditorWindow form(owner, shell);
    form.exec();
}

void OpenDrawingsUpdate(QWidget* owner, ShellContext& shell) {
    shell.announceLotteryChanging();
    DrawingsUpdateWindow form(owner, shell);
    form.exec();
}

// ------------------------------------------------------------------ projects

void SaveProjectCommand(QWidget* owner, ShellContext& shell) {
    const Lottery& lottery = shell.lottery();
    DataModule& data = shell.dataModule();
    const QString chosen = Dialogs::SaveFileName(owner, "Save As", kProjectFilter);
    // A cancelled dialog returns before any file or state is touched.
    if (chosen.isEmpty()) return;
    SettleEarlierSwitch(owner, lottery);
    const std::string file = ProjectFilePath(chosen.toStdString());
    CheckProjectName(file);
    // The state on screen is written to Current_Set.ini before the overwrite question, so it is
    // kept even when overwriting is declined.
    shell.saveProjectState();
    if (FileExists(file) &&
        !Dialogs::Ask(owner, "File already exists, overwrite\uFF1F", "Tip!", Dialogs::Icon::Warning)) {
        return;
    }
    SaveProject(lottery, data.mainConnection, data.filtersConnection, file);
    Dialogs::Message(owner, "Project has been saved to: " + chosen, "Tip!");
}

void OpenProjectCommand(QWidget* owner, ShellContext& shell) {
    const Lottery& lottery = shell.lottery();
    DataModule& data = shell.dataModule();
    const QString chosen = Dialogs::OpenFileName(owner, "Open", kProjectFilter);
    if (!chosen.isEmpty()) {
        SettleEarlierSwitch(owner, lottery);
        // Everything the project needs is checked before anything changes.
        const ProjectToOpen project = CheckProject(data.filtersConnection, chosen.toStdString());
        ReplacingFilters(shell, [&] { ApplyProject(lottery, data.mainConnection, data.filtersConnection, project); });
        // Called only after a successful ApplyProject; on a throw, ReplacingFilters has already
        // called it.
        shell.filterRowsReplaced();
        Dialogs::Message(owner, "Project has been open from: " + chosen, "Tip!");
    }
}

// ------------------------------------------------------------------ filter sets

void ReplaceFilterRows(ShellContext& shell, const std::string& path) {
    DataModule& data = shell.dataModule();
    // The chosen database is checked before the grids' query is closed, so a rejected file leaves
    // the grids untouched.
    CheckFiltersDatabase(data.filtersConnection, path);
    // Leaves the success call to filterRowsReplaced to its caller.
    ReplacingFilters(shell, [&] { ReplaceFiltersFromFile(data.mainConnection, data.filtersConnection, path); });
}

void LoadFiltersFromFile(ShellContext& shell, const std::string& path) {
    ReplaceFilterRows(shell, path);
    shell.filterRowsReplaced();
}

void SaveFilterSetCommand(QWidget* owner, const Lottery& lottery, DataModule& data) {
    const QString chosen = Dialogs::SaveFileName(owner, "Save As", kFilterSetFilter);
    if (chosen.isEmpty()) return;
    SettleEarlierSwitch(owner, lottery);
    SaveFilterSet(data.mainConnection, data.filtersConnection, lottery.appPath, chosen.toStdString());
}

void LoadFilterSetCommand(QWidget* owner, ShellContext& shell) {
    const QString chosen = Dialogs::OpenFileName(owner, "Open", kFilterSetFilter);
    if (chosen.isEmpty()) return;
    // Unlike saving a filter set, loading one does not settle an earlier interrupted switch first.
    LoadFiltersFromFile(shell, FilterSetDatabasePath(chosen.toStdString()));
}

// ------------------------------------------------------------------ About, videos and links

void OpenAbout(QWidget* owner) {
    AboutWindow form(owner);
    form.exec();
}

void OpenVideoList(QWidget* owner, const std::string& appPath, const std::string& watchVideoTutorialUrl) {
    // appPath is joined without a separator, so it must already end with one, for example
    // "/opt/app/" giving "/opt/app/read2.ini".
    if (!FileExists(appPath + "read2.ini")) return;
    VideoListWindow form(owner, appPath, watchVideoTutorialUrl);
    form.exec();
}

void OpenLinkCommand(QWidget* owner, const std::string& address) { Launcher::OpenLink(owner, Q(address)); }

void OpenMailCommand(QWidget* owner, const std::string& address) { Launcher::OpenLink(owner, "mailto:" + Q(address)); }

void CheckUpdateCommand(QWidget* owner, const std::string& appPath) {
    const std::string updater = appPath + "update.exe";
    // A missing updater is skipped silently, with no message.
    if (FileExists(updater)) Launcher::StartProgram(owner, Q(updater));
}

void OpenTextEditorCommand(QWidget* owner) {
    // "a text editor" names the program in the failure message when no listed editor is found.
    StartFirstInstalled(owner, "a text editor",
                        {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma", "leafpad"});
}

void OpenCalculatorCommand(QWidget* owner) {
    StartFirstInstalled(owner, "a calculator",
                        {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"});
}
