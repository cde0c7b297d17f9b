#include "shellcommands.h"

#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "app/project.h"
#include "app/ui/aboutform.h"
#include "app/ui/drawingsform.h"
#include "app/ui/lotteryform.h"
#include "app/ui/updateform.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"

#include <QStandardPaths>
#include <QString>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The first of the programs that is installed ("" when none is).
QString FirstInstalled(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) return path;
    }
    return {};
}

// `kind` names the program for the message when none of them is installed.
void StartFirstInstalled(QWidget* owner, const QString& kind, std::initializer_list<const char*> programs) {
    const QString program = FirstInstalled(programs);
    if (program.isEmpty()) Launcher::ReportFailure(owner, kind, "none is installed");
    else Launcher::StartProgram(owner, program);
}

// Replaces the filter rows while the grids' query is closed; the grids show
// the rows afterwards, also when the replacement failed and nothing changed.
template <typename Replace>
void ReplacingFilters(TDataMod& data, const ShellHooks& hooks, Replace&& replace) {
    data.QueFilters.close();
    try {
        replace();
    } catch (...) {
        RunHook(hooks.refreshFilterGrids);
        throw;
    }
    RunHook(hooks.refreshFilterGrids);
}

// A save or open cut short earlier is settled before this one, which then goes on.
void SettleEarlierSwitch(QWidget* owner, const Lottery& lottery) {
    ReportSetAsideJournal(owner, FinishInterruptedSwitch(lottery.appPath));
}

}  // namespace

void ReportSetAsideJournal(QWidget* owner, const std::string& message) {
    if (!message.empty()) Dialogs::Message(owner, Q(message), "Warning", Dialogs::Icon::Warning);
}

// ------------------------------------------------------------------ lottery and drawings

void OpenSelectLottery(QWidget* owner, const Lottery& lottery, TDataMod& data, const ShellHooks& hooks) {
    RunHook(hooks.closeStatisticsWindow);
    SaveFiltersToLotteryFolder(data.daConnect, data.daConnectFilters, lottery);
    {
        TLotteryForm form(owner, lottery.appPath, data, hooks);
        form.exec();
    }
    RunHook(hooks.loadProjectSettings);
}

void OpenEditDrawings(QWidget* owner, const Lottery& lottery, const ShellHooks& hooks) {
    RunHook(hooks.closeStatisticsWindow);
    TDrawingsForm form(owner, lottery, hooks);
    form.exec();
}

void OpenDrawingsUpdate(QWidget* owner, const Lottery& lottery, const ShellHooks& hooks) {
    RunHook(hooks.closeStatisticsWindow);
    TupdateForm form(owner, lottery, hooks.loadDrawnIndexList);
    form.exec();
}

// ------------------------------------------------------------------ projects

void SaveProjectCommand(QWidget* owner, const Lottery& lottery, TDataMod& data, const ShellHooks& hooks) {
    const QString chosen = Dialogs::SaveFileName(owner, "Save As", kProjectFilter);
    if (chosen.isEmpty()) return;
    SettleEarlierSwitch(owner, lottery);
    const std::string file = ProjectFilePath(chosen.toStdString());
    CheckProjectName(file);
    RunHook(hooks.saveProjectSettings);
    if (FileExists(file) &&
        !Dialogs::Ask(owner, "File already exists, overwrite\uFF1F", "Tip!", Dialogs::Icon::Warning)) {
        return;
    }
    SaveProject(lottery, data.daConnect, data.daConnectFilters, file);
    Dialogs::Message(owner, "Project has been saved to: " + chosen, "Tip!");
}

void OpenProjectCommand(QWidget* owner, const Lottery& lottery, TDataMod& data, const ShellHooks& hooks) {
    const QString chosen = Dialogs::OpenFileName(owner, "Open", kProjectFilter);
    if (!chosen.isEmpty()) {
        SettleEarlierSwitch(owner, lottery);
        // Everything the project needs is checked before anything changes.
        const ProjectToOpen project = CheckProject(data.daConnectFilters, chosen.toStdString());
        ReplacingFilters(data, hooks, [&] { ApplyProject(lottery, data.daConnect, data.daConnectFilters, project); });
        Dialogs::Message(owner, "Project has been open from: " + chosen, "Tip!");
    }
    // The main window shows the project's state, its tickets counted from the
    // tickets file now in place.
    RunHook(hooks.formShow);
}

// ------------------------------------------------------------------ filter sets

void LoadFiltersFromFile(TDataMod& data, const std::string& path, const ShellHooks& hooks) {
    CheckFiltersDatabase(data.daConnectFilters, path);
    ReplacingFilters(data, hooks, [&] { ReplaceFiltersFromFile(data.daConnect, data.daConnectFilters, path); });
}

void SaveFilterSetCommand(QWidget* owner, const Lottery& lottery, TDataMod& data) {
    const QString chosen = Dialogs::SaveFileName(owner, "Save As", kFilterSetFilter);
    if (chosen.isEmpty()) return;
    SettleEarlierSwitch(owner, lottery);
    SaveFilterSet(data.daConnect, data.daConnectFilters, lottery.appPath, chosen.toStdString());
}

void LoadFilterSetCommand(QWidget* owner, TDataMod& data, const ShellHooks& hooks) {
    const QString chosen = Dialogs::OpenFileName(owner, "Open", kFilterSetFilter);
    if (chosen.isEmpty()) return;
    LoadFiltersFromFile(data, FilterSetDatabasePath(chosen.toStdString()), hooks);
}

// ------------------------------------------------------------------ About, videos and links

void OpenAbout(QWidget* owner) {
    TaboutForm form(owner);
    form.exec();
}

void OpenVideoList(QWidget* owner, const std::string& appPath, const std::string& watchVideoTutorialUrl) {
    if (!FileExists(appPath + "read2.ini")) return;
    TFormVideo form(owner, appPath, watchVideoTutorialUrl);
    form.exec();
}

void OpenLinkCommand(QWidget* owner, const std::string& address) { Launcher::OpenLink(owner, Q(address)); }

void OpenMailCommand(QWidget* owner, const std::string& address) { Launcher::OpenLink(owner, "mailto:" + Q(address)); }

void CheckUpdateCommand(QWidget* owner, const std::string& appPath) {
    const std::string updater = appPath + "update.exe";
    if (FileExists(updater)) Launcher::StartProgram(owner, Q(updater));
}

void OpenTextEditorCommand(QWidget* owner) {
    StartFirstInstalled(owner, "a text editor",
                        {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma", "leafpad"});
}

void OpenCalculatorCommand(QWidget* owner) {
    StartFirstInstalled(owner, "a calculator",
                        {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"});
}
