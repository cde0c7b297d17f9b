#include "datamod.h"

#include "core/programlocation.h"

std::string MainDatabasePath(const std::string& programFolder) { return programFolder + "Data/Ombrel_data.mdb"; }

DataModule::DataModule() = default;

void DataModule::openMainDatabase() {
    mainConnection.setDatabasePath(MainDatabasePath(ProgramFolder()));
    try {
        mainConnection.open();
    } catch (const UnreadableDatabase&) {
        // Said by the first use, the main window's first show: said here too,
        // the damaged file would be reported twice at every start.
    }
}
