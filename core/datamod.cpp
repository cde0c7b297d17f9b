#include "datamod.h"

#include "core/programlocation.h"

std::string MainDatabasePath(const std::string& programFolder) { return programFolder + "Data/Ombrel_data.mdb"; }

TDataMod::TDataMod() = default;

void TDataMod::DataModuleCreate() {
    daConnect.setDatabasePath(MainDatabasePath(ProgramFolder()));
    daConnect.open();
}
