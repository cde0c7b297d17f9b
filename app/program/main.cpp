// Entry point: the application object, the main window and the data module.
#include "app/fileswitch.h"
#include "app/ui/mainwindow.h"
#include "app/ui/shellcommands.h"
#include "core/datamod.h"
#include "core/programlocation.h"
#include "platform/programfolder.h"
#include "platform/ui/guard.h"

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Halvicor");
    QApplication::setApplicationDisplayName("Halvicor");
    UseProgramFolder(SetUpProgramFolder(ExecutableFolder(), UserDataFolder()));
    // A save or open of a project or filter set cut short is finished or
    // rolled back before anything reads the files it was switching.
    Guarded([] { ReportSetAsideJournal(nullptr, CleanUpAtStart(ProgramFolder())); });
    // An error that escapes start-up is fatal: shown, and the exit code says so.
    return RunGuardedProgram([] {
        DataModule dataModule;
        MainWindow mainWindow(dataModule);
        // A database that cannot be opened is reported; start-up goes on without it.
        Guarded([&] { dataModule.openMainDatabase(); });
        mainWindow.show();
        return QApplication::exec();
    });
}
