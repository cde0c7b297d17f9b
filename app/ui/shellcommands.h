#pragma once
// The main window's commands of the shell, one function a command: lottery
// selection, the drawings editor and update, projects and filter sets, About,
// the video list and the links. The main window calls them from its menus,
// tool bar and shortcuts, and hands in what goes back to it as hooks.
#include <functional>
#include <string>

class QWidget;
class TDataMod;
struct Lottery;

// What the commands ask of the main window. An empty hook is skipped.
struct ShellHooks {
    std::function<void()> closeStatisticsWindow;  // ShellContext::announceLotteryChange: the statistics window closes
    std::function<void()>
        loadLotterySettings;  // ShellContext::makeLotteryCurrent: the lottery the settings name, and its history
    std::function<void()> loadProjectSettings;  // TfrmMaim::LoadProjectSettings
    std::function<void()> saveProjectSettings;  // TfrmMaim::SaveProjectSettings
    std::function<void()> loadDrawnIndexList;   // TfrmMaim::LoadDrawnIndexList (with the parsed history and its views)
    std::function<void()> refreshFilterGrids;   // TfrmMaim::refreshFilterGrids
    std::function<void()> formShow;             // TfrmMaim::FormShow
};

// Runs a hook when it is set.
inline void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

// "Select Lottery": closes the statistics window, keeps the current filter
// conditions in the lottery's folder, shows the selection window, then
// reloads the project state of the lottery then current.
void OpenSelectLottery(QWidget* owner, const Lottery& lottery, TDataMod& data, const ShellHooks& hooks);
// "Edit Drawings": closes the statistics window and shows the drawings editor.
void OpenEditDrawings(QWidget* owner, const Lottery& lottery, const ShellHooks& hooks);
// "Drawings Update": closes the statistics window and shows the update window.
void OpenDrawingsUpdate(QWidget* owner, const Lottery& lottery, const ShellHooks& hooks);

// Shows what settling a switch found: a switch journal or scratch list set
// aside, or at start another copy at work on a switch (see
// FinishInterruptedSwitch and CleanUpAtStart); nothing when it is "".
void ReportSetAsideJournal(QWidget* owner, const std::string& message);

// "Save Project" and "Load Project". They and "Save All Filters ..." first
// settle a save or open cut short earlier (reporting a journal set aside) and
// then go on.
void SaveProjectCommand(QWidget* owner, const Lottery& lottery, TDataMod& data, const ShellHooks& hooks);
void OpenProjectCommand(QWidget* owner, const Lottery& lottery, TDataMod& data, const ShellHooks& hooks);

// "Save All Filters ..." and "Load All Filters..." of the filter grids' menu.
void SaveFilterSetCommand(QWidget* owner, const Lottery& lottery, TDataMod& data);
void LoadFilterSetCommand(QWidget* owner, TDataMod& data, const ShellHooks& hooks);
// Replaces the `filters` rows by those of a Filters_Data.mdb and refreshes the
// filter grids (TfrmMaim::LoadFiltersFromFile).
void LoadFiltersFromFile(TDataMod& data, const std::string& path, const ShellHooks& hooks);

// "About...".
void OpenAbout(QWidget* owner);
// "Video": the video list, only when the program folder holds read2.ini.
void OpenVideoList(QWidget* owner, const std::string& appPath, const std::string& watchVideoTutorialUrl);

// Links: a fixed or stored address opens only as http, https or mailto. What
// cannot be opened or started is said in a message owned by `owner`.
void OpenLinkCommand(QWidget* owner, const std::string& address);
// "Contact Us" and "Submit Bug...": "mailto:" + the address.
void OpenMailCommand(QWidget* owner, const std::string& address);
// "Check Update": the updater, when the program folder holds it.
void CheckUpdateCommand(QWidget* owner, const std::string& appPath);
// "Notepad..." and "Counter...": the desktop's text editor and calculator, when
// one is installed (a message says when none is).
void OpenTextEditorCommand(QWidget* owner);
void OpenCalculatorCommand(QWidget* owner);
