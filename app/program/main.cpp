// Entry point: the application object, the main window and the data module.
#include "app/datamod.h"
#include "app/mainwindow.h"
#include "app/programlocation.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/programfolder.h"

#include <exception>

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Halvicor");
    QApplication::setApplicationDisplayName("Halvicor");
    UseProgramFolder(SetUpProgramFolder(ExecutableFolder(), UserDataFolder()));
    try {
        TDataMod dataModule;
        DataMod = &dataModule;
        TfrmMaim mainWindow;
        frmMaim = &mainWindow;
        // A database that cannot be opened is reported; start-up goes on without it.
        Guarded([] { DataMod->DataModuleCreate(); });
        mainWindow.show();
        QApplication::exec();
        frmMaim = nullptr;
        DataMod = nullptr;
    } catch (const std::exception& e) {
        Dialogs::ErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Dialogs::ErrorBox(QString());
    }
    return 0;
}
