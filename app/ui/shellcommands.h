#pragma once
// The main window's commands of the shell, one function a command: lottery
// selection, the drawings editor and update, projects and filter sets, About,
// the video list and the links. The main window calls them from its menus,
// tool bar and shortcuts; what they change of the shell goes through the
// shell context (core/ui/shellcontext.h).
#include <string>

class QWidget;
class ShellContext;
class DataModule;
struct Lottery;

// "Select Lottery": says the lottery is about to change (the statistics
// window closes), keeps the current filter conditions in the lottery's
// folder and shows the selection window, whose OK makes the chosen lottery
// current with its project state. Closed without OK, the project state of
// the lottery still current is read again, and nothing more.
void OpenSelectLottery(QWidget* owner, ShellContext& shell);
// "Edit Drawings": says the lottery is about to change and shows the drawings editor.
void OpenEditDrawings(QWidget* owner, ShellContext& shell);
// "Drawings Update": says the lottery is about to change and shows the update window.
void OpenDrawingsUpdate(QWidget* owner, ShellContext& shell);

// Shows what settling a switch found: a switch journal or scratch list set
// aside, or at start another copy at work on a switch (see
// FinishInterruptedSwitch and CleanUpAtStart); nothing when it is "".
void ReportSetAsideJournal(QWidget* owner, const std::string& message);

// "Save Project" and "Load Project". They and "Save All Filters ..." first
// settle a save or open cut short earlier (reporting a journal set aside) and
// then go on. "Save Project" has the main window write the project state on
// screen first (ShellContext::saveProjectState). "Load Project" ends with the
// filter rows shown; its caller then has the main window show the project
// state now in place as at start (MainWindow::onShowing), opened or cancelled,
// but not when it failed.
void SaveProjectCommand(QWidget* owner, ShellContext& shell);
void OpenProjectCommand(QWidget* owner, ShellContext& shell);

// "Save All Filters ..." and "Load All Filters..." of the filter grids' menu.
void SaveFilterSetCommand(QWidget* owner, const Lottery& lottery, DataModule& data);
void LoadFilterSetCommand(QWidget* owner, ShellContext& shell);
// Replaces the `filters` rows by those of a Filters_Data.mdb while the grids'
// query is closed. When that fails nothing changed, and the grids show the
// rows again (ShellContext::filterRowsReplaced); after a replacement showing
// them is the caller's.
void ReplaceFilterRows(ShellContext& shell, const std::string& path);
// The same, and the grids show the new rows (MainWindow::LoadFiltersFromFile).
void LoadFiltersFromFile(ShellContext& shell, const std::string& path);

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
